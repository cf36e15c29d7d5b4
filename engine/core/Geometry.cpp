/*
 * Holds the longer box and plane tests and the text form of a rectangle.
 */
#include "engine/core/Geometry.h"

#include <fmt/format.h>

namespace engine {

std::string Rect::toString() const {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}

// Points on a face count as inside.
bool Bounds::contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes that only touch count as intersecting.
bool Bounds::intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Narrows the range of ray distances lying between both faces on each axis. For a box from -1 to 1
// and a ray from x = -3 along +x, the range is 2 to 4 and the distance 2. On a miss, distance is
// left untouched.
bool Bounds::intersectRay(Vector3 origin, Vector3 dir, float& distance) const {
    Vector3 lo = min(), hi = max();
    float tmin = -INFINITY, tmax = INFINITY;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces can't be divided by; it misses unless it starts between
        // them.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i];
        float t2 = (hi[i] - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::fmax(tmin, t1);
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
    // A ray starting inside has a negative entry distance, reported as 0.
    distance = tmin > 0 ? tmin : 0.0f;
    return true;
}

// For the plane y = 2 and a ray from y = 5 pointing down, ndot is -3 and vdot -1, so enter is 3. A
// ray starting on the plane returns false.
bool Plane::raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::dot(ray.direction, normal);
    float ndot = -Vector3::dot(ray.origin, normal) - distance;
    if (math::approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace engine
