/*
 * Steers a child shot from fish to fish until it arrives or no target is left. Move runs the base
 * flight and then repairs a lost lock, CollisionObject only completes an arrival, and a second
 * pair of ids remembers the fish that was asked for.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplitChild.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "PexaBase5/LogManager.h"

void QARV_ShotSplitChild::SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) {
    QARV_ShotBase::SetShotInfo(info, parent);
    ShowTrails(true);
    m_iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_SPLIT_SHOT2;
    // Written after the base set-up, which may have cleared the lock ids because the fish was not
    // found.
    m_iSplitLockFishMainID = info.iLockedMainId;
    m_iSplitLockFishSubID = info.iLockedSubId;
}

// Unlike the base, keeps the requested ids when the fish is missing.
void QARV_ShotSplitChild::FindLockedFish(int32_t mainId, int32_t subId) {
    if (mainId == 0) {
        lockedFish = nullptr;
        m_iLockFishMainID = 0;
        m_iLockFishSubID = subId;
        m_iSplitLockFishMainID = 0;
        m_iSplitLockFishSubID = subId;
        return;
    }
    lockedFish = QARV_ShotWorld::FindFish(mainId, subId);
    m_iLockFishMainID = mainId;
    m_iLockFishSubID = subId;
    if (!lockedFish) {
        m_iSplitLockFishMainID = mainId;
        m_iSplitLockFishSubID = subId;
    }
}

void QARV_ShotSplitChild::ResetLockedFish() {
    QARV_ShotBase::ResetLockedFish();
    m_iSplitLockFishMainID = m_iSplitLockFishSubID = 0;
}

void QARV_ShotSplitChild::Move(float deltaTime) {
    QARV_ShotBase::Move(deltaTime);
    // The base move may already have ended the shot or reached the fish; neither case may pick a
    // new target.
    if (!IsNormalStatus() || m_bHitFish) return;
    auto live = [this] { return lockedFish && lockedFish->IsNormalStatus(); };
    if (live()) return;
    FindNewLockedFish();
    // The new target is checked too, so the shot bursts when there is none or it is not live.
    if (!live()) Explosion(nullptr);
}

bool QARV_ShotSplitChild::CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) {
    if (!IsNormalStatus()) return false;
    if (lockedFish && m_bHitFish) return HitLockedFish();
    if (!lockedFish) {
        LogManager::getInst()->Log(
            m_lisCollisionPoint.empty()
                ? "=======QARV_ShotSplitChild==iPos:" + std::to_string(m_iPos) + ",iShotID:" + std::to_string(m_iShotID) +
                      "======FFFFFFFFFFFFF============CollisionObject====1====lockedFish == null and "
                      "m_lisCollisionPoint.Count <= 0:" +
                      std::to_string(m_insuranceTime)
                : std::string("=======QARV_ShotSplitChild========FFFFFFFFFFFFF============CollisionObject====2===="
                              "lockedFish == null"));
    }
    return false;
}

void QARV_ShotSplitChild::Explosion(IQARV_TableFish* fish) {
    // Logged before the base checks the status, so refused repeats appear as well.
    LogManager::getInst()->Log("QARV_ShotSplitChild.Explosion iShotID:" + std::to_string(m_iShotID) + ",split:" +
                               std::to_string(m_iSplitLockFishMainID) + "," + std::to_string(m_iSplitLockFishSubID));
    QARV_ShotBase::Explosion(fish);
}
