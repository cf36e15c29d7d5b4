/*
 * Runs the timer helper on a host whose clock moves just when a test steps it, so each firing can
 * be tied to an exact frame. Callbacks append a name to a shared list, and a test steps the host,
 * compares the list and often clears it before the next stretch. The cases cover ids, the two
 * clocks, late frames, pausing, loop counts, and callbacks that throw or change the timers while
 * these are being run. Delays are counted from the moment a timer is added.
 */
#include "PexaBase5/TimerHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

using Utilities::TimerHelper;

namespace {

class TimerHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before any long step: the late-frame case needs its 2.0 s step to count in
        // full, and the short-timer case advances by up to 10 s at once.
        engine::Time::setMaximumDeltaTime(10.0f);  // long frames are part of the cases
        host.step(0.25);                            // clocks off zero
    }

    // Makes a callback that ignores its payload and logs a name. It holds the fixture pointer, so
    // it may run only while the fixture is alive.
    Utilities::TimerFunc record(std::string name) {
        return [this, name](engine::Value) { calls.push_back(name); };
    }
    long count(const std::string& name) const { return std::count(calls.begin(), calls.end(), name); }

    engine::EngineHost host;
    std::vector<std::string> calls;
};

TEST_F(TimerHelperTest, IdsArePositiveRisingAndAllPausable) {
    int a = TimerHelper::addCallback2(record("a"), 1);
    int b = TimerHelper::addCallback2(record("b"), 1);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(TimerHelper::setTimerPause(a, true));
    // Zero and negative numbers match no timer, so a caller can use 0 for "no timer", as an id
    // from the helper is positive.
    EXPECT_FALSE(TimerHelper::setTimerPause(0, true));
    EXPECT_FALSE(TimerHelper::setTimerPause(-1, true));
    EXPECT_FALSE(TimerHelper::setTimerPause(b + 100, true));
    EXPECT_FALSE(TimerHelper::dropCallback(b + 100));
    EXPECT_TRUE(TimerHelper::dropCallback(b));
    EXPECT_FALSE(TimerHelper::dropCallback(b));
    EXPECT_EQ(engine::SceneObject::find("TimerHelper"), TimerHelper::getInst()->sceneObject());
}

TEST_F(TimerHelperTest, GameClockStopsAtTimeScaleZeroRealTimeKeepsFiring) {
    // The last argument picks the clock: false follows scaled game time, true follows real time. A
    // loop count of -1 repeats without end, and the payload 42 must arrive at each call.
    TimerHelper::addCallback(
        [&](engine::Value p) {
            EXPECT_EQ(p.asInt(), 42);
            calls.push_back("game");
        },
        1.0f, engine::Value(42), -1, false);
    TimerHelper::addCallback(record("real"), 1.0f, {}, -1, true);
    engine::Time::setTimeScale(0.0f);
    host.stepFrames(20, 0.25);  // 5 real seconds, no game time
    EXPECT_EQ(count("game"), 0);
    EXPECT_EQ(count("real"), 5);

    calls.clear();
    engine::Time::setTimeScale(1.0f);
    // The 5 s spent at scale zero are not made up: 12 frames of 0.25 s give 3 calls, not 8.
    host.stepFrames(12, 0.25);  // 3 game seconds
    EXPECT_EQ(count("game"), 3);
}

TEST_F(TimerHelperTest, OrdinaryTimerReanchorsCountDownCatchesUp) {
    TimerHelper::addCallback(record("plain"), 0.5f, {}, -1, false);
    TimerHelper::addCountDown(record("count"), 0.5f, {}, -1, false);
    // One frame covers four periods. Both timers start at 0.25 s, so the count-down is due at
    // 0.75, 1.25, 1.75 and 2.25 s, yet each timer fires once in this frame.
    host.step(2.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "count"}));
    calls.clear();
    // The count-down works off its three remaining due times at one call per frame. The plain
    // timer has dropped them and counts its next half second from 2.25 s. Steps of 1/64 s are
    // exact in binary, so no rounding blurs the result.
    for (int frame = 0; frame < 3; ++frame) {
        host.step(0.015625);
        EXPECT_EQ(calls, (std::vector<std::string>{"count"})) << "catch-up frame " << frame;
        calls.clear();
    }
    host.step(0.015625);  // caught up: both wait for the next half second
    EXPECT_TRUE(calls.empty());
    host.step(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "count"}));
}

// Six frames of 1/30 s fall short of 0.2 s by a few nanoseconds: the timer
// fires on the sixth, however long the app ran before it started.
TEST_F(TimerHelperTest, AShortTimerFiresOnTheSameFrameEarlyAndLateInTheRun) {
    constexpr double kFrame = 1.0 / 30;
    for (double before : {0.0, kFrame, 2 * kFrame, 40.0, 40.0 + kFrame, 40.0 + 2 * kFrame, 40.0 + 3 * kFrame}) {
        // Ages the clock in pieces of at most 10 s, the delta cap set in SetUp; a single 40 s step
        // would go over it.
        for (double left = before; left > 0; left -= std::min(left, 10.0)) host.step(std::min(left, 10.0));
        calls.clear();
        TimerHelper::addCallback2(record("due"), 0.2f);
        int frames = 0;
        // The limit of 20 frames ends the loop if the timer does not fire, so the test fails
        // instead of hanging.
        while (calls.empty() && frames < 20) {
            host.step(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, 6) << "started at " << engine::Time::timeAsDouble() - frames * kFrame << " s";
    }
}

TEST_F(TimerHelperTest, PauseMovesTheScheduleWithGameTime) {
    int id = TimerHelper::addCallback(record("t"), 2.0f, {}, -1, false);
    host.stepFrames(4, 0.25);  // 1 s in
    ASSERT_TRUE(TimerHelper::setTimerPause(id, true));
    host.stepFrames(20, 0.25);  // 5 s paused
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(TimerHelper::setTimerPause(id, false));
    // 1 s of the 2 s delay was used before the pause, so 1 s remains. Three frames make 0.75 s,
    // and the fourth brings it due.
    host.stepFrames(3, 0.25);  // due 1 s after resuming, not before
    EXPECT_TRUE(calls.empty());
    host.step(0.25);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerHelperTest, LoopsCountDownAndTheLastCallFindsItsTimerGone) {
    struct Case {
        int loops;
        int expectedCalls;
    };
    // A loop count of 0 still fires once, the same as 1. The 24 frames span 6 s, so a timer that
    // outlived its count would show up as extra calls.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        int fired = 0;
        TimerHelper::addCallback([&](engine::Value) { ++fired; }, 1.0f, {}, c.loops, false);
        host.stepFrames(24, 0.25);
        EXPECT_EQ(fired, c.expectedCalls) << "loops " << c.loops;
        EXPECT_EQ(TimerHelper::getInst()->timerCount(), 0u);
    }

    int id = 0;
    bool dropped = true;
    bool paused = true;
    // The callback captures id by reference because the id exists only once addCallback2 has
    // returned. Both flags start true, so they turn false only if the callback ran and found its
    // own timer already removed.
    id = TimerHelper::addCallback2(
        [&](engine::Value) {
            dropped = TimerHelper::dropCallback(id);
            paused = TimerHelper::setTimerPause(id, true);
        },
        3.0f);
    host.stepFrames(11, 0.25);
    EXPECT_TRUE(dropped && paused);  // not fired yet
    host.step(0.25);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(paused);
    EXPECT_EQ(TimerHelper::getInst()->find(id), nullptr);
}

TEST_F(TimerHelperTest, FailingCallbackDropsItsTimerOthersStillFire) {
    engine::log::setStderrEnabled(false);
    engine::log::LogCapture capture;
    TimerHelper::addCallback(record("before"), 1.0f, {}, -1, false);
    // Five loops are asked for, but the first exception ends the timer. It sits between two
    // healthy ones to show that the walk goes on past the failure.
    int bad = TimerHelper::addCallback([](engine::Value) { throw std::runtime_error("boom"); }, 1.0f, {}, 5,
                                       false);
    TimerHelper::addCallback(record("after"), 1.0f, {}, -1, false);
    host.step(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(TimerHelper::getInst()->find(bad), nullptr);
    EXPECT_FALSE(TimerHelper::dropCallback(bad));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "catch TimerHelper callback exception: boom\n"), 1u);
    calls.clear();
    host.step(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    engine::log::setStderrEnabled(true);
}

TEST_F(TimerHelperTest, WalkRunsOldestFirstAndHonoursDropsAndAddsMadeByCallbacks) {
    int victim = 0;
    // The first callback changes the timer set in the middle of the walk. It reads victim by
    // reference, since that id is assigned after this timer is added.
    TimerHelper::addCallback(
        [&](engine::Value) {
            calls.push_back("first");
            TimerHelper::dropCallback(victim);
            TimerHelper::addCallback(record("added"), 0.0f, {}, 1, false);
        },
        1.0f, {}, 1, false);
    victim = TimerHelper::addCallback(record("victim"), 1.0f, {}, -1, false);
    TimerHelper::addCallback(record("third"), 1.0f, {}, -1, false);
    host.step(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    host.step(0.25);  // the timer added during the walk waits for the next frame
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(TimerHelperTest, ASceneSwitchTakesTheTimersAndIdsKeepCounting) {
    int old = TimerHelper::addCallback(record("old"), 1.0f, {}, -1, false);
    engine::Scenes::registerBuilder("timer_test_scene", [] {});
    engine::Scenes::load("timer_test_scene");
    host.step(0.25);
    EXPECT_FALSE(TimerHelper::dropCallback(old));
    EXPECT_FALSE(TimerHelper::setTimerPause(old, true));
    // Timers from before the switch are gone, but numbering goes on, so a stale id kept by a
    // caller cannot match a new timer.
    int fresh = TimerHelper::addCallback(record("fresh"), 1.0f, {}, -1, false);
    EXPECT_GT(fresh, old);
    host.stepFrames(8, 0.25);
    EXPECT_EQ(count("old"), 0);
    EXPECT_EQ(count("fresh"), 2);
}

TEST_F(TimerHelperTest, TimersWaitWhileTheirObjectIsInactive) {
    TimerHelper::addCallback(record("t"), 1.0f, {}, -1, false);
    TimerHelper::getInst()->sceneObject()->setActive(false);
    host.stepFrames(8, 0.25);
    EXPECT_TRUE(calls.empty());
    TimerHelper::getInst()->sceneObject()->setActive(true);
    // 2.25 s have passed since the timer was added, which is two full periods, but the first
    // active frame gives one call.
    host.step(0.25);
    EXPECT_EQ(calls.size(), 1u);  // an ordinary timer fires once and re-anchors
}

}  // namespace
