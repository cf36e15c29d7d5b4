/*
 * Builds, blends and decomposes rotations, doing much of the trigonometry in double and storing
 * floats. Constructors from directions lead to fromBasis or fromToRotation, while slerp and
 * rotateTowards both end in slerpUnclamped. Degenerate input such as a zero axis or a near-zero
 * quaternion falls back to identity instead of dividing by zero. q and -q are the same rotation,
 * so the blends and angle allow for the sign of the dot product.
 */
#include "engine/core/Quaternion.h"

#include <fmt/format.h>

#include "engine/core/Matrix4x4.h"

namespace engine {
namespace {

// Quaternion from an orthonormal basis given as columns.
Quaternion fromBasis(Vector3 right, Vector3 up, Vector3 fwd) {
    double m00 = right.x, m01 = up.x, m02 = fwd.x;
    double m10 = right.y, m11 = up.y, m12 = fwd.y;
    double m20 = right.z, m21 = up.z, m22 = fwd.z;
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Each branch solves first for a component that is safely away from zero, because s is four
    // times that component and divides the others. A half turn about y has diagonal -1, 1, -1: the
    // trace is -1, the m11 branch gives s = 4, hence y = 1 and w = 0.
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    return Quaternion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                      static_cast<float>(w))
        .normalized();
}

float wrap360(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double and rounds up to 360 as
    // a float, so it is folded to 0 to keep the range half open.
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
    // Dividing by 360 rather than 180 yields the half angle that quaternions need: 90 degrees
    // becomes pi/4.
    double hx = xDeg * (3.14159265358979323846 / 360.0);
    double hy = yDeg * (3.14159265358979323846 / 360.0);
    double hz = zDeg * (3.14159265358979323846 / 360.0);
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: z applied first, then x, then y.
    double w = cy * cx * cz + sy * sx * sz;
    double x = cy * sx * cz + sy * cx * sz;
    double y = sy * cx * cz - cy * sx * sz;
    double z = cy * cx * sz - sy * sx * cz;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

Quaternion Quaternion::angleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    double h = deg * (3.14159265358979323846 / 360.0);
    float s = static_cast<float>(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    // With up parallel to forward, or zero, there is no right vector to build a basis from, so the
    // shortest turn from +z is used and up is ignored.
    if (r.sqrMagnitude() == 0.0f) return fromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::cross(f, r);
    return fromBasis(r, u, f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite vectors the cross product and 1 + d both vanish, leaving no axis. Any
    // perpendicular axis will do for the half turn; right is tried first, and up serves when a
    // itself lies along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle), so normalizing gives
    // the half-angle form without trigonometry. At 90 degrees both are 1 and become 0.7071.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, math::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = dot(a, b);
    double sign = 1.0;
    // Negating b's weight makes the blend follow the shorter arc.
    if (d < 0) {
        d = -d;
        sign = -1.0;
    }
    double wa, wb;
    // Close to d = 1 the sine below approaches zero, so linear weights replace it; the final
    // normalization restores unit length.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t * sign;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s * sign;
    }
    Quaternion q(static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                 static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w));
    return q.normalized();
}

Quaternion Quaternion::nlerp(Quaternion a, Quaternion b, float t) {
    t = math::clamp01(t);
    float s = dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion q(a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                 a.w + (b.w * s - a.w) * t);
    return q.normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDeg) {
    float ang = angle(from, to);
    // Also guards the division below. With 90 degrees to go and maxDeg 30, t is 1/3; the cap at 1
    // prevents overshoot.
    if (ang == 0.0f) return to;
    return slerpUnclamped(from, to, std::fmin(1.0f, maxDeg / ang));
}

Quaternion Quaternion::inverse(Quaternion q) {
    float n = dot(q, q);
    if (n == 0.0f) return identity();
    // Dividing by the squared length gives a true inverse for non-unit input too: (0, 0, 0, 2) has
    // n = 4 and yields w = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
    // The cutoff makes differences below roughly 0.16 degrees read as exactly 0, which
    // rotateTowards relies on to snap to its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * math::kRad2Deg;
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(dot(*this, *this));
    if (n < math::kEpsilon) return identity();
    return {x / n, y / n, z / n, w / n};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // These are entries of the rotation matrix, named by row and column. For the z, x, y order r12
    // is -sin(x), and the pairs passed to atan2 below share a factor cos(x) that cancels out.
    double r02 = 2 * (qx * qz + qw * qy);
    double r12 = 2 * (qy * qz - qw * qx);
    double r22 = 1 - 2 * (qx * qx + qy * qy);
    double r10 = 2 * (qx * qy + qw * qz);
    double r11 = 1 - 2 * (qx * qx + qz * qz);
    double r00 = 1 - 2 * (qy * qy + qz * qz);
    double r20 = 2 * (qx * qz - qw * qy);
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    double sx = -r12;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    if (sx > 1) sx = 1;
    if (sx < -1) sx = -1;
    double ex = std::asin(sx);
    double ey, ez;
    // Within about 0.06 degrees of x = ±90, cos(x) is too small for those pairs to give reliable
    // angles.
    if (std::fabs(sx) < 0.9999995) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        ey = std::atan2(-r20, r00);
        // With z taken as 0, r00 is cos(y) and r20 is -sin(y), which is why the yaw is read from
        // them.
        ez = 0;
    }
    return {wrap360(ex * toDeg), wrap360(ey * toDeg), wrap360(ez * toDeg)};
}

void Quaternion::toAngleAxis(float& deg, Vector3& axis) const {
    Quaternion q = normalized();
    deg = 2.0f * std::acos(math::clamp(q.w, -1.0f, 1.0f)) * math::kRad2Deg;
    float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
    // Near a zero turn the axis is undefined and s would divide by almost nothing, so x is
    // returned as a valid unit axis.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

// The right operand is applied first: (a * b) * v equals a * (b * v) for unit quaternions.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    // Assumes unit length; nothing is normalized here, so another length would distort the vector.
    Vector3 t = Vector3::cross(q, v) * 2.0f;
    return v + t * w + Vector3::cross(q, t);
}

std::string Quaternion::toString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

}  // namespace engine
