/*
 * Checks the tween engine from C++: easing, clock, loops, sequences, callbacks, killing, delays,
 * value types, shortcuts, named arguments and defaults. Most tests use the fixture, where a linear
 * tween drives the shared value and named callbacks append to the shared events list, so both
 * numbers and order can be compared after each host.step. Time adds up across the steps of a test,
 * and expected values are derived from that running total. A start value is read when a tween
 * starts rather than when it is made, so tests that reuse value reset it before building the next
 * tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"
#include "engine/tween/Bindings.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTweenBindings();
        Time::setMaximumDeltaTime(10);  // long steps in one frame
    }
    EngineHost host;
    float value = 0;
    std::vector<std::string> events;

    // Linear easing makes the expected value plain arithmetic: from 0 to 10 in 1 second, 0.25
    // seconds gives 2.5. The getter and setter capture the fixture, so tweens built here share one
    // value.
    std::shared_ptr<Tweener> floatTween(float to, float duration) {
        auto t = Tweens::to<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->setEase(Ease::Linear);
        return t;
    }
    // The text is captured by copy because the callback runs long after this call has returned.
    TweenCallback note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
};

struct EaseCase {
    Ease ease;
    float half;
};

TEST(Ease, EachEaseAtStartMiddleAndEnd) {
    // The middle value tells the curves apart: in-quart is 0.5^4 = 0.0625 and out-quart is 1 -
    // 0.0625 = 0.9375. The in-out kinds meet at 0.5 by symmetry. Elastic and back leave the 0 to 1
    // range, so a result must not be clamped to it.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},     {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},   {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},      {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(easeName(c.ease));
        EXPECT_NEAR(evaluateEase(c.ease, 0), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(evaluateEase(c.ease, 1), 1.0f, 1e-6f);
    }
    // The numbers scripts pass; unset reads as the default (out-quad).
    EXPECT_EQ(easeFromNumber(12), Ease::OutQuart);
    EXPECT_EQ(easeFromNumber(26), Ease::InBack);
    // Numbers outside the known eases give an empty result rather than a fallback ease.
    EXPECT_FALSE(easeFromNumber(32).has_value());
    EXPECT_FALSE(easeFromNumber(-1).has_value());
    EXPECT_FLOAT_EQ(evaluateEase(Ease::Unset, 0.5f), 0.75f);
}

TEST_F(TweenTest, ValuesFollowTheClockAndCompletionFiresInOrder) {
    auto t = floatTween(10, 1);
    int updates = 0;
    t->onUpdate([&] { ++updates; events.push_back("update " + std::to_string(value)); })
        .onStepComplete(note("step"))
        .onComplete(note("complete"))
        .onKill(note("kill"));
    const float want[] = {2.5f, 5, 7.5f, 10};
    for (float w : want) {
        host.step(0.25);
        EXPECT_FLOAT_EQ(value, w);
    }
    EXPECT_EQ(updates, 4);
    // Has to stop the test here, since taking end() - 4 from a shorter list would be undefined.
    ASSERT_GE(events.size(), 4u);
    // Completion: end value written, then update, step-complete, complete; then the auto-kill.
    const std::vector<std::string> tail(events.end() - 4, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"update 10.000000", "step", "complete", "kill"}));
    // The handle outlives the auto-kill: the tween is no longer active, yet it can still be asked
    // whether it completed.
    EXPECT_FALSE(t->isActive());
    EXPECT_TRUE(t->isComplete());
    // One more frame shows that a finished tween gets no further updates.
    host.step(0.25);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, ATweenMadeInsideAFrameStartsCountingFromTheNextFrame) {
    struct Maker : Component {
        std::function<void()> make;
        void onUpdate() override {
            if (make) make();
            // Cleared after the call, so later frames don't build another tween.
            make = nullptr;
        }
    };
    auto* obj = SceneObject::create("maker");
    std::shared_ptr<Tweener> t;
    obj->add<Maker>()->make = [&] { t = floatTween(10, 1); };
    host.step(0.1);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(value, 0);  // started with the start value written
    EXPECT_TRUE(t->isInitialized());
    // The frame that made the tween contributes no time. Five steps of 0.1 give 0.5 seconds and a
    // value of 5; counting that first frame would give 6.
    host.stepFrames(5, 0.1);
    EXPECT_NEAR(value, 5, 1e-4);
}

struct LoopCase {
    LoopType type;
    // Expected values after 1.5 loops and after both loops.
    float at15, atEnd;
};

TEST_F(TweenTest, LoopKinds) {
    // With loops from 0 to 10, half-way through the second one restart is at 5 going up, yoyo is
    // at 5 going down, and incremental is at 15 because its second loop runs from 10 to 20.
    const LoopCase cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 0},
        {LoopType::Incremental, 15, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int steps = 0;
        auto t = floatTween(10, 1);
        t->setLoops(2, c.type).onStepComplete([&] { ++steps; });
        host.stepFrames(3, 0.5);
        EXPECT_NEAR(value, c.at15, 1e-4);
        EXPECT_EQ(t->completedLoops(), 1);
        EXPECT_EQ(steps, 1);
        host.step(0.5);
        EXPECT_NEAR(value, c.atEnd, 1e-4);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(t->isComplete());
    }
    // Endless loops never complete.
    value = 0;
    auto endless = floatTween(10, 1);
    endless->setLoops(-1, LoopType::Yoyo);
    // 3.5 seconds is three and a half loops, enough to show that passing loop ends does not finish
    // the tween.
    host.stepFrames(10, 0.35);
    EXPECT_TRUE(endless->isActive());
    EXPECT_FALSE(endless->isComplete());
    EXPECT_TRUE(std::isinf(endless->duration()));
    endless->complete();  // ignored for endless loops
    EXPECT_TRUE(endless->isActive());
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacksInTimeOrder) {
    float a = 0, b = 0, d = 0;
    // The tween keeps a reference to the caller's variable, so a, b and d must outlive the
    // sequences that use them.
    auto mk = [&](float& v, float dur, const std::string& name) {
        auto t = Tweens::to<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, dur);
        t->setEase(Ease::Linear).onStart(note(name + " start")).onComplete(note(name + " done"));
        return t;
    };
    auto s = Tweens::sequence();
    s->append(mk(a, 1, "A"))                // 0 .. 1
        .join(mk(b, 0.5f, "B"))             // 0 .. 0.5
        .appendInterval(0.5f)               // to 1.5
        .appendCallback(note("at 1.5"))     // 1.5
        .insertCallback(0.25f, note("at 0.25"))
        .insert(2, mk(d, 1, "D"))           // 2 .. 3
        .onComplete(note("sequence done"));
    // The total is set by the latest end, D at 2 + 1, and not by the appended parts, which stop at
    // 1.5.
    EXPECT_FLOAT_EQ(s->duration(), 3);
    EXPECT_EQ(Tweens::activeCount(), 1);  // nested tweens are driven by the sequence

    // At 0.75 A is still running, B was finished at 0.5 and D has not begun.
    host.step(0.75);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(d, 0);
    // This step alone crosses the end of A, the callback at 1.5 and the start of D, which must
    // come out in time order.
    host.step(1.5);  // to 2.25
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(d, 0.25f, 1e-5);
    // Runs to 3.25, past the end, and D must stop at exactly 1.
    host.step(1);
    EXPECT_FLOAT_EQ(d, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"A start", "B start", "at 0.25", "B done", "A done", "at 1.5",
                                                "D start", "D done", "sequence done"}));

    // The same sequence crossed in one step gives the same order.
    events.clear();
    a = b = d = 0;
    auto s2 = Tweens::sequence();
    s2->append(mk(a, 1, "A")).join(mk(b, 0.5f, "B")).appendInterval(0.5f).appendCallback(note("at 1.5"));
    s2->insertCallback(0.25f, note("at 0.25")).insert(2, mk(d, 1, "D")).onComplete(note("sequence done"));
    s2->prependCallback(note("at 0"));
    // The tiny step starts the sequence and the long one crosses everything left. At time 0 the
    // starts of A and B are expected ahead of the prepended callback.
    host.step(0.01);
    host.step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"A start", "B start", "at 0", "at 0.25", "B done", "A done", "at 1.5",
                                                "D start", "D done", "sequence done"}));
}

TEST_F(TweenTest, PrependShiftsAndLoopsReplayCallbacks) {
    auto s = Tweens::sequence();
    float x = 0;
    auto t = Tweens::to<float>([&x] { return x; }, [&x](float v) { x = v; }, 1.0f, 1);
    t->setEase(Ease::Linear);
    // The prepended interval moves the tween to 0.5 .. 1.5. The callback is inserted afterwards,
    // so its 0.5 is measured on the shifted timeline and falls on the tween's start.
    s->append(t).prependInterval(0.5f).insertCallback(0.5f, note("cb")).setLoops(2);
    // Length of a single loop; both loops together take 3 seconds.
    EXPECT_FLOAT_EQ(s->duration(false), 1.5f);
    host.step(1.0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // 2.0 seconds is 0.5 into the second loop, so the callback fires again here while the tween is
    // set back to 0.
    host.step(1.0);  // 2.0: second loop, the tween back at its start then 0
    EXPECT_FLOAT_EQ(x, 0.0f);
    host.step(1.0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb", "cb"}));
    EXPECT_FALSE(s->isActive());
}

TEST_F(TweenTest, KillInsideCallbacks) {
    float other = 0;
    auto victim = Tweens::to<float>([&other] { return other; }, [&other](float v) { other = v; }, 10.0f, 1);
    victim->setEase(Ease::Linear).onKill(note("victim killed"));
    auto t = floatTween(10, 1);
    int updates = 0;
    // On the second update, at 0.5 seconds, the tween kills itself and then another one while the
    // engine is still in the middle of the frame.
    t->onUpdate([&] {
         if (++updates == 2) {
             t->kill();
             victim->kill();
         }
     })
        .onComplete(note("complete"))
        .onKill(note("kill"));
    // `t` was made after `victim`, so victim moved this frame before being killed.
    host.step(0.25);
    host.step(0.25);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(other, 5);
    // Another second of frames must leave both values at 5. The kill callbacks come in the order
    // of the kill calls, and no completion is reported.
    host.stepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(other, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"kill", "victim killed"}));

    // A sequence killed from its own callback stops there.
    events.clear();
    auto s = Tweens::sequence();
    s->appendCallback(note("first")).appendInterval(1).appendCallback([&] {
        events.push_back("second");
        s->kill();
    });
    s->appendCallback(note("third")).onComplete(note("done"));
    // One step covers the whole one-second sequence, so the kill has to take effect between two
    // callbacks of the same frame.
    host.step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, KillAndCompleteWithAndWithoutCallbacks) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> act;
        float value;
        std::vector<std::string> events;
    };
    // Each row acts on a tween that is at 2.5 after 0.25 seconds. Completing writes the end value
    // 10 first. The flag of complete() silences only the complete callback; the kill callback
    // still runs, because a completed tween is killed automatically.
    const Case cases[] = {
        {"kill", [](Tween& t) { t.kill(false); }, 2.5f, {"kill"}},
        {"kill complete", [](Tween& t) { t.kill(true); }, 10, {"complete", "kill"}},
        {"complete", [](Tween& t) { t.complete(true); }, 10, {"complete", "kill"}},
        {"complete quiet", [](Tween& t) { t.complete(false); }, 10, {"kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        events.clear();
        auto t = floatTween(10, 1);
        t->onComplete(note("complete")).onKill(note("kill"));
        host.step(0.25);
        c.act(*t);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(t->isActive());
    }
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    float unscaled = 0;
    auto scaled = floatTween(10, 1);
    auto u = Tweens::to<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1);
    u->setEase(Ease::Linear).setIgnoreTimeScale();
    host.step(0.25);
    Time::setTimeScale(0);
    // With the scale at 0, the half second adds nothing to the scaled tween, which stays at 2.5,
    // while the other goes from 2.5 to 7.5.
    host.stepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 7.5f);
    Time::setTimeScale(1);
    // The scaled tween continues from where it stopped, and the unscaled one reaches its end in
    // this step.
    host.step(0.25);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(unscaled, 10);
    // delayed calls ignore the time scale by default
    Time::setTimeScale(0);
    bool called = false;
    Tweens::delayedCall(0.5f, [&] { called = true; });
    host.stepFrames(3, 0.25);
    EXPECT_TRUE(called);
    // The scale is static state of Time, so it is put back once the check is done.
    Time::setTimeScale(1);
}

TEST_F(TweenTest, DelayPausePlayAndGoto) {
    value = 3;
    auto t = floatTween(13, 1);
    t->setDelay(0.5f).onStart(note("start")).onPause(note("pause")).onPlay(note("play"));
    // Half of the delay passes here. The value changed next, 4, becomes the start instead of 3, so
    // the tween covers 9 units.
    host.step(0.25);
    value = 4;  // start values are read when the delay ends
    host.step(0.25);
    EXPECT_FLOAT_EQ(value, 4);
    // Half-way: 4 + 9 * 0.5 = 8.5.
    host.step(0.5);
    EXPECT_FLOAT_EQ(value, 8.5f);
    t->pause();
    host.stepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(value, 8.5f);
    EXPECT_FALSE(t->isPlaying());
    t->play();
    // 0.5 + 0.25 seconds of play gives 4 + 9 * 0.75 = 10.75; the paused 0.75 seconds would have
    // taken it to the end.
    host.step(0.25);
    EXPECT_FLOAT_EQ(value, 10.75f);  // no jump over the paused frames
    // Play is reported before start because the tween counts as playing during its delay, while
    // start waits until the delay is over.
    EXPECT_EQ(events, (std::vector<std::string>{"play", "start", "pause", "play"}));
    // Jumps to 4 + 9 * 0.2 = 5.8 and leaves the tween paused, so a caller who wants it to run on
    // has to play it.
    t->gotoTime(0.2f);
    EXPECT_FLOAT_EQ(value, 5.8f);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_FLOAT_EQ(t->elapsedPercentage(), 0.2f);
    t->restart();
    EXPECT_FLOAT_EQ(value, 4);
    // Only 0.25 of the 0.5-second delay has passed, so the value stays at the start.
    host.step(0.25);
    EXPECT_FLOAT_EQ(value, 4);  // the delay again
}

TEST_F(TweenTest, RelativeFromAndWideIntegers) {
    value = 5;
    auto rel = floatTween(2, 1);
    // Relative makes the target an offset: 5 + 2 = 7.
    rel->setRelative();
    host.step(1);
    EXPECT_FLOAT_EQ(value, 7);

    value = 1;
    auto from = floatTween(9, 1);
    // From swaps the ends: the tween starts at 9 and returns to the 1 that value held before the
    // call, passing 5 half-way.
    from->from();
    EXPECT_FLOAT_EQ(value, 9);  // written at once
    host.step(0.5);
    EXPECT_FLOAT_EQ(value, 5);
    host.step(0.5);
    EXPECT_FLOAT_EQ(value, 1);

    // 64-bit values keep every digit, and the end is exact.
    int64_t big = 0;
    std::vector<int64_t> seen;
    auto t = Tweens::to<int64_t>([&] { return big; }, [&](int64_t v) { big = v; }, int64_t{9007199254740993}, 1);
    t->setEase(Ease::Linear).onUpdate([&] { seen.push_back(big); });
    host.step(0.5);
    EXPECT_EQ(big, 4503599627370496);  // half of 2^53 + 1, rounded to even
    host.step(0.5);
    EXPECT_EQ(big, 9007199254740993);
    EXPECT_EQ(seen.back(), 9007199254740993);

    int i = 0;
    auto ti = Tweens::to<int>([&] { return i; }, [&](int v) { i = v; }, 3, 1);
    ti->setEase(Ease::Linear);
    host.step(0.5);
    EXPECT_EQ(i, 2);  // 1.5 rounds to even
}

TEST_F(TweenTest, DestroyedTargetStopsQuietlyAndKillByTargetOrId) {
    auto* obj = SceneObject::create("mover");
    auto t = tween::localMove(obj->transform(), {10, 0, 0}, 1);
    t->setEase(Ease::Linear).onComplete(note("complete")).onKill(note("kill"));
    host.step(0.5);
    EXPECT_FLOAT_EQ(obj->transform()->localPosition().x, 5);
    EXPECT_TRUE(Tweens::isTweening(obj->transform()));
    destroy(obj);
    // Destruction is deferred, so the second step is the first whole frame without the object.
    host.step(0.1);  // destroyed at the end of this frame
    host.step(0.1);
    EXPECT_FALSE(t->isActive());
    // A tween that lost its target ends without its complete or kill callback, so neither can be
    // relied on for cleanup after a destroy.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::activeCount(), 0);

    auto* a = SceneObject::create("a");
    auto t1 = tween::scale(a->transform(), 2.0f, 1);
    auto t2 = tween::localMoveX(a->transform(), 3, 1);
    auto t3 = floatTween(1, 1);
    // This tween works through a getter and setter and has no target, so the kill by transform
    // below must pass it over and only the id reaches it.
    t3->setId("score");
    EXPECT_EQ(Tweens::tweensOf(a->transform()).size(), 2u);
    // The true completes the tweens before killing them, which is why scale and position are at
    // their end values; the result is the number of tweens killed.
    EXPECT_EQ(Tweens::kill(a->transform(), true), 2);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 2);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 3);
    EXPECT_EQ(Tweens::killById("score"), 1);
    EXPECT_EQ(Tweens::activeCount(), 0);

    log::LogCapture logs;
    // A null target yields a null tween and one logged error, so a caller that chains settings on
    // the result must know its target exists.
    EXPECT_EQ(tween::move(nullptr, {}, 1), nullptr);
    EXPECT_EQ(logs.count(log::Level::Error, "null target"), 1u);
}

TEST_F(TweenTest, ShortcutsRotateFadePunchShakeJumpAndPath) {
    auto* obj = SceneObject::create("o");
    Transform* tr = obj->transform();
    // Beyond360 keeps the full turn: 360 and 0 are the same orientation, so a shortest-way
    // rotation would not move at all. A quarter of the time gives 90 degrees.
    auto r = tween::localRotate(tr, {0, 0, 360}, 1, RotateMode::Beyond360);
    r->setRelative().setEase(Ease::Linear);
    host.step(0.25);
    EXPECT_NEAR(tr->localEulerAngles().z, 90, 1e-3);
    host.step(0.75);
    EXPECT_NEAR(std::fmod(tr->localEulerAngles().z + 360, 360), 0, 1e-3);

    auto* g = obj->add<UiGroup>();
    auto f = tween::fade(g, 0, 1);
    f->setEase(Ease::OutQuart);
    host.step(0.5);
    // Out-quart has covered 0.9375 of the way from 1 to 0, leaving an alpha of 0.0625.
    EXPECT_NEAR(g->alpha, 1 - 0.9375f, 1e-5);

    tr->setLocalPosition({1, 2, 3});
    auto p = tween::punchPosition(tr, {0, 1, 0}, 1, 4);
    host.step(0.125);
    // With a vibrato of 4, the phase at 0.125 seconds is pi * 4 * 0.125, a quarter wave where the
    // sine is 1, and the punch has faded to 1 - 0.125. That gives 2 + 0.875.
    EXPECT_NEAR(tr->localPosition().y, 2 + std::sin(3.14159265f * 0.5f) * 0.875f, 1e-4);
    host.step(1);
    EXPECT_FLOAT_EQ(tr->localPosition().y, 2);

    Random::initState(7);
    tr->setLocalScale({1, 1, 1});
    auto s = tween::shakeScale(tr, 1, {0.5f, 0.5f, 0}, 10);
    float maxDev = 0;
    // Stays inside the one-second shake. The z strength is 0, so that axis must hold exactly 1
    // while x wanders by at most its strength of 0.5.
    for (int i = 0; i < 9; ++i) {
        host.step(0.1);
        maxDev = std::max(maxDev, std::fabs(tr->localScale().x - 1));
        EXPECT_FLOAT_EQ(tr->localScale().z, 1);
    }
    EXPECT_GT(maxDev, 0);
    EXPECT_LE(maxDev, 0.5f);
    host.step(0.2);
    EXPECT_FLOAT_EQ(tr->localScale().x, 1);

    tr->setLocalPosition({0, 0, 0});
    // One jump of height 2: half-way along, x is 2 and y is at the top of the arc, and y is back
    // at 0 on landing.
    auto j = tween::jump(tr, {4, 0, 0}, 2, 1, 1);
    host.step(0.5);
    EXPECT_NEAR(tr->position().x, 2, 1e-4);
    EXPECT_NEAR(tr->position().y, 2, 1e-4);
    host.step(0.5);
    EXPECT_NEAR(tr->position().y, 0, 1e-4);

    std::vector<int> waypoints;
    tr->setPosition({0, 0, 0});
    auto path = tween::path(tr, {{4, 0, 0}, {4, 4, 0}}, 2);
    path->onWaypointChange([&](int i) { waypoints.push_back(i); });
    // A quarter of 2 seconds covers a quarter of the 8 units, so x is 2. Path point 0.75 lies 6
    // units along: 4 across, then 2 up.
    host.step(0.5);
    EXPECT_FLOAT_EQ(path->pathLength(), 8);
    EXPECT_NEAR(tr->position().x, 2, 1e-4);
    const Vector3 mid = path->pathPoint(0.75f);
    EXPECT_FLOAT_EQ(mid.x, 4);
    EXPECT_FLOAT_EQ(mid.y, 2);
    host.step(1.5);
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(tr->position().y, 4, 1e-4);
}

// Records the numbers it receives. The method is registered as a message below, which lets a tween
// call it by name on completion.
class Arrival : public Component {
public:
    std::vector<int64_t> got;
    void onArrived(int64_t n) { got.push_back(n); }
};

TEST_F(TweenTest, NamedArgumentsAdaptor) {
    // Registration is keyed by name and runs once per process, so repeating the test does not
    // register the class again.
    reg::runOnce("test.tween.arrival", [] {
        reg::Class<Arrival>("TweenTestArrival").base<Component>().method("OnArrived", &Arrival::onArrived, reg::message);
    });
    auto* parent = SceneObject::create("parent");
    parent->transform()->setPosition({10, 0, 0});
    auto* obj = SceneObject::create("piece", parent->transform());
    auto* listener = SceneObject::create("listener")->add<Arrival>();
    log::LogCapture logs;
    // Keys and values alternate in one flat list. The unknown key is reported when the list is
    // read, and the other settings still apply.
    const TweenArgs args = TweenArgs::fromPairs(
        {Value("time"), Value(1.0), Value("delay"), Value(0.5), Value("isLocal"), Value(true), Value("easetype"),
         Value("linear"), Value("oncomplete"), Value("OnArrived"), Value("oncompletetarget"),
         Value(listener->sceneObject()), Value("oncompleteparams"), Value(int64_t{3}), Value("colour"), Value(1)});
    EXPECT_EQ(logs.count(log::Level::Error, "unknown key 'colour'"), 1u);
    auto t = tween::moveTo(obj, {2, 0, 0}, args);
    ASSERT_TRUE(t);
    // Half a second goes to the delay and half to the tween, so the local x is 1 of 2.
    host.stepFrames(2, 0.5);
    EXPECT_FLOAT_EQ(obj->transform()->localPosition().x, 1);  // local, linear, after the delay
    EXPECT_TRUE(listener->got.empty());
    host.step(0.5);
    // The parent stands at x = 10, so the local target 2 is 12 in world space; treating the target
    // as a world position would end at 2.
    EXPECT_FLOAT_EQ(obj->transform()->position().x, 12);
    EXPECT_EQ(listener->got, (std::vector<int64_t>{3}));
    EXPECT_EQ(tween::moveTo(nullptr, {}, args), nullptr);
}

TEST_F(TweenTest, GraphicAndMaterialFades) {
    auto* obj = SceneObject::create("icon");
    auto* img = obj->add<Image>();
    img->setColor({1, 0, 0, 1});
    auto mat = std::make_shared<Material>("UI/Default", "glow");
    mat->setFloat(propertyId("_Power"), 2);
    tween::fade(img, 0, 1)->setEase(Ease::Linear);
    tween::materialFloat(mat.get(), "_Power", 4, 1)->setEase(Ease::Linear);
    tween::fade(mat.get(), 0.5f, 1)->setEase(Ease::Linear);
    // Half-way, the image alpha goes from 1 to 0.5 with its red untouched, _Power from 2 to 3, and
    // the material alpha from 1 to 0.75.
    host.step(0.5);
    EXPECT_FLOAT_EQ(img->color().a, 0.5f);
    EXPECT_FLOAT_EQ(img->color().r, 1);
    EXPECT_FLOAT_EQ(mat->getFloat(propertyId("_Power")), 3);
    EXPECT_FLOAT_EQ(mat->color().a, 0.75f);
    // Only the two tweens on the material count; the image fade has a different target.
    EXPECT_EQ(Tweens::kill(mat.get()), 2);
}

// Uses no fixture because the host has to end inside the test body, where the defaults can be
// inspected afterwards.
TEST(TweenDefaults, RestoredWhenTheHostEnds) {
    registerTweenBindings();
    {
        EngineHost host;
        Time::setMaximumDeltaTime(10);
        // These are static settings that apply to tweens made from now on, so they are changed
        // before the tween is built.
        Tweens::defaultEase = Ease::Linear;
        Tweens::defaultAutoPlay = false;
        float v = 0;
        auto t = Tweens::to<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1);
        host.step(0.5);
        EXPECT_FLOAT_EQ(v, 0);  // not playing
        // The half second before this call did not count, so the next step lands on 0.5, a value
        // that also shows the linear default was picked up.
        t->play();
        host.step(0.5);
        EXPECT_FLOAT_EQ(v, 0.5f);
    }
    // The closing brace above destroyed the host, which must bring back both defaults and drop the
    // tween that was still running.
    EXPECT_EQ(Tweens::defaultEase, Ease::OutQuad);
    EXPECT_TRUE(Tweens::defaultAutoPlay);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
