/*
 * Computes what each kind of shake adds to a camera at a given moment. Most kinds return a
 * position offset and leave moving the camera to the caller: random jitter, jitter faded by a
 * curve, smooth noise, or a path of straight throws. ComplexPerlinNoiseShakeData instead moves its
 * target transform directly and returns an empty contribution. PrepareData draws the noise seed,
 * and OnInit has to record the target's pose before OnFinishCall can restore it. The jitter and
 * the pose-and-rotate formula are free functions so that the service's shake family can use them
 * too.
 */
#include "Game_Logic/QARV/Global/Util/CameraShakeData.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using engine::Random;
using engine::Time;
using engine::Vector3;
using engine::math::clamp01;
using engine::math::noise2d;

namespace camera_shake {

// Magnitude 1 with a step of 0.02 gives an offset of length 0.1; a step of 0 gives none.
Vector3 jitter(float magnitude, float step) { return Random::onUnitSphere() * (magnitude * 10 * step) * 0.5f; }

// Swings along one fixed direction with a sine while noise varies the rotation. Duration only sets
// the pace of the noise, but it is a divisor and must not be 0.
ShakeTransInfo posAndRotate(float magnitude, float speed, float duration, float rotationDamper,
                            Vector3 startDirection, float randomStart, float time) {
    ShakeTransInfo info;
    float k = magnitude * std::sin(speed * time) * 10;
    info.position = startDirection * (k * Time::fixedDeltaTime()) * 0.5f;
    float n = randomStart + speed * time / duration / 10;
    // Each axis reads the noise along a different line, so the three do not move in step; 2 * x -
    // 1 maps 0..1 to -1..1.
    float a = 2 * noise2d(n, 0) - 1;
    float b = 2 * noise2d(n + 1000, n + 1000) - 1;
    float c = 2 * noise2d(0, n) - 1;
    // The 0.1 cancels the factor 10 in k, and a rotationDamper of 1 removes the rotation entirely.
    float w = k * 0.1f * (1 - rotationDamper);
    info.rotation = Vector3((b + 0.5f) * w, (a + 0.3f) * w, (c + 0.3f) * w);
    return info;
}

engine::Curve defaultShakeCurve() { return engine::Curve::easeInOut(0, 1, 1, 0); }

}  // namespace camera_shake

// The two overloads do not forward to each other: a kind that overrides one keeps its inherited
// answer for the other.
ShakeTransInfo CameraShakeData::CalculateShakeData(float /*time*/, engine::Camera* /*camera*/) {
    return {camera_shake::jitter(Magnitude, Time::deltaTime()), {}, 0};
}

ShakeTransInfo CameraShakeData::CalculateShakeData(float /*time*/) {
    return {camera_shake::jitter(Magnitude, Time::deltaTime()), {}, 0};
}

ShakeTransInfo CurveCameraShakeData::CalculateShakeData(float time) {
    // The curve is read at the elapsed fraction of the duration, and clamping its value keeps the
    // jitter within Magnitude.
    float c = ShakeCurve.evaluate(time / duration);
    return {camera_shake::jitter(Magnitude * clamp01(c), Time::deltaTime()), {}, 0};
}

// A new seed per run picks another part of the noise; with the same seed and Speed the shake
// repeats exactly.
void PerlinNoiseCameraShakeData::PrepareData() { seed = Random::value(); }

ShakeTransInfo PerlinNoiseCameraShakeData::CalculateShakeData(float time) {
    float x = Magnitude * (2 * noise2d(seed, Speed * time) - 1) * 0.5f;
    float y = Magnitude * (2 * noise2d(seed + 1, Speed * time) - 1) * 0.5f;
    return {Vector3(x, y, 0), {}, 0};
}

void ComplexPerlinNoiseShakeData::OnInit() {
    if (auto* t = TargetSlot.get()) {
        m_RecordPosition = t->localPosition();
        m_RecordRotation = t->localRotation();
    }
}

void ComplexPerlinNoiseShakeData::OnFinishCall() {
    // The shake accumulates on the target, so without ForceInit the target stays wherever the last
    // frame left it.
    if (auto* t = TargetSlot.get(); t && ForceInit) {
        t->setLocalPosition(m_RecordPosition);
        t->setLocalRotation(m_RecordRotation);
    }
}

ShakeTransInfo ComplexPerlinNoiseShakeData::CalculateShakeData(float time, engine::Camera* camera) {
    auto* target = TargetSlot.get();
    auto* owner = OwnerTrans.get();
    if (!target || !owner) {
        duration = 0;  // the group ends it at its next visit
        return {};
    }
    Vector3 base = target->eulerAngles();
    Vector3 dir = camera ? (target->position() - camera->transform()->position()).normalized()
                         : (Vector3::zero() - target->position()).normalized();
    float r = Random::range(-1000.0f, 1000.0f);
    // Full strength at the owner, fading to none at DistanceForce: with 100, a target 25 units
    // away gets 0.75.
    float falloff = 1 - clamp01(Vector3::distance(target->position(), owner->position()) / DistanceForce);
    float u = time / duration;
    float A = falloff * ShakeCurve.evaluate(u);
    // A sits inside the sine as well as outside it, so a weaker shake also swings more slowly.
    float s = std::sin(A * time * Speed);
    target->setPosition(target->position() + dir * (Time::deltaTime() * s * A * Magnitude * -0.5f));
    float n = r + u * Speed / 10;
    float a = 2 * noise2d(n, 0) - 1;
    float b = 2 * noise2d(n + 1000, n + 1000) - 1;
    float c = 2 * noise2d(0, n) - 1;
    float m = Magnitude * A * s;
    target->setRotation(engine::Quaternion::euler(base.x + RotationDamper * m * (b + 0.5f),
                                                  base.y + RotationDamper * m * (a + 0.3f),
                                                  base.z + RotationDamper * m * (c + 0.3f)));
    return {};
}

void TimesFixedCameraShakeData::ClearData() {
    if (arrPosInfo) arrPosInfo->clear();
}

ShakeTransInfo TimesFixedCameraShakeData::CalculateShakeData(float time, engine::Camera* camera) {
    if (!(duration > 0.01f) || shakeCount < 1 || !camera) return {};
    auto* cam = camera->transform();
    Vector3 w0 = cam->position();
    if (!arrPosInfo) arrPosInfo.emplace();
    auto& path = *arrPosInfo;
    // The path starts and ends at zero around shakeCount points on a circle of radius Magnitude,
    // giving shakeCount + 1 segments.
    if (path.empty()) {
        path.push_back(Vector3::zero());
        float angle = Random::range(0.0f, 360.0f);
        for (int32_t i = 0; i < shakeCount; ++i) {
            path.push_back((engine::Quaternion::angleAxis(angle, cam->forward()) * cam->right()) * Magnitude);
            // The next point lies at least 90 degrees round the circle from this one, so no two
            // throws in a row land close together.
            angle = Random::range(angle + 90, angle + 270);
        }
        path.push_back(Vector3::zero());
    }
    if (!(time < duration)) {
        // Emptying the path makes the next run draw a new one.
        path.clear();
        return {};
    }
    // With shakeCount 3 and duration 2 a segment lasts 0.5 s; at 0.75 s, k is 1 and f is 0.5,
    // halfway from the second point to the third.
    float seg = duration / static_cast<float>(shakeCount + 1);
    auto k = static_cast<int64_t>(std::floor(time / seg));
    // A path kept from a run with a smaller count is shorter than this one's.
    if (k < 0 || k >= static_cast<int64_t>(shakeCount) + 1 || k + 1 >= static_cast<int64_t>(path.size())) return {};
    float f = clamp01(std::fmod(time, seg) / seg);
    Vector3 p = path[k] + (path[k + 1] - path[k]) * f;
    // The point is added in the parent's space and then taken to world space, so the result is a
    // world offset from w0.
    Vector3 q = cam->localPosition() + p;
    if (auto* parent = cam->parent()) q = parent->transformPoint(q);
    return {q - w0, {}, 0};
}

ShakeTransInfo TimelineCameraShakeData::CalculateShakeData(float /*time*/) {
    return {camera_shake::jitter(Magnitude, camera_shake::kTimelineStep), {}, 0};
}

// Duration paces the noise here; the inherited duration stays at -1 unless changed, so time alone
// does not end this shake.
ShakeTransInfo PosAndRotateShakeData::CalculateShakeData(float time) {
    return camera_shake::posAndRotate(Magnitude, Speed, Duration, RotationDamper, StartDirection, RandomStart, time);
}
