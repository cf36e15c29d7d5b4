// The pausable step chain: triggers, empty keys and queues, cancelling, shared
// keys, and the pause held before, around and after the waits.
#include <stdexcept>

#include "Game_Logic/SlotBase/Slot_Sequencer.h"
#include "WidgetFixture.h"

namespace slottest {
namespace {

// Steps write their names to the inherited event list and the two end callbacks are counted, so a
// test can tell which steps ran and how the run ended.
class SlotSequencerTest : public WidgetTest {
protected:
    Slot_Sequencer* seq = Slot_Sequencer::Get(nullptr);
    int completes = 0, cancels = 0;

    // A step that records its start and waits for `key`.
    void step(const std::string& name, const std::string& key) {
        // Name and key are captured by value because the step runs long after this helper has
        // returned. The sequencer learns the key only when the step runs, as its return value.
        seq->AddNewSequence([this, name, key] {
            add(name);
            return key;
        });
    }
    void start() {
        seq->StartSequence([this] { ++completes; }, [this] { ++cancels; });
    }
};

TEST_F(SlotSequencerTest, TriggerSetBeforeItsStepPassesAtOnceAndIsReset) {
    seq->SetTrigger("a");
    step("one", "a");
    step("two", "b");
    start();
    // Both steps ran inside start, with no frame stepped: the stored trigger let the first one
    // through at once.
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(seq->seqDataList.triggered("a"));
    EXPECT_EQ(seq->GetCurrentWaitString(), "b");
    seq->SetTrigger("b");
    // A trigger does not continue the run from within SetTrigger; the wait is looked at on a
    // frame, so one has to pass before completion is counted.
    frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(seq->IsRunning());
    EXPECT_EQ(seq->GetCurrentWaitString(), "");
}

TEST_F(SlotSequencerTest, EmptyKeyAndEmptyQueueDoNotWait) {
    start();
    EXPECT_EQ(completes, 1) << "an empty queue completes inside the start";
    step("one", "");
    step("two", "");
    start();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(cancels, 0);
}

TEST_F(SlotSequencerTest, StopWithClearCancelsOnceAndDropsTriggers) {
    step("one", "a");
    step("two", "b");
    // No step waits for this key. It stands for a leftover that would let a later step with the
    // same key pass early if the clear kept it.
    seq->SetTrigger("z");
    start();
    frames(3);
    seq->StopSequence(true);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(seq->IsRunning());
    EXPECT_EQ(seq->pendingSteps(), 0u);
    EXPECT_TRUE(seq->seqDataList.triggerList.empty());
    seq->SetTrigger("a");
    frames(3);
    seq->StopSequence(true);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(cancels, 1) << "an idle sequencer raises no cancel";
}

TEST_F(SlotSequencerTest, StopWithoutClearKeepsQueueTriggersAndRunningFlag) {
    step("one", "a");
    step("two", "b");
    start();
    // Without the clear nothing polls the wait any more, yet the flag stays set. The trigger below
    // is therefore stored and never taken.
    seq->StopSequence(false);
    seq->SetTrigger("a");
    frames(3);
    EXPECT_TRUE(seq->IsRunning());
    EXPECT_EQ(seq->pendingSteps(), 1u) << "the step being run is lost, the rest stays";
    EXPECT_TRUE(seq->seqDataList.triggered("a"));
    EXPECT_EQ(events, (std::vector<std::string>{"one"}));
}

TEST_F(SlotSequencerTest, TwoStepsOnOneKeyNeedTwoTriggers) {
    step("one", "k");
    step("two", "k");
    start();
    // Passing a wait uses up the trigger, so one call releases the first step alone and the second
    // waits afresh on the same key.
    seq->SetTrigger("k");
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(seq->seqDataList.triggered("k"));
    frames(5);
    EXPECT_EQ(completes, 0);
    seq->SetTrigger("k");
    frames(2);
    EXPECT_EQ(completes, 1);
}

TEST_F(SlotSequencerTest, PauseHoldsBeforeAroundAndAfterTheWait) {
    step("one", "a");
    step("two", "b");
    seq->setPause(true);
    start();
    frames(3);
    EXPECT_TRUE(events.empty()) << "held before the first step";
    seq->setPause(false);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"one"}));
    seq->setPause(true);
    // A trigger raised during the pause is kept, not lost, so after the resume the run goes on
    // without a second call.
    seq->SetTrigger("a");
    frames(4);
    EXPECT_TRUE(seq->seqDataList.triggered("a")) << "not taken while paused";
    EXPECT_EQ(events.size(), 1u);
    seq->setPause(false);
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(seq->seqDataList.triggered("a"));
}

TEST_F(SlotSequencerTest, GamePauseReachesTheSequencer) {
    step("one", "a");
    // This pause is set without naming a sequencer and must still hold the run started next.
    Utilities::GamePauseHelper::setPause(true);
    start();
    frames(2);
    EXPECT_TRUE(events.empty());
    Utilities::GamePauseHelper::setPause(false);
    frames(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SlotSequencerTest, StartAgainAbandonsTheRunWithoutCallbacks) {
    step("one", "a");
    start();
    step("two", "");
    // The second start picks up what is left in the queue: "one" was taken off when it ran and is
    // not repeated, and "two" completes at once.
    start();
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two"}));
}

// A step whose function throws (a script error) would leave its run waiting
// for a trigger that never comes: the run is cancelled once, logged with the
// sequencer's object and the error, and the steps after it never start.
TEST_F(SlotSequencerTest, AFailingStepCancelsTheRunAndIsLogged) {
    seq->sceneObject()->setName("reels");
    step("one", "");
    // The return type is spelled out because a body that only throws would be deduced as void and
    // would not yield a key.
    seq->AddNewSequence([]() -> std::string { throw std::runtime_error("script_41.lua:12: boom"); });
    step("three", "");
    start();
    frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"one"}));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(seq->IsRunning());
    EXPECT_EQ(seq->pendingSteps(), 0u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Slot_Sequencer on 'reels': a step failed: script_41.lua:12: boom"), 1);
    step("again", "");
    start();
    EXPECT_EQ(completes, 1) << "the sequencer runs again after a failed step";
}

}  // namespace
}  // namespace slottest
