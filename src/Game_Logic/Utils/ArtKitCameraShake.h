#pragma once
// The art kit's shake components: Y8_CameraShake remembers the listed cameras'
// rest poses when it wakes and puts them back when it is disabled;
// Y8_CameraShakeUIX shakes a list of objects when it is enabled, by its own
// noise or through the game's camera shake system.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/core/Hook.h"

struct Y8_PosAngleInfo {
    engine::Vector3 pos;
    engine::Quaternion angele = engine::Quaternion::identity();
    engine::Ref<engine::Camera> camera;
};

enum class Y8_ShakeMode { NoCamera_3D = 0, Camera_3D = 1, UI = 2, None = 3 };

namespace Y8_ArtToolKit {

class Y8_CameraShake : public engine::Component {
public:
    // What the running camera shake system tells about a camera; filled by the
    // system while one exists (empty: no system).
    struct SystemView {
        engine::Hook<bool(engine::Camera*)> holds{"Y8_CameraShake::system().holds", "QARV"};
        engine::Hook<void(engine::Camera*, engine::Vector3&, engine::Quaternion&)> restPose{"Y8_CameraShake::system().restPose", "QARV"};
    };
    static SystemView& system();

    std::vector<engine::Ref<engine::Camera>> targetCameraList;
    std::map<std::string, Y8_PosAngleInfo> targetCameraInfo;
    bool forceInit = true;
    bool ForceZero = false;
    bool mIsShaking = false;

    void onCreate() override { RecordRestPoses(); }
    void onEnable() override { mIsShaking = false; }
    void onDisable() override { Stop(); }

    void RecordRestPoses();
    void Stop();
};

class Y8_CameraShakeUIX : public engine::Component {
public:
    // A shake handed to the game's camera shake system: its shake data, kept
    // opaque here since the hall does not see the game's types.
    using ShakeHandle = std::shared_ptr<void>;
    // The settings of one system shake of an object (the system's complex noise kind).
    struct ObjectShake {
        float duration = 0, Magnitude = 0, Speed = 0;
        engine::Curve ShakeCurve;
        float DistanceForce = 0, RotationDamper = 0;
        engine::Ref<engine::Transform> TargetSlot, OwnerTrans;
        bool ForceInit = false;
    };
    // The system's operations, filled by the system while one exists (empty: none).
    struct SystemShakes {
        // A noise shake (duration, magnitude, speed), not started yet.
        engine::Hook<ShakeHandle(float, float, float)> makeNoise{"Y8_CameraShakeUIX::system().makeNoise", "QARV"};
        // Starts a shake on the system's default group.
        engine::Hook<void(const ShakeHandle&)> shakeDefault{"Y8_CameraShakeUIX::system().shakeDefault", "QARV"};
        // Starts an object shake on the group of the camera; null when the system refused it.
        engine::Hook<ShakeHandle(const ObjectShake&, engine::Camera*)> shakeCamera{"Y8_CameraShakeUIX::system().shakeCamera", "QARV"};
        engine::Hook<void(const ShakeHandle&)> cancel{"Y8_CameraShakeUIX::system().cancel", "QARV"};
    };
    static SystemShakes& system();
    // Whether an object is a fishing camera that shakes by itself (its
    // AddCameraToStack has NeedShake set); filled by the fishing core, empty: none is.
    static engine::Hook<bool(const engine::SceneObject&)>& needShakeOf() { return s_needShakeOf; }
    static inline engine::Hook<bool(const engine::SceneObject&)> s_needShakeOf{"Y8_CameraShakeUIX::needShakeOf", "QARV"};

    Y8_ShakeMode y8_ShakeMode = Y8_ShakeMode::NoCamera_3D;
    engine::Ref<engine::Camera> targetCamera;
    std::vector<engine::Ref<engine::Transform>> targetObjList;
    // Rest poses by the transform's instance id (a destroyed transform's id is never reused).
    std::map<int64_t, Y8_PosAngleInfo> targetObjInfo;
    engine::Curve ShakeCurve = engine::Curve::easeInOut(0, 1, 1, 0);
    float Duration = 2;
    float Speed = 22;
    float Magnitude = 1;
    float DistanceForce = 100;
    float RotationDamper = 2;
    engine::Vector3 maximumTranslationShake{0.5f, 0.5f, 0.5f};
    bool ForceZero = false;
    bool forceInit = true;
    bool isNeedSystemCamraShake = false;
    float sysMagnitude = 1;
    float delayTimes = 0;  // seconds before each shake starts
    ShakeHandle systemShakeData;
    bool mIsShaking = false;
    std::vector<ShakeHandle> m_ShakeTokens;

    void DoSystemCameraShake(bool isShake);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { Stop(); }
    void onDestroy() override { Stop(); }

    void RecordRestPoses();
    void Play();
    void Stop();

private:
    bool excluded(const engine::Transform* t) const;
    bool shares(const Y8_CameraShakeUIX& other) const;
    engine::Task objectShake(engine::Ref<engine::Transform> target);
    engine::Task systemShake(engine::Ref<engine::Transform> target);
    engine::Task delayedSystemShake(ShakeHandle data);
};

}  // namespace Y8_ArtToolKit
