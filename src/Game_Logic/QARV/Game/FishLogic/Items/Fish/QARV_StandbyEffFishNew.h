#pragma once
// A stand-by effect fish whose stand-by clips play at double speed.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFish.h"

class QARV_StandbyEffFishNew : public QARV_StandbyEffFish {
public:
    void OnPlaySwimAnim() override;
    void OnPlayStandbyAnim() override;
};
