/*
 * Runs one spin of the wheel at a time and reports it to scripts and to the listeners. Enter_Turn
 * fixes the total angle and sets m_bIsUpdating; onLateUpdate then turns the node each frame, sends
 * ticks through Ut_Turn and calls Exit_Turn once the clock runs out. The plate reached is kept in
 * m_ilastId, from which the next turn is measured.
 */
#include "Game_Logic/Tramvel/Tramvel_TurnTable.h"

#include <algorithm>
#include <cmath>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Tramvel_TurnTable::Enter_Turn(int32_t Id) {
    m_bIsUpdating = true;
    m_iID = Id;
    m_dCurTime = 0;
    m_fAcuAnger = 0;
    // Plate numbers come from the scripts: their difference is taken in float.
    const float plates = static_cast<float>(Id) - static_cast<float>(m_ilastId);
    // The fmod keeps the resting angle of the last turn. From plate 1 to 4 at angle 0 gives 1440 +
    // 72 = 1512; going on to plate 2 gives 72 + 1440 - 48 = 1464, which rests at 24, one plate
    // from the start.
    m_dRotateAngle = std::fmod(m_dRotateAngle, 360.0f) + 1440 + plates * PLATE_ANGLE;
    Utilities::callLogged("Tramvel_TurnTable.OnTurn_Enter", OnTurn_Enter, Id);
}

void Tramvel_TurnTable::Ut_Turn(float value) {
    Utilities::callLogged("Tramvel_TurnTable.OnTurn_Ut", OnTurn_Ut, value);
    utListeners.invoke(value);
}

void Tramvel_TurnTable::Exit_Turn(int32_t Id) {
    // The state is settled before the callbacks run, so a script that starts the next turn from
    // one of them measures from the plate just reached and its turn is not switched off again.
    m_bIsUpdating = false;
    m_dCurTime = 0;
    m_ilastId = m_iID;
    Utilities::callLogged("Tramvel_TurnTable.OnTurn_Exit", OnTurn_Exit, Id);
    Utilities::callLogged("Tramvel_TurnTable.OnTurn_ExitArrow", OnTurn_ExitArrow, Id);
    exitArrowListeners.invoke(Id);
}

void Tramvel_TurnTable::onLateUpdate() {
    if (!m_bIsUpdating) return;
    const float dt = engine::Time::deltaTime();
    // At half the frame time, an m_dRotateTime of 5 lasts ten seconds.
    m_dCurTime += dt * 0.5f;
    if (m_dCurTime <= m_dRotateTime) {
        const float t = m_dRotateTime > 0 ? std::clamp(m_dCurTime / m_dRotateTime, 0.0f, 1.0f) : 1.0f;
        m_dCurAngle = _TurnCurve.evaluate(t) * m_dRotateAngle;
    } else {
        // Lands on the exact angle whatever the curve's last value, and is read before Exit_Turn,
        // whose callbacks may set a new one.
        m_dCurAngle = m_dRotateAngle;
        Exit_Turn(m_iID);
    }
    const float a = std::fabs(m_lastFramAnger - m_dCurAngle);
    m_fAcuAnger += a;
    // At most one tick a frame: 30 degrees in one frame sends one tick and carries 6 over. With 12
    // gathered, 6 of them in a frame of 0.02 s, the strength is 12 * (6 / 0.02 / 50) = 72.
    if (m_fAcuAnger >= 12) {
        if (dt > 0) Ut_Turn(m_fAcuAnger * (a / dt / 50));
        m_fAcuAnger = std::fmod(m_fAcuAnger, 12.0f);
    }
    m_lastFramAnger = m_dCurAngle;
    engine::Vector3 e = transform()->localEulerAngles();
    e.z = -m_dCurAngle;
    transform()->setLocalEulerAngles(e);
}
