#pragma once
// Message ids of the fishing game's play-server socket: the family's, and the
// dragon-fish notice only this game hears.
#include "Game_Logic/FishShared/FishMainSocketMsgId.h"

class QARV_MainSocketMsgId : public FishMainSocketMsgId {
public:
    static constexpr int32_t UDP_LD_FISH_NOTICE = 73;
};
