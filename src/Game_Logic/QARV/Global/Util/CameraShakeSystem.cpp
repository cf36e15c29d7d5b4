/*
 * Blends the running shakes of a camera group into one local position offset and writes it on top
 * of each camera's recorded rest pose. DoShake stamps a shake with the game time and puts it in a
 * group's list; onLateUpdate then hands one time value to UpdateShake of the listed groups, which
 * drops finished shakes and moves the cameras. Shaken positions start from the rest pose and a
 * reset returns to it, so it has to be recorded while the camera is not displaced. Calls from the
 * art kit come in through hooks that onCreate installs and onDestroy clears.
 */
#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"

#include <algorithm>

#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Camera;
using engine::Ref;

namespace camera_shake {

// Compares the stored pointers without asking whether the camera is alive, so an entry can still
// be found and erased after its camera was destroyed.
bool sameCamera(const Ref<Camera>& a, const Ref<Camera>& b) {
    return a.anchorPtr() == b.anchorPtr() && a.rawUnchecked() == b.rawUnchecked();
}

// The returned pointer leads into the entries_ vector, so it is good only until the next set or
// erase.
const CameraState* RestPoses::find(const Ref<Camera>& camera) const {
    for (auto& [cam, state] : entries_)
        if (sameCamera(cam, camera)) return &state;
    return nullptr;
}

void RestPoses::set(const Ref<Camera>& camera, const CameraState& state) {
    for (auto& [cam, s] : entries_)
        if (sameCamera(cam, camera)) {
            s = state;
            return;
        }
    entries_.emplace_back(camera, state);
}

void RestPoses::erase(const Ref<Camera>& camera) {
    std::erase_if(entries_, [&](const auto& e) { return sameCamera(e.first, camera); });
}

CameraState poseOf(Camera* camera) {
    auto* t = camera->transform();
    return {t->localPosition(), t->localRotation()};
}

void putAt(Camera* camera, const CameraState& state) {
    auto* t = camera->transform();
    t->setLocalPosition(state.originCameraLocalPosition);
    t->setLocalRotation(state.originCameraLocalRotation);
}

}  // namespace camera_shake

namespace QMXR {

namespace {
void dropDestroyed(std::vector<Ref<Camera>>& cameras) {
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
}
}  // namespace

CameraGroup::CameraGroup(const std::vector<Ref<Camera>>& cameras, bool addOriginState) : Cameras(cameras) {
    if (!addOriginState) return;
    for (auto& c : Cameras)
        if (c && !m_ShakeStates.find(c)) m_ShakeStates.set(c, camera_shake::poseOf(c.get()));
}

CameraGroup::CameraGroup(Camera* camera, bool addOriginState) {
    Cameras.emplace_back(camera);
    if (addOriginState && camera) m_ShakeStates.set(camera, camera_shake::poseOf(camera));
}

bool CameraGroup::holds(Camera* camera) const {
    Ref<Camera> ref(camera);
    return std::any_of(Cameras.begin(), Cameras.end(), [&](const Ref<Camera>& c) { return camera_shake::sameCamera(c, ref); });
}

// Takes the camera's current local pose as its rest pose, so add a camera only while no shake
// displaces it.
bool CameraGroup::TryAddCamera(Camera* camera) {
    if (!camera) return false;
    if (holds(camera)) {
        ENGINE_LOG_ERROR("Camera: {} has already been added, check!", camera->sceneObject()->name());
        return false;
    }
    Cameras.emplace_back(camera);
    // A pose kept from before the camera left the list is replaced, never doubled.
    m_ShakeStates.set(camera, camera_shake::poseOf(camera));
    return true;
}

void CameraGroup::AddCameraOriginState(Camera* camera, const CameraState& state) {
    if (camera && !m_ShakeStates.find(camera)) m_ShakeStates.set(camera, state);
}

void CameraGroup::RemoveCameraOriginState(Camera* camera) { m_ShakeStates.erase(camera); }

bool CameraGroup::GetCameraState(Camera* camera, CameraState& state) const {
    if (const auto* s = camera ? m_ShakeStates.find(camera) : nullptr) {
        state = *s;
        return true;
    }
    // On failure the output is overwritten as well, with an all-zero quaternion that is no valid
    // rotation, so check the return value before using the rotation.
    state = CameraState{{}, engine::Quaternion(0, 0, 0, 0)};
    return false;
}

void CameraGroup::AddCameraShakeData(CalculateData data) {
    if (data.shakeData) data.shakeData->OnInit();
    m_CameraShakeDataList.push_back(std::move(data));
}

void CameraGroup::UpdateShake(float now) {
    // An idle group does no work, but one whose list emptied while m_Shaking is set goes on, so
    // that endPeriod can restore the cameras.
    if (m_CameraShakeDataList.empty() && !m_Shaking) return;
    if (!m_Shaking) {
        m_Shaking = true;
        if (cameraShakeStarted) cameraShakeStarted();
        dropDestroyed(Cameras);
    }
    for (size_t i = 0; i < Cameras.size();) {
        if (!Cameras[i]) {
            // The pose goes first because its key is read from Cameras[i]; the next camera then
            // moves into slot i, so i does not advance.
            m_ShakeStates.erase(Cameras[i]);
            Cameras.erase(Cameras.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        shakeCamera(Cameras[i].get(), now);
        ++i;
    }
    // Checked after the cameras were moved, so the frame in which the last shake runs out already
    // puts them back at rest.
    if (m_CameraShakeDataList.empty() && m_Shaking) endPeriod();
}

// Each running shake counts once per frame; a shake that runs out drops out
// without the ones before it being counted again, so the weights are those of
// the entries still running.
void CameraGroup::shakeCamera(Camera* camera, float now) {
    // The group's cameras share the list: an expired entry is removed during the first camera's
    // pass, so its OnFinishCall runs once and not once per camera.
    int visit = 0;
    for (auto it = m_CameraShakeDataList.begin(); it != m_CameraShakeDataList.end();) {
        auto data = it->shakeData;
        if (!data) {
            it = m_CameraShakeDataList.erase(it);
            continue;
        }
        data->PrepareData();
        float elapsed = now - it->timeOffset;
        ShakeTransInfo info;
        // A negative duration keeps a timeline shake running until it is cancelled, while any
        // other shake with one finishes on its first visit. With duration 2 and a start at 10,
        // elapsed reaches 2 at time 12 and the shake ends there.
        if (data->duration < 0 && dynamic_cast<TimelineCameraShakeData*>(data.get())) {
            info = data->CalculateShakeData(elapsed);
        } else if (!(data->duration > elapsed)) {
            it = m_CameraShakeDataList.erase(it);
            data->OnFinishCall();
            continue;
        } else if (dynamic_cast<TimesFixedCameraShakeData*>(data.get()) ||
                   dynamic_cast<ComplexPerlinNoiseShakeData*>(data.get())) {
            info = data->CalculateShakeData(elapsed, camera);
        } else {
            info = data->CalculateShakeData(elapsed);
        }
        ++visit;
        // Weights are the triangular numbers 1, 3, 6 in list order, so later shakes dominate:
        // three running shakes get 1/10, 3/10 and 6/10 of the sum, and a single shake gets its
        // full offset.
        info.percent = static_cast<float>(visit) * static_cast<float>(visit + 1) / 2;
        m_TempList.push_back(info);
        m_TempSum += info.percent;
        ++it;
    }
    if (!m_TempList.empty()) {
        engine::Vector3 offset;
        for (auto& c : m_TempList) offset = offset + c.position * (c.percent / m_TempSum);
        CameraState rest;
        GetCameraState(camera, rest);
        // Set from the rest position, not added to the current one, so offsets do not pile up from
        // frame to frame. Only the position is written; the rotation stays as it is.
        camera->transform()->setLocalPosition(rest.originCameraLocalPosition + offset);
    }
    m_TempList.clear();
    m_TempSum = 0;
}

void CameraGroup::endPeriod() {
    // The cameras are back at rest and m_Shaking is clear before the callback runs, so a shake it
    // adds begins a new period with its own start callback.
    ResetAllCamera();
    m_Shaking = false;
    if (cameraShakesCompleted) cameraShakesCompleted();
}

// Also gives up the group's cameras, after which DoShake refuses the group and onLateUpdate
// unlists it. The completed callback runs before the cameras are reset, the reverse of endPeriod,
// and even if nothing was shaking.
void CameraGroup::CancelShake() {
    m_TempList.clear();
    // Moved out first, so a shake added by an OnFinishCall goes into the emptied member list and
    // not into the one being walked.
    auto list = std::move(m_CameraShakeDataList);
    m_CameraShakeDataList.clear();
    for (auto& e : list)
        if (e.shakeData) e.shakeData->OnFinishCall();
    if (cameraShakesCompleted) cameraShakesCompleted();
    ResetAllCamera();
    Cameras.clear();
    m_Shaking = false;
}

// Removes only the first entry with this data, without calling OnFinishCall. Losing the last entry
// restores the cameras at once instead of in the next UpdateShake.
bool CameraGroup::CancelShake(const std::shared_ptr<CameraShakeData>& data) {
    auto it = std::find_if(m_CameraShakeDataList.begin(), m_CameraShakeDataList.end(),
                           [&](const CalculateData& e) { return e.shakeData == data; });
    if (it == m_CameraShakeDataList.end()) return false;
    m_CameraShakeDataList.erase(it);
    if (m_CameraShakeDataList.empty()) endPeriod();
    return true;
}

void CameraGroup::ResetCamera(Camera* camera) {
    CameraState rest;
    if (camera && GetCameraState(camera, rest)) camera_shake::putAt(camera, rest);
}

void CameraGroup::ResetAllCamera() {
    dropDestroyed(Cameras);
    for (auto& c : Cameras) ResetCamera(c.get());
}

}  // namespace QMXR

namespace QMXR::Fish::GameSystem::CameraShake {

using QMXR::CameraGroup;

CameraShakeSystem::CameraShakeSystem() : m_DefaultShakeData(std::make_shared<CurveCameraShakeData>(2)) {
    m_DefaultShakeData->Magnitude = 1;
    m_DefaultShakeData->ShakeCurve = camera_shake::defaultShakeCurve();
}

void CameraShakeSystem::onCreate() {
    SingletonObject<CameraShakeSystem>::onCreate();
    auto& view = Y8_ArtToolKit::Y8_CameraShake::system();
    view.holds = [](Camera* c) { auto* s = CameraShakeSystem::Get(); return s && s->GetCameraState(c); };
    view.restPose = [](Camera* c, engine::Vector3& p, engine::Quaternion& q) {
        if (auto* s = CameraShakeSystem::Get()) s->GetCameraState(c, p, q);
    };
    installArtKitShakes();
}

// What the art kit's object shaker hands to the system, its shake data kept opaque there.
void CameraShakeSystem::installArtKitShakes() {
    using UIX = Y8_ArtToolKit::Y8_CameraShakeUIX;
    // A handle must hold a CameraShakeData pointer, because this cast from void can neither check
    // nor adjust it; makeNoise therefore converts to the base type before erasing the type.
    auto data = [](const UIX::ShakeHandle& h) { return std::static_pointer_cast<CameraShakeData>(h); };
    auto& sys = UIX::system();
    sys.makeNoise = [](float duration, float magnitude, float speed) -> UIX::ShakeHandle {
        auto d = std::make_shared<PerlinNoiseCameraShakeData>(duration);
        d->Magnitude = magnitude;
        d->Speed = speed;
        return std::static_pointer_cast<void>(std::shared_ptr<CameraShakeData>(d));
    };
    sys.shakeDefault = [data](const UIX::ShakeHandle& h) {
        if (auto* s = CameraShakeSystem::Get()) s->DoShake(data(h));
    };
    sys.shakeCamera = [](const UIX::ObjectShake& o, Camera* camera) -> UIX::ShakeHandle {
        auto* s = CameraShakeSystem::Get();
        if (!s) return nullptr;
        auto d = std::make_shared<ComplexPerlinNoiseShakeData>(o.duration);
        d->Magnitude = o.Magnitude;
        d->Speed = o.Speed;
        d->ShakeCurve = o.ShakeCurve;
        d->DistanceForce = o.DistanceForce;
        d->RotationDamper = o.RotationDamper;
        d->TargetSlot = o.TargetSlot;
        d->OwnerTrans = o.OwnerTrans;
        d->ForceInit = o.ForceInit;
        FCameraShakeToken token = s->DoCameraShake(d, camera);
        if (!token.IsValid()) return nullptr;
        return std::static_pointer_cast<void>(token.m_CameraShakeData);
    };
    sys.cancel = [data](const UIX::ShakeHandle& h) {
        if (auto* s = CameraShakeSystem::Get()) s->DoCancelShake(data(h));
    };
}

void CameraShakeSystem::onDestroy() {
    SingletonObject<CameraShakeSystem>::onDestroy();
    // The hooks go before DoCancelShake, so finish callbacks can no longer reach this system
    // through the art kit.
    Y8_ArtToolKit::Y8_CameraShake::system() = {};
    Y8_ArtToolKit::Y8_CameraShakeUIX::system() = {};
    DoCancelShake();
}

void CameraShakeSystem::AddDefaultCamera(Camera* camera) {
    if (!m_DefaultCameraGroup) {
        m_DefaultCameraGroup = std::make_shared<CameraGroup>();
        m_CameraGroupList.push_back(m_DefaultCameraGroup);
    }
    m_DefaultCameraGroup->TryAddCamera(camera);
}

void CameraShakeSystem::RemoveCamera(Camera* camera) {
    Ref<Camera> ref(camera);
    bool resetDone = false;
    for (auto& g : m_CameraGroupList) {
        auto before = g->Cameras.size();
        std::erase_if(g->Cameras, [&](const Ref<Camera>& c) { return camera_shake::sameCamera(c, ref); });
        if (!resetDone && g->Cameras.size() != before) {
            resetDone = true;
            // ResetCamera needs the pose, so the pose is erased only afterwards. The camera has
            // already left the list, yet the reset works because it reads m_ShakeStates alone.
            g->ResetCamera(camera);
            g->RemoveCameraOriginState(camera);
        }
    }
}

FCameraShakeToken CameraShakeSystem::DoShake() { return DoShake(m_DefaultShakeData, m_DefaultCameraGroup); }

FCameraShakeToken CameraShakeSystem::DoShake(std::shared_ptr<CameraShakeData> data) {
    return DoShake(std::move(data), m_DefaultCameraGroup);
}

FCameraShakeToken CameraShakeSystem::DoShake(std::shared_ptr<CameraShakeData> data,
                                             const std::shared_ptr<CameraGroup>& group) {
    if (!group || group->Cameras.empty()) {
        ENGINE_LOG_ERROR("try do shake, but cameraGroup is null, check!");
        return {};
    }
    if (!data) return {};
    // The clamp changes the caller's own object: a Magnitude of 7.5 is stored as 5.
    data->Magnitude = engine::math::clamp(data->Magnitude, 0.0f, 5.0f);
    if (auto* pr = dynamic_cast<PosAndRotateShakeData*>(data.get())) {
        pr->RotationDamper = engine::math::clamp01(pr->RotationDamper);
        pr->StartDirection = engine::Random::onUnitSphere();
        pr->RandomStart = engine::Random::range(-1000.0f, 1000.0f);
    }
    // The list gets a copy of the pointer, so data can still be moved into the token. The start
    // uses the same clock that onLateUpdate reads.
    group->AddCameraShakeData({data, engine::Time::time()});
    return FCameraShakeToken(std::move(data));
}

FCameraShakeToken CameraShakeSystem::DoCameraShake(std::shared_ptr<CameraShakeData> data, Camera* camera) {
    if (!data || !camera) return {};
    std::vector<Ref<Camera>> one{Ref<Camera>(camera)};
    return DoShake(std::move(data), GetCameraGroup(&one));
}

namespace {
// Reduces a camera list to a comparable form: duplicates dropped, then ordered by depth, with a
// missing camera counted as depth 0. For A at depth 0 and B at depth 1, the list B, A, B becomes
// A, B. Cameras of equal depth keep their list order.
std::vector<Ref<Camera>> groupKey(const std::vector<Ref<Camera>>& cameras) {
    std::vector<Ref<Camera>> key;
    for (auto& c : cameras)
        if (std::none_of(key.begin(), key.end(), [&](const Ref<Camera>& k) { return camera_shake::sameCamera(k, c); }))
            key.push_back(c);
    std::stable_sort(key.begin(), key.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        float da = a ? a->depth : 0, db = b ? b->depth : 0;
        return da < db;
    });
    return key;
}
bool sameKey(const std::vector<Ref<Camera>>& a, const std::vector<Ref<Camera>>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), camera_shake::sameCamera);
}
}  // namespace

std::shared_ptr<CameraGroup> CameraShakeSystem::GetCameraGroup(const std::vector<Ref<Camera>>* cameras) {
    if (!cameras) return nullptr;
    auto key = groupKey(*cameras);
    for (auto& g : m_CameraGroupList)
        if (sameKey(groupKey(g->Cameras), key)) return g;
    auto group = std::make_shared<CameraGroup>(*cameras, false);
    for (auto& c : *cameras) {
        if (!c || group->m_ShakeStates.find(c)) continue;  // a duplicate keeps its first pose
        CameraState pose;
        bool lent = false;
        // A camera in the middle of another group's shake is displaced, so its rest pose is
        // borrowed from that group. With rest x at 1 and a current offset of 0.2, poseOf would
        // record 1.2, and a reset would leave the camera there.
        for (auto& g : m_CameraGroupList)
            if (g->GetCameraState(c.get(), pose)) {
                lent = true;
                break;
            }
        group->AddCameraOriginState(c.get(), lent ? pose : camera_shake::poseOf(c.get()));
    }
    m_CameraGroupList.push_back(group);
    return group;
}

void CameraShakeSystem::DoCancelShake() {
    // The list is moved out first, so a callback that creates a group adds to the member list, not
    // to the one being walked.
    auto groups = std::move(m_CameraGroupList);
    m_CameraGroupList.clear();
    for (auto& g : groups) g->CancelShake();
}

void CameraShakeSystem::DoCancelShake(const std::shared_ptr<CameraShakeData>& data) {
    for (auto& g : m_CameraGroupList)
        if (g->CancelShake(data)) return;
}

// Asks whether a listed group has the camera in Cameras; the overload below reads the recorded
// poses, which can outlast that membership.
bool CameraShakeSystem::GetCameraState(Camera* camera) const {
    Ref<Camera> ref(camera);
    return std::any_of(m_CameraGroupList.begin(), m_CameraGroupList.end(), [&](const auto& g) {
        return std::any_of(g->Cameras.begin(), g->Cameras.end(),
                           [&](const Ref<Camera>& c) { return camera_shake::sameCamera(c, ref); });
    });
}

void CameraShakeSystem::GetCameraState(Camera* camera, engine::Vector3& position, engine::Quaternion& rotation) const {
    position = engine::Vector3::zero();
    rotation = engine::Quaternion::identity();
    // There is no early exit: if several groups have a pose, the last one listed wins. With none,
    // the output stays at zero and identity.
    for (auto& g : m_CameraGroupList) {
        CameraState s;
        if (g->GetCameraState(camera, s)) {
            position = s.originCameraLocalPosition;
            rotation = s.originCameraLocalRotation;
        }
    }
}

void CameraShakeSystem::DisableCameraShake() {
    // Cancelling first puts the cameras back at rest; once m_canShake is false, onLateUpdate no
    // longer would.
    DoCancelShake();
    m_canShake = false;
}

void CameraShakeSystem::OnUnregister() { engine::destroy(sceneObject()); }

void CameraShakeSystem::onLateUpdate() {
    if (!m_canShake) return;
    for (auto& g : m_CameraGroupList)
        if (g->Cameras.empty()) m_RemoveCameraGroupList.push_back(g);
    for (auto& g : m_RemoveCameraGroupList) m_CameraGroupList.remove(g);
    m_RemoveCameraGroupList.clear();
    float now = engine::Time::time();
    auto groups = m_CameraGroupList;  // a callback may start or cancel shakes
    for (auto& g : groups) g->UpdateShake(now);
}

}  // namespace QMXR::Fish::GameSystem::CameraShake

void CameraShakeSystemAddCamera::onCreate() {
    auto* system = sceneObject()->get<QMXR::Fish::GameSystem::CameraShake::CameraShakeSystem>();
    // Without a system on this object the cameras are silently left unregistered.
    if (!system) return;
    for (auto& c : _defaultCameraList) system->AddDefaultCamera(c.get());
}
