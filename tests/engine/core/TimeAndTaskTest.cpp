/*
 * Drives the engine loop by hand and checks what runs in which frame: fixed steps, the clocks,
 * coroutine tasks and calls delayed by name. A test builds an EngineHost before it touches scene
 * objects, then each host.step(seconds) plays one frame with that much real time, so results are
 * exact and nothing sleeps. Time, WallClock and the trace list are reached without the host, so
 * tests set or clear what they depend on. Frame indices count from 0 and move on when a step ends,
 * so work done during the fourth step reads 3.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Samples the delta inside onFixedStep because there it is expected to be the fixed step length,
// whatever the length of the frame around it.
struct StepCounter : Component {
    int steps = 0;
    float seenDelta = 0;
    void onFixedStep() override {
        ++steps;
        seenDelta = Time::deltaTime();
    }
};

// One row: real seconds per frame, time scale, cap on a frame's delta, and the fixed steps
// expected in each frame. The length of perFrame also sets how many frames are played.
struct FixedCase {
    double frame;
    float scale;
    float maxDelta;
    std::vector<int> perFrame;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

// The total of fixed steps follows the game time reached so far, so time left over from one frame
// counts towards the next.
TEST_P(FixedStepTest, CatchesUpWithScaledTime) {
    const auto& c = GetParam();
    EngineHost host;
    Time::setFixedDeltaTime(0.05f);
    Time::setTimeScale(c.scale);
    Time::setMaximumDeltaTime(c.maxDelta);
    auto* counter = SceneObject::create("c")->add<StepCounter>();
    std::vector<int> got;
    for (size_t i = 0; i < c.perFrame.size(); ++i) {
        int before = counter->steps;
        host.step(c.frame);
        got.push_back(counter->steps - before);
    }
    EXPECT_EQ(got, c.perFrame);
    // The row with scale 0 runs no fixed step, so seenDelta would still be 0 there.
    if (counter->steps > 0) {
        EXPECT_FLOAT_EQ(counter->seenDelta, 0.05f);
    }
}

// Frames of 0.130 s end at 0.13, 0.26, 0.39 and 0.52 s, which hold 2, 5, 7 and 10 steps of 0.05 s,
// so the frames run 2, 3, 2 and 3. With 0.049 s the first frame ends just short of a step and runs
// none. In the last row 1 s is cut to the 0.2 s cap, giving 4 steps; the time cut off is not made
// up in the second frame.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(FixedCase{0.049, 1.0f, 0.3333f, {0, 1, 1, 1}},
                                           FixedCase{0.050, 1.0f, 0.3333f, {1, 1, 1, 1}},
                                           FixedCase{0.130, 1.0f, 0.3333f, {2, 3, 2, 3}},
                                           FixedCase{0.050, 0.5f, 0.3333f, {0, 1, 0, 1}},
                                           FixedCase{0.130, 0.5f, 0.3333f, {1, 1, 1, 2}},
                                           FixedCase{0.050, 0.0f, 0.3333f, {0, 0, 0}},
                                           FixedCase{1.000, 1.0f, 0.2f, {4, 4}}));

// Game time adds 0.1 * 2 = 0.2, then 0.25 * 2 = 0.5, which makes 0.7. Real time is neither capped
// nor scaled, so it reaches 0.1 + 1.0 = 1.1.
TEST(TimeTest, FrameTimesAreExactSumsAndDeltaIsClampedAndScaled) {
    EngineHost host;
    Time::setMaximumDeltaTime(0.25f);
    Time::setTimeScale(2.0f);
    host.step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    host.step(1.0);  // clamped to 0.25 before scaling
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.7);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 1.1);
    EXPECT_EQ(Time::frameCount(), 2);
    host.manualClock().advance(0.002);  // real time moves inside a frame, game time does not
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 1.102);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.7);
}

// A refused value leaves the old setting in place. The expected 1 and 0.02 are the defaults, so a
// new host has to start from them even when an earlier test in the same process set another scale.
TEST(TimeTest, BadSettingsAreRefusedWithALogLine) {
    EngineHost host;
    engine::log::LogCapture capture;
    Time::setTimeScale(-1.0f);
    Time::setFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(capture.count(engine::log::Level::Error), 2u);
}

TEST(WallClockTest, TestEpochMovesWithTheManualClockAndAdvance) {
    EngineHost host;
    WallClock::setEpochUnixMs(1'700'000'000'000);
    WallClock::setZoneOffsetMinutes(345);
    EXPECT_EQ(WallClock::unixMs(), 1'700'000'000'000);
    // The manual clock gives 500 ms and the explicit advance 1000 ms, hence the 1500 ms on top of
    // the epoch.
    host.step(0.5);
    WallClock::advance(1.0);
    EXPECT_EQ(WallClock::unixMs(), 1'700'000'001'500);
    // The zone offset shifts only the local reading; the UTC ticks stay as they are.
    EXPECT_EQ(WallClock::localTicks() - WallClock::utcTicks(), 345LL * 60 * WallClock::kTicksPerSecond);
    // One millisecond is 10'000 ticks, so 1'700'000'001'500 ms become 17'000'000'015'000'000 ticks
    // after the Unix epoch.
    EXPECT_EQ(WallClock::utcTicks(), WallClock::kUnixEpochTicks + 17'000'000'015'000'000LL);
    // Following fixed steps: two 50 ms steps add 100 ms on top of the real 100 ms.
    Time::setFixedDeltaTime(0.05f);
    WallClock::setFollowFixedSteps(true);
    host.step(0.1);
    EXPECT_EQ(WallClock::unixMs(), 1'700'000'001'700);
    // The epoch, offset and follow mode were set through static calls and not on the host, so the
    // test ends by handing the clock back to the system.
    WallClock::useSystem();
}

// ---- tasks ----

struct Runner : Component {};

// Written by the two wait tasks below. It outlives a single test, so a test clears it before
// starting its tasks.
std::vector<std::string> g_trace;

// Writes "begin" before its first wait, which shows whether the body already ran inside startTask.
Task waitGame(float s) {
    g_trace.push_back("begin");
    co_await seconds(s);
    g_trace.push_back("game@" + std::to_string(Time::frameCount()));
}

Task waitReal(float s) {
    co_await realSeconds(s);
    g_trace.push_back("real@" + std::to_string(Time::frameCount()));
}

TEST(TaskTest, FirstStepRunsInsideStartAndSecondsResumeOnTheFirstFrameAtOrAfterTheTarget) {
    EngineHost host;
    // A cap of 1 s lets the 0.4 s and 0.5 s frames count in full.
    Time::setMaximumDeltaTime(1.0f);
    auto* r = SceneObject::create("r")->add<Runner>();
    g_trace.clear();
    r->startTask(waitGame(1.5f));
    EXPECT_EQ(g_trace, std::vector<std::string>{"begin"});
    host.stepFrames(3, 0.4);  // 0.4 0.8 1.2
    EXPECT_EQ(g_trace.size(), 1u);
    host.step(0.4);  // 1.6: resumes in frame index 3
    EXPECT_EQ(g_trace.back(), "game@3");

    g_trace.clear();
    // Started at 1.6 s, so the target is 3.1 s. Frames 4, 5 and 6 end at 2.1, 2.6 and 3.1 s:
    // reaching the target exactly is enough to resume.
    r->startTask(waitGame(1.5f));
    host.stepFrames(3, 0.5);  // exactly 1.5 s later
    EXPECT_EQ(g_trace.back(), "game@6");
}

TEST(TaskTest, TimeScaleZeroHoldsGameWaitsButNotRealOnes) {
    EngineHost host;
    auto* r = SceneObject::create("r")->add<Runner>();
    g_trace.clear();
    Time::setTimeScale(0.0f);
    r->startTask(waitGame(0.1f));
    r->startTask(waitReal(0.1f));
    // Real time reaches 0.1 s in the second frame, index 1, while game time stands still for all
    // five. With the scale back at 1, frames 5 and 6 supply the 0.1 s the game wait still needs.
    host.stepFrames(5, 0.05);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"begin", "real@1"}));
    Time::setTimeScale(1.0f);
    host.stepFrames(2, 0.05);
    EXPECT_EQ(g_trace.back(), "game@6");
}

// Loops for ever, so it ends only when its coroutine frame is destroyed. The guard lives in that
// frame, and its destructor is what sets cleaned.
Task guarded(bool& cleaned, int& steps) {
    auto guard = scopeGuard([&] { cleaned = true; });
    for (;;) {
        ++steps;
        co_await nextFrame();
    }
}

// A way to stop a task, given both the runner and the handle so that a row can use whichever it
// needs. Rows that leave out stepsAfter get 3.
struct StopCase {
    const char* name;
    void (*stop)(Runner* runner, TaskHandle h);
    int stepsAfter = 3;  // a deferred destroy lets the task run once more in that frame
};

class TaskStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(TaskStopTest, StoppedTasksRunTheirCleanUp) {
    EngineHost host;
    auto* owner = SceneObject::create("owner");
    auto* r = owner->add<Runner>();
    bool cleaned = false;
    int steps = 0;
    TaskHandle h = r->startTask(guarded(cleaned, steps));
    host.stepFrames(2, 0.01);
    // One pass inside startTask plus one in each of the two frames.
    EXPECT_EQ(steps, 3);
    GetParam().stop(r, h);
    // This extra frame would let a task that was not really stopped count once more, and it lets
    // the deferred destroy finish.
    host.step(0.01);
    EXPECT_TRUE(cleaned);
    EXPECT_EQ(steps, GetParam().stepsAfter);
}

// The names become test name suffixes, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TaskStopTest,
    ::testing::Values(StopCase{"StopTask", [](Runner* r, TaskHandle h) { r->stopTask(h); }},
                      StopCase{"StopAll", [](Runner* r, TaskHandle) { r->stopAllTasks(); }},
                      StopCase{"Deactivate", [](Runner* r, TaskHandle) { r->sceneObject()->setActive(false); }},
                      StopCase{"DeactivateParent",
                               [](Runner* r, TaskHandle) {
                                   // The runner's own object is not switched off here; it becomes
                                   // inactive only through its new parent.
                                   auto* p = SceneObject::create("p");
                                   r->transform()->setParent(p->transform());
                                   p->setActive(false);
                               }},
                      StopCase{"Destroy", [](Runner* r, TaskHandle) { destroy(r->sceneObject()); }, 4},
                      StopCase{"DestroyComponent", [](Runner* r, TaskHandle) { destroyNow(r); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Disabling the component is not like deactivating its object, which ends the tasks in the cases
// above: the count goes from 1 at the start to 2 after one frame.
TEST(TaskTest, DisablingTheRunnerKeepsItsTasks) {
    EngineHost host;
    auto* r = SceneObject::create("r")->add<Runner>();
    bool cleaned = false;
    int steps = 0;
    r->startTask(guarded(cleaned, steps));
    r->setEnabled(false);
    host.step(0.01);
    EXPECT_EQ(steps, 2);
}

// A task's body does not begin until startTask runs it. Here it is refused first, so the guard is
// never built and cleaned stays false.
TEST(TaskTest, StartOnAnInactiveRunnerIsRefusedAndCleansUp) {
    EngineHost host;
    auto* obj = SceneObject::create("r");
    auto* r = obj->add<Runner>();
    obj->setActive(false);
    engine::log::LogCapture capture;
    bool cleaned = false;
    int steps = 0;
    EXPECT_FALSE(r->startTask(guarded(cleaned, steps)));
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(cleaned);  // the body never ran
    EXPECT_EQ(capture.count(engine::log::Level::Error, "not active"), 1u);
}

Task child(std::vector<std::string>& out) {
    out.push_back("child start");
    co_await nextFrame();
    out.push_back("child end");
}

// Finishes without waiting, so the parent passes it within the same startTask call.
Task quickChild(std::vector<std::string>& out) {
    out.push_back("quick");
    co_return;
}

Task parent(std::vector<std::string>& out) {
    out.push_back("parent start");
    co_await quickChild(out);
    co_await child(out);
    out.push_back("parent end @" + std::to_string(Time::frameCount()));
}

TEST(TaskTest, NestedTaskRunsToItsEndBeforeTheParentGoesOn) {
    EngineHost host;
    auto* r = SceneObject::create("r")->add<Runner>();
    std::vector<std::string> out;
    TaskHandle h = r->startTask(parent(out));
    EXPECT_EQ(out, (std::vector<std::string>{"parent start", "quick", "child start"}));
    // The child's wait ends in frame 0 and the parent goes on in that same frame, so nesting costs
    // no extra frame.
    host.step(0.01);
    EXPECT_EQ(out.back(), "parent end @0");
    EXPECT_FALSE(r->isTaskRunning(h));
}

// Waits four times in a row, each on a different kind of event, and notes the frame in which each
// wait ended.
Task phases(std::vector<std::string>& out, bool& flag, std::shared_ptr<Request> req) {
    co_await fixedStep();
    out.push_back("fixed@" + std::to_string(Time::frameCount()) + (Time::inFixedStep() ? " in step" : ""));
    co_await endOfFrame();
    out.push_back("end@" + std::to_string(Time::frameCount()));
    co_await until([&] { return flag; });
    out.push_back("until@" + std::to_string(Time::frameCount()));
    co_await req;
    out.push_back("request@" + std::to_string(Time::frameCount()));
}

TEST(TaskTest, EachWaitResumesInItsOwnPhase) {
    EngineHost host;
    Time::setFixedDeltaTime(0.05f);
    auto* r = SceneObject::create("r")->add<Runner>();
    std::vector<std::string> out;
    bool flag = false;
    auto req = std::make_shared<Request>();
    r->startTask(phases(out, flag, req));
    // Game time is 0.01 s after this frame and 0.06 s after the next, so the first 0.05 s step
    // falls in frame 1.
    host.step(0.01);  // no fixed step yet
    host.step(0.05);  // frame 1: fixed step, then end of frame
    EXPECT_EQ(out, (std::vector<std::string>{"fixed@1 in step", "end@1"}));
    // The flag is still false in frame 2, so the until wait holds and ends in frame 3.
    host.step(0.01);
    flag = true;
    host.step(0.01);
    EXPECT_EQ(out.back(), "until@3");
    // Completing the request between frames does not resume the task on the spot; it goes on in
    // the next step.
    req->complete();
    host.step(0.01);
    EXPECT_EQ(out.back(), "request@4");
}

// Throws only after its first wait, so the exception arises inside host.step and must not escape
// from there.
Task thrower() {
    co_await nextFrame();
    throw std::runtime_error("task broke");
}

TEST(TaskTest, AnExceptionEndsTheTaskWithALogLine) {
    EngineHost host;
    auto* r = SceneObject::create("r")->add<Runner>();
    engine::log::LogCapture capture;
    TaskHandle h = r->startTask(thrower());
    host.step(0.01);
    EXPECT_FALSE(r->isTaskRunning(h));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "task broke"), 1u);
}

// ---- delayed calls ----

struct Ticker : Component {
    std::vector<float> at;
    int other = 0;
    void Tick() { at.push_back(Time::time()); }
    void Other() { ++other; }
};

// invoke and invokeRepeating take a method by name, so the names have to be registered first. The
// runOnce key lets every test that needs them call this.
void registerTicker() {
    reg::runOnce("test.Ticker", [] {
        reg::Class<Ticker>("Ticker")
            .base<Component>()
            .method("Tick", &Ticker::Tick, reg::message)
            .method("Other", &Ticker::Other, reg::message);
    });
}

TEST(InvokeTest, RepeatingCallsCatchUpInTimeOrder) {
    registerTicker();
    EngineHost host;
    auto* t = SceneObject::create("t")->add<Ticker>();
    t->invokeRepeating("Tick", 0.0f, 0.01f);
    // Ten frames of 0.1 s reach 1.0 s. Both ends count, so 100 intervals of 0.01 s give 101 calls,
    // several of them within one frame.
    host.stepFrames(10, 0.1);
    EXPECT_EQ(t->at.size(), 101u);  // 0, 0.01, ... 1.0
    EXPECT_TRUE(t->isInvoking("Tick"));
    t->cancelInvoke("Tick");
    host.step(0.1);
    EXPECT_EQ(t->at.size(), 101u);
    EXPECT_FALSE(t->isInvoking());
}

TEST(InvokeTest, FirstDelayZeroFiresInTheSameFrameAndInactiveObjectsStillFire) {
    registerTicker();
    EngineHost host;
    auto* obj = SceneObject::create("t");
    auto* t = obj->add<Ticker>();
    host.step(0.1);
    t->invoke("Tick", 0.0f);
    // Set at 0.1 s, so it is due at 0.35 s. The frames end at 0.2, 0.3 and 0.4 s and the third one
    // fires it, although the object is inactive by then.
    t->invoke("Other", 0.25f);
    obj->setActive(false);
    host.step(0.1);
    EXPECT_EQ(t->at.size(), 1u);
    EXPECT_EQ(t->other, 0);
    host.step(0.1);
    host.step(0.1);
    EXPECT_EQ(t->other, 1);
    EXPECT_FALSE(t->isInvoking("Other"));
}

TEST(InvokeTest, UnregisteredNamesAreRefusedAndDestroyedTargetsDropped) {
    registerTicker();
    EngineHost host;
    engine::log::LogCapture capture;
    auto* t = SceneObject::create("t")->add<Ticker>();
    t->invoke("Missing", 0.0f);
    EXPECT_FALSE(t->isInvoking());
    EXPECT_EQ(capture.count(engine::log::Level::Error, "Missing"), 1u);
    t->invokeRepeating("Tick", 0.0f, 0.01f);
    // The destroy is deferred to the end of the frame. After that t is no longer used, and the
    // error count staying at 1 shows that the repeating call ended silently.
    destroy(t->sceneObject());
    host.step(0.1);  // fires in this frame, then the object goes
    host.step(0.1);
    EXPECT_EQ(capture.count(engine::log::Level::Error), 1u);
}

}  // namespace

namespace {

// Hands out 1, 2, 3 and so on. A co_yield also waits for the next frame, so the endless loop
// advances by one value per frame.
struct Counter : engine::Component {
    engine::Task count() {
        for (int i = 1;; ++i) co_yield i;
    }
};

TEST(TaskTest, YieldedValuesAndStartByName) {
    engine::registerTaskByName<Counter>("count", &Counter::count);
    engine::EngineHost host;
    auto* c = engine::SceneObject::create("c")->add<Counter>();
    engine::TaskHandle h = c->startTask(std::string_view("count"));
    // The value arrives as std::any, so the cast must name the exact type that was yielded, int.
    // The first yield happens inside startTask, and two frames later the value is 3.
    EXPECT_EQ(std::any_cast<int>(c->taskCurrent(h)), 1);
    host.stepFrames(2, 0.01);
    EXPECT_EQ(std::any_cast<int>(c->taskCurrent(h)), 3);
    engine::log::LogCapture capture;
    EXPECT_FALSE(c->startTask(std::string_view("nope")));
    EXPECT_EQ(capture.count(engine::log::Level::Error, "no task named 'nope'"), 1u);
    // Once the task is stopped its handle gives an empty value, not the last one yielded.
    c->stopTask(h);
    EXPECT_FALSE(c->taskCurrent(h).has_value());
}

}  // namespace
