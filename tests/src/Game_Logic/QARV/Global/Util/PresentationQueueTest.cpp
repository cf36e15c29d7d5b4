/*
 * Steps a host frame by frame to check how PerformQueueManager and PriorityQueueManager start,
 * time, finish and drop queued entries. Entries built by the fixture write their start and their
 * end reason into one shared log, so a test can compare the whole sequence as a list of strings.
 * Both managers sit on one scene object and are expected to advance with host frames while the
 * game state is 1. The tests register first and then step, since an entry's start is expected from
 * a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace {

class PresentationQueueTest : public ::testing::Test {
protected:
    PresentationQueueTest() {
        registerQARVBindings();
        engine::Time::setMaximumDeltaTime(20.0f);  // frames of whole seconds
        // The state is global: 1 lets the queues advance, and the destructor puts 0 back for
        // whatever test follows.
        QARV_GlobalData::iFishGameState = 1;
        auto* obj = engine::SceneObject::create("ManagerFactory");
        perform = obj->add<PerformQueueManager>();
        priority = obj->add<PriorityQueueManager>();
        // With frames of 1 s, a wait of 2.5 s runs out on the third counted frame.
        priority->SetEventWaitTime(2.5f);
    }
    ~PresentationQueueTest() override { QARV_GlobalData::iFishGameState = 0; }

    // An entry that notes its start and its end reason.
    template <class D, class... Extra>
    std::shared_ptr<D> entry(const std::string& tag, Extra... extra) {
        // The tag is copied into both callbacks, but the fixture is captured by pointer, so
        // entries write to this test's log. The extra arguments follow the callback into the
        // constructor; for PriorityQueueData that is the priority.
        auto d = std::make_shared<D>(tag, [this, tag] { log.push_back("start " + tag); }, extra...);
        d->onQueueEnd = [this, tag](QueueEndReason r) { log.push_back(std::string(QueueEndReasonName(r)) + " " + tag); };
        return d;
    }

    // Members are built in this order before the constructor body runs, so the capture and the
    // host exist when the managers are created.
    testsupport::LogCapture logs;
    engine::EngineHost host;
    PerformQueueManager* perform = nullptr;
    PriorityQueueManager* priority = nullptr;
    std::vector<std::string> log;
};

TEST_F(PresentationQueueTest, TimeOutAfter90SecondsThenTheNextStartsAFrameLater) {
    auto a = entry<PerformQueueData>("PerformQueueEvent4009");
    auto b = entry<PerformQueueData>("PerformQueueEvent4011");
    perform->Register(a);
    perform->Register(b);
    host.step(0.5);  // A starts
    EXPECT_EQ(log, (std::vector<std::string>{"start PerformQueueEvent4009"}));
    host.stepFrames(89, 1.0);  // 89 s counted
    EXPECT_EQ(log.size(), 1u);
    // The frame that started A added nothing to its wait, so this one brings the count from 89 to
    // 90, the limit.
    host.step(1.0);
    EXPECT_EQ(log.back(), "TimedOut PerformQueueEvent4009");
    EXPECT_EQ(logs.count("Event PerformQueueEvent4009 timed out after 90"), 1);
    // The timeout used up the previous frame, where the last log line was still A's end; B needs a
    // frame of its own.
    host.step(0.1);
    EXPECT_EQ(log.back(), "start PerformQueueEvent4011");
    b->SetEventFinish(true);
    host.step(0.1);
    EXPECT_EQ(log.back(), "Finished PerformQueueEvent4011");
    EXPECT_FALSE(perform->HasPendingEvents());
    // Expected after two ends of different kinds, one timeout and one finish.
    EXPECT_EQ(perform->iQueueCanPopNum, 2);
}

TEST_F(PresentationQueueTest, PauseAndGameStopFreezeTheWait) {
    perform->Register(entry<PerformQueueData>("A"));
    host.step(0.1);
    perform->SetPause(true);
    perform->SetPause(true);
    host.stepFrames(100, 1.0);
    // The game stops before the pause is lifted, so no frame runs with both conditions cleared
    // until the state returns to 1.
    QARV_GlobalData::iFishGameState = 0;
    perform->SetPause(false);
    host.stepFrames(100, 1.0);
    QARV_GlobalData::iFishGameState = 1;
    // Neither the start frame nor the 200 frozen seconds were counted, so the full 90 s still lie
    // ahead.
    EXPECT_EQ(perform->m_fEventTimer, 0.0f);
    host.stepFrames(89, 1.0);
    EXPECT_EQ(log.back(), "start A");
    host.step(1.0);
    EXPECT_EQ(log.back(), "TimedOut A");
    // Two calls to SetPause(true) give one log line: repeating the current state is not reported
    // again.
    EXPECT_EQ(logs.count("Event queue paused"), 1);
    EXPECT_EQ(logs.count("Event queue resumed"), 1);
}

TEST_F(PresentationQueueTest, PrioritiesOrderTheWaitingEntries) {
    priority->Register(entry<PriorityQueueData>("A", 0), 5);
    host.step(0.1);
    // A is already running and keeps its place although C ranks higher. The priority passed to
    // Register decides, not the 0 given to the constructor: C (9), D (5), B (1).
    priority->Register(entry<PriorityQueueData>("B", 0), 1);
    priority->Register(entry<PriorityQueueData>("C", 0), 9);
    priority->Register(entry<PriorityQueueData>("D", 0), 5);
    // A has started and needs 3 frames to pass 2.5 s. The other three take 1 frame to start and 3
    // to time out, so 3 + 3 * 4 = 15.
    host.stepFrames(15, 1.0);  // 2.5 s each, one frame to start
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "TimedOut A", "start C", "TimedOut C", "start D",
                                             "TimedOut D", "start B", "TimedOut B"}));
}

TEST_F(PresentationQueueTest, BaseRegisterAppendsAndThePopSorts) {
    auto low = entry<PriorityQueueData>("low", 300);
    auto high = entry<PriorityQueueData>("high", 500);
    // Registered without a separate priority, entries stay in call order, so this one starts first
    // in spite of the lowest value.
    priority->Register(entry<PriorityQueueData>("first", 1));
    priority->Register(low);
    priority->Register(high);
    priority->Register(nullptr);
    host.step(0.1);
    priority->_list.front()->SetEventFinish(true);
    // Ending the head sorts the rest, so 500 overtakes 300. The 0.4 s stepped here is far below
    // the wait, which keeps a timeout out of the log.
    host.stepFrames(4, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start first", "Finished first", "start high"}));
    EXPECT_EQ(priority->_list.back(), nullptr);  // a missing entry sorts last
}

TEST_F(PresentationQueueTest, UnRegisterHeadWaitingAndSameTag) {
    auto a = entry<PerformQueueData>("A");
    auto b1 = entry<PerformQueueData>("B");
    auto b2 = entry<PerformQueueData>("B");
    perform->Register(a);
    perform->Register(b1);
    perform->Register(b2);
    host.step(0.1);
    // Entries are matched by object, not by tag.
    perform->UnRegister(entry<PerformQueueData>("B"));  // another object, same tag: nothing goes
    EXPECT_EQ(perform->GetQueueCount(), 3);
    perform->UnRegister(b2);  // the second of two equal tags: the first keeps its turn
    EXPECT_EQ(perform->GetQueueCount(), 2);
    EXPECT_EQ(perform->_list[1], b1);
    // The running flag drops inside the call, without a frame, which lets B start on the very next
    // step.
    perform->UnRegister(a);  // the running head: ends at once
    EXPECT_FALSE(perform->m_bIsInEvent);
    host.step(0.1);
    perform->UnRegister(entry<PerformQueueData>("missing"));
    // Removing an absent entry adds no second "UnRegistered B" to the log.
    perform->UnRegister(b2);  // already gone
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "UnRegistered B", "UnRegistered A", "start B"}));
    EXPECT_EQ(perform->_list[0], b1);
}

TEST_F(PresentationQueueTest, ClearTellsEveryEntry) {
    perform->Register(entry<PerformQueueData>("A"));
    perform->Register(entry<PerformQueueData>("B"));
    host.step(0.1);
    perform->ClearQueue();
    // A frame after the clear shows that B, told it was cleared, is not started afterwards.
    host.step(0.1);
    EXPECT_FALSE(perform->m_bIsInEvent);
    EXPECT_FALSE(perform->HasPendingEvents());
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "Cleared A", "Cleared B"}));
}

TEST_F(PresentationQueueTest, AThrowingStartDropsOnlyItsEntry) {
    // The callback throws instead of logging, so this entry leaves just its end reason, Failed, in
    // the log.
    auto bad = std::make_shared<PerformQueueData>("bad", [] { throw std::runtime_error("no timeline"); });
    bad->onQueueEnd = [this](QueueEndReason r) { log.push_back(std::string(QueueEndReasonName(r)) + " bad"); };
    perform->Register(nullptr);
    perform->Register(bad);
    perform->Register(entry<PerformQueueData>("good"));
    // Enough frames to discard the null entry, fail the bad one and start the good one.
    host.stepFrames(4, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"Failed bad", "start good"}));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Current event is null, removing from queue"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "Error in MarkEnterEvent: no timeline\nStackTrace: "), 1);
}

TEST_F(PresentationQueueTest, AStartMayQueueAndUnRegisterItself) {
    std::shared_ptr<PerformQueueData> self;
    // The callback changes the queue while the manager is still starting this entry. Capturing
    // self by reference keeps the entry from owning itself, and self must outlive the steps below.
    // It has no onQueueEnd, so its removal leaves no log line.
    self = std::make_shared<PerformQueueData>("self", [&] {
        perform->Register(entry<PerformQueueData>("later"));
        perform->UnRegister(self);
    });
    perform->Register(self);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"start later"}));
}

}  // namespace
