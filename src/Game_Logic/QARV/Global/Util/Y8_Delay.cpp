/*
 * m_bFlag separates an enabling that should restart the delay from one the cycle causes itself:
 * onEnable acts only when it is raised, then lowers it, so the first enabling passes untouched.
 */
#include "Game_Logic/QARV/Global/Util/Y8_Delay.h"

#include "engine/core/SceneObject.h"

namespace Y8_ArtToolKit {

namespace {
constexpr float kGlimpse = 0.01f;
}

void Y8_Delay::onStart() {
    sceneObject()->setActive(false);
    invoke("DelayFunc", delayTime);
}

void Y8_Delay::onEnable() {
    if (!m_bFlag) return;
    invoke("InvokeDelayFunc1", kGlimpse);
    m_bFlag = false;
}

// Raising the flag lets the next enabling begin a new cycle.
void Y8_Delay::Stop() {
    cancelInvoke();
    m_bFlag = true;
}

void Y8_Delay::InvokeDelayFunc1() {
    invoke("DelayFunc", delayTime);
    sceneObject()->setActive(false);
}

void Y8_Delay::DelayFunc() {
    if (FishGameStop()) return;
    // Activated before arming, so this enabling does not restart the delay.
    sceneObject()->setActive(true);
    m_bFlag = true;
}

}  // namespace Y8_ArtToolKit
