/*
 * Answers hit questions about outlines in whole pixels. OccurCollision looks for corners of one
 * outline inside the other, and PtInCircle compares a circle with each edge using FishDistance.
 * The remaining tests forward to the shared fish_outline helpers. The integer sums here go through
 * wrapping helpers, because plain signed overflow is undefined in C++.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_FishCollision.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numeric.h"

using engine::f32;
using engine::truncToInt32;
using engine::wrapAdd32;
using engine::wrapMul32;
using engine::wrapSub32;
using P = RiZoda1_CollisionPoint;

// Only corners are tested, so two bars crossed like a plus sign, with no corner inside the other,
// give false. An outline of one or two points can still hit, but only as points inside the other.
bool RiZoda1_FishCollision::OccurCollision(const RiZoda1_Outline& vPtFish, const RiZoda1_Outline& vPtBullet) {
    if (vPtFish.size() >= 3)
        for (const P& p : vPtBullet)
            if (PtInRegion(vPtFish, p.x, p.y) > 0) return true;
    if (vPtBullet.size() < 3 || vPtFish.empty()) return false;
    for (const P& p : vPtFish)
        if (PtInRegion(vPtBullet, p.x, p.y) > 0) return true;
    return false;
}

// Each box must belong to the outline as it is now, since a stale one could reject a real hit.
bool RiZoda1_FishCollision::OccurCollision(const RiZoda1_Outline& vPtFish, const RiZoda1_OutlineBox& fishBox,
                                           const RiZoda1_Outline& vPtBullet, const RiZoda1_OutlineBox& bulletBox) {
    // A point outside an outline's box always tests 0, so disjoint boxes cannot touch.
    if (!fishBox.Overlaps(bulletBox)) return false;
    return OccurCollision(vPtFish, vPtBullet);
}

int32_t RiZoda1_FishCollision::PtInRegion(const RiZoda1_Outline& vPtObject, int32_t iX, int32_t iY) {
    return fish_outline::PtInRegion(vPtObject, iX, iY, fish_outline::RowEndRule::CountIfGrazing);
}

float RiZoda1_FishCollision::FishDistance(P a, P b, P c) {
    // Distance from c to the endless line through a and b. For a (0,0), b (10,0), c (5,3): e is
    // 30, q is 100, and the result is 30 / 10 = 3. Equal a and b give 0 / 0, not a number.
    int32_t e = wrapSub32(wrapMul32(a.x, b.y), wrapMul32(b.x, a.y));
    e = wrapAdd32(e, wrapMul32(c.x, wrapSub32(a.y, b.y)));
    e = wrapAdd32(e, wrapMul32(c.y, wrapSub32(b.x, a.x)));
    const int32_t dy = wrapSub32(a.y, b.y), dx = wrapSub32(b.x, a.x);
    const int32_t q = wrapAdd32(wrapMul32(dy, dy), wrapMul32(dx, dx));
    const float num = std::fabs(static_cast<float>(e));
    return num / f32(std::sqrt(static_cast<double>(q)));
}

bool RiZoda1_FishCollision::PtInCircle(const RiZoda1_Outline& pts, P c, int32_t r) {
    const size_t n = pts.size();
    if (n == 0) return false;
    const float rf = static_cast<float>(r);
    const int32_t rr = wrapMul32(r, r);
    for (size_t i = 0; i < n; ++i) {
        const P& pi = pts[i];
        const P& pj = pts[(i + 1 == n) ? 0 : i + 1];
        const float d = FishDistance(pi, pj, c);
        // The line being near does not mean the edge is, so the extents are checked below.
        // Not-a-number passes this test and is caught in the vertical case.
        if (d > rf) continue;
        if (pi.x == pj.x) {
            const float h = static_cast<float>(rr) - d * d;
            if (!(h >= 0)) continue;  // also a zero-length edge (d not a number)
            // Half the chord the circle cuts from the line: radius 5 at distance 3 gives 4.
            const int32_t s = truncToInt32(std::sqrt(h));
            const int32_t lo = std::min(pi.y, pj.y), hi = std::max(pi.y, pj.y);
            if (lo <= wrapAdd32(c.y, s) && wrapSub32(c.y, s) <= hi) return true;
            continue;
        }
        const float k = static_cast<float>(wrapSub32(pj.y, pi.y)) / static_cast<float>(wrapSub32(pj.x, pi.x));
        const int32_t m = wrapSub32(wrapSub32(pj.y, wrapMul32(truncToInt32(k), pj.x)), c.y);
        // Coefficients of u*x*x - t*x + inner = 0, where the line meets the circle. For the edge
        // (0,0)-(10,0), centre (5,3) and radius 5: m = -3, t = 10, u = 1, inner = 9, D = 64, so x
        // is 9 and 1.
        const int32_t t = truncToInt32(2.0f * static_cast<float>(c.x) - 2.0f * k * static_cast<float>(m));
        const int32_t u = truncToInt32(k * k + 1.0f);
        const int32_t inner = wrapSub32(wrapAdd32(wrapMul32(c.x, c.x), wrapMul32(m, m)), rr);
        const int32_t D = wrapSub32(wrapMul32(t, t), wrapMul32(wrapMul32(4, u), inner));
        if (D < 0) continue;
        const float root = std::sqrt(static_cast<float>(D));
        const int32_t twoU = wrapMul32(2, u);
        const int32_t x1 = fish_outline::Div32(truncToInt32(static_cast<float>(t) + root), twoU);
        const int32_t x2 = fish_outline::Div32(truncToInt32(static_cast<float>(t) - root), twoU);
        const int32_t lo = std::min(pi.x, pj.x), hi = std::max(pi.x, pj.x);
        // Overlapping ranges suffice, so an edge lying wholly within the circle, say x 4 to 6
        // between 1 and 9, also counts.
        if (lo <= std::max(x1, x2) && std::min(x1, x2) <= hi) return true;
    }
    return false;
}

double RiZoda1_FishCollision::Mulpti(P ps, P pe, P p) { return fish_outline::Mulpti(ps, pe, p); }

bool RiZoda1_FishCollision::TwoLineIntersect(P p1, P p2, P p3, P p4) {
    return fish_outline::TwoLineIntersect(p1, p2, p3, p4);
}

bool RiZoda1_FishCollision::TwoPolygonIntersect(const RiZoda1_Outline& q1, const RiZoda1_Outline& q2) {
    return fish_outline::TwoPolygonIntersect(q1, q2);
}
