#pragma once
// Lets a script wait for an animation event that fires while a given animator
// state plays; one request at a time, consumed by the first matching event.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace engine {
class StateAnimator;
}

class MegaTorvo_AniEvent : public engine::Component {
public:
    engine::Callback<void()> m_pOnTriggerEvent;
    std::string m_strStateName;
    engine::Ref<engine::StateAnimator> m_pAnimator;

    void onCreate() override;
    void SetEventCallback(engine::Callback<void()> callback, const std::string& stateName);
    // Called by the animated clip's events.
    void TriggerEvent();
};
