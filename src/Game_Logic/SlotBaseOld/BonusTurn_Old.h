#pragma once
// The chasing light of a bonus ring: a lit head with a short lit tail runs
// round the lamps, paced by a timing curve over the run's progress, for a
// number of full laps and on to the target lamp. Stepped in the fixed step.
#include <cstdint>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class BonusTurn_Old : public engine::Component {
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
    engine::lua::Callback<void(int32_t)> OnTurn_Enter;
    engine::lua::Callback<void(int32_t, int32_t)> OnTurn_Exit;
    engine::lua::Callback<void(int32_t)> OnSound_Play;

    void Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iStartIndex, int32_t iDefautSheaves);
    void Exit_Turn(int32_t iIndex, int32_t iParm);
    void PlaySound(int32_t iIndex);
    engine::Task WaitAndPrint(float waitTime, int32_t i);
    // Lit lamps behind the head after c steps with r left.
    static int32_t tailLength(int32_t stepsDone, int32_t stepsLeft);

    void onFixedStep() override;

private:
    int32_t lampCount() const { return static_cast<int32_t>(m_objLamp.size()); }
    void paint();
    void setLamp(int32_t i, bool lit);
};
