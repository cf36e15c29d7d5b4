/*
 * Runs a follower along a circuit by counted steps. InitPlayVariable must succeed first, since it
 * turns length and time into the look-ahead. UtTrack then spends one step of time, places the
 * target and moves the progress.
 */
#include "Game_Logic/Utils/WayPointFollower.h"

#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

void WayPointFollower::InitCircuitLength(int32_t iStartIndex, int32_t iEndIndex) {
    if (auto* circuit = pCircuit.get()) circuit->SetTotalCircuitLength(iStartIndex, iEndIndex);
}

bool WayPointFollower::InitPlayVariable(float fUtTime, float fLeftTime, int32_t) {
    const float length = pCircuit ? pCircuit->fTotalCircuitLength : 0.0f;
    if (!(fUtTime > 0) || !(fLeftTime > 0) || !(length > 0)) {
        LogManager::getInst()->LogError("======= InitPlayVariable ======= fUtTime = " + engine::formatNumber(fUtTime) +
                                        " iLeftTime = " + engine::formatNumber(fLeftTime) +
                                        " fTotalCircuitLength = " + engine::formatNumber(length) + " is not valid!!!");
        return false;
    }
    m_fLeftTime = fLeftTime;
    m_fUtTime = fUtTime;
    m_fAllDistance = m_fLeftDistance = length;
    m_fProgressDistance = 0;
    // The inner quotient is the number of steps. Twice the distance per step is needed because
    // progress closes half the gap: 100 units in 2 s at 0.02 s is 100 steps, so the look-ahead is
    // 2 and progress gains 1 a step while the object keeps up with the target.
    m_fLookAheadForTargetOffset = 2 * m_fLeftDistance / (m_fLeftTime / m_fUtTime);
    onPrepared();
    return true;
}

void WayPointFollower::CalcAverageSpeed() {
    if (m_fLeftDistance > 0 && m_fLeftTime > 0 && m_fUtTime > 0)
        m_fLookAheadForTargetOffset = 2 * m_fLeftDistance / (m_fLeftTime / m_fUtTime);
}

void WayPointFollower::UtTrack() {
    WayPointCircuit* circuit = pCircuit.get();
    if (m_fLeftTime <= 0 || !circuit) return;
    m_fLeftTime -= m_fUtTime;
    m_fLeftDistance = m_fAllDistance - m_fProgressDistance;
    if (auto* target = pTarget.get())
        target->setLocalPosition(circuit->GetRoutePosition(m_fProgressDistance + m_fLookAheadForTargetOffset));
    // Runs after the target is placed, so a look-ahead changed here counts from the next step.
    adjustLookAhead();
    m_pProgressPoint = circuit->GetRoutePoint(m_fProgressDistance);
    m_fProgressDistance += 0.5f * engine::Vector3::distance(m_pProgressPoint.pPosition, transform()->localPosition());
}
