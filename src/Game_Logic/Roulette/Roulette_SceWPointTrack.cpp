/*
 * Tunes the look-ahead of the final path's follower while random speed is on, and extends its
 * remaining time on request.
 */
#include "Game_Logic/Roulette/Roulette_SceWPointTrack.h"

void Roulette_SceWPointTrack::adjustLookAhead() {
    if (!m_bRandSpeed) return;
    if (m_fRandomTime <= 0) m_fLookAheadForTargetOffset -= 3;
    if (m_fRandomTime >= 0.6f && m_fLeftTime > 0) {
        m_fRandomTime = 0;
        if (m_fLeftDistance > 0 && m_fUtTime > 0)
            m_fLookAheadForTargetOffset = 2 * m_fLeftDistance / (m_fLeftTime / m_fUtTime);
    }
    m_fRandomTime += m_fUtTime;
}

void Roulette_SceWPointTrack::AddTime(float a) {
    // a counts steps: 10 steps of 0.025 add 0.25.
    m_fLeftTime += a * m_fUtTime;
    CalcAverageSpeed();
}
