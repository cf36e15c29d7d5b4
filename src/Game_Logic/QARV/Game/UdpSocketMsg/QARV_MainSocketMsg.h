#pragma once
// Records of the fishing game's play-server socket: each starts with the
// inner head, whose type and version the socket's packer stamps.
#include "Game_Logic/FishShared/FishMainSocketMsg.h"

using QARV_ServerUdpInfoRes = fish_msg::ServerUdpInfoRes<"QARV_">;
using QARV_ServerExtraInfoResDef = fish_msg::ServerExtraInfoResDef<"QARV_">;
using QARV_UserPropInfoResDef = fish_msg::UserPropInfoResDef<"QARV_">;
using QARV_FishMainInfoResDef = fish_msg::FishMainInfoResDef<"QARV_">;
using QARV_RefreshMyReq = fish_msg::RefreshMyReq<"QARV_">;
using QARV_RefreshMyRes = fish_msg::RefreshMyRes<"QARV_">;
using QARV_BullNoticeDef = fish_msg::BullNoticeDef<"QARV_">;

// The dragon-fish notice (73), heard by this game alone.
struct LdFishNotice {
    static constexpr const char* recordName = "LdFishNotice";
    MsgHeadDef msgHeadInfo;
    int32_t iType = 0;  // 1 an information update, else an occupation of iFishType
    FixedArray<int32_t, 5> iUserId;
    int32_t iLastUserId = 0;
    int32_t iLevel = 0;
    int32_t iFishType = 0;
    int64_t lBet = 0;
    FixedArray<int64_t, 5> lTaxCoin;
    FixedArray<uint8_t, 5> cShowId;
    FixedText<200> cNickName;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &LdFishNotice::msgHeadInfo),
                          field("iType", &LdFishNotice::iType),
                          field("iUserId", &LdFishNotice::iUserId),
                          field("iLastUserId", &LdFishNotice::iLastUserId),
                          field("iLevel", &LdFishNotice::iLevel),
                          field("iFishType", &LdFishNotice::iFishType),
                          field("lBet", &LdFishNotice::lBet),
                          field("lTaxCoin", &LdFishNotice::lTaxCoin),
                          field("cShowId", &LdFishNotice::cShowId),
                          field("cNickName", &LdFishNotice::cNickName)};
    }
};
static_assert(XConvert::GetObjectSize<LdFishNotice>() == 304);
