/*
 * Stretches line renderers between a gun muzzle and a target after bringing both ends into one
 * flat space. A draw request passes ValidateState, has its ends converted, and reaches DrawBeam,
 * which reuses the running item or asks GetOrCreate for one. _current owns the item on show and
 * _pool the idle ones; items move between them, so none is in both. Expiry in onUpdate and the
 * Stop calls end a beam through RecycleCurrent. CreateFor makes a component per seat and calls
 * Init, without which _gunDisplayPos stays -1 and nothing is drawn.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectCameras.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {
constexpr const char* kLockShotSound = "sounds@lock_shot";

// A missing container, main logic or player all come back as nullptr, so callers need a single
// check.
QARV_PlayerNode* playerAtServerSeat(QARV_GameContain* c, int32_t seat) {
    return c && c->fishMainLogic ? c->fishMainLogic->getPlayerNodeByServerIndex(seat) : nullptr;
}
}  // namespace

QARV_LaserBeamEffect::QARV_LaserBeamEffect() { _pool.reserve(POOL_INITIAL_CAPACITY); }
QARV_LaserBeamEffect::~QARV_LaserBeamEffect() = default;

float QARV_LaserBeamEffect::Now() { return engine::Time::realtimeSinceStartup(); }

// ---- conversions ----

engine::Vector3 QARV_LaserBeamEffect::ConvertToEffectWorld(engine::Vector3 worldPos, engine::Camera* sourceCam) {
    // Screen space is where the two cameras meet: a point the source camera shows at pixel (400,
    // 300) lands where the effect camera shows that same pixel. Depth is dropped. With either
    // camera missing the input comes back unchanged, z included, which is why the draw methods
    // zero z again.
    engine::Camera* effect = QARV_EffectCameras::Effect();
    if (!sourceCam || !effect) return worldPos;
    const engine::Vector3 s = sourceCam->worldToScreenPoint(worldPos);
    const engine::Vector3 w = effect->screenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y, 0};
}

engine::Vector3 QARV_LaserBeamEffect::ConvertFishPosToEffectWorld(engine::Vector3 fishWorldPos) {
    return ConvertToEffectWorld(fishWorldPos, QARV_EffectCameras::Fish());
}

engine::Vector3 QARV_LaserBeamEffect::ConvertGunPosToEffectWorld(int32_t gunDisplayPos) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    // The argument is a display position, but the gun calls below take a server seat, so the seats
    // are searched for the player whose displayPos matches. If the player at server seat 0 sits at
    // display position 2, asking for 2 yields seat 0's live muzzle.
    for (int32_t seat = 0; c && seat < 4; ++seat) {
        QARV_PlayerNode* node = playerAtServerSeat(c, seat);
        if (!c->GetGunInfo(seat) || !node || node->displayPos != gunDisplayPos) continue;
        float angle = 0;
        engine::Vector3 muzzle;
        c->GetGunFirePointInfo(seat, angle, muzzle);
        return ConvertToEffectWorld(muzzle, QARV_EffectCameras::Gun());
    }
    // No seat had both a gun and a matching player, so the fixed position table stands in, seen
    // through the UI camera instead of the gun camera. The range check guards the array index.
    if (gunDisplayPos < MIN_GUN_POS || gunDisplayPos > MAX_GUN_POS) return {};
    return ConvertToEffectWorld(QARV_FishParam::g_vGunPos()[static_cast<size_t>(gunDisplayPos)],
                                QARV_EffectCameras::Ui());
}

// ---- drawing ----

bool QARV_LaserBeamEffect::ValidateState() const {
    if (_gunDisplayPos < MIN_GUN_POS || _gunDisplayPos > MAX_GUN_POS) return false;
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c) return false;
    IQARV_Gun* gun = c->GetGunInfoByDisplayPos(_gunDisplayPos);
    if (!gun) return false;
    // A gun that does not implement IQARV_GunFireState counts as not paused. Refusing here skips
    // only the new draw; a beam already on show stays as it is.
    if (auto* state = dynamic_cast<IQARV_GunFireState*>(gun); state && state->IsFirePaused()) return false;
    return QARV_EffectManager::HasInstance();
}

void QARV_LaserBeamEffect::InternalShow(engine::Vector3 fishWorldPos, const BeamStyle& style) {
    if (!ValidateState()) return;
    engine::Vector3 start = ConvertGunPosToEffectWorld(_gunDisplayPos);
    engine::Vector3 end = ConvertFishPosToEffectWorld(fishWorldPos);
    start.z = end.z = 0;
    DrawBeam(start, end, style);
}

// The end is already in effect-camera space, so only the muzzle is converted; converting the end
// again would displace it.
void QARV_LaserBeamEffect::InternalShowEndEffectWorld(engine::Vector3 endEffectWorld, const BeamStyle& style) {
    if (!ValidateState()) return;
    engine::Vector3 start = ConvertGunPosToEffectWorld(_gunDisplayPos);
    start.z = endEffectWorld.z = 0;
    DrawBeam(start, endEffectWorld, style);
}

void QARV_LaserBeamEffect::DrawBeam(engine::Vector3 start, engine::Vector3 end, const BeamStyle& style) {
    // Taking the running item first lets repeated draws move the same lines and restart the end
    // time without touching the pool. If no item can be had, _current stays empty and IsActive
    // turns false.
    std::unique_ptr<BeamItem> item = std::move(_current);
    if (!item || !item->go) item = GetOrCreate();
    if (!item) return;
    item->style = style;
    // At Now() = 12, a duration of 0.5 ends at 12.5, 0.001 is raised to MIN_DURATION and ends at
    // 12.01, and 0 gives infinity.
    item->endTime = style.duration <= 0 ? std::numeric_limits<float>::infinity()
                                        : Now() + std::max(style.duration, MIN_DURATION);
    for (auto& ref : item->lr) {
        engine::LineRenderer* lr = ref.get();
        if (!lr) continue;
        if (lr->positionCount() < 2) lr->setPositionCount(2);
        lr->setPosition(0, start);
        lr->setPosition(1, end);
    }
    // Shown only once the points are set, because a pooled item still holds the ends of its
    // previous beam.
    item->go->setActive(true);
    _current = std::move(item);
    m_vLastEndEffectWorldPos = end;
    if (engine::SceneObject* s = m_objLaserStart.get()) s->transform()->setPosition(start);
    if (engine::SceneObject* e = m_objLaserEnd.get()) e->transform()->setPosition(end);
}

std::unique_ptr<QARV_LaserBeamEffect::BeamItem> QARV_LaserBeamEffect::GetOrCreate() {
    // Pooled entries whose scene object has gone are discarded on the way, so the loop ends with a
    // usable item or an empty pool.
    while (!_pool.empty()) {
        std::unique_ptr<BeamItem> pooled = std::move(_pool.back());
        _pool.pop_back();
        if (pooled && pooled->go) return pooled;
    }
    QARV_GameContain* c = QARV_GameContain::Instance();
    engine::SceneObject* go = c ? c->GetGameObject(QARV_GlobalData::strGamePath + LASER_BEAM_PREFAB_PATH) : nullptr;
    if (!go) return nullptr;
    engine::Transform& t = *go->transform();
    t.setParent(transform(), false);
    t.setLocalPosition({});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale({1, 1, 1});
    auto item = std::make_unique<BeamItem>();
    item->go = go;
    std::vector<engine::LineRenderer*> lines;
    if (engine::Transform* line = t.find("line")) {
        lines = line->sceneObject()->getAllInChildren<engine::LineRenderer>(true);
        item->m_anim = line->sceneObject()->get<engine::ClipPlayer>();
    }
    // Without renderers under "line", the prefab's root supplies one, so a new item has at least
    // one line to draw.
    if (lines.empty()) {
        engine::LineRenderer* own = go->get<engine::LineRenderer>();
        lines.push_back(own ? own : go->add<engine::LineRenderer>());
    }
    for (engine::LineRenderer* lr : lines) {
        // DrawBeam passes world positions; in local space the parent's transform would shift them.
        lr->useWorldSpace = true;
        if (m_matLaserBeam) lr->setSharedMaterial(m_matLaserBeam);
        item->lr.emplace_back(lr);
    }
    engine::Transform* s = t.find("eff_start");
    engine::Transform* e = t.find("eff_end");
    m_objLaserStart = s ? s->sceneObject() : nullptr;
    m_objLaserEnd = e ? e->sceneObject() : nullptr;
    go->setActive(false);
    return item;
}

void QARV_LaserBeamEffect::RecycleCurrent() {
    if (!_current) return;
    std::unique_ptr<BeamItem> item = std::move(_current);
    if (engine::SceneObject* go = item->go.get()) go->setActive(false);
    _pool.push_back(std::move(item));
}

void QARV_LaserBeamEffect::Stop() { RecycleCurrent(); }

void QARV_LaserBeamEffect::Stop1(QARV_PlayerNode* playerNode, bool bSelf) {
    RecycleCurrent();
    if (playerNode) playerNode->SetLaser(false);
    if (bSelf) QARV_SoundPlayerNew::StopEffect(kLockShotSound, 0);
}

// cPos picks only the player whose laser state and sound are stopped; the beam recycled is this
// object's own, and that happens even when no player is found.
void QARV_LaserBeamEffect::Stop2(int32_t cPos) {
    RecycleCurrent();
    QARV_PlayerNode* node = playerAtServerSeat(QARV_GameContain::Instance(), cPos);
    if (!node) return;
    node->SetLaser(false);
    if (node->IsSelf()) QARV_SoundPlayerNew::StopEffect(kLockShotSound, 0);
}

void QARV_LaserBeamEffect::onUpdate() {
    if (!_current || _current->style.duration <= 0) return;
    if (std::isfinite(_current->endTime) && Now() >= _current->endTime) RecycleCurrent();
}

void QARV_LaserBeamEffect::onDestroy() {
    // The container's slots are cleared first so that none keeps pointing at this component after
    // it is gone.
    if (QARV_GameContain* c = QARV_GameContain::Instance())
        for (auto& slot : c->m_laserBeamEffects)
            if (slot == this) slot = nullptr;
    // This moves the running item into the pool, so the loop below destroys its object along with
    // the idle ones.
    RecycleCurrent();
    while (!_pool.empty()) {
        std::unique_ptr<BeamItem> item = std::move(_pool.back());
        _pool.pop_back();
        if (item && item->go) engine::destroy(item->go.get());
    }
}

// ---- the seats' beams ----

namespace QARV_LaserBeams {

void CreateFor(engine::SceneObject* effectRoot) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c || !effectRoot) return;
    engine::Transform* holder = effectRoot->transform()->find(QARV_GlobalData::GO_LASER_BEAM_ROOT);
    if (!holder) {
        auto* obj = engine::SceneObject::create(QARV_GlobalData::GO_LASER_BEAM_ROOT);
        obj->transform()->setParent(effectRoot->transform(), false);
        holder = obj->transform();
    }
    for (int32_t i = 0; i < 4; ++i) {
        // A filled slot is left alone, which makes repeated calls harmless.
        if (c->m_laserBeamEffects[static_cast<size_t>(i)]) continue;
        const std::string name = std::string(QARV_GlobalData::GO_LASER_BEAM_EFFECT) + std::to_string(i);
        // A table started again takes back the beams of its last start.
        engine::Transform* existing = holder->find(name);
        QARV_LaserBeamEffect* beam = existing ? existing->sceneObject()->get<QARV_LaserBeamEffect>() : nullptr;
        if (!beam) {
            auto* child = engine::SceneObject::create(name);
            child->transform()->setParent(holder, false);
            beam = child->add<QARV_LaserBeamEffect>();
        }
        // The slot index becomes the display position, also for a beam found again under the
        // holder.
        beam->Init(i);
        c->m_laserBeamEffects[static_cast<size_t>(i)] = beam;
    }
}

}  // namespace QARV_LaserBeams
