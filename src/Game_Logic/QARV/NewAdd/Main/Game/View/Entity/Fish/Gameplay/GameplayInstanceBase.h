#pragma once
// What a gameplay timeline's clips and handlers are given: the dead fish's
// identity, the kill result, the killer's seat and a way to close the gameplay.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/FishDeadContextData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishEntityData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class FishCameraController;
namespace Common::Util::Timeline {
class TimeLineEventHandler;
}

class IGamePlayInstance {
public:
    virtual ~IGamePlayInstance() = default;
    virtual void SetBasicInfo(const FishEntityData& data, FishGameplayProcess* process) = 0;
    virtual void SetFishDeadContext(std::shared_ptr<FishDeadContextData> context) = 0;
    virtual void Play() = 0;
    virtual void StopAll() = 0;
    virtual void Prepare() = 0;
    virtual void SkipPerform() = 0;
};

class GameplayInstanceBase : public FishBehaviour, public IGamePlayInstance {
public:
    engine::Ref<engine::Transform> uiRootSlot;
    engine::Ref<FishGameplayProcess> _gameplayProcess;
    FishEntityData _fishEntityData;
    std::shared_ptr<FishDeadContextData> _fishDeadContextData;
    bool _isOver = false;
    bool IsOwner = false;
    int32_t m_killerServerSeatIndex = -1;

    const FishEntityData& EntityData() const { return _fishEntityData; }
    // The killer seat; 0 when below 0.
    int32_t playerIndex() const { return m_killerServerSeatIndex < 0 ? 0 : m_killerServerSeatIndex; }
    void SetKillerServerSeatIndex(int32_t seat) { m_killerServerSeatIndex = seat; }

    void SetBasicInfo(const FishEntityData& data, FishGameplayProcess* process) override;
    void SetFishDeadContext(std::shared_ptr<FishDeadContextData> context) override;
    void Prepare() override {}
    void Play() override {}
    void StopAll() override {}
    virtual void OnGameplayOver() { _isOver = true; }
    void SkipPerform() override { CloseGameplayProcess(); }
    virtual void ShowTurntable() {}
    void SetEventListener() {}
    void RemoveEventListener() {}

    // True when the killer's player is missing (the gameplay is closed then).
    bool CheckPlayerEntityExist();
    bool IsSelfPerform();
    void PlayMusic(const std::string& bgmName);
    void StopMusic(const std::string& bgmName);
    void CloseGameplayProcess();
    virtual void EndGameplay();
    // EndGameplay by name after `sec` seconds.
    void SetAutoKillDuration(float sec);
    void SetCameraType(bool changeToFullScreen, FishCameraController* fishCameraController);

    void onDestroy() override;
};

// The drill gameplay's instance.
class GameplayInstance_4010 : public GameplayInstanceBase {
public:
    engine::Ref<engine::Camera> DisplayCamera;
    bool _isModelReady = false;
    engine::Ref<engine::Transform> _rotationRoot;
    engine::Vector3 _endScreenPos;

    void Prepare() override { transform()->setPosition({-100, 0, 0}); }
    void Fire() { _isModelReady = false; }
    // Closes the process 2 s later.
    void EndGameplay() override;
    engine::Vector3 SetGunModelFlyAnimation(engine::Vector3) { return {}; }
};

// The bomb crab's gameplay instance: its timeline handler learns the fish and
// how to close the gameplay.
class GameplayInstance_4009 : public GameplayInstanceBase {
public:
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> _timelineEventHandler;

    void SetFishDeadContext(std::shared_ptr<FishDeadContextData> context) override;
    void EndGamePlay() { CloseGameplayProcess(); }
};

// The laser gameplay's instance.
class GameplayInstance_4011 : public GameplayInstanceBase {
public:
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> _timelineHandler;
    engine::Ref<engine::Camera> DisplayCamera;
    bool _isModelReady = false;
    engine::Ref<engine::Transform> _rotationRoot;
    engine::Vector3 _endScreenPos;
    engine::Ref<engine::SceneObject> _indicatorEffect;
    std::vector<engine::Ref<engine::SceneObject>> _laserEffects;

    void Prepare() override { transform()->setPosition({500, 0, 0}); }
    void Fire() { _isModelReady = false; }
    void OnGameplayOver() override { _isOver = true; }
    engine::Vector3 SetGunModelFlyAnimation(engine::Vector3) { return {}; }
    // Nothing to load here: completes at once.
    void LoadLaserEffectAsync(const std::function<void()>& done) {
        if (done) done();
    }
};
