#pragma once
// The plain shot with trails, switched on at its fifth move so they do not
// streak from the barrel.
#include "Game_Logic/By/Weapons/By_ShotBase.h"
#include "Game_Logic/FishShared/FishShotKinds.h"

class By_ShotWithTrail : public FishTrailShot<By_ShotBase, By_ShotGeneralInfo> {
public:
    using FishTrailShot::FishTrailShot;
};
