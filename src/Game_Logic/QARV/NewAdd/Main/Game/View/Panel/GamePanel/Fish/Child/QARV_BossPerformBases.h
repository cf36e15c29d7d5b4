#pragma once
// The perform-fish bases the boss fish derive from: the heroes from the two
// timeline forms, the gold dragon from the death-effect fish.
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFishNew.h"

using QARV_HeroTimeLineNewBase = QARV_TimeLinePerformFishNew;
using QARV_HeroTimeLineOldBase = QARV_TimeLinePerformFish;
using QARV_GoldDragonBase = QARV_DeathEffectFish;
