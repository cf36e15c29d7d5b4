#pragma once
// Message ids of the first fishing game's table socket: the family's set, under
// the name the game's code and scripts use.
#include "Game_Logic/FishShared/FishTableMsgId.h"

class By_UdpSocketMsgId : public FishTableMsgId {};
