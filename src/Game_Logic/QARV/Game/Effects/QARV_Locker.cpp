/*
 * Keeps markers in a busy list and a free list and moves the busy ones onto their fish. ShowLock
 * takes a marker for a player and gun slot or retargets the one already there, LockUt then moves
 * and frames them on each call and drives the laser beam, and FreeLock puts a marker back and
 * stops its player's beam. m_owned holds the LockInfo objects for as long as the locker lives, so
 * both lists carry plain pointers. Init comes before the first ShowLock, because a marker made
 * without a manager has no scene object and gets none later.
 */
#include "Game_Logic/QARV/Game/Effects/QARV_Locker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LaserBeamEffect.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

namespace {

constexpr const char* kFramePaths[4] = {"root/effect/eff_bg_zi", "root/effect/eff_bg_lan", "root/effect/eff_bg_cheng",
                                        "root/effect/eff_bg_hong"};

// Beams are stored by display position, 0 to 3. A missing container or player, a position outside
// that range or an object of another type gives null, so callers test the result.
QARV_LaserBeamEffect* beamOf(const QARV_PlayerNode* player) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c || !player || player->displayPos < 0 || player->displayPos >= 4) return nullptr;
    return dynamic_cast<QARV_LaserBeamEffect*>(c->m_laserBeamEffects[static_cast<size_t>(player->displayPos)]);
}

// The first mode that matches wins, in the order laser, Cg, multi. The result is the type SetType
// expects, one more than the index in kFramePaths; a null player gets the plain frame 4.
int32_t frameOf(const QARV_PlayerNode* player) {
    if (!player) return 4;
    if (player->IsLaserGun()) return 1;
    if (player->IsCgGun()) return 2;
    if (player->IsMultiGun()) return 3;
    return 4;
}

bool finite2(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void QARV_Locker::LockInfo::SetType(int32_t type) {
    for (int32_t k = 0; k < 4; ++k)
        if (engine::SceneObject* f = objLockEffect[static_cast<size_t>(k)].get()) f->setActive(type == k + 1);
}

QARV_Locker::QARV_Locker() = default;
QARV_Locker::~QARV_Locker() = default;

void QARV_Locker::Init(QARV_EffectManager* effManager) {
    manager = effManager;
    lockParent = effManager ? effManager->transform()->find("LockParent") : nullptr;
}

QARV_Locker::LockInfo* QARV_Locker::FindBusy(const QARV_PlayerNode* player, int32_t gunPos) const {
    for (LockInfo* info : m_listBusyLocks)
        if (info->player == player && info->gunPos == gunPos) return info;
    return nullptr;
}

// A QARV_FishBase is judged by IsNormalStatus, another kind of table fish by a status of 0, and
// null counts as gone.
bool QARV_Locker::FishGone(IQARV_TableFish* fish) {
    if (!fish) return true;
    if (auto* f = dynamic_cast<QARV_FishBase*>(fish)) return !f->IsNormalStatus();
    return fish->GetFishStatus() != 0;
}

// The marker that was released first is reused first. It still carries its last fish, player and
// slot, so the caller must set them all anew.
QARV_Locker::LockInfo* QARV_Locker::TakeLock() {
    if (!m_listFreeLocks.empty()) {
        LockInfo* info = m_listFreeLocks.front();
        m_listFreeLocks.erase(m_listFreeLocks.begin());
        return info;
    }
    auto owned = std::make_unique<LockInfo>();
    if (manager) {
        engine::SceneObject* go =
            manager->GenObject(QARV_GlobalData::strGamePath + LOCK_PREFAB_PATH, lockParent.get());
        owned->objLock = go;
        for (int32_t k = 0; go && k < 4; ++k)
            if (engine::Transform* t = go->transform()->find(kFramePaths[k]))
                owned->objLockEffect[static_cast<size_t>(k)] = t->sceneObject();
    }
    m_owned.push_back(std::move(owned));
    return m_owned.back().get();
}

void QARV_Locker::ShowLock(QARV_PlayerNode* player, IQARV_TableFish* fish, int32_t gunPos) {
    // A pending delayed hide has to go first, or its callback could switch off a marker that is
    // being shown again.
    if (m_iTimerIdLock >= 0) {
        FishTimerHelper::dropCallback(m_iTimerIdLock);
        m_iTimerIdLock = -1;
    }
    if (LockInfo* busy = FindBusy(player, gunPos)) {
        if (engine::SceneObject* go = busy->objLock.get()) go->setActive(true);
        // A retargeted marker glides from where it stands, without the scale animation, and gets
        // its five slow steps again. A null fish releases the slot instead.
        busy->moveBlockFrame = MOVE_BLOCK_FRAMES;
        busy->fish = fish;
        if (!fish) FreeLock(busy);
        return;
    }
    if (!fish) return;
    LockInfo* info = TakeLock();
    info->gunPos = gunPos;
    info->fish = fish;
    info->player = player;
    // No frame shows until LockUt has read the gun mode.
    info->SetType(0);
    info->moveBlockFrame = MOVE_BLOCK_FRAMES;
    if (engine::SceneObject* go = info->objLock.get()) {
        go->setActive(true);
        // The marker appears at ten times its size and shrinks to 1 in 0.3 s.
        go->transform()->setLocalScale({INITIAL_SCALE, INITIAL_SCALE, INITIAL_SCALE});
        if (auto t = engine::tween::scale(go->transform(), 1.0f, SCALE_ANIM_DURATION))
            t->setEase(engine::Ease::Linear);
    }
    m_listBusyLocks.push_back(info);
    LogManager::getInst()->Log("QARV_Locker add to busy lock contain gunPos:" + std::to_string(gunPos) +
                               " serverGunPos:" + std::to_string(player ? player->cTableNumExtra : -1));
}

void QARV_Locker::FreeLock(LockInfo* info) {
    // Only a busy marker may be released. A second release would put the same pointer into the
    // free list twice, and two slots would then share one marker.
    auto it = std::find(m_listBusyLocks.begin(), m_listBusyLocks.end(), info);
    if (it == m_listBusyLocks.end()) return;
    m_listBusyLocks.erase(it);
    if (engine::SceneObject* go = info->objLock.get()) go->setActive(false);
    m_listFreeLocks.push_back(info);
    QARV_PlayerNode* player = info->player;
    // beamOf gives null for a null player, so player is not null where it is used here.
    if (QARV_LaserBeamEffect* beam = beamOf(player)) beam->Stop1(player, player->IsSelf());
    LogManager::getInst()->Log("QARV_Locker remove effect serverGunPos:" +
                               std::to_string(player ? player->cTableNumExtra : -1));
}

void QARV_Locker::LockUt() {
    if (m_listBusyLocks.empty()) return;
    QARV_PlayerNode* markerPlayer = nullptr;
    // The index moves on only for a marker that stays, since FreeLock erases the entry and the
    // next one slides into its place.
    for (size_t i = 0; i < m_listBusyLocks.size();) {
        LockInfo* info = m_listBusyLocks[i];
        // The position is asked for only while the fish is still there. A fish that is gone, or a
        // position that is not finite, releases the marker below.
        const engine::Vector3 mapped =
            FishGone(info->fish) || !manager
                ? engine::Vector3{}
                : manager->fishPos2EffectPos(QARV_EffectManager::AutoFirePositionOf(info->fish));
        if (FishGone(info->fish) || !finite2(mapped)) {
            FreeLock(info);
            continue;
        }
        if (engine::SceneObject* go = info->objLock.get()) {
            engine::Transform& t = *go->transform();
            // The world position is set first so that the transform works out the matching local
            // target; the start has to be read before that. For a still fish 100 units away the
            // five steps leave 75, 56.25, 42.2, 31.6 and 23.7, and the sixth call puts the marker
            // right on it.
            const engine::Vector3 start = t.localPosition();
            t.setPosition(mapped);
            engine::Vector3 target = t.localPosition();
            target.z = 0;
            if (info->moveBlockFrame > 0) {
                --info->moveBlockFrame;
                t.setLocalPosition(start + (target - start) * POSITION_LERP_FACTOR);
            } else {
                t.setLocalPosition(target);
            }
        }
        // The first marker that stays names the player whose gun mode frames all the markers, and
        // whose pause state and beam are handled below.
        if (!markerPlayer) markerPlayer = info->player;
        info->SetType(frameOf(markerPlayer));
        ++i;
    }
    // Every marker was released: their beams were stopped with them.
    if (m_listBusyLocks.empty() || !markerPlayer) return;
    // With two or more markers the beam ends at the second in the list, otherwise at the only one.
    LockInfo* endMarker = m_listBusyLocks.size() > 1 ? m_listBusyLocks[1] : m_listBusyLocks[0];
    lockPos = endMarker->objLock ? endMarker->objLock->transform()->localPosition() : engine::Vector3{};

    bool paused = false;
    if (QARV_GameContain* c = QARV_GameContain::Instance())
        if (auto* state = dynamic_cast<IQARV_GunFireState*>(c->GetGunInfoByDisplayPos(markerPlayer->displayPos)))
            paused = state->IsFirePaused();
    // The state is written on each call, so the markers return on the first call after the pause.
    // For another player a pause stops the beam only.
    if (markerPlayer->IsSelf())
        for (LockInfo* info : m_listBusyLocks)
            if (engine::SceneObject* go = info->objLock.get()) go->setActive(!paused);

    QARV_LaserBeamEffect* beam = beamOf(markerPlayer);
    // In laser mode the beam gets its end point again on each call and so follows the marker. A
    // pause or another gun mode takes the other branch and stops it.
    if (!paused && markerPlayer->IsLaserGun()) {
        markerPlayer->SetLaser(true);
        if (beam) {
            beam->m_iDuration = 1;
            beam->InternalShowEndEffectWorld(lockPos, {1, beam->m_iWidth, beam->m_iColor, beam->m_iSortingOrder});
        }
    } else if (beam) {
        beam->Stop1(markerPlayer, markerPlayer->IsSelf());
    }
}

void QARV_Locker::RemoveEffect(QARV_PlayerNode* player) {
    for (size_t i = 0; i < m_listBusyLocks.size();) {
        if (m_listBusyLocks[i]->player == player)
            FreeLock(m_listBusyLocks[i]);
        else
            ++i;
    }
}

// More than one slot can hold the same fish, so the search goes on after a match. It must run
// while the fish pointer is still good, because LockUt asks a busy marker's fish for its status.
void QARV_Locker::NotifyFishOutBoard(IQARV_TableFish* fish) {
    for (size_t i = 0; i < m_listBusyLocks.size();) {
        if (m_listBusyLocks[i]->fish == fish)
            FreeLock(m_listBusyLocks[i]);
        else
            ++i;
    }
}

void QARV_Locker::SetLockDelayDisappear(LockInfo* lockInfo) {
    if (!lockInfo) return;
    // The callback holds the scene object, not the LockInfo, and tests it when the second is over.
    // Only the object is hidden; the marker stays in the list it was in.
    engine::Ref<engine::SceneObject> obj = lockInfo->objLock;
    m_iTimerIdLock = FishTimerHelper::addCallback2(
        [obj](engine::Value) {
            LogManager::getInst()->Log("QARV_Locker SetLockDelayDisappear lockInfo.objLock.SetActive(false)");
            if (engine::SceneObject* go = obj.get()) go->setActive(false);
        },
        1.0f);
}
