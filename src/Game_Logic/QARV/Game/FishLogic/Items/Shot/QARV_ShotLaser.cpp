/*
 * Flies with the trail shot's motion but bursts as soon as no live fish is left.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotLaser.h"

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

bool QARV_ShotLaser::CollisionObject(const std::vector<QARV_IBumped*>& /*fish*/) {
    if (!IsNormalStatus() || !lockedFish || !m_bHitFish) return false;
    return HitLockedFish();
}

void QARV_ShotLaser::Move(float deltaTime) {
    QARV_ShotWithTrail::Move(deltaTime);
    // An ended shot must not burst again; an arrived one waits for CollisionObject.
    if (!IsNormalStatus() || m_bHitFish) return;
    if (!lockedFish || !lockedFish->IsNormalStatus()) Explosion(nullptr);
}
