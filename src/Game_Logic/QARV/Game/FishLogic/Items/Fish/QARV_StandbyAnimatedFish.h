#pragma once
// The performance fish family's kind with stand-by animations. Here only the
// slot the health-float fish builds on: its stand-by behaviour comes with the
// performance fish family.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishBase.h"

class QARV_SpecialAnimatedFish : public QARV_PerformFishBase {};
