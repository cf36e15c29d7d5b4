/*
 * Runs all active shakes on one shared clock and applies their blend to every registered camera.
 * DoShake stamps a shake with the current clock and queues it; the next late update opens a
 * shaking period, which records the cameras' rest poses. Each update then advances the clock,
 * drops finished shakes and places each camera at its rest position plus the weighted offsets.
 * When the last shake is gone, the cameras are put back, the poses forgotten and the clock reset
 * to 0. A separate trigger starts and cancels the game's screen shakes through hooks.
 */
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Camera;
using engine::Ref;

namespace Games_Logic::Service {

ShakeTransInfo CameraShakeData::CalculateShakeData(float /*time*/) {
    return {camera_shake::jitter(Magnitude, engine::Time::deltaTime()), {}, 0};
}

ShakeTransInfo CurveCameraShakeData::CalculateShakeData(float time) {
    // Clamped so that a curve going above 1 cannot exceed Magnitude and one going below 0 cannot
    // reverse it.
    float c = engine::math::clamp01(ShakeCurve.evaluate(time / duration));
    return {camera_shake::jitter(Magnitude * c, engine::Time::deltaTime()), {}, 0};
}

ShakeTransInfo TimelineCameraShakeData::CalculateShakeData(float /*time*/) {
    return {camera_shake::jitter(Magnitude, camera_shake::kTimelineStep), {}, 0};
}

ShakeTransInfo PosAndRotateShakeData::CalculateShakeData(float time) {
    return camera_shake::posAndRotate(Magnitude, Speed, Duration, RotationDamper, StartDirection, RandomStart, time);
}

}  // namespace Games_Logic::Service

namespace Games_Logic::Service::Impl {

// Every DoShake() without arguments queues this same two-second object, so a change to it also
// affects default shakes already running.
CameraShakeService::CameraShakeService() : m_DefaultShakeData(std::make_shared<CurveCameraShakeData>(2)) {
    m_DefaultShakeData->Magnitude = 1;
    m_DefaultShakeData->ShakeCurve = camera_shake::defaultShakeCurve();
}

bool CameraShakeService::listed(Camera* camera) const {
    Ref<Camera> ref(camera);
    return std::any_of(m_cameras.begin(), m_cameras.end(),
                       [&](const Ref<Camera>& c) { return camera_shake::sameCamera(c, ref); });
}

void CameraShakeService::DoShake() { DoShake(m_DefaultShakeData); }

// A request made while the game is stopped or no camera is registered is dropped, not kept for
// later. The caller's object is shared rather than copied, and its Magnitude is clamped to 0..5 in
// place.
void CameraShakeService::DoShake(std::shared_ptr<CameraShakeData> data) {
    if (!data || FishGameStop() || m_cameras.empty()) return;
    data->Magnitude = engine::math::clamp(data->Magnitude, 0.0f, 5.0f);
    if (auto* pr = dynamic_cast<PosAndRotateShakeData*>(data.get())) {
        pr->RotationDamper = engine::math::clamp01(pr->RotationDamper);
        // Drawn anew at each start so that repeated shakes differ; starting an object that is
        // already running also redirects the running one.
        pr->StartDirection = engine::Random::onUnitSphere();
        pr->RandomStart = engine::Random::range(-1000.0f, 1000.0f);
    }
    // Elapsed time is later the clock minus this stamp: a shake queued at 1.5 has run for 0.5 when
    // the clock shows 2.
    m_CameraShakeDataList.push_back({std::move(data), m_Time});
}

void CameraShakeService::AddCamera(Camera* camera) {
    if (!camera || FishGameStop() || listed(camera)) return;
    m_cameras.emplace_back(camera);
    // A camera joining mid-period missed startPeriod, so its rest pose has to be recorded here.
    if (m_Shaking) m_ShakeStates.set(camera, camera_shake::poseOf(camera));
}

void CameraShakeService::RemoveCamera(Camera* camera) {
    if (!camera || !listed(camera)) return;
    Ref<Camera> ref(camera);
    std::erase_if(m_cameras, [&](const Ref<Camera>& c) { return camera_shake::sameCamera(c, ref); });
    if (const auto* rest = m_ShakeStates.find(ref)) {
        // The camera goes back to rest before the entry is erased, because rest points into
        // m_ShakeStates.
        camera_shake::putAt(camera, *rest);
        m_ShakeStates.erase(ref);
    }
}

void CameraShakeService::DoCancelShake() {
    m_TempList.clear();
    m_CameraShakeDataList.clear();
    endPeriod();
}

// Removes only the first entry holding this object; if it was queued twice, the second keeps
// running.
void CameraShakeService::DoCancelShake(const std::shared_ptr<CameraShakeData>& data) {
    auto it = std::find_if(m_CameraShakeDataList.begin(), m_CameraShakeDataList.end(),
                           [&](const CalculateData& e) { return e.shakeData == data; });
    if (it == m_CameraShakeDataList.end()) return;
    m_CameraShakeDataList.erase(it);
    if (m_CameraShakeDataList.empty()) endPeriod();
}

// Running shakes are cancelled, but DoShake still queues new ones. They wait with the clock
// standing still and play in full once shaking is enabled again.
void CameraShakeService::DisableCameraShake() {
    DoCancelShake();
    m_canShake = false;
}

void CameraShakeService::OnUnregister() { engine::destroy(sceneObject()); }

void CameraShakeService::onDestroy() {
    // Has to come first: it needs the camera list and rest poses to put the cameras back.
    DoCancelShake();
    m_cameras.clear();
    m_TempList.clear();
    m_ShakeStates.clear();
    m_CameraShakeDataList.clear();
}

void CameraShakeService::startPeriod() {
    // Set before the callbacks so that a camera added by one of them gets its rest pose recorded.
    m_Shaking = true;
    // Iterates over a copy, so a callback may change the list of callbacks.
    for (auto& f : std::vector(cameraShakeStarted))
        if (f) f();
    std::erase_if(m_cameras, [](const Ref<Camera>& c) { return !c; });
    // Poses are taken after the callbacks, so any camera movement they make becomes part of the
    // rest pose.
    for (auto& c : m_cameras) m_ShakeStates.set(c, camera_shake::poseOf(c.get()));
}

void CameraShakeService::endPeriod() {
    std::erase_if(m_cameras, [](const Ref<Camera>& c) { return !c; });
    for (auto& c : m_cameras)
        if (const auto* rest = m_ShakeStates.find(c)) camera_shake::putAt(c.get(), *rest);
    m_ShakeStates.clear();
    m_Time = 0;
    // Cancelling reaches this point even when no period is open; the completed callbacks must not
    // run then.
    if (!m_Shaking) return;
    // Cleared before the callbacks, so one that cancels again does not set them off a second time.
    m_Shaking = false;
    for (auto& f : std::vector(cameraShakesCompleted))
        if (f) f();
}

void CameraShakeService::onLateUpdate() {
    // Returns before the clock advances, so running shakes pause instead of expiring.
    if (FishGameStop() || !m_canShake) return;
    if (!m_Shaking) {
        if (m_CameraShakeDataList.empty()) return;
        startPeriod();
    }
    m_Time += engine::Time::deltaTime();
    for (size_t i = 0; i < m_cameras.size();) {
        // A camera that no longer exists is dropped with its rest pose; the index stays put
        // because the next camera moves into this slot.
        if (!m_cameras[i]) {
            m_ShakeStates.erase(m_cameras[i]);
            m_cameras.erase(m_cameras.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        shakeCamera(m_cameras[i].get());
        ++i;
    }
    if (m_CameraShakeDataList.empty() && m_Shaking) endPeriod();
}

// As in the camera shake system: a shake that runs out drops out without the
// ones before it being counted twice.
void CameraShakeService::shakeCamera(Camera* camera) {
    int visit = 0;
    for (auto it = m_CameraShakeDataList.begin(); it != m_CameraShakeDataList.end();) {
        auto& data = it->shakeData;
        float elapsed = m_Time - it->timeOffset;
        // A negative duration is endless only for the timeline kinds; any other kind with one is
        // removed at its first visit.
        bool endless = data->duration < 0 && dynamic_cast<TimelineCameraShakeData*>(data.get());
        if (!endless && !(data->duration > elapsed)) {
            it = m_CameraShakeDataList.erase(it);
            continue;
        }
        auto info = data->CalculateShakeData(elapsed);
        ++visit;
        // Weights grow as 1, 3, 6, so later shakes dominate: three at once get shares of 0.1, 0.3
        // and 0.6.
        info.percent = static_cast<float>(visit) * static_cast<float>(visit + 1) / 2;
        m_TempList.push_back(info);
        m_TempSum += info.percent;
        ++it;
    }
    if (!m_TempList.empty()) {
        engine::Vector3 offset;
        for (auto& c : m_TempList) offset = offset + c.position * (c.percent / m_TempSum);
        const auto* rest = m_ShakeStates.find(camera);
        // Offsets are added to the rest position, not the current one, so they do not pile up from
        // frame to frame.
        engine::Vector3 base = rest ? rest->originCameraLocalPosition : camera->transform()->localPosition();
        camera->transform()->setLocalPosition(base + offset);
    }
    m_TempList.clear();
    m_TempSum = 0;
}

}  // namespace Games_Logic::Service::Impl

namespace Games_Logic::Common::Util {

// One shared set of hooks, created on first use; the trigger skips those left empty.
CameraShakeTrigger::Hooks& CameraShakeTrigger::hooks() {
    static Hooks h;
    return h;
}

void CameraShakeTrigger::DoShake() {
    if (FishGameStop()) return;
    auto& h = hooks();
    if (h.startDefaultShake) h.startDefaultShake();
    if (h.callGameUi) h.callGameUi("PlayBgShake");
    if (h.doShakeFish) h.doShakeFish();
}

void CameraShakeTrigger::DoCancelShake() {
    if (FishGameStop()) return;
    auto& h = hooks();
    // If cancelShake throws, cancelShakeFish is not called; the exception is logged and goes no
    // further.
    try {
        if (h.cancelShake) h.cancelShake();
        if (h.cancelShakeFish) h.cancelShakeFish();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("CameraShakeTrigger:DoCancelShake:{}", e.what());
    }
}

}  // namespace Games_Logic::Common::Util
