#pragma once
// The Tramzel bingo wheel: its spinning part turns about its own up axis, and
// its own node marks the wheel's centre (one wheel at a time).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class Tramzel_WheelLogic : public engine::Component {
public:
    static engine::Ref<engine::Transform> m_tranCenter;
    float m_fAngleSpeed = 0;  // degrees per second
    engine::Ref<engine::Transform> m_tranWheelMain;

    // The centre's world position; the origin while no wheel has started.
    static engine::Vector3 GetCenterPos();

    void onStart() override { m_tranCenter = transform(); }
    void onUpdate() override;
};
