/*
 * Keeps a marker on the fish a player has locked, one for each pair of player and gun position. A
 * lock request makes, retargets or removes the marker, and markers also go when their player's
 * effects are removed or their fish leaves the board. LockUt has to be called steadily, as it
 * alone moves and turns the busy markers. Freed markers are hidden and wait in the free list for
 * reuse.
 */
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Locker.h"

#include <algorithm>

#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectPool.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

namespace {
constexpr float kPopScale = 10.0f;
constexpr float kPopTime = 0.3f;
constexpr float kTurnPerStep = 3.0f;  // degrees: 60 a second at 20 steps
const engine::Vector3 kBossOffset{0.61f, 0, -9.15f};
}  // namespace

void RiZoda1_Locker::Init(RiZoda1_EffectManager* effManager) {
    manager = effManager;
    lockParent = effManager ? effManager->transform()->find("LockParent") : nullptr;
}

void RiZoda1_Locker::ShowLock(RiZoda1_PlayerNode* playerNode, RiZoda1_FishBase* lockedFish, int32_t gunPos) {
    for (LockInfo* info : m_listBusyLocks) {
        if (info->player != playerNode || info->gunPos != gunPos) continue;
        // Moving to another fish keeps the marker's scale: no second pop-in.
        info->fish = lockedFish;
        // Free erases from the list this loop is walking, so the return must follow directly.
        if (!lockedFish) Free(info);
        return;
    }
    if (!lockedFish) return;
    LockInfo* info = RiZoda1_TakeFree(m_listFreeLocks, m_owned, [&](LockInfo& made) {
        if (manager) made.objLock = manager->GenObject(RiZoda1_GlobalData::strGamePath + kMarker, lockParent.get());
    });
    info->gunPos = gunPos;
    info->fish = lockedFish;
    info->player = playerNode;
    if (engine::SceneObject* go = info->objLock.get()) {
        go->setActive(true);
        // A reused marker was left at its final scale, so each new lock starts again at 10 and
        // shrinks to 1 in 0.3 seconds.
        go->transform()->setLocalScale({kPopScale, kPopScale, kPopScale});
        if (auto t = engine::tween::scale(go->transform(), 1.0f, kPopTime)) t->setEase(engine::Ease::Linear);
    }
    m_listBusyLocks.push_back(info);
    LogManager::getInst()->Log("add to busy lock contain");
}

void RiZoda1_Locker::Free(LockInfo* info) {
    auto it = std::find(m_listBusyLocks.begin(), m_listBusyLocks.end(), info);
    // A marker that is not busy is ignored; otherwise it could enter the free list twice and be
    // handed to two locks.
    if (it == m_listBusyLocks.end()) return;
    m_listBusyLocks.erase(it);
    if (engine::SceneObject* go = info->objLock.get()) go->setActive(false);
    m_listFreeLocks.push_back(info);
}

void RiZoda1_Locker::RemoveEffect(RiZoda1_PlayerNode* pNode) {
    // The index moves on only past markers that stay. Freeing entry 1 of three slides entry 2 into
    // its place, and that one must be looked at next.
    for (size_t i = 0; i < m_listBusyLocks.size();) {
        LockInfo* info = m_listBusyLocks[i];
        if (info->player != pNode) {
            ++i;
            continue;
        }
        info->fish = nullptr;
        Free(info);
    }
}

// Several players may have locked the same fish, so the search goes on after the first match.
void RiZoda1_Locker::NotifyFishOutBoard(RiZoda1_FishBase* fish) {
    for (size_t i = 0; i < m_listBusyLocks.size();) {
        if (m_listBusyLocks[i]->fish.get() == fish)
            Free(m_listBusyLocks[i]);
        else
            ++i;
    }
}

void RiZoda1_Locker::LockUt() {
    if (!manager) return;
    for (LockInfo* info : m_listBusyLocks) {
        engine::SceneObject* go = info->objLock.get();
        RiZoda1_FishBase* fish = info->fish.get();
        engine::SceneObject* body = fish ? fish->m_pFishBodyInfo.get() : nullptr;
        // Without a fish body the marker stays busy and stands still until it is freed.
        if (!go || !body) continue;
        const engine::Vector3 offset = IsBossFish(fish->m_iFishType) ? kBossOffset : engine::Vector3{};
        engine::Transform* t = go->transform();
        t->setPosition(manager->fishPos2EffectPos(body->transform()->position() + offset));
        // The flattening is in the parent's space, so it can only follow once the world position
        // is set.
        engine::Vector3 local = t->localPosition();
        local.z = 0;
        t->setLocalPosition(local);
        // Turns by a fixed angle a call, whatever time has passed: a full turn takes 120 calls.
        t->rotate(engine::Vector3{0, 0, 1}, kTurnPerStep);
    }
}
