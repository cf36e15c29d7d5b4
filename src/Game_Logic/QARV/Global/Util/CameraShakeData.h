#pragma once
// The shake kinds the camera shake system runs: each is asked, once per frame
// and camera, for a contribution computed from the seconds since its start.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// One contribution of one running shake in one frame; percent is the blend
// weight the group assigns.
struct ShakeTransInfo {
    engine::Vector3 position;
    engine::Vector3 rotation;  // degrees; the systems do not apply it
    float percent = 0;
};

struct CameraShakeData {
    float duration = 0;  // seconds; negative never runs out (timeline kinds only)
    float Magnitude = 0;

    explicit CameraShakeData(float duration_ = 0) : duration(duration_) {}
    virtual ~CameraShakeData() = default;

    virtual ShakeTransInfo CalculateShakeData(float time, engine::Camera* camera);
    virtual ShakeTransInfo CalculateShakeData(float time);
    virtual void ClearData() {}
    virtual void PrepareData() {}
    virtual void OnInit() {}
    virtual void OnFinishCall() {}
};

struct CurveCameraShakeData : CameraShakeData {
    engine::Curve ShakeCurve;

    explicit CurveCameraShakeData(float duration_ = 0) : CameraShakeData(duration_) {}
    using CameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time) override;
};

struct PerlinNoiseCameraShakeData : CameraShakeData {
    float seed = 0;
    float Speed = 0;

    explicit PerlinNoiseCameraShakeData(float duration_ = 0) : CameraShakeData(duration_) {}
    using CameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time) override;
    void PrepareData() override;
};

// Moves TargetSlot itself (world space, accumulating) and contributes nothing.
struct ComplexPerlinNoiseShakeData : PerlinNoiseCameraShakeData {
    engine::Curve ShakeCurve;
    float DistanceForce = 100;
    float RotationDamper = 2;
    engine::Ref<engine::Transform> TargetSlot;
    engine::Ref<engine::Transform> OwnerTrans;
    bool ForceInit = false;
    engine::Vector3 m_RecordPosition;
    engine::Quaternion m_RecordRotation = engine::Quaternion::identity();

    explicit ComplexPerlinNoiseShakeData(float duration_ = 0) : PerlinNoiseCameraShakeData(duration_) {}
    using PerlinNoiseCameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time, engine::Camera* camera) override;
    void OnInit() override;
    void OnFinishCall() override;
};

// Throws the camera shakeCount times across its screen plane and back, along
// straight segments of equal length in time.
struct TimesFixedCameraShakeData : CameraShakeData {
    int32_t shakeCount = 0;
    std::optional<std::vector<engine::Vector3>> arrPosInfo;  // built on first use

    explicit TimesFixedCameraShakeData(float duration_ = 0) : CameraShakeData(duration_) {}
    using CameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time, engine::Camera* camera) override;
    void ClearData() override;
};

// Steps by a fixed 0.015 s instead of the frame's, so its strength does not
// depend on the frame rate.
struct TimelineCameraShakeData : CameraShakeData {
    TimelineCameraShakeData() : CameraShakeData(-1) {}
    using CameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time) override;
};

struct PosAndRotateShakeData : TimelineCameraShakeData {
    float Duration = 0;
    float Speed = 0;
    float RotationDamper = 0;
    engine::Vector3 StartDirection;
    float RandomStart = 0;

    using TimelineCameraShakeData::CalculateShakeData;
    ShakeTransInfo CalculateShakeData(float time) override;
};

// The pieces both shake families share.
namespace camera_shake {
inline constexpr float kTimelineStep = 0.015f;
// Jitter along a random direction: U × (magnitude × 10 × step) × 0.5.
engine::Vector3 jitter(float magnitude, float step);
// The pose-and-rotate formula, shared with the service's family.
ShakeTransInfo posAndRotate(float magnitude, float speed, float duration, float rotationDamper,
                            engine::Vector3 startDirection, float randomStart, float time);
// The eased 1 → 0 curve every default shake uses.
engine::Curve defaultShakeCurve();
}  // namespace camera_shake
