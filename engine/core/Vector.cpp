/*
 * Computes the longer vector operations: stepping, angles, projection, spherical interpolation,
 * smoothing and text output. Results depend on the arguments alone, and only smoothDamp passes a
 * caller's variable on by reference. Vector3::rotateTowards builds on angle and slerp, and slerp
 * falls back to lerpUnclamped, so a change to one of these also shows in the functions above it.
 */
#include "engine/core/Vector.h"

#include <fmt/format.h>

namespace engine {

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // Returning target itself ends the motion without overshoot, and the zero test keeps a
    // negative maxDelta from dividing 0 by 0. From (0, 0) to (3, 4) with maxDelta 2, dist is 5 and
    // the step is (1.2, 1.6).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector2::angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would give NaN, hence the clamp.
    return std::acos(math::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * math::kRad2Deg;
}

float Vector2::signedAngle(Vector2 from, Vector2 to) {
    // Positive means counterclockwise: right to up gives 1. Exactly opposite vectors have a cross
    // term of 0 and come out as +180.
    float s = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return angle(from, to) * s;
}

Vector2 Vector2::smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return {math::smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            math::smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed)};
}

std::string Vector2::toString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(math::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * math::kRad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = angle(from, to);
    // Just the sign of the dot product counts, so axis need not be unit length. Forward to right
    // around up gives +90.
    return dot(axis, cross(from, to)) < 0.0f ? -a : a;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    float s = dot(onNormal, onNormal);
    if (s < math::kEpsilon) return zero();
    return onNormal * (dot(v, onNormal) / s);
}

Vector3 Vector3::reflect(Vector3 dir, Vector3 normal) { return normal * (-2.0f * dot(normal, dir)) + dir; }

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    float s = v.sqrMagnitude();
    if (s > maxLength * maxLength) return v / std::sqrt(s) * maxLength;
    return v;
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
    t = math::clamp01(t);
    float ma = a.magnitude(), mb = b.magnitude();
    if (ma < kNormalizeMin || mb < kNormalizeMin) return lerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float d = math::clamp(dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(d) * t;
    // Unit vector at right angles to na in the plane of both inputs, so cos and sin of theta sweep
    // from na toward nb. Parallel or opposite inputs leave it zero and take the straight blend
    // below.
    Vector3 rel = (nb - na * d).normalized();
    if (rel.sqrMagnitude() == 0.0f) return lerpUnclamped(a, b, t);
    float len = ma + (mb - ma) * t;
    return (na * std::cos(theta) + rel * std::sin(theta)) * len;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < kNormalizeMin || mt < kNormalizeMin) return moveTowards(current, target, maxMagnitude);
    float ang = angle(current, target) * math::kDeg2Rad;
    // Share of the full turn allowed in this call: vectors 90 degrees apart with maxRadians of
    // pi/4 give t = 0.5.
    float t = ang > 0.0f ? std::fmin(1.0f, maxRadians / ang) : 1.0f;
    Vector3 dir = slerp(current / mc, target / mt, t).normalized();
    float len = math::moveTowards(mc, mt, maxMagnitude);
    return dir * len;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return {math::smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            math::smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            math::smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

std::string Vector3::toString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }
std::string Vector4::toString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}
std::string Vector2Int::toString() const { return fmt::format("({}, {})", x, y); }
std::string Vector3Int::toString() const { return fmt::format("({}, {}, {})", x, y, z); }

}  // namespace engine
