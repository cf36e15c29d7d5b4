#pragma once
// The through shot: flies on after each burst, at its own speed, until the
// server ends it.
#include "Game_Logic/By/Weapons/By_ShotBase.h"

class By_ThroughShotBase : public By_ShotBase {
public:
    using By_ShotBase::By_ShotBase;
    std::string GetAssetKey() override { return "by/game/shot/prefab/shot_ztp"; }
    void SetShotInfo(const By_ShotGeneralInfo& info, engine::SceneObject* parent) override;
};
