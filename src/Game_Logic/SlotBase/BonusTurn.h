#pragma once
// A ring of lamps run as a bonus wheel in the fixed time step: the lit head
// steps on whenever its time on a lamp reaches the chosen speed curve's value
// at the run's progress, trails a tail of lit lamps that shrinks over the last
// steps, and stops on the lamp the scripts chose.
#include <cstdint>

#include "Game_Logic/Utils/ValueHandlers.h"
#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

class BonusTurn : public engine::Component {
public:
    engine::Array<engine::Curve> m_lampCurve;
    engine::Array<engine::Ref<engine::SceneObject>> m_objLamp;
    float m_fSpaceTime = 0.05f;
    int32_t m_iIndex = 0;
    float m_fDeltaTime = 0;
    int32_t m_iCurTimes = 0;
    int32_t m_iTotalTimes = 3;
    bool m_bIsUpdating = false;
    int32_t m_iReplaceWildIndex = 0;
    int32_t m_iStartIndex = 0;
    int32_t m_iParm = 0;
    VoidIntHandler OnTurn_Enter;
    engine::lua::Callback<void(int32_t, int32_t)> OnTurn_Exit;
    VoidIntHandler OnSound_Play;

    void Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iStartIndex, int32_t iDefautSheaves);
    void Exit_Turn(int32_t iIndex, int32_t iParm);
    void PlaySound(int32_t iIndex) { if (OnSound_Play) OnSound_Play(iIndex); }
    void onFixedStep() override;

    // Lamps behind the head that are lit after `done` of `total` steps.
    static int32_t tailLength(int32_t done, int32_t total);

private:
    int32_t lampCount() const { return static_cast<int32_t>(m_objLamp.size()); }
    float stepTime() const;
    void paint();
};
