#pragma once
// The small octopus: a remote attack fish with a fixed heading.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RemoteAttackFish.h"

class QARV_SmallOctopus : public QARV_RemoteAttackFish {
public:
    bool m_bLeft = false;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void NormalUpdate() override;
};
