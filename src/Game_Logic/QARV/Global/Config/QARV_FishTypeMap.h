#pragma once
// Two fish type look-ups of the fishing game's global data, under the names
// the config tables use.
#include <cstdint>
#include <map>

#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

class QARV_FishTypeMap {
public:
    QARV_FishTypeMap() = delete;

    // Server fish type -> client fish type of the party room.
    static inline std::map<int32_t, int32_t>& m_dicPartyRoomClientType = QARV_GlobalData::s_partyRoomFishIDDic;

    static int32_t GET_CLIENT_FISH_TYPE(int32_t fishType) { return QARV_GlobalMethod::GET_CLIENT_FISH_TYPE(fishType); }
    static bool IsCrabFish(int32_t fishType) { return QARV_GameGlobalParam::IsCrabFish(fishType); }
};
