/*
 * Small value types for 2D rectangles and for 3D boxes, rays and planes, with their tests and
 * conversions. Rect keeps a corner and a signed size, and its tests go through xMin to yMax, which
 * put the edges in order. Bounds keeps a centre and half sizes and derives its corners when asked.
 * Ray and Plane normalize their vectors in their constructors, and distances are in world units
 * only while those stay unit length.
 */
#pragma once
// Rectangles, boxes, planes and rays.
#include <string>

#include "engine/core/Vector.h"

namespace engine {

// x, y = minimum corner; width and height may be negative.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}
    static Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    // With x = 10 and width = -4 the edges are 6 and 10, so a negative size still gives an ordered
    // range.
    float xMin() const { return std::fmin(x, x + width); }
    float xMax() const { return std::fmax(x, x + width); }
    float yMin() const { return std::fmin(y, y + height); }
    float yMax() const { return std::fmax(y, y + height); }
    void setCenter(Vector2 c) {
        x = c.x - width / 2;
        y = c.y - height / 2;
    }
    // Max edges excluded.
    bool contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons: rectangles that share only an edge don't overlap.
    bool overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Measured from the smaller edge even when the size is negative: 0.25 across a span of 0 to 8
    // gives 2.
    static Vector2 normalizedToPoint(const Rect& r, Vector2 n) {
        return {math::lerp(r.xMin(), r.xMax(), n.x), math::lerp(r.yMin(), r.yMax(), n.y)};
    }
    static Vector2 pointToNormalized(const Rect& r, Vector2 p) {
        return {math::inverseLerp(r.xMin(), r.xMax(), p.x), math::inverseLerp(r.yMin(), r.yMax(), p.y)};
    }
    // Compares the stored fields, so the same area written with a negative width is not equal.
    bool operator==(const Rect&) const = default;
    std::string toString() const;
};

// Axis-aligned box by centre and extents (half size).
struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Bounds() = default;
    // Takes the full size but stores half: a size of 4 around 0 spans -2 to 2.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void setSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void setMinMax(Vector3 lo, Vector3 hi) {
        // Extents come first because the centre is built from them: 2 to 6 gives extents 2 and
        // centre 4.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // Only grows the box, so whatever it covered before stays covered; start from a box that
    // already lies on the data.
    void encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    void encapsulate(const Bounds& b) {
        // The two opposite corners are enough, since the box is axis-aligned.
        encapsulate(b.min());
        encapsulate(b.max());
    }
    // The amount is added to the full size, so each face moves by half of it.
    void expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool contains(Vector3 p) const;
    bool intersects(const Bounds& o) const;
    // Clamps each axis on its own; a point inside comes back unchanged, which makes sqrDistance 0.
    Vector3 closestPoint(Vector3 p) const { return Vector3::max(min(), Vector3::min(max(), p)); }
    float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }
    // Distance along the ray to the box, or false when it misses.
    bool intersectRay(Vector3 origin, Vector3 dir, float& distance) const;
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

struct Ray {
    Vector3 origin;
    // Assigning the field directly skips that, and getPoint then measures in multiples of its
    // length.
    Vector3 direction;  // normalized by the constructor
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

// normal . p + distance = 0
struct Plane {
    // Must stay declared before distance: members are initialized in this order, and two
    // constructors compute distance from the finished normal.
    Vector3 normal;
    float distance = 0;
    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::dot(normal, inPoint)) {}
    // The distance is not rescaled with the normal: (0, 2, 0) with -6 gives the plane y = 6, not y
    // = 3.
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // The order of the points decides which way the normal faces; swapping b and c flips it.
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::cross(b - a, c - a).normalized()), distance(-Vector3::dot(normal, a)) {}
    float getDistanceToPoint(Vector3 p) const { return Vector3::dot(normal, p) + distance; }
    // A point exactly on the plane is not on the positive side.
    bool getSide(Vector3 p) const { return getDistanceToPoint(p) > 0.0f; }
    // The distance is signed, so points on either side move towards the plane.
    Vector3 closestPointOnPlane(Vector3 p) const { return p - normal * getDistanceToPoint(p); }
    // Distance along the ray to the plane; false when parallel or behind (distance may be negative then).
    bool raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
