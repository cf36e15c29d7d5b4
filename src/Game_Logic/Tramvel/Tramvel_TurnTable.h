#pragma once
// The Tramvel prize wheel: up to 15 plates 24 degrees apart. A turn spins four
// whole turns plus the plates from the last prize to the new one, timed by a
// scene curve on a clock at half the frame time; every 12 degrees travelled it
// ticks with a strength that follows the wheel's speed.
#include <cstdint>

#include "Game_Logic/Utils/ValueHandlers.h"
#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class Tramvel_TurnTable : public engine::Component {
public:
    static constexpr float PLATE_ANGLE = 24;

    engine::Curve _TurnCurve;  // share of the turn's time -> share of its angle
    int32_t m_iID = 1;         // the plate to turn to, 1 to 15
    VoidIntHandler OnTurn_Enter;
    VoidFloatHandler OnTurn_Ut;
    VoidIntHandler OnTurn_Exit;
    VoidIntHandler OnTurn_ExitArrow;
    float m_dRotateAngle = 0;  // degrees of the current turn
    float m_dRotateTime = 5;   // on the turn clock
    float m_dCurTime = 0;
    bool m_bIsUpdating = false;
    float m_dCurAngle = 0;
    int32_t m_ilastId = 1;
    float m_lastFramAnger = 0;
    float m_fAcuAnger = 0;  // travelled since the last tick

    // The pointer listens beside the scripts' callbacks, after them, so a
    // script setting a callback never unhooks it.
    engine::lua::Event<float> utListeners;
    engine::lua::Event<int32_t> exitArrowListeners;

    void onStart() override { m_ilastId = m_iID; }
    void onLateUpdate() override;

    void PlayTurn() { Enter_Turn(m_iID); }
    void Enter_Turn(int32_t Id);
    void Ut_Turn(float value);
    void Exit_Turn(int32_t Id);
};
