#pragma once
// Table records of the first fishing game that the client neither sends nor
// handles today: their layouts only, so scripts can read and build them.
#include "PexaBase5/XConvert.h"

struct By_BrokeReq {
    static constexpr const char* recordName = "By_BrokeReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_BrokeReq::cMsgType),
                          field("cPos", &By_BrokeReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<By_BrokeReq>() == 2);

struct By_BuyPropReq {
    static constexpr const char* recordName = "By_BuyPropReq";
    uint8_t cMsgType = 0;
    uint8_t cErrorType = 0;
    uint8_t cPos = 0;
    uint8_t usBuyPropNum = 0;
    uint16_t usBuyPropID = 0;
    uint16_t usCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_BuyPropReq::cMsgType),
                          field("cErrorType", &By_BuyPropReq::cErrorType),
                          field("cPos", &By_BuyPropReq::cPos),
                          field("usBuyPropNum", &By_BuyPropReq::usBuyPropNum),
                          field("usBuyPropID", &By_BuyPropReq::usBuyPropID),
                          field("usCostMy", &By_BuyPropReq::usCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<By_BuyPropReq>() == 8);

struct By_ChangeBetReq {
    static constexpr const char* recordName = "By_ChangeBetReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t cBetValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_ChangeBetReq::cMsgType),
                          field("cPos", &By_ChangeBetReq::cPos),
                          field("cBetValue", &By_ChangeBetReq::cBetValue)};
    }
};
static_assert(XConvert::GetObjectSize<By_ChangeBetReq>() == 8);

struct By_CurrentPlayerLevel {
    static constexpr const char* recordName = "By_CurrentPlayerLevel";
    uint8_t cMsgType = 0;
    uint8_t cPlayerPos = 0;
    uint16_t iPlayerLevel = 0;
    FixedArray<uint16_t, 4> sPresentPropID;
    FixedArray<uint16_t, 4> sPresentPropNum;
    int32_t iPlayerExp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_CurrentPlayerLevel::cMsgType),
                          field("cPlayerPos", &By_CurrentPlayerLevel::cPlayerPos),
                          field("iPlayerLevel", &By_CurrentPlayerLevel::iPlayerLevel),
                          field("sPresentPropID", &By_CurrentPlayerLevel::sPresentPropID),
                          field("sPresentPropNum", &By_CurrentPlayerLevel::sPresentPropNum),
                          field("iPlayerExp", &By_CurrentPlayerLevel::iPlayerExp)};
    }
};
static_assert(XConvert::GetObjectSize<By_CurrentPlayerLevel>() == 24);

// Also the table's local fish-state data.
struct By_FishStatusAppearNoticeDef {
    static constexpr const char* recordName = "By_FishStatusAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cContinuedTime = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    uint32_t iExtraData = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_FishStatusAppearNoticeDef::cMsgType),
                          field("cContinuedTime", &By_FishStatusAppearNoticeDef::cContinuedTime),
                          field("cSubID", &By_FishStatusAppearNoticeDef::cSubID),
                          field("iMainID", &By_FishStatusAppearNoticeDef::iMainID),
                          field("iExtraData", &By_FishStatusAppearNoticeDef::iExtraData)};
    }
};
static_assert(XConvert::GetObjectSize<By_FishStatusAppearNoticeDef>() == 12);

struct By_FishStatusDisappearNoticeDef {
    static constexpr const char* recordName = "By_FishStatusDisappearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cRemoveFishSpeStatus = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_FishStatusDisappearNoticeDef::cMsgType),
                          field("cRemoveFishSpeStatus", &By_FishStatusDisappearNoticeDef::cRemoveFishSpeStatus),
                          field("cSubID", &By_FishStatusDisappearNoticeDef::cSubID),
                          field("iMainID", &By_FishStatusDisappearNoticeDef::iMainID)};
    }
};
static_assert(XConvert::GetObjectSize<By_FishStatusDisappearNoticeDef>() == 8);

struct By_ForbidRandSwatchCreateFish {
    static constexpr const char* recordName = "By_ForbidRandSwatchCreateFish";
    uint8_t cMsgType = 0;
    FixedArray<uint16_t, 10> usFishType;  // 0 = empty slot
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_ForbidRandSwatchCreateFish::cMsgType),
                          field("usFishType", &By_ForbidRandSwatchCreateFish::usFishType)};
    }
};
static_assert(XConvert::GetObjectSize<By_ForbidRandSwatchCreateFish>() == 22);

struct By_LryChooseReq {
    static constexpr const char* recordName = "By_LryChooseReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    uint32_t uiCurPoolAwardNum = 0;
    uint32_t uiPropID = 0;
    uint32_t uiPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_LryChooseReq::cMsgType),
                          field("cPosResult", &By_LryChooseReq::cPosResult),
                          field("cLryResult", &By_LryChooseReq::cLryResult),
                          field("cNeedFish", &By_LryChooseReq::cNeedFish),
                          field("uiCurPoolAwardNum", &By_LryChooseReq::uiCurPoolAwardNum),
                          field("uiPropID", &By_LryChooseReq::uiPropID),
                          field("uiPropNum", &By_LryChooseReq::uiPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_LryChooseReq>() == 16);

struct By_LryReq {
    static constexpr const char* recordName = "By_LryReq";
    uint8_t cMsgType = 0;
    uint8_t cAwardLvl = 0;
    uint16_t usUnUsed = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_LryReq::cMsgType),
                          field("cAwardLvl", &By_LryReq::cAwardLvl),
                          field("usUnUsed", &By_LryReq::usUnUsed)};
    }
};
static_assert(XConvert::GetObjectSize<By_LryReq>() == 4);

struct By_MissionFinishNotice {
    static constexpr const char* recordName = "By_MissionFinishNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t iWeaponID = 0;
    uint32_t iRewardGoldNum = 0;
    uint32_t iRewardExpValue = 0;
    FixedArray<uint16_t, 2> sPropID;
    FixedArray<uint16_t, 2> sPropNum;
    uint8_t cResultFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_MissionFinishNotice::cMsgType),
                          field("cPos", &By_MissionFinishNotice::cPos),
                          field("iWeaponID", &By_MissionFinishNotice::iWeaponID),
                          field("iRewardGoldNum", &By_MissionFinishNotice::iRewardGoldNum),
                          field("iRewardExpValue", &By_MissionFinishNotice::iRewardExpValue),
                          field("sPropID", &By_MissionFinishNotice::sPropID),
                          field("sPropNum", &By_MissionFinishNotice::sPropNum),
                          field("cResultFlag", &By_MissionFinishNotice::cResultFlag)};
    }
};
static_assert(XConvert::GetObjectSize<By_MissionFinishNotice>() == 24);

struct By_MissionStartNotice {
    static constexpr const char* recordName = "By_MissionStartNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cMissionType = 0;
    uint8_t cMissionID = 0;
    uint32_t iTimeLimit = 0;
    FixedArray<uint8_t, 4> cKillNumOrCollectNum;
    FixedArray<uint16_t, 4> sKillTypeOrCollectPropID;
    int32_t iRewardGoldNum = 0;
    FixedArray<uint16_t, 2> iPropID;
    FixedArray<uint16_t, 2> iPropNum;
    int32_t iStartTaskTollFrameIndex = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_MissionStartNotice::cMsgType),
                          field("cPos", &By_MissionStartNotice::cPos),
                          field("cMissionType", &By_MissionStartNotice::cMissionType),
                          field("cMissionID", &By_MissionStartNotice::cMissionID),
                          field("iTimeLimit", &By_MissionStartNotice::iTimeLimit),
                          field("cKillNumOrCollectNum", &By_MissionStartNotice::cKillNumOrCollectNum),
                          field("sKillTypeOrCollectPropID", &By_MissionStartNotice::sKillTypeOrCollectPropID),
                          field("iRewardGoldNum", &By_MissionStartNotice::iRewardGoldNum),
                          field("iPropID", &By_MissionStartNotice::iPropID),
                          field("iPropNum", &By_MissionStartNotice::iPropNum),
                          field("iStartTaskTollFrameIndex", &By_MissionStartNotice::iStartTaskTollFrameIndex)};
    }
};
static_assert(XConvert::GetObjectSize<By_MissionStartNotice>() == 36);

struct By_MyselfExtraRes {
    static constexpr const char* recordName = "By_MyselfExtraRes";
    uint8_t cMsgType = 0;
    uint8_t cMoveSpeed = 0;
    uint16_t usCurMaxBetValue = 0;
    uint16_t usNextBetValue = 0;
    uint16_t usFireSpeed = 0;
    uint8_t cShotMoveMaxSpeed = 0;
    uint8_t cShotHitFrameAddSpeed = 0;
    uint8_t cShotMaxNum = 0;
    uint8_t cCanReliefCount = 0;
    uint32_t uiNextBetRedGem = 0;
    uint32_t uiLockFishGold = 0;
    uint32_t uiCurPower = 0;
    uint32_t uiPowerMax = 0;
    uint8_t cBuyFrenzySecondMy = 0;
    uint8_t cBuyShoutSecondMy = 0;
    uint8_t cPhoneAwardStepNeedCatch = 0;
    uint8_t cPhoneAwardStepCatched = 0;
    uint32_t uiPhoneAwardPool = 0;
    uint32_t uiNextBetAwardGold = 0;
    uint32_t uiTotalIlNum = 0;
    uint32_t uiMatchLeftShotNum = 0;
    uint32_t uiMatchCurPoint = 0;
    uint32_t uiMatchSignupCount = 0;
    uint32_t uiMaxMatchPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_MyselfExtraRes::cMsgType),
                          field("cMoveSpeed", &By_MyselfExtraRes::cMoveSpeed),
                          field("usCurMaxBetValue", &By_MyselfExtraRes::usCurMaxBetValue),
                          field("usNextBetValue", &By_MyselfExtraRes::usNextBetValue),
                          field("usFireSpeed", &By_MyselfExtraRes::usFireSpeed),
                          field("cShotMoveMaxSpeed", &By_MyselfExtraRes::cShotMoveMaxSpeed),
                          field("cShotHitFrameAddSpeed", &By_MyselfExtraRes::cShotHitFrameAddSpeed),
                          field("cShotMaxNum", &By_MyselfExtraRes::cShotMaxNum),
                          field("cCanReliefCount", &By_MyselfExtraRes::cCanReliefCount),
                          field("uiNextBetRedGem", &By_MyselfExtraRes::uiNextBetRedGem),
                          field("uiLockFishGold", &By_MyselfExtraRes::uiLockFishGold),
                          field("uiCurPower", &By_MyselfExtraRes::uiCurPower),
                          field("uiPowerMax", &By_MyselfExtraRes::uiPowerMax),
                          field("cBuyFrenzySecondMy", &By_MyselfExtraRes::cBuyFrenzySecondMy),
                          field("cBuyShoutSecondMy", &By_MyselfExtraRes::cBuyShoutSecondMy),
                          field("cPhoneAwardStepNeedCatch", &By_MyselfExtraRes::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &By_MyselfExtraRes::cPhoneAwardStepCatched),
                          field("uiPhoneAwardPool", &By_MyselfExtraRes::uiPhoneAwardPool),
                          field("uiNextBetAwardGold", &By_MyselfExtraRes::uiNextBetAwardGold),
                          field("uiTotalIlNum", &By_MyselfExtraRes::uiTotalIlNum),
                          field("uiMatchLeftShotNum", &By_MyselfExtraRes::uiMatchLeftShotNum),
                          field("uiMatchCurPoint", &By_MyselfExtraRes::uiMatchCurPoint),
                          field("uiMatchSignupCount", &By_MyselfExtraRes::uiMatchSignupCount),
                          field("uiMaxMatchPoint", &By_MyselfExtraRes::uiMaxMatchPoint)};
    }
};
static_assert(XConvert::GetObjectSize<By_MyselfExtraRes>() == 60);

struct By_PickPropReq {
    static constexpr const char* recordName = "By_PickPropReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int16_t iClickId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_PickPropReq::cMsgType),
                          field("cPos", &By_PickPropReq::cPos),
                          field("iClickId", &By_PickPropReq::iClickId)};
    }
};
static_assert(XConvert::GetObjectSize<By_PickPropReq>() == 4);

struct By_ReleaseFishReq {
    static constexpr const char* recordName = "By_ReleaseFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cErrorType = 0;
    uint8_t cUseType = 0;
    uint16_t usUseID = 0;
    uint8_t cThrowPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_ReleaseFishReq::cMsgType),
                          field("cPos", &By_ReleaseFishReq::cPos),
                          field("cErrorType", &By_ReleaseFishReq::cErrorType),
                          field("cUseType", &By_ReleaseFishReq::cUseType),
                          field("usUseID", &By_ReleaseFishReq::usUseID),
                          field("cThrowPoint", &By_ReleaseFishReq::cThrowPoint)};
    }
};
static_assert(XConvert::GetObjectSize<By_ReleaseFishReq>() == 8);

struct By_SelectSeatReq {
    static constexpr const char* recordName = "By_SelectSeatReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int8_t cSelectSeat = 0;
    int8_t cCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_SelectSeatReq::cMsgType),
                          field("cPos", &By_SelectSeatReq::cPos),
                          field("cSelectSeat", &By_SelectSeatReq::cSelectSeat),
                          field("cCostMy", &By_SelectSeatReq::cCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<By_SelectSeatReq>() == 4);

struct By_ShoutReq {
    static constexpr const char* recordName = "By_ShoutReq";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_ShoutReq::cMsgType),
                          field("cResult", &By_ShoutReq::cResult),
                          field("cPos", &By_ShoutReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<By_ShoutReq>() == 3);

struct By_SlowDownFishReq {
    static constexpr const char* recordName = "By_SlowDownFishReq";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t iPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_SlowDownFishReq::cMsgType),
                          field("cShotID", &By_SlowDownFishReq::cShotID),
                          field("iPos", &By_SlowDownFishReq::iPos),
                          field("cFishNum", &By_SlowDownFishReq::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_SlowDownFishReq>() == 4);

struct By_UdpBuyShotReqDef {
    static constexpr const char* recordName = "By_UdpBuyShotReqDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int32_t iGoldNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpBuyShotReqDef::cMsgType),
                          field("cPos", &By_UdpBuyShotReqDef::cPos),
                          field("iGoldNum", &By_UdpBuyShotReqDef::iGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpBuyShotReqDef>() == 8);

struct By_UdpFreezeReqDef {
    static constexpr const char* recordName = "By_UdpFreezeReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint32_t uiSpeShotExtraInfo = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpFreezeReqDef::cMsgType),
                          field("cShotID", &By_UdpFreezeReqDef::cShotID),
                          field("cPos", &By_UdpFreezeReqDef::cPos),
                          field("uiSpeShotExtraInfo", &By_UdpFreezeReqDef::uiSpeShotExtraInfo)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpFreezeReqDef>() == 8);

struct By_UdpLryCdReq {
    static constexpr const char* recordName = "By_UdpLryCdReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    int32_t iNowPool = 0;
    uint8_t cAwardLv = 0;
    uint8_t cUnused = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpLryCdReq::cMsgType),
                          field("cPosResult", &By_UdpLryCdReq::cPosResult),
                          field("cLryResult", &By_UdpLryCdReq::cLryResult),
                          field("cNeedFish", &By_UdpLryCdReq::cNeedFish),
                          field("iNowPool", &By_UdpLryCdReq::iNowPool),
                          field("cAwardLv", &By_UdpLryCdReq::cAwardLv),
                          field("cUnused", &By_UdpLryCdReq::cUnused),
                          field("sUnused", &By_UdpLryCdReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpLryCdReq>() == 12);

struct By_UdpPhoneAwardReq {
    static constexpr const char* recordName = "By_UdpPhoneAwardReq";
    uint8_t cMsgType = 0;
    uint8_t cAwardLv = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpPhoneAwardReq::cMsgType),
                          field("cAwardLv", &By_UdpPhoneAwardReq::cAwardLv),
                          field("sUnused", &By_UdpPhoneAwardReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpPhoneAwardReq>() == 4);

struct By_UdpPhoneAwardRes {
    static constexpr const char* recordName = "By_UdpPhoneAwardRes";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cAwardLv = 0;
    uint8_t cNeedAndCatched = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpPhoneAwardRes::cMsgType),
                          field("cResult", &By_UdpPhoneAwardRes::cResult),
                          field("cAwardLv", &By_UdpPhoneAwardRes::cAwardLv),
                          field("cNeedAndCatched", &By_UdpPhoneAwardRes::cNeedAndCatched)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpPhoneAwardRes>() == 4);

struct By_UdpUpgradeAwardRes {
    static constexpr const char* recordName = "By_UdpUpgradeAwardRes";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t type = 0;
    uint8_t weaponIds = 0;
    uint8_t weaponLevel = 0;
    uint8_t cPos = 0;
    uint16_t propIds = 0;
    uint8_t propNums = 0;
    int64_t my = 0;
    int64_t sDiamond = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UdpUpgradeAwardRes::cMsgType),
                          field("cResult", &By_UdpUpgradeAwardRes::cResult),
                          field("type", &By_UdpUpgradeAwardRes::type),
                          field("weaponIds", &By_UdpUpgradeAwardRes::weaponIds),
                          field("weaponLevel", &By_UdpUpgradeAwardRes::weaponLevel),
                          field("cPos", &By_UdpUpgradeAwardRes::cPos),
                          field("propIds", &By_UdpUpgradeAwardRes::propIds),
                          field("propNums", &By_UdpUpgradeAwardRes::propNums),
                          field("my", &By_UdpUpgradeAwardRes::my),
                          field("sDiamond", &By_UdpUpgradeAwardRes::sDiamond)};
    }
};
static_assert(XConvert::GetObjectSize<By_UdpUpgradeAwardRes>() == 32);

struct By_UseEquipmentNotice {
    static constexpr const char* recordName = "By_UseEquipmentNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t iUserID = 0;
    uint16_t usEquipmentNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UseEquipmentNotice::cMsgType),
                          field("cPos", &By_UseEquipmentNotice::cPos),
                          field("iUserID", &By_UseEquipmentNotice::iUserID),
                          field("usEquipmentNum", &By_UseEquipmentNotice::usEquipmentNum)};
    }
};
static_assert(XConvert::GetObjectSize<By_UseEquipmentNotice>() == 12);

struct By_UsePropReq {
    static constexpr const char* recordName = "By_UsePropReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint16_t iPropID = 0;
    int16_t sExtraDataA = 0;
    int16_t sExtraDataB = 0;
    int32_t iExtraDataC = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UsePropReq::cMsgType),
                          field("cPosResult", &By_UsePropReq::cPosResult),
                          field("iPropID", &By_UsePropReq::iPropID),
                          field("sExtraDataA", &By_UsePropReq::sExtraDataA),
                          field("sExtraDataB", &By_UsePropReq::sExtraDataB),
                          field("iExtraDataC", &By_UsePropReq::iExtraDataC)};
    }
};
static_assert(XConvert::GetObjectSize<By_UsePropReq>() == 12);

struct By_UseSkillNoticeDef {
    static constexpr const char* recordName = "By_UseSkillNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cMsgInfo = 0;
    uint8_t cPos = 0;
    uint8_t SkillId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_UseSkillNoticeDef::cMsgType),
                          field("cMsgInfo", &By_UseSkillNoticeDef::cMsgInfo),
                          field("cPos", &By_UseSkillNoticeDef::cPos),
                          field("SkillId", &By_UseSkillNoticeDef::SkillId)};
    }
};
static_assert(XConvert::GetObjectSize<By_UseSkillNoticeDef>() == 4);

struct By_VirtualNetReq {
    static constexpr const char* recordName = "By_VirtualNetReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int16_t usNetX = 0;  // hundredths of a unit
    int16_t usNetY = 0;
    int16_t usNetZ = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &By_VirtualNetReq::cMsgType),
                          field("cPos", &By_VirtualNetReq::cPos),
                          field("usNetX", &By_VirtualNetReq::usNetX),
                          field("usNetY", &By_VirtualNetReq::usNetY),
                          field("usNetZ", &By_VirtualNetReq::usNetZ)};
    }
};
static_assert(XConvert::GetObjectSize<By_VirtualNetReq>() == 8);
// Kept in memory by the toll gate, never sent.
struct By_RestorionFishFrameInfoDef {
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishSkillStatus = 0;
    uint16_t sEnterSpeFrame = 0;
    uint16_t sSpeLastFrame = 0;
};

// Declared by the game, used by nothing.
struct By_PreAggresiveFishDef {
    uint8_t cNowStatus = 0;
    uint8_t cNowAttackPos = 0;
    uint8_t cNowAttackFrame = 0;
    uint8_t cFishShotID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
};
