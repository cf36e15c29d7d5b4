#pragma once
// Recording stand-ins for the fish base the entity sits on, its components
// and the game's camera service.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ICameraService.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishEntity.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"

namespace fishfakes {

using Journal = std::vector<std::string>;

// The fish base's part: a pooled body, the status logic of a delayed death.
class RecordingFish : public DefaultFishEntity {
public:
    // The journal is neither owned nor checked for null, so it must outlive the fish.
    explicit RecordingFish(Journal* journal) : journal_(journal) {}

    // ---- the base's own versions ----
    bool BaseSetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parent) override {
        // Recorded before the refusal check, so a refused set-up still leaves exactly this one
        // entry.
        journal_->push_back("base.SetFishInfo");
        if (!bodyAvailable) return false;
        // A body that already exists is kept on the next spawn, along with the name and parent it
        // was created with. Tests use this to supply a prepared body before the first set-up.
        if (!body) body = engine::SceneObject::create("fish_" + std::to_string(info.iFishType), parent ? parent->transform() : nullptr);
        fishType = info.iFishType;
        // Goes through the entity's InitAnim, not straight to BaseInitAnim, so that the animator
        // choice built on top of the base step runs during set-up as well.
        InitAnim();
        return true;
    }
    void BaseInitAnim() override {
        journal_->push_back("base.InitAnim");
        // Both players are looked up afresh on the body itself, so an animator handed over earlier
        // by SetFishAnimator is dropped on a later set-up unless the body carries it.
        legacy = body ? body->get<engine::ClipPlayer>() : nullptr;
        animator = body ? body->get<engine::StateAnimator>() : nullptr;
    }
    void BaseDead(bool, int64_t, int32_t delay) override {
        journal_->push_back("base.Dead(" + std::to_string(delay) + ")");
        // A positive delay only starts the countdown that LogicUpdate finishes. Zero or a negative
        // delay kills within this call, HandleDead included.
        if (delay > 0) {
            status = FishStatus::SPASTICITY_FISH_STATUS;
            deadDelay = delay;
        } else {
            status = FishStatus::DEAD_FISH_STATUS;
            HandleDead();
        }
    }
    void HandleDead() { journal_->push_back("HandleDead"); }
    // The base status logic: the spasticity countdown, one logic frame a call.
    void LogicUpdate() override {
        // Leaving in any other status is what keeps HandleDead from running again once the fish is
        // dead.
        if (status != FishStatus::SPASTICITY_FISH_STATUS) return;
        // Decrements before testing, so a delay of n dies on the nth call: with 3 the calls leave
        // 2, then 1, then 0, and the third falls through to the dead handling.
        if (--deadDelay > 0) return;
        status = FishStatus::DEAD_FISH_STATUS;
        HandleDead();
    }
    // Leaves a journal entry, unlike SetStatus below, which changes the same field silently.
    void SetFishStatus(FishStatus s) override {
        journal_->push_back("SetFishStatus(" + std::to_string(static_cast<int>(s)) + ")");
        status = s;
    }
    int32_t FishType() const override { return fishType; }
    engine::SceneObject* FishBodyInfo() const override { return body.get(); }
    engine::ClipPlayer* FishAnimation() const override { return legacy.get(); }
    engine::StateAnimator* FishAnimator() const override { return animator.get(); }
    void SetFishAnimator(engine::StateAnimator* a) override {
        journal_->push_back("SetFishAnimator");
        animator = a;
    }
    void ClearFromAnimManage() override { journal_->push_back("AnimManage.Clear"); }
    void RegisterToAnimManage() override { journal_->push_back("AnimManage.Register"); }
    void ChangeSpeed(int32_t speed) override { journal_->push_back("ChangeSpeed(" + std::to_string(speed) + ")"); }
    float NormalUtCountNum() const override { return normalUtCount; }
    int32_t ExistFrames() const override { return existFrames; }
    double AngleValue() const override { return angle; }
    ITrackUpdate* TrackUpdate() const override { return track; }

    // ---- the fish interface ----
    uint32_t TotalBet() const override { return 0; }
    void SetTotalBet(uint32_t) override {}
    int32_t ShotBet() const override { return 0; }
    void SetShotBet(int32_t) override {}
    bool IsLocalFish() const override { return false; }
    void SetIsLocalFish(bool) override {}
    int64_t LastBetValue() const override { return 0; }
    void SetLastBetValue(int64_t) override {}
    bool IsCycleFish() const override { return false; }
    void SetIsCycleFish(bool) override {}
    QARV_TableItem* TableItem() const override { return nullptr; }
    void SetTableItem(QARV_TableItem*) override {}
    int32_t DeadPos() const override { return 0; }
    void SetDeadPos(int32_t) override {}
    FishStatus Status() const override { return status; }
    void SetStatus(FishStatus s) override { status = s; }
    FishRendererStates RendererState() const override { return FishRendererStates::Normal; }
    void SetRendererState(FishRendererStates) override {}
    int64_t GetExtraMoney() override { return 0; }
    bool CanBeLocked() override { return true; }
    // Looked up on each call, so a FishPrefabInfo added to the body after set-up is found too.
    IFishPrefabInfo* GetFishPrefabInfo() override { return body ? body->get<FishPrefabInfo>() : nullptr; }
    void Hit() override {}
    void HandleDropByLocal(int64_t, int32_t) override {}
    float GetSpeed() override { return speed; }
    void KillEntity() override {}
    int32_t GetCurrentFrame() override { return 0; }
    int32_t GetTotalFrames() override { return 0; }
    engine::Vector3 GetDefaultAutoFirePosition() override { return {}; }

    // ---- the kind's components ----
    std::vector<std::shared_ptr<IFishComponent>>& GetFishComponents() override {
        // The makers run once, on the first request; makers added later have no effect. The same
        // vector is returned by reference each time, so components and the array's address survive
        // a respawn. A flag is used instead of an emptiness test, so a fish without makers also
        // counts as done.
        if (!componentsMade) {
            componentsMade = true;
            for (auto& make : componentMakers) components.push_back(make());
        }
        return components;
    }
    void OnPlayFishStateMachine() override { journal_->push_back("OnPlayFishStateMachine"); }

    std::vector<std::function<std::shared_ptr<IFishComponent>()>> componentMakers;
    std::vector<std::shared_ptr<IFishComponent>> components;
    bool componentsMade = false;
    // Set to false to make BaseSetFishInfo refuse before it touches the body, the type or the
    // animation.
    bool bodyAvailable = true;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::ClipPlayer> legacy;
    engine::Ref<engine::StateAnimator> animator;
    FishStatus status = FishStatus::LOADING;
    int32_t deadDelay = 0;
    int32_t fishType = 0;
    float speed = 1;
    float normalUtCount = 0;
    int32_t existFrames = 0;
    double angle = 0;
    ITrackUpdate* track = nullptr;

private:
    Journal* journal_;
};

class RecordingComponent : public IFishComponent {
public:
    RecordingComponent(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
    void OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo&) override {
        // The state machine is reached through DefaultFishEntity, hence the cast. The suffix
        // appears only if a machine exists at this moment, so "track.reset main=7 machine" shows
        // that both the data and the machine were in place before the reset.
        auto* entity = dynamic_cast<DefaultFishEntity*>(fish);
        journal_->push_back(name_ + ".reset main=" + std::to_string(fish->GetFishEntityData().MainID) +
                            (entity && entity->StateMachine() ? " machine" : ""));
    }
    void OnFishLoaded() override { journal_->push_back(name_ + ".loaded"); }
    void OnLogicUpdate() override { journal_->push_back(name_ + ".logic"); }
    void OnMonoUpdate() override { journal_->push_back(name_ + ".mono"); }
    void OnDestroy() override { journal_->push_back(name_ + ".destroy"); }
    void OnFishDead(bool, int64_t, int32_t) override { journal_->push_back(name_ + ".dead"); }

private:
    std::string name_;
    Journal* journal_;
};
// A distinct type for lookups by type. As it derives from RecordingComponent, a search for the
// base type matches it as well, and position in the array decides.
class OtherComponent : public RecordingComponent {
public:
    using RecordingComponent::RecordingComponent;
};

// The game's main camera, as a registered service.
class TestCameraService : public engine::Component, public Framework::Service::ICameraService {
public:
    static constexpr std::string_view SimpleName = "TestCameraService";
    // Static because the service is registered by type and the test holds no instance to set it
    // on. It outlives a single test, so the fixture has to clear it.
    static inline engine::Camera* camera = nullptr;
    void OnRegister() override {}
    void OnUnregister() override {}
    engine::Camera* GetMainCamera() override { return camera; }
};

}  // namespace fishfakes
