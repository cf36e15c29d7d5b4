#pragma once
// Lucky-wheel rotators: a single eased turn, and a wheel that keeps turning
// cycle after cycle until a cycle marked as the stopping one ends. Angles in
// degrees; the wheel turns clockwise (its z rotation is the negated angle).
#include <cstdint>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"

class Lb_LuckyRotate : public engine::Component {
public:
    engine::Curve rotateCurve;  // elapsed fraction -> turned fraction
    float duration = 0.0f;
    float rotateAngle = 0.0f;
    int32_t state = 0;  // 1 while turning
    float passTime = 0.0f;
    engine::Callback<void()> onRotateEnd;
    engine::Callback<void(float)> onRotateStep;  // every frame of the turn but the last

    void start(float durate, float angle);
    void onUpdate() override;
};

class Lb_LuckyRotateNew : public engine::Component {
public:
    enum ROLL_STATE : int32_t { STOP = 0, ROLL = 1 };

    engine::Curve rotateCurve;
    float m_fDuration = 0.0f;
    float m_fPassTime = 0.0f;
    float m_fRotateAngle = 0.0f;
    float m_fCurrAngle = 0.0f;
    ROLL_STATE m_iState = STOP;
    bool m_bStop = true;  // this cycle is the stopping one (eased by the curve)
    engine::Callback<void()> onRotateEnd;
    engine::Callback<void(float)> onRotateStep;

    void StartRoll(float fDuration, float fAngle, bool bStop);
    // Makes the running cycle the last one, keeping its elapsed time.
    void StopRoll(float fAngle);
    void onUpdate() override;
    void onDisable() override { m_iState = STOP; }
};
