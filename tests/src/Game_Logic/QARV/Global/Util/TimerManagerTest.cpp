/*
 * Drives the timer manager frame by frame through an engine host with a controllable clock, then
 * checks the time conversions that go with it. A scheduled callback goes in through AddEvent,
 * which hands back an id, and nothing fires until a host step runs the manager's pass. Finished or
 * cancelled events stay listed until a later pass recycles them into a pool. The game state flag,
 * time scale and wall clock are static, so fixtures and tests set them before stepping and put
 * them back afterwards.
 */
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimeUtil.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using Event = QARV_TimerManager::QARV_TimerEvent;

class TimerManagerTest : public ::testing::Test {
protected:
    // The raised delta limit lets a single step of several seconds reach the game clock whole,
    // which the catch-up tests need. The state must be nonzero because the manager fires nothing
    // while it is 0. The host member is already built when this body asks for the instance.
    TimerManagerTest() {
        registerQARVBindings();
        engine::Time::setMaximumDeltaTime(20.0f);
        QARV_GlobalData::iFishGameState = 1;
        timers = QARV_TimerManager::GetInstance();
    }
    ~TimerManagerTest() override { QARV_GlobalData::iFishGameState = 0; }

    // The callback holds a reference, so the counted variable must outlive every frame in which
    // the timer can still fire. Locals of a test body do, as long as no step runs after the body
    // ends.
    TimerCallback counter(int& n) {
        return [&n] { ++n; };
    }

    testsupport::LogCapture logs;
    engine::EngineHost host;
    QARV_TimerManager* timers = nullptr;
};

// Ids start at 10001 and are not reused, although the event object is. The raw pointer e can
// therefore be read after the event has finished, and it turns up again under id 10002.
TEST_F(TimerManagerTest, OnceAfterItsDelayThenPooledWithANewId) {
    int n = 0;
    const int64_t id = timers->AddEvent(counter(n), 1.5f, 1, false);
    EXPECT_EQ(id, 10001);
    Event* e = timers->FindEvent(id);
    ASSERT_NE(e, nullptr);
    host.stepFrames(2, 0.5);  // game clock 1.0
    EXPECT_EQ(n, 0);
    host.step(0.5);  // 1.5: due
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(e->VALID_ENABLE());
    EXPECT_EQ(timers->GetAllEventID(), std::vector<int64_t>{id});  // finished, not yet recycled
    host.stepFrames(3, 0.5);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(timers->GetAllEventID().empty());
    // Once recycled, the old id no longer resolves, so cancelling it reports false and cannot
    // touch the object's next user.
    EXPECT_FALSE(timers->CancelEvent(id));
    const int64_t next = timers->AddEvent(counter(n), 1.0f, 1, false);
    EXPECT_EQ(next, 10002);
    EXPECT_EQ(timers->FindEvent(next), e);  // the pooled object, under a new id
    EXPECT_EQ(engine::SceneObject::find("[QARV_TimerManager]"), timers->sceneObject());
}

// A late timer catches up in slices. At 5.1 s with a 0.1 s interval 51 firings are due: 21 in the
// first frame, 21 in the second, the remaining 9 in the third. The three small steps only bring
// the clock to 5.13, short of the 52nd firing at 5.2.
TEST_F(TimerManagerTest, CatchUpFiresAtMost21TimesAFrame) {
    int n = 0;
    timers->AddEvent(counter(n), 0.1f, -1, false);
    std::vector<int> seen;
    host.step(5.1);  // 51 firings due
    seen.push_back(n);
    for (int i = 0; i < 3; ++i) {
        host.step(0.01);
        seen.push_back(n);
    }
    EXPECT_EQ(seen, (std::vector<int>{21, 42, 51, 51}));
}

// With no interval the due time would never move past the clock, so catching up has no natural
// end; such a timer is held to one firing a frame, however long the frame is.
TEST_F(TimerManagerTest, IntervalZeroFiresOnceAFrame) {
    int n = 0, m = 0;
    timers->AddEvent(counter(n), 0.0f, -1, false);
    timers->AddEvent(counter(m), 0.0f, 0, false);  // 0 loops: no limit either
    host.stepFrames(5, 1.0);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(m, 5);
}

TEST_F(TimerManagerTest, CancelInsideItsCallbackStopsTheCatchUp) {
    int n = 0;
    int64_t id = 0;
    // The id is captured by reference because it is only assigned when AddEvent returns, and the
    // callback first runs in a later step. The first frame could fire 21 times, so stopping at 7
    // shows that the cancellation is noticed between two firings of the same frame.
    id = timers->AddEvent(
        [&] {
            if (++n == 7) timers->CancelEvent(id);
        },
        0.1f, -1, false);
    host.step(5.1);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(timers->FindEvent(id), nullptr);
}

// Loop counts below -1 and empty callbacks are refused with id 0, which is never a live event
// here. Both -1 and 0 are accepted elsewhere as unlimited.
TEST_F(TimerManagerTest, RefusedSchedulesReturnZeroAndWarn) {
    int n = 0;
    EXPECT_EQ(timers->AddEvent(counter(n), 1.0f, -2, false), 0);
    EXPECT_EQ(timers->AddEvent(TimerCallback(), 1.0f, 1, false), 0);
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "TimerEvent init Error: loops = -2"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "TimerEvent Init Error: func == null"), 1);
    EXPECT_TRUE(timers->GetAllEventID().empty());
    EXPECT_EQ(timers->AddEvent(counter(n), 1.0f, 1, false), 10001);  // refusals take no id
}

// Paused time does not count towards the delay. Ten seconds pass while paused, yet the full 2 s
// must still elapse after the resume, so the event fires at clock 12 and not at once.
TEST_F(TimerManagerTest, PauseKeepsTheRemainingDelay) {
    int n = 0;
    const int64_t id = timers->AddEvent(counter(n), 2.0f, 1, false);
    EXPECT_TRUE(timers->PauseEvent(id));
    host.stepFrames(10, 1.0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(timers->ResumeEvent(id));
    host.step(1.0);  // 11: one second of unpaused time so far
    EXPECT_EQ(n, 0);
    host.step(1.0);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(timers->PauseEvent(999));
}

// The clock keeps running while the state is 0, but the pass does no work. A paused event's due
// time is not pushed back either, so it still reads 1.0 after five seconds.
TEST_F(TimerManagerTest, NothingMovesWhileTheGameIsStopped) {
    int n = 0, p = 0;
    timers->AddEvent(counter(n), 1.0f, 1, false);
    const int64_t paused = timers->AddEvent(counter(p), 1.0f, 1, false);
    timers->PauseEvent(paused);
    QARV_GlobalData::iFishGameState = 0;
    host.stepFrames(5, 1.0);
    EXPECT_EQ(n, 0);
    EXPECT_DOUBLE_EQ(timers->FindEvent(paused)->m_dueTime, 1.0);
    QARV_GlobalData::iFishGameState = 1;
    host.step(0.1);
    EXPECT_EQ(n, 1);  // overdue: fires at once
    EXPECT_EQ(p, 0);
}

// The pass walks from the newest event to the oldest and stops after 500 live ones, so of 501
// events indices 500 down to 1 fire and index 0 is left over. Cancelling one brings the live count
// to 500, and the oldest gets its turn in the next frame.
TEST_F(TimerManagerTest, AtMost500LiveEventsAFrameNewestFirst) {
    std::vector<int> fired(501, 0);
    std::vector<int64_t> ids;
    for (int i = 0; i < 501; ++i) ids.push_back(timers->AddEvent([&fired, i] { ++fired[size_t(i)]; }, 0.0f, -1, false));
    host.step(0.1);
    EXPECT_EQ(fired[0], 0);  // the oldest waits
    EXPECT_EQ(fired[1], 1);
    EXPECT_EQ(fired[500], 1);
    timers->CancelEvent(ids[250]);  // a finished one does not count
    host.step(0.1);
    EXPECT_EQ(fired[0], 1);
    EXPECT_EQ(fired[250], 1);
}

// An exception from a callback ends inside the manager: the step returns normally, the other timer
// due in the same frame still counts, and the exception's text goes into one error entry.
TEST_F(TimerManagerTest, ThrowingCallbacksAreLoggedAndTheRestRun) {
    int n = 0;
    timers->AddEvent([] { throw std::runtime_error("boom"); }, 0.5f, 1, false);
    timers->AddEvent(counter(n), 0.5f, 1, false);
    host.step(0.5);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "TimerManager执行异常，请检查！：boom\n"), 1);
}

// The last argument picks the clock: true follows real time, which goes on at time scale 0. Three
// one-second steps could fire three times, but the loop count of 2 ends it with two stored
// arguments.
TEST_F(TimerManagerTest, RealClockRunsWhileGameTimeIsStoppedAndArgumentsArePassed) {
    int game = 0;
    std::vector<int64_t> args;
    timers->AddEvent(counter(game), 1.0f, 1, false);
    timers->AddEvent([&](engine::Value v) { args.push_back(v.asInt()); }, engine::Value(int64_t(42)), 1.0f, 2,
                     true);
    engine::Time::setTimeScale(0);
    host.stepFrames(3, 1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(args, (std::vector<int64_t>{42, 42}));
    // The time scale is static, so it is put back here to keep later tests from running with a
    // frozen game clock.
    engine::Time::setTimeScale(1);
}

// The two kinds differ in what they wait for: the end-of-frame event needs only a frame to pass,
// while the next-frame event needs the game clock to advance. The final sum of 2 shows that
// neither repeats.
TEST_F(TimerManagerTest, EndOfFrameAndNextFrameEvents) {
    int end = 0, next = 0;
    timers->AddEndOfFrameEvent(counter(end));
    timers->AddNextFrameEvent(counter(next));
    engine::Time::setTimeScale(0);
    host.step(0.1);  // game clock has not moved: only the end-of-frame one
    EXPECT_EQ(end, 1);
    EXPECT_EQ(next, 0);
    engine::Time::setTimeScale(1);
    host.step(0.1);
    EXPECT_EQ(next, 1);
    host.stepFrames(2, 0.1);
    EXPECT_EQ(end + next, 2);
}

// An event added during a pass is not visited by that same pass, even with zero delay. This keeps
// a callback that reschedules itself from looping forever inside one frame.
TEST_F(TimerManagerTest, CallbacksMayScheduleForTheNextFrame) {
    int inner = 0;
    timers->AddEvent([&] { timers->AddEvent(counter(inner), 0.0f, 1, false); }, 0.0f, 1, false);
    host.step(0.1);
    EXPECT_EQ(inner, 0);
    host.step(0.1);
    EXPECT_EQ(inner, 1);
}

// CancelAllEvent only marks the events, so both ids are still listed right after it. The next pass
// removes them without firing, although both are overdue by then.
TEST_F(TimerManagerTest, CancelAllLeavesEventsToThePass) {
    int n = 0;
    timers->AddEvent(counter(n), 1.0f, 1, false);
    timers->AddEvent(counter(n), 1.0f, -1, false);
    timers->CancelAllEvent();
    EXPECT_EQ(timers->GetAllEventID().size(), 2u);
    host.step(2.0);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(timers->GetAllEventID().empty());
}

// The five-argument form takes a first delay before the interval: 5 s, then 1 s, for one loop.
// After three seconds only the repeating timer has counted, giving 3. It is then cancelled, and
// the late one adds 100 at second 5, giving 103. The id is a Lua global so that the second chunk
// can reach it.
TEST_F(TimerManagerTest, ScriptsScheduleAndCancel) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        hits = 0
        local t = QARV_TimerManager.GetInstance()
        id = t:AddEvent(function() hits = hits + 1 end, 1, -1, false)
        late = t:AddEvent(function() hits = hits + 100 end, 5, 1, 1, false)
        frames = QARV_TimeUtil.ConvertSecondToLogicFrames(1.5)
        QualityManager.ChangeQualityLevel(2)
        level = QualityManager.GetCurrentQuality()
    )"));
    host.stepFrames(3, 1.0);
    EXPECT_EQ(lua.global("hits").asInt(), 3);
    EXPECT_EQ(lua.global("frames").asInt(), 30);
    EXPECT_EQ(lua.global("level").asInt(), 2);
    ASSERT_TRUE(lua.run("cancelled = QARV_TimerManager.GetInstance():CancelEvent(id)"));
    EXPECT_TRUE(lua.global("cancelled").asBool());
    host.stepFrames(3, 1.0);
    EXPECT_EQ(lua.global("hits").asInt(), 103);
    QualityManager::Reset();
}

// ---- time base ----

TEST(TimeUtilTest, SecondsToLogicFrames) {
    // A logic frame is 50 ms and fractions are cut towards zero: 0.07 s is 1.4 frames and gives 1,
    // while -0.07 s gives -1. The huge input saturates instead of overflowing; 42949672 is the
    // whole part of 2147483647 / 50.
    struct Case {
        float seconds;
        int32_t frames;
    } cases[] = {{1.0f, 20}, {0.049f, 0}, {0.07f, 1}, {-0.07f, -1}, {0.0f, 0}, {1e12f, 42949672}};
    for (const auto& c : cases) EXPECT_EQ(QARV_TimeUtil::ConvertSecondToLogicFrames(c.seconds), c.frames) << c.seconds;
}

TEST(TimeUtilTest, DifferenceRoundsHalfAwayFromZero) {
    using engine::DateTime;
    const DateTime base = DateTime::fromTicks(engine::kUnixEpochTicks);
    // A tick is 100 ns, so 15000 ticks are 1.5 ms and round to 2, while 14999 round to 1. Negative
    // differences mirror this. The result is the second argument minus the first.
    struct Case {
        int64_t ticks, ms;
    } cases[] = {{15000, 2}, {14999, 1}, {-15000, -2}, {-14999, -1}, {30'000'000, 3000}};
    for (const auto& c : cases)
        EXPECT_EQ(QARV_TimeUtil::differenceTime(base, base.addTicks(c.ticks)), c.ms) << c.ticks;
}

// Pins the wall clock to a fixed Unix time so that expected stamps can be literal. The destructor
// returns to the system clock and resets the time utility, which would otherwise carry a server
// time into the next test.
class TimeUtilZones : public ::testing::Test {
protected:
    TimeUtilZones() { engine::WallClock::setEpochUnixMs(1'700'000'000'000); }
    ~TimeUtilZones() override {
        engine::WallClock::useSystem();
        QARV_TimeUtil::Reset();
    }
    engine::EngineHost host;
};

TEST_F(TimeUtilZones, UnixTimesAsLocalDatesInTwoZones) {
    using engine::DateTime;
    using engine::DateTimeKind;
    struct Case {
        int offsetMinutes;
        const char* epochLocal;
    } cases[] = {{480, "1970-01-01T08:00:00"}, {-300, "1969-12-31T19:00:00"}};
    for (const auto& c : cases) {
        engine::WallClock::setZoneOffsetMinutes(c.offsetMinutes);
        EXPECT_EQ(QARV_TimeUtil::TimeStampToDateTime(0).toString("s"), c.epochLocal);
        // One day after the epoch is 08:00 on 2 January at +480 minutes, but still 19:00 on 1
        // January at -300, hence the two expected dates.
        EXPECT_EQ(QARV_TimeUtil::TimeStampToDateTime(86400).toString("yyyy-MM-dd"),
                  c.offsetMinutes > 0 ? "1970-01-02" : "1970-01-01");
        // Only a date marked Local has the zone offset taken off again, so the kind is set before
        // the round trip. Utc and Unspecified dates are read unshifted and give 86400 in both
        // zones.
        const DateTime local = QARV_TimeUtil::TimeStampToDateTime(3'000'000'000).withKind(DateTimeKind::Local);
        EXPECT_EQ(QARV_TimeUtil::DateTimeToTimeStamp(local), 3'000'000'000);  // past 2038
        EXPECT_EQ(QARV_TimeUtil::DateTimeToTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc)), 86400);
        EXPECT_EQ(QARV_TimeUtil::DateTimeToTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Unspecified)),
                  86400);
    }
}

// Setting a server stamp fixes a base that then advances with the local clock: ten stepped seconds
// turn 3000000000 into 3000000010. The zone is set to 0 before the date check so that the text is
// plain UTC.
TEST_F(TimeUtilZones, ServerTimeStampFollowsTheLocalClock) {
    EXPECT_EQ(QARV_TimeUtil::serverRealTimeStamp(), 1'700'000'000);  // not set: our own Unix time
    QARV_TimeUtil::setServerRealTimeStamp(3'000'000'000);
    host.step(10.0);
    EXPECT_EQ(QARV_TimeUtil::serverRealTimeStamp(), 3'000'000'010);
    engine::WallClock::setZoneOffsetMinutes(0);
    EXPECT_EQ(QARV_TimeUtil::serverRealTime().toString("s"), "2065-01-24T05:20:10");
}

// A stamp beyond the range of a date falls back to the epoch and leaves one error entry, so
// callers get a usable date and no exception.
TEST_F(TimeUtilZones, OutOfRangeStampsAreLoggedNotThrown) {
    testsupport::LogCapture logs;
    engine::WallClock::setZoneOffsetMinutes(0);
    EXPECT_EQ(QARV_TimeUtil::TimeStampToDateTime(INT64_MAX).toString("s"), "1970-01-01T00:00:00");
    EXPECT_EQ(logs.count(engine::log::Level::Error, "out of range"), 1);
}

}  // namespace
