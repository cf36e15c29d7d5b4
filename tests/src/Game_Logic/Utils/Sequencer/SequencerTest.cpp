/*
 * Checks a queue of steps that each wait for a named trigger, and a gem component whose state
 * picks its material. In the fixture a step logs its key when it is reached and returns that key
 * as the trigger to wait for; the completion and cancel callbacks write to the same log, so its
 * order tells how far the queue got. The queue advances in host frames, so the tests step the host
 * between setting a trigger and reading the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Vantri_Sequencer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class Sequencer : public ::testing::Test {
protected:
    Sequencer() {
        Vantri_Sequencer::registerType();
        seq = Vantri_Sequencer::Get(engine::SceneObject::create("board"));
    }
    void addStep(std::string key) {
        // The key is captured by value, as the step runs after this call has returned and its
        // argument is gone.
        seq->AddNewSequence([this, key] {
            log.push_back("wait " + key);
            return key;
        });
    }
    void start() {
        seq->StartSequence([this] { log.push_back("complete"); }, [this] { log.push_back("cancel"); });
    }

    engine::EngineHost host;
    Vantri_Sequencer* seq = nullptr;
    std::vector<std::string> log;
};

TEST_F(Sequencer, StepsWaitForTheirTriggersInOrder) {
    EXPECT_EQ(Vantri_Sequencer::Get(seq->sceneObject()), seq);
    for (const char* k : {"A", "B", "C"}) addStep(k);
    start();
    EXPECT_TRUE(seq->IsRunning());
    host.step(0.02f);
    // A trigger set ahead of its turn does not skip the queue, but it is remembered: C is not set
    // again, yet step C passes once B is done.
    seq->SetTrigger("C");
    host.step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"wait A"}));
    seq->SetTrigger("A");
    host.stepFrames(2, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"wait A", "wait B"}));
    seq->SetTrigger("B");
    host.stepFrames(3, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"wait A", "wait B", "wait C", "complete"}));
    EXPECT_FALSE(seq->IsRunning());
    host.stepFrames(3, 0.02f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Sequencer, EmptyKeyPassesAtOnce) {
    addStep("");
    addStep("");
    start();
    // No trigger is set, yet both steps and the completion are through after one host step.
    host.step(0.02f);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(Sequencer, StopWithClearingCancelsOnceAndNeverCompletes) {
    addStep("A");
    start();
    host.step(0.02f);
    seq->StopSequence(true);
    // The cleared step is gone, so its trigger arriving late leads to no completion.
    seq->SetTrigger("A");
    host.stepFrames(3, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"wait A", "cancel"}));
    EXPECT_FALSE(seq->IsRunning());
    seq->StopSequence(true);  // no longer running: no second cancel
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Sequencer, StopWithoutClearingDropsTheWaitingStepAndKeepsTheRest) {
    addStep("A");
    addStep("B");
    start();
    host.step(0.02f);
    // Dropping A does not count as a cancel, and the queue still reads as running with B left; the
    // test starts it again to go on with B.
    seq->StopSequence(false);
    EXPECT_TRUE(seq->IsRunning());
    EXPECT_EQ(seq->pendingSteps(), 1u);
    start();
    seq->SetTrigger("B");
    host.stepFrames(2, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"wait A", "wait B", "complete"}));
}

TEST(GemData, ChangeStateSwitchesMaterialAndRestartsTheEffectOnce) {
    engine::EngineHost host;
    Vantri_Sequencer::registerType();
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("gem");
    auto* gem = obj->add<Vantri_GemData>();
    gem->gemImage = obj->add<engine::Image>();
    gem->grayMaterial = std::make_shared<engine::Material>("gray");
    gem->defaultMaterial = std::make_shared<engine::Material>("default");
    gem->effGO = engine::SceneObject::create("eff", obj->transform());
    struct Counter : engine::Component {
        int enables = 0;
        void onEnable() override { ++enables; }
    };
    auto* counter = gem->effGO->add<Counter>();
    // Adding the component may already have enabled it, so restarts are counted from here.
    int base = counter->enables;
    gem->ChangeState(1, true);
    EXPECT_EQ(gem->newState, 1);
    EXPECT_EQ(gem->gemImage->material(), gem->grayMaterial);
    EXPECT_EQ(counter->enables, base + 1);
    // Repeating the current state must not replay the effect.
    gem->ChangeState(1, true);
    EXPECT_EQ(counter->enables, base + 1);
    // State 2 is not taken over: newState keeps its 1.
    gem->ChangeState(2, true);
    EXPECT_EQ(gem->newState, 1);
    gem->ChangeState(0, false);
    EXPECT_EQ(gem->gemImage->material(), gem->defaultMaterial);
    EXPECT_EQ(counter->enables, base + 1);
}

}  // namespace
