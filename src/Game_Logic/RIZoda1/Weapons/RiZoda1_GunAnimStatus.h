#pragma once
// The gun's animation state; the gun status numbers the server sends are
// RiZoda1_GunStatus (beside the fish animation manager).
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"

enum class RiZoda1_GunAnimStatus : int32_t { ENTER = 0, NORMAL = 1, CHANGE_GUN = 2, ATTACK = 3, SPLIT = 4, DESTROY = 5 };
