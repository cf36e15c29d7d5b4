#pragma once
// Message ids of the fishing table socket; the id travels in the record's first
// byte. 10 and 69 each carry two names: a received 10 is always a player leaving.
// The family's set, which this game's ids agree with, and the ids of the
// messages only this game has.
#include <cstdint>

#include "Game_Logic/FishShared/FishTableMsgId.h"

class QARV_UdpSocketMsgId : public FishTableMsgId {
public:
    static constexpr int32_t UDP_FILL_FISH_CREATE_NOTICE = 23;
    static constexpr int32_t UDP_BY_PERFORM_FISH_MSG = 67;
    static constexpr int32_t UDP_BY_PERFORM_BOMB_FISH_MSG = 68;
    static constexpr int32_t UDP_BY_FISH_RISE_SYNC_NOTICE = 71;
};
