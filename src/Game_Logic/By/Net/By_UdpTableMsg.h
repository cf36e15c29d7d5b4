#pragma once
// Records of the first fishing game's table socket. Each message record
// starts with its id in byte 0 (the upper packer writes it) and is laid out as
// a naturally aligned little-endian C structure; the entries of one message
// follow its head, each at its own padded size (read them with
// By_UdpMsgReader). Texts keep their zero padding when read.
#include "PexaBase5/XConvert.h"

// A player's data, nested in the login result (2) and the player notice (19).
struct By_UdpPlayerExtraInfoDef {
    static constexpr const char* recordName = "By_UdpPlayerExtraInfoDef";
    uint8_t cSexType = 0;
    uint8_t iCurrentWeapon = 0;  // weapon id
    uint8_t iCurrentWeaponMaxLevel = 0;  // highest unlocked bet index
    uint8_t cUnused = 0;
    uint16_t sVipLevl = 0;
    uint16_t sVipDay = 0;
    int32_t iUserID = 0;
    int64_t iUserMy = 0;  // gold
    int32_t iDiamond = 0;
    int64_t iExp = 0;
    FixedText<40> szNickName;
    FixedText<40> szUserName;
    uint32_t iSkillLeftTime = 0;  // seconds left, 10 bits each: rage, multiple shot, lock
    static constexpr auto fields() {
        return std::tuple{field("cSexType", &By_UdpPlayerExtraInfoDef::cSexType),
                          field("iCurrentWeapon", &By_UdpPlayerExtraInfoDef::iCurrentWeapon),
                          field("iCurrentWeaponMaxLevel", &By_UdpPlayerExtraInfoDef::iCurrentWeaponMaxLevel),
                          field("cUnused", &By_UdpPlayerExtraInfoDef::cUnused),
                          field("sVipLevl", &By_UdpPlayerExtraInfoDef::sVipLevl),
                          field("sVipDay", &By_UdpPlayerExtraInfoDef::sVipDay),
                          field("iUserID", &By_UdpPlayerExtraInfoDef::iUserID),
                          field("iUserMy", &By_UdpPlayerExtraInfoDef::iUserMy),
                          field("iDiamond", &By_UdpPlayerExtraInfoDef::iDiamond),
                          field("iExp", &By_UdpPlayerExtraInfoDef::iExp),
                          field("szNickName", &By_UdpPlayerExtraInfoDef::szNickName),
                          field("szUserName", &By_UdpPlayerExtraInfoDef::szUserName),
                          field("iSkillLeftTime", &By_UdpPlayerExtraInfoDef::iSkillLeftTime)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpPlayerExtraInfoDef>() == 128);

// Table login (1). Never logged: it carries the account token.
struct By_UdpLoginReqDef {
    static constexpr const char* recordName = "By_UdpLoginReqDef";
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
        return std::tuple{field("cMsgType", &By_UdpLoginReqDef::cMsgType),
                          field("cClientWeapon", &By_UdpLoginReqDef::cClientWeapon),
                          field("sUnused", &By_UdpLoginReqDef::sUnused),
                          field("iUserID", &By_UdpLoginReqDef::iUserID),
                          secretField("szUserToken", &By_UdpLoginReqDef::szUserToken),
                          field("iTableID", &By_UdpLoginReqDef::iTableID),
                          field("szOpenID", &By_UdpLoginReqDef::szOpenID),
                          field("szFaceBookName", &By_UdpLoginReqDef::szFaceBookName),
                          field("szPictureUrl", &By_UdpLoginReqDef::szPictureUrl)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpLoginReqDef>() == 404);

// Login result (2), followed by the fish alive in the stage.
struct By_UdpLoginResDef {
    static constexpr const char* recordName = "By_UdpLoginResDef";
    uint8_t cMsgType = 0;
    uint8_t cResutAndTGID = 0;  // result 0-1 (0 refused), toll gate 2-7
    uint16_t cTGSwatchAndLineup = 0;  // random swatch 0-7, line-up 8-15
    uint16_t iTGNowFrameIndex = 0;  // server frame of the running stage
    uint16_t sFrozenFrameRemain = 0;
    By_UdpPlayerExtraInfoDef sExtraInfo;
    uint8_t cFreeMyRemainCtn = 0;
    uint8_t cPhoneAwardStepNeedCatch = 0;
    uint8_t cPhoneAwardStepCatched = 0;
    uint8_t cUnused1 = 0;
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
        return std::tuple{field("cMsgType", &By_UdpLoginResDef::cMsgType),
                          field("cResutAndTGID", &By_UdpLoginResDef::cResutAndTGID),
                          field("cTGSwatchAndLineup", &By_UdpLoginResDef::cTGSwatchAndLineup),
                          field("iTGNowFrameIndex", &By_UdpLoginResDef::iTGNowFrameIndex),
                          field("sFrozenFrameRemain", &By_UdpLoginResDef::sFrozenFrameRemain),
                          field("sExtraInfo", &By_UdpLoginResDef::sExtraInfo),
                          field("cFreeMyRemainCtn", &By_UdpLoginResDef::cFreeMyRemainCtn),
                          field("cPhoneAwardStepNeedCatch", &By_UdpLoginResDef::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &By_UdpLoginResDef::cPhoneAwardStepCatched),
                          field("cUnused1", &By_UdpLoginResDef::cUnused1),
                          field("iPhoneAwardPool", &By_UdpLoginResDef::iPhoneAwardPool),
                          field("iTempCZMy", &By_UdpLoginResDef::iTempCZMy),
                          field("iTempCZDiamond", &By_UdpLoginResDef::iTempCZDiamond),
                          field("iFishNumDataLen", &By_UdpLoginResDef::iFishNumDataLen),
                          field("iBonusMy", &By_UdpLoginResDef::iBonusMy),
                          field("iGetType", &By_UdpLoginResDef::iGetType),
                          field("iTargetMy", &By_UdpLoginResDef::iTargetMy),
                          field("iGtMy", &By_UdpLoginResDef::iGtMy),
                          field("iJpGameOpenType", &By_UdpLoginResDef::iJpGameOpenType),
                          field("iAdviceBetValue", &By_UdpLoginResDef::iAdviceBetValue),
                          field("iPropMaxNum", &By_UdpLoginResDef::iPropMaxNum),
                          field("iNowLevel", &By_UdpLoginResDef::iNowLevel),
                          field("iNowExp", &By_UdpLoginResDef::iNowExp),
                          field("iBetIndex", &By_UdpLoginResDef::iBetIndex),
                          field("iSpecialType", &By_UdpLoginResDef::iSpecialType)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpLoginResDef>() == 232);

// A fish alive at login (no type byte).
struct By_UdpFishInTollGateDef {
    static constexpr const char* recordName = "By_UdpFishInTollGateDef";
    int32_t iMainIDAndFishType = 0;  // fish identity as the stage scheduler reads it
    int32_t iMultiFishFlag = 0;
    int32_t iFishUtFrame = 0;
    static constexpr auto fields() {
        return std::tuple{field("iMainIDAndFishType", &By_UdpFishInTollGateDef::iMainIDAndFishType),
                          field("iMultiFishFlag", &By_UdpFishInTollGateDef::iMultiFishFlag),
                          field("iFishUtFrame", &By_UdpFishInTollGateDef::iFishUtFrame)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpFishInTollGateDef>() == 12);

// Heartbeat (3).
struct By_UdpHeartBeatNoticeDef {
    static constexpr const char* recordName = "By_UdpHeartBeatNoticeDef";
    uint8_t cMsgType = 0;
    uint16_t iFrameInServer = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpHeartBeatNoticeDef::cMsgType),
                          field("iFrameInServer", &By_UdpHeartBeatNoticeDef::iFrameInServer)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpHeartBeatNoticeDef>() == 4);

// A refused shot (4).
struct By_UdpShotFailedNotice {
    static constexpr const char* recordName = "By_UdpShotFailedNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cFailType = 0;
    uint8_t cFailShotType = 0;
    uint8_t cVirtualPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpShotFailedNotice::cMsgType),
                          field("cPos", &By_UdpShotFailedNotice::cPos),
                          field("cFailType", &By_UdpShotFailedNotice::cFailType),
                          field("cFailShotType", &By_UdpShotFailedNotice::cFailShotType),
                          field("cVirtualPos", &By_UdpShotFailedNotice::cVirtualPos)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotFailedNotice>() == 5);

// Shot (5): the client's request and the server's broadcast of every accepted shot.
struct By_UdpShotReqDef {
    static constexpr const char* recordName = "By_UdpShotReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    int16_t sAngleValue = 0;  // whole degrees
    uint8_t cVirtualPos = 0;
    uint8_t cPos = 0;
    int64_t usBetValue = 0;
    uint8_t cSpShotType = 0;  // 0 normal, 1 through-shot
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpShotReqDef::cMsgType),
                          field("cShotID", &By_UdpShotReqDef::cShotID),
                          field("sAngleValue", &By_UdpShotReqDef::sAngleValue),
                          field("cVirtualPos", &By_UdpShotReqDef::cVirtualPos),
                          field("cPos", &By_UdpShotReqDef::cPos),
                          field("usBetValue", &By_UdpShotReqDef::usBetValue),
                          field("cSpShotType", &By_UdpShotReqDef::cSpShotType)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotReqDef>() == 24);

// Shot net (6) both ways and shot box (7) from the server, followed by one
// dead-fish entry per fish; in a server message an entry with bit 0 of
// iFishInfo set is followed by its drop record.
struct By_UdpShotNetReqDef {
    static constexpr const char* recordName = "By_UdpShotNetReqDef";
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
    FixedArray<uint8_t, 3> cUnused;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpShotNetReqDef::cMsgType),
                          field("cShotID", &By_UdpShotNetReqDef::cShotID),
                          field("iPosAndFishNum", &By_UdpShotNetReqDef::iPosAndFishNum),
                          field("iNowGoldNum", &By_UdpShotNetReqDef::iNowGoldNum),
                          field("iNowDiamond", &By_UdpShotNetReqDef::iNowDiamond),
                          field("sExpAdd", &By_UdpShotNetReqDef::sExpAdd),
                          field("usBetValue", &By_UdpShotNetReqDef::usBetValue),
                          field("cNetMark", &By_UdpShotNetReqDef::cNetMark),
                          field("cExtendInfo", &By_UdpShotNetReqDef::cExtendInfo),
                          field("sPhoneAwardPoolAdd", &By_UdpShotNetReqDef::sPhoneAwardPoolAdd),
                          field("cPhoneAwardFishNumAdd", &By_UdpShotNetReqDef::cPhoneAwardFishNumAdd),
                          field("cUnused", &By_UdpShotNetReqDef::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotNetReqDef>() == 32);

// One fish of a net (no type byte).
struct By_UdpShotDeadFishInfoDef {
    static constexpr const char* recordName = "By_UdpShotDeadFishInfoDef";
    uint32_t iFishInfo = 0;  // main id 14-31, sub id 9-13, type 2-8, pool share 1, drops follow 0
    static constexpr auto fields() {
        return std::tuple{field("iFishInfo", &By_UdpShotDeadFishInfoDef::iFishInfo)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpShotDeadFishInfoDef>() == 4);

// The drops of a fish (no type byte).
struct By_DeadFishExtraInfoDef {
    static constexpr const char* recordName = "By_DeadFishExtraInfoDef";
    uint16_t sPropID1 = 0;
    uint16_t sPropID2 = 0;
    uint8_t cPropNum1 = 0;
    uint8_t cPropNum2 = 0;
    uint8_t cAvoidGold = 0;
    uint8_t cUnused = 0;  // 1 = the fish does not die
    void Clear() { *this = By_DeadFishExtraInfoDef{}; }
    void CopyFrom(const By_DeadFishExtraInfoDef& other) { *this = other; }
    static constexpr auto fields() {
        return std::tuple{field("sPropID1", &By_DeadFishExtraInfoDef::sPropID1),
                          field("sPropID2", &By_DeadFishExtraInfoDef::sPropID2),
                          field("cPropNum1", &By_DeadFishExtraInfoDef::cPropNum1),
                          field("cPropNum2", &By_DeadFishExtraInfoDef::cPropNum2),
                          field("cAvoidGold", &By_DeadFishExtraInfoDef::cAvoidGold),
                          field("cUnused", &By_DeadFishExtraInfoDef::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_DeadFishExtraInfoDef>() == 8);

// Stage notice (8).
struct By_UdpTollGateNoticeDef {
    static constexpr const char* recordName = "By_UdpTollGateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cShowEffect = 0;  // effect 0-1, toll gate 2-7
    uint16_t cTGSwatchAndLineup = 0;
    FixedArray<int64_t, 4> iPlayerGoldNum;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpTollGateNoticeDef::cMsgType),
                          field("cShowEffect", &By_UdpTollGateNoticeDef::cShowEffect),
                          field("cTGSwatchAndLineup", &By_UdpTollGateNoticeDef::cTGSwatchAndLineup),
                          field("iPlayerGoldNum", &By_UdpTollGateNoticeDef::iPlayerGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpTollGateNoticeDef>() == 40);

// Change gun (9), both ways.
struct By_UdpChangeGunReq {
    static constexpr const char* recordName = "By_UdpChangeGunReq";
    uint8_t cMsgType = 0;
    uint8_t cChangGunInfo = 0;  // bet index 0-5, seat 6-7
    uint16_t sWeaponId = 0;
    uint16_t sWeaponMaxLevel = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpChangeGunReq::cMsgType),
                          field("cChangGunInfo", &By_UdpChangeGunReq::cChangGunInfo),
                          field("sWeaponId", &By_UdpChangeGunReq::sWeaponId),
                          field("sWeaponMaxLevel", &By_UdpChangeGunReq::sWeaponMaxLevel),
                          field("sUnused", &By_UdpChangeGunReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpChangeGunReq>() == 8);

// A player leaves (10).
struct By_UdpPlayerLeaveNoticeDef {
    static constexpr const char* recordName = "By_UdpPlayerLeaveNoticeDef";
    uint8_t cMsgType = 0;
    FixedArray<uint8_t, 3> cUnused;
    int32_t iLeaveUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpPlayerLeaveNoticeDef::cMsgType),
                          field("cUnused", &By_UdpPlayerLeaveNoticeDef::cUnused),
                          field("iLeaveUserID", &By_UdpPlayerLeaveNoticeDef::iLeaveUserID)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpPlayerLeaveNoticeDef>() == 8);

// Use skill (12), both ways.
struct By_UdpUseSkillMsgDef {
    static constexpr const char* recordName = "By_UdpUseSkillMsgDef";
    uint8_t cMsgType = 0;
    uint8_t cResultAndPos = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cSkillType = 0;
    uint8_t cCostType = 0;  // 1 diamonds, 2 the skill's prop
    uint32_t iGodLampTrackId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpUseSkillMsgDef::cMsgType),
                          field("cResultAndPos", &By_UdpUseSkillMsgDef::cResultAndPos),
                          field("cSkillType", &By_UdpUseSkillMsgDef::cSkillType),
                          field("cCostType", &By_UdpUseSkillMsgDef::cCostType),
                          field("iGodLampTrackId", &By_UdpUseSkillMsgDef::iGodLampTrackId)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpUseSkillMsgDef>() == 8);

// A player's data (19).
struct By_PlayerExtraInfoNoticeDef {
    static constexpr const char* recordName = "By_PlayerExtraInfoNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cUseGunType = 0;  // bet index 2-7
    uint8_t cTaskInfo = 0;
    uint8_t cTaskRunInfo = 0;
    uint16_t sTaskIndexPos = 0;  // the player's seat
    uint16_t sUnused = 0;
    By_UdpPlayerExtraInfoDef sExtraInfo;
    int32_t iNowLevel = 0;
    int64_t iNowExp = 0;
    uint8_t iSpecialType = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_PlayerExtraInfoNoticeDef::cMsgType),
                          field("cUseGunType", &By_PlayerExtraInfoNoticeDef::cUseGunType),
                          field("cTaskInfo", &By_PlayerExtraInfoNoticeDef::cTaskInfo),
                          field("cTaskRunInfo", &By_PlayerExtraInfoNoticeDef::cTaskRunInfo),
                          field("sTaskIndexPos", &By_PlayerExtraInfoNoticeDef::sTaskIndexPos),
                          field("sUnused", &By_PlayerExtraInfoNoticeDef::sUnused),
                          field("sExtraInfo", &By_PlayerExtraInfoNoticeDef::sExtraInfo),
                          field("iNowLevel", &By_PlayerExtraInfoNoticeDef::iNowLevel),
                          field("iNowExp", &By_PlayerExtraInfoNoticeDef::iNowExp),
                          field("iSpecialType", &By_PlayerExtraInfoNoticeDef::iSpecialType)};
    }
};
static_assert(XConvert::GetObjectSize<By_PlayerExtraInfoNoticeDef>() == 160);

// A special fish arrives (21).
struct By_SpeFishCreateNoticeDef {
    static constexpr const char* recordName = "By_SpeFishCreateNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint16_t iCreateFrame = 0;
    uint32_t iTrackAndFrame = 0;  // track or script 0-15, frame 16-31
    uint32_t iMainID = 0;
    uint32_t iMultiFishFlag = 0;
    uint32_t iExtraInfo = 0;  // 0x40 god lamp; 0x02 and 0x08 together: arrives as a boss
    uint32_t iSubId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_SpeFishCreateNoticeDef::cMsgType),
                          field("cFishType", &By_SpeFishCreateNoticeDef::cFishType),
                          field("iCreateFrame", &By_SpeFishCreateNoticeDef::iCreateFrame),
                          field("iTrackAndFrame", &By_SpeFishCreateNoticeDef::iTrackAndFrame),
                          field("iMainID", &By_SpeFishCreateNoticeDef::iMainID),
                          field("iMultiFishFlag", &By_SpeFishCreateNoticeDef::iMultiFishFlag),
                          field("iExtraInfo", &By_SpeFishCreateNoticeDef::iExtraInfo),
                          field("iSubId", &By_SpeFishCreateNoticeDef::iSubId)};
    }
};
static_assert(XConvert::GetObjectSize<By_SpeFishCreateNoticeDef>() == 24);

// Boss arrival (64).
struct By_UdpBossAppearNoticeDef {
    static constexpr const char* recordName = "By_UdpBossAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cFishType = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpBossAppearNoticeDef::cMsgType),
                          field("cFishType", &By_UdpBossAppearNoticeDef::cFishType),
                          field("sUnused", &By_UdpBossAppearNoticeDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpBossAppearNoticeDef>() == 4);

// Lock on a fish (70), both ways.
struct By_UdpLockFishDef {
    static constexpr const char* recordName = "By_UdpLockFishDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cGunPos = 0;
    uint8_t cUnused = 0;
    int32_t iFishInfo = 0;  // packed fish, bits 2-31; 0 = lock released
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpLockFishDef::cMsgType),
                          field("cPos", &By_UdpLockFishDef::cPos),
                          field("cGunPos", &By_UdpLockFishDef::cGunPos),
                          field("cUnused", &By_UdpLockFishDef::cUnused),
                          field("iFishInfo", &By_UdpLockFishDef::iFishInfo)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpLockFishDef>() == 8);

// Skill status (77), both ways.
struct By_UdpSkillStatusDef {
    static constexpr const char* recordName = "By_UdpSkillStatusDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSkillId = 0;
    uint8_t cSkillFlag = 0;  // 0 = ended
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpSkillStatusDef::cMsgType),
                          field("cPos", &By_UdpSkillStatusDef::cPos),
                          field("cSkillId", &By_UdpSkillStatusDef::cSkillId),
                          field("cSkillFlag", &By_UdpSkillStatusDef::cSkillFlag)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpSkillStatusDef>() == 4);

// Room configuration (107).
struct By_UdpGameConfSer {
    static constexpr const char* recordName = "By_UdpGameConfSer";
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
        return std::tuple{field("cMsgType", &By_UdpGameConfSer::cMsgType),
                          field("cRoomMinGunLev", &By_UdpGameConfSer::cRoomMinGunLev),
                          field("cRoomMaxGunLev", &By_UdpGameConfSer::cRoomMaxGunLev),
                          field("cEnergyGoldRate", &By_UdpGameConfSer::cEnergyGoldRate),
                          field("sKillEffectMin", &By_UdpGameConfSer::sKillEffectMin),
                          field("sReliedLimit", &By_UdpGameConfSer::sReliedLimit),
                          field("cIfRelief", &By_UdpGameConfSer::cIfRelief),
                          field("cMinCritFish", &By_UdpGameConfSer::cMinCritFish),
                          field("cMaxNetFish", &By_UdpGameConfSer::cMaxNetFish),
                          field("cMinExpFish", &By_UdpGameConfSer::cMinExpFish),
                          field("cSkillConUse", &By_UdpGameConfSer::cSkillConUse),
                          field("cSkillRangeAdd", &By_UdpGameConfSer::cSkillRangeAdd),
                          field("cSkillFlexpeedRate", &By_UdpGameConfSer::cSkillFlexpeedRate),
                          field("cSkillRagePower", &By_UdpGameConfSer::cSkillRagePower),
                          field("cSkillRageLast", &By_UdpGameConfSer::cSkillRageLast),
                          field("cSkillDefenseLast", &By_UdpGameConfSer::cSkillDefenseLast),
                          field("cSkillSubmarineShotNum", &By_UdpGameConfSer::cSkillSubmarineShotNum),
                          field("cSkillExpAdd", &By_UdpGameConfSer::cSkillExpAdd),
                          field("cIfAwardFishOn", &By_UdpGameConfSer::cIfAwardFishOn),
                          field("cUnused", &By_UdpGameConfSer::cUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpGameConfSer>() == 48);

// Prop list (116), followed by sPropTypeNum PropInfoMDef records.
struct By_UdpUserPropMsgDef {
    static constexpr const char* recordName = "By_UdpUserPropMsgDef";
    uint8_t cMsgType = 0;
    uint8_t cUnused = 0;
    uint16_t sPropTypeNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpUserPropMsgDef::cMsgType),
                          field("cUnused", &By_UdpUserPropMsgDef::cUnused),
                          field("sPropTypeNum", &By_UdpUserPropMsgDef::sPropTypeNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpUserPropMsgDef>() == 4);

// A through-shot ends (117).
struct By_UdpThroughShotOverNotice {
    static constexpr const char* recordName = "By_UdpThroughShotOverNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cShotID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpThroughShotOverNotice::cMsgType),
                          field("cPos", &By_UdpThroughShotOverNotice::cPos),
                          field("cShotID", &By_UdpThroughShotOverNotice::cShotID)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpThroughShotOverNotice>() == 3);

// Unlock the next bet (120), both ways.
struct By_UdpUnlockBetDef {
    static constexpr const char* recordName = "By_UdpUnlockBetDef";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;  // result 0-5 (0 success), seat 6-7
    uint8_t cUnlockType = 0;
    uint8_t cWeaponMaxLv = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpUnlockBetDef::cMsgType),
                          field("cPosResult", &By_UdpUnlockBetDef::cPosResult),
                          field("cUnlockType", &By_UdpUnlockBetDef::cUnlockType),
                          field("cWeaponMaxLv", &By_UdpUnlockBetDef::cWeaponMaxLv)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpUnlockBetDef>() == 4);

// A fish shot hit the gun (32).
struct By_FishShotHitGunDef {
    static constexpr const char* recordName = "By_FishShotHitGunDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_FishShotHitGunDef::cMsgType),
                          field("cShotID", &By_FishShotHitGunDef::cShotID),
                          field("cIndex", &By_FishShotHitGunDef::cIndex)};
    }
};
static_assert(XConvert::GetObjectSize<By_FishShotHitGunDef>() == 3);

// A fish attacks a seat (35).
struct By_UdpMeleeAttackDef {
    static constexpr const char* recordName = "By_UdpMeleeAttackDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t usFishType = 0;
    uint32_t sMainID = 0;
    uint8_t cIntervalTime = 0;
    uint8_t cChangeNum = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpMeleeAttackDef::cMsgType),
                          field("cPos", &By_UdpMeleeAttackDef::cPos),
                          field("usFishType", &By_UdpMeleeAttackDef::usFishType),
                          field("sMainID", &By_UdpMeleeAttackDef::sMainID),
                          field("cIntervalTime", &By_UdpMeleeAttackDef::cIntervalTime),
                          field("cChangeNum", &By_UdpMeleeAttackDef::cChangeNum),
                          field("cFishNum", &By_UdpMeleeAttackDef::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpMeleeAttackDef>() == 12);

// Bomb (39), followed by one dead-fish entry per fish (type in bits 2-8 of iFishInfo).
struct By_UdpBombFishReq {
    static constexpr const char* recordName = "By_UdpBombFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPosAndcNum = 0;  // fish count 0-4, seat 5-7
    uint16_t sPropId = 0;  // 321: the all-screen bomb
    uint32_t iGoldNum = 0;
    uint8_t cShotId = 0;
    uint8_t cBombType = 0;
    uint16_t sBetValue = 0;
    uint32_t iNumbFishMain = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpBombFishReq::cMsgType),
                          field("cPosAndcNum", &By_UdpBombFishReq::cPosAndcNum),
                          field("sPropId", &By_UdpBombFishReq::sPropId),
                          field("iGoldNum", &By_UdpBombFishReq::iGoldNum),
                          field("cShotId", &By_UdpBombFishReq::cShotId),
                          field("cBombType", &By_UdpBombFishReq::cBombType),
                          field("sBetValue", &By_UdpBombFishReq::sBetValue),
                          field("iNumbFishMain", &By_UdpBombFishReq::iNumbFishMain)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpBombFishReq>() == 16);

// Force account (65).
struct By_ForceAccountReq {
    static constexpr const char* recordName = "By_ForceAccountReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_ForceAccountReq::cMsgType),
                          field("cPos", &By_ForceAccountReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<By_ForceAccountReq>() == 2);

// Keep-alive (69).
struct By_UdpKeepAliveReqDef {
    static constexpr const char* recordName = "By_UdpKeepAliveReqDef";
    uint8_t cMsgType = 0;
    uint8_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpKeepAliveReqDef::cMsgType),
                          field("sUnused", &By_UdpKeepAliveReqDef::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpKeepAliveReqDef>() == 2);

// Freeze net (85), followed by one dead-fish entry per fish.
struct By_UdpFreezeNetReqDef {
    static constexpr const char* recordName = "By_UdpFreezeNetReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpFreezeNetReqDef::cMsgType),
                          field("cShotID", &By_UdpFreezeNetReqDef::cShotID),
                          field("cPos", &By_UdpFreezeNetReqDef::cPos),
                          field("cFishNum", &By_UdpFreezeNetReqDef::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpFreezeNetReqDef>() == 4);

// A special fish as the stage scheduler and the fish container take it,
// filled from message 21; never on the wire.
struct By_SpeCreateInfo {
    int iFishType = 0;
    int iMainID = 0;
    int iCreateFrame = 0;
    int iTrackOrScript = 0;
    unsigned iMultiFlag = 0;
    int iNowFrameIndex = 0;
    int iCurDelayTime = 0;
    int iExtraInfo = 0;
};
