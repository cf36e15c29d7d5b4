#pragma once
// The six default stages of a fish entity's life: each sets its stage's
// status when entered and the next stage's status when it is over.
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/TimelineFishEntity.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/IFishStateNode.h"
#include "engine/core/Object.h"

namespace QmzCfg::FishConfig {
class FishBaseConfig;
}
class IFishEntity;
class IFishAnimatorController;
class FishGameplayProcess;
struct SpecialFishInfo;
class QARV_TableItem;
namespace engine {
class SceneObject;
}

// Takes the machine's owner as its fish when created.
class FishStateNodeBase : public IFishStateNode {
public:
    void OnCreate(FishStateMachine* machine) override;
    void OnEnter() override {}
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnExit() override {}

    IFishEntity* Fish() const { return _fish; }

protected:
    // The fish's bound object, or none.
    engine::SceneObject* BoundObject() const;
    // The entity's fish component of kind T, or none.
    template <class T>
    T* Component() const {
        if (auto* entity = dynamic_cast<DefaultFishEntity*>(_fish)) return entity->GetFishComponent<T>();
        if (auto* timeline = dynamic_cast<TimelineFishEntity*>(_fish)) return timeline->GetFishComponent<T>();
        return nullptr;
    }
    void PauseTrack(bool pause) const;
    void UnpauseAnimator() const;
    void RemoveAllBuffs() const;
    // Seconds already spent on the track (frames x 50 ms, the product in integers).
    float TrackSeconds() const;
    // The fish table's row of the type, or none.
    static const QmzCfg::FishConfig::FishBaseConfig* FishRow(int32_t fishID);
    // A UI or performance fish in the fish table.
    static bool IsShowFish(int32_t fishID);
    IFishEntity* _fish = nullptr;
};

class DefaultFishStateLoading : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateLoading";
    // Loading counts this per drawn frame, whatever the frame rate.
    static constexpr float kStep = 0.025f;
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override;

    float _delayTime = 0;
    float _currentTime = 0;
};

class DefaultFishStateEnterScreen : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateEnterScreen";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override { _currentTime = 0; }

    float _currentTime = 0;
};

class DefaultFishStateNormal : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateNormal";
    std::string NodeName() const override { return kNodeName; }
    void OnCreate(FishStateMachine* machine) override;
    void OnEnter() override;
    void OnLogicUpdate() override;
    void OnMonoUpdate() override;
    void OnExit() override;

    QARV_TableItem* _tableItem = nullptr;
    int _showStandbyRate = 75;  // percent
    float _currentSwimTime = 0;
    float _standByMaxDuration = 0;
    float _startCheckStandByTime = 0;
    IFishAnimatorController* _animatorController = nullptr;
};

class DefaultFishStateLeaveScreen : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateLeaveScreen";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override { _currentTime = 0; }

    float _currentTime = 0;
};

class DefaultFishStateDead : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateDead";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
    void OnMonoUpdate() override;
    void OnExit() override;
    // Starts the prepared gameplay; a failure is logged and goes no further.
    void StartGameplayProcess(SpecialFishInfo* info);

    bool _isDead = false;
    int32_t _fishID = 0;
    engine::Ref<FishGameplayProcess> _gameplayProcess;

protected:
    // The pooled gameplay object of the fish type, prepared for this fish.
    void PrepareGameplay();
    // "sounds@boss_dead_shake", then the body's shake with the gold burst at its end.
    void StartShake();
    // Hides the body, then the burst sound and the pooled gold-burst effect.
    virtual void GoldBurst();
    // The pooled effect at the fish's auto-fire point, back in the pool 2 s later.
    void PlaceGoldBurstEffect();
};

class DefaultFishStateRecycle : public FishStateNodeBase {
public:
    static constexpr const char* kNodeName = "DefaultFishStateRecycle";
    std::string NodeName() const override { return kNodeName; }
    void OnEnter() override;
};
