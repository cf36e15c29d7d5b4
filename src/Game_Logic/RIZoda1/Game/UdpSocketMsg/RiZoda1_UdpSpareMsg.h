#pragma once
// Table records of the second fishing game that the client neither sends nor
// handles today: their layouts only, so scripts can read and build them.
#include "PexaBase5/XConvert.h"

struct RiZoda1_BrokeReq {
    static constexpr const char* recordName = "RiZoda1_BrokeReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_BrokeReq::cMsgType),
                          field("cPos", &RiZoda1_BrokeReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_BrokeReq>() == 2);

struct RiZoda1_BuyPropReq {
    static constexpr const char* recordName = "RiZoda1_BuyPropReq";
    uint8_t cMsgType = 0;
    uint8_t cErrorType = 0;
    uint8_t cPos = 0;
    uint8_t usBuyPropNum = 0;
    uint16_t usBuyPropID = 0;
    uint16_t usCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_BuyPropReq::cMsgType),
                          field("cErrorType", &RiZoda1_BuyPropReq::cErrorType),
                          field("cPos", &RiZoda1_BuyPropReq::cPos),
                          field("usBuyPropNum", &RiZoda1_BuyPropReq::usBuyPropNum),
                          field("usBuyPropID", &RiZoda1_BuyPropReq::usBuyPropID),
                          field("usCostMy", &RiZoda1_BuyPropReq::usCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_BuyPropReq>() == 8);

struct RiZoda1_ChangeBetReq {
    static constexpr const char* recordName = "RiZoda1_ChangeBetReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t cBetValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_ChangeBetReq::cMsgType),
                          field("cPos", &RiZoda1_ChangeBetReq::cPos),
                          field("cBetValue", &RiZoda1_ChangeBetReq::cBetValue)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ChangeBetReq>() == 8);

struct RiZoda1_CurrentPlayerLevel {
    static constexpr const char* recordName = "RiZoda1_CurrentPlayerLevel";
    uint8_t cMsgType = 0;
    uint8_t cPlayerPos = 0;
    uint16_t iPlayerLevel = 0;
    FixedArray<uint16_t, 4> sPresentPropID;
    FixedArray<uint16_t, 4> sPresentPropNum;
    int32_t iPlayerExp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_CurrentPlayerLevel::cMsgType),
                          field("cPlayerPos", &RiZoda1_CurrentPlayerLevel::cPlayerPos),
                          field("iPlayerLevel", &RiZoda1_CurrentPlayerLevel::iPlayerLevel),
                          field("sPresentPropID", &RiZoda1_CurrentPlayerLevel::sPresentPropID),
                          field("sPresentPropNum", &RiZoda1_CurrentPlayerLevel::sPresentPropNum),
                          field("iPlayerExp", &RiZoda1_CurrentPlayerLevel::iPlayerExp)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_CurrentPlayerLevel>() == 24);

// Also the table's local fish-state data.
struct RiZoda1_FishStatusAppearNoticeDef {
    static constexpr const char* recordName = "RiZoda1_FishStatusAppearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cContinuedTime = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    uint32_t iExtraData = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_FishStatusAppearNoticeDef::cMsgType),
                          field("cContinuedTime", &RiZoda1_FishStatusAppearNoticeDef::cContinuedTime),
                          field("cSubID", &RiZoda1_FishStatusAppearNoticeDef::cSubID),
                          field("iMainID", &RiZoda1_FishStatusAppearNoticeDef::iMainID),
                          field("iExtraData", &RiZoda1_FishStatusAppearNoticeDef::iExtraData)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_FishStatusAppearNoticeDef>() == 12);

struct RiZoda1_FishStatusDisappearNoticeDef {
    static constexpr const char* recordName = "RiZoda1_FishStatusDisappearNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cRemoveFishSpeStatus = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_FishStatusDisappearNoticeDef::cMsgType),
                          field("cRemoveFishSpeStatus", &RiZoda1_FishStatusDisappearNoticeDef::cRemoveFishSpeStatus),
                          field("cSubID", &RiZoda1_FishStatusDisappearNoticeDef::cSubID),
                          field("iMainID", &RiZoda1_FishStatusDisappearNoticeDef::iMainID)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_FishStatusDisappearNoticeDef>() == 8);

struct RiZoda1_ForbidRandSwatchCreateFish {
    static constexpr const char* recordName = "RiZoda1_ForbidRandSwatchCreateFish";
    uint8_t cMsgType = 0;
    FixedArray<uint16_t, 10> usFishType;  // 0 = empty slot
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_ForbidRandSwatchCreateFish::cMsgType),
                          field("usFishType", &RiZoda1_ForbidRandSwatchCreateFish::usFishType)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ForbidRandSwatchCreateFish>() == 22);

struct RiZoda1_LryChooseReq {
    static constexpr const char* recordName = "RiZoda1_LryChooseReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    uint32_t uiCurPoolAwardNum = 0;
    uint32_t uiPropID = 0;
    uint32_t uiPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_LryChooseReq::cMsgType),
                          field("cPosResult", &RiZoda1_LryChooseReq::cPosResult),
                          field("cLryResult", &RiZoda1_LryChooseReq::cLryResult),
                          field("cNeedFish", &RiZoda1_LryChooseReq::cNeedFish),
                          field("uiCurPoolAwardNum", &RiZoda1_LryChooseReq::uiCurPoolAwardNum),
                          field("uiPropID", &RiZoda1_LryChooseReq::uiPropID),
                          field("uiPropNum", &RiZoda1_LryChooseReq::uiPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_LryChooseReq>() == 16);

struct RiZoda1_LryReq {
    static constexpr const char* recordName = "RiZoda1_LryReq";
    uint8_t cMsgType = 0;
    uint8_t cAwardLvl = 0;
    uint16_t usUnUsed = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_LryReq::cMsgType),
                          field("cAwardLvl", &RiZoda1_LryReq::cAwardLvl),
                          field("usUnUsed", &RiZoda1_LryReq::usUnUsed)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_LryReq>() == 4);

struct RiZoda1_MissionFinishNotice {
    static constexpr const char* recordName = "RiZoda1_MissionFinishNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t iWeaponID = 0;
    uint32_t iRewardGoldNum = 0;
    uint32_t iRewardExpValue = 0;
    FixedArray<uint16_t, 2> sPropID;
    FixedArray<uint16_t, 2> sPropNum;
    uint8_t cResultFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_MissionFinishNotice::cMsgType),
                          field("cPos", &RiZoda1_MissionFinishNotice::cPos),
                          field("iWeaponID", &RiZoda1_MissionFinishNotice::iWeaponID),
                          field("iRewardGoldNum", &RiZoda1_MissionFinishNotice::iRewardGoldNum),
                          field("iRewardExpValue", &RiZoda1_MissionFinishNotice::iRewardExpValue),
                          field("sPropID", &RiZoda1_MissionFinishNotice::sPropID),
                          field("sPropNum", &RiZoda1_MissionFinishNotice::sPropNum),
                          field("cResultFlag", &RiZoda1_MissionFinishNotice::cResultFlag)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_MissionFinishNotice>() == 24);

struct RiZoda1_MissionStartNotice {
    static constexpr const char* recordName = "RiZoda1_MissionStartNotice";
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
        return std::tuple{field("cMsgType", &RiZoda1_MissionStartNotice::cMsgType),
                          field("cPos", &RiZoda1_MissionStartNotice::cPos),
                          field("cMissionType", &RiZoda1_MissionStartNotice::cMissionType),
                          field("cMissionID", &RiZoda1_MissionStartNotice::cMissionID),
                          field("iTimeLimit", &RiZoda1_MissionStartNotice::iTimeLimit),
                          field("cKillNumOrCollectNum", &RiZoda1_MissionStartNotice::cKillNumOrCollectNum),
                          field("sKillTypeOrCollectPropID", &RiZoda1_MissionStartNotice::sKillTypeOrCollectPropID),
                          field("iRewardGoldNum", &RiZoda1_MissionStartNotice::iRewardGoldNum),
                          field("iPropID", &RiZoda1_MissionStartNotice::iPropID),
                          field("iPropNum", &RiZoda1_MissionStartNotice::iPropNum),
                          field("iStartTaskTollFrameIndex", &RiZoda1_MissionStartNotice::iStartTaskTollFrameIndex)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_MissionStartNotice>() == 36);

struct RiZoda1_MyselfExtraRes {
    static constexpr const char* recordName = "RiZoda1_MyselfExtraRes";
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
        return std::tuple{field("cMsgType", &RiZoda1_MyselfExtraRes::cMsgType),
                          field("cMoveSpeed", &RiZoda1_MyselfExtraRes::cMoveSpeed),
                          field("usCurMaxBetValue", &RiZoda1_MyselfExtraRes::usCurMaxBetValue),
                          field("usNextBetValue", &RiZoda1_MyselfExtraRes::usNextBetValue),
                          field("usFireSpeed", &RiZoda1_MyselfExtraRes::usFireSpeed),
                          field("cShotMoveMaxSpeed", &RiZoda1_MyselfExtraRes::cShotMoveMaxSpeed),
                          field("cShotHitFrameAddSpeed", &RiZoda1_MyselfExtraRes::cShotHitFrameAddSpeed),
                          field("cShotMaxNum", &RiZoda1_MyselfExtraRes::cShotMaxNum),
                          field("cCanReliefCount", &RiZoda1_MyselfExtraRes::cCanReliefCount),
                          field("uiNextBetRedGem", &RiZoda1_MyselfExtraRes::uiNextBetRedGem),
                          field("uiLockFishGold", &RiZoda1_MyselfExtraRes::uiLockFishGold),
                          field("uiCurPower", &RiZoda1_MyselfExtraRes::uiCurPower),
                          field("uiPowerMax", &RiZoda1_MyselfExtraRes::uiPowerMax),
                          field("cBuyFrenzySecondMy", &RiZoda1_MyselfExtraRes::cBuyFrenzySecondMy),
                          field("cBuyShoutSecondMy", &RiZoda1_MyselfExtraRes::cBuyShoutSecondMy),
                          field("cPhoneAwardStepNeedCatch", &RiZoda1_MyselfExtraRes::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &RiZoda1_MyselfExtraRes::cPhoneAwardStepCatched),
                          field("uiPhoneAwardPool", &RiZoda1_MyselfExtraRes::uiPhoneAwardPool),
                          field("uiNextBetAwardGold", &RiZoda1_MyselfExtraRes::uiNextBetAwardGold),
                          field("uiTotalIlNum", &RiZoda1_MyselfExtraRes::uiTotalIlNum),
                          field("uiMatchLeftShotNum", &RiZoda1_MyselfExtraRes::uiMatchLeftShotNum),
                          field("uiMatchCurPoint", &RiZoda1_MyselfExtraRes::uiMatchCurPoint),
                          field("uiMatchSignupCount", &RiZoda1_MyselfExtraRes::uiMatchSignupCount),
                          field("uiMaxMatchPoint", &RiZoda1_MyselfExtraRes::uiMaxMatchPoint)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_MyselfExtraRes>() == 60);

struct RiZoda1_PickPropReq {
    static constexpr const char* recordName = "RiZoda1_PickPropReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int16_t iClickId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_PickPropReq::cMsgType),
                          field("cPos", &RiZoda1_PickPropReq::cPos),
                          field("iClickId", &RiZoda1_PickPropReq::iClickId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_PickPropReq>() == 4);

struct RiZoda1_ReleaseFishReq {
    static constexpr const char* recordName = "RiZoda1_ReleaseFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cErrorType = 0;
    uint8_t cUseType = 0;
    uint16_t usUseID = 0;
    uint8_t cThrowPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_ReleaseFishReq::cMsgType),
                          field("cPos", &RiZoda1_ReleaseFishReq::cPos),
                          field("cErrorType", &RiZoda1_ReleaseFishReq::cErrorType),
                          field("cUseType", &RiZoda1_ReleaseFishReq::cUseType),
                          field("usUseID", &RiZoda1_ReleaseFishReq::usUseID),
                          field("cThrowPoint", &RiZoda1_ReleaseFishReq::cThrowPoint)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ReleaseFishReq>() == 8);

struct RiZoda1_SelectSeatReq {
    static constexpr const char* recordName = "RiZoda1_SelectSeatReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int8_t cSelectSeat = 0;
    int8_t cCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_SelectSeatReq::cMsgType),
                          field("cPos", &RiZoda1_SelectSeatReq::cPos),
                          field("cSelectSeat", &RiZoda1_SelectSeatReq::cSelectSeat),
                          field("cCostMy", &RiZoda1_SelectSeatReq::cCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_SelectSeatReq>() == 4);

struct RiZoda1_ShoutReq {
    static constexpr const char* recordName = "RiZoda1_ShoutReq";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_ShoutReq::cMsgType),
                          field("cResult", &RiZoda1_ShoutReq::cResult),
                          field("cPos", &RiZoda1_ShoutReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_ShoutReq>() == 3);

struct RiZoda1_SlowDownFishReq {
    static constexpr const char* recordName = "RiZoda1_SlowDownFishReq";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t iPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_SlowDownFishReq::cMsgType),
                          field("cShotID", &RiZoda1_SlowDownFishReq::cShotID),
                          field("iPos", &RiZoda1_SlowDownFishReq::iPos),
                          field("cFishNum", &RiZoda1_SlowDownFishReq::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_SlowDownFishReq>() == 4);

struct RiZoda1_UdpBuyShotReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpBuyShotReqDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int32_t iGoldNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpBuyShotReqDef::cMsgType),
                          field("cPos", &RiZoda1_UdpBuyShotReqDef::cPos),
                          field("iGoldNum", &RiZoda1_UdpBuyShotReqDef::iGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpBuyShotReqDef>() == 8);

struct RiZoda1_UdpFreezeReqDef {
    static constexpr const char* recordName = "RiZoda1_UdpFreezeReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint32_t uiSpeShotExtraInfo = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpFreezeReqDef::cMsgType),
                          field("cShotID", &RiZoda1_UdpFreezeReqDef::cShotID),
                          field("cPos", &RiZoda1_UdpFreezeReqDef::cPos),
                          field("uiSpeShotExtraInfo", &RiZoda1_UdpFreezeReqDef::uiSpeShotExtraInfo)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpFreezeReqDef>() == 8);

struct RiZoda1_UdpLryCdReq {
    static constexpr const char* recordName = "RiZoda1_UdpLryCdReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    int32_t iNowPool = 0;
    uint8_t cAwardLv = 0;
    uint8_t cUnused = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpLryCdReq::cMsgType),
                          field("cPosResult", &RiZoda1_UdpLryCdReq::cPosResult),
                          field("cLryResult", &RiZoda1_UdpLryCdReq::cLryResult),
                          field("cNeedFish", &RiZoda1_UdpLryCdReq::cNeedFish),
                          field("iNowPool", &RiZoda1_UdpLryCdReq::iNowPool),
                          field("cAwardLv", &RiZoda1_UdpLryCdReq::cAwardLv),
                          field("cUnused", &RiZoda1_UdpLryCdReq::cUnused),
                          field("sUnused", &RiZoda1_UdpLryCdReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpLryCdReq>() == 12);

struct RiZoda1_UdpPhoneAwardReq {
    static constexpr const char* recordName = "RiZoda1_UdpPhoneAwardReq";
    uint8_t cMsgType = 0;
    uint8_t cAwardLv = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpPhoneAwardReq::cMsgType),
                          field("cAwardLv", &RiZoda1_UdpPhoneAwardReq::cAwardLv),
                          field("sUnused", &RiZoda1_UdpPhoneAwardReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpPhoneAwardReq>() == 4);

struct RiZoda1_UdpPhoneAwardRes {
    static constexpr const char* recordName = "RiZoda1_UdpPhoneAwardRes";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cAwardLv = 0;
    uint8_t cNeedAndCatched = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UdpPhoneAwardRes::cMsgType),
                          field("cResult", &RiZoda1_UdpPhoneAwardRes::cResult),
                          field("cAwardLv", &RiZoda1_UdpPhoneAwardRes::cAwardLv),
                          field("cNeedAndCatched", &RiZoda1_UdpPhoneAwardRes::cNeedAndCatched)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpPhoneAwardRes>() == 4);

struct RiZoda1_UdpUpgradeAwardRes {
    static constexpr const char* recordName = "RiZoda1_UdpUpgradeAwardRes";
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
        return std::tuple{field("cMsgType", &RiZoda1_UdpUpgradeAwardRes::cMsgType),
                          field("cResult", &RiZoda1_UdpUpgradeAwardRes::cResult),
                          field("type", &RiZoda1_UdpUpgradeAwardRes::type),
                          field("weaponIds", &RiZoda1_UdpUpgradeAwardRes::weaponIds),
                          field("weaponLevel", &RiZoda1_UdpUpgradeAwardRes::weaponLevel),
                          field("cPos", &RiZoda1_UdpUpgradeAwardRes::cPos),
                          field("propIds", &RiZoda1_UdpUpgradeAwardRes::propIds),
                          field("propNums", &RiZoda1_UdpUpgradeAwardRes::propNums),
                          field("my", &RiZoda1_UdpUpgradeAwardRes::my),
                          field("sDiamond", &RiZoda1_UdpUpgradeAwardRes::sDiamond)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UdpUpgradeAwardRes>() == 32);

struct RiZoda1_UseEquipmentNotice {
    static constexpr const char* recordName = "RiZoda1_UseEquipmentNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t iUserID = 0;
    uint16_t usEquipmentNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UseEquipmentNotice::cMsgType),
                          field("cPos", &RiZoda1_UseEquipmentNotice::cPos),
                          field("iUserID", &RiZoda1_UseEquipmentNotice::iUserID),
                          field("usEquipmentNum", &RiZoda1_UseEquipmentNotice::usEquipmentNum)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UseEquipmentNotice>() == 12);

struct RiZoda1_UsePropReq {
    static constexpr const char* recordName = "RiZoda1_UsePropReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint16_t iPropID = 0;
    int16_t sExtraDataA = 0;
    int16_t sExtraDataB = 0;
    int32_t iExtraDataC = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UsePropReq::cMsgType),
                          field("cPosResult", &RiZoda1_UsePropReq::cPosResult),
                          field("iPropID", &RiZoda1_UsePropReq::iPropID),
                          field("sExtraDataA", &RiZoda1_UsePropReq::sExtraDataA),
                          field("sExtraDataB", &RiZoda1_UsePropReq::sExtraDataB),
                          field("iExtraDataC", &RiZoda1_UsePropReq::iExtraDataC)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UsePropReq>() == 12);

struct RiZoda1_UseSkillNoticeDef {
    static constexpr const char* recordName = "RiZoda1_UseSkillNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cMsgInfo = 0;
    uint8_t cPos = 0;
    uint8_t SkillId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_UseSkillNoticeDef::cMsgType),
                          field("cMsgInfo", &RiZoda1_UseSkillNoticeDef::cMsgInfo),
                          field("cPos", &RiZoda1_UseSkillNoticeDef::cPos),
                          field("SkillId", &RiZoda1_UseSkillNoticeDef::SkillId)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_UseSkillNoticeDef>() == 4);

struct RiZoda1_VirtualNetReq {
    static constexpr const char* recordName = "RiZoda1_VirtualNetReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int16_t usNetX = 0;  // hundredths of a unit
    int16_t usNetY = 0;
    int16_t usNetZ = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &RiZoda1_VirtualNetReq::cMsgType),
                          field("cPos", &RiZoda1_VirtualNetReq::cPos),
                          field("usNetX", &RiZoda1_VirtualNetReq::usNetX),
                          field("usNetY", &RiZoda1_VirtualNetReq::usNetY),
                          field("usNetZ", &RiZoda1_VirtualNetReq::usNetZ)};
    }
};
static_assert(XConvert::GetObjectSize<RiZoda1_VirtualNetReq>() == 8);
// Kept in memory by the toll gate, never sent.
struct RiZoda1_RestorionFishFrameInfoDef {
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishSkillStatus = 0;
    uint16_t sEnterSpeFrame = 0;
    uint16_t sSpeLastFrame = 0;
};

// Declared by the game, used by nothing.
struct RiZoda1_PreAggresiveFishDef {
    uint8_t cNowStatus = 0;
    uint8_t cNowAttackPos = 0;
    uint8_t cNowAttackFrame = 0;
    uint8_t cFishShotID = 0;
    uint16_t iNowUtFrame = 0;
    uint8_t cFishType = 0;
    uint8_t cSubID = 0;
    uint32_t iMainID = 0;
};
