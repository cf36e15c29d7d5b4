/*
 * Decides whether outlines, points and circles on the screen touch. A fish test goes from cheap to
 * dear: bounding boxes first, then the corners of each outline against the other through
 * PtInRegion. Hull and circle tests end in the same PtInRegion, and the plain line and polygon
 * tests go to the shared outline geometry. Arithmetic uses the wrapping helpers and f32, so
 * changing a width or a rounding step can change which hits count.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game_Logic/Utils/FishOutlineGeometry.h"
#include "engine/core/Numeric.h"

using engine::f32;
using engine::truncToInt32;
using engine::wrapAdd32;
using engine::wrapAdd64;
using engine::wrapMul32;
using engine::wrapMul64;
using engine::wrapSub32;

namespace {

using P = QARV_CollisionPoint;

int32_t div32(int32_t a, int32_t b) { return fish_outline::Div32(a, b); }

// The smallest 32-bit value has no positive twin, so it wraps back to itself and stays negative.
int32_t abs32(int32_t v) { return v < 0 ? engine::wrapNeg32(v) : v; }

}  // namespace

// One buffer for the whole program, like hullBuf: it saves an allocation per hull, but two
// ConvexHull calls must not overlap.
QARV_Outline& QARV_FishCollision::sortedBuf() {
    static QARV_Outline buf = [] {
        QARV_Outline v;
        v.reserve(32);
        return v;
    }();
    return buf;
}

QARV_Outline& QARV_FishCollision::hullBuf() {
    static QARV_Outline buf = [] {
        QARV_Outline v;
        v.reserve(32);
        return v;
    }();
    return buf;
}

bool QARV_FishCollision::AABBOverlap(const QARV_Outline& a, const QARV_Outline& b) {
    return QARV_CollisionBox::Of(a).Overlaps(QARV_CollisionBox::Of(b));
}

bool QARV_FishCollision::OccurCollision(const QARV_Outline& vPtFish, const QARV_Outline& vPtBullet) {
    return OccurCollision(vPtFish, QARV_CollisionBox::Of(vPtFish), vPtBullet, QARV_CollisionBox::Of(vPtBullet));
}

bool QARV_FishCollision::OccurCollision(QARV_IBumped& fish, const QARV_Outline& vPtBullet,
                                        const QARV_CollisionBox& bulletBox) {
    // The box is taken before the outline, so a fish that keeps its box is turned down without a
    // GetCollision call.
    const QARV_CollisionBox fishBox = fish.GetCollisionBox();
    if (!fishBox.Overlaps(bulletBox)) return false;
    return OccurCollision(fish.GetCollision(), fishBox, vPtBullet, bulletBox);
}

bool QARV_FishCollision::OccurCollision(const QARV_Outline& vPtFish, const QARV_CollisionBox& fishBox,
                                        const QARV_Outline& vPtBullet, const QARV_CollisionBox& bulletBox) {
    if (!fishBox.Overlaps(bulletBox)) return false;
    // An outline of one or two points encloses nothing, so it can be the one that hits but not the
    // area that is hit. Two such outlines do not collide here even when their boxes overlap.
    if (vPtFish.size() > 2) {
        for (const P& p : vPtBullet)
            if (PtInRegion(vPtFish, p.x, p.y) > 0) return true;
    }
    // The other way round as well: a small fish inside a large net has no net corner in it, but
    // its own corners lie in the net.
    if (vPtBullet.size() > 2) {
        for (const P& p : vPtFish)
            if (PtInRegion(vPtBullet, p.x, p.y) > 0) return true;
    }
    return false;
}

int32_t QARV_FishCollision::PtInRegion(const QARV_Outline& pts, int32_t px, int32_t py) {
    const QARV_CollisionBox box = QARV_CollisionBox::Of(pts);
    // Points on the box's rim go on to the full test, since they may lie on an edge or a vertex.
    if (box.empty() || py > box.maxY || py < box.minY || px > box.maxX || px < box.minX) return 0;
    return fish_outline::PtInRegion(pts, px, py, fish_outline::RowEndRule::Ignore);
}

// Twice the signed area of the triangle a, b, c, with 0 for points on one line. For (0,0), (4,0),
// (4,4) it is 4*4 - 4*0 = 16; with the last two swapped it is -16.
int64_t QARV_FishCollision::Cross(P a, P b, P c) {
    const int64_t l = wrapMul64(int64_t{b.x} - a.x, int64_t{c.y} - a.y);
    const int64_t r = wrapMul64(int64_t{c.x} - a.x, int64_t{b.y} - a.y);
    return wrapAdd64(l, -r);
}

const QARV_Outline& QARV_FishCollision::ConvexHull(const QARV_Outline& points) {
    // Copied first: the caller may hand back the previous hull itself.
    QARV_Outline& sorted = sortedBuf();
    sorted.assign(points.begin(), points.end());
    QARV_Outline& hull = hullBuf();
    hull.clear();
    if (sorted.size() < 3) {
        hull.assign(sorted.begin(), sorted.end());
        return hull;
    }
    // The hull walk needs the points from left to right, and points of one column by y, so equal
    // points end up side by side.
    std::sort(sorted.begin(), sorted.end(), [](const P& a, const P& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    // First chain, left to right. A last point that makes no positive turn is dropped, also one on
    // a straight line: after (0,0) and (2,0), the point (4,0) replaces (2,0).
    for (const P& p : sorted) {
        while (hull.size() >= 2 && Cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
        hull.push_back(p);
    }
    // The second chain runs back from right to left. The size is kept so that its pops cannot eat
    // into the first chain.
    const size_t lowerSize = hull.size();
    for (size_t k = sorted.size() - 1; k-- > 0;) {
        const P& p = sorted[k];
        while (hull.size() >= lowerSize + 1 && Cross(hull[hull.size() - 2], hull.back(), p) <= 0)
            hull.pop_back();
        hull.push_back(p);
    }
    // The way back ends on the starting point, which is already the hull's first entry.
    hull.pop_back();
    return hull;
}

bool QARV_FishCollision::PtInPolygon(const QARV_Outline& pts, int32_t iX, int32_t iY) {
    if (pts.size() <= 2) return false;
    const QARV_Outline& hull = ConvexHull(pts);
    // Points all on one line leave a hull of two, which holds no point.
    return hull.size() > 2 && PtInRegion(hull, iX, iY) > 0;
}

// Squared distance of c from the endless line through a and b, not from the segment. For (0,0),
// (10,0) and c (4,3) num is 30 and e is 100, giving 9. Two equal points make no line and give 0.
float QARV_FishCollision::FishDistanceSq(P a, P b, P c) {
    const int64_t u = int64_t{a.y} - b.y;
    const int64_t v = int64_t{b.x} - a.x;
    const int64_t e = wrapAdd64(wrapMul64(u, u), wrapMul64(v, v));
    if (e == 0) return 0.0f;
    int64_t num = wrapMul64(b.y, a.x);
    num = wrapAdd64(num, wrapMul64(u, c.x));
    num = wrapAdd64(num, wrapMul64(v, c.y));
    num = wrapAdd64(num, -wrapMul64(b.x, a.y));
    // The square is taken in double: it leaves 64 bits for far-off points.
    const double n = static_cast<double>(num);
    return f32(n * n / static_cast<double>(e));
}

// The same line distance without the square, in 32-bit steps that wrap where FishDistanceSq has 64
// bits.
float QARV_FishCollision::FishDistance(P a, P b, P c) {
    const int32_t u = wrapSub32(a.y, b.y);
    const int32_t v = wrapSub32(b.x, a.x);
    int32_t num = wrapMul32(b.y, a.x);
    num = wrapAdd32(num, wrapMul32(u, c.x));
    num = wrapAdd32(num, wrapMul32(v, c.y));
    num = wrapSub32(num, wrapMul32(b.x, a.y));
    const int32_t e = wrapAdd32(wrapMul32(u, u), wrapMul32(v, v));
    return f32(std::fabs(static_cast<double>(num)) / std::sqrt(static_cast<double>(f32(e))));
}

bool QARV_FishCollision::PtInCircle(const QARV_Outline& pts, P c, int32_t iRound) {
    const size_t n = pts.size();
    if (n == 0) return false;
    const float rr = f32(static_cast<double>(iRound) * iRound);
    const int32_t rr32 = wrapMul32(iRound, iRound);
    for (size_t i = 0; i < n; ++i) {
        const P& pi = pts[i];
        // The last point joins back to the first, which closes the outline.
        const P& pj = pts[(i + 1 == n) ? 0 : i + 1];
        const float d = FishDistanceSq(pi, pj, c);
        // The distance is to the edge's endless line: too far rules the edge out, near enough
        // still needs the check along the edge below.
        if (d > rr) continue;
        if (pj.x == pi.x) {
            // An upright edge has no slope to divide by, so the circle's reach along it is
            // compared with its y span. Edge x 10 from y 0 to 20, centre (13,24), radius 5: d is
            // 9, s is 4, and 24 - 4 = 20 still touches.
            const int32_t s = truncToInt32(std::sqrt(f32(rr - d)));
            const int32_t lo = std::min(pi.y, pj.y), hi = std::max(pi.y, pj.y);
            if (lo <= wrapAdd32(c.y, s) && wrapSub32(c.y, s) <= hi) return true;
            continue;
        }
        const float k = f32(static_cast<double>(f32(wrapSub32(pj.y, pi.y))) / f32(wrapSub32(pj.x, pi.x)));
        const int32_t b = wrapSub32(wrapSub32(pj.y, wrapMul32(pj.x, truncToInt32(k))), c.y);
        const int32_t B = truncToInt32(f32(2.0 * c.x - 2.0 * static_cast<double>(k) * b));
        const int32_t A = truncToInt32(f32(static_cast<double>(k) * k + 1.0));
        const int32_t inner = wrapSub32(wrapAdd32(wrapMul32(c.x, c.x), wrapMul32(b, b)), rr32);
        // The crossings solve A*x*x - B*x + inner = 0 in whole numbers; a negative D means there
        // are none.
        const int32_t D = wrapSub32(wrapMul32(B, B), wrapMul32(wrapMul32(4, A), inner));
        if (D < 0) continue;
        const float r = f32(std::sqrt(static_cast<double>(D)));
        const int32_t twoA = wrapMul32(2, A);
        const int32_t x1 = div32(truncToInt32(f32(static_cast<double>(B) + r)), twoA);
        const int32_t x2 = div32(truncToInt32(f32(static_cast<double>(B) - r)), twoA);
        const int32_t lo = std::min(pi.x, pj.x), hi = std::max(pi.x, pj.x);
        // x1 is the right crossing and x2 the left, and their span must meet the edge's. Edge
        // (0,0) to (10,0), centre (12,3), radius 5: the crossings are 16 and 8, and 8 lies on the
        // edge.
        if (lo <= x1 && x2 <= hi) return true;
    }
    // A circle wholly inside a large outline touches no edge yet lies in it.
    return n > 2 && PtInRegion(pts, c.x, c.y) > 0;
}

double QARV_FishCollision::Mulpti(P ps, P pe, P p) { return fish_outline::Mulpti(ps, pe, p); }

bool QARV_FishCollision::TwoLineIntersect(P p1, P p2, P p3, P p4) {
    return fish_outline::TwoLineIntersect(p1, p2, p3, p4);
}

bool QARV_FishCollision::TwoPolygonIntersect(const QARV_Outline& q1, const QARV_Outline& q2) {
    return fish_outline::TwoPolygonIntersect(q1, q2);
}

// Crossing point of the lines a-b and c-d. For (0,0)-(10,10) and (0,10)-(10,0), q is -200, xn
// -1000, yn 1000 and yd 200, which gives (5,5) and result 1.
int32_t QARV_FishCollision::GetTargetPt(P a, P b, P c, P d, P& targetPt) {
    const auto span = [](P p, P q) { return wrapAdd32(abs32(wrapSub32(q.x, p.x)), abs32(wrapSub32(q.y, p.y))); };
    if (span(a, b) == 0 || span(c, d) == 0) return -100;
    const int32_t dx = wrapSub32(b.x, a.x), dy = wrapSub32(b.y, a.y);
    const int32_t ex = wrapSub32(c.x, d.x), ey = wrapSub32(c.y, d.y);
    const int32_t q = wrapSub32(wrapMul32(dy, ex), wrapMul32(dx, ey));
    if (q == 0) return -10;
    const int32_t xn = wrapSub32(wrapMul32(wrapAdd32(wrapMul32(dx, wrapSub32(c.y, a.y)), wrapMul32(a.x, dy)), ex),
                                 wrapMul32(wrapMul32(dx, ey), c.x));
    const int32_t yn = wrapSub32(wrapMul32(wrapAdd32(wrapMul32(dx, a.y), wrapMul32(wrapSub32(c.x, a.x), dy)), ey),
                                 wrapMul32(wrapMul32(ex, dy), c.y));
    const int32_t yd = wrapSub32(wrapMul32(dx, ey), wrapMul32(ex, dy));
    const int32_t x = div32(xn, q);
    const int32_t y = div32(yn, yd);  // yd is -q, never 0 here
    // Written for the result -1 too; with -100 and -10 the caller's point stays as it was.
    targetPt = P(x, y);
    // The product is positive when v lies on the same side of both ends; on an end it is 0, which
    // counts as within.
    const auto outside = [](int32_t v, int32_t e1, int32_t e2) {
        return wrapMul32(wrapSub32(v, e1), wrapSub32(v, e2)) > 0;
    };
    if (outside(x, a.x, b.x) || outside(x, c.x, d.x) || outside(y, a.y, b.y) || outside(y, c.y, d.y)) return -1;
    return 1;
}
