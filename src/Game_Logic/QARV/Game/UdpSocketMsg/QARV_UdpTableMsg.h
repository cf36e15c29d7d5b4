#pragma once
// Records of the fishing table socket. Each starts with its message id in
// byte 0 (the upper packer writes it) and is laid out as a naturally aligned
// little-endian C structure; several records of one message follow each
// other, each at its own padded size (read them with QARV_UdpMsgReader).
// Texts are cut byte-wise at their size, as the table server reads them.
#include "Game_Logic/FishShared/FishSpareMsg.h"
#include "Game_Logic/FishShared/FishTableMsg.h"
#include "PexaBase5/XConvert.h"

// The family's records under this game's names.
using QARV_UdpFishInTollGateDef = fish_msg::UdpFishInTollGateDef<"QARV_">;
using QARV_UdpHeartBeatNoticeDef = fish_msg::UdpHeartBeatNoticeDef<"QARV_">;
using QARV_UdpKeepAliveReqDef = fish_msg::UdpKeepAliveReqDef<"QARV_">;
using QARV_UdpShotFailedNotice = fish_msg::UdpShotFailedNotice<"QARV_">;
using QARV_DeadFishExtraInfoDef = fish_msg::DeadFishExtraInfoDef<"QARV_">;
using QARV_UdpSkillStatusDef = fish_msg::UdpSkillStatusDef<"QARV_">;
using QARV_UdpUnlockBetDef = fish_msg::UdpUnlockBetDef<"QARV_">;
using QARV_UdpTollGateNoticeDef = fish_msg::UdpTollGateNoticeDef<"QARV_">;
using QARV_UdpUserPropMsgDef = fish_msg::UdpUserPropMsgDef<"QARV_">;
using QARV_FishShotHitGunDef = fish_msg::FishShotHitGunDef<"QARV_">;
using QARV_ForceAccountReq = fish_msg::ForceAccountReq<"QARV_">;
using QARV_UdpFreezeNetReqDef = fish_msg::UdpFreezeNetReqDef<"QARV_">;
using QARV_VirtualNetReq = fish_msg::VirtualNetReq<"QARV_">;
using QARV_FishStatusDisappearNoticeDef = fish_msg::FishStatusDisappearNoticeDef<"QARV_">;
using QARV_FishStatusAppearNoticeDef = fish_msg::FishStatusAppearNoticeDef<"QARV_">;
using QARV_ForbidRandSwatchCreateFish = fish_msg::ForbidRandSwatchCreateFish<"QARV_">;
using QARV_UdpBossAppearNoticeDef = fish_msg::UdpBossAppearNoticeDef<"QARV_">;
using QARV_ChangeBetReq = fish_msg::ChangeBetReq<"QARV_">;

// Holds no data; the records below are the message set.
class QARV_GameMsgStruct {};

// Table login (1): the family's head, then this game's weapon and wing.
// Never logged: it carries the account token.
struct QARV_UdpLoginReqDef : fish_msg::UdpLoginReqHead {
    static constexpr const char* recordName = "QARV_UdpLoginReqDef";
    int32_t iClientWeapon = 0;
    int32_t iClientWingId = 0;
    static constexpr auto fields() {
        return std::tuple_cat(headFields<QARV_UdpLoginReqDef>(),
                              std::tuple{field("iClientWeapon", &QARV_UdpLoginReqDef::iClientWeapon),
                                         field("iClientWingId", &QARV_UdpLoginReqDef::iClientWingId)});
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpLoginReqDef>() == 412);

// A player's data, nested in the login result (2) and the player notice (19):
// the family's head, then this game's weapon and wing.
struct QARV_UdpPlayerExtraInfoDef : fish_msg::UdpPlayerExtraInfoHead {
    static constexpr const char* recordName = "QARV_UdpPlayerExtraInfoDef";
    int32_t iCurrentWeaponNew = 0;
    int32_t iCurrentWingId = 0;
    static constexpr auto fields() {
        return std::tuple_cat(headFields<QARV_UdpPlayerExtraInfoDef>(),
                              std::tuple{field("iCurrentWeaponNew", &QARV_UdpPlayerExtraInfoDef::iCurrentWeaponNew),
                                         field("iCurrentWingId", &QARV_UdpPlayerExtraInfoDef::iCurrentWingId)});
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpPlayerExtraInfoDef>() == 136);

// Table login result (2), followed by iFishNumDataLen's count of
// QARV_UdpFishInTollGateDef: the family's layout around this game's player record.
using QARV_UdpLoginResDef = fish_msg::UdpLoginResDef<"QARV_", QARV_UdpPlayerExtraInfoDef>;
static_assert(XConvert::GetObjectSize<QARV_UdpLoginResDef>() == 240);

// A player enters (19).
struct QARV_PlayerExtraInfoNoticeDef {
    static constexpr const char* recordName = "QARV_PlayerExtraInfoNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cUseGunType = 0;  // bits 2-7 bet index
    uint8_t cTaskInfo = 0;
    uint8_t cUseSkillType = 0;  // current weapon id
    uint16_t sTaskIndexPos = 0;  // server seat
    uint16_t sUnused = 0;
    QARV_UdpPlayerExtraInfoDef sExtraInfo;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    int32_t iSpecialType = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_PlayerExtraInfoNoticeDef::cMsgType),
                          field("cUseGunType", &QARV_PlayerExtraInfoNoticeDef::cUseGunType),
                          field("cTaskInfo", &QARV_PlayerExtraInfoNoticeDef::cTaskInfo),
                          field("cUseSkillType", &QARV_PlayerExtraInfoNoticeDef::cUseSkillType),
                          field("sTaskIndexPos", &QARV_PlayerExtraInfoNoticeDef::sTaskIndexPos),
                          field("sUnused", &QARV_PlayerExtraInfoNoticeDef::sUnused),
                          field("sExtraInfo", &QARV_PlayerExtraInfoNoticeDef::sExtraInfo),
                          field("iNowLevel", &QARV_PlayerExtraInfoNoticeDef::iNowLevel),
                          field("iNowExp", &QARV_PlayerExtraInfoNoticeDef::iNowExp),
                          field("iSpecialType", &QARV_PlayerExtraInfoNoticeDef::iSpecialType)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_PlayerExtraInfoNoticeDef>() == 168);

// A shot (5), the client's and the server's copy of every seat's.
struct QARV_UdpShotReqDef {
    static constexpr const char* recordName = "QARV_UdpShotReqDef";
    static constexpr int32_t packLimit = 1;  // 25 bytes, no tail padding
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    int16_t sAngleValue = 0;  // whole degrees 0-359
    uint32_t uLockedMainId = 0;
    int64_t usBetValue = 0;
    uint16_t usLockedSubId = 0;
    uint8_t cVirtualPos = 0;
    uint8_t cPos = 0;
    uint8_t cLockedTarget = 0;
    uint8_t cShotSkillType = 0;  // QARV_ShotSkillType 0-4
    uint8_t cBetMultiply = 0;
    uint8_t cHitTimes = 0;
    uint8_t cSplitCount = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpShotReqDef::cMsgType),
                          field("cShotID", &QARV_UdpShotReqDef::cShotID),
                          field("sAngleValue", &QARV_UdpShotReqDef::sAngleValue),
                          field("uLockedMainId", &QARV_UdpShotReqDef::uLockedMainId),
                          field("usBetValue", &QARV_UdpShotReqDef::usBetValue),
                          field("usLockedSubId", &QARV_UdpShotReqDef::usLockedSubId),
                          field("cVirtualPos", &QARV_UdpShotReqDef::cVirtualPos),
                          field("cPos", &QARV_UdpShotReqDef::cPos),
                          field("cLockedTarget", &QARV_UdpShotReqDef::cLockedTarget),
                          field("cShotSkillType", &QARV_UdpShotReqDef::cShotSkillType),
                          field("cBetMultiply", &QARV_UdpShotReqDef::cBetMultiply),
                          field("cHitTimes", &QARV_UdpShotReqDef::cHitTimes),
                          field("cSplitCount", &QARV_UdpShotReqDef::cSplitCount)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpShotReqDef>() == 25);

// Head of the catch report and settlement (6, 7) and of the bomb result (68):
// the family's head, then this game's bet multiple. In 68 iNowGoldNum is the
// bomb's total multiple, iNowDiamond the bombing fish's main id and sExpAdd
// its fish type.
struct QARV_UdpShotNetReqDef : fish_msg::UdpShotNetReqHead {
    static constexpr const char* recordName = "QARV_UdpShotNetReqDef";
    uint8_t cBetMultiply = 0;
    FixedArray<uint8_t, 2> cUnused;
    static constexpr auto fields() {
        return std::tuple_cat(headFields<QARV_UdpShotNetReqDef>(),
                              std::tuple{field("cBetMultiply", &QARV_UdpShotNetReqDef::cBetMultiply),
                                         field("cUnused", &QARV_UdpShotNetReqDef::cUnused)});
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpShotNetReqDef>() == 32);

struct QARV_UdpShotDeadFishInfoDef {
    static constexpr const char* recordName = "QARV_UdpShotDeadFishInfoDef";
    uint64_t iFishInfo = 0;  // packed fish
    int32_t iSmallScoreMultiple = 0;  // above 0: a payout of this many bets that does not kill
    static constexpr auto fields() {
        return std::tuple{field("iFishInfo", &QARV_UdpShotDeadFishInfoDef::iFishInfo),
                          field("iSmallScoreMultiple", &QARV_UdpShotDeadFishInfoDef::iSmallScoreMultiple)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpShotDeadFishInfoDef>() == 16);

struct QARV_UdpChangeGunReq {
    static constexpr const char* recordName = "QARV_UdpChangeGunReq";
    uint8_t cMsgType = 0;
    uint8_t cChangGunInfo = 0;  // bet index + seat * 64
    uint16_t sWeaponId = 0;
    uint16_t sWeaponMaxLevel = 0;
    uint16_t sWeaponIdNew = 0;
    uint16_t sWingId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpChangeGunReq::cMsgType),
                          field("cChangGunInfo", &QARV_UdpChangeGunReq::cChangGunInfo),
                          field("sWeaponId", &QARV_UdpChangeGunReq::sWeaponId),
                          field("sWeaponMaxLevel", &QARV_UdpChangeGunReq::sWeaponMaxLevel),
                          field("sWeaponIdNew", &QARV_UdpChangeGunReq::sWeaponIdNew),
                          field("sWingId", &QARV_UdpChangeGunReq::sWingId)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpChangeGunReq>() == 10);

struct QARV_UdpPlayerLeaveNoticeDef {
    static constexpr const char* recordName = "QARV_UdpPlayerLeaveNoticeDef";
    uint8_t cMsgType = 0;
    FixedArray<uint8_t, 3> cUnused;
    int32_t iLeaveUserID = 0;
    uint8_t cKeepTable = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpPlayerLeaveNoticeDef::cMsgType),
                          field("cUnused", &QARV_UdpPlayerLeaveNoticeDef::cUnused),
                          field("iLeaveUserID", &QARV_UdpPlayerLeaveNoticeDef::iLeaveUserID),
                          field("cKeepTable", &QARV_UdpPlayerLeaveNoticeDef::cKeepTable)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpPlayerLeaveNoticeDef>() == 12);

struct QARV_UdpUseSkillMsgDef {
    static constexpr const char* recordName = "QARV_UdpUseSkillMsgDef";
    uint8_t cMsgType = 0;
    uint8_t cResultAndPos = 0;  // result + seat * 64
    uint8_t cSkillType = 0;
    uint8_t cCostType = 0;  // 1 gems, 2 the skill's prop
    uint32_t iGodLampTrackId = 0;
    uint32_t iGodLampFishId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpUseSkillMsgDef::cMsgType),
                          field("cResultAndPos", &QARV_UdpUseSkillMsgDef::cResultAndPos),
                          field("cSkillType", &QARV_UdpUseSkillMsgDef::cSkillType),
                          field("cCostType", &QARV_UdpUseSkillMsgDef::cCostType),
                          field("iGodLampTrackId", &QARV_UdpUseSkillMsgDef::iGodLampTrackId),
                          field("iGodLampFishId", &QARV_UdpUseSkillMsgDef::iGodLampFishId)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpUseSkillMsgDef>() == 12);

struct QARV_UdpLockFishDef {
    static constexpr const char* recordName = "QARV_UdpLockFishDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cGunPos = 0;
    uint8_t cUnused = 0;
    int32_t reserved = 0;
    uint64_t iFishInfo = 0;  // packed fish; 0 from the server releases the lock
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpLockFishDef::cMsgType),
                          field("cPos", &QARV_UdpLockFishDef::cPos),
                          field("cGunPos", &QARV_UdpLockFishDef::cGunPos),
                          field("cUnused", &QARV_UdpLockFishDef::cUnused),
                          field("reserved", &QARV_UdpLockFishDef::reserved),
                          field("iFishInfo", &QARV_UdpLockFishDef::iFishInfo)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpLockFishDef>() == 16);

struct QARV_SpeFishCreateNoticeDef {
    static constexpr const char* recordName = "QARV_SpeFishCreateNoticeDef";
    uint8_t cMsgType = 0;
    uint16_t cFishType = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iTrackAndFrame = 0;  // bits 0-15 track, 16-31 frame
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;  // bit 6 god lamp; bits 1 and 3 boss arrival
    uint32_t iSubId = 0;
    int32_t iSourcePos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_SpeFishCreateNoticeDef::cMsgType),
                          field("cFishType", &QARV_SpeFishCreateNoticeDef::cFishType),
                          field("iCreateFrame", &QARV_SpeFishCreateNoticeDef::iCreateFrame),
                          field("iTrackAndFrame", &QARV_SpeFishCreateNoticeDef::iTrackAndFrame),
                          field("iMainID", &QARV_SpeFishCreateNoticeDef::iMainID),
                          field("iMultiFishFlag", &QARV_SpeFishCreateNoticeDef::iMultiFishFlag),
                          field("iExtraInfo", &QARV_SpeFishCreateNoticeDef::iExtraInfo),
                          field("iSubId", &QARV_SpeFishCreateNoticeDef::iSubId),
                          field("iSourcePos", &QARV_SpeFishCreateNoticeDef::iSourcePos)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_SpeFishCreateNoticeDef>() == 32);

// One fish of the fill notice (23), six words.
struct QARV_FillFishCreateNoticeNodeDef {
    static constexpr const char* recordName = "QARV_FillFishCreateNoticeNodeDef";
    uint16_t cFishType = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iTrackAndFrame = 0;
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;
    uint32_t iSourcePos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cFishType", &QARV_FillFishCreateNoticeNodeDef::cFishType),
                          field("iCreateFrame", &QARV_FillFishCreateNoticeNodeDef::iCreateFrame),
                          field("iTrackAndFrame", &QARV_FillFishCreateNoticeNodeDef::iTrackAndFrame),
                          field("iMainID", &QARV_FillFishCreateNoticeNodeDef::iMainID),
                          field("iMultiFishFlag", &QARV_FillFishCreateNoticeNodeDef::iMultiFishFlag),
                          field("iExtraInfo", &QARV_FillFishCreateNoticeNodeDef::iExtraInfo),
                          field("iSourcePos", &QARV_FillFishCreateNoticeNodeDef::iSourcePos)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_FillFishCreateNoticeNodeDef>() == 24);

// Ten fish of six words each; type 0 is an empty slot.
struct QARV_FillFishCreateNoticePackDef {
    static constexpr const char* recordName = "QARV_FillFishCreateNoticePackDef";
    uint32_t cMsgType = 0;  // the id in the lowest byte
    FixedArray<uint32_t, 60> iFillfishData;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_FillFishCreateNoticePackDef::cMsgType),
                          field("iFillfishData", &QARV_FillFishCreateNoticePackDef::iFillfishData)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_FillFishCreateNoticePackDef>() == 244);

struct QARV_UdpGameConfSer {
    static constexpr const char* recordName = "QARV_UdpGameConfSer";
    uint8_t cMsgType = 0;
    uint8_t cRoomMinGunLev = 0;
    uint8_t cRoomMaxGunLev = 0;
    uint8_t cEnergyGoldRate = 0;
    uint16_t sKillEffectMin = 0;
    uint16_t sReliedLimit = 0;
    uint8_t cIfRelief = 0;
    uint8_t cCgBetMultiplier = 0;
    uint8_t cMultiBetMultiplier = 0;
    uint8_t cSplitBetMultiplier = 0;
    uint8_t cSkillConUse = 0;
    FixedArray<uint8_t, 5> cSkillRangeAdd;
    FixedArray<uint8_t, 5> cSkillFlexpeedRate;
    FixedArray<uint8_t, 5> cSkillRagePower;
    FixedArray<uint8_t, 5> cSkillRageLast;
    FixedArray<uint8_t, 5> cSkillDefenseLast;
    FixedArray<uint8_t, 5> cSkillSubmarineShotNum;
    uint8_t cSkillExpAdd = 0;
    uint8_t cIfAwardFishOn = 0;
    FixedArray<uint8_t, 3> cUnused;
    FixedArray<int64_t, 60> lBetValue;
    FixedArray<int32_t, 4> iSkillId;
    FixedArray<int32_t, 4> iSkillCD;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpGameConfSer::cMsgType),
                          field("cRoomMinGunLev", &QARV_UdpGameConfSer::cRoomMinGunLev),
                          field("cRoomMaxGunLev", &QARV_UdpGameConfSer::cRoomMaxGunLev),
                          field("cEnergyGoldRate", &QARV_UdpGameConfSer::cEnergyGoldRate),
                          field("sKillEffectMin", &QARV_UdpGameConfSer::sKillEffectMin),
                          field("sReliedLimit", &QARV_UdpGameConfSer::sReliedLimit),
                          field("cIfRelief", &QARV_UdpGameConfSer::cIfRelief),
                          field("cCgBetMultiplier", &QARV_UdpGameConfSer::cCgBetMultiplier),
                          field("cMultiBetMultiplier", &QARV_UdpGameConfSer::cMultiBetMultiplier),
                          field("cSplitBetMultiplier", &QARV_UdpGameConfSer::cSplitBetMultiplier),
                          field("cSkillConUse", &QARV_UdpGameConfSer::cSkillConUse),
                          field("cSkillRangeAdd", &QARV_UdpGameConfSer::cSkillRangeAdd),
                          field("cSkillFlexpeedRate", &QARV_UdpGameConfSer::cSkillFlexpeedRate),
                          field("cSkillRagePower", &QARV_UdpGameConfSer::cSkillRagePower),
                          field("cSkillRageLast", &QARV_UdpGameConfSer::cSkillRageLast),
                          field("cSkillDefenseLast", &QARV_UdpGameConfSer::cSkillDefenseLast),
                          field("cSkillSubmarineShotNum", &QARV_UdpGameConfSer::cSkillSubmarineShotNum),
                          field("cSkillExpAdd", &QARV_UdpGameConfSer::cSkillExpAdd),
                          field("cIfAwardFishOn", &QARV_UdpGameConfSer::cIfAwardFishOn),
                          field("cUnused", &QARV_UdpGameConfSer::cUnused),
                          field("lBetValue", &QARV_UdpGameConfSer::lBetValue),
                          field("iSkillId", &QARV_UdpGameConfSer::iSkillId),
                          field("iSkillCD", &QARV_UdpGameConfSer::iSkillCD)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpGameConfSer>() == 560);

struct KillSpecialFishDetailhNoticeDef {
    static constexpr const char* recordName = "KillSpecialFishDetailhNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSubID = 0;
    uint32_t iTotalBet = 0;
    uint32_t iMainID = 0;
    uint32_t iFishKind = 0;  // 5 a perform fish
    FixedArray<int32_t, 8> iFishValues1;
    FixedArray<int32_t, 8> iFishValues2;
    FixedArray<int32_t, 8> iFishValues3;
    int64_t iFishGold = 0;
    int64_t iShotBet = 0;
    int32_t iPercentIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &KillSpecialFishDetailhNoticeDef::cMsgType),
                          field("cSubMsgType", &KillSpecialFishDetailhNoticeDef::cSubMsgType),
                          field("cPos", &KillSpecialFishDetailhNoticeDef::cPos),
                          field("cSubID", &KillSpecialFishDetailhNoticeDef::cSubID),
                          field("iTotalBet", &KillSpecialFishDetailhNoticeDef::iTotalBet),
                          field("iMainID", &KillSpecialFishDetailhNoticeDef::iMainID),
                          field("iFishKind", &KillSpecialFishDetailhNoticeDef::iFishKind),
                          field("iFishValues1", &KillSpecialFishDetailhNoticeDef::iFishValues1),
                          field("iFishValues2", &KillSpecialFishDetailhNoticeDef::iFishValues2),
                          field("iFishValues3", &KillSpecialFishDetailhNoticeDef::iFishValues3),
                          field("iFishGold", &KillSpecialFishDetailhNoticeDef::iFishGold),
                          field("iShotBet", &KillSpecialFishDetailhNoticeDef::iShotBet),
                          field("iPercentIndex", &KillSpecialFishDetailhNoticeDef::iPercentIndex)};
    }
};
static_assert(XConvert::GetObjectSize<KillSpecialFishDetailhNoticeDef>() == 136);

struct FishRiseSyncNotice {
    static constexpr const char* recordName = "FishRiseSyncNotice";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cSubID = 0;
    uint8_t cTmp = 0;
    int32_t iMainID = 0;
    int16_t usFishGoldBase = 0;
    FixedArray<uint8_t, 2> cTmp2;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &FishRiseSyncNotice::cMsgType),
                          field("cSubMsgType", &FishRiseSyncNotice::cSubMsgType),
                          field("cSubID", &FishRiseSyncNotice::cSubID),
                          field("cTmp", &FishRiseSyncNotice::cTmp),
                          field("iMainID", &FishRiseSyncNotice::iMainID),
                          field("usFishGoldBase", &FishRiseSyncNotice::usFishGoldBase),
                          field("cTmp2", &FishRiseSyncNotice::cTmp2)};
    }
};
static_assert(XConvert::GetObjectSize<FishRiseSyncNotice>() == 12);
