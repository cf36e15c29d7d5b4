#pragma once
// Message ids of the second fishing game on the main (play-server) socket.
#include "Game_Logic/FishShared/FishMainSocketMsgId.h"

class RiZoda1_MainSocketMsgId : public FishMainSocketMsgId {};
