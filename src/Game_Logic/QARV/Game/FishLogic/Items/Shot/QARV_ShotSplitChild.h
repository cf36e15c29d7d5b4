#pragma once
// A child of a split shot: flies to the neighbour fish it was sent to, turns
// to the most valuable lockable fish when that one is gone, and bursts where
// it is when none is left. It never tests shapes and never bounces.
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplit.h"

class QARV_ShotSplitChild : public QARV_ShotSplit {
public:
    using QARV_ShotSplit::QARV_ShotSplit;

    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override;
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Explosion(IQARV_TableFish* fish) override;
    void ResetLockedFish() override;
    bool JudgePlayerLockedFish(int32_t, int32_t) override { return true; }
    void FindLockedFish(int32_t mainId, int32_t subId) override;
    void Move(float deltaTime) override;
    void Antimissile() override {}
};
