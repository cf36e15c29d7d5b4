#pragma once
// The performance fish family's kind with stand-by animations, at its old path.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"
