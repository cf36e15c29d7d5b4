#pragma once
// The octopus's ice shot: it bursts 0.4 before its end point at the attack
// point of its target, which names one or two seats hit.
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_FishShotBase.h"

class QARV_OctIceShot : public QARV_FishShotBase {
public:
    using QARV_FishShotBase::QARV_FishShotBase;
    void SetShotInfo(const QARV_FishShotGeneralInfo& info, engine::SceneObject* parent) override;
    void Explosion() override;

    int32_t m_bAttackGun1 = -1, m_bAttackGun2 = -1;
};
