#pragma once
// A running light over a ring of items: one lit lamp steps along the ring,
// waiting between steps as a designer curve of the progress says (on a clock
// at half the frame time), for whole laps, and stops on the chosen item.
// RunningLamp and TurnLamp (with a dimming mask per item) share the run.
#include <cstdint>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class SceneObject;
}

class LampRun : public engine::Component {
public:
    using EnterCallback = engine::lua::Callback<void(int32_t)>;
    using PairCallback = engine::lua::Callback<void(int32_t, int32_t)>;

    engine::Curve m_lampCurve;
    std::vector<engine::Ref<engine::SceneObject>> m_objLamp;
    std::vector<engine::Ref<engine::SceneObject>> m_objMask;  // TurnLamp only
    std::vector<engine::Ref<engine::SceneObject>> m_objItem;
    float m_fSpaceTime = 0.05f;  // kept for the scenes; nothing reads it
    int32_t m_iIndex = 0;
    float m_fDeltaTime = 0;
    int32_t m_iCurTimes = 0;
    int32_t m_iTotalTimes = 3;
    bool m_bIsUpdating = false;
    int32_t m_iParm = 0;
    PairCallback OnTurn_Item;

    void onUpdate() override;

protected:
    int32_t lampCount() const { return static_cast<int32_t>(m_objLamp.size()); }
    void begin(int32_t parm, int32_t steps);
    void lampsOff();
    virtual float waitAt(float progress) const { return m_lampCurve.evaluate(progress); }
    virtual float litScale() const = 0;
    virtual void finish() = 0;
};

class RunningLamp : public LampRun {
public:
    int32_t m_iReplaceWildIndex = 0;
    float m_iScale = 1;
    EnterCallback OnTurn_Enter;
    PairCallback OnTurn_Exit;

    void Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iDefautSheaves);
    void Exit_Turn(int32_t iIndex, int32_t iParm);

protected:
    float litScale() const override { return m_iScale; }
    void finish() override { Exit_Turn(m_iReplaceWildIndex, m_iParm); }
};

class TurnLamp : public LampRun {
public:
    int32_t m_iLampIndex = 0;
    int32_t m_iLastLampIndex = 0;
    float m_scale = 1;
    float m_defaultTime = 1;
    int32_t m_defaultSheaves = 3;
    bool m_reset = true;
    EnterCallback OnTurnEnter;
    PairCallback OnTurnExit;

    void onStart() override { m_iLastLampIndex = m_iLampIndex; }
    void EnterTurn(int32_t iIndex, int32_t iParm);
    void ExitTurn(int32_t iIndex, int32_t iParm);

protected:
    float waitAt(float progress) const override { return m_lampCurve.evaluate(progress * m_defaultTime); }
    float litScale() const override { return m_scale; }
    void finish() override { ExitTurn(m_iLampIndex, m_iParm); }
};
