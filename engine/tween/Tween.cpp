/*
 * Moves values and fires callbacks over time for the tweens held in one registry. Tweens::update
 * walks that registry, turns clock differences into seconds and hands them to Tween::advance,
 * which uses up the delay and passes the rest to moveTo. moveTo splits the step at loop ends and
 * calls apply, where a Tweener writes an interpolated value and a Sequence drives its nested
 * tweens through driveTo. A tween put into a Sequence leaves the registry, so that its parent
 * alone moves it. Callbacks may kill the tween being moved, which is why killed_ is checked again
 * after they fire.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// While updating is true, untrack empties slots instead of erasing them, so the index that
// Tweens::update is walking with stays valid.
struct Registry {
    std::vector<TweenPtr> live;  // in creation order
    bool updating = false;
};

// A function-local static is built on first use, so the registry is ready even for a tween made
// during static initialisation.
Registry& registry() {
    static Registry r;
    return r;
}

int64_t clockNs(bool unscaled) { return unscaled ? Time::unscaledTimeNs() : Time::timeNs(); }

}  // namespace

bool Tweens::defaultAutoPlay = true;
bool Tweens::defaultAutoKill = true;
Ease Tweens::defaultEase = Ease::OutQuad;
LoopType Tweens::defaultLoopType = LoopType::Restart;
bool Tweens::useRecycling = false;
float Tweens::timeScale = 1;

// ---------------------------------------------------------------- Tween

Tween::Tween(bool isSequence) : isSequence_(isSequence) {
    autoKill_ = Tweens::defaultAutoKill;
    loopType_ = Tweens::defaultLoopType;
    recyclable_ = Tweens::useRecycling;
    playing_ = Tweens::defaultAutoPlay;
    lastClockNs_ = clockNs(false);
}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    // easeAt prefers the custom function, so it has to be cleared for the named ease to take
    // effect.
    customEase_ = nullptr;
    return *this;
}
Tween& Tween::setEase(EaseFunction ease) {
    customEase_ = std::move(ease);
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    // Normalises the count: 0 becomes 1 and any negative number becomes -1, which the rest of the
    // code reads as endless.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::setAutoKill(bool on) {
    autoKill_ = on;
    return *this;
}
Tween& Tween::setRelative(bool on) {
    relative_ = on;
    return *this;
}
Tween& Tween::setIgnoreTimeScale(bool on) {
    // The scaled and unscaled clocks have different readings, so a switch needs a new base.
    // Otherwise the next step would be the difference between two unrelated clocks.
    if (on != ignoreTimeScale_) {
        ignoreTimeScale_ = on;
        lastClockNs_ = clockNs(on);
    }
    return *this;
}
Tween& Tween::setTimeScale(float scale) {
    timeScale_ = scale;
    return *this;
}
Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::setTarget(Object* target) {
    target_ = target;
    // Remembers that a target was given. A null target_ with this flag set means the target has
    // gone, while without it the tween simply has none.
    hasTarget_ = target != nullptr;
    return *this;
}
Tween& Tween::setRecyclable(bool on) {
    recyclable_ = on;
    return *this;
}

// Copies settings and callbacks, but leaves elapsed time, playing state and timeScale_ as they
// are. Delay and loops can be copied directly because the other tween's setters have already
// normalised them.
Tween& Tween::setAs(const Tween& o) {
    ease_ = o.ease_;
    customEase_ = o.customEase_;
    delay_ = o.delay_;
    loops_ = o.loops_;
    loopType_ = o.loopType_;
    relative_ = o.relative_;
    setIgnoreTimeScale(o.ignoreTimeScale_);
    autoKill_ = o.autoKill_;
    id_ = o.id_;
    target_ = o.target_;
    hasTarget_ = o.hasTarget_;
    onStart_ = o.onStart_;
    onPlay_ = o.onPlay_;
    onUpdate_ = o.onUpdate_;
    onStepComplete_ = o.onStepComplete_;
    onComplete_ = o.onComplete_;
    onKill_ = o.onKill_;
    onPause_ = o.onPause_;
    onRewind_ = o.onRewind_;
    return *this;
}

Tween& Tween::setAs(const TweenParams& p) {
    ease_ = p.ease;
    customEase_ = p.customEase;
    // The params hold plain values, so delay and loops go through the setters, which turn a
    // negative delay into 0 and a loop count of 0 into 1.
    setDelay(p.delay);
    setLoops(p.loops, p.loopType);
    relative_ = p.relative;
    setIgnoreTimeScale(p.ignoreTimeScale);
    autoKill_ = p.autoKill;
    id_ = p.id;
    target_ = p.target;
    hasTarget_ = p.target != nullptr;
    onStart_ = p.onStart;
    onPlay_ = p.onPlay;
    onUpdate_ = p.onUpdate;
    onStepComplete_ = p.onStepComplete;
    onComplete_ = p.onComplete;
    onKill_ = p.onKill;
    onPause_ = p.onPause;
    onRewind_ = p.onRewind;
    return *this;
}

Tween& Tween::from(bool) { return *this; }

Tween& Tween::onStart(TweenCallback cb) { onStart_ = std::move(cb); return *this; }
Tween& Tween::onPlay(TweenCallback cb) { onPlay_ = std::move(cb); return *this; }
Tween& Tween::onUpdate(TweenCallback cb) { onUpdate_ = std::move(cb); return *this; }
Tween& Tween::onStepComplete(TweenCallback cb) { onStepComplete_ = std::move(cb); return *this; }
Tween& Tween::onComplete(TweenCallback cb) { onComplete_ = std::move(cb); return *this; }
Tween& Tween::onKill(TweenCallback cb) { onKill_ = std::move(cb); return *this; }
Tween& Tween::onPause(TweenCallback cb) { onPause_ = std::move(cb); return *this; }
Tween& Tween::onRewind(TweenCallback cb) { onRewind_ = std::move(cb); return *this; }
Tween& Tween::onWaypointChange(TweenIntCallback cb) { onWaypoint_ = std::move(cb); return *this; }

// A custom ease gets its input clamped to 0..1, but its result is passed on unclamped and may
// overshoot.
float Tween::easeAt(float fraction) const {
    if (customEase_) return customEase_(math::clamp01(fraction));
    return evaluateEase(ease_ == Ease::Unset ? Tweens::defaultEase : ease_, fraction);
}

// Returns true when the call must be dropped. A nested tween's position is dictated by its
// sequence, so steering it from outside would put the two out of step.
bool Tween::guardNested(const char* what) const {
    if (!parent_) return false;
    ENGINE_LOG_WARN("tween: {} ignored on a tween nested in a sequence", what);
    return true;
}

// A std::exception from a callback is logged and stops here, so the tween's own bookkeeping and
// the rest of the update pass still run.
void Tween::fire(const TweenCallback& cb) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("tween callback failed: {}", e.what());
    }
}

// Length of all loops without the delay; infinity for endless loops, which lets moveTo clamp
// against it without a special case.
double Tween::total() const {
    if (loops_ < 0) return kInf;
    return loopDuration() * loops_;
}

// Room the tween takes in a sequence, delay included. An endless tween counts as one loop so that
// the result stays finite.
double Tween::span() const { return delay_ + (loops_ < 0 ? loopDuration() : total()); }

float Tween::duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? total() : loopDuration());
}

float Tween::elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(elapsed_);
    const double d = loopDuration();
    if (d <= 0) return 0;
    // At completion completedLoops_ equals loops_, so the subtraction below would give 0 instead
    // of a full loop.
    if (complete_) return static_cast<float>(d);
    return static_cast<float>(elapsed_ - d * completedLoops_);
}

float Tween::elapsedPercentage(bool includeLoops) const {
    const double d = includeLoops ? total() : loopDuration();
    // An endless total gives 0, since no share of it can be stated. A zero length gives 1 once
    // complete and 0 before.
    if (!(d > 0) || std::isinf(d)) return d > 0 ? 0 : (complete_ ? 1.0f : 0.0f);
    return static_cast<float>(elapsed(includeLoops) / d);
}

float Tween::elapsedDirectionalPercentage() const {
    const float p = elapsedPercentage(false);
    // Odd loops of a Yoyo run back, but completion has already counted the last loop, which flips
    // the parity. Two finished loops give count 2 and complete, hence back, and 1 - 1 = 0: the
    // value is at its start again.
    const bool back = loopType_ == LoopType::Yoyo && (completedLoops_ % 2 == 1) != complete_;
    return back ? 1 - p : p;
}

Vector3 Tween::pathPoint(float) const { return {}; }
float Tween::pathLength() const { return 0; }
void Tween::gotoWaypoint(int, bool) {}

// Initialises before onStart fires, so the callback sees start and end values already captured.
// Each step happens once until its flag is cleared.
void Tween::begin(bool callbacks) {
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    if (!started_) {
        started_ = true;
        if (callbacks) fire(onStart_);
    }
}

// Moves to e seconds, counted without the delay and across all loops. With d = 2 and 3 loops,
// going from 1 to 5 applies 1 to 2 in loop 0, 0 to 2 in loop 1 and 0 to 1 in loop 2, with
// onStepComplete after the first two.
void Tween::moveTo(double e, bool callbacks) {
    if (killed_) return;
    // Before the duration is read: a speed-based path knows its duration once initialised.
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    const double d = loopDuration();
    const double tot = total();
    e = std::clamp(e, 0.0, tot);
    // Loop index for a time, capped at the last loop: with d = 2 and 3 loops, 6 / 2 gives 3 but
    // belongs to the end of loop 2. Zero length goes straight to the last loop, so Incremental
    // lands on its final value.
    auto loopOf = [&](double x) -> int {
        if (d <= 0) return loops_ < 0 ? 0 : loops_ - 1;
        int l = static_cast<int>(std::floor(x / d));
        if (loops_ > 0) l = std::min(l, loops_ - 1);
        return std::max(l, 0);
    };
    // Position inside the loop. Odd Yoyo loops are mirrored here, so apply needs no notion of
    // direction and the ease curve is retraced on the way back.
    auto effective = [&](double x, int loop) {
        double pos = d <= 0 ? 0 : x - loop * d;
        pos = std::clamp(pos, 0.0, std::max(d, 0.0));
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) pos = d - pos;
        return pos;
    };
    const double prevE = elapsed_;
    const int prevLoop = loopOf(prevE);
    const int newLoop = loopOf(e);
    std::shared_ptr<Tween> keep = shared_from_this();  // callbacks may drop the last reference
    if (d <= 0) {
        // Zero-length: the end state at once.
        apply(0, 0, newLoop, !loopStarted_, callbacks);
        loopStarted_ = true;
        if (killed_) return;
    } else if (e >= prevE) {
        double prevPos = effective(prevE, prevLoop);
        // Finishes each crossed loop at its exact end before the next begins, so a long frame
        // skips no end value and no onStepComplete.
        for (int l = prevLoop; l < newLoop; ++l) {
            const double endPos = (loopType_ == LoopType::Yoyo && l % 2 == 1) ? 0 : d;
            apply(prevPos, endPos, l, !loopStarted_, callbacks);
            if (killed_) return;
            completedLoops_ = l + 1;
            // State is brought up to the loop end before the callback, so that it reads matching
            // elapsed and loop counts.
            elapsed_ = (l + 1) * d;
            if (callbacks) fire(onStepComplete_);
            if (killed_) return;
            resetForLoop();
            // Marks the next apply as the first of its loop, which lets a Sequence fire callbacks
            // sitting exactly at the loop's starting position.
            loopStarted_ = false;
            prevPos = (loopType_ == LoopType::Yoyo && (l + 1) % 2 == 1) ? d : 0;
        }
        apply(prevPos, effective(e, newLoop), newLoop, !loopStarted_, callbacks);
        loopStarted_ = true;
        if (killed_) return;
    } else {
        // Going back crosses loops in the opposite order and passes callbacks as false to apply,
        // so step and nested callbacks stay silent; onUpdate below can still fire.
        double prevPos = effective(prevE, prevLoop);
        for (int l = prevLoop; l > newLoop; --l) {
            const double startPos = (loopType_ == LoopType::Yoyo && l % 2 == 1) ? d : 0;
            apply(prevPos, startPos, l, false, false);
            if (killed_) return;
            prevPos = (loopType_ == LoopType::Yoyo && (l - 1) % 2 == 1) ? 0 : d;
        }
        apply(prevPos, effective(e, newLoop), newLoop, false, false);
        if (killed_) return;
        complete_ = false;
    }
    elapsed_ = e;
    // Counts whole loops behind e: 5 / 2 gives 2. Once complete the count stays at loops_.
    if (!complete_) completedLoops_ = d > 0 ? std::min(static_cast<int>(std::floor(e / d)), loops_ < 0 ? INT32_MAX : loops_) : 0;
    if (callbacks) fire(onUpdate_);
    if (killed_) return;
    // Moving backwards from the end must not count as completing, or playBackwards on a finished
    // tween could stop at once.
    if (!complete_ && !std::isinf(tot) && e >= tot && !backwards_) {
        complete_ = true;
        completedLoops_ = loops_;
        playing_ = false;
        if (callbacks) {
            fire(onStepComplete_);
            if (killed_) return;
            fire(onComplete_);
            if (killed_) return;
        }
        // A nested tween is kept, because its sequence may loop or rewind and need it again.
        if (autoKill_ && !parent_) kill(false);
    }
}

// Per-pass entry for a registered tween; dt is in seconds with time scales already applied.
void Tween::advance(double dt) {
    if (killed_ || !playing_) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    // An auto-played tween never went through play(), so its onPlay fires on the first advance.
    // play() sets the same flag to prevent a second call.
    if (!playFired_) {
        playFired_ = true;
        fire(onPlay_);
        if (killed_ || !playing_) return;
    }
    if (backwards_) {
        // moveTo clamps at 0, so the test below detects arrival at the start. The delay is not
        // replayed backwards.
        moveTo(elapsed_ - dt, true);
        if (!killed_ && elapsed_ <= 0) {
            playing_ = false;
            fire(onRewind_);
        }
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time left over after the delay goes into the tween: with a delay of 0.5, 0.4 already
        // waited and dt 0.25, the tween moves 0.15. Dropping it would make tweens late by part of
        // a frame.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    if (!started_) {
        begin(true);
        if (killed_ || !playing_) return;
    }
    moveTo(elapsed_ + dt, true);
}

// Sequence's way to position a nested tween. Unlike advance it takes an absolute time from the
// item's start, delay included, and does not look at playing_.
void Tween::driveTo(double t, bool callbacks) {
    if (killed_) return;
    if (t < delay_) {
        delayElapsed_ = std::max(t, 0.0);
        // Time went back into the delay, so the start value is written again.
        if (initialized_ && elapsed_ > 0) moveTo(0, false);
        return;
    }
    delayElapsed_ = delay_;
    begin(callbacks);
    if (killed_) return;
    const double local = t - delay_;
    // The parent keeps driving finished children at later cuts. Without this return each of those
    // would write the end value and fire onUpdate again.
    if (complete_ && local >= elapsed_) return;
    moveTo(local, callbacks);
}

// Writes the start value back and clears progress. initialized_ and started_ stay set, so captured
// values are reused and a restart does not fire onStart again.
void Tween::resetTo(double delayElapsed) {
    if (initialized_) moveTo(0, false);
    resetForLoop();
    elapsed_ = 0;
    delayElapsed_ = delayElapsed;
    complete_ = false;
    completedLoops_ = 0;
    loopStarted_ = false;
}

void Tween::kill(bool completeFirst) {
    if (killed_) return;
    if (guardNested("kill")) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    if (completeFirst && !complete_) {
        complete(true);
        if (killed_) return;
    }
    // Set before onKill fires, so a kill() from inside that callback returns at once.
    killed_ = true;
    playing_ = false;
    killChildren();
    fire(onKill_);
    Tweens::untrack(this);
}

// Jumps past any remaining delay to the end of the last loop. Endless tweens have no end and are
// left alone.
void Tween::complete(bool withCallbacks) {
    if (killed_ || complete_ || guardNested("complete")) return;
    if (loops_ < 0) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    delayElapsed_ = delay_;
    begin(withCallbacks);
    if (killed_) return;
    // moveTo refuses to complete while backwards_ is set.
    backwards_ = false;
    moveTo(total(), withCallbacks);
}

void Tween::pause() {
    if (killed_ || guardNested("pause")) return;
    if (!playing_) return;
    playing_ = false;
    fire(onPause_);
}

void Tween::play() {
    if (killed_ || guardNested("play")) return;
    if (playing_) return;
    // A finished tween has nothing ahead of it; it can play only backwards until it is reset.
    if (complete_ && !backwards_) return;
    playing_ = true;
    // Restarts the clock so that time before this call is not added to the next step.
    lastClockNs_ = clockNs(ignoreTimeScale_);
    playFired_ = true;
    fire(onPlay_);
}

void Tween::togglePause() {
    if (playing_)
        pause();
    else
        play();
}

// seconds excludes the delay, which is treated as over. The jump is silent, but reaching the end
// still completes the tween and may auto-kill it, hence the killed_ check.
void Tween::gotoTime(float seconds, bool andPlay) {
    if (killed_ || guardNested("goto")) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    delayElapsed_ = delay_;
    begin(false);
    const double e = std::max(0.0, static_cast<double>(seconds));
    if (e < elapsed_) complete_ = false;
    moveTo(e, false);
    if (killed_) return;
    if (andPlay)
        play();
    else
        playing_ = false;
}

void Tween::restart(bool includeDelay) {
    if (killed_ || guardNested("restart")) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    backwards_ = false;
    resetTo(includeDelay ? 0 : delay_);
    // play() does nothing on a playing tween, so the flag is dropped first to make it restart the
    // clock and fire onPlay.
    playing_ = false;
    play();
}

void Tween::rewind(bool includeDelay) {
    if (killed_ || guardNested("rewind")) return;
    std::shared_ptr<Tween> keep = shared_from_this();
    // Read before resetTo clears these fields; a tween already at its start fires no onRewind.
    const bool moved = elapsed_ > 0 || delayElapsed_ > 0 || complete_;
    resetTo(includeDelay ? 0 : delay_);
    playing_ = false;
    if (moved) fire(onRewind_);
}

void Tween::playForward() {
    if (guardNested("playForward")) return;
    backwards_ = false;
    play();
}

void Tween::playBackwards() {
    if (guardNested("playBackwards")) return;
    backwards_ = true;
    // A stopped tween is set going again without onPlay. At elapsed 0 there is nothing to run back
    // through, so only the direction changes.
    if (!playing_ && elapsed_ > 0) {
        playing_ = true;
        lastClockNs_ = clockNs(ignoreTimeScale_);
    }
}

void Tween::flip() {
    if (guardNested("flip")) return;
    backwards_ = !backwards_;
}

void Tween::forceInit() {
    if (initialized_ || killed_) return;
    initialized_ = true;
    initialize();
}

// ---------------------------------------------------------------- Tweener

Tweener::Tweener(Kind kind, Getter get, Setter set, Val end, float duration)
    : Tween(false), kind_(kind), get_(std::move(get)), set_(std::move(set)), given_(end),
      duration_(duration > 0 ? duration : 0) {
    end_ = end;
}

Tweener::Tweener(float duration, std::function<void(float, int)> writer, std::function<void()> init)
    : Tween(false), duration_(duration > 0 ? duration : 0), writer_(std::move(writer)), init_(std::move(init)) {}

Tweener& Tweener::setShortestRotation(bool on) {
    shortest_ = on;
    return *this;
}

Tweener& Tweener::setSnapping(bool on) {
    snapping_ = on;
    return *this;
}

Tween& Tweener::from(bool relative) {
    // Has no effect on writer-driven tweens, nor after initialisation, when start and end are
    // already fixed.
    if (writer_ || initialized_) return *this;
    from_ = true;
    fromRelative_ = relative;
    // initialize reads from_ and fromRelative_, so both are set first. The start value is then
    // written at once, so it shows even during a delay.
    forceInit();
    set_(start_);
    return *this;
}

// Before initialisation the new value is just stored for initialize to use. Afterwards start_ and
// end_ are already fixed, so end_ is worked out again here.
void Tweener::changeEndValue(Val end, bool snapStartValue) {
    given_ = end;
    if (!initialized_) {
        end_ = end;
        return;
    }
    if (snapStartValue) {
        start_ = get_();
        elapsed_ = 0;
    }
    end_ = relative_ ? start_ : end;
    if (relative_)
        for (int i = 0; i < 4; ++i) end_.v[i] = start_.v[i] + end.v[i];
}

void Tweener::initialize() {
    if (writer_) {
        if (init_) init_();
        return;
    }
    const Val current = get_();
    auto offset = [](const Val& a, const Val& b) {
        Val r;
        for (int i = 0; i < 4; ++i) r.v[i] = a.v[i] + b.v[i];
        r.i = static_cast<int64_t>(static_cast<long double>(a.i) + static_cast<long double>(b.i));
        return r;
    };
    // With a current value of 10 and a given value of 4, a plain tween runs 10 to 4, a relative
    // one 10 to 14, from() 4 to 10 and a relative from() 14 to 10.
    if (from_) {
        end_ = current;
        start_ = fromRelative_ ? offset(current, given_) : given_;
    } else {
        start_ = current;
        end_ = relative_ ? offset(current, given_) : given_;
    }
    if (kind_ == Kind::Euler && shortest_) {
        // Rewrites the end as start plus the angle difference, so it may lie outside the given
        // range: if the difference from 350 to 10 is 20, the end becomes 370 and linear
        // interpolation takes the short way.
        for (int i = 0; i < 3; ++i) end_.v[i] = start_.v[i] + math::deltaAngle(float(start_.v[i]), float(end_.v[i]));
    }
}

Tweener::Val Tweener::interpolate(float eased, int loop) const {
    Val r;
    // Incremental adds one full change per finished loop: from 0 to 10, loop 2 at half way gives 0
    // + 10 * 2.5 = 25.
    const double incr = loopType_ == LoopType::Incremental ? loop : 0;
    if (kind_ == Kind::Int64) {
        const long double change = static_cast<long double>(end_.i) - static_cast<long double>(start_.i);
        long double v = static_cast<long double>(start_.i) + change * (incr + eased);
        v = std::nearbyint(v);
        constexpr long double lo = static_cast<long double>(INT64_MIN), hi = static_cast<long double>(INT64_MAX);
        // Limits are tested before the cast, because converting an out-of-range floating value to
        // an integer is undefined.
        r.i = v <= lo ? INT64_MIN : (v >= hi ? INT64_MAX : static_cast<int64_t>(v));
        return r;
    }
    if (kind_ == Kind::Quaternion) {
        const Quaternion a{float(start_.v[0]), float(start_.v[1]), float(start_.v[2]), float(start_.v[3])};
        const Quaternion b{float(end_.v[0]), float(end_.v[1]), float(end_.v[2]), float(end_.v[3])};
        const Quaternion q = Quaternion::slerpUnclamped(a, b, eased);
        r.v[0] = q.x, r.v[1] = q.y, r.v[2] = q.z, r.v[3] = q.w;
        return r;
    }
    for (int i = 0; i < 4; ++i) {
        const double change = end_.v[i] - start_.v[i];
        r.v[i] = start_.v[i] + change * (incr + eased);
        // Eases can overshoot and Incremental keeps growing, so the rounded result is held within
        // the 32-bit range.
        if (kind_ == Kind::Int) r.v[i] = std::clamp(std::nearbyint(r.v[i]), -2147483648.0, 2147483647.0);
        else if (snapping_) r.v[i] = std::round(r.v[i]);
        if (kind_ != Kind::Int && kind_ != Kind::Int64) r.v[i] = static_cast<float>(r.v[i]);
    }
    return r;
}

void Tweener::apply(double, double position, int loop, bool, bool) {
    // A nested tween is not seen by the target check in Tweens::update, so a vanished target is
    // caught here before anything is written.
    if (hasTarget_ && !target_) return;
    const float frac = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
    // The exact ends, so that completion writes the end value itself.
    float eased = frac >= 1 ? 1.0f : (frac <= 0 ? 0.0f : easeAt(frac));
    // A custom curve is asked at the ends too, so it may finish somewhere other than 1, for
    // example back at 0.
    if (customEase_ && (frac >= 1 || frac <= 0)) eased = customEase_(frac);
    if (writer_) {
        writer_(eased, loop);
        return;
    }
    set_(interpolate(eased, loop));
}

// ---------------------------------------------------------------- Sequence

Sequence::Sequence() : Tween(true) {}

// Takes a tween over from the registry. If it stayed there, update would advance it as well as the
// sequence.
bool Sequence::adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) {
        ENGINE_LOG_ERROR("sequence: cannot add an empty tween or the sequence itself");
        return false;
    }
    if (tween->killed_ || tween->parent_ || tween->started_) {
        ENGINE_LOG_ERROR("sequence: a tween that is killed, started or already nested cannot be added");
        return false;
    }
    if (tween->loops_ < 0) {
        ENGINE_LOG_WARN("sequence: a nested tween with endless loops runs one loop");
        tween->loops_ = 1;
    }
    Tweens::untrack(tween.get());
    tween->parent_ = this;
    tween->playing_ = true;
    return true;
}

// Items at the same time keep the order in which they were added.
void Sequence::sortItems() {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
}

// Negative times become 0. length_ grows from the tween's span() as it is now, so delay and loops
// should be set before adding.
void Sequence::place(double at, const TweenPtr& tween, TweenCallback cb) {
    Item item;
    item.at = std::max(0.0, at);
    item.tween = tween;
    item.callback = std::move(cb);
    item.order = nextOrder_++;
    const double end = item.at + (tween ? tween->span() : 0);
    length_ = std::max(length_, end);
    items_.push_back(std::move(item));
    sortItems();
}

Sequence& Sequence::append(const TweenPtr& tween) {
    if (started_ || !adopt(tween)) return *this;
    // Remembered for join. Appending A (2 s) and B (1 s) puts B at 2; joining C (3 s) also puts it
    // at 2, and the length becomes 5.
    lastStart_ = length_;
    place(length_, tween, {});
    return *this;
}

Sequence& Sequence::join(const TweenPtr& tween) {
    if (started_ || !adopt(tween)) return *this;
    place(lastStart_, tween, {});
    return *this;
}

Sequence& Sequence::insert(float at, const TweenPtr& tween) {
    if (started_ || !adopt(tween)) return *this;
    lastStart_ = std::max(0.0f, at);
    place(at, tween, {});
    return *this;
}

Sequence& Sequence::prepend(const TweenPtr& tween) {
    // started_ is tested before adopt, so a refused tween stays in the registry untouched.
    if (started_ || !adopt(tween)) return *this;
    const double shift = tween->span();
    for (auto& it : items_) it.at += shift;
    length_ += shift;
    lastStart_ = 0;
    place(0, tween, {});
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // No item is stored: a longer length_ alone makes the next append begin later.
    if (!started_ && seconds > 0) length_ += seconds;
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (started_ || seconds <= 0) return *this;
    for (auto& it : items_) it.at += seconds;
    length_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(TweenCallback cb) {
    // lastStart_ is left alone, so a join after a callback still lines up with the last placed
    // tween.
    if (!started_) place(length_, nullptr, std::move(cb));
    return *this;
}

Sequence& Sequence::insertCallback(float at, TweenCallback cb) {
    if (!started_) place(at, nullptr, std::move(cb));
    return *this;
}

Sequence& Sequence::prependCallback(TweenCallback cb) {
    if (!started_) place(0, nullptr, std::move(cb));
    return *this;
}

// With A over 0 to 2, a callback at 1 and B from 2, a step from 0.5 to 2.5 is cut at 1, 2 and 2.5.
// A therefore reaches its end before B begins and captures its start value.
void Sequence::apply(double previous, double position, int, bool fresh, bool callbacks) {
    if (position >= previous) {
        // Cut the step at every item boundary inside it, so that callbacks and
        // nested completions come in time order.
        std::vector<double> cuts;
        for (const auto& it : items_) {
            const double s = it.at, e = it.at + (it.tween ? it.tween->span() : 0);
            if (s > previous && s < position) cuts.push_back(s);
            if (e > previous && e < position) cuts.push_back(e);
        }
        cuts.push_back(position);
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        double cursor = previous;
        // Each window excludes its start and includes its end, so a callback on a boundary fires
        // once. The first step of a loop also includes its start, or a callback at 0 would be
        // missed.
        bool includeCursor = fresh;
        for (double cut : cuts) {
            for (size_t i = 0; i < items_.size(); ++i) {
                Item& it = items_[i];
                if (it.tween) {
                    if (cut >= it.at) it.tween->driveTo(std::min(cut - it.at, it.tween->span()), callbacks);
                } else if (callbacks && it.at <= cut && (it.at > cursor || (includeCursor && it.at == cursor))) {
                    TweenCallback cb = it.callback;
                    fire(cb);
                }
                if (killed_) return;
            }
            cursor = cut;
            includeCursor = false;
        }
        return;
    }
    // Walks back from the last item, so where two tweens write the same property the earlier one
    // has the final word. The callback window is mirrored: it includes position and excludes
    // previous.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& it = items_[i];
        if (it.tween) {
            if (it.tween->started_) it.tween->driveTo(std::max(0.0, position - it.at), false);
        } else if (callbacks && it.at >= position && it.at < previous) {
            TweenCallback cb = it.callback;
            fire(cb);
        }
        if (killed_) return;
    }
}

void Sequence::resetForLoop() {
    // Resets in reverse for the same reason: if A moves x from 0 to 5 and B from 5 to 9, B writes
    // 5 and then A writes 0.
    for (size_t i = items_.size(); i-- > 0;) {
        if (auto& t = items_[i].tween) {
            if (t->started_) t->resetTo(0);
            // Lets onStart fire again in the next loop, while the captured start and end values
            // are kept.
            t->started_ = false;
        }
    }
}

// Sets the flags directly because kill() refuses nested tweens. Their onKill callbacks do not
// fire.
void Sequence::killChildren() {
    for (auto& it : items_)
        if (it.tween) {
            it.tween->killChildren();
            it.tween->killed_ = true;
            it.tween->playing_ = false;
        }
}

// ---------------------------------------------------------------- Tweens

void Tweens::track(const TweenPtr& tween) {
    if (!tween) return;
    // Time between construction and registration is not counted.
    tween->lastClockNs_ = clockNs(tween->ignoreTimeScale_);
    registry().live.push_back(tween);
}

void Tweens::untrack(Tween* tween) {
    auto& live = registry().live;
    // During a pass the slot is only emptied (the pass walks by index).
    for (auto& t : live)
        if (t.get() == tween) t.reset();
    // Outside a pass the slot goes at once; during one, update removes it at the end.
    if (!registry().updating) live.erase(std::remove(live.begin(), live.end(), nullptr), live.end());
}

SequencePtr Tweens::sequence() {
    auto s = std::make_shared<Sequence>();
    track(s);
    return s;
}

// A zero-length tween with an empty writer: once the delay is over, the first move completes it
// and onComplete runs cb.
TweenPtr Tweens::delayedCall(float delay, TweenCallback cb, bool ignoreTimeScale) {
    auto t = std::make_shared<Tweener>(0.0f, [](float, int) {}, nullptr);
    t->setDelay(delay);
    t->setIgnoreTimeScale(ignoreTimeScale);
    t->onComplete(std::move(cb));
    t->setEase(Ease::Linear);
    track(t);
    return t;
}

namespace {
template <class Pred, class Fn>
int forEachLive(Pred pred, Fn fn) {
    // Matches are gathered first because fn may run callbacks or untrack tweens, which changes the
    // live list. The copied pointers also keep them alive. The result counts matches, including
    // those on which fn changed nothing.
    std::vector<TweenPtr> hits;
    for (const auto& t : registry().live)
        if (t && t->isActive() && pred(*t)) hits.push_back(t);
    for (auto& t : hits) fn(*t);
    return static_cast<int>(hits.size());
}
}  // namespace

int Tweens::killAll(bool complete) {
    return forEachLive([](const Tween&) { return true; }, [&](Tween& t) { t.kill(complete); });
}

int Tweens::kill(const Object* target, bool complete) {
    // A null target matches nothing, rather than every tween without a target.
    if (!target) return 0;
    return forEachLive([&](const Tween& t) { return t.target() == target; }, [&](Tween& t) { t.kill(complete); });
}

int Tweens::killById(std::string_view id, bool complete) {
    return forEachLive([&](const Tween& t) { return t.id() == id; }, [&](Tween& t) { t.kill(complete); });
}

int Tweens::complete(const Object* target, bool withCallbacks) {
    if (!target) return 0;
    return forEachLive([&](const Tween& t) { return t.target() == target; },
                       [&](Tween& t) { t.complete(withCallbacks); });
}

int Tweens::pause(const Object* target) {
    if (!target) return 0;
    return forEachLive([&](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.pause(); });
}

int Tweens::play(const Object* target) {
    if (!target) return 0;
    return forEachLive([&](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.play(); });
}

int Tweens::togglePause(const Object* target) {
    if (!target) return 0;
    return forEachLive([&](const Tween& t) { return t.target() == target; }, [](Tween& t) { t.togglePause(); });
}

bool Tweens::isTweening(const Object* target, bool alsoPaused) {
    if (!target) return false;
    for (const auto& t : registry().live)
        if (t && t->isActive() && t->target() == target && (alsoPaused || t->isPlaying())) return true;
    return false;
}

std::vector<TweenPtr> Tweens::tweensOf(const Object* target) {
    std::vector<TweenPtr> out;
    for (const auto& t : registry().live)
        if (t && t->isActive() && target && t->target() == target) out.push_back(t);
    return out;
}

std::vector<TweenPtr> Tweens::tweensById(std::string_view id) {
    std::vector<TweenPtr> out;
    for (const auto& t : registry().live)
        if (t && t->isActive() && t->id() == id) out.push_back(t);
    return out;
}

int Tweens::activeCount() {
    int n = 0;
    for (const auto& t : registry().live)
        if (t && t->isActive()) ++n;
    return n;
}

int Tweens::playingCount() {
    int n = 0;
    for (const auto& t : registry().live)
        if (t && t->isPlaying()) ++n;
    return n;
}

// Repeats the initial values given at the static definitions above; the two must be kept in step.
void Tweens::resetDefaults() {
    defaultAutoPlay = true;
    defaultAutoKill = true;
    defaultEase = Ease::OutQuad;
    defaultLoopType = LoopType::Restart;
    useRecycling = false;
    timeScale = 1;
}

void Tweens::update() {
    Registry& r = registry();
    // A callback may call update again. That inner pass must not compact the list while the outer
    // one still walks it by index.
    const bool outer = !r.updating;
    r.updating = true;
    const size_t n = r.live.size();  // tweens made during the pass wait for the next one
    for (size_t i = 0; i < n && i < r.live.size(); ++i) {
        // The copy keeps the tween alive if a callback empties its slot or clears the list.
        TweenPtr t = r.live[i];
        if (!t || !t->isActive()) continue;
        const int64_t now = clockNs(t->ignoreTimeScale_);
        // Nanoseconds to seconds, then both scales: 16,000,000 ns with a tween scale of 0.5 and a
        // global scale of 1 gives 0.008.
        const double dt = static_cast<double>(now - t->lastClockNs_) / 1e9 * t->timeScale_ * timeScale;
        // Stored even when advance then returns early for a paused tween, so paused time does not
        // pile up.
        t->lastClockNs_ = now;
        if (t->hasTarget_ && !t->target_) {
            // The target is gone: stop quietly, no callback.
            t->killed_ = true;
            t->playing_ = false;
            t->killChildren();
            continue;
        }
        t->advance(dt);
    }
    if (outer) {
        r.updating = false;
        r.live.erase(std::remove_if(r.live.begin(), r.live.end(), [](const TweenPtr& t) { return !t || !t->isActive(); }),
                     r.live.end());
    }
}

// Drops everything without callbacks. The flags are set as well because pointers held elsewhere
// may outlive the list.
void Tweens::clear() {
    for (auto& t : registry().live)
        if (t) {
            t->killed_ = true;
            t->playing_ = false;
            t->killChildren();
        }
    registry().live.clear();
}

void Tweens::attachToHost() {
    // Keeps repeated calls from registering the hooks twice, which would run update twice per
    // phase.
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Tweens, "tween.update", [] { Tweens::update(); });
    EngineHost::addResetHook("tween.reset", [] {
        Tweens::clear();
        Tweens::resetDefaults();
    });
}

}  // namespace engine
