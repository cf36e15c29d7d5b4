#include "Game_Logic/Utils/TurnTable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"

namespace {
// Plate ids come from the scripts: their difference is taken in float, where it cannot overflow.
float plates(int32_t a, int32_t b) { return static_cast<float>(a) - static_cast<float>(b); }
}  // namespace

float TurnTable::drawTargetOffset() const {
    const float spread = PLATE_ANGLE * m_fTargetOffsetRatio;
    return spread / 2 - engine::Random::range(0.0f, spread);
}

float TurnTable::localZ() const { return transform()->localEulerAngles().z; }

void TurnTable::setLocalZ(float z) {
    engine::Vector3 e = transform()->localEulerAngles();
    e.z = z;
    transform()->setLocalEulerAngles(e);
}

void TurnTable::Enter_Turn(int32_t Id) {
    m_iID = Id;
    m_bIsUpdating = true;
    m_dCurTime = 0;
    m_fAcuAnger = Ut_OFFSET;
    m_fStartAnger = localZ();
    m_dRotateAngle = -360 * m_dRotateCount - PLATE_ANGLE * plates(Id, m_ilastId) - m_fLastTargetOffsetAngle;
    // The last landing's offset is undone now; left in place, every later spin
    // without a spread would undo it again and the wheel would drift off its plates.
    m_fLastTargetOffsetAngle = 0;
    if (m_fTargetOffsetRatio > 0) {
        m_fLastTargetOffsetAngle = drawTargetOffset();
        m_dRotateAngle += m_fLastTargetOffsetAngle;
    }
    Utilities::callLogged("TurnTable.OnTurn_Enter", OnTurn_Enter, Id);
}

void TurnTable::Ut_Turn(float value) {
    Utilities::callLogged("TurnTable.OnTurn_Ut", OnTurn_Ut, value);
    utListeners.invoke(value);
}

void TurnTable::Exit_Turn(int32_t Id) {
    m_bIsUpdating = false;
    m_dCurTime = 0;
    m_ilastId = m_iID;
    Utilities::callLogged("TurnTable.OnTurn_Exit", OnTurn_Exit, Id);
    Utilities::callLogged("TurnTable.OnTurn_ExitArrow", OnTurn_ExitArrow, Id);
    exitArrowListeners.invoke(Id);
}

void TurnTable::SetTableIndex(int32_t iId) {
    float delta = PLATE_ANGLE * plates(m_ilastId, iId);
    if (m_fTargetOffsetRatio > 0) {
        const float offset = drawTargetOffset();
        delta = delta - m_fLastTargetOffsetAngle + offset;
        m_fLastTargetOffsetAngle = offset;
    }
    setLocalZ(localZ() + delta);
    m_ilastId = m_iID = iId;
}

void TurnTable::onUpdate() {
    if (!m_bIsUpdating) return;
    const float dt = engine::Time::deltaTime();
    m_dCurTime += 0.5f * dt;
    float angle = 0;
    bool ended = false;
    if (m_dCurTime <= m_dRotateTime && m_dRotateTime > 0) {
        angle = m_fStartAnger + _TurnCurve.evaluate(std::clamp(m_dCurTime / m_dRotateTime, 0.0f, 1.0f)) * m_dRotateAngle;
    } else {
        angle = m_fStartAnger + m_dRotateAngle;
        ended = true;
        Exit_Turn(m_iID);
    }
    m_dCurAngle = angle;
    const float moved = std::fabs(m_lastFramAnger - angle);
    m_fAcuAnger += moved;
    if (m_fAcuAnger >= Ut_ANGLE) {
        // A stopped clock (time scale 0) gives no speed rather than an infinite one.
        const float strength = dt > 0 ? moved / dt / Ut_ACCULATED_PARAM : 0.0f;
        Ut_Turn(strength);
        m_fAcuAnger = Ut_ANGLE > 0 ? std::fmod(m_fAcuAnger, Ut_ANGLE) : 0.0f;
    }
    m_lastFramAnger = angle;
    setLocalZ(angle);
    // The rotation done (landing minus start) against the plan: the two differ
    // only when the plan changed under the spin.
    if (ended && std::fabs(m_dRotateAngle - (m_dCurAngle - m_fStartAnger)) > 0.5f) reportOffPlanLanding();
}

void TurnTable::reportOffPlanLanding() const {
    const std::string detail = engine::formatNumber(m_dRotateAngle) + "____" + engine::formatNumber(m_dCurAngle) +
                               "____" + engine::formatNumber(PLATE_ANGLE);
    if (!HallServices::sendEventLog) {
        LogManager::getInst()->LogWarning("TurnTable: no event reporter, landing not reported: " + detail);
        return;
    }
    HallServices::sendEventLog(AppInfo::iGameId, EVENT_OFF_PLAN_LANDING, detail);
}
