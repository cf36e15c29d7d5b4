/*
 * Set-up runs in a fixed order: base info, a new state machine with its nodes, entity data, both
 * component lists, the start hook, and last the binding of the body. Each step may rely on the
 * ones before it. Death runs the base handling first and then, without a delay, sets the dead
 * status.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/TimelineFishEntity.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateVariants.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace {

std::string objectText(engine::SceneObject* o) { return o ? o->name() : std::string("null"); }

}  // namespace

bool TimelineFishEntity::SetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) {
    if (!BaseSetFishInfo(generalInfo, parent)) return false;

    // A repeated call replaces the machine and so drops its hold on the old nodes; pointers taken
    // from StateMachine() before are then stale.
    _stateMachine = std::make_unique<FishStateMachine>(this);
    DefaultFishStateDefine define = GetStateDefine();
    // Fills the slot only when GetStateDefine left it empty, so a subclass keeps its own dead
    // node. It has to come before AddState, which hands the nodes to the machine.
    if (!define.DeadState) define.DeadState = std::make_shared<TimeLineFishStateDead>();
    define.AddState(*_stateMachine);
    _stateNameMap = define.GetStatusNameMap();

    generalInfo.bCycle = false;  // every later reader sees a fish that does not cycle
    _entityData = FishEntityData(generalInfo.iFishType, QARV_GlobalMethod::GetNormalFishValue(generalInfo.iFishType),
                                 generalInfo.iMainID, generalInfo.iSubID);
    for (const auto& component : GetFishComponents())
        if (component) component->OnFishResetInfo(this, generalInfo);
    for (const auto& component : _timelineFishComponents)
        if (component) component->OnTimelineFishResetInfo(this, generalInfo);
    // The hook sees components that are already reset, but _prefabNode is not yet bound for this
    // spawn.
    OnPlayFishStateMachine();
    BindFishGo(FishBodyInfo());
    return true;
}

void TimelineFishEntity::BindFishGo(engine::SceneObject* go) {
    _prefabNode = go;
    LogManager::getInst()->Log(
        "========FFFFFFFFFFFFFFFFFF===========================TimelineFishEntity:SetPrefabNode=============_prefabNode" +
        objectText(go));
    // Runs for a null body too, so components can't take OnFishLoaded as proof that there is one.
    for (const auto& component : GetFishComponents())
        if (component) component->OnFishLoaded();
}

engine::Transform* TimelineFishEntity::GetRootNode() {
    engine::SceneObject* body = FishBodyInfo();
    return body ? body->transform() : nullptr;
}

engine::Transform* TimelineFishEntity::GetPrefabNode() {
    engine::SceneObject* go = _prefabNode.get();
    LogManager::getInst()->Log(
        "========FFFFFFFFFFFFFFFFFF===========================TimelineFishEntity:GetPrefabNode=============_prefabNode" +
        objectText(go));
    return go ? go->transform() : nullptr;
}

void TimelineFishEntity::Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) {
    QARV_PerformFishBase::Dead(bMan, iExtraMoney, iDeadDelay);
    // With a delay the base keeps SPASTICITY and runs the dead handling when the countdown ends.
    if (iDeadDelay <= 0) SetFishStatus(FishStatus::DEAD_FISH_STATUS);
}
