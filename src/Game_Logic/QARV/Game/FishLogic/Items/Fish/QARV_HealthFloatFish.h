#pragma once
// A fish of type 2000 + n: shown with the body, clips and configuration of
// type n, keeping type 2000 + n for everything after set-up.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyAnimatedFish.h"

class QARV_HealthFloatFish : public QARV_SpecialAnimatedFish {
public:
    bool m_isHealthFloatFish = false;  // the type is shifted down by 2000 now

    void ChangeFishType() override;
    void RevertFishType() override;
    std::string GetKey() override;
};
