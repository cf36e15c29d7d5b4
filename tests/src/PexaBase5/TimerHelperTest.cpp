#include "PexaBase5/TimerHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using Utilities::TimerHelper;
using Utilities::TimerParam;

namespace {

class TimerHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimerHelper::resetInstance();
        TimerHelper::setClocks([this] { return game; }, [this] { return real; });
    }
    void TearDown() override {
        TimerHelper::resetInstance();
        TimerHelper::setClocks({}, {});
    }
    // One drawn frame of dt real seconds at the given time scale.
    void step(float dt, float timeScale = 1.0f) {
        float scaled = dt * timeScale;
        game += scaled;
        real += dt;
        TimerHelper::getInst()->tick(game, real, scaled);
    }
    void steps(int n, float dt, float timeScale = 1.0f) {
        for (int i = 0; i < n; ++i) step(dt, timeScale);
    }

    float game = 0;
    float real = 0;
    std::vector<std::string> calls;
    Utilities::TimerFunc record(std::string name) {
        return [this, name](const TimerParam&) { calls.push_back(name); };
    }
};

TEST_F(TimerHelperTest, IdsArePositiveRisingAndAllPausable) {
    int a = TimerHelper::addCallback2(record("a"), 1);
    int b = TimerHelper::addCallback2(record("b"), 1);
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(TimerHelper::setTimerPause(a, true));
    EXPECT_FALSE(TimerHelper::setTimerPause(0, true));
    EXPECT_FALSE(TimerHelper::setTimerPause(-1, true));
    EXPECT_FALSE(TimerHelper::setTimerPause(b + 100, true));
    EXPECT_FALSE(TimerHelper::dropCallback(b + 100));
    EXPECT_TRUE(TimerHelper::dropCallback(b));
    EXPECT_FALSE(TimerHelper::dropCallback(b));
}

TEST_F(TimerHelperTest, GameClockStopsAtTimeScaleZeroRealTimeKeepsFiring) {
    TimerHelper::addCallback(
        [&](const TimerParam& p) {
            EXPECT_EQ(std::any_cast<int>(p), 42);
            calls.push_back("game");
        },
        1.0f, 42, -1, false);
    TimerHelper::addCallback(record("real"), 1.0f, {}, -1, true);
    steps(20, 0.25f, 0.0f);  // 5 real seconds, no game time
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "game"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "real"), 5);

    calls.clear();
    steps(12, 0.25f, 1.0f);  // 3 game seconds
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "game"), 3);
}

TEST_F(TimerHelperTest, OrdinaryTimerReanchorsCountDownCatchesUp) {
    TimerHelper::addCallback(record("plain"), 0.5f, {}, -1, false);
    TimerHelper::addCountDown(record("count"), 0.5f, {}, -1, false);
    step(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "count"}));
    calls.clear();
    for (int frame = 0; frame < 3; ++frame) {
        step(0.01f);
        EXPECT_EQ(calls, (std::vector<std::string>{"count"})) << "catch-up frame " << frame;
        calls.clear();
    }
    step(0.01f);  // caught up: both wait for the next half second
    EXPECT_TRUE(calls.empty());
    step(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "count"}));
}

TEST_F(TimerHelperTest, PauseMovesTheScheduleWithGameTime) {
    int id = TimerHelper::addCallback(record("t"), 2.0f, {}, -1, false);
    steps(4, 0.25f);  // 1 s in
    ASSERT_TRUE(TimerHelper::setTimerPause(id, true));
    steps(20, 0.25f);  // 5 s paused
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(TimerHelper::setTimerPause(id, false));
    steps(3, 0.25f);  // due 1 s after resuming, not before
    EXPECT_TRUE(calls.empty());
    step(0.25f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerHelperTest, LoopsCountDownAndTheLastCallFindsItsTimerGone) {
    struct Case {
        int loops;
        int expectedCalls;
    };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        int fired = 0;
        TimerHelper::addCallback([&](const TimerParam&) { ++fired; }, 1.0f, {}, c.loops, false);
        steps(60, 0.1f);
        EXPECT_EQ(fired, c.expectedCalls) << "loops " << c.loops;
        EXPECT_EQ(TimerHelper::getInst()->timerCount(), 0u);
    }

    int id = 0;
    bool dropped = true;
    bool paused = true;
    id = TimerHelper::addCallback2(
        [&](const TimerParam&) {
            dropped = TimerHelper::dropCallback(id);
            paused = TimerHelper::setTimerPause(id, true);
        },
        3.0f);
    steps(29, 0.1f);
    EXPECT_TRUE(dropped && paused);  // not fired yet
    steps(2, 0.1f);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(paused);
    EXPECT_EQ(TimerHelper::getInst()->find(id), nullptr);
}

TEST_F(TimerHelperTest, FailingCallbackDropsItsTimerOthersStillFire) {
    engine::log::setStderrEnabled(false);
    engine::log::LogCapture capture;
    TimerHelper::addCallback(record("before"), 1.0f, {}, -1, false);
    int bad = TimerHelper::addCallback([](const TimerParam&) { throw std::runtime_error("boom"); }, 1.0f, {}, 5,
                                       false);
    TimerHelper::addCallback(record("after"), 1.0f, {}, -1, false);
    step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(TimerHelper::getInst()->find(bad), nullptr);
    EXPECT_FALSE(TimerHelper::dropCallback(bad));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "catch TimerHelper callback exception: boom\n"), 1u);
    calls.clear();
    step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    engine::log::setStderrEnabled(true);
}

TEST_F(TimerHelperTest, WalkRunsOldestFirstAndHonoursDropsAndAddsMadeByCallbacks) {
    int victim = 0;
    TimerHelper::addCallback(
        [&](const TimerParam&) {
            calls.push_back("first");
            TimerHelper::dropCallback(victim);
            TimerHelper::addCallback(record("added"), 0.0f, {}, 1, false);
        },
        1.0f, {}, 1, false);
    victim = TimerHelper::addCallback(record("victim"), 1.0f, {}, -1, false);
    TimerHelper::addCallback(record("third"), 1.0f, {}, -1, false);
    step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    step(0.1f);  // the timer added during the walk waits for the next frame
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(TimerHelperTest, AFreshInstanceStartsEmptyAndIdsKeepCounting) {
    int old = TimerHelper::addCallback(record("old"), 1.0f, {}, -1, false);
    TimerHelper::resetInstance();  // what a scene switch does to the "TimerHelper" object
    EXPECT_FALSE(TimerHelper::dropCallback(old));
    EXPECT_FALSE(TimerHelper::setTimerPause(old, true));
    int fresh = TimerHelper::addCallback(record("fresh"), 1.0f, {}, -1, false);
    EXPECT_GT(fresh, old);
    step(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
}

}  // namespace
