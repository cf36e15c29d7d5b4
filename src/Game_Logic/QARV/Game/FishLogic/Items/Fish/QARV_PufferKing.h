#pragma once
// The puffer king (type 2005): the base behaviour unchanged.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"

class QARV_PufferKing : public QARV_FishBase {};
