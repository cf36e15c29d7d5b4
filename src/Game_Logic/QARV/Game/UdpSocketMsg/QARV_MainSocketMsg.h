#pragma once
// Records of the fishing game's play-server socket: each starts with the
// inner head, whose type and version the socket's packer stamps.
#include "PexaBase5/MsgHeadDef.h"

struct QARV_ServerUdpInfoRes {
    static constexpr const char* recordName = "QARV_ServerUdpInfoRes";
    MsgHeadDef msgHeadInfo;
    int32_t iUdpMainPort = 0;  // the table server's main port
    int32_t iMaxTableForOnePort = 0;
    int32_t iStartTableId = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_ServerUdpInfoRes::msgHeadInfo),
                          field("iUdpMainPort", &QARV_ServerUdpInfoRes::iUdpMainPort),
                          field("iMaxTableForOnePort", &QARV_ServerUdpInfoRes::iMaxTableForOnePort),
                          field("iStartTableId", &QARV_ServerUdpInfoRes::iStartTableId)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_ServerUdpInfoRes>() == 20);

struct QARV_ServerExtraInfoResDef {
    static constexpr const char* recordName = "QARV_ServerExtraInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iMinPlayerNum = 0;
    int32_t iGameRoomType = 0;
    int32_t iEctypeGameTime = 0;
    int32_t iKickLimit = 0;
    int32_t iEnterLimit = 0;
    int32_t iTableRate = 0;
    uint32_t iSpeFish = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_ServerExtraInfoResDef::msgHeadInfo),
                          field("iMinPlayerNum", &QARV_ServerExtraInfoResDef::iMinPlayerNum),
                          field("iGameRoomType", &QARV_ServerExtraInfoResDef::iGameRoomType),
                          field("iEctypeGameTime", &QARV_ServerExtraInfoResDef::iEctypeGameTime),
                          field("iKickLimit", &QARV_ServerExtraInfoResDef::iKickLimit),
                          field("iEnterLimit", &QARV_ServerExtraInfoResDef::iEnterLimit),
                          field("iTableRate", &QARV_ServerExtraInfoResDef::iTableRate),
                          field("iSpeFish", &QARV_ServerExtraInfoResDef::iSpeFish)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_ServerExtraInfoResDef>() == 36);

// Followed by iAllPropNum PropInfoMDef.
struct QARV_UserPropInfoResDef {
    static constexpr const char* recordName = "QARV_UserPropInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    int32_t iAllPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_UserPropInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &QARV_UserPropInfoResDef::iSocketIndex),
                          field("iUserID", &QARV_UserPropInfoResDef::iUserID),
                          field("iAllPropNum", &QARV_UserPropInfoResDef::iAllPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UserPropInfoResDef>() == 20);

struct QARV_FishMainInfoResDef {
    static constexpr const char* recordName = "QARV_FishMainInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    uint8_t cChildTypeMsg = 0;  // 15: GET_USER_EXTRA_INFO_RES
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_FishMainInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &QARV_FishMainInfoResDef::iSocketIndex),
                          field("iUserID", &QARV_FishMainInfoResDef::iUserID),
                          field("cChildTypeMsg", &QARV_FishMainInfoResDef::cChildTypeMsg)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_FishMainInfoResDef>() == 20);

struct QARV_RefreshMyReq {
    static constexpr const char* recordName = "QARV_RefreshMyReq";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_RefreshMyReq::msgHeadInfo),
                          field("iUserID", &QARV_RefreshMyReq::iUserID),
                          field("iRefreshType", &QARV_RefreshMyReq::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_RefreshMyReq>() == 16);

struct QARV_RefreshMyRes {
    static constexpr const char* recordName = "QARV_RefreshMyRes";
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;  // 0 success
    int32_t iUserID = 0;
    int64_t iMy = 0;
    int32_t iDiamond = 0;
    int32_t iNobleLeftDay = 0;
    int64_t iFuzhiMy = 0;  // coins to credit
    int32_t iFuzhiDiamond = 0;
    int32_t iTotalIlNum = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_RefreshMyRes::msgHeadInfo),
                          field("iResult", &QARV_RefreshMyRes::iResult),
                          field("iUserID", &QARV_RefreshMyRes::iUserID),
                          field("iMy", &QARV_RefreshMyRes::iMy),
                          field("iDiamond", &QARV_RefreshMyRes::iDiamond),
                          field("iNobleLeftDay", &QARV_RefreshMyRes::iNobleLeftDay),
                          field("iFuzhiMy", &QARV_RefreshMyRes::iFuzhiMy),
                          field("iFuzhiDiamond", &QARV_RefreshMyRes::iFuzhiDiamond),
                          field("iTotalIlNum", &QARV_RefreshMyRes::iTotalIlNum),
                          field("iRefreshType", &QARV_RefreshMyRes::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_RefreshMyRes>() == 56);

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

struct QARV_BullNoticeDef {
    static constexpr const char* recordName = "QARV_BullNoticeDef";
    MsgHeadDef msgHeadInfo;
    FixedText<200> szBullContent;
    int8_t cType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &QARV_BullNoticeDef::msgHeadInfo),
                          field("szBullContent", &QARV_BullNoticeDef::szBullContent),
                          field("cType", &QARV_BullNoticeDef::cType)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_BullNoticeDef>() == 212);

