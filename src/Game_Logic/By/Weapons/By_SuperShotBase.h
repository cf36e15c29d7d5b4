#pragma once
// The super shot: bursts with no fish as soon as it leaves its start point
// or the board, never bounces.
#include "Game_Logic/By/Weapons/By_ShotBase.h"
#include "Game_Logic/FishShared/FishShotKinds.h"

class By_SuperShotBase : public FishSuperShot<By_ShotBase, By_ShotGeneralInfo, By_ShotClassType::SHOT_SUPER> {
public:
    using FishSuperShot::FishSuperShot;
    bool CollisionObject(const std::vector<By_IBumped*>& objects) override;
};
