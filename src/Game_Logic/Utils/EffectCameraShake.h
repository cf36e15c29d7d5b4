#pragma once
// Short, fading noise shakes of a camera object, started by enabling the
// component: the plain one always shakes "FishThreeCamera" and puts it back at
// the stored rest pose; the custom one shakes its own camera and silences the
// plain ones.
#include <string>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

class RFX4_CameraShake : public engine::Component {
public:
    inline static engine::Vector3 FishThreeCameraPosition;
    inline static engine::Vector3 FishThreeCameraRotation;  // local Euler angles, degrees

    engine::Curve ShakeCurve = engine::Curve::easeInOut(0, 1, 1, 0);
    float Duration = 2, Speed = 22, Magnitude = 1, DistanceForce = 100, RotationDamper = 2;
    bool IsEnabled = true;
    bool bUseDefaultValue = true;
    engine::Vector3 m_cameraPosition;
    engine::Vector3 m_cameraRotation;
    bool isPlaying = false;
    bool canUpdate = false;
    engine::Ref<engine::SceneObject> camObj;

    static void SetFishThreeCamerPR(engine::Vector3 position, engine::Vector3 rotation);
    // Silences every running plain shake on an active object.
    static void silenceAll();
    // The effect manager's restart and stop of the fishing camera's shake,
    // held here until an effect manager exists; skipped while `gameStopped`.
    static void DoShakeFish(RFX4_CameraShake* shake, bool gameStopped);
    static void CancelShakeFish(RFX4_CameraShake* shake, bool gameStopped);

    void onEnable() override;
    void onUpdate() override;

    // The damper keeps the source's rule: never 0 and never above 0.3, so a
    // camera beyond DistanceForce shakes at 0.3, harder than a nearer one.
    static float damperFor(float distance, float distanceForce);

private:
    void Play();
    engine::Task shake();
};

class RFX4_CameraShakeCustom : public engine::Component {
public:
    engine::Curve ShakeCurve = engine::Curve::easeInOut(0, 1, 1, 0);
    float Duration = 2, Speed = 22, Magnitude = 1, DistanceForce = 100, RotationDamper = 2;
    bool IsEnabled = true;
    engine::Ref<engine::Camera> ShakeCamera;
    bool isPlaying = false;
    bool canUpdate = false;

    void onEnable() override;
    void onUpdate() override;

private:
    engine::Task shake();
};

namespace effect_shake {
// One step of the shared routine; `n` is the noise coordinate, `base` and
// `offset` carry the rotation between steps.
void step(engine::Transform* cam, engine::Vector3 direction, float b, float dt, float time, float speed,
          float magnitude, float rotationDamper, float n, engine::Vector3& base, engine::Vector3& offset);
}  // namespace effect_shake
