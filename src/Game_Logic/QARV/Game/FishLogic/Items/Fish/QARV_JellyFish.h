#pragma once
// A jellyfish: always faces the camera's back (0, 180, 0) while it swims.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_JellyFish : public QARV_FishBase {
public:
    void NormalUpdate() override;
};
