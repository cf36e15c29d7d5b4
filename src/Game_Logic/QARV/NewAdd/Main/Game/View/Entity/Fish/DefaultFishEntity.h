#pragma once
// The component-based fish: on every spawn of its reused object it builds a
// new state machine, rebuilds its entity data, resets its components in array
// order and binds its body. The concrete kind supplies the components.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntityBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStateDefine.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"
#include "engine/core/Object.h"

class DefaultFishEntity : public QARV_FishBase {
public:
    // Called after the components were reset, before the body is bound.
    virtual void OnPlayFishStateMachine() {}
    // Made on the first call and kept: the same array for every spawn.
    virtual std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() = 0;
    // Empty slots take the default nodes.
    virtual DefaultFishStateDefine GetStateDefine() { return {}; }

    bool SetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) override;
    void BindFishGo(engine::SceneObject* go) override;
    engine::Transform* GetRootNode() override;
    engine::Transform* GetPrefabNode() override;
    FishEntityData GetFishEntityData() override { return _entityData; }
    void InitAnim() override;
    // A delayed death keeps the countdown: DEAD is set here only without a delay.
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;

    // The first component of the array that is a T, or none.
    template <class T>
    T* GetFishComponent() {
        for (const auto& c : GetFishComponents())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    FishStateMachine* StateMachine() const { return _stateMachine.get(); }
    const std::vector<std::pair<FishStatus, std::string>>& StateNameMap() const { return _stateNameMap; }

protected:
    engine::Ref<engine::SceneObject> _prefabNode;
    FishEntityData _entityData;
    std::unique_ptr<FishStateMachine> _stateMachine;
    std::vector<std::pair<FishStatus, std::string>> _stateNameMap;
};
