#pragma once
// Main-socket (play server) records of the first fishing game: the 8-byte
// inner head, then the body, laid out as the table records are.
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"

// Where the game socket is (33).
struct ServerUdpInfoRes {
    static constexpr const char* recordName = "ServerUdpInfoRes";
    MsgHeadDef msgHeadInfo;
    int32_t iUdpMainPort = 0;
    int32_t iMaxTableForOnePort = 0;
    int32_t iStartTableId = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &ServerUdpInfoRes::msgHeadInfo),
                          field("iUdpMainPort", &ServerUdpInfoRes::iUdpMainPort),
                          field("iMaxTableForOnePort", &ServerUdpInfoRes::iMaxTableForOnePort),
                          field("iStartTableId", &ServerUdpInfoRes::iStartTableId)};
    }
};
static_assert(XConvert::GetObjectSize<ServerUdpInfoRes>() == 20);

// Server extra information (34).
struct By_ServerExtraInfoResDef {
    static constexpr const char* recordName = "By_ServerExtraInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iMinPlayerNum = 0;
    int32_t iGameRoomType = 0;
    int32_t iEctypeGameTime = 0;
    int32_t iKickLimit = 0;
    int32_t iEnterLimit = 0;
    int32_t iTableRate = 0;
    uint32_t iSpeFish = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &By_ServerExtraInfoResDef::msgHeadInfo),
                          field("iMinPlayerNum", &By_ServerExtraInfoResDef::iMinPlayerNum),
                          field("iGameRoomType", &By_ServerExtraInfoResDef::iGameRoomType),
                          field("iEctypeGameTime", &By_ServerExtraInfoResDef::iEctypeGameTime),
                          field("iKickLimit", &By_ServerExtraInfoResDef::iKickLimit),
                          field("iEnterLimit", &By_ServerExtraInfoResDef::iEnterLimit),
                          field("iTableRate", &By_ServerExtraInfoResDef::iTableRate),
                          field("iSpeFish", &By_ServerExtraInfoResDef::iSpeFish)};
    }
};
static_assert(XConvert::GetObjectSize<By_ServerExtraInfoResDef>() == 36);

// The player's props (37), followed by iAllPropNum PropInfoMDef records.
struct By_UserPropInfoResDef {
    static constexpr const char* recordName = "By_UserPropInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    int32_t iAllPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &By_UserPropInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &By_UserPropInfoResDef::iSocketIndex),
                          field("iUserID", &By_UserPropInfoResDef::iUserID),
                          field("iAllPropNum", &By_UserPropInfoResDef::iAllPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UserPropInfoResDef>() == 20);

// Fishing information (79).
struct FishMainInfoResDef {
    static constexpr const char* recordName = "FishMainInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iSocketIndex = 0;
    int32_t iUserID = 0;
    uint8_t cChildTypeMsg = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &FishMainInfoResDef::msgHeadInfo),
                          field("iSocketIndex", &FishMainInfoResDef::iSocketIndex),
                          field("iUserID", &FishMainInfoResDef::iUserID),
                          field("cChildTypeMsg", &FishMainInfoResDef::cChildTypeMsg)};
    }
};
static_assert(XConvert::GetObjectSize<FishMainInfoResDef>() == 20);

// Ask for the gold again (165).
struct By_RefreshMyReq {
    static constexpr const char* recordName = "By_RefreshMyReq";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int32_t iRefreshType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &By_RefreshMyReq::msgHeadInfo),
                          field("iUserID", &By_RefreshMyReq::iUserID),
                          field("iRefreshType", &By_RefreshMyReq::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<By_RefreshMyReq>() == 16);

// The gold again (165).
struct By_RefreshMyRes {
    static constexpr const char* recordName = "By_RefreshMyRes";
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
        return std::tuple{field("msgHeadInfo", &By_RefreshMyRes::msgHeadInfo),
                          field("iResult", &By_RefreshMyRes::iResult),
                          field("iUserID", &By_RefreshMyRes::iUserID),
                          field("iMy", &By_RefreshMyRes::iMy),
                          field("iDiamond", &By_RefreshMyRes::iDiamond),
                          field("iNobleLeftDay", &By_RefreshMyRes::iNobleLeftDay),
                          field("iFuzhiMy", &By_RefreshMyRes::iFuzhiMy),
                          field("iFuzhiDiamond", &By_RefreshMyRes::iFuzhiDiamond),
                          field("iTotalIlNum", &By_RefreshMyRes::iTotalIlNum),
                          field("iRefreshType", &By_RefreshMyRes::iRefreshType)};
    }
};
static_assert(XConvert::GetObjectSize<By_RefreshMyRes>() == 56);

// Bulletin (238 on the group channel).
struct By_BullNoticeDef {
    static constexpr const char* recordName = "By_BullNoticeDef";
    MsgHeadDef msgHeadInfo;
    FixedText<200> szBullContent;
    int8_t cType = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &By_BullNoticeDef::msgHeadInfo),
                          field("szBullContent", &By_BullNoticeDef::szBullContent),
                          field("cType", &By_BullNoticeDef::cType)};
    }
};
static_assert(XConvert::GetObjectSize<By_BullNoticeDef>() == 212);

// Carries no head; nothing sends or reads it.
struct By_UserWeaponRes {
    static constexpr const char* recordName = "By_UserWeaponRes";
    int32_t iAllWeaponNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iAllWeaponNum", &By_UserWeaponRes::iAllWeaponNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UserWeaponRes>() == 4);
