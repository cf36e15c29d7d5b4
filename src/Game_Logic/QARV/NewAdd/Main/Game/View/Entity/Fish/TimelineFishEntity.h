/*
 * Subclasses supply the general components and may override the state definition and the start
 * hook; SetFishInfo puts these together for a spawn. The entity owns its state machine, which in
 * turn keeps a plain pointer back to the entity.
 */
#pragma once
// The entity variant for fish whose performance runs on animation timelines:
// a performance fish with a second list of components (the timeline ones)
// and the timeline dead stage by default. It never cycles.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishComponent.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/DefaultFishStateDefine.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateMachine.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"

class TimelineFishEntity;

// A component that needs the timeline entity itself. The info comes by plain reference, so a
// change made by one component is seen by those after it; the general components have had theirs
// by then.
class ITimelineFishComponent {
public:
    virtual ~ITimelineFishComponent() = default;
    virtual void OnTimelineFishResetInfo(TimelineFishEntity* entity, QARV_FishGeneralInfo& generalInfo) = 0;
    virtual void OnFishLoaded() = 0;
    virtual void OnLogicUpdate() = 0;
    virtual void OnMonoUpdate() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnFishDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) = 0;
};

class TimelineFishEntity : public QARV_PerformFishBase {
public:
    // Called by SetFishInfo once the components are reset. It is empty here, so a subclass that
    // wants a running machine calls Run from it.
    virtual void OnPlayFishStateMachine() {}
    virtual DefaultFishStateDefine GetStateDefine() { return {}; }
    // Callers loop over this very list while calling into components, so a component must not add
    // or remove entries from inside a callback.
    virtual std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() = 0;

    bool SetFishInfo(QARV_FishGeneralInfo& generalInfo, engine::SceneObject* parent) override;
    void BindFishGo(engine::SceneObject* go) override;
    engine::Transform* GetRootNode() override;
    engine::Transform* GetPrefabNode() override;
    FishEntityData GetFishEntityData() override { return _entityData; }
    using QARV_PerformFishBase::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;

    // Returns the first match in list order, derived types included, or null. The timeline
    // components are not searched.
    template <class T>
    T* GetFishComponent() {
        for (const auto& c : GetFishComponents())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // Null until SetFishInfo has got past its base step.
    FishStateMachine* StateMachine() const { return _stateMachine.get(); }
    const std::vector<std::pair<FishStatus, std::string>>& StateNameMap() const { return _stateNameMap; }

    std::vector<std::shared_ptr<ITimelineFishComponent>> _timelineFishComponents;

protected:
    engine::Ref<engine::SceneObject> _prefabNode;
    FishEntityData _entityData;
    std::unique_ptr<FishStateMachine> _stateMachine;
    std::vector<std::pair<FishStatus, std::string>> _stateNameMap;
};
