#pragma once
// The ice, electric and vampire shots share one body.
#include "Game_Logic/By/Weapons/By_ShotBase.h"

class By_SpeShotBase : public By_ShotBase {
public:
    using By_ShotBase::By_ShotBase;
    std::string GetAssetKey() override { return "by/game/shot/prefab/plan1/shot_1_1_1"; }
};
