// The trigger sequencers of the older framework and of the two animal titles:
// one implementation, checked for each class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Crimb/UI/Crimb_Sequencer.h"
#include "Game_Logic/SlotBaseOld/Slot_Sequencer_Old.h"
#include "Game_Logic/Vokt/Bindings.h"
#include "Game_Logic/Vokt/UI/Vokt_Sequencer.h"
#include "SlotOldFixture.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

// Each test below runs once for every sequencer class, with a fresh fixture and log.
template <class S>
class TriggerSequencerTest : public SlotOldTest {
protected:
    TriggerSequencerTest() {
        registerVoktBindings();
        registerCrimbBindings();
        seq = S::Get(nullptr);
    }
    // Queues a step that logs its key and returns it as the name of the trigger to wait for. An
    // empty key means no wait.
    void step(const std::string& key) {
        seq->AddNewSequence([this, key] {
            log.push_back("step " + key);
            return key;
        });
    }
    // The two callbacks log the end of a run, so the log shows both which one ran and when.
    void start() {
        seq->StartSequence([this] { log.push_back("done"); }, [this] { log.push_back("cancel"); });
    }
    void frame() { host.step(0.02); }

    S* seq = nullptr;
    std::vector<std::string> log;
};

using Sequencers = ::testing::Types<Slot_Sequencer_Old, Vokt_Sequencer, Crimb_Sequencer>;
TYPED_TEST_SUITE(TriggerSequencerTest, Sequencers);

using Strings = std::vector<std::string>;

// With nothing queued, the completion callback runs before StartSequence() returns. Get() on the
// sequencer's own object finds the same component again.
TYPED_TEST(TriggerSequencerTest, EmptyQueueCompletesInsideStart) {
    this->start();
    EXPECT_EQ(this->log, Strings{"done"});
    EXPECT_FALSE(this->seq->IsRunning());
    EXPECT_EQ(TypeParam::Get(this->seq->sceneObject()), this->seq);
}

// The first step runs inside the start and then holds the queue. Once "a" is set, a single frame
// carries the run to its end: the empty name does not wait, and "b" was set beforehand.
TYPED_TEST(TriggerSequencerTest, StepsWaitForTheirTriggers) {
    this->step("a");
    this->step("");  // no wait
    this->step("b");
    this->seq->SetTrigger("b");  // early: passes at once and is reset
    this->seq->SetTrigger("never");
    this->start();
    EXPECT_EQ(this->log, Strings{"step a"});
    this->frame();
    this->frame();
    EXPECT_EQ(this->log, Strings{"step a"});
    this->seq->SetTrigger("a");
    this->frame();
    EXPECT_EQ(this->log, (Strings{"step a", "step ", "step b", "done"}));
    EXPECT_TRUE(this->seq->seqDataList.triggerList.empty());  // never-waited triggers are gone too
    EXPECT_FALSE(this->seq->IsRunning());
}

// Step "a" left the queue when it ran, so the second start goes on with "b" at once. The first
// run's "done" and "cancel" are both missing from the log.
TYPED_TEST(TriggerSequencerTest, RestartAbandonsTheRunWithoutCancel) {
    this->step("a");
    this->step("b");
    this->start();
    this->seq->StartSequence([this] { this->log.push_back("done2"); }, {});
    EXPECT_EQ(this->log, (Strings{"step a", "step b"}));  // "a" was lost with the old run
    this->seq->SetTrigger("b");
    this->frame();
    EXPECT_EQ(this->log, (Strings{"step a", "step b", "done2"}));
}

// StopSequence(false) halts the run but keeps it: it still counts as running, with "b" pending,
// since "a" was taken when it ran. StopSequence(true) calls the cancel callback and empties the
// queue.
TYPED_TEST(TriggerSequencerTest, StopKeepsOrClearsTheRun) {
    this->step("a");
    this->step("b");
    this->start();
    this->seq->StopSequence(false);
    EXPECT_TRUE(this->seq->IsRunning());
    EXPECT_EQ(this->seq->pendingSteps(), 1u);
    this->seq->SetTrigger("a");
    this->frame();
    EXPECT_EQ(this->log, Strings{"step a"});  // halted: nothing moves
    this->seq->StopSequence(true);
    EXPECT_FALSE(this->seq->IsRunning());
    EXPECT_EQ(this->log, (Strings{"step a", "cancel"}));
    EXPECT_EQ(this->seq->pendingSteps(), 0u);
    this->seq->StopSequence(true);  // not running: no second cancel
    EXPECT_EQ(this->log.size(), 2u);
}

// A step returning nil does not wait, like an empty name, so the start runs both steps and holds
// at "x". The entries are the two steps and "done", three in all; nil is accepted as the cancel
// callback.
TYPED_TEST(TriggerSequencerTest, ScriptStepsAndNilNames) {
    testsupport::ScriptHost lua;
    lua.set("seq", engine::Value(this->seq));
    ASSERT_TRUE(lua.run(R"(
        out = {}
        seq:AddNewSequence(function() out[#out + 1] = "nil step" return nil end)
        seq:AddNewSequence(function() out[#out + 1] = "x step" return "x" end)
        seq:StartSequence(function() out[#out + 1] = "done" end, nil)
    )"));
    EXPECT_TRUE(this->seq->IsRunning());
    ASSERT_TRUE(lua.run("seq:SetTrigger('x')"));
    this->frame();
    ASSERT_TRUE(lua.run("n = #out; last = out[n]"));
    EXPECT_EQ(lua.global("n").asInt(), 3);
    EXPECT_EQ(lua.global("last").asString(), "done");
    lua.lua->close();
}

TEST_F(SlotOldTest, OlderSequencerNamesTheTriggerItWaitsFor) {
    auto* seq = Slot_Sequencer_Old::Get(nullptr);
    seq->AddNewSequence([] { return std::string("reel"); });
    // Queuing alone sets no wait; the name appears once the step has run and disappears when its
    // trigger lets the run finish.
    EXPECT_EQ(seq->GetCurrentWaitString(), "");
    // Both callbacks may be empty.
    seq->StartSequence({}, {});
    EXPECT_EQ(seq->GetCurrentWaitString(), "reel");
    seq->SetTrigger("reel");
    host.step(0.02);
    EXPECT_EQ(seq->GetCurrentWaitString(), "");
    Vokt_Sequencer::useTestLUA = true;
    EXPECT_FALSE(Crimb_Sequencer::useTestLUA);  // each class its own switches
    // The switch is static and would outlast this test, so it is put back.
    Vokt_Sequencer::useTestLUA = false;
}

}  // namespace
}  // namespace slotoldtest
