/*
 * Two components move transforms and put them back from recorded rest poses. The camera one only
 * records and restores; the other also shakes, with one task per listed object that either adds
 * noise to the position or hands the shake to the camera system through hooks. Play first stops
 * its own shake and those of components sharing an object, then starts the tasks. Stop ends the
 * tasks before it restores, so no task writes a shaken pose afterwards. The hooks live in function
 * statics shared by all instances, and an empty hook turns its step into nothing.
 */
#include "Game_Logic/Utils/ArtKitCameraShake.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Y8_ArtToolKit {

namespace {
constexpr std::array<std::string_view, 4> kSystemCameras{"FishCamera", "UICamera", "GunCamera", "BgCamera"};
}

Y8_CameraShake::SystemView& Y8_CameraShake::system() {
    static SystemView view;
    return view;
}

// Rebuilds the map from scratch, keyed by object name. The first live camera of a name supplies
// the pose, and Stop finds it by that same name.
void Y8_CameraShake::RecordRestPoses() {
    targetCameraInfo.clear();
    for (auto& ref : targetCameraList) {
        auto* cam = ref.get();
        if (!cam) continue;
        const std::string& name = cam->sceneObject()->name();
        if (targetCameraInfo.count(name)) continue;
        Y8_PosAngleInfo info{cam->transform()->localPosition(), cam->transform()->localRotation(), ref};
        bool systemCamera = std::find(kSystemCameras.begin(), kSystemCameras.end(), name) != kSystemCameras.end();
        // A camera caught mid-shake must not be recorded at its shaken pose.
        // Only the system's own cameras ask its view (whose hooks exist once asked).
        if (systemCamera) {
            auto& sys = system();
            // Both hooks must be filled before the system is asked. restPose then overwrites the
            // pose just read from the transform, through its reference parameters.
            if (sys.holds && sys.restPose && sys.holds(cam)) {
                ENGINE_LOG_ERROR("和系统震动冲突  {} 使用了系统震动初始位置", name);
                sys.restPose(cam, info.pos, info.angele);
            }
        }
        targetCameraInfo.emplace(name, info);
    }
}

void Y8_CameraShake::Stop() {
    stopAllTasks();
    for (auto& ref : targetCameraList) {
        auto* cam = ref.get();
        if (!cam) continue;
        auto* t = cam->transform();
        // ForceZero wins over forceInit. With neither set the cameras stay where they are and only
        // the tasks end.
        if (ForceZero) {
            t->setLocalPosition(engine::Vector3::zero());
            t->setLocalRotation(engine::Quaternion::identity());
        } else if (forceInit) {
            auto it = targetCameraInfo.find(cam->sceneObject()->name());
            if (it != targetCameraInfo.end()) {
                t->setLocalPosition(it->second.pos);
                t->setLocalRotation(it->second.angele);
            }
        }
    }
    mIsShaking = false;
}

// ---- Y8_CameraShakeUIX ----

Y8_CameraShakeUIX::SystemShakes& Y8_CameraShakeUIX::system() {
    static SystemShakes shakes;
    return shakes;
}

// A null transform is excluded too. While the hook is empty no live object is.
bool Y8_CameraShakeUIX::excluded(const engine::Transform* t) const {
    auto& need = needShakeOf();
    return !t || (need && need(*t->sceneObject()));
}

void Y8_CameraShakeUIX::onCreate() {
    // Pruning comes before recording, so excluded objects get neither a rest pose nor a shake.
    std::erase_if(targetObjList, [this](const engine::Ref<engine::Transform>& t) { return excluded(t.get()); });
    RecordRestPoses();
}

// Drops repeated entries and keeps the first of each, in order. Play starts one task per entry, so
// a repeat would have two tasks writing the same position.
void Y8_CameraShakeUIX::RecordRestPoses() {
    targetObjInfo.clear();
    std::vector<engine::Ref<engine::Transform>> unique;
    for (const auto& t : targetObjList)
        if (std::find(unique.begin(), unique.end(), t) == unique.end()) unique.push_back(t);
    targetObjList = std::move(unique);
    for (const auto& ref : targetObjList) {
        engine::Transform* t = ref.get();
        if (!t || targetObjInfo.count(t->instanceId())) continue;
        targetObjInfo.emplace(t->instanceId(), Y8_PosAngleInfo{t->localPosition(), t->localRotation(), {}});
    }
}

void Y8_CameraShakeUIX::onEnable() {
    // Cleared first so that Play does not begin with a Stop.
    mIsShaking = false;
    Play();
}

// Null entries are skipped, so two lists that both hold a dead reference do not count as sharing.
bool Y8_CameraShakeUIX::shares(const Y8_CameraShakeUIX& other) const {
    for (const auto& t : targetObjList)
        if (t && std::find(other.targetObjList.begin(), other.targetObjList.end(), t) != other.targetObjList.end())
            return true;
    return false;
}

void Y8_CameraShakeUIX::Play() {
    if (mIsShaking) Stop();
    // Another component shaking a shared object puts it back first, so the rest poses are true ones.
    bool stopped = false;
    for (Y8_CameraShakeUIX* other : engine::findAll<Y8_CameraShakeUIX>()) {
        if (other == this || !other->isActiveAndEnabled() || !shares(*other)) continue;
        other->Stop();
        stopped = true;
    }
    // Replaces targetObjList, so it has to finish before the loop below walks that list.
    if (stopped) RecordRestPoses();
    for (const auto& t : targetObjList) {
        switch (y8_ShakeMode) {
            case Y8_ShakeMode::NoCamera_3D:
            case Y8_ShakeMode::UI: startTask(objectShake(t)); break;
            case Y8_ShakeMode::Camera_3D: startTask(systemShake(t)); break;
            // None starts no object shake, yet the system shake below still runs when it is asked
            // for.
            case Y8_ShakeMode::None: break;
        }
    }
    if (isNeedSystemCamraShake) {
        auto& sys = system();
        // Without a makeNoise hook the handle is null, and DoSystemCameraShake returns at once.
        systemShakeData = sys.makeNoise ? sys.makeNoise(Duration, sysMagnitude, Speed) : nullptr;
        DoSystemCameraShake(true);
    }
}

// Starting goes through a task that waits out the delay; cancelling acts immediately on the handle
// in systemShakeData.
void Y8_CameraShakeUIX::DoSystemCameraShake(bool isShake) {
    if (!systemShakeData) return;
    if (isShake) {
        startTask(delayedSystemShake(systemShakeData));
        return;
    }
    if (auto& cancel = system().cancel) cancel(systemShakeData);
}

// Takes the handle by value, so the task keeps the shake data alive by itself. The hook is read
// after the wait, because the system may have come or gone meanwhile.
engine::Task Y8_CameraShakeUIX::delayedSystemShake(ShakeHandle data) {
    if (delayTimes > 0) co_await engine::seconds(delayTimes);
    if (auto& shake = system().shakeDefault) shake(data);
}

engine::Task Y8_CameraShakeUIX::objectShake(engine::Ref<engine::Transform> target) {
    if (excluded(target.get())) co_return;
    if (delayTimes > 0) co_await engine::seconds(delayTimes);
    // The object can be destroyed during any wait, so the pointer is taken from the reference
    // again after each one.
    engine::Transform* t = target.get();
    if (!t) co_return;
    mIsShaking = true;
    engine::Vector3 basePos = t->localPosition();
    engine::Quaternion baseRot = t->localRotation();
    // Only the position is zeroed; baseRot stays the rotation the object has now. Otherwise the
    // recorded pose is the base, and an object without a record uses its current one.
    if (ForceZero) {
        basePos = engine::Vector3::zero();
        t->setLocalPosition(basePos);
    } else if (auto it = targetObjInfo.find(t->instanceId()); it != targetObjInfo.end()) {
        basePos = it->second.pos;
        baseRot = it->second.angele;
        t->setLocalPosition(basePos);
    }
    // Real time bounds the shake, so a slowed game does not stretch it.
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    float elapsed = 0;
    // One random seed per task, so objects shaken together follow different noise.
    const float seed = engine::Random::value();
    const bool flat = y8_ShakeMode == Y8_ShakeMode::UI;
    for (;;) {
        t = target.get();
        if (!t) co_return;
        // Tested before the division by Duration: with Duration 0 the loop ends here and never
        // divides.
        if (engine::Time::realtimeSinceStartupAsDouble() - start >= Duration) break;
        elapsed += engine::Time::deltaTime();
        const float c = ShakeCurve.evaluate(elapsed / Duration);
        const float time = engine::Time::time() * Speed;
        const engine::Vector3& m = maximumTranslationShake;
        // Maps noise from 0..1 to -1..1, then halves it, so maximumTranslationShake is the full
        // width of the swing. With m.x 0.5, noise 0.75 and c 1 the offset is 0.5 * 0.5 * 0.5 =
        // 0.125. The seeds +1 and +2 give the other axes their own noise.
        const float x = m.x * (2 * engine::math::noise2d(seed, time) - 1) * 0.5f * c;
        const float y = m.y * (2 * engine::math::noise2d(seed + 1, time) - 1) * 0.5f * c;
        const float z = flat ? 0 : c * m.z * (2 * engine::math::noise2d(seed + 2, time) - 1) * 0.5f;
        // The offset is added to the fixed base, not to the current position, so frames do not
        // accumulate drift.
        t->setLocalPosition(basePos + engine::Vector3{x, y, z});
        co_await engine::nextFrame();
    }
    // With both flags off the object keeps its last shaken position.
    if (forceInit || ForceZero) {
        t->setLocalPosition(basePos);
        t->setLocalRotation(baseRot);
    }
    mIsShaking = false;
}

engine::Task Y8_CameraShakeUIX::systemShake(engine::Ref<engine::Transform> target) {
    if (!targetCamera) {
        ENGINE_LOG_ERROR("call camera shake but targetCamera is null");
        co_return;
    }
    if (delayTimes > 0) co_await engine::seconds(delayTimes);
    ObjectShake shake{Duration, Magnitude, Speed, ShakeCurve, DistanceForce, RotationDamper,
                      target, engine::Ref<engine::Transform>(transform()), forceInit};
    auto& start = system().shakeCamera;
    // Resolved again after the delay, since the camera seen above may be gone by now.
    engine::Camera* camera = targetCamera.get();
    if (!start || !camera) co_return;
    // A refused shake gives a null token, which is not stored, so Stop cancels only shakes that
    // started.
    if (ShakeHandle token = start(shake, camera)) m_ShakeTokens.push_back(std::move(token));
}

// Runs on disable, on destroy and from Play, also of other components. In Camera_3D mode it
// cancels tokens and leaves the transforms alone; in the other modes it restores them.
void Y8_CameraShakeUIX::Stop() {
    mIsShaking = false;
    stopAllTasks();
    if (y8_ShakeMode == Y8_ShakeMode::Camera_3D) {
        if (auto& cancel = system().cancel)
            for (const auto& token : m_ShakeTokens) cancel(token);
        // Emptied even without a cancel hook, so a later Stop does not meet old tokens.
        m_ShakeTokens.clear();
    } else {
        for (const auto& ref : targetObjList) {
            engine::Transform* t = ref.get();
            if (!t) continue;
            if (ForceZero) {
                t->setLocalPosition(engine::Vector3::zero());
            } else if (auto it = targetObjInfo.find(t->instanceId()); forceInit && it != targetObjInfo.end()) {
                t->setLocalPosition(it->second.pos);
                t->setLocalRotation(it->second.angele);
            }
        }
    }
    if (isNeedSystemCamraShake) {
        // Must precede the reset below, because the cancel needs the handle.
        DoSystemCameraShake(false);
        systemShakeData = nullptr;
    }
}

}  // namespace Y8_ArtToolKit
