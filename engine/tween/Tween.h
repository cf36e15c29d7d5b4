#pragma once
// Tween engine: value tweens and sequences stepped in the frame's tween phase
// (EngineHost Phase::Tweens), on game time unless a tween ignores the time scale.
//
// Life of a tween:
// - Made by Tweens::to / Tweens::sequence / a shortcut (Shortcuts.h); it plays at
//   the next tween phase when auto-play is on (the default), else on play().
//   Its clock starts when it is made: a tween made inside a frame's onUpdate
//   gets its first time in the next frame, one made between frames gets the
//   whole next frame.
// - After its delay it starts (start values are read now, onStart fires), then
//   each phase writes the eased value and calls onUpdate after the write.
// - Loops: restart, yoyo (odd loops run back) or incremental (each loop adds
//   the change); -1 = endless. Each loop end fires onStepComplete.
// - Completing writes the end value, then onUpdate, onStepComplete, onComplete;
//   with auto-kill (the default) the tween is then killed.
// - kill(false) stops without the complete callback, kill(true) completes first;
//   onKill fires on every kill. A tween whose target object is destroyed is
//   killed silently (no callback at all) before it writes anything more.
// - Callbacks may kill, pause or make tweens; a tween killed inside one of its
//   callbacks stops at once (no later callback of that step fires).
// Tweens are shared objects (TweenPtr); the engine drops its reference when a
// tween is killed, whoever still holds one may query it (isActive() false).
// A tween added to a sequence is driven by it and leaves the engine's list; the
// controls of such a nested tween are ignored with a warning.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

using TweenCallback = lua::Callback<void()>;
using TweenIntCallback = lua::Callback<void(int)>;

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

// Settings one tween can hand to another (setAs).
struct TweenParams {
    Ease ease = Ease::Unset;
    EaseFunction customEase;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    std::string id;
    Ref<Object> target;
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause, onRewind;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings (chainable; most only count before the tween starts) ----
    Tween& setEase(Ease ease);
    Tween& setEase(EaseFunction ease);
    Tween& setDelay(float seconds);
    // loops: -1 endless, 0 is taken as 1.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setAutoKill(bool on = true);
    // The end value is an offset from the start value.
    Tween& setRelative(bool on = true);
    // True: unscaled time (runs while the time scale is 0).
    Tween& setIgnoreTimeScale(bool on = true);
    Tween& setTimeScale(float scale);
    Tween& setId(std::string id);
    // The tween is found by its target and killed silently when it is destroyed.
    Tween& setTarget(Object* target);
    Tween& setRecyclable(bool on = true);
    // Copies ease, delay, loops, relative, time-scale mode, auto-kill, id, target
    // and callbacks.
    Tween& setAs(const Tween& other);
    Tween& setAs(const TweenParams& params);
    // Runs from the given value to the current one (relative: current + given);
    // the from value is written at once.
    virtual Tween& from(bool relative = false);

    // ---- callbacks (each replaces the previous one of its kind) ----
    Tween& onStart(TweenCallback cb);
    Tween& onPlay(TweenCallback cb);
    Tween& onUpdate(TweenCallback cb);
    Tween& onStepComplete(TweenCallback cb);
    Tween& onComplete(TweenCallback cb);
    Tween& onKill(TweenCallback cb);
    Tween& onPause(TweenCallback cb);
    Tween& onRewind(TweenCallback cb);
    Tween& onWaypointChange(TweenIntCallback cb);

    // ---- controls ----
    void kill(bool complete = false);
    // Jumps to the end (endless loops: ignored); callbacks fire when asked.
    void complete(bool withCallbacks = true);
    void pause();
    void play();
    void togglePause();
    // To `seconds` (delay excluded, loops included); plays or pauses there.
    void gotoTime(float seconds, bool andPlay = false);
    virtual void gotoWaypoint(int index, bool andPlay = false);
    void restart(bool includeDelay = true);
    void rewind(bool includeDelay = true);
    void playForward();
    void playBackwards();
    void flip();
    // Reads the start values now (before the first step).
    void forceInit();

    // ---- queries ----
    bool isActive() const { return !killed_; }
    bool isPlaying() const { return playing_ && !killed_; }
    bool isComplete() const { return complete_; }
    bool isInitialized() const { return initialized_; }
    bool isBackwards() const { return backwards_; }
    int completedLoops() const { return completedLoops_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    bool autoKill() const { return autoKill_; }
    bool relative() const { return relative_; }
    // One loop, or all of them (infinity for endless loops).
    float duration(bool includeLoops = true) const;
    float elapsed(bool includeLoops = true) const;
    float elapsedPercentage(bool includeLoops = true) const;
    // Position within the current loop as a fraction, reversed on yoyo's back runs.
    float elapsedDirectionalPercentage() const;
    virtual Vector3 pathPoint(float percentage) const;
    virtual float pathLength() const;
    const std::string& id() const { return id_; }
    bool hasTarget() const { return hasTarget_; }
    Object* target() const { return target_.get(); }
    bool isSequence() const { return isSequence_; }
    bool isNested() const { return parent_ != nullptr; }

protected:
    explicit Tween(bool isSequence);

    // Reads start values (first start, forceInit, from).
    virtual void initialize() {}
    // One loop's length.
    virtual double loopDuration() const = 0;
    // Writes the state at `position` in `loop` (yoyo back runs already mirrored);
    // `previous` is the previous position within this loop, `fresh` marks the
    // first write of a loop.
    virtual void apply(double previous, double position, int loop, bool fresh, bool callbacks) = 0;
    // A new loop begins (sequences put their children back to their start).
    virtual void resetForLoop() {}
    // Stops children silently when a sequence is killed.
    virtual void killChildren() {}

    float easeAt(float fraction) const;
    bool guardNested(const char* what) const;
    void fire(const TweenCallback& cb);

    // Moves the elapsed time (delay excluded) to `e`.
    void moveTo(double e, bool callbacks);
    // Starts the tween if needed (onStart), then advances by dt (delay first).
    void advance(double dt);
    // Sets the tween to local time `t` of its span (delay included), from a parent.
    void driveTo(double t, bool callbacks);
    void begin(bool callbacks);
    void resetTo(double delayElapsed);
    double total() const;
    double span() const;  // delay + total (for sequences)

    friend class Sequence;
    friend class Tweens;
    friend struct TweenAccess;

    Ease ease_ = Ease::Unset;
    EaseFunction customEase_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true;
    bool relative_ = false;
    bool ignoreTimeScale_ = false;
    bool recyclable_ = false;
    float timeScale_ = 1;
    std::string id_;
    Ref<Object> target_;
    bool hasTarget_ = false;
    bool isSequence_;

    TweenCallback onStart_, onPlay_, onUpdate_, onStepComplete_, onComplete_, onKill_, onPause_, onRewind_;
    TweenIntCallback onWaypoint_;

    Sequence* parent_ = nullptr;
    bool playing_ = false;
    bool killed_ = false;
    bool complete_ = false;
    bool started_ = false;
    bool initialized_ = false;
    bool backwards_ = false;
    bool loopStarted_ = false;
    bool playFired_ = false;
    int completedLoops_ = 0;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int64_t lastClockNs_ = 0;
};

// A tween of one value through a getter and a setter (or a custom writer).
class Tweener : public Tween {
public:
    enum class Kind { Float, Int, Int64, Vector2, Vector3, Vector4, Color, Quaternion, Euler };
    struct Val {
        double v[4] = {0, 0, 0, 0};
        int64_t i = 0;  // Int64
    };
    using Getter = std::function<Val()>;
    using Setter = std::function<void(const Val&)>;

    Tweener(Kind kind, Getter get, Setter set, Val end, float duration);
    // Euler rotations: true takes the shortest way per axis (end differences
    // wrapped into -180..180); false turns by the full difference (beyond 360).
    Tweener& setShortestRotation(bool on);
    Tween& from(bool relative = false) override;
    // Snaps float kinds to whole numbers as they are written.
    Tweener& setSnapping(bool on);
    // Changes the end (and optionally restarts from the current value).
    void changeEndValue(Val end, bool snapStartValue);

    Kind kind() const { return kind_; }
    Val startValue() const { return start_; }
    Val endValue() const { return end_; }

    // Writers that are not a plain interpolation (punch, shake, path, jump):
    // `init` runs when the tween starts, `writer` gets the eased fraction.
    Tweener(float duration, std::function<void(float eased, int loop)> writer, std::function<void()> init);

protected:
    void initialize() override;
    double loopDuration() const override { return duration_; }
    void apply(double previous, double position, int loop, bool fresh, bool callbacks) override;

    Val interpolate(float eased, int loop) const;

    Kind kind_ = Kind::Float;
    Getter get_;
    Setter set_;
    Val given_, start_, end_;
    float duration_;
    bool from_ = false, fromRelative_ = false;
    bool shortest_ = true;
    bool snapping_ = false;
    std::function<void(float, int)> writer_;
    std::function<void()> init_;
};

// Tweens, intervals and callbacks laid out on one time line.
class Sequence : public Tween {
public:
    Sequence();
    // After everything so far.
    Sequence& append(const TweenPtr& tween);
    // At the start of the last tween appended, inserted or joined.
    Sequence& join(const TweenPtr& tween);
    Sequence& insert(float at, const TweenPtr& tween);
    // Before everything (shifts all items).
    Sequence& prepend(const TweenPtr& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(TweenCallback cb);
    Sequence& insertCallback(float at, TweenCallback cb);
    Sequence& prependCallback(TweenCallback cb);

    size_t itemCount() const { return items_.size(); }

protected:
    double loopDuration() const override { return length_; }
    void apply(double previous, double position, int loop, bool fresh, bool callbacks) override;
    void resetForLoop() override;
    void killChildren() override;

private:
    struct Item {
        double at = 0;
        TweenPtr tween;  // or a callback
        TweenCallback callback;
        uint64_t order = 0;
    };
    bool adopt(const TweenPtr& tween);
    void place(double at, const TweenPtr& tween, TweenCallback cb);
    void sortItems();

    std::vector<Item> items_;
    double length_ = 0;
    double lastStart_ = 0;
    uint64_t nextOrder_ = 0;
};

// The tween engine: factories, globals and lookups.
class Tweens {
public:
    template <class T>
    static std::shared_ptr<Tweener> to(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    static SequencePtr sequence();
    // A tween of nothing: calls `cb` after `delay` seconds (unscaled when asked).
    static TweenPtr delayedCall(float delay, TweenCallback cb, bool ignoreTimeScale = true);

    // Counts affected tweens.
    static int killAll(bool complete = false);
    static int kill(const Object* target, bool complete = false);
    static int killById(std::string_view id, bool complete = false);
    static int complete(const Object* target, bool withCallbacks = true);
    static int pause(const Object* target);
    static int play(const Object* target);
    static int togglePause(const Object* target);
    static bool isTweening(const Object* target, bool alsoPaused = false);
    static std::vector<TweenPtr> tweensOf(const Object* target);
    static std::vector<TweenPtr> tweensById(std::string_view id);
    // Live tweens the engine steps (nested ones not counted).
    static int activeCount();
    static int playingCount();

    // Globals (restored by resetDefaults and when a host ends).
    static bool defaultAutoPlay;
    static bool defaultAutoKill;
    static Ease defaultEase;
    static LoopType defaultLoopType;
    static bool useRecycling;
    static float timeScale;  // scales every tween, unscaled ones too
    static void resetDefaults();

    // The tween phase; attachToHost hooks it into EngineHost (idempotent).
    static void update();
    static void attachToHost();
    // Drops every tween without callbacks.
    static void clear();

    // Registers a tween made by a shortcut or a subclass with the engine.
    static void track(const TweenPtr& tween);
    static void untrack(Tween* tween);
};

// Value conversions for the typed factories.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Float;
    static Tweener::Val to(float v) { return {{v, 0, 0, 0}, 0}; }
    static float from(const Tweener::Val& v) { return static_cast<float>(v.v[0]); }
};
template <>
struct TweenValueTraits<int> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Int;
    static Tweener::Val to(int v) { return {{static_cast<double>(v), 0, 0, 0}, 0}; }
    static int from(const Tweener::Val& v) { return static_cast<int>(v.v[0]); }
};
template <>
struct TweenValueTraits<int64_t> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Int64;
    static Tweener::Val to(int64_t v) { return {{0, 0, 0, 0}, v}; }
    static int64_t from(const Tweener::Val& v) { return v.i; }
};
template <>
struct TweenValueTraits<Vector2> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Vector2;
    static Tweener::Val to(Vector2 v) { return {{v.x, v.y, 0, 0}, 0}; }
    static Vector2 from(const Tweener::Val& v) { return {float(v.v[0]), float(v.v[1])}; }
};
template <>
struct TweenValueTraits<Vector3> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Vector3;
    static Tweener::Val to(Vector3 v) { return {{v.x, v.y, v.z, 0}, 0}; }
    static Vector3 from(const Tweener::Val& v) { return {float(v.v[0]), float(v.v[1]), float(v.v[2])}; }
};
template <>
struct TweenValueTraits<Vector4> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Vector4;
    static Tweener::Val to(Vector4 v) { return {{v.x, v.y, v.z, v.w}, 0}; }
    static Vector4 from(const Tweener::Val& v) {
        return {float(v.v[0]), float(v.v[1]), float(v.v[2]), float(v.v[3])};
    }
};
template <>
struct TweenValueTraits<Color> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Color;
    static Tweener::Val to(Color c) { return {{c.r, c.g, c.b, c.a}, 0}; }
    static Color from(const Tweener::Val& v) { return {float(v.v[0]), float(v.v[1]), float(v.v[2]), float(v.v[3])}; }
};
template <>
struct TweenValueTraits<Quaternion> {
    static constexpr Tweener::Kind kind = Tweener::Kind::Quaternion;
    static Tweener::Val to(Quaternion q) { return {{q.x, q.y, q.z, q.w}, 0}; }
    static Quaternion from(const Tweener::Val& v) {
        return {float(v.v[0]), float(v.v[1]), float(v.v[2]), float(v.v[3])};
    }
};

template <class T>
std::shared_ptr<Tweener> Tweens::to(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    using Tr = TweenValueTraits<T>;
    auto t = std::make_shared<Tweener>(
        Tr::kind, [get = std::move(get)] { return Tr::to(get()); },
        [set = std::move(set)](const Tweener::Val& v) { set(Tr::from(v)); }, Tr::to(end), duration);
    track(t);
    return t;
}

}  // namespace engine
