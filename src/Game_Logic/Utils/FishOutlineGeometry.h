#pragma once
// Integer screen-pixel geometry shared by the fishing games' hit tests. An
// outline is an ordered list of points (any type with int32 `x` and `y`)
// whose last point joins the first. Coordinate arithmetic wraps at 32 bits,
// so that far-off points still give a defined answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/Numeric.h"

namespace fish_outline {

// Integer division cut toward zero; INT32_MIN / -1 wraps instead of trapping.
inline int32_t Div32(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return engine::wrapNeg32(a);
    return a / b;
}

// The bounding box of an outline; the box of no points overlaps nothing.
struct OutlineBox {
    int32_t minX = 1, maxX = 0, minY = 1, maxY = 0;

    template <class Outline>
    static OutlineBox Of(const Outline& pts) {
        OutlineBox b;
        if (pts.empty()) return b;
        b = {pts[0].x, pts[0].x, pts[0].y, pts[0].y};
        for (const auto& p : pts) {
            b.minX = std::min(b.minX, p.x);
            b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y);
            b.maxY = std::max(b.maxY, p.y);
        }
        return b;
    }
    bool empty() const { return minX > maxX; }
    // Touching counts.
    bool Overlaps(const OutlineBox& o) const {
        return !empty() && !o.empty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool Contains(int32_t x, int32_t y) const { return !empty() && minX <= x && x <= maxX && minY <= y && y <= maxY; }
};

// How the point test treats an edge that ends on the point's row to its right.
enum class RowEndRule {
    Ignore,          // never counted
    CountIfGrazing,  // counted when the neighbours on both sides of that end lie on one side of the row
};

// 0 outside, 1 inside (odd count), 2 on a corner or enclosed on all four
// sides, 3 on an edge. Edges wholly to the right of the point only set a
// mark, so most interior points of a convex outline come out as 2.
template <class Outline>
int32_t PtInRegion(const Outline& pts, int32_t X, int32_t Y, RowEndRule rowEnd) {
    const size_t n = pts.size();
    if (n == 0) return 0;
    int32_t count = 0;
    bool left = false, right = false, low = false, high = false;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1 == n) ? 0 : i + 1;
        const int32_t xi = pts[i].x, yi = pts[i].y, xj = pts[j].x, yj = pts[j].y;
        const int32_t lo = std::min(xi, xj), hi = std::max(xi, xj);
        if (hi < X) {
            left = true;
        } else if (lo > X) {
            right = true;
        } else if (yi < Y && yj < Y) {
            low = true;
        } else if (yi > Y && yj > Y) {
            high = true;
        } else if ((xi == X && yi == Y) || (xj == X && yj == Y)) {
            return 2;
        } else if (yi == Y && yj == Y) {
            return 3;
        } else if (yi == Y) {
            if (xi > X) ++count;
        } else if (yj == Y) {
            if (rowEnd == RowEndRule::CountIfGrazing && xj > X) {
                const int32_t yk = pts[(i + 2) % n].y;
                if ((yi < Y && yk < Y) || (yi > Y && yk > Y)) ++count;
            }
        } else if (lo >= X) {
            ++count;
        } else {
            using engine::wrapAdd32, engine::wrapMul32, engine::wrapSub32;
            const int32_t c = wrapAdd32(xi, Div32(wrapMul32(wrapSub32(Y, yi), wrapSub32(xj, xi)), wrapSub32(yj, yi)));
            if (c == X) return 3;
            if (c > X) ++count;
        }
    }
    if (count % 2 == 1) return 1;
    return (left && right && low && high) ? 2 : 0;
}

// (pe - ps) x (p - ps) in 32-bit integers, as a double: positive when p lies
// to the left of the directed line ps-pe.
template <class P>
double Mulpti(const P& ps, const P& pe, const P& p) {
    using engine::wrapMul32, engine::wrapSub32;
    const int32_t l = wrapMul32(wrapSub32(pe.x, ps.x), wrapSub32(p.y, ps.y));
    const int32_t r = wrapMul32(wrapSub32(pe.y, ps.y), wrapSub32(p.x, ps.x));
    return static_cast<double>(wrapSub32(l, r));
}

// Segment p1-p2 meets segment p3-p4; touching and collinear overlap count.
template <class P>
bool TwoLineIntersect(const P& p1, const P& p2, const P& p3, const P& p4) {
    if (std::max(p1.x, p2.x) < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) < std::min(p1.x, p2.x)) return false;
    if (std::max(p1.y, p2.y) < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) < std::min(p1.y, p2.y)) return false;
    return Mulpti(p1, p2, p3) * Mulpti(p1, p2, p4) <= 0 && Mulpti(p3, p4, p1) * Mulpti(p3, p4, p2) <= 0;
}

// Some edge of the first outline meets some edge of the second (closing edges included).
template <class Outline>
bool TwoPolygonIntersect(const Outline& q1, const Outline& q2) {
    const size_t n1 = q1.size(), n2 = q2.size();
    for (size_t i = 0; i < n1; ++i) {
        const auto& a = q1[i];
        const auto& b = q1[(i + 1 == n1) ? 0 : i + 1];
        for (size_t j = 0; j < n2; ++j)
            if (TwoLineIntersect(a, b, q2[j], q2[(j + 1 == n2) ? 0 : j + 1])) return true;
    }
    return false;
}

// A fish outline and a bullet or net outline touch: a bullet point inside a
// fish of three or more points, or a fish point inside a bullet of three or
// more points (a one- or two-point bullet is tested by its points alone).
template <class Outline>
bool OccurCollision(const Outline& fish, const Outline& bullet, RowEndRule rowEnd) {
    if (fish.size() >= 3)
        for (const auto& p : bullet)
            if (PtInRegion(fish, p.x, p.y, rowEnd) > 0) return true;
    if (bullet.size() < 3 || fish.empty()) return false;
    for (const auto& p : fish)
        if (PtInRegion(bullet, p.x, p.y, rowEnd) > 0) return true;
    return false;
}

}  // namespace fish_outline
