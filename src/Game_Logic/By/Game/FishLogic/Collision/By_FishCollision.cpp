/*
 * Tests integer outlines against another outline, a point or a circle. The outline, point and
 * segment tests hand over to the shared geometry helpers, the first two with the same row-end
 * rule. The circle test is worked out here edge by edge: distance to the edge's line first, then
 * whether the circle's crossings overlap the edge's extent.
 */
#include "Game_Logic/By/Game/FishLogic/Collision/By_FishCollision.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/FishOutlineGeometry.h"
#include "engine/core/Numeric.h"

using P = By_CollisionPoint;

namespace {
// Whole-number cut toward zero of a double, inside int64.
int64_t trunc64(double v) { return engine::truncToInt64(v); }

// Integer division cut toward zero; never by zero (a is at least 1).
int64_t div64(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }
}  // namespace

bool By_FishCollision::OccurCollision(const By_Outline& vPtFish, const By_Outline& vPtBullet) {
    return fish_outline::OccurCollision(vPtFish, vPtBullet, fish_outline::RowEndRule::CountIfGrazing);
}

int32_t By_FishCollision::PtInRegion(const By_Outline& vPtObject, int32_t iX, int32_t iY) {
    return fish_outline::PtInRegion(vPtObject, iX, iY, fish_outline::RowEndRule::CountIfGrazing);
}

// Divides twice the triangle's area by its base, which gives the distance to the endless line
// through a and b, not to the segment. With a (0,0), b (10,0) and c (4,3), num is 30 and den is
// 10, so the result is 3.
float By_FishCollision::FishDistance(P a, P b, P c) {
    const double ax = a.x, ay = a.y, bx = b.x, by = b.y, cx = c.x, cy = c.y;
    const double num = std::fabs(by * ax + cx * (ay - by) + cy * (bx - ax) - bx * ay);
    const double den = std::sqrt((ay - by) * (ay - by) + (bx - ax) * (bx - ax));
    return static_cast<float>(num / den);
}

bool By_FishCollision::PtInCircle(const By_Outline& pts, P c, int32_t iRound) {
    const size_t n = pts.size();
    const double r = iRound;
    for (size_t i = 0; i < n; ++i) {
        const P& A = pts[i];
        const P& B = pts[(i + 1 == n) ? 0 : i + 1];
        const float dist = FishDistance(A, B, c);
        // Written as a negation because a NaN distance fails every comparison and must be skipped
        // too.
        if (!(dist <= static_cast<float>(iRound))) continue;  // also a zero-length edge
        // A vertical edge has no slope, so the y ranges are compared. For an edge at x 3 from y 0
        // to 10, centre (0,12) and radius 5, h is 4 and the circle covers 8 to 16, which is a hit.
        if (A.x == B.x) {
            const double dx = double(A.x) - double(c.x);
            const double under = r * r - dx * dx;
            if (under < 0) continue;
            const int64_t h = trunc64(std::sqrt(under));
            const int64_t lo = std::min(A.y, B.y), hi = std::max(A.y, B.y);
            if (lo <= int64_t(c.y) + h && int64_t(c.y) - h <= hi) return true;
            continue;
        }
        const double k = (double(B.y) - double(A.y)) / (double(B.x) - double(A.x));
        const double b = double(B.y) - k * double(B.x);
        const double m = b - double(c.y);
        const double cx = c.x;
        // Putting y = kx + b into the circle's equation gives a*x*x - q*x + (cx*cx + m*m - r*r) =
        // 0, with a and q cut to whole numbers.
        const int64_t a = trunc64(1 + k * k);
        const int64_t q = trunc64(2 * cx - 2 * k * m);
        const double d = double(q) * double(q) - 4.0 * double(a) * (cx * cx + m * m - r * r);
        if (d < 0) continue;
        const double root = std::sqrt(d);
        const int64_t x1 = div64(trunc64(double(q) - root), 2 * a);
        const int64_t x2 = div64(trunc64(double(q) + root), 2 * a);
        const int64_t lo = std::min(A.x, B.x), hi = std::max(A.x, B.x);
        // Overlapping ranges are enough, so an edge lying wholly between the two crossings also
        // counts.
        if (lo <= std::max(x1, x2) && std::min(x1, x2) <= hi) return true;
    }
    return false;
}

double By_FishCollision::Mulpti(P ps, P pe, P p) { return fish_outline::Mulpti(ps, pe, p); }

bool By_FishCollision::TwoLineIntersect(P p1, P p2, P p3, P p4) {
    return fish_outline::TwoLineIntersect(p1, p2, p3, p4);
}
