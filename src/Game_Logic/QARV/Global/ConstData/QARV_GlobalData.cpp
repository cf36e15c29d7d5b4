/*
 * Supplies the default party room table and searches it in both directions. The remaining
 * functions hand their argument straight to QARV_GlobalMethod, which keeps that header out of this
 * class's own header.
 */
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"

#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

std::map<int32_t, int32_t> QARV_GlobalDataValues::defaultPartyRoomFishIDs() {
    // Server type 249 becomes client type 821, for example. The keys have gaps, such as 280 to
    // 283, so a lookup must be ready to find nothing.
    return {{249, 821}, {250, 808}, {251, 801}, {252, 868}, {253, 822}, {254, 823}, {255, 842}, {256, 825},
            {257, 810}, {258, 814}, {259, 845}, {260, 863}, {261, 848}, {262, 824}, {263, 819}, {264, 820},
            {265, 826}, {266, 841}, {267, 872}, {268, 844}, {269, 861}, {270, 847}, {271, 850}, {272, 869},
            {273, 804}, {274, 851}, {275, 805}, {276, 856}, {277, 854}, {278, 883}, {279, 830}, {284, 890},
            {292, 849}, {295, 843}, {297, 832}, {300, 664}, {301, 665}, {302, 666}, {303, 667}};
}

// The map is ordered by server type, so finding a client type means walking the entries until one
// matches.
bool QARV_GlobalData::PartyRoomFishIDDic_ContainsValue(int32_t fishType) {
    for (const auto& [server, client] : s_partyRoomFishIDDic) {
        if (client == fishType) return true;
    }
    return false;
}

// On false clientType keeps whatever the caller had put in it.
bool QARV_GlobalData::PartyRoomFishIDDic_TryGetClientType(int32_t serverType, int32_t& clientType) {
    auto it = s_partyRoomFishIDDic.find(serverType);
    if (it == s_partyRoomFishIDDic.end()) return false;
    clientType = it->second;
    return true;
}

bool QARV_GlobalData::IsCommonFish(int32_t fishType) { return QARV_GlobalMethod::IsCommonFish(fishType); }
int32_t QARV_GlobalData::GET_CLIENT_FISH_TYPE(int32_t fishType) {
    return QARV_GlobalMethod::GET_CLIENT_FISH_TYPE(fishType);
}
int32_t QARV_GlobalData::GET_SERVER_FISH_TYPE(int32_t fishType) {
    return QARV_GlobalMethod::GET_SERVER_FISH_TYPE(fishType);
}
void QARV_GlobalData::SetFishGameState(int32_t state) { QARV_GlobalMethod::SetFishGameState(state); }
