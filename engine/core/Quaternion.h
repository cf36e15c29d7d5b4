#pragma once
// Rotations. Plain x, y, z, w: readable and writable without normalizing.
// Euler angles are in degrees and applied z first, then x, then y; they read
// back in 0..360.
#include <string>

#include "engine/core/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(Vector3 deg) { return euler(deg.x, deg.y, deg.z); }
    static Quaternion angleAxis(float deg, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible;
    // identity for a zero forward.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion fromToRotation(Vector3 from, Vector3 to);
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalized linear blend along the shorter arc.
    static Quaternion nlerp(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t) { return nlerp(a, b, t); }
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDeg);
    static Quaternion inverse(Quaternion q);
    static float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float angle(Quaternion a, Quaternion b);

    Quaternion normalized() const;
    void normalize() { *this = normalized(); }
    // In 0..360 per axis.
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 deg) { *this = euler(deg); }
    void toAngleAxis(float& deg, Vector3& axis) const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Same rotation (dot close to 1, either sign): float drift never makes one differ from itself.
    bool operator==(Quaternion o) const { return dot(*this, o) > 0.999999f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }
    bool equalsExactly(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    std::string toString() const;
};

}  // namespace engine
