/*
 * Carries one coin along two curves held as lists of points. Init works out the geometry and
 * builds the first curve; DoUpdate turns elapsed time into whole steps, builds the second curve
 * when the first runs out, and at its end places the coin on the target and calls the finish
 * function.
 */
#include "PexaBase5/AnimationPlay/CoinMove.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Utilities {

using engine::Vector3;

void CoinMove::Init(engine::Transform* trans, int32_t pointCount, int32_t firstPoint, Vector3 start, Vector3 end,
                    Vector3 offset1, Vector3 offset2, float startScale, float endScale, float scaleRate,
                    float oneFrameTime) {
    m_sTrans = trans;
    m_fStartScale = startScale;
    m_fEndScale = endScale;
    m_fScaleRate = scaleRate;
    m_fOneFrameTime = oneFrameTime;
    m_sStartPos = start;
    m_sEndPos = end;
    // Along one axis from 0 to 100 the centre is 50 and the two control points are 25 + offset1
    // and 75 + offset2.
    m_sCenterPos = (start + end) / 2;
    m_sStagePos1 = (start + m_sCenterPos) / 2 + offset1;
    m_sStagePos2 = (end + m_sCenterPos) / 2 + offset2;
    m_iCurrPoint = 0;
    m_fMoveTime = 0;
    m_fFrameTime = 0;
    m_eState = COIN_FLY_STAGE1;
    // Without a point or a positive step the coin could never move along: it stays put.
    if (pointCount < 1 || !(oneFrameTime > 0)) {
        ENGINE_LOG_ERROR("CoinMove: {} points of {} s cannot make a path", pointCount, oneFrameTime);
        m_iPointCount = 0;
        m_arrPoints.clear();
        // The end state makes DoUpdate return at once, so OnMoveFinish is not called for such a
        // coin.
        m_eState = COIN_FLY_END;
        return;
    }
    m_iPointCount = pointCount;
    buildCurve(start, m_sStagePos1, m_sCenterPos);
    if (firstPoint > 0 && firstPoint < pointCount) {
        m_iCurrPoint = firstPoint;
        place(m_arrPoints[static_cast<size_t>(firstPoint)]);
    }
}

void CoinMove::buildCurve(Vector3 a, Vector3 b, Vector3 c) {
    m_arrPoints.assign(static_cast<size_t>(m_iPointCount), Vector3{});
    const float n = static_cast<float>(m_iPointCount);
    for (int32_t i = 0; i < m_iPointCount; ++i) {
        // t stays below 1: four points give 0, 0.25, 0.5 and 0.75. The curve's end c is the next
        // curve's first point, or is set by DoUpdate when the flight ends.
        const float t = static_cast<float>(i) / n, u = 1 - t;
        m_arrPoints[static_cast<size_t>(i)] = a * (u * u) + b * (2 * t * u) + c * (t * t);
    }
}

void CoinMove::place(Vector3 p) {
    if (m_sTrans) m_sTrans->setPosition(p);
}

void CoinMove::RegisterFunc(int32_t index, FinishFunc func) {
    m_iIndex = index;
    OnMoveFinish = std::move(func);
}

void CoinMove::DoUpdate() {
    if (m_eState == COIN_FLY_END || !(m_fOneFrameTime > 0)) return;
    const float dt = engine::Time::deltaTime();
    m_fMoveTime += dt;
    m_fFrameTime += dt;
    if (m_fFrameTime < m_fOneFrameTime) return;
    // With a step of 0.03 and 0.1 gathered, s is 3 and 0.01 stays for the next frame, so no time
    // is lost at uneven frame rates.
    const int32_t s = engine::truncToInt32(m_fFrameTime / m_fOneFrameTime);
    m_fFrameTime -= static_cast<float>(s) * m_fOneFrameTime;
    if (m_fStartScale > m_fEndScale)
        m_fStartScale = std::max(m_fEndScale, m_fStartScale - m_fOneFrameTime * m_fScaleRate * static_cast<float>(s));
    // Wide, so a huge step count ends the flight instead of wrapping around.
    int64_t point = static_cast<int64_t>(m_iCurrPoint) + s;
    // One long frame can cross both curves: with 10 points, point 23 becomes 13 on the second
    // curve, then 3, which ends the flight.
    while (point >= m_iPointCount) {
        point -= m_iPointCount;
        if (m_eState == COIN_FLY_STAGE1) {
            m_eState = COIN_FLY_STAGE2;
            buildCurve(m_sCenterPos, m_sStagePos2, m_sEndPos);
        } else {
            m_eState = COIN_FLY_END;
            m_iCurrPoint = static_cast<int32_t>(std::min<int64_t>(point, m_iPointCount));
            place(m_sEndPos);
            // Comes last because the callback may start a new flight; nothing of this coin is
            // touched after it.
            callLogged("CoinMove.OnMoveFinish", OnMoveFinish, m_iIndex, m_fMoveTime);
            return;
        }
    }
    m_iCurrPoint = static_cast<int32_t>(point);
    if (static_cast<size_t>(m_iCurrPoint) < m_arrPoints.size()) place(m_arrPoints[static_cast<size_t>(m_iCurrPoint)]);
    if (m_sTrans) m_sTrans->setLocalScale({m_fStartScale, m_fStartScale, m_fStartScale});
    ++m_iCurrPoint;
}

}  // namespace Utilities
