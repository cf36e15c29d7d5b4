/*
 * Runs timed hide and show cycles on the object these components sit on. A cycle hides the object
 * and schedules its show; the show arms m_bFlag, and the next activation uses up the flag to run
 * the cycle once more. Stop drops the pending calls and arms the flag itself.
 */
#include "Game_Logic/QARV/Global/Util/Delay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Common::Util {

namespace {
constexpr float kGlimpse = 0.01f;
}

void Delay::onStart() {
    sceneObject()->setActive(false);
    invoke("DelayShow", delayTime);
}

void Delay::onEnable() {
    if (!m_bFlag) return;
    m_bFlag = false;
    // With delayTime 1, an activation at 0 hides at 0.01 and shows at 1.01, as DelayHide schedules
    // the show.
    invoke("DelayHide", kGlimpse);
}

void Delay::Stop() {
    cancelInvoke();
    m_bFlag = true;
}

void Delay::DelayHide() {
    invoke("DelayShow", delayTime);
    sceneObject()->setActive(false);
}

void Delay::DelayShow() {
    sceneObject()->setActive(true);
    // Armed after the activation, so this activation does not restart the cycle.
    m_bFlag = true;
}

void DelayNew::onStart() {
    sceneObject()->setActive(false);
    invoke("DelayShow", delayTime);
}

void DelayNew::onEnable() {
    if (!m_bFlag) return;
    m_bFlag = false;
    invoke("DelayShow", delayTime);
    sceneObject()->setActive(false);
}

void DelayNew::Stop() {
    cancelInvoke();
    m_bFlag = true;
}

void DelayNew::DelayShow() {
    sceneObject()->setActive(true);
    m_bFlag = true;
}

void DelayAfter::onStart() {
    // With bFirstOpen false this component starts nothing itself and waits for a leader's
    // DelayShow to call its DelayHide.
    if (!bFirstOpen) return;
    Hide();
    invoke("DelayShow", delayTime);
}

void DelayAfter::onEnable() {
    if (!m_bFlag || !bFirstOpen) return;
    m_bFlag = false;
    invoke("DelayHide", kGlimpse);
}

void DelayAfter::Stop() {
    cancelInvoke();
    m_bFlag = true;
}

void DelayAfter::Hide() {
    std::vector<const DelayAfter*> seen;
    hideChain(seen);
}

// A follower list that leads back to an earlier member is scene data gone
// wrong; each member is hidden once instead of recursing without end.
void DelayAfter::hideChain(std::vector<const DelayAfter*>& seen) {
    if (std::find(seen.begin(), seen.end(), this) != seen.end()) return;
    seen.push_back(this);
    sceneObject()->setActive(false);
    for (auto& follower : delayAfters)
        if (follower) follower->hideChain(seen);
}

void DelayAfter::DelayHide() {
    invoke("DelayShow", delayTime);
    sceneObject()->setActive(false);
}

void DelayAfter::DelayShow() {
    sceneObject()->setActive(true);
    // Delays add up along the chain: with 1 s here and 2 s on the follower, the follower shows 3 s
    // after this one's wait began.
    for (auto& follower : delayAfters)
        if (follower) follower->DelayHide();
    m_bFlag = true;
}

}  // namespace Common::Util
