/*
 * Declares a giant attack fish that replaces set-up, target check, muzzle point and target lookup,
 * while the attack step and the shot itself forward to its parent.
 */
#pragma once
// The octopus: a giant attack fish aiming at one of fifteen points along the gun row.
#include <array>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"

class QARV_Octopus : public QARV_GaintAttackFish {
public:
    // Ordered by rising x, with y and z the same throughout.
    static inline const std::array<engine::Vector3, 15> m_staAttckPoint{
        engine::Vector3{-5.51f, -102, -3}, {-4.67f, -102, -3}, {-3.76f, -102, -3}, {-3.11f, -102, -3},
        {-2.41f, -102, -3}, {-1.59f, -102, -3}, {-0.68f, -102, -3}, {-0.06f, -102, -3}, {0.73f, -102, -3},
        {1.49f, -102, -3}, {2.38f, -102, -3}, {3.01f, -102, -3}, {3.72f, -102, -3}, {4.61f, -102, -3},
        {5.41f, -102, -3}};

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    // The limit must match the size of m_staAttckPoint: 14 is the last entry, while -1 and 15 are
    // refused.
    bool AttackTargetCheck(int32_t iTarget) override { return iTarget >= 0 && iTarget < 15; }
    void AttackUt() override { QARV_GaintAttackFish::AttackUt(); }
    engine::Vector3 GetShotStartPos(bool) override { return {0.43f, 0.54f, 2.12f}; }
    void ShotBullet() override { QARV_GaintAttackFish::ShotBullet(); }
    // index is a non-const reference, so the call can change the caller's variable.
    engine::Vector3 GetAttackTarget(int32_t target, int32_t& index) override;
};
