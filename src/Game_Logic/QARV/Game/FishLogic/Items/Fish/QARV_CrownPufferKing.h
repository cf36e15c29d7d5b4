#pragma once
// The crowned puffer king: plays "change0" once set up.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_CrownPufferKing : public QARV_FishBase {
public:
    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
};
