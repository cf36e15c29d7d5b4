// The Quolvanth action queue: removal before the call, actions queued while
// running, index bounds, and a queue that keeps feeding itself.
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/Quolvanth/Quolvanth_Event.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

namespace {

class QuolvanthQueue : public ::testing::Test {
protected:
    QuolvanthQueue() { q = engine::SceneObject::create("q")->add<Quolvanth_Event>(); }
    engine::EngineHost host;
    Quolvanth_Event* q = nullptr;
    std::vector<int> ran;
};

TEST_F(QuolvanthQueue, RunsOnceFirstInFirstOutWithTheActionAlreadyOut) {
    int seen = -1;
    // Two actions are queued and the first is taken out before it is called, so it sees a count of
    // 1, not 2.
    q->AddNewFunc([&] { seen = q->getFuncCounts(); ran.push_back(1); });
    q->AddNewFunc([&] { ran.push_back(2); });
    q->ExecuteFuncOnce();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ran, std::vector<int>{1});
    q->ExecuteFuncOnce();
    q->ExecuteFuncOnce();  // empty: nothing
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(QuolvanthQueue, RunningAllIncludesActionsQueuedOnTheWay) {
    q->AddNewFunc([&] {
        ran.push_back(1);
        // Queued while 1 runs, this lands behind 2, which is already waiting; the same
        // ExecuteFuncAll call still reaches it.
        q->AddNewFunc([&] { ran.push_back(3); });
    });
    q->AddNewFunc([&] { ran.push_back(2); });
    q->ExecuteFuncAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q->getFuncCounts(), 0);
}

TEST_F(QuolvanthQueue, ClearFuncOnlyInsideTheQueue) {
    // i is captured by value because the actions run after the loop variable is gone.
    for (int i = 0; i < 3; ++i) q->AddNewFunc([&, i] { ran.push_back(i); });
    q->ClearFunc(-1);
    // With three actions the valid indexes are 0 to 2, so 3 is the first one past the end and
    // removes nothing.
    q->ClearFunc(3);
    EXPECT_EQ(q->getFuncCounts(), 3);
    q->ClearFunc(1);
    q->ExecuteFuncAll();
    EXPECT_EQ(ran, (std::vector<int>{0, 2}));
    q->AddNewFunc([] {});
    q->ClearAllFunc();
    EXPECT_EQ(q->getFuncCounts(), 0);
}

TEST_F(QuolvanthQueue, AnActionThatQueuesItselfForeverIsCutOff) {
    LogManager::getInst()->SetLogEnable(true);
    int runs = 0;
    // Each run queues one successor, so the queue never empties by itself. The run limit ends the
    // call, and the action still waiting is dropped, leaving a count of 0.
    std::function<void()> again = [&] {
        ++runs;
        q->AddNewFunc(again);
    };
    q->AddNewFunc(again);
    q->ExecuteFuncAll();
    EXPECT_EQ(runs, Quolvanth_Event::kMaxRunsPerCall);
    EXPECT_EQ(q->getFuncCounts(), 0);
}

TEST_F(QuolvanthQueue, AFailingActionIsLoggedAndTheRestRun) {
    // The exception must not leave ExecuteFuncAll, or the second action would never run.
    q->AddNewFunc([] { throw std::runtime_error("boom"); });
    q->AddNewFunc([&] { ran.push_back(2); });
    q->ExecuteFuncAll();
    EXPECT_EQ(ran, std::vector<int>{2});
}

}  // namespace
