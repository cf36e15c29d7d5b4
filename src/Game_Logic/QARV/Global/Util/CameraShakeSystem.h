#pragma once
// Shakes groups of cameras: every started shake joins the list of the group it
// was started on; once per frame the running shakes of a group are blended
// into one position offset over the cameras' recorded rest poses.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Global/Util/CameraShakeData.h"
#include "Game_Logic/QARV/Shared/FCameraShakeToken.h"
#include "PexaBase5/SingletonObject.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

// The rest pose of one camera, in its parent's space.
struct CameraState {
    engine::Vector3 originCameraLocalPosition;
    engine::Quaternion originCameraLocalRotation = engine::Quaternion::identity();
};

namespace camera_shake {
// Camera → rest pose, keyed by object identity (a destroyed camera keeps its key).
class RestPoses {
public:
    const CameraState* find(const engine::Ref<engine::Camera>& camera) const;
    void set(const engine::Ref<engine::Camera>& camera, const CameraState& state);
    void erase(const engine::Ref<engine::Camera>& camera);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<engine::Ref<engine::Camera>, CameraState>> entries_;
};
CameraState poseOf(engine::Camera* camera);
void putAt(engine::Camera* camera, const CameraState& state);
// Same camera object, alive or not.
bool sameCamera(const engine::Ref<engine::Camera>& a, const engine::Ref<engine::Camera>& b);
}  // namespace camera_shake

namespace QMXR {

class CameraGroup {
public:
    struct CalculateData {
        std::shared_ptr<CameraShakeData> shakeData;
        float timeOffset = 0;  // game time of the start, seconds
        bool operator==(const CalculateData& o) const {
            return shakeData == o.shakeData && timeOffset == o.timeOffset;
        }
    };

    std::vector<engine::Ref<engine::Camera>> Cameras;
    std::list<CalculateData> m_CameraShakeDataList;
    camera_shake::RestPoses m_ShakeStates;
    std::function<void()> cameraShakeStarted;
    std::function<void()> cameraShakesCompleted;
    std::vector<ShakeTransInfo> m_TempList;
    float m_TempSum = 0;
    bool m_Shaking = false;

    CameraGroup() = default;
    CameraGroup(const std::vector<engine::Ref<engine::Camera>>& cameras, bool addOriginState);
    CameraGroup(engine::Camera* camera, bool addOriginState);

    bool TryAddCamera(engine::Camera* camera);
    void AddCameraOriginState(engine::Camera* camera, const CameraState& state);
    void RemoveCameraOriginState(engine::Camera* camera);
    bool GetCameraState(engine::Camera* camera, CameraState& state) const;
    void AddCameraShakeData(CalculateData data);
    void UpdateShake(float now);
    void CancelShake();
    bool CancelShake(const std::shared_ptr<CameraShakeData>& data);
    void ResetCamera(engine::Camera* camera);
    void ResetAllCamera();

private:
    bool holds(engine::Camera* camera) const;
    void shakeCamera(engine::Camera* camera, float now);
    void endPeriod();
};

}  // namespace QMXR

namespace QMXR::Fish::GameSystem::CameraShake {

class CameraShakeSystem : public SingletonObject<CameraShakeSystem> {
public:
    using CalculateData = QMXR::CameraGroup::CalculateData;

    bool m_canShake = true;
    std::shared_ptr<QMXR::CameraGroup> m_DefaultCameraGroup;
    std::shared_ptr<CurveCameraShakeData> m_DefaultShakeData;
    std::list<std::shared_ptr<QMXR::CameraGroup>> m_CameraGroupList;
    std::vector<std::shared_ptr<QMXR::CameraGroup>> m_RemoveCameraGroupList;

    CameraShakeSystem();

    void AddDefaultCamera(engine::Camera* camera);
    void RemoveCamera(engine::Camera* camera);
    FCameraShakeToken DoShake();
    FCameraShakeToken DoShake(std::shared_ptr<CameraShakeData> data);
    FCameraShakeToken DoShake(std::shared_ptr<CameraShakeData> data, const std::shared_ptr<QMXR::CameraGroup>& group);
    FCameraShakeToken DoCameraShake(std::shared_ptr<CameraShakeData> data, engine::Camera* camera);
    std::shared_ptr<QMXR::CameraGroup> GetCameraGroup(const std::vector<engine::Ref<engine::Camera>>* cameras);
    void DoCancelShake();
    void DoCancelShake(const std::shared_ptr<CameraShakeData>& data);
    bool GetCameraState(engine::Camera* camera) const;
    void GetCameraState(engine::Camera* camera, engine::Vector3& position, engine::Quaternion& rotation) const;
    void EnableCameraShake() { m_canShake = true; }
    void DisableCameraShake();
    void OnRegister() {}
    void OnUnregister();

    void onCreate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    static void installArtKitShakes();
};

}  // namespace QMXR::Fish::GameSystem::CameraShake

// Registers its listed cameras with the system on the same object when it wakes.
class CameraShakeSystemAddCamera : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> _defaultCameraList;
    void onCreate() override;
};
