#pragma once
// Message ids of the second fishing game's table socket: the family's set, under
// the name the game's code and scripts use.
#include "Game_Logic/FishShared/FishTableMsgId.h"

class RiZoda1_UdpSocketMsgId : public FishTableMsgId {};
