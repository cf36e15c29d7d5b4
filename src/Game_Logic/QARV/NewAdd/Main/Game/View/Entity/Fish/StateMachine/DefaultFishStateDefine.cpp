#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStateDefine.h"

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"

namespace {

void fill(std::shared_ptr<IFishStateNode>& slot, const char* name) {
    if (!slot) slot = std::make_shared<DefaultFishStateNode>(name);
}

}  // namespace

void DefaultFishStateDefine::CheckState() {
    fill(LoadingState, "DefaultFishStateLoading");
    fill(EnterScreenState, "DefaultFishStateEnterScreen");
    fill(NormalState, "DefaultFishStateNormal");
    fill(LeaveScreenState, "DefaultFishStateLeaveScreen");
    fill(DeadState, "DefaultFishStateDead");
    fill(RecycleState, "DefaultFishStateRecycle");
}

void DefaultFishStateDefine::AddState(FishStateMachine& machine) {
    CheckState();
    for (auto* slot : {&LoadingState, &EnterScreenState, &NormalState, &LeaveScreenState, &DeadState, &RecycleState})
        machine.AddNode(*slot);
}

std::vector<std::pair<FishStatus, std::string>> DefaultFishStateDefine::GetStatusNameMap() {
    CheckState();
    return {{FishStatus::LOADING, LoadingState->NodeName()},
            {FishStatus::ENTER_SCREEN_STATUS, EnterScreenState->NodeName()},
            {FishStatus::NORMAL_FISH_STATUS, NormalState->NodeName()},
            {FishStatus::FISH_OUT_BOARD_STATUS, LeaveScreenState->NodeName()},
            {FishStatus::DEAD_FISH_STATUS, DeadState->NodeName()},
            {FishStatus::FISH_DESTROY_STATUS, RecycleState->NodeName()}};
}
