#pragma once
// The performance fish family's kind with stand-by animations. Here only the
// slot the health-float fish builds on: its stand-by behaviour comes with the
// performance fish family.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_SpecialAnimatedFish : public QARV_FishBase {};
