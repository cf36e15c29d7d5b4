/*
 * Builds tweens for transforms, UI elements and materials along two routes. shortcut() makes value
 * tweens from a getter and setter pair, while custom() and PathTweener make writer tweens, which
 * receive the eased fraction and work out the value themselves. Writer tweens depend on an init
 * step that records the start state and must run before the first write. Targets are held through
 * Ref and tested at each read or write, so a tween that outlives its target does nothing. The
 * functions in the tween namespace log and return nullptr for a null target, so a caller has to
 * test the result before chaining setters.
 */
#include "engine/tween/Shortcuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Val = Tweener::Val;

// Null check shared by the factories. It only reports; a caller must still return nullptr itself
// when this gives false.
template <class C>
bool present(C* c, const char* what) {
    if (c) return true;
    ENGINE_LOG_ERROR("tween: {} on a null target", what);
    return false;
}

// Wraps a typed getter and setter in a Tweener that works on Val, with TweenValueTraits<T>
// converting in both directions. The caller must have ruled out a null c already; the checks in
// the lambdas are for a target destroyed later.
template <class C, class T, class G, class S>
std::shared_ptr<Tweener> shortcut(C* c, Tweener::Kind kind, G get, S set, T end, float duration) {
    // The lambdas may run long after this call, so they copy this Ref and ask it for the pointer
    // each time instead of keeping c.
    Ref<C> ref(c);
    using Tr = TweenValueTraits<T>;
    auto tw = std::make_shared<Tweener>(
        kind,
        [ref, get] {
            C* p = ref.get();
            // With the target gone there is nothing to read, so an empty Val stands in.
            return p ? Tr::to(get(*p)) : Val{};
        },
        [ref, set](const Val& v) {
            if (C* p = ref.get()) set(*p, Tr::from(v));
        },
        Tr::to(end), duration);
    tw->setTarget(c);
    Tweens::track(tw);
    return tw;
}

// The kind normally follows from T. It can be overridden because euler angles and positions are
// both Vector3 but must not be interpolated alike; rotate() and localRotate() pass Kind::Euler for
// that.
template <class T, class G, class S>
std::shared_ptr<Tweener> onTransform(Transform* t, const char* what, G get, S set, T end, float duration,
                                     Tweener::Kind kind = TweenValueTraits<T>::kind) {
    if (!present(t, what)) return nullptr;
    return shortcut<Transform, T>(t, kind, get, set, end, duration);
}

// A writer-driven tween on a transform, with start state captured at start.
std::shared_ptr<Tweener> custom(Transform* t, float duration, std::function<void(float, int)> writer,
                                std::function<void()> init) {
    auto tw = std::make_shared<Tweener>(duration, std::move(writer), std::move(init));
    tw->setTarget(t);
    // The writers shape their own motion from the fraction, so by default it should be the plain
    // share of time. A caller can still set another ease on the result.
    tw->setEase(Ease::Linear);
    Tweens::track(tw);
    return tw;
}

// v is a copy, so the caller's vector is untouched. Any axis other than 0 or 1 means z, here and
// in axisOf().
Vector3 withAxis(Vector3 v, int axis, float x) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
    return v;
}
float axisOf(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Tweens one coordinate as a float. The setter reads the current position at each write and
// replaces just its own axis, so moveX and moveY can run on the same transform together without
// undoing each other.
std::shared_ptr<Tweener> moveAxis(Transform* t, int axis, float to, float duration, bool local) {
    return onTransform<float>(
        t, "move",
        [axis, local](Transform& x) { return axisOf(local ? x.localPosition() : x.position(), axis); },
        [axis, local](Transform& x, float v) {
            if (local)
                x.setLocalPosition(withAxis(x.localPosition(), axis, v));
            else
                x.setPosition(withAxis(x.position(), axis, v));
        },
        to, duration);
}

// Shared by the init lambda, which fills it, and the writer, which reads it; a shared_ptr keeps
// one copy alive for both.
struct PunchState {
    Vector3 start;
};

// A damped sine around the start value. With vibrato 10 and elasticity 0.5, f = 0.05 gives sin = 1
// and k = 0.95, while f = 0.15 gives sin = -1, halved to -0.5, and k = -0.425.
std::shared_ptr<Tweener> punch(Transform* t, Vector3 amount, float duration, int vibrato, float elasticity,
                               bool scale) {
    if (!present(t, "punch")) return nullptr;
    Ref<Transform> ref(t);
    auto st = std::make_shared<PunchState>();
    // Less than one half-swing would leave no motion, so 0 and negative counts become 1.
    if (vibrato < 1) vibrato = 1;
    elasticity = elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity);
    // read and write dereference ref without a test, so the lambdas that call them check it first.
    auto read = [ref, scale] { return scale ? ref->localScale() : ref->localPosition(); };
    auto write = [ref, scale](Vector3 v) {
        if (scale)
            ref->setLocalScale(v);
        else
            ref->setLocalPosition(v);
    };
    return custom(
        t, duration,
        [ref, st, amount, vibrato, elasticity, write](float f, int) {
            if (!ref) return;
            float s = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * f);
            if (s < 0) s *= elasticity;
            // The factor 1 - f shrinks the swings over time. From f = 1 on, k is exactly 0, so the
            // last write restores the start value and an ease that overshoots cannot push past it.
            const float k = f >= 1 ? 0.0f : s * (1 - f);
            write(st->start + amount * k);
        },
        [ref, st, read] {
            if (ref) st->start = read();
        });
}

// Filled by the init lambda and read by the writer, like PunchState.
struct ShakeState {
    Vector3 start;
    std::vector<Vector3> knots;  // offsets at evenly spaced times; the last is zero
};

// The previous direction reversed, turned by up to `randomness` degrees.
Vector3 nextShakeDirection(Vector3 previous, float randomness) {
    const Vector3 back = previous * -1.0f;
    Vector3 axis = Vector3::cross(back, Random::onUnitSphere());
    // A random vector nearly parallel to back gives a cross product too short to normalize. The x
    // axis replaces it, or the y axis when back itself lies close to x, so the second product
    // cannot vanish for a unit vector.
    if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::cross(back, std::fabs(back.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0});
    return Quaternion::angleAxis(Random::range(-randomness, randomness), axis.normalized()) * back;
}

// Precomputes random offsets at init and interpolates between them, so the path depends on the
// fraction and not on how often the writer is called.
std::shared_ptr<Tweener> shake(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut, bool scale) {
    // NaN and infinity fall back to 90, as clamp would let NaN through.
    randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
    if (!present(t, "shake")) return nullptr;
    Ref<Transform> ref(t);
    auto st = std::make_shared<ShakeState>();
    // vibrato is a rate per second: 10 over 0.5 seconds gives 5 knots, four random and a closing
    // zero. A count of 1 leaves just the zero knot, so the value stays at its start.
    const int count = std::max(1, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(duration, 0.0f))));
    auto read = [ref, scale] { return scale ? ref->localScale() : ref->localPosition(); };
    auto write = [ref, scale](Vector3 v) {
        if (scale)
            ref->setLocalScale(v);
        else
            ref->setLocalPosition(v);
    };
    return custom(
        t, duration,
        [ref, st, fadeOut, write](float f, int) {
            if (!ref || st->knots.empty()) return;
            const size_t n = st->knots.size();
            // With 5 knots, f = 0.5 gives pos = 2.5 and i = 2, halfway from knots[1] to knots[2].
            // Segment 0 begins at a zero offset, so the motion leaves the start value without a
            // jump.
            const float pos = f * static_cast<float>(n);
            // At f = 1, pos equals n, one past the last index. The min keeps i on the final knot,
            // and local then becomes 1.
            const size_t i = std::min(static_cast<size_t>(pos), n - 1);
            const Vector3 a = i == 0 ? Vector3{} : st->knots[i - 1];
            const Vector3 b = st->knots[i];
            const float local = pos - static_cast<float>(i);
            Vector3 off = a + (b - a) * std::min(local, 1.0f);
            if (fadeOut) off = off * (1 - f);
            write(f >= 1 ? st->start : st->start + off);
        },
        [ref, st, read, strength, count, randomness] {
            if (!ref) return;
            st->start = read();
            // Clearing first lets init run again with a fresh set of knots instead of appending to
            // the old one.
            st->knots.clear();
            Vector3 dir = Random::onUnitSphere();
            for (int i = 0; i < count - 1; ++i) {
                st->knots.push_back({dir.x * strength.x, dir.y * strength.y, dir.z * strength.z});
                dir = nextShakeDirection(dir, randomness);
            }
            st->knots.push_back({});
        });
}

}  // namespace

// ---------------------------------------------------------------- PathTweener

PathTweener::PathTweener(Transform* transform, std::vector<Vector3> points, float duration, bool local, PathType type)
    : Tweener(duration, nullptr, nullptr), transform_(transform), local_(local), type_(type),
      given_(duration > 0 ? duration : 0), waypoints_(std::move(points)) {
    // The base is built with empty callbacks and these are set afterwards, since they capture
    // this. They hold a raw pointer, so the object has to stay at its address, as it does under
    // make_shared.
    writer_ = [this](float eased, int) { write(eased); };
    init_ = [this] { start(); };
    // Gives constant speed along the path. gotoWaypoint() turns distance into time on the
    // assumption that this ease is in force.
    setEase(Ease::Linear);
}

// Set this before the tween starts: start() adds the closing point according to the flag, while
// curvePoint() and orient() read it live.
PathTweener& PathTweener::setClosed(bool on) {
    closed_ = on;
    return *this;
}

// Takes effect in start(), which replaces the duration, so it must also be set before then.
PathTweener& PathTweener::setSpeedBased(bool on) {
    speedBased_ = on;
    return *this;
}

PathTweener& PathTweener::setOrientation(PathOrient orient, float lookAhead, Vector3 up) {
    orient_ = orient;
    // A non-finite value becomes 0.01. The lower bound keeps a distance between the two points
    // orient() compares. The upper bound of 0.5 means that when eased + lookAhead_ passes 1, eased
    // - lookAhead_ is still above 0.
    lookAhead_ = std::clamp(std::isfinite(lookAhead) ? lookAhead : 0.01f, 0.0001f, 0.5f);
    up_ = up;
    return *this;
}

// Evaluates one segment between points_[segment] and the next. The segment is clamped into range
// but t is not. With no segments the result is the single point, or zero before start() has run.
Vector3 PathTweener::curvePoint(int segment, float t) const {
    const int n = segmentCount();
    if (n == 0) return points_.empty() ? Vector3{} : points_.front();
    segment = std::clamp(segment, 0, n - 1);
    const auto i = static_cast<size_t>(segment);
    const Vector3 p1 = points_[i], p2 = points_[i + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // Neighbours: round the loop when closed (the last point repeats the first), else mirrored.
    const size_t last = points_.size() - 1;
    // For a closed path with points A, B, C, A, segment 0 takes C as the point before A, and
    // segment 2 takes B as the point after the closing A. The tangents then match at the seam.
    Vector3 p0, p3;
    if (i > 0)
        p0 = points_[i - 1];
    else
        p0 = closed_ && last >= 2 ? points_[last - 1] : p1 * 2.0f - p2;
    if (i + 2 <= last)
        p3 = points_[i + 2];
    else
        p3 = closed_ && last >= 2 ? points_[1] : p2 * 2.0f - p1;
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 the terms reduce to p1 and at t = 1 to p2, so the curve passes through both; p0 and
    // p3 only shape the tangents.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Rebuilds the point list and length tables. For a start at the origin and linear waypoints
// (3,0,0) and (3,4,0), sampleAt_ and cumulative_ both become 0, 3, 7. cumulative_ has one entry
// per point, so a waypoint index fits both lists.
void PathTweener::start() {
    points_.clear();
    samples_.clear();
    sampleAt_.clear();
    cumulative_.clear();
    Transform* t = transform_.get();
    points_.push_back(t ? (local_ ? t->localPosition() : t->position()) : Vector3{});
    for (const auto& p : waypoints_) points_.push_back(p);
    // Without any waypoints there is nothing to close; the path stays a single point of length 0.
    if (closed_ && points_.size() > 1) points_.push_back(points_.front());
    // A straight segment is exact with one step, while a curve needs several chords to approximate
    // its length.
    const int steps = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
    float sum = 0;
    samples_.push_back(points_.front());
    sampleAt_.push_back(0);
    cumulative_.push_back(0);
    for (int seg = 0; seg < segmentCount(); ++seg) {
        for (int k = 1; k <= steps; ++k) {
            // The final step takes the stored point instead of evaluating the curve, so rounding
            // cannot shift a waypoint's sample.
            const Vector3 p = k == steps ? points_[static_cast<size_t>(seg) + 1]
                                         : curvePoint(seg, static_cast<float>(k) / static_cast<float>(steps));
            sum += (p - samples_.back()).magnitude();
            samples_.push_back(p);
            sampleAt_.push_back(sum);
        }
        cumulative_.push_back(sum);
    }
    // A length of 7 at speed 2 gives a duration of 3.5. A speed of 0 gives duration 0 instead of
    // dividing by it.
    if (speedBased_) duration_ = given_ > 0 ? sum / given_ : 0;
}

float PathTweener::pathLength() const { return sampleAt_.empty() ? 0 : sampleAt_.back(); }

// Turns a share of the length into a segment and its parameter. In the table 0, 3, 7, a share of
// 0.5 gives d = 3.5, which lies 0.125 into the second span: segment 1, t = 0.125. Shares outside
// 0..1 are clamped, so an overshooting ease stops at the path's ends.
Vector3 PathTweener::pathPoint(float percentage) const {
    if (points_.empty()) return {};
    const float len = pathLength();
    if (len <= 0 || samples_.size() < 2) return points_.back();
    const float d = std::clamp(std::isfinite(percentage) ? percentage : 0.0f, 0.0f, 1.0f) * len;
    // The sample span holding d, then the curve's own point inside it.
    const auto it = std::upper_bound(sampleAt_.begin() + 1, sampleAt_.end() - 1, d);
    const size_t hi = static_cast<size_t>(it - sampleAt_.begin()), lo = hi - 1;
    const float span = sampleAt_[hi] - sampleAt_[lo];
    // A zero span appears when the path ends in repeated points and d equals the full length; k =
    // 1 then picks the end.
    const float k = span > 0 ? std::clamp((d - sampleAt_[lo]) / span, 0.0f, 1.0f) : 1.0f;
    const int steps = type_ == PathType::Linear ? 1 : kSamplesPerSegment;
    // Neighbouring segments share a sample, so segment s begins at index s * steps. On a curve
    // with 20 steps, lo = 25 and k = 0.4 give segment 1 and t = 5.4 / 20 = 0.27.
    const int seg = static_cast<int>(lo) / steps;
    const float t = (static_cast<float>(static_cast<int>(lo) % steps) + k) / static_cast<float>(steps);
    return curvePoint(seg, t);
}

// Derives the facing from the position just written and a second point on the path. For a closed
// path the look-ahead wraps: 0.995 + 0.01 continues at 0.005. An open path looks back near its end
// and subtracts the other way round, so the direction still points forward.
void PathTweener::orient(Transform& t, float eased, Vector3 at) {
    const float len = pathLength();
    if (orient_ == PathOrient::None || len <= 0) return;
    Vector3 dir;
    if (eased + lookAhead_ <= 1)
        dir = pathPoint(eased + lookAhead_) - at;
    else if (closed_)
        dir = pathPoint(eased + lookAhead_ - 1) - at;
    else
        dir = at - pathPoint(eased - lookAhead_);
    // Two nearly equal points give no usable direction, so the previous rotation is kept.
    if (dir.sqrMagnitude() < 1e-10f) return;
    if (orient_ == PathOrient::ToPath) {
        const Quaternion q = Quaternion::lookRotation(dir, up_);
        // Local points give a direction in the parent's space, so it has to be applied as a local
        // rotation.
        if (local_)
            t.setLocalRotation(q);
        else
            t.setRotation(q);
        return;
    }
    // A direction of (0, 1) gives 90 degrees. Only z is replaced below; the x and y angles are
    // read back and kept.
    const float z = std::atan2(dir.y, dir.x) * 180.0f / std::numbers::pi_v<float>;
    Vector3 e = local_ ? t.localEulerAngles() : t.eulerAngles();
    e.z = z;
    if (local_)
        t.setLocalEulerAngles(e);
    else
        t.setEulerAngles(e);
}

// The tween's writer: it places the transform, then turns it, and only then reports waypoints, so
// a callback sees the new pose.
void PathTweener::write(float eased) {
    Transform* t = transform_.get();
    if (!t) return;
    const Vector3 p = pathPoint(eased);
    if (local_)
        t->setLocalPosition(p);
    else
        t->setPosition(p);
    orient(*t, eased, p);
    // The waypoint last reached (0 = the start).
    const float d = eased * pathLength();
    // Rounding in eased * length can land just short of a waypoint; the slack, which grows with
    // paths longer than 1, still counts it as reached.
    const float slack = 1e-5f * std::max(1.0f, pathLength());
    int reached = 0;
    for (size_t i = 1; i < cumulative_.size(); ++i)
        if (d >= cumulative_[i] - slack) reached = static_cast<int>(i);
    // Every waypoint passed in this write, in order (a long step passes several).
    const int first = reached > lastWaypoint_ ? lastWaypoint_ + 1 : reached;
    const bool changed = reached != lastWaypoint_;
    // Stored before the callbacks run, so a callback that causes another write does not get the
    // same waypoints reported again.
    lastWaypoint_ = reached;
    for (int i = first; changed && i <= reached; ++i) {
        if (!onWaypoint_) break;
        try {
            onWaypoint_(i);
        } catch (const std::exception& e) {
            // The exception is logged and the loop goes on, so one failing callback does not hide
            // the waypoints after it.
            ENGINE_LOG_ERROR("tween callback failed: {}", e.what());
        }
    }
}

// Index 0 is the start position, not the first given waypoint. With cumulative lengths 0, 3, 7 and
// a duration of 3.5, waypoint 1 maps to 3 / 7 * 3.5 = 1.5.
void PathTweener::gotoWaypoint(int index, bool andPlay) {
    // Must come first: the points, the lengths and a speed-based duration are not known until
    // start() has run.
    forceInit();
    if (index < 0 || index >= static_cast<int>(points_.size()) || pathLength() <= 0) {
        ENGINE_LOG_ERROR("tween: waypoint {} out of range", index);
        return;
    }
    // Linear ease: time is proportional to the distance.
    gotoTime(static_cast<float>(cumulative_[static_cast<size_t>(index)] / pathLength() * duration_), andPlay);
}

// ---------------------------------------------------------------- shortcuts

namespace tween {

std::shared_ptr<Tweener> move(Transform* t, Vector3 to, float duration) {
    return onTransform<Vector3>(t, "move", [](Transform& x) { return x.position(); },
                                [](Transform& x, Vector3 v) { x.setPosition(v); }, to, duration);
}
// Axis 0, 1 and 2 stand for x, y and z; the final flag chooses the local position over the world
// one.
std::shared_ptr<Tweener> moveX(Transform* t, float to, float d) { return moveAxis(t, 0, to, d, false); }
std::shared_ptr<Tweener> moveY(Transform* t, float to, float d) { return moveAxis(t, 1, to, d, false); }
std::shared_ptr<Tweener> moveZ(Transform* t, float to, float d) { return moveAxis(t, 2, to, d, false); }
std::shared_ptr<Tweener> localMove(Transform* t, Vector3 to, float duration) {
    return onTransform<Vector3>(t, "localMove", [](Transform& x) { return x.localPosition(); },
                                [](Transform& x, Vector3 v) { x.setLocalPosition(v); }, to, duration);
}
std::shared_ptr<Tweener> localMoveX(Transform* t, float to, float d) { return moveAxis(t, 0, to, d, true); }
std::shared_ptr<Tweener> localMoveY(Transform* t, float to, float d) { return moveAxis(t, 1, to, d, true); }
std::shared_ptr<Tweener> localMoveZ(Transform* t, float to, float d) { return moveAxis(t, 2, to, d, true); }

std::shared_ptr<Tweener> scale(Transform* t, Vector3 to, float duration) {
    return onTransform<Vector3>(t, "scale", [](Transform& x) { return x.localScale(); },
                                [](Transform& x, Vector3 v) { x.setLocalScale(v); }, to, duration);
}
std::shared_ptr<Tweener> scale(Transform* t, float uniform, float duration) {
    return scale(t, Vector3{uniform, uniform, uniform}, duration);
}

std::shared_ptr<Tweener> rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    auto tw = onTransform<Vector3>(t, "rotate", [](Transform& x) { return x.eulerAngles(); },
                                   [](Transform& x, Vector3 v) { x.setEulerAngles(v); }, euler, duration,
                                   Tweener::Kind::Euler);
    // tw is null when t was. Fast takes the short way round: from 350 to 10 degrees it turns by
    // +20, where Beyond360 turns by -340.
    if (tw) tw->setShortestRotation(mode == RotateMode::Fast);
    return tw;
}
std::shared_ptr<Tweener> localRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    auto tw = onTransform<Vector3>(t, "localRotate", [](Transform& x) { return x.localEulerAngles(); },
                                   [](Transform& x, Vector3 v) { x.setLocalEulerAngles(v); }, euler, duration,
                                   Tweener::Kind::Euler);
    if (tw) tw->setShortestRotation(mode == RotateMode::Fast);
    return tw;
}
// Interpolates whole orientations instead of separate euler angles, so it has no RotateMode; the
// kind comes from Quaternion's traits.
std::shared_ptr<Tweener> rotateQuaternion(Transform* t, Quaternion to, float duration) {
    return onTransform<Quaternion>(t, "rotate", [](Transform& x) { return x.rotation(); },
                                   [](Transform& x, Quaternion q) { x.setRotation(q); }, to, duration);
}

std::shared_ptr<Tweener> anchorPos(RectTransform* r, Vector2 to, float duration) {
    if (!present(r, "anchorPos")) return nullptr;
    return shortcut<RectTransform, Vector2>(
        r, Tweener::Kind::Vector2, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, Vector2 v) { x.setAnchoredPosition(v); }, to, duration);
}
// Writes x and reads y back at each step, so it can run beside anchorPosY on the same element.
std::shared_ptr<Tweener> anchorPosX(RectTransform* r, float to, float duration) {
    if (!present(r, "anchorPosX")) return nullptr;
    return shortcut<RectTransform, float>(
        r, Tweener::Kind::Float, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) { x.setAnchoredPosition({v, x.anchoredPosition().y}); }, to, duration);
}
std::shared_ptr<Tweener> anchorPosY(RectTransform* r, float to, float duration) {
    if (!present(r, "anchorPosY")) return nullptr;
    return shortcut<RectTransform, float>(
        r, Tweener::Kind::Float, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) { x.setAnchoredPosition({x.anchoredPosition().x, v}); }, to, duration);
}
std::shared_ptr<Tweener> sizeDelta(RectTransform* r, Vector2 to, float duration) {
    if (!present(r, "sizeDelta")) return nullptr;
    return shortcut<RectTransform, Vector2>(
        r, Tweener::Kind::Vector2, [](RectTransform& x) { return x.sizeDelta(); },
        [](RectTransform& x, Vector2 v) { x.setSizeDelta(v); }, to, duration);
}

std::shared_ptr<Tweener> fade(UiGroup* g, float to, float duration) {
    if (!present(g, "fade")) return nullptr;
    return shortcut<UiGroup, float>(
        g, Tweener::Kind::Float, [](UiGroup& x) { return x.alpha; }, [](UiGroup& x, float v) { x.alpha = v; }, to,
        duration);
}

// Reads the colour again at each write and changes only alpha, so red, green and blue changes made
// meanwhile survive.
std::shared_ptr<Tweener> fade(Graphic* g, float to, float duration) {
    if (!present(g, "fade")) return nullptr;
    return shortcut<Graphic, float>(
        g, Tweener::Kind::Float, [](Graphic& x) { return x.color().a; },
        [](Graphic& x, float v) {
            Color c = x.color();
            c.a = v;
            x.setColor(c);
        },
        to, duration);
}

// Writes alpha as well, so it competes with fade() when both run on one graphic.
std::shared_ptr<Tweener> color(Graphic* g, Color to, float duration) {
    if (!present(g, "color")) return nullptr;
    return shortcut<Graphic, Color>(
        g, Tweener::Kind::Color, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.setColor(c); }, to,
        duration);
}

std::shared_ptr<Tweener> materialFloat(Material* m, std::string_view property, float to, float duration) {
    if (!present(m, "materialFloat")) return nullptr;
    // Resolved once here, so the lambdas hold an integer and not the string_view, whose characters
    // may be gone by the time they run.
    const int32_t id = propertyId(property);
    return shortcut<Material, float>(
        m, Tweener::Kind::Float, [id](Material& x) { return x.getFloat(id); },
        [id](Material& x, float v) { x.setFloat(id, v); }, to, duration);
}

std::shared_ptr<Tweener> materialColor(Material* m, std::string_view property, Color to, float duration) {
    if (!present(m, "materialColor")) return nullptr;
    const int32_t id = propertyId(property);
    return shortcut<Material, Color>(
        m, Tweener::Kind::Color, [id](Material& x) { return x.getColor(id); },
        [id](Material& x, Color c) { x.setColor(id, c); }, to, duration);
}

// Fades the alpha of the "_Color" property and leaves its other channels as they are at each
// write.
std::shared_ptr<Tweener> fade(Material* m, float to, float duration) {
    if (!present(m, "fade")) return nullptr;
    const int32_t id = propertyId("_Color");
    return shortcut<Material, float>(
        m, Tweener::Kind::Float, [id](Material& x) { return x.getColor(id).a; },
        [id](Material& x, float v) {
            Color c = x.getColor(id);
            c.a = v;
            x.setColor(id, c);
        },
        to, duration);
}

// The last argument passed on picks what is animated, here and in the shake functions: false for
// local position, true for local scale.
std::shared_ptr<Tweener> punchPosition(Transform* t, Vector3 p, float d, int vibrato, float elasticity) {
    return punch(t, p, d, vibrato, elasticity, false);
}
std::shared_ptr<Tweener> punchScale(Transform* t, Vector3 p, float d, int vibrato, float elasticity) {
    return punch(t, p, d, vibrato, elasticity, true);
}
std::shared_ptr<Tweener> shakeScale(Transform* t, float d, Vector3 s, int vibrato, float randomness, bool fadeOut) {
    return shake(t, d, s, vibrato, randomness, fadeOut, true);
}
std::shared_ptr<Tweener> shakePosition(Transform* t, float d, Vector3 s, int vibrato, float randomness, bool fadeOut) {
    return shake(t, d, s, vibrato, randomness, fadeOut, false);
}

std::shared_ptr<Tweener> jump(Transform* t, Vector3 to, float power, int jumps, float duration) {
    if (!present(t, "jump")) return nullptr;
    Ref<Transform> ref(t);
    // Filled by init and read by the writer, so the move begins where the transform is when the
    // tween starts, not when jump() is called.
    auto start = std::make_shared<Vector3>();
    jumps = std::max(1, jumps);
    return custom(
        t, duration,
        [ref, start, to, power, jumps](float f, int) {
            if (!ref) return;
            Vector3 p = *start + (to - *start) * f;
            if (f < 1) p.y += power * std::fabs(std::sin(std::numbers::pi_v<float> * static_cast<float>(jumps) * f));
            // Writing the target itself at the end avoids any rounding left by the interpolation
            // and the sine.
            ref->setPosition(f >= 1 ? to : p);
        },
        [ref, start] {
            if (ref) *start = ref->position();
        });
}

// Returns the derived type so that setClosed(), setSpeedBased() and setOrientation() can be called
// on the result. The first two must be called before the tween starts.
std::shared_ptr<PathTweener> path(Transform* t, std::vector<Vector3> points, float duration, bool local, PathType type) {
    if (!present(t, "path")) return nullptr;
    auto tw = std::make_shared<PathTweener>(t, std::move(points), duration, local, type);
    tw->setTarget(t);
    Tweens::track(tw);
    return tw;
}

}  // namespace tween
}  // namespace engine
