#pragma once
// The one-group counterpart of the camera shake system: its own clock, rest
// poses taken afresh every shaking period, and all work frozen while the
// fishing game is stopped. Also the trigger that starts the game's screen
// shakes when it is enabled.
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/IGameService.h"
#include "engine/core/Hook.h"

namespace Games_Logic::Service {

// The service's own shake family: contributions only, no start or finish calls.
struct CameraShakeData {
    float duration = 0;  // seconds; negative never runs out (timeline kinds only)
    float Magnitude = 0;
    explicit CameraShakeData(float duration_ = 0) : duration(duration_) {}
    virtual ~CameraShakeData() = default;
    virtual ShakeTransInfo CalculateShakeData(float time);
    float GetDuration() const { return duration; }
};

struct CurveCameraShakeData : CameraShakeData {
    engine::Curve ShakeCurve;
    explicit CurveCameraShakeData(float duration_ = 0) : CameraShakeData(duration_) {}
    ShakeTransInfo CalculateShakeData(float time) override;
};

struct TimelineCameraShakeData : CameraShakeData {
    TimelineCameraShakeData() : CameraShakeData(-1) {}
    ShakeTransInfo CalculateShakeData(float time) override;
};

struct PosAndRotateShakeData : TimelineCameraShakeData {
    float Duration = 0;
    float Speed = 0;
    float RotationDamper = 0;
    engine::Vector3 StartDirection;
    float RandomStart = 0;
    ShakeTransInfo CalculateShakeData(float time) override;
};

class ICameraShakeService : public virtual Framework::Service::IGameService {
public:
    static constexpr std::string_view SimpleName = "ICameraShakeService";
    virtual void DoShake() = 0;
    virtual void DoShake(std::shared_ptr<CameraShakeData> data) = 0;
    virtual void AddCamera(engine::Camera* camera) = 0;
    virtual void RemoveCamera(engine::Camera* camera) = 0;
    virtual void DoCancelShake() = 0;
    virtual void DoCancelShake(const std::shared_ptr<CameraShakeData>& data) = 0;
    virtual void EnableCameraShake() = 0;
    virtual void DisableCameraShake() = 0;
};

}  // namespace Games_Logic::Service

namespace Games_Logic::Service::Impl {

class CameraShakeService : public FishBehaviour, public ICameraShakeService {
public:
    struct CalculateData {
        std::shared_ptr<CameraShakeData> shakeData;
        float timeOffset = 0;  // service clock at the start
    };

    std::vector<std::function<void()>> cameraShakeStarted;
    std::vector<std::function<void()>> cameraShakesCompleted;
    bool m_canShake = true;
    std::vector<engine::Ref<engine::Camera>> m_cameras;
    std::shared_ptr<CurveCameraShakeData> m_DefaultShakeData;
    bool m_Shaking = false;
    camera_shake::RestPoses m_ShakeStates;
    std::list<CalculateData> m_CameraShakeDataList;
    float m_Time = 0;
    std::vector<ShakeTransInfo> m_TempList;
    float m_TempSum = 0;

    CameraShakeService();

    void DoShake() override;
    void DoShake(std::shared_ptr<CameraShakeData> data) override;
    void AddCamera(engine::Camera* camera) override;
    void RemoveCamera(engine::Camera* camera) override;
    void DoCancelShake() override;
    void DoCancelShake(const std::shared_ptr<CameraShakeData>& data) override;
    void EnableCameraShake() override { m_canShake = true; }
    void DisableCameraShake() override;
    void OnRegister() override {}
    void OnUnregister() override;

    void onLateUpdate() override;
    void onDestroy() override;

private:
    bool listed(engine::Camera* camera) const;
    void startPeriod();
    void endPeriod();
    void shakeCamera(engine::Camera* camera);
};

}  // namespace Games_Logic::Service::Impl

namespace Games_Logic::Common::Util {

// Starts the fishing game's three screen shakes when enabled, stops them when
// disabled. The pieces it drives belong to the effect manager and the game UI;
// until those exist they are reached through these hooks (empty: skipped).
class CameraShakeTrigger : public FishBehaviour {
public:
    struct Hooks {
        engine::Hook<void()> startDefaultShake{"CameraShakeTrigger::hooks().startDefaultShake", "QARV"};  // the effect manager's camera-shake component
        engine::Hook<void()> cancelShake{"CameraShakeTrigger::hooks().cancelShake", "QARV"};
        engine::Hook<void(const char*)> callGameUi{"CameraShakeTrigger::hooks().callGameUi", "QARV"};  // the game UI's script call, when a UI exists
        engine::Hook<void()> doShakeFish{"CameraShakeTrigger::hooks().doShakeFish", "QARV"};
        engine::Hook<void()> cancelShakeFish{"CameraShakeTrigger::hooks().cancelShakeFish", "QARV"};
    };
    static Hooks& hooks();

    void DoShake();
    void DoCancelShake();
    void onEnable() override { DoShake(); }
    void onDisable() override { DoCancelShake(); }
};

}  // namespace Games_Logic::Common::Util
