#include "Delay.h"

#include "FrameHelperBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

// The delayed show is a call by registered name, which keeps running while the
// object is hidden.
Delay::Delay() { registerFrameHelperBindings(); }

void Delay::onStart() { InvokeDelayFunc(); }

void Delay::onEnable() {
    if (!m_bFlag) return;
    InvokeDelayFunc();
    m_bFlag = false;
}

void Delay::InvokeDelayFunc() {
    tmStartTime = engine::Time::time();
    tmCostTime = 0;
    iState = 1;
    if (!_pause) {
        sceneObject()->setActive(false);
        cancelInvoke(kShowMethod);
        invoke(kShowMethod, delayTime);
    } else {
        tmStartTime = 0;
        tmCostTime = 0;
        iState = 2;
    }
}

void Delay::DelayShow() {
    tmStartTime = 0;
    tmCostTime = 0;
    iState = 3;
    sceneObject()->setActive(true);
    m_bFlag = true;
}

void Delay::setPause(bool value) {
    if (value && iState == 1) {
        cancelInvoke(kShowMethod);
        tmCostTime = engine::Time::time() - tmStartTime;
        tmStartTime = 0;
        iState = 2;
    } else if (!value && iState == 2) {
        cancelInvoke(kShowMethod);
        tmStartTime = engine::Time::time();
        iState = 1;
        invoke(kShowMethod, delayTime - tmCostTime);
    }
    _pause = value;
}
