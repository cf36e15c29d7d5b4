#pragma once
// An animator state behaviour reporting entry and exit of its state to two
// callbacks shared by every instance and set by the scripts.
#include "engine/anim/StateAnimator.h"
#include "engine/lua/Callback.h"

class MegaTorvo_StateMachineAction : public engine::StateBehaviour {
public:
    using Action = engine::Callback<void(engine::StateAnimator*, engine::AnimatorStateInfo)>;
    static inline Action m_pOnStateEnterAction;
    static inline Action m_pOnStateExitAction;

    void onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void onStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
