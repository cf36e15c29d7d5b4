#pragma once
// Render layer numbers (0 to 31) of the fishing game.
#include "Game_Logic/FishShared/FishLayers.h"

class QARV_Layers : public FishLayers {
public:
    QARV_Layers() = delete;
};
