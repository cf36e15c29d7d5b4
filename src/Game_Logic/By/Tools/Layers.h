#pragma once
// The engine layer numbers the first fishing game draws its objects on.
#include "Game_Logic/FishShared/FishLayers.h"

class Layers : public FishLayers {
public:
    Layers() = delete;
};
