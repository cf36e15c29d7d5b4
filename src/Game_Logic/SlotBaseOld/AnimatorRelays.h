#pragma once
// Small links between the animation system and the titles' scripts, one class
// of each per title: a state behaviour that forwards state entry and exit, a
// notifier that forwards a clip event's integer, and a component that fires
// its animator's trigger each time its object is shown.
#include <string>
#include <utility>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

namespace slotold {

template <class Self>
class EffectStateRelay : public engine::StateBehaviour {
public:
    using StateEvent = engine::lua::Callback<void(engine::StateAnimator*, engine::AnimatorStateInfo, int32_t)>;

    StateEvent OnStateEnterEvent;
    StateEvent OnStateLeaveEvent;

    void SetOnStateEnter(StateEvent del) { OnStateEnterEvent = std::move(del); }
    void SetOnStateLeave(StateEvent del) { OnStateLeaveEvent = std::move(del); }
    void ClearOnStateEnter() { OnStateEnterEvent = {}; }
    void ClearOnStateLeave() { OnStateLeaveEvent = {}; }

    void onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        slotold::call("Effect_State.OnStateEnterEvent", OnStateEnterEvent, &animator, info, layer);
    }
    void onStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        slotold::call("Effect_State.OnStateLeaveEvent", OnStateLeaveEvent, &animator, info, layer);
    }
};

template <class Self>
class AnimationNotify : public engine::Component {
public:
    engine::lua::Callback<void(int32_t)> callbackFunc;

    void SetEventCallback(engine::lua::Callback<void(int32_t)> func) { callbackFunc = std::move(func); }
    void TriggerEvent(int32_t value) { slotold::call("AnimationNotify.callbackFunc", callbackFunc, value); }
};

template <class Self>
class RainbowAnimation : public engine::Component {
public:
    std::string playString = "play";
    engine::Ref<engine::StateAnimator> animator;

    void onStart() override { animator = sceneObject()->template get<engine::StateAnimator>(); }
    void onEnable() override {
        if (!animator) animator = sceneObject()->template get<engine::StateAnimator>();
        if (animator) animator->setTrigger(playString);
    }
};

}  // namespace slotold
