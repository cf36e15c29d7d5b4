/*
 * Provides small value types for float vectors of two, three and four components and for integer
 * vectors of two and three, with the short operations inline. A float vector converts implicitly
 * to the next size up, filling with zero, and back down, dropping the extra component. An integer
 * vector turns into its float counterpart by itself, but the way back goes through an explicit
 * rounding call. Normalizing and equality rest on the two tolerances below, so changing one shifts
 * behaviour across the float types.
 */
#pragma once
// Vectors in single precision. Left-handed, y up, z forward.
// Equality is approximate (squared distance below 9.99999944e-11), so float
// drift never makes a point differ from itself; normalizing a vector shorter than 1e-5 gives zero.
#include <cmath>
#include <string>

#include "engine/core/MathUtil.h"

namespace engine {

// Compared with a squared distance, so points closer than about 1e-5 are equal: an offset of 5e-6
// squares to 2.5e-11 and passes, 2e-5 squares to 4e-10 and fails.
inline constexpr float kVectorEqualSqr = 9.99999944e-11f;
// A plain length, not squared. slerp and rotateTowards also use it to decide whether a vector has
// a usable direction.
inline constexpr float kNormalizeMin = 1e-5f;

// Two floats, passed by value. Arithmetic returns a new vector; normalize, the assigning operators
// and the non-const index change this one.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The strict > also sends a NaN length to the zero vector, so callers should be ready for a
    // zero direction.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kNormalizeMin ? Vector2(x / m, y / m) : Vector2();
    }
    void normalize() { *this = normalized(); }
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t) {
        t = math::clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // fmin prefers the number when one side is NaN, so a NaN on a single side is dropped.
    static Vector2 min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta);
    // Unsigned angle in degrees.
    static float angle(Vector2 from, Vector2 to);
    static float signedAngle(Vector2 from, Vector2 to);
    // Quarter turn counterclockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must have unit length, as the dot product is not divided by its square. dir (1, -1)
    // on normal (0, 1) gives f = 2 and the result (1, 1).
    static Vector2 reflect(Vector2 dir, Vector2 normal) {
        float f = -2.0f * dot(normal, dir);
        return {f * normal.x + dir.x, f * normal.y + dir.y};
    }
    static Vector2 clampMagnitude(Vector2 v, float maxLength) {
        // Squares are compared first so that short vectors skip the root. (3, 4) limited to 2.5
        // has s = 25, above 6.25, and becomes (1.5, 2).
        float s = v.sqrMagnitude();
        if (s > maxLength * maxLength) {
            float m = std::sqrt(s);
            return {v.x / m * maxLength, v.y / m * maxLength};
        }
        return v;
    }
    // Runs the scalar smoothing once per axis, each with its own velocity component and the full
    // maxSpeed, so the limit is handed to each axis and not applied to the length. Keep the same
    // velocity variable from call to call.
    static Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Not transitive: along one axis 0 equals 8e-6 and 8e-6 equals 1.6e-5, yet 0 and 1.6e-5
    // differ. A vector holding NaN equals nothing, itself included.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kVectorEqualSqr; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
    // Exact component comparison (containers, tests).
    bool equalsExactly(Vector2 o) const { return x == o.x && y == o.y; }
    std::string toString() const;
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

// Three floats, with the same tolerances as Vector2. There is no vector-by-vector * or / here; use
// scale for the product.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as in scripts
    // z is lost without a warning, so (1, 2, 3) passed as a Vector2 arrives as (1, 2).
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > kNormalizeMin ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void normalize() { *this = normalized(); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // right x up gives forward: (1, 0, 0) and (0, 1, 0) yield (0, 0, 1). Swapping the arguments
    // flips the sign, which signedAngle relies on.
    static Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, math::clamp01(t)); }
    static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
    static float angle(Vector3 from, Vector3 to);
    // Angle from `from` to `to` signed by the turn around `axis`.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Divides by the squared length of onNormal, so that need not be a unit vector; a near-zero
    // one gives zero. (3, 4, 0) on (2, 0, 0) is scaled by 6 / 4 and gives (3, 0, 0).
    static Vector3 project(Vector3 v, Vector3 onNormal);
    // Removes the part along the normal. With a near-zero normal, project returns zero and v comes
    // back unchanged.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
    // Needs a unit normal, as in Vector2::reflect.
    static Vector3 reflect(Vector3 dir, Vector3 normal);
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    // Turns the direction at an even rate and blends the length separately: lengths 1 and 3 at t =
    // 0.5 give 2. Near-zero, parallel or opposite inputs are blended in a straight line instead,
    // so opposite vectors pass through zero.
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    // Takes two separate limits per call: maxRadians for the turn, in radians although angle works
    // in degrees, and maxMagnitude for the change in length. With a near-zero input it steps in a
    // straight line by maxMagnitude.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < kVectorEqualSqr; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
    bool equalsExactly(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }
    std::string toString() const;
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    // w starts at 0, so a caller that needs another w must set it afterwards.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}  // NOLINT
    constexpr operator Vector3() const { return {x, y, z}; }         // NOLINT

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        return m > kNormalizeMin ? *this / m : Vector4();
    }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    static float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 lerp(Vector4 a, Vector4 b, float t) {
        t = math::clamp01(t);
        return a + (b - a) * t;
    }
    static Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator-() const { return {-x, -y, -z, -w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < kVectorEqualSqr; }
    bool operator!=(Vector4 o) const { return !(*this == o); }
    std::string toString() const;
};
inline Vector4 operator*(float s, Vector4 v) { return v * s; }

// Two ints with exact equality, unlike the float vectors.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Floats hold whole numbers exactly up to 16777216; beyond that, neighbouring values can
    // merge.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT
    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    // Computed in int: with 32 bits, components up to 32767 in size keep the sum in range, as 2 *
    // 32767 * 32767 is 2147352578.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    // Rounded half to even, per component.
    static Vector2Int roundToInt(Vector2 v) { return {math::roundToInt(v.x), math::roundToInt(v.y)}; }
    static Vector2Int floorToInt(Vector2 v) { return {math::floorToInt(v.x), math::floorToInt(v.y)}; }
    static Vector2Int ceilToInt(Vector2 v) { return {math::ceilToInt(v.x), math::ceilToInt(v.y)}; }
    Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    Vector2Int operator*(int s) const { return {x * s, y * s}; }
    bool operator==(const Vector2Int&) const = default;
    std::string toString() const;
};

// Three-component counterpart of Vector2Int, converting to Vector3 in the same one-way manner.
struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr operator Vector3() const {  // NOLINT
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    // With three squares the range is smaller: 26754 in each component gives 2147329548, still
    // under 2147483647.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    static Vector3Int roundToInt(Vector3 v) {
        return {math::roundToInt(v.x), math::roundToInt(v.y), math::roundToInt(v.z)};
    }
    static Vector3Int floorToInt(Vector3 v) {
        return {math::floorToInt(v.x), math::floorToInt(v.y), math::floorToInt(v.z)};
    }
    Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vector3Int&) const = default;
    std::string toString() const;
};

}  // namespace engine
