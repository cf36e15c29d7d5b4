/*
 * Checks when scheduled callbacks fire by stepping an engine host through frames of known length.
 * Callbacks made by note() append their name and the game time to a shared list, and the tests
 * compare that list or count its entries by prefix. A timer can fire only on a frame, so expected
 * times are the first frame at or after the due time, not the due time itself. The game state, the
 * time scale and the longest frame are static settings, which is why they are set or put back
 * around the cases.
 */
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/ScriptHost.h"

namespace {

class FishTimerHelperTest : public ::testing::Test {
protected:
    FishTimerHelperTest() {
        registerQARVBindings();
        engine::Time::setMaximumDeltaTime(20.0f);  // long stops are part of the cases
        // Two tests set this static state to 0, which holds the timers, so each test starts by
        // setting it to 1.
        QARV_GlobalData::iFishGameState = 1;
    }

    // The time is read when the callback fires, not when it is made: note("a") firing at 1.4 s
    // adds "a@14". The callback keeps a pointer to the fixture.
    FishTimerHelper::TimerFunc note(std::string name) {
        return [this, name](engine::Value) { calls.push_back(name + "@" + at()); };
    }
    // The game time as whole tenths of a second.
    static std::string at() {
        // Rounds instead of cutting off, because summed frame times are inexact: 1.3999 s must
        // give 14, not 13.
        return std::to_string(static_cast<int>(std::lround(engine::Time::timeAsDouble() * 10)));
    }
    // Matches at the start of an entry only, so "plain" counts every firing of that timer and
    // "plain@210" just those at 21 s.
    long count(const std::string& prefix) const {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }

    engine::EngineHost host;
    std::vector<std::string> calls;
};

TEST_F(FishTimerHelperTest, IdsStartAtZeroAndZeroCannotBePaused) {
    const int a = FishTimerHelper::addCallback2(note("a"), 1);
    const int b = FishTimerHelper::addCallback2(note("b"), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(FishTimerHelper::setTimerPause(a, true));
    EXPECT_TRUE(FishTimerHelper::setTimerPause(b, true));
    // 7 was never handed out; an unknown id gives the same false as id 0.
    EXPECT_FALSE(FishTimerHelper::setTimerPause(7, true));
    EXPECT_EQ(engine::SceneObject::find("FishTimerHelper"), FishTimerHelper::getInst()->sceneObject());
}

// A loop count of 0 still fires once, just like 1, and -1 repeats until the timer is dropped.
TEST_F(FishTimerHelperTest, LoopCounts) {
    FishTimerHelper::addCallback(note("zero"), 1, {}, 0, false);
    FishTimerHelper::addCallback(note("one"), 1, {}, 1, false);
    FishTimerHelper::addCallback(note("three"), 1, {}, 3, false);
    const int endless = FishTimerHelper::addCallback(note("endless"), 1, {}, -1, false);
    host.stepFrames(10, 1.0);
    EXPECT_EQ(count("zero"), 1);
    EXPECT_EQ(count("one"), 1);
    EXPECT_EQ(count("three"), 3);
    EXPECT_EQ(count("endless"), 10);
    EXPECT_TRUE(FishTimerHelper::dropCallback(endless));
    EXPECT_TRUE(FishTimerHelper::dropCallback(endless));  // the id stays known
    host.stepFrames(3, 1.0);
    EXPECT_EQ(count("endless"), 10);
    // Finished timers leave the running list by themselves and the dropped one has left it too, so
    // nothing remains.
    EXPECT_EQ(FishTimerHelper::getInst()->runningCount(), 0u);
}

TEST_F(FishTimerHelperTest, DropAllForgetsIdsButTimersRun) {
    const int id = FishTimerHelper::addCallback(note("endless"), 1, {}, -1, false);
    // Only the table of ids is emptied. The endless timer stays in the running list, where its id
    // can no longer stop or pause it.
    FishTimerHelper::dropAllCallback();
    EXPECT_FALSE(FishTimerHelper::dropCallback(id));
    EXPECT_FALSE(FishTimerHelper::setTimerPause(id, true));
    host.stepFrames(3, 1.0);
    EXPECT_EQ(count("endless"), 3);
}

TEST_F(FishTimerHelperTest, PlainTimersDriftCountDownsCatchUp) {
    FishTimerHelper::addCallback(note("plain"), 1, {}, -1, false);
    FishTimerHelper::addCountDown(note("down"), 1, {}, -1, false);
    // Frames fall at 0.7, 1.4, 2.1 s and so on. The plain timer counts its next second from the
    // frame it fired on: 1.4 makes it due at 2.4, so it fires at 2.8. The countdown keeps to whole
    // seconds: due at 2 it fires at 2.1, due at 3 at 3.5.
    host.stepFrames(8, 0.7);
    std::vector<std::string> plain, down;
    for (const auto& c : calls) (c.rfind("plain", 0) == 0 ? plain : down).push_back(c);
    EXPECT_EQ(plain, (std::vector<std::string>{"plain@14", "plain@28", "plain@42", "plain@56"}));
    EXPECT_EQ(down, (std::vector<std::string>{"down@14", "down@21", "down@35", "down@42", "down@56"}));
}

TEST_F(FishTimerHelperTest, StoppedGameFiresNothingThenOnce) {
    // Starting at 4 s puts the first plain firing at 9 s and the next due time at 14 s, inside the
    // stop.
    host.stepFrames(4, 1.0);
    FishTimerHelper::addCallback(note("plain"), 5, {}, -1, false);
    FishTimerHelper::addCountDown(note("down"), 1, {}, -1, false);
    host.stepFrames(6, 1.0);  // to 10 s
    EXPECT_EQ(count("plain"), 1);  // at 9 s
    calls.clear();
    QARV_GlobalData::iFishGameState = 0;
    host.stepFrames(10, 1.0);  // to 20 s
    EXPECT_TRUE(calls.empty());
    QARV_GlobalData::iFishGameState = 1;
    host.stepFrames(4, 1.0);  // 21 .. 24 s
    // The firing due at 14 s comes on the first running frame, 21 s. The next is then due at 26 s,
    // so the frames up to 24 s add no other.
    EXPECT_EQ(count("plain@210"), 1);
    EXPECT_EQ(count("plain"), 1);
    // Ten seconds owed: one firing per frame.
    EXPECT_EQ(count("down"), 4);
}

TEST_F(FishTimerHelperTest, CallbackThatStopsTheGameEndsTheWalk) {
    FishTimerHelper::addCallback([this](engine::Value) {
        calls.push_back("stopper");
        QARV_GlobalData::iFishGameState = 0;
    }, 1, {}, 1, false);
    FishTimerHelper::addCallback(note("late"), 1, {}, 1, false);
    // Both timers are due in this frame. The first sets the state to 0, and the second is taken
    // off the list without its callback being run.
    host.stepFrames(1, 1.0);
    EXPECT_EQ(calls, std::vector<std::string>{"stopper"});
    EXPECT_EQ(FishTimerHelper::getInst()->runningCount(), 0u);  // the one-shot went unrun
    QARV_GlobalData::iFishGameState = 1;
    host.stepFrames(3, 1.0);
    EXPECT_EQ(count("late"), 0);
}

TEST_F(FishTimerHelperTest, CallbackDroppingAndAddingKeepsOrder) {
    int b = -1;
    FishTimerHelper::addCallback([&](engine::Value) {
        calls.push_back("a@" + at());
        // The lambda holds b by reference because that timer is added after this one; -1 means it
        // has no id yet.
        if (b >= 0) FishTimerHelper::dropCallback(b);
        FishTimerHelper::addCallback(note("d"), 0.5f, {}, 1, false);
    }, 1, {}, 1, false);
    b = FishTimerHelper::addCallback(note("b"), 1, {}, -1, false);
    FishTimerHelper::addCallback(note("c"), 1, {}, 1, false);
    // All three are due at 1 s. The first drops b before its turn, and c still fires. The timer
    // added during the walk is due at 1.5 s, so it waits for the frame at 2 s.
    host.stepFrames(1, 1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@10", "c@10"}));
    host.stepFrames(1, 1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a@10", "c@10", "d@20"}));
}

TEST_F(FishTimerHelperTest, PausedTimerShiftsItsSchedule) {
    const int keep = FishTimerHelper::addCallback2(note("first"), 1);  // id 0 cannot be paused
    const int id = FishTimerHelper::addCallback(note("held"), 1, {}, 1, false);
    ASSERT_NE(keep, id);
    // Half of the one-second interval is used up here, before the pause begins.
    host.stepFrames(1, 0.5);
    EXPECT_TRUE(FishTimerHelper::setTimerPause(id, true));
    host.stepFrames(5, 0.5);  // to 3 s, held
    EXPECT_EQ(count("held"), 0);
    FishTimerHelper::setTimerPause(id, false);
    host.stepFrames(1, 0.5);  // 3.5 s: 0.5 s of the interval were left
    EXPECT_EQ(count("held@35"), 1);
}

TEST_F(FishTimerHelperTest, RealTimeRunsWhileGameTimeIsFrozen) {
    FishTimerHelper::addCallback(note("game"), 1, {}, -1, false);
    FishTimerHelper::addCallback(note("real"), 1, {}, -1, true);
    // A scale of 0 stops game time, while the timer added with true as its last argument goes on
    // by real time. The scale is put back to 1 before the checks so that it does not carry over.
    engine::Time::setTimeScale(0.0f);
    host.stepFrames(4, 1.0);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(count("game"), 0);
    EXPECT_EQ(count("real"), 4);
}

TEST_F(FishTimerHelperTest, ASceneSwitchTakesTheServiceAndIdsKeepCounting) {
    const int old = FishTimerHelper::addCallback(note("old"), 1, {}, -1, false);
    engine::Scenes::registerBuilder("fish_timer_test_scene", [] {});
    engine::Scenes::load("fish_timer_test_scene");
    host.step(0.5);
    EXPECT_FALSE(FishTimerHelper::dropCallback(old));
    const int fresh = FishTimerHelper::addCallback(note("fresh"), 1, {}, -1, false);
    // The counter is not reset with the service, so an id kept from the old scene cannot match a
    // new timer.
    EXPECT_GT(fresh, old);
    host.stepFrames(4, 0.5);
    EXPECT_EQ(count("old"), 0);
    // Added at 0.5 s with a one-second interval, it fires at 1.5 and 2.5 s, the last of the four
    // frames.
    EXPECT_EQ(count("fresh"), 2);
}

TEST_F(FishTimerHelperTest, ScriptsScheduleAndPause) {
    testsupport::ScriptHost lua;
    // The first callback only uses up id 0, so that the second gets an id that can be paused.
    // Un-pausing a timer that is not paused still returns true. The 2 is handed to the callback as
    // p, so three firings give 6.
    ASSERT_TRUE(lua.run(R"(
        hits = 0
        FishTimerHelper.addCallback2(function() end, 1)
        id = FishTimerHelper.addCallback(function(p) hits = hits + p end, 1, 2, -1, false)
        paused = FishTimerHelper.setTimerPause(id, false)
        stopped = FishTimerHelper.getInst().FishGameStop
    )"));
    host.stepFrames(3, 1.0);
    EXPECT_EQ(lua.global("hits").asInt(), 6);
    EXPECT_TRUE(lua.global("paused").asBool());
    EXPECT_FALSE(lua.global("stopped").asBool());
    ASSERT_TRUE(lua.run("dropped = FishTimerHelper.dropCallback(id)"));
    EXPECT_TRUE(lua.global("dropped").asBool());
}

}  // namespace
