/*
 * Shakes a camera by adding a sine push and a noise rotation to it once per frame while a curve
 * fades them out. Enabling a component only raises a flag; its next update consumes the flag and
 * starts a coroutine, which calls the shared step function until the duration is over or canUpdate
 * is cleared. That flag is how one shake silences the plain ones: their loops notice it on their
 * own next pass. The rest pose is static and has to be stored before a plain shake starts.
 */
#include "Game_Logic/Utils/EffectCameraShake.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using engine::Quaternion;
using engine::Vector3;
using engine::math::clamp01;
using engine::math::noise2d;

namespace effect_shake {

// The push is added to the camera's present position, so it builds up from step to step, while the
// rotation is rebuilt each time from base plus a fresh offset.
void step(engine::Transform* cam, Vector3 direction, float b, float dt, float time, float speed, float magnitude,
          float rotationDamper, float n, Vector3& base, Vector3& offset) {
    cam->setPosition(cam->position() + direction * (dt * std::sin(time * speed) * b * magnitude * -0.5f));
    // 2 * v - 1 turns a sample in 0..1 into -1..1; each axis reads the noise at other coordinates
    // so that they do not turn in unison.
    float x = 2 * noise2d(n + 1000, n + 1000) - 1;
    float y = 2 * noise2d(n, 0) - 1;
    float z = 2 * noise2d(0, n) - 1;
    // A rotation other than the one the last step set means something else turned the camera; its
    // angles become the new base, so the shake rides on that movement instead of undoing it.
    if (!(Quaternion::euler(base + offset) == cam->rotation())) base = cam->eulerAngles();
    float m = magnitude * b * std::sin(time * speed);
    offset = Vector3(rotationDamper * m * (x + 0.5f), rotationDamper * m * (y + 0.3f), rotationDamper * m * (z + 0.3f));
    cam->setRotation(Quaternion::euler(base + offset));
}

// Gives zero for points that practically coincide, where no direction exists; the shake then only
// rotates.
Vector3 directionTo(engine::Transform* from, engine::Transform* to) {
    Vector3 d = to->position() - from->position();
    return d.magnitude() <= 1e-5f ? Vector3::zero() : d.normalized();
}

}  // namespace effect_shake

void RFX4_CameraShake::SetFishThreeCamerPR(Vector3 position, Vector3 rotation) {
    FishThreeCameraPosition = position;
    FishThreeCameraRotation = rotation;
}

void RFX4_CameraShake::silenceAll() {
    for (auto* s : engine::findAll<RFX4_CameraShake>()) s->canUpdate = false;
}

// Switching off and on again makes onEnable run for a shake that is already enabled, which raises
// isPlaying anew.
void RFX4_CameraShake::DoShakeFish(RFX4_CameraShake* shake, bool gameStopped) {
    if (gameStopped || !shake) return;
    shake->setEnabled(false);
    shake->setEnabled(true);
}

void RFX4_CameraShake::CancelShakeFish(RFX4_CameraShake* shake, bool gameStopped) {
    if (!gameStopped && shake) shake->setEnabled(false);
}

// With a force distance of 400, a distance of 100 gives 0.75 and is cut to 0.3, 320 gives 0.2 and
// stays, and 500 gives 0 and becomes 0.3.
float RFX4_CameraShake::damperFor(float distance, float distanceForce) {
    float damper = 1 - clamp01(distance / distanceForce);
    if (damper == 0 || damper >= 0.3f) damper = 0.3f;
    return damper;
}

void RFX4_CameraShake::onEnable() {
    isPlaying = true;
    // Has to come before canUpdate is set, because the search can find this component too and
    // would clear its own flag.
    silenceAll();
    canUpdate = true;
}

// The request is used up once per enabling; while IsEnabled is false it stays pending.
void RFX4_CameraShake::onUpdate() {
    if (!isPlaying || !IsEnabled) return;
    isPlaying = false;
    Play();
}

void RFX4_CameraShake::Play() {
    if (bUseDefaultValue) {
        Duration = 0.8f;
        Speed = 60;
        Magnitude = 1;
        DistanceForce = 400;
        RotationDamper = 1;
        IsEnabled = true;
    }
    // A loop left from an earlier start would push the same camera alongside the new one.
    stopAllTasks();
    camObj = engine::SceneObject::find("FishThreeCamera");
    // The rest pose is copied here, so a pose stored during the shake counts only from the next
    // start.
    m_cameraPosition = FishThreeCameraPosition;
    m_cameraRotation = FishThreeCameraRotation;
    ENGINE_LOG_INFO("===Pos==111==={} & {}", m_cameraPosition.toString(), m_cameraRotation.toString());
    startTask(shake());
}

engine::Task RFX4_CameraShake::shake() {
    auto* obj = camObj.get();
    if (!obj) co_return;  // without the fishing camera there is nothing to shake
    engine::Ref<engine::Transform> camRef(obj->transform());
    auto* camT = camRef.get();
    float elapsed = 0, time = 0;
    Vector3 base = camT->eulerAngles(), offset;
    Vector3 direction = effect_shake::directionTo(camT, transform());
    float damper = damperFor(Vector3::distance(camT->position(), transform()->position()), DistanceForce);
    co_await engine::nextFrame();
    while (true) {
        // The camera may be destroyed between frames, so the pointer is fetched again after every
        // wait.
        camT = camRef.get();
        if (!camT) co_return;
        float dt = engine::Time::deltaTime();
        elapsed += dt;
        float u = elapsed / Duration;
        float b = ShakeCurve.evaluate(u) * damper;
        // Time runs at the pace of the strength, so the oscillation slows down as the curve fades.
        time += b * dt;
        effect_shake::step(camT, direction, b, dt, time, Speed, Magnitude, RotationDamper, u * Speed / 10, base,
                           offset);
        // Tested after the step, so a shake silenced meanwhile makes one more step and still
        // reaches the restore below.
        if (!(elapsed < Duration && canUpdate)) break;
        co_await engine::nextFrame();
    }
    // Removes the push that the steps have added up, whether the shake ran out or was silenced.
    camT->setLocalPosition(m_cameraPosition);
    camT->setLocalEulerAngles(m_cameraRotation);
    ENGINE_LOG_INFO("===Pos=={}", m_cameraPosition.toString());
}

void RFX4_CameraShakeCustom::onEnable() {
    isPlaying = true;
    RFX4_CameraShake::silenceAll();
    canUpdate = true;
}

void RFX4_CameraShakeCustom::onUpdate() {
    if (!isPlaying || !IsEnabled) return;
    isPlaying = false;
    stopAllTasks();
    startTask(shake());
}

engine::Task RFX4_CameraShakeCustom::shake() {
    auto* cam = ShakeCamera.get();
    if (!cam) co_return;
    engine::Ref<engine::Transform> camRef(cam->transform());
    auto* camT = camRef.get();
    float elapsed = 0, time = 0;
    Vector3 base = camT->eulerAngles(), offset;
    Vector3 direction = effect_shake::directionTo(camT, transform());
    // Falls in a straight line: with a force distance of 100, a camera at 25 shakes at 0.75 and
    // one at 100 or beyond not at all.
    float damper = 1 - clamp01(Vector3::distance(camT->position(), transform()->position()) / DistanceForce);
    // Each run reads another stretch of noise, so repeated shakes differ; at Speed 22 the
    // coordinate moves 2.2 over the duration.
    float start = engine::Random::range(-1000.0f, 1000.0f);
    while (elapsed < Duration && canUpdate) {
        camT = camRef.get();
        if (!camT) co_return;
        float dt = engine::Time::deltaTime();
        elapsed += dt;
        float u = elapsed / Duration;
        float b = ShakeCurve.evaluate(u) * damper;
        time += b * dt;
        effect_shake::step(camT, direction, b, dt, time, Speed, Magnitude, RotationDamper, start + u * Speed / 10,
                           base, offset);
        co_await engine::nextFrame();
    }
}
