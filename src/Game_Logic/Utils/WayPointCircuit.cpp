/*
 * Treats the way points as a closed loop and turns a travelled distance into a position and
 * direction on it. Positions and running distances are cached on the first route query, and later
 * queries search that table. The measured total length is separate: it covers a chosen index range
 * and does not feed the route lookup. All positions are local to the way points' parents.
 */
#include "Game_Logic/Utils/WayPointCircuit.h"

#include <algorithm>

#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/text/NumberFormat.h"

namespace {

// The modulo closes the loop, so index n is point 0 again. The list must not be empty; callers
// check this first.
engine::Transform* wayPoint(const std::vector<engine::Ref<engine::Transform>>& points, size_t k) {
    return points[k % points.size()].get();
}

}  // namespace

void WayPointCircuit::CachePositionsAndDistances() {
    const size_t n = pWayPoints.size();
    if (n == 0) {
        LogManager::getInst()->LogError("======= CachePositionsAndDistances ======= pWayPoints is not Valid!!!");
        return;
    }
    m_iNumPoints = static_cast<int32_t>(n);
    // One extra entry repeats the first point and holds the full loop length. A square with sides
    // of 10 gives distances 0, 10, 20, 30, 40.
    m_pPoints.assign(n + 1, engine::Vector3{});
    m_pDistances.assign(n + 1, 0.0f);
    float sum = 0;
    for (size_t j = 0; j <= n; ++j) {
        engine::Transform* a = wayPoint(pWayPoints, j);
        engine::Transform* b = wayPoint(pWayPoints, j + 1);
        if (!a || !b) continue;
        m_pPoints[j] = a->localPosition();
        m_pDistances[j] = sum;
        sum += engine::Vector3::distance(a->localPosition(), b->localPosition());
    }
}

void WayPointCircuit::SetTotalCircuitLength(int32_t iStartIndex, int32_t iEndIndex) {
    fTotalCircuitLength = 0;
    const int64_t n = static_cast<int64_t>(pWayPoints.size());
    if (iStartIndex < 0 || iStartIndex >= iEndIndex || iStartIndex >= n) {
        LogManager::getInst()->LogError("======= SetTotalCircuitLength ======= iStartIndex = " + std::to_string(iStartIndex) +
                                        " iEndIndex = " + std::to_string(iEndIndex) + " is not valid!!!");
        return;
    }
    // The end index may exceed the number of points: with 4 points, 0 to 8 measures two laps.
    for (int64_t k = iStartIndex; k < iEndIndex; ++k) {
        engine::Transform* a = wayPoint(pWayPoints, static_cast<size_t>(k));
        engine::Transform* b = wayPoint(pWayPoints, static_cast<size_t>(k + 1));
        if (a && b) fTotalCircuitLength += engine::Vector3::distance(a->localPosition(), b->localPosition());
    }
}

engine::Vector3 WayPointCircuit::GetRoutePosition(float dist) {
    // Zero also means not cached yet, so a loop without length rebuilds its table on each call.
    if (m_pLength == 0) {
        CachePositionsAndDistances();
        if (!m_pDistances.empty()) m_pLength = m_pDistances.back();
    }
    if (m_pPoints.empty()) return {};
    const int32_t n = static_cast<int32_t>(m_pPoints.size()) - 1;
    // A loop of no length has one place.
    if (!(m_pLength > 0)) return m_pPoints[0];
    // Wraps the distance into one lap: on a loop of 40, 45 becomes 5.
    dist = engine::math::repeat(dist, m_pLength);

    int32_t c = 0;
    while (c < n && m_pDistances[c] < dist) ++c;
    // On that square, 15 stops at c = 2, giving p1n = 1 and i = 0.5. Distance 0 stops at c = 0,
    // where p1n wraps to 3 and i becomes (0 - 30) / -30 = 1, which is exactly point 0.
    p1n = (c - 1 + n) % n;
    p2n = c;
    const float span = m_pDistances[c] - m_pDistances[p1n];
    i = span == 0 ? 0.0f : std::clamp((dist - m_pDistances[p1n]) / span, 0.0f, 1.0f);
    if (!m_bSmoothRoute) return engine::Vector3::lerp(m_pPoints[p1n], m_pPoints[p2n], i);
    p0n = (c - 2 + n) % n;
    // c can equal n, the repeated entry, so it is wrapped for the curve: with n = 4 and c = 4 the
    // control points are 2, 3, 0, 1.
    p2n = c % n;
    p3n = (c + 1) % n;
    P0 = m_pPoints[p0n];
    P1 = m_pPoints[p1n];
    P2 = m_pPoints[p2n];
    P3 = m_pPoints[p3n];
    return CmullRom(P0, P1, P2, P3, i);
}

RoutePoint WayPointCircuit::GetRoutePoint(float dist) {
    const engine::Vector3 at = GetRoutePosition(dist);
    // Takes the direction from a second sample 0.1 further on; a step too short to normalize gives
    // a zero direction. This call also overwrites the stored indices and i, which then describe
    // the sample ahead.
    const engine::Vector3 delta = GetRoutePosition(dist + 0.1f) - at;
    return {at, delta.magnitude() > 0.00001f ? delta.normalized() : engine::Vector3{}};
}

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape the bend.
// Evenly spaced values 0, 10, 20, 30 give 15 at t = 0.5.
engine::Vector3 WayPointCircuit::CmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                   engine::Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
