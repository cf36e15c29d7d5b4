/*
 * Prepares a component-based fish for a spawn, gives out its nodes and adds an animator fallback
 * and the undelayed death to the base behaviour. SetFishInfo stops if the base setup fails.
 * Otherwise it builds the state machine and the entity data before it resets the components, so a
 * component can already read both from the fish it is given. The body is bound last, which is when
 * the components get OnFishLoaded.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishPrefabInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

bool DefaultFishEntity::SetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) {
    if (!BaseSetFishInfo(generalInfo, parent)) return false;

    _stateMachine = std::make_unique<FishStateMachine>(this);
    DefaultFishStateDefine define = GetStateDefine();
    define.AddState(*_stateMachine);
    _stateNameMap = define.GetStatusNameMap();

    _entityData = FishEntityData(generalInfo.iFishType, QARV_GlobalMethod::GetNormalFishValue(generalInfo.iFishType),
                                 generalInfo.iMainID, generalInfo.iSubID);

    for (const auto& component : GetFishComponents())
        if (component) component->OnFishResetInfo(this, generalInfo);
    OnPlayFishStateMachine();
    BindFishGo(FishBodyInfo());
    return true;
}

void DefaultFishEntity::BindFishGo(engine::SceneObject* go) {
    // The node is stored before the components are told, so GetPrefabNode() already answers for
    // the new body inside OnFishLoaded.
    _prefabNode = go;
    for (const auto& component : GetFishComponents())
        if (component) component->OnFishLoaded();
}

engine::Transform* DefaultFishEntity::GetRootNode() {
    engine::SceneObject* body = FishBodyInfo();
    return body ? body->transform() : nullptr;
}

engine::Transform* DefaultFishEntity::GetPrefabNode() {
    engine::SceneObject* go = _prefabNode.get();
    return go ? go->transform() : nullptr;
}

void DefaultFishEntity::InitAnim() {
    BaseInitAnim();
    // The template's animator is used just when the base setup left neither an animation nor an
    // animator. The order below matters: the old registration is cleared before the animator is
    // replaced, and the new one is registered before its speed is set.
    if (FishAnimation() || FishAnimator()) return;
    IFishPrefabInfo* info = GetFishPrefabInfo();
    engine::StateAnimator* animator = info ? info->GetAnimatorInfo() : nullptr;
    if (!animator) return;
    ClearFromAnimManage();
    SetFishAnimator(animator);
    RegisterToAnimManage();
    ChangeSpeed(1);
}

void DefaultFishEntity::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    BaseDead(bMan, iExtraMoney, iDeadDelay);
    // With a delay the base keeps SPASTICITY and runs the dead handling when the countdown ends.
    if (iDeadDelay <= 0) SetFishStatus(FishStatus::DEAD_FISH_STATUS);
}
