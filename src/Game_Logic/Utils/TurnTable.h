#pragma once
// A prize wheel of equal plates spun about its local z axis so that a chosen
// plate ends under a fixed pointer: a designer curve of the spin's progress, on
// a clock at half the frame time, a random landing offset inside the plate, a
// kick to the pointer each time a peg passes, and a report (event 319) when a
// spin lands off its plan. Angles in degrees; negative turns clockwise.
#include <cstdint>

#include "Game_Logic/Utils/ValueHandlers.h"
#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class TurnTable : public engine::Component {
public:
    static constexpr int32_t EVENT_OFF_PLAN_LANDING = 319;

    engine::Curve _TurnCurve;  // share of the spin's time -> share of the rotation
    float PLATE_ANGLE = 20;
    float Ut_ANGLE = 20;               // rotation between two peg kicks
    float Ut_OFFSET = 0;               // counted as done towards the first kick
    float Ut_ACCULATED_PARAM = 50;     // divisor of a kick's angular speed
    int32_t m_iID = 1;
    float m_dRotateTime = 1.2f;        // on the spin clock (half the frame time)
    float m_dRotateCount = 2;          // whole turns before the plate distance
    float m_fTargetOffsetRatio = 0;    // landing spread as a share of a plate
    VoidIntHandler OnTurn_Enter;
    VoidFloatHandler OnTurn_Ut;
    VoidIntHandler OnTurn_Exit;
    VoidIntHandler OnTurn_ExitArrow;
    float m_dRotateAngle = 0;
    float m_dCurTime = 0;
    bool m_bIsUpdating = false;
    float m_dCurAngle = 0;
    int32_t m_ilastId = 1;
    float m_lastFramAnger = 0;         // kept between spins
    float m_fAcuAnger = 0;
    float m_fStartAnger = 0;           // local z at spin start, 0..360
    float m_fLastTargetOffsetAngle = 0;

    void PlayTurn() { Enter_Turn(m_iID); }
    void Enter_Turn(int32_t Id);
    void Ut_Turn(float value);
    void Exit_Turn(int32_t Id);
    void SetTableIndex(int32_t iId);

    // The pointer's handlers ride beside the scripts' callbacks, so a script
    // setting OnTurn_Ut or OnTurn_ExitArrow never unhooks the pointer.
    engine::lua::Event<float> utListeners;
    engine::lua::Event<int32_t> exitArrowListeners;

    void onStart() override { m_ilastId = m_iID; }
    void onUpdate() override;

private:
    float drawTargetOffset() const;
    float localZ() const;
    void setLocalZ(float z);
    void reportOffPlanLanding() const;
};
