#pragma once
// Base of info records that live as scene components; no kind derives from it.
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

class AbsFishInfo : public FishBehaviour {
protected:
    AbsFishInfo() = default;
};
