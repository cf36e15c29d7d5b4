#pragma once
// The mermaid (type 60): the egg's behaviour unchanged.
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Egg.h"

class QARV_Mermaid : public QARV_Egg {};
