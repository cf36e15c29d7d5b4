/*
 * Completes a set of six stage nodes and hands it out, either as nodes for a machine or as status
 * and name pairs. Both ways out run CheckState first, so a caller may preset some slots and leave
 * the rest empty.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStateDefine.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStates.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"

namespace {

template <class T>
void fill(std::shared_ptr<IFishStateNode>& slot) {
    // A preset node is kept, and a second call makes nothing new, so the names given out belong to
    // the same nodes the machine received.
    if (!slot) slot = std::make_shared<T>();
}

}  // namespace

void DefaultFishStateDefine::CheckState() {
    fill<DefaultFishStateLoading>(LoadingState);
    fill<DefaultFishStateEnterScreen>(EnterScreenState);
    fill<DefaultFishStateNormal>(NormalState);  // stand-by rate 75
    fill<DefaultFishStateLeaveScreen>(LeaveScreenState);
    fill<DefaultFishStateDead>(DeadState);
    fill<DefaultFishStateRecycle>(RecycleState);
}

void DefaultFishStateDefine::AddState(FishStateMachine& machine) {
    CheckState();
    for (auto* slot : {&LoadingState, &EnterScreenState, &NormalState, &LeaveScreenState, &DeadState, &RecycleState})
        machine.AddNode(*slot);
}

std::vector<std::pair<FishStatus, std::string>> DefaultFishStateDefine::GetStatusNameMap() {
    CheckState();
    // Names are read from the nodes in the slots, so a preset node is listed under its own name.
    return {{FishStatus::LOADING, LoadingState->NodeName()},
            {FishStatus::ENTER_SCREEN_STATUS, EnterScreenState->NodeName()},
            {FishStatus::NORMAL_FISH_STATUS, NormalState->NodeName()},
            {FishStatus::FISH_OUT_BOARD_STATUS, LeaveScreenState->NodeName()},
            {FishStatus::DEAD_FISH_STATUS, DeadState->NodeName()},
            {FishStatus::FISH_DESTROY_STATUS, RecycleState->NodeName()}};
}
