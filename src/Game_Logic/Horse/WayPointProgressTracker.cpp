/*
 * Moves one horse along the circuit in fixed steps. InitPlayVariable sets the distance, time and
 * first pace, and has to succeed before UtTrack does anything useful. Each UtTrack call updates
 * the remaining time and distance, may change the look-ahead, places the target that far in front
 * of the progress, and then lets the progress follow the horse.
 */
#include "Game_Logic/Horse/WayPointProgressTracker.h"

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"

void WayPointProgressTracker::InitCircuitLength(int32_t iStartIndex, int32_t iEndIndex) {
    if (auto* circuit = pCircuit.get()) circuit->SetTotalCircuitLength(iStartIndex, iEndIndex);
}

bool WayPointProgressTracker::InitPlayVariable(float fUtTime, float fLeftTime, float iDistance) {
    WayPointCircuit* circuit = pCircuit.get();
    const float length = circuit ? circuit->fTotalCircuitLength : 0.0f;
    // The negated comparisons also refuse NaN, and a null circuit counts as length 0, so the
    // circuit can be used freely below.
    if (!(fUtTime > 0) || !(fLeftTime > 0) || !(length > 0)) {
        LogManager::getInst()->LogError("======= InitPlayVariable ======= fUtTime = " + engine::formatNumber(fUtTime) +
                                        " iLeftTime = " + engine::formatNumber(fLeftTime) +
                                        " fTotalCircuitLength = " + engine::formatNumber(length) + " is not valid!!!");
        return false;
    }
    m_fUtTime = fUtTime;
    m_fLeftTime = fLeftTime;
    m_fProgressDistance = 0;
    m_fAllDistance = m_fLeftDistance = length + iDistance;
    m_iCurrPointIndex = 0;
    if (auto* target = pTarget.get(); target && !circuit->pWayPoints.empty())
        if (auto* first = circuit->pWayPoints[0].get()) target->setLocalPosition(first->localPosition());
    CalcAverageSpeed();
    m_fRandTime = GetRandTime();
    m_bEnd = false;
    return true;
}

void WayPointProgressTracker::CalcAverageSpeed() {
    // The factor 2 matches UtTrack, where progress gains half the gap to the horse. On a straight
    // stretch with 3000 units, 30 seconds and steps of 0.02, 1500 steps remain; the look-ahead is
    // 4, progress gains 2 a step and covers 3000.
    if (m_fLeftDistance > 0 && m_fLeftTime > 0 && m_fUtTime > 0)
        m_fLookAheadForTargetOffset = 2 * m_fLeftDistance / (m_fLeftTime / m_fUtTime);
}

float WayPointProgressTracker::GetRandTime() const {
    // A minimum below 1 or a reversed range gives a fixed interval of 1 second.
    if (fMinTime >= 1 && fMaxTime >= fMinTime) return engine::Random::range(fMinTime, fMaxTime);
    return 1;
}

void WayPointProgressTracker::GetRandSpeed() {
    if (bRandSpeed && fMinSpeed > 0 && fMaxSpeed >= fMinSpeed)
        m_fLookAheadForTargetOffset = engine::Random::range(fMinSpeed, fMaxSpeed);
}

void WayPointProgressTracker::AddSpeed(float speed) {
    if (m_fLeftTime > fProtectTime && m_fLeftDistance > fProtectDistance) m_fLookAheadForTargetOffset += speed;
}

void WayPointProgressTracker::UtTrack() {
    WayPointCircuit* circuit = pCircuit.get();
    if (!circuit || m_fLeftTime <= 0 || m_fLeftDistance <= 0) return;
    m_fLeftTime -= m_fUtTime;
    m_fRandTime -= m_fUtTime;
    // This uses the progress reached by the end of the previous step.
    m_fLeftDistance = m_fAllDistance - m_fProgressDistance;
    // m_bEnd lets this block run once, so the closing pace is worked out a single time and then
    // kept.
    if (!m_bEnd && (m_fLeftTime <= fProtectTime || m_fLeftDistance <= fProtectDistance)) {
        m_bEnd = true;
        // Both clocks now fall by the same amount, so the random one cannot run out while race
        // time is left.
        m_fRandTime = m_fLeftTime;  // no random speed after this
        CalcAverageSpeed();
    }
    if (m_fLeftTime > 0 && m_fRandTime <= 0) {
        m_fRandTime = GetRandTime();
        GetRandSpeed();
    }
    passWayPoint();
    if (auto* target = pTarget.get())
        target->setLocalPosition(circuit->GetRoutePoint(m_fProgressDistance + m_fLookAheadForTargetOffset).pPosition);
    m_pProgressPoint = circuit->GetRoutePoint(m_fProgressDistance);
    const engine::Vector3 back = m_pProgressPoint.pPosition - transform()->localPosition();
    // A negative dot product means the horse is ahead of the progress point; otherwise the
    // progress waits for it.
    if (engine::Vector3::dot(back, m_pProgressPoint.pDirection) < 0) m_fProgressDistance += 0.5f * back.magnitude();
}

void WayPointProgressTracker::passWayPoint() {
    const auto& points = pCircuit->pWayPoints;
    if (points.empty()) return;
    // The index keeps growing over the laps, so the modulo finds the point: with 10 points, index
    // 9 leads to point 0.
    const size_t next = (static_cast<size_t>(m_iCurrPointIndex) + 1) % points.size();
    engine::Transform* point = points[next].get();
    if (!point || engine::Vector3::distance(transform()->localPosition(), point->localPosition()) >= fPassValue) return;
    ++m_iCurrPointIndex;
    Utilities::callLogged("WayPointProgressTracker.onPassPoint", onPassPoint, m_iCurrPointIndex);
}
