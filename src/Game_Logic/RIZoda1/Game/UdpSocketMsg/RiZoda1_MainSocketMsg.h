#pragma once
// Main-socket (play server) records of the second fishing game: the 8-byte
// inner head, then the body, laid out as the table records are.
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"

// Where the game socket is (33).
struct RiZoda1_ServerUdpInfoRes {
    static constexpr const char* recordName = "RiZoda1_ServerUdpInfoRes";
    MsgHeadDef msgHeadInfo;
    int32_t iUdpMainPort = 0;
    int32_t iMaxTableForOnePort = 0;
    int32_t iStartTableId = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_ServerUdpInfoRes::msgHeadInfo),
                          field("iUdpMainPort", &RiZoda1_ServerUdpInfoRes::iUdpMainPort),
                          field("iMaxTableForOnePort", &RiZoda1_ServerUdpInfoRes::iMaxTableForOnePort),
                          field("iStartTableId", &RiZoda1_ServerUdpInfoRes::iStartTableId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ServerUdpInfoRes>() == 20);

// Server extra information (34).
struct RiZoda1_ServerExtraInfoResDef {
    static constexpr const char* recordName = "RiZoda1_ServerExtraInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iMinPlayerNum = 0;
    int32_t iGameRoomType = 0;
    int32_t iEctypeGameTime = 0;
    int32_t iKickLimit = 0;
    int32_t iEnterLimit = 0;
    int32_t iTableRate = 0;
    uint32_t iSpeFish = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_ServerExtraInfoResDef::msgHeadInfo),
                          field("iMinPlayerNum", &RiZoda1_ServerExtraInfoResDef::iMinPlayerNum),
                          field("iGameRoomType", &RiZoda1_ServerExtraInfoResDef::iGameRoomType),
                          field("iEctypeGameTime", &RiZoda1_ServerExtraInfoResDef::iEctypeGameTime),
                          field("iKickLimit", &RiZoda1_ServerExtraInfoResDef::iKickLimit),
                          field("iEnterLimit", &RiZoda1_ServerExtraInfoResDef::iEnterLimit),
                          field("iTableRate", &RiZoda1_ServerExtraInfoResDef::iTableRate),
                          field("iSpeFish", &RiZoda1_ServerExtraInfoResDef::iSpeFish)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ServerExtraInfoResDef>() == 36);

// The player's props (37), followed by iAllPropNum PropInfoMDef records.
struct RiZoda1_UserPropInfoResDef {
    static constexpr const char* recordName = "RiZoda1_UserPropInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    int32_t iAllPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_UserPropInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &RiZoda1_UserPropInfoResDef::iSocketIndex),
                          field("iUserID", &RiZoda1_UserPropInfoResDef::iUserID),
                          field("iAllPropNum", &RiZoda1_UserPropInfoResDef::iAllPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UserPropInfoResDef>() == 20);

// Fishing information (79).
struct RiZoda1_FishMainInfoResDef {
    static constexpr const char* recordName = "RiZoda1_FishMainInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    uint8_t cChildTypeMsg = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_FishMainInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &RiZoda1_FishMainInfoResDef::iSocketIndex),
                          field("iUserID", &RiZoda1_FishMainInfoResDef::iUserID),
                          field("cChildTypeMsg", &RiZoda1_FishMainInfoResDef::cChildTypeMsg)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_FishMainInfoResDef>() == 20);

// Ask for the gold again (165).
struct RiZoda1_RefreshMyReq {
    static constexpr const char* recordName = "RiZoda1_RefreshMyReq";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_RefreshMyReq::msgHeadInfo),
                          field("iUserID", &RiZoda1_RefreshMyReq::iUserID),
                          field("iRefreshType", &RiZoda1_RefreshMyReq::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_RefreshMyReq>() == 16);

// The gold again (165).
struct RiZoda1_RefreshMyRes {
    static constexpr const char* recordName = "RiZoda1_RefreshMyRes";
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;
    int32_t iUserID = 0;
    int64_t iMy = 0;
    int32_t iDiamond = 0;
    int32_t iNobleLeftDay = 0;
    int64_t iFuzhiMy = 0;
    int32_t iFuzhiDiamond = 0;
    int32_t iTotalIlNum = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_RefreshMyRes::msgHeadInfo),
                          field("iResult", &RiZoda1_RefreshMyRes::iResult),
                          field("iUserID", &RiZoda1_RefreshMyRes::iUserID),
                          field("iMy", &RiZoda1_RefreshMyRes::iMy),
                          field("iDiamond", &RiZoda1_RefreshMyRes::iDiamond),
                          field("iNobleLeftDay", &RiZoda1_RefreshMyRes::iNobleLeftDay),
                          field("iFuzhiMy", &RiZoda1_RefreshMyRes::iFuzhiMy),
                          field("iFuzhiDiamond", &RiZoda1_RefreshMyRes::iFuzhiDiamond),
                          field("iTotalIlNum", &RiZoda1_RefreshMyRes::iTotalIlNum),
                          field("iRefreshType", &RiZoda1_RefreshMyRes::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_RefreshMyRes>() == 56);

// Bulletin (238 on the group channel).
struct RiZoda1_BullNoticeDef {
    static constexpr const char* recordName = "RiZoda1_BullNoticeDef";
    MsgHeadDef msgHeadInfo;
    FixedText<200> szBullContent;
    int8_t cType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &RiZoda1_BullNoticeDef::msgHeadInfo),
                          field("szBullContent", &RiZoda1_BullNoticeDef::szBullContent),
                          field("cType", &RiZoda1_BullNoticeDef::cType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_BullNoticeDef>() == 212);

// Carries no head; nothing sends or reads it.
struct RiZoda1_UserWeaponRes {
    static constexpr const char* recordName = "RiZoda1_UserWeaponRes";
    int32_t iAllWeaponNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iAllWeaponNum", &RiZoda1_UserWeaponRes::iAllWeaponNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UserWeaponRes>() == 4);
