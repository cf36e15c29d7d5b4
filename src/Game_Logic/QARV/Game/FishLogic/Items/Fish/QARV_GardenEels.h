#pragma once
// Garden eels: the base behaviour unchanged.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_GardenEels : public QARV_FishBase {};
