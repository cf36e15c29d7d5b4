#pragma once
// Records of the second fishing game's table socket. Each message record
// starts with its id in byte 0 (the upper packer writes it) and is laid out as
// a naturally aligned little-endian C structure; the entries of one message
// follow its head, each at its own padded size (read them with
// RiZoda1_UdpMsgReader). Texts keep their zero padding when read.
#include "PexaBase5/XConvert.h"

// A player's data, nested in the login result (2) and the player notice (19).
struct RiZoda1_UdpPlayerExtraInfoDef {
    static constexpr const char* recordName = "RiZoda1_UdpPlayerExtraInfoDef";
    uint8_t cSexType = 0;
    uint8_t iCurrentWeapon = 0;  // weapon id
    uint8_t iCurrentWeaponMaxLevel = 0;  // highest unlocked bet index
    uint8_t cUnused = 0;
    uint16_t sVipLevl = 0;
    uint16_t sVipDay = 0;
    int32_t iUserID = 0;
    int64_t iUserMy = 0;  // gold
    int32_t iDiamond = 0;  // gems
    int64_t iExp = 0;
    FixedText<40> szNickName;
    FixedText<40> szUserName;
    uint32_t iSkillLeftTime = 0;  // seconds left, 10 bits each: rage, multi-barrel, lock
    static constexpr auto fields() {
        return std::tuple{field("cSexType", &RiZoda1_UdpPlayerExtraInfoDef::cSexType),
                          field("iCurrentWeapon", &RiZoda1_UdpPlayerExtraInfoDef::iCurrentWeapon),
                          field("iCurrentWeaponMaxLevel", &RiZoda1_UdpPlayerExtraInfoDef::iCurrentWeaponMaxLevel),
                          field("cUnused", &RiZoda1_UdpPlayerExtraInfoDef::cUnused),
                          field("sVipLevl", &RiZoda1_UdpPlayerExtraInfoDef::sVipLevl),
                          field("sVipDay", &RiZoda1_UdpPlayerExtraInfoDef::sVipDay),
                          field("iUserID", &RiZoda1_UdpPlayerExtraInfoDef::iUserID),
                          field("iUserMy", &RiZoda1_UdpPlayerExtraInfoDef::iUserMy),
                          field("iDiamond", &RiZoda1_UdpPlayerExtraInfoDef::iDiamond),
                          field("iExp", &RiZoda1_UdpPlayerExtraInfoDef::iExp),
                          field("szNickName", &RiZoda1_UdpPlayerExtraInfoDef::szNickName),
                          field("szUserName", &RiZoda1_UdpPlayerExtraInfoDef::szUserName),
                          field("iSkillLeftTime", &RiZoda1_UdpPlayerExtraInfoDef::iSkillLeftTime)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpPlayerExtraInfoDef>() == 128);

// Table login (1). Never logged: it carries the account token.
struct RiZoda1_UdpLoginReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpLoginReqDef";
    uint8_t cMsgType = 0;
    uint8_t cClientWeapon = 0;  // stored weapon id, 255 when none
    uint16_t sUnused = 0;  // the app's version number
    int32_t iUserID = 0;
    FixedText<32> szUserToken;
    int32_t iTableID = 0;  // table number - 1
    FixedText<40> szOpenID;
    FixedText<64> szFaceBookName;
    FixedText<256> szPictureUrl;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpLoginReqDef::cMsgType),
                          field("cClientWeapon", &RiZoda1_UdpLoginReqDef::cClientWeapon),
                          field("sUnused", &RiZoda1_UdpLoginReqDef::sUnused),
                          field("iUserID", &RiZoda1_UdpLoginReqDef::iUserID),
                          secretField("szUserToken", &RiZoda1_UdpLoginReqDef::szUserToken),
                          field("iTableID", &RiZoda1_UdpLoginReqDef::iTableID),
                          field("szOpenID", &RiZoda1_UdpLoginReqDef::szOpenID),
                          field("szFaceBookName", &RiZoda1_UdpLoginReqDef::szFaceBookName),
                          field("szPictureUrl", &RiZoda1_UdpLoginReqDef::szPictureUrl)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpLoginReqDef>() == 404);

// Login result (2), followed by the fish alive in the stage.
struct RiZoda1_UdpLoginResDef {
    static constexpr const char* recordName = "RiZoda1_UdpLoginResDef";
    uint8_t cMsgType = 0;
    uint8_t cResutAndTGID = 0;  // result 0-1 (0 refused), toll gate 2-7
    uint16_t cTGSwatchAndLineup = 0;  // random swatch 0-7, line-up 8-15
    uint16_t iTGNowFrameIndex = 0;  // server frame of the running stage
    uint16_t sFrozenFrameRemain = 0;
    RiZoda1_UdpPlayerExtraInfoDef sExtraInfo;
    uint8_t cFreeMyRemainCtn = 0;
    uint8_t cPhoneAwardStepNeedCatch = 0;
    uint8_t cPhoneAwardStepCatched = 0;
    uint8_t cUnused1 = 0;  // boss state (game 56: 1 = a boss is alive)
    uint32_t iPhoneAwardPool = 0;
    int64_t iTempCZMy = 0;
    uint32_t iTempCZDiamond = 0;
    uint32_t iFishNumDataLen = 0;  // fish entries 0-7, whole message length 8-31
    int64_t iBonusMy = 0;
    int32_t iGetType = 0;
    int64_t iTargetMy = 0;
    int64_t iGtMy = 0;
    int32_t iJpGameOpenType = 0;
    int64_t iAdviceBetValue = 0;
    int32_t iPropMaxNum = 0;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    uint8_t iBetIndex = 0;  // bet index used with a special gun
    uint8_t iSpecialType = 0;  // 1 = through-shot gun
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpLoginResDef::cMsgType),
                          field("cResutAndTGID", &RiZoda1_UdpLoginResDef::cResutAndTGID),
                          field("cTGSwatchAndLineup", &RiZoda1_UdpLoginResDef::cTGSwatchAndLineup),
                          field("iTGNowFrameIndex", &RiZoda1_UdpLoginResDef::iTGNowFrameIndex),
                          field("sFrozenFrameRemain", &RiZoda1_UdpLoginResDef::sFrozenFrameRemain),
                          field("sExtraInfo", &RiZoda1_UdpLoginResDef::sExtraInfo),
                          field("cFreeMyRemainCtn", &RiZoda1_UdpLoginResDef::cFreeMyRemainCtn),
                          field("cPhoneAwardStepNeedCatch", &RiZoda1_UdpLoginResDef::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &RiZoda1_UdpLoginResDef::cPhoneAwardStepCatched),
                          field("cUnused1", &RiZoda1_UdpLoginResDef::cUnused1),
                          field("iPhoneAwardPool", &RiZoda1_UdpLoginResDef::iPhoneAwardPool),
                          field("iTempCZMy", &RiZoda1_UdpLoginResDef::iTempCZMy),
                          field("iTempCZDiamond", &RiZoda1_UdpLoginResDef::iTempCZDiamond),
                          field("iFishNumDataLen", &RiZoda1_UdpLoginResDef::iFishNumDataLen),
                          field("iBonusMy", &RiZoda1_UdpLoginResDef::iBonusMy),
                          field("iGetType", &RiZoda1_UdpLoginResDef::iGetType),
                          field("iTargetMy", &RiZoda1_UdpLoginResDef::iTargetMy),
                          field("iGtMy", &RiZoda1_UdpLoginResDef::iGtMy),
                          field("iJpGameOpenType", &RiZoda1_UdpLoginResDef::iJpGameOpenType),
                          field("iAdviceBetValue", &RiZoda1_UdpLoginResDef::iAdviceBetValue),
                          field("iPropMaxNum", &RiZoda1_UdpLoginResDef::iPropMaxNum),
                          field("iNowLevel", &RiZoda1_UdpLoginResDef::iNowLevel),
                          field("iNowExp", &RiZoda1_UdpLoginResDef::iNowExp),
                          field("iBetIndex", &RiZoda1_UdpLoginResDef::iBetIndex),
                          field("iSpecialType", &RiZoda1_UdpLoginResDef::iSpecialType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpLoginResDef>() == 232);

// A fish alive at login (no type byte).
struct RiZoda1_UdpFishInTollGateDef {
    static constexpr const char* recordName = "RiZoda1_UdpFishInTollGateDef";
    int32_t iMainIDAndFishType = 0;  // the fish's main id
    int32_t iMultiFishFlag = 0;
    int32_t iFishUtFrame = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMainIDAndFishType", &RiZoda1_UdpFishInTollGateDef::iMainIDAndFishType),
                          field("iMultiFishFlag", &RiZoda1_UdpFishInTollGateDef::iMultiFishFlag),
                          field("iFishUtFrame", &RiZoda1_UdpFishInTollGateDef::iFishUtFrame)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpFishInTollGateDef>() == 12);

// Heartbeat (3).
struct RiZoda1_UdpHeartBeatNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpHeartBeatNoticeDef";
    uint8_t cMsgType = 0;
    uint16_t iFrameInServer = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpHeartBeatNoticeDef::cMsgType),
                          field("iFrameInServer", &RiZoda1_UdpHeartBeatNoticeDef::iFrameInServer)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpHeartBeatNoticeDef>() == 4);

// A refused shot (4).
struct RiZoda1_UdpShotFailedNotice {
    static constexpr const char* recordName = "RiZoda1_UdpShotFailedNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cFailType = 0;
    uint8_t cFailShotType = 0;
    uint8_t cVirtualPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpShotFailedNotice::cMsgType),
                          field("cPos", &RiZoda1_UdpShotFailedNotice::cPos),
                          field("cFailType", &RiZoda1_UdpShotFailedNotice::cFailType),
                          field("cFailShotType", &RiZoda1_UdpShotFailedNotice::cFailShotType),
                          field("cVirtualPos", &RiZoda1_UdpShotFailedNotice::cVirtualPos)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotFailedNotice>() == 5);

// Shot (5): the client's request and the server's broadcast of every accepted shot.
struct RiZoda1_UdpShotReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpShotReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    int16_t sAngleValue = 0;  // whole degrees
    uint8_t cVirtualPos = 0;
    uint8_t cPos = 0;
    int64_t usBetValue = 0;
    uint8_t cSpShotType = 0;  // 0 normal, 1 through-shot
    uint8_t cBetMultiply = 0;  // fire buff 0-2: the shot costs bet x (this + 1)
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpShotReqDef::cMsgType),
                          field("cShotID", &RiZoda1_UdpShotReqDef::cShotID),
                          field("sAngleValue", &RiZoda1_UdpShotReqDef::sAngleValue),
                          field("cVirtualPos", &RiZoda1_UdpShotReqDef::cVirtualPos),
                          field("cPos", &RiZoda1_UdpShotReqDef::cPos),
                          field("usBetValue", &RiZoda1_UdpShotReqDef::usBetValue),
                          field("cSpShotType", &RiZoda1_UdpShotReqDef::cSpShotType),
                          field("cBetMultiply", &RiZoda1_UdpShotReqDef::cBetMultiply)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotReqDef>() == 24);

// Shot net (6) both ways and shot box (7) from the server, followed by one
// dead-fish entry per fish; in a server message an entry with bit 0 of
// iFishInfo set is followed by its drop record.
struct RiZoda1_UdpShotNetReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpShotNetReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint16_t iPosAndFishNum = 0;  // seat 0-1, client flag 2, entry count 4-15
    uint32_t iNowGoldNum = 0;
    uint32_t iNowDiamond = 0;
    uint16_t sExpAdd = 0;
    int64_t usBetValue = 0;
    uint8_t cNetMark = 0;
    uint8_t cExtendInfo = 0;
    uint16_t sPhoneAwardPoolAdd = 0;  // in units of the bet value
    uint8_t cPhoneAwardFishNumAdd = 0;
    uint8_t cUnused0 = 0;  // client request: the net's bet multiple
    uint8_t cUnused1 = 0;
    uint8_t cUnused2 = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpShotNetReqDef::cMsgType),
                          field("cShotID", &RiZoda1_UdpShotNetReqDef::cShotID),
                          field("iPosAndFishNum", &RiZoda1_UdpShotNetReqDef::iPosAndFishNum),
                          field("iNowGoldNum", &RiZoda1_UdpShotNetReqDef::iNowGoldNum),
                          field("iNowDiamond", &RiZoda1_UdpShotNetReqDef::iNowDiamond),
                          field("sExpAdd", &RiZoda1_UdpShotNetReqDef::sExpAdd),
                          field("usBetValue", &RiZoda1_UdpShotNetReqDef::usBetValue),
                          field("cNetMark", &RiZoda1_UdpShotNetReqDef::cNetMark),
                          field("cExtendInfo", &RiZoda1_UdpShotNetReqDef::cExtendInfo),
                          field("sPhoneAwardPoolAdd", &RiZoda1_UdpShotNetReqDef::sPhoneAwardPoolAdd),
                          field("cPhoneAwardFishNumAdd", &RiZoda1_UdpShotNetReqDef::cPhoneAwardFishNumAdd),
                          field("cUnused0", &RiZoda1_UdpShotNetReqDef::cUnused0),
                          field("cUnused1", &RiZoda1_UdpShotNetReqDef::cUnused1),
                          field("cUnused2", &RiZoda1_UdpShotNetReqDef::cUnused2)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotNetReqDef>() == 32);

// One fish of a net (no type byte).
struct RiZoda1_UdpShotDeadFishInfoDef {
    static constexpr const char* recordName = "RiZoda1_UdpShotDeadFishInfoDef";
    uint32_t iFishInfo = 0;  // main id 14-31, sub id 9-13; from the server bit 0 drops follow, bit 1 pool share
    int32_t iFishType = 0;  // request: the type; result: type + 1000 x multiple + 1,000,000 x delay
    static constexpr auto fields() {
        return std::tuple{field("iFishInfo", &RiZoda1_UdpShotDeadFishInfoDef::iFishInfo),
                          field("iFishType", &RiZoda1_UdpShotDeadFishInfoDef::iFishType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpShotDeadFishInfoDef>() == 8);

// The drops of a fish (no type byte).
struct RiZoda1_DeadFishExtraInfoDef {
    static constexpr const char* recordName = "RiZoda1_DeadFishExtraInfoDef";
    uint16_t sPropID1 = 0;
    uint16_t sPropID2 = 0;
    uint8_t cPropNum1 = 0;
    uint8_t cPropNum2 = 0;
    uint8_t cAvoidGold = 0;
    uint8_t cUnused = 0;  // 1 = the fish does not die
    void Clear() { *this = RiZoda1_DeadFishExtraInfoDef{}; }
    void CopyFrom(const RiZoda1_DeadFishExtraInfoDef& other) { *this = other; }
    static constexpr auto fields() {
        return std::tuple{field("sPropID1", &RiZoda1_DeadFishExtraInfoDef::sPropID1),
                          field("sPropID2", &RiZoda1_DeadFishExtraInfoDef::sPropID2),
                          field("cPropNum1", &RiZoda1_DeadFishExtraInfoDef::cPropNum1),
                          field("cPropNum2", &RiZoda1_DeadFishExtraInfoDef::cPropNum2),
                          field("cAvoidGold", &RiZoda1_DeadFishExtraInfoDef::cAvoidGold),
                          field("cUnused", &RiZoda1_DeadFishExtraInfoDef::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_DeadFishExtraInfoDef>() == 8);

// Stage notice (8).
struct RiZoda1_UdpTollGateNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpTollGateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cShowEffect = 0;  // effect 0-1 (0 all leave, 1 new stage, 2 boss), toll gate 2-7
    uint16_t cTGSwatchAndLineup = 0;
    FixedArray<int64_t, 4> iPlayerGoldNum;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpTollGateNoticeDef::cMsgType),
                          field("cShowEffect", &RiZoda1_UdpTollGateNoticeDef::cShowEffect),
                          field("cTGSwatchAndLineup", &RiZoda1_UdpTollGateNoticeDef::cTGSwatchAndLineup),
                          field("iPlayerGoldNum", &RiZoda1_UdpTollGateNoticeDef::iPlayerGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpTollGateNoticeDef>() == 40);

// Change gun (9), both ways.
struct RiZoda1_UdpChangeGunReq {
    static constexpr const char* recordName = "RiZoda1_UdpChangeGunReq";
    uint8_t cMsgType = 0;
    uint8_t cChangGunInfo = 0;  // bet index 0-5, seat 6-7
    uint16_t sWeaponId = 0;
    uint16_t sWeaponMaxLevel = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpChangeGunReq::cMsgType),
                          field("cChangGunInfo", &RiZoda1_UdpChangeGunReq::cChangGunInfo),
                          field("sWeaponId", &RiZoda1_UdpChangeGunReq::sWeaponId),
                          field("sWeaponMaxLevel", &RiZoda1_UdpChangeGunReq::sWeaponMaxLevel),
                          field("sUnused", &RiZoda1_UdpChangeGunReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpChangeGunReq>() == 8);

// A player leaves (10).
struct RiZoda1_UdpPlayerLeaveNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpPlayerLeaveNoticeDef";
    uint8_t cMsgType = 0;
    FixedArray<uint8_t, 3> cUnused;
    int32_t iLeaveUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpPlayerLeaveNoticeDef::cMsgType),
                          field("cUnused", &RiZoda1_UdpPlayerLeaveNoticeDef::cUnused),
                          field("iLeaveUserID", &RiZoda1_UdpPlayerLeaveNoticeDef::iLeaveUserID)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpPlayerLeaveNoticeDef>() == 8);

// Use skill (12), both ways.
struct RiZoda1_UdpUseSkillMsgDef {
    static constexpr const char* recordName = "RiZoda1_UdpUseSkillMsgDef";
    uint8_t cMsgType = 0;
    uint8_t cResultAndPos = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cSkillType = 0;
    uint8_t cCostType = 0;  // 1 gems, 2 the skill's prop
    uint32_t iGodLampTrackId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpUseSkillMsgDef::cMsgType),
                          field("cResultAndPos", &RiZoda1_UdpUseSkillMsgDef::cResultAndPos),
                          field("cSkillType", &RiZoda1_UdpUseSkillMsgDef::cSkillType),
                          field("cCostType", &RiZoda1_UdpUseSkillMsgDef::cCostType),
                          field("iGodLampTrackId", &RiZoda1_UdpUseSkillMsgDef::iGodLampTrackId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpUseSkillMsgDef>() == 8);

// A player's data (19).
struct RiZoda1_PlayerExtraInfoNoticeDef {
    static constexpr const char* recordName = "RiZoda1_PlayerExtraInfoNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cUseGunType = 0;  // bet index 2-7
    uint8_t cTaskInfo = 0;
    uint8_t cTaskRunInfo = 0;
    uint16_t sTaskIndexPos = 0;  // the player's seat
    uint16_t sUnused = 0;
    RiZoda1_UdpPlayerExtraInfoDef sExtraInfo;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    uint8_t iSpecialType = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_PlayerExtraInfoNoticeDef::cMsgType),
                          field("cUseGunType", &RiZoda1_PlayerExtraInfoNoticeDef::cUseGunType),
                          field("cTaskInfo", &RiZoda1_PlayerExtraInfoNoticeDef::cTaskInfo),
                          field("cTaskRunInfo", &RiZoda1_PlayerExtraInfoNoticeDef::cTaskRunInfo),
                          field("sTaskIndexPos", &RiZoda1_PlayerExtraInfoNoticeDef::sTaskIndexPos),
                          field("sUnused", &RiZoda1_PlayerExtraInfoNoticeDef::sUnused),
                          field("sExtraInfo", &RiZoda1_PlayerExtraInfoNoticeDef::sExtraInfo),
                          field("iNowLevel", &RiZoda1_PlayerExtraInfoNoticeDef::iNowLevel),
                          field("iNowExp", &RiZoda1_PlayerExtraInfoNoticeDef::iNowExp),
                          field("iSpecialType", &RiZoda1_PlayerExtraInfoNoticeDef::iSpecialType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_PlayerExtraInfoNoticeDef>() == 160);

// A special fish arrives (21).
struct RiZoda1_SpeFishCreateNoticeDef {
    static constexpr const char* recordName = "RiZoda1_SpeFishCreateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cUnused = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iFishType = 0;  // 100 = a scripted fish group
    uint32_t iTrackAndFrame = 0;  // track or script 0-15, frame 16-31
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;  // 0x40 god lamp; 0x02 and 0x08 together: arrives as a boss
    uint32_t iSubId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_SpeFishCreateNoticeDef::cMsgType),
                          field("cUnused", &RiZoda1_SpeFishCreateNoticeDef::cUnused),
                          field("iCreateFrame", &RiZoda1_SpeFishCreateNoticeDef::iCreateFrame),
                          field("iFishType", &RiZoda1_SpeFishCreateNoticeDef::iFishType),
                          field("iTrackAndFrame", &RiZoda1_SpeFishCreateNoticeDef::iTrackAndFrame),
                          field("iMainID", &RiZoda1_SpeFishCreateNoticeDef::iMainID),
                          field("iMultiFishFlag", &RiZoda1_SpeFishCreateNoticeDef::iMultiFishFlag),
                          field("iExtraInfo", &RiZoda1_SpeFishCreateNoticeDef::iExtraInfo),
                          field("iSubId", &RiZoda1_SpeFishCreateNoticeDef::iSubId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_SpeFishCreateNoticeDef>() == 28);

// Boss arrival (64) of every game but 56.
struct RiZoda1_UdpBossAppearNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpBossAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpBossAppearNoticeDef::cMsgType),
                          field("cFishType", &RiZoda1_UdpBossAppearNoticeDef::cFishType),
                          field("sUnused", &RiZoda1_UdpBossAppearNoticeDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpBossAppearNoticeDef>() == 4);

// Boss arrival (64) of game 56.
struct RiZoda1_UdpStoneBossAppearNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UdpStoneBossAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint8_t cUnused1 = 0;
    uint8_t cUnused2 = 0;
    int32_t iUnused3 = 0;
    int64_t iBossDisapStamp = 0;  // when the boss leaves
    FixedArray<int32_t, 4> iRoomBuffType;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpStoneBossAppearNoticeDef::cMsgType),
                          field("cFishType", &RiZoda1_UdpStoneBossAppearNoticeDef::cFishType),
                          field("cUnused1", &RiZoda1_UdpStoneBossAppearNoticeDef::cUnused1),
                          field("cUnused2", &RiZoda1_UdpStoneBossAppearNoticeDef::cUnused2),
                          field("iUnused3", &RiZoda1_UdpStoneBossAppearNoticeDef::iUnused3),
                          field("iBossDisapStamp", &RiZoda1_UdpStoneBossAppearNoticeDef::iBossDisapStamp),
                          field("iRoomBuffType", &RiZoda1_UdpStoneBossAppearNoticeDef::iRoomBuffType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpStoneBossAppearNoticeDef>() == 32);

// Lock on a fish (70), both ways.
struct RiZoda1_UdpLockFishDef {
    static constexpr const char* recordName = "RiZoda1_UdpLockFishDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cGunPos = 0;
    uint8_t cUnused = 0;
    int32_t iFishInfo = 0;  // 0 = lock released
    int32_t iFishType = 0;  // game 56 only; else bits 2-8 of iFishInfo
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpLockFishDef::cMsgType),
                          field("cPos", &RiZoda1_UdpLockFishDef::cPos),
                          field("cGunPos", &RiZoda1_UdpLockFishDef::cGunPos),
                          field("cUnused", &RiZoda1_UdpLockFishDef::cUnused),
                          field("iFishInfo", &RiZoda1_UdpLockFishDef::iFishInfo),
                          field("iFishType", &RiZoda1_UdpLockFishDef::iFishType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpLockFishDef>() == 12);

// Skill status (77), both ways.
struct RiZoda1_UdpSkillStatusDef {
    static constexpr const char* recordName = "RiZoda1_UdpSkillStatusDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSkillId = 0;
    uint8_t cSkillFlag = 0;  // 0 = ended
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpSkillStatusDef::cMsgType),
                          field("cPos", &RiZoda1_UdpSkillStatusDef::cPos),
                          field("cSkillId", &RiZoda1_UdpSkillStatusDef::cSkillId),
                          field("cSkillFlag", &RiZoda1_UdpSkillStatusDef::cSkillFlag)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpSkillStatusDef>() == 4);

// Room configuration (107).
struct RiZoda1_UdpGameConfSer {
    static constexpr const char* recordName = "RiZoda1_UdpGameConfSer";
    uint8_t cMsgType = 0;
    uint8_t cRoomMinGunLev = 0;
    uint8_t cRoomMaxGunLev = 0;
    uint8_t cEnergyGoldRate = 0;
    uint16_t sKillEffectMin = 0;
    uint16_t sReliedLimit = 0;
    uint8_t cIfRelief = 0;
    uint8_t cMinCritFish = 0;
    uint8_t cMaxNetFish = 0;
    uint8_t cMinExpFish = 0;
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
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpGameConfSer::cMsgType),
                          field("cRoomMinGunLev", &RiZoda1_UdpGameConfSer::cRoomMinGunLev),
                          field("cRoomMaxGunLev", &RiZoda1_UdpGameConfSer::cRoomMaxGunLev),
                          field("cEnergyGoldRate", &RiZoda1_UdpGameConfSer::cEnergyGoldRate),
                          field("sKillEffectMin", &RiZoda1_UdpGameConfSer::sKillEffectMin),
                          field("sReliedLimit", &RiZoda1_UdpGameConfSer::sReliedLimit),
                          field("cIfRelief", &RiZoda1_UdpGameConfSer::cIfRelief),
                          field("cMinCritFish", &RiZoda1_UdpGameConfSer::cMinCritFish),
                          field("cMaxNetFish", &RiZoda1_UdpGameConfSer::cMaxNetFish),
                          field("cMinExpFish", &RiZoda1_UdpGameConfSer::cMinExpFish),
                          field("cSkillConUse", &RiZoda1_UdpGameConfSer::cSkillConUse),
                          field("cSkillRangeAdd", &RiZoda1_UdpGameConfSer::cSkillRangeAdd),
                          field("cSkillFlexpeedRate", &RiZoda1_UdpGameConfSer::cSkillFlexpeedRate),
                          field("cSkillRagePower", &RiZoda1_UdpGameConfSer::cSkillRagePower),
                          field("cSkillRageLast", &RiZoda1_UdpGameConfSer::cSkillRageLast),
                          field("cSkillDefenseLast", &RiZoda1_UdpGameConfSer::cSkillDefenseLast),
                          field("cSkillSubmarineShotNum", &RiZoda1_UdpGameConfSer::cSkillSubmarineShotNum),
                          field("cSkillExpAdd", &RiZoda1_UdpGameConfSer::cSkillExpAdd),
                          field("cIfAwardFishOn", &RiZoda1_UdpGameConfSer::cIfAwardFishOn),
                          field("cUnused", &RiZoda1_UdpGameConfSer::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpGameConfSer>() == 48);

// Prop list (116), followed by sPropTypeNum PropInfoMDef records.
struct RiZoda1_UdpUserPropMsgDef {
    static constexpr const char* recordName = "RiZoda1_UdpUserPropMsgDef";
    uint8_t cMsgType = 0;
    uint8_t cUnused = 0;
    uint16_t sPropTypeNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpUserPropMsgDef::cMsgType),
                          field("cUnused", &RiZoda1_UdpUserPropMsgDef::cUnused),
                          field("sPropTypeNum", &RiZoda1_UdpUserPropMsgDef::sPropTypeNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpUserPropMsgDef>() == 4);

// A through-shot ends (117).
struct RiZoda1_UdpThroughShotOverNotice {
    static constexpr const char* recordName = "RiZoda1_UdpThroughShotOverNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cShotID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpThroughShotOverNotice::cMsgType),
                          field("cPos", &RiZoda1_UdpThroughShotOverNotice::cPos),
                          field("cShotID", &RiZoda1_UdpThroughShotOverNotice::cShotID)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpThroughShotOverNotice>() == 3);

// Unlock the next bet (120), both ways.
struct RiZoda1_UdpUnlockBetDef {
    static constexpr const char* recordName = "RiZoda1_UdpUnlockBetDef";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cUnlockType = 0;
    uint8_t cWeaponMaxLv = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpUnlockBetDef::cMsgType),
                          field("cPosResult", &RiZoda1_UdpUnlockBetDef::cPosResult),
                          field("cUnlockType", &RiZoda1_UdpUnlockBetDef::cUnlockType),
                          field("cWeaponMaxLv", &RiZoda1_UdpUnlockBetDef::cWeaponMaxLv)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpUnlockBetDef>() == 4);

// A fish shot hit the gun (32).
struct RiZoda1_FishShotHitGunDef {
    static constexpr const char* recordName = "RiZoda1_FishShotHitGunDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_FishShotHitGunDef::cMsgType),
                          field("cShotID", &RiZoda1_FishShotHitGunDef::cShotID),
                          field("cIndex", &RiZoda1_FishShotHitGunDef::cIndex)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_FishShotHitGunDef>() == 3);

// A fish attacks a seat (35).
struct RiZoda1_UdpMeleeAttackDef {
    static constexpr const char* recordName = "RiZoda1_UdpMeleeAttackDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t usFishType = 0;
    uint32_t sMainID = 0;
    uint8_t cIntervalTime = 0;
    uint8_t cChangeNum = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpMeleeAttackDef::cMsgType),
                          field("cPos", &RiZoda1_UdpMeleeAttackDef::cPos),
                          field("usFishType", &RiZoda1_UdpMeleeAttackDef::usFishType),
                          field("sMainID", &RiZoda1_UdpMeleeAttackDef::sMainID),
                          field("cIntervalTime", &RiZoda1_UdpMeleeAttackDef::cIntervalTime),
                          field("cChangeNum", &RiZoda1_UdpMeleeAttackDef::cChangeNum),
                          field("cFishNum", &RiZoda1_UdpMeleeAttackDef::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpMeleeAttackDef>() == 12);

// Bomb (39), followed by one dead-fish entry per fish (type in bits 2-8 of iFishInfo).
struct RiZoda1_UdpBombFishReq {
    static constexpr const char* recordName = "RiZoda1_UdpBombFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPosAndcNum = 0;  // fish count 0-4, seat 5-7
    uint16_t sPropId = 0;  // 321: the all-screen bomb
    uint32_t iGoldNum = 0;
    uint8_t cShotId = 0;
    uint8_t cBombType = 0;
    uint16_t sBetValue = 0;
    uint32_t iNumbFishMain = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpBombFishReq::cMsgType),
                          field("cPosAndcNum", &RiZoda1_UdpBombFishReq::cPosAndcNum),
                          field("sPropId", &RiZoda1_UdpBombFishReq::sPropId),
                          field("iGoldNum", &RiZoda1_UdpBombFishReq::iGoldNum),
                          field("cShotId", &RiZoda1_UdpBombFishReq::cShotId),
                          field("cBombType", &RiZoda1_UdpBombFishReq::cBombType),
                          field("sBetValue", &RiZoda1_UdpBombFishReq::sBetValue),
                          field("iNumbFishMain", &RiZoda1_UdpBombFishReq::iNumbFishMain)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpBombFishReq>() == 16);

// Force account (65).
struct RiZoda1_ForceAccountReq {
    static constexpr const char* recordName = "RiZoda1_ForceAccountReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_ForceAccountReq::cMsgType),
                          field("cPos", &RiZoda1_ForceAccountReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ForceAccountReq>() == 2);

// Keep-alive (69).
struct RiZoda1_UdpKeepAliveReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpKeepAliveReqDef";
    uint8_t cMsgType = 0;
    uint8_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpKeepAliveReqDef::cMsgType),
                          field("sUnused", &RiZoda1_UdpKeepAliveReqDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpKeepAliveReqDef>() == 2);

// Freeze net (85), followed by one dead-fish entry per fish.
struct RiZoda1_UdpFreezeNetReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpFreezeNetReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpFreezeNetReqDef::cMsgType),
                          field("cShotID", &RiZoda1_UdpFreezeNetReqDef::cShotID),
                          field("cPos", &RiZoda1_UdpFreezeNetReqDef::cPos),
                          field("cFishNum", &RiZoda1_UdpFreezeNetReqDef::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpFreezeNetReqDef>() == 4);
