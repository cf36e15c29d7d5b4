#include "Game_Logic/Utils/MegaTorvo_AniEvent.h"

#include "engine/anim/StateAnimator.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

void MegaTorvo_AniEvent::onCreate() {
    m_pAnimator = engine::Ref<engine::StateAnimator>(sceneObject()->get<engine::StateAnimator>());
}

void MegaTorvo_AniEvent::SetEventCallback(engine::Callback<void()> callback, const std::string& stateName) {
    m_pOnTriggerEvent.reset();
    m_strStateName.clear();
    if (!callback || stateName.empty()) return;
    m_pOnTriggerEvent = std::move(callback);
    m_strStateName = stateName;
}

void MegaTorvo_AniEvent::TriggerEvent() {
    if (!m_pAnimator || !m_pOnTriggerEvent) return;
    if (m_pAnimator->currentStateInfo(0).shortNameHash != engine::nameHash(m_strStateName)) return;
    // Forgotten before the call, so the callback may place a new request.
    auto callback = std::move(m_pOnTriggerEvent);
    m_pOnTriggerEvent.reset();
    m_strStateName.clear();
    callback();
}
