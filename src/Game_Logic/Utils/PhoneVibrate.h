#pragma once
// Watches the accelerometer while the checker is on: every reading goes to
// onAccChange, and a rise of more than checkValue (in g) on any axis raises
// onVibrate, at most once per checkInterval seconds of real time. A fall never
// counts. vibrate makes the handheld vibrate once.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

class PhoneVibrate : public engine::Component {
public:
    engine::Vector3 lastAcc;
    engine::Vector3 accDelta;
    float checkValue = 1.5f;
    float checkInterval = 1.2f;
    float lastCheck = 0;  // real seconds since start-up
    bool enableChecker = false;
    engine::Callback<void()> onVibrate;
    engine::Callback<void(float, float, float)> onAccChange;

    void vibrate();
    void onUpdate() override;
};
