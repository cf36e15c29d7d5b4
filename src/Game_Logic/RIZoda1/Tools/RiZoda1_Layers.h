#pragma once
// The second fishing game's layer numbers.
#include "Game_Logic/FishShared/FishLayers.h"

class RiZoda1_Layers : public FishLayers {
public:
    RiZoda1_Layers() = delete;
};
