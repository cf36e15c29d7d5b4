#pragma once
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

// Turns its light to the Euler angles (50, 0, 0) when enabled while the game runs.
class QARV_LightRotateConfig : public FishBehaviour {
public:
    void onEnable() override;
};
