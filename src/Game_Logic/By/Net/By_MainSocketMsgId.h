#pragma once
// Message ids of the first fishing game on the main (play-server) socket.
#include "Game_Logic/FishShared/FishMainSocketMsgId.h"

class By_MainSocketMsgId : public FishMainSocketMsgId {};
