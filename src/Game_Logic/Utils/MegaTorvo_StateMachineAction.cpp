#include "Game_Logic/Utils/MegaTorvo_StateMachineAction.h"

#include "engine/lua/Bind.h"

void MegaTorvo_StateMachineAction::onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info,
                                                int) {
    if (m_pOnStateEnterAction) m_pOnStateEnterAction(&animator, info);
}

void MegaTorvo_StateMachineAction::onStateExit(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info,
                                               int) {
    if (m_pOnStateExitAction) m_pOnStateExitAction(&animator, info);
}
