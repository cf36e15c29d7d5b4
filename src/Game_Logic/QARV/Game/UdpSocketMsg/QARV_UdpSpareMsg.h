#pragma once
// Table records that no native code sends or reads; the game's script builds
// and reads them by field name. Layouts only: their meaning is the server's.
#include "PexaBase5/XConvert.h"

struct QARV_BrokeReq {
    static constexpr const char* recordName = "QARV_BrokeReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_BrokeReq::cMsgType),
                          field("cPos", &QARV_BrokeReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_BrokeReq>() == 2);

struct QARV_BuyPropReq {
    static constexpr const char* recordName = "QARV_BuyPropReq";
    uint8_t cMsgType = 0;
    uint8_t cErrorType = 0;
    uint8_t cPos = 0;
    uint8_t usBuyPropNum = 0;
    uint16_t usBuyPropID = 0;
    uint16_t usCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_BuyPropReq::cMsgType),
                          field("cErrorType", &QARV_BuyPropReq::cErrorType),
                          field("cPos", &QARV_BuyPropReq::cPos),
                          field("usBuyPropNum", &QARV_BuyPropReq::usBuyPropNum),
                          field("usBuyPropID", &QARV_BuyPropReq::usBuyPropID),
                          field("usCostMy", &QARV_BuyPropReq::usCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_BuyPropReq>() == 8);

struct QARV_ContinueShotNoticeDef {
    static constexpr const char* recordName = "QARV_ContinueShotNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cType = 0;
    uint8_t cStatus = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_ContinueShotNoticeDef::cMsgType),
                          field("cPos", &QARV_ContinueShotNoticeDef::cPos),
                          field("cType", &QARV_ContinueShotNoticeDef::cType),
                          field("cStatus", &QARV_ContinueShotNoticeDef::cStatus)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_ContinueShotNoticeDef>() == 4);

struct QARV_CurrentPlayerLevel {
    static constexpr const char* recordName = "QARV_CurrentPlayerLevel";
    uint8_t cMsgType = 0;
    uint8_t cPlayerPos = 0;
    uint16_t iPlayerLevel = 0;
    FixedArray<uint16_t, 4> sPresentPropID;
    FixedArray<uint16_t, 4> sPresentPropNum;
    int32_t iPlayerExp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_CurrentPlayerLevel::cMsgType),
                          field("cPlayerPos", &QARV_CurrentPlayerLevel::cPlayerPos),
                          field("iPlayerLevel", &QARV_CurrentPlayerLevel::iPlayerLevel),
                          field("sPresentPropID", &QARV_CurrentPlayerLevel::sPresentPropID),
                          field("sPresentPropNum", &QARV_CurrentPlayerLevel::sPresentPropNum),
                          field("iPlayerExp", &QARV_CurrentPlayerLevel::iPlayerExp)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_CurrentPlayerLevel>() == 24);

struct QARV_LryChooseReq {
    static constexpr const char* recordName = "QARV_LryChooseReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    uint32_t uiCurPoolAwardNum = 0;
    uint32_t uiPropID = 0;
    uint32_t uiPropNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_LryChooseReq::cMsgType),
                          field("cPosResult", &QARV_LryChooseReq::cPosResult),
                          field("cLryResult", &QARV_LryChooseReq::cLryResult),
                          field("cNeedFish", &QARV_LryChooseReq::cNeedFish),
                          field("uiCurPoolAwardNum", &QARV_LryChooseReq::uiCurPoolAwardNum),
                          field("uiPropID", &QARV_LryChooseReq::uiPropID),
                          field("uiPropNum", &QARV_LryChooseReq::uiPropNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_LryChooseReq>() == 16);

struct QARV_LryReq {
    static constexpr const char* recordName = "QARV_LryReq";
    uint8_t cMsgType = 0;
    uint8_t cAwardLvl = 0;
    uint16_t usUnUsed = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_LryReq::cMsgType),
                          field("cAwardLvl", &QARV_LryReq::cAwardLvl),
                          field("usUnUsed", &QARV_LryReq::usUnUsed)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_LryReq>() == 4);

struct QARV_UdpLryCdReq {
    static constexpr const char* recordName = "QARV_UdpLryCdReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint8_t cLryResult = 0;
    uint8_t cNeedFish = 0;
    int32_t iNowPool = 0;
    uint8_t cAwardLv = 0;
    uint8_t cUnused = 0;
    uint16_t sUnused = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpLryCdReq::cMsgType),
                          field("cPosResult", &QARV_UdpLryCdReq::cPosResult),
                          field("cLryResult", &QARV_UdpLryCdReq::cLryResult),
                          field("cNeedFish", &QARV_UdpLryCdReq::cNeedFish),
                          field("iNowPool", &QARV_UdpLryCdReq::iNowPool),
                          field("cAwardLv", &QARV_UdpLryCdReq::cAwardLv),
                          field("cUnused", &QARV_UdpLryCdReq::cUnused),
                          field("sUnused", &QARV_UdpLryCdReq::sUnused)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpLryCdReq>() == 12);

struct QARV_MissionStartNotice {
    static constexpr const char* recordName = "QARV_MissionStartNotice";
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
        return std::tuple{field("cMsgType", &QARV_MissionStartNotice::cMsgType),
                          field("cPos", &QARV_MissionStartNotice::cPos),
                          field("cMissionType", &QARV_MissionStartNotice::cMissionType),
                          field("cMissionID", &QARV_MissionStartNotice::cMissionID),
                          field("iTimeLimit", &QARV_MissionStartNotice::iTimeLimit),
                          field("cKillNumOrCollectNum", &QARV_MissionStartNotice::cKillNumOrCollectNum),
                          field("sKillTypeOrCollectPropID", &QARV_MissionStartNotice::sKillTypeOrCollectPropID),
                          field("iRewardGoldNum", &QARV_MissionStartNotice::iRewardGoldNum),
                          field("iPropID", &QARV_MissionStartNotice::iPropID),
                          field("iPropNum", &QARV_MissionStartNotice::iPropNum),
                          field("iStartTaskTollFrameIndex", &QARV_MissionStartNotice::iStartTaskTollFrameIndex)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_MissionStartNotice>() == 36);

struct QARV_MissionFinishNotice {
    static constexpr const char* recordName = "QARV_MissionFinishNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t iWeaponID = 0;
    uint32_t iRewardGoldNum = 0;
    uint32_t iRewardExpValue = 0;
    FixedArray<uint16_t, 2> sPropID;
    FixedArray<uint16_t, 2> sPropNum;
    uint8_t cResultFlag = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_MissionFinishNotice::cMsgType),
                          field("cPos", &QARV_MissionFinishNotice::cPos),
                          field("iWeaponID", &QARV_MissionFinishNotice::iWeaponID),
                          field("iRewardGoldNum", &QARV_MissionFinishNotice::iRewardGoldNum),
                          field("iRewardExpValue", &QARV_MissionFinishNotice::iRewardExpValue),
                          field("sPropID", &QARV_MissionFinishNotice::sPropID),
                          field("sPropNum", &QARV_MissionFinishNotice::sPropNum),
                          field("cResultFlag", &QARV_MissionFinishNotice::cResultFlag)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_MissionFinishNotice>() == 24);

struct QARV_MyselfExtraRes {
    static constexpr const char* recordName = "QARV_MyselfExtraRes";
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
        return std::tuple{field("cMsgType", &QARV_MyselfExtraRes::cMsgType),
                          field("cMoveSpeed", &QARV_MyselfExtraRes::cMoveSpeed),
                          field("usCurMaxBetValue", &QARV_MyselfExtraRes::usCurMaxBetValue),
                          field("usNextBetValue", &QARV_MyselfExtraRes::usNextBetValue),
                          field("usFireSpeed", &QARV_MyselfExtraRes::usFireSpeed),
                          field("cShotMoveMaxSpeed", &QARV_MyselfExtraRes::cShotMoveMaxSpeed),
                          field("cShotHitFrameAddSpeed", &QARV_MyselfExtraRes::cShotHitFrameAddSpeed),
                          field("cShotMaxNum", &QARV_MyselfExtraRes::cShotMaxNum),
                          field("cCanReliefCount", &QARV_MyselfExtraRes::cCanReliefCount),
                          field("uiNextBetRedGem", &QARV_MyselfExtraRes::uiNextBetRedGem),
                          field("uiLockFishGold", &QARV_MyselfExtraRes::uiLockFishGold),
                          field("uiCurPower", &QARV_MyselfExtraRes::uiCurPower),
                          field("uiPowerMax", &QARV_MyselfExtraRes::uiPowerMax),
                          field("cBuyFrenzySecondMy", &QARV_MyselfExtraRes::cBuyFrenzySecondMy),
                          field("cBuyShoutSecondMy", &QARV_MyselfExtraRes::cBuyShoutSecondMy),
                          field("cPhoneAwardStepNeedCatch", &QARV_MyselfExtraRes::cPhoneAwardStepNeedCatch),
                          field("cPhoneAwardStepCatched", &QARV_MyselfExtraRes::cPhoneAwardStepCatched),
                          field("uiPhoneAwardPool", &QARV_MyselfExtraRes::uiPhoneAwardPool),
                          field("uiNextBetAwardGold", &QARV_MyselfExtraRes::uiNextBetAwardGold),
                          field("uiTotalIlNum", &QARV_MyselfExtraRes::uiTotalIlNum),
                          field("uiMatchLeftShotNum", &QARV_MyselfExtraRes::uiMatchLeftShotNum),
                          field("uiMatchCurPoint", &QARV_MyselfExtraRes::uiMatchCurPoint),
                          field("uiMatchSignupCount", &QARV_MyselfExtraRes::uiMatchSignupCount),
                          field("uiMaxMatchPoint", &QARV_MyselfExtraRes::uiMaxMatchPoint)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_MyselfExtraRes>() == 60);

struct QARV_PerformBombReq {
    static constexpr const char* recordName = "QARV_PerformBombReq";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cFishCount = 0;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_PerformBombReq::cMsgType),
                          field("cSubMsgType", &QARV_PerformBombReq::cSubMsgType),
                          field("cPos", &QARV_PerformBombReq::cPos),
                          field("cFishCount", &QARV_PerformBombReq::cFishCount),
                          field("iMainID", &QARV_PerformBombReq::iMainID),
                          field("iSubID", &QARV_PerformBombReq::iSubID)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_PerformBombReq>() == 12);

struct QARV_PickPropReq {
    static constexpr const char* recordName = "QARV_PickPropReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int16_t iClickId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_PickPropReq::cMsgType),
                          field("cPos", &QARV_PickPropReq::cPos),
                          field("iClickId", &QARV_PickPropReq::iClickId)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_PickPropReq>() == 4);

struct QARV_ReleaseFishReq {
    static constexpr const char* recordName = "QARV_ReleaseFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cErrorType = 0;
    uint8_t cUseType = 0;
    uint16_t usUseID = 0;
    uint8_t cThrowPoint = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_ReleaseFishReq::cMsgType),
                          field("cPos", &QARV_ReleaseFishReq::cPos),
                          field("cErrorType", &QARV_ReleaseFishReq::cErrorType),
                          field("cUseType", &QARV_ReleaseFishReq::cUseType),
                          field("usUseID", &QARV_ReleaseFishReq::usUseID),
                          field("cThrowPoint", &QARV_ReleaseFishReq::cThrowPoint)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_ReleaseFishReq>() == 8);

struct QARV_SelectSeatReq {
    static constexpr const char* recordName = "QARV_SelectSeatReq";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int8_t cSelectSeat = 0;
    int8_t cCostMy = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_SelectSeatReq::cMsgType),
                          field("cPos", &QARV_SelectSeatReq::cPos),
                          field("cSelectSeat", &QARV_SelectSeatReq::cSelectSeat),
                          field("cCostMy", &QARV_SelectSeatReq::cCostMy)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_SelectSeatReq>() == 4);

struct QARV_ShoutReq {
    static constexpr const char* recordName = "QARV_ShoutReq";
    uint8_t cMsgType = 0;
    uint8_t cResult = 0;
    uint8_t cPos = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_ShoutReq::cMsgType),
                          field("cResult", &QARV_ShoutReq::cResult),
                          field("cPos", &QARV_ShoutReq::cPos)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_ShoutReq>() == 3);

struct QARV_SlowDownFishReq {
    static constexpr const char* recordName = "QARV_SlowDownFishReq";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t iPos = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_SlowDownFishReq::cMsgType),
                          field("cShotID", &QARV_SlowDownFishReq::cShotID),
                          field("iPos", &QARV_SlowDownFishReq::iPos),
                          field("cFishNum", &QARV_SlowDownFishReq::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_SlowDownFishReq>() == 4);

struct QARV_UdpBombFishReq {
    static constexpr const char* recordName = "QARV_UdpBombFishReq";
    uint8_t cMsgType = 0;
    uint8_t cPosAndcNum = 0;
    uint16_t sPropId = 0;
    uint32_t iGoldNum = 0;
    uint8_t cShotId = 0;
    uint8_t cBombType = 0;
    uint16_t sBetValue = 0;
    uint32_t iNumbFishMain = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpBombFishReq::cMsgType),
                          field("cPosAndcNum", &QARV_UdpBombFishReq::cPosAndcNum),
                          field("sPropId", &QARV_UdpBombFishReq::sPropId),
                          field("iGoldNum", &QARV_UdpBombFishReq::iGoldNum),
                          field("cShotId", &QARV_UdpBombFishReq::cShotId),
                          field("cBombType", &QARV_UdpBombFishReq::cBombType),
                          field("sBetValue", &QARV_UdpBombFishReq::sBetValue),
                          field("iNumbFishMain", &QARV_UdpBombFishReq::iNumbFishMain)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpBombFishReq>() == 16);

struct QARV_UdpBuyShotReqDef {
    static constexpr const char* recordName = "QARV_UdpBuyShotReqDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    int32_t iGoldNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpBuyShotReqDef::cMsgType),
                          field("cPos", &QARV_UdpBuyShotReqDef::cPos),
                          field("iGoldNum", &QARV_UdpBuyShotReqDef::iGoldNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpBuyShotReqDef>() == 8);

struct QARV_UdpFreezeReqDef {
    static constexpr const char* recordName = "QARV_UdpFreezeReqDef";
    uint8_t cMsgType = 0;
    uint8_t cShotID = 0;
    uint8_t cPos = 0;
    uint32_t uiSpeShotExtraInfo = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpFreezeReqDef::cMsgType),
                          field("cShotID", &QARV_UdpFreezeReqDef::cShotID),
                          field("cPos", &QARV_UdpFreezeReqDef::cPos),
                          field("uiSpeShotExtraInfo", &QARV_UdpFreezeReqDef::uiSpeShotExtraInfo)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpFreezeReqDef>() == 8);

struct QARV_UdpMeleeAttackDef {
    static constexpr const char* recordName = "QARV_UdpMeleeAttackDef";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint16_t usFishType = 0;
    uint32_t sMainID = 0;
    uint8_t cIntervalTime = 0;
    uint8_t cChangeNum = 0;
    uint8_t cFishNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UdpMeleeAttackDef::cMsgType),
                          field("cPos", &QARV_UdpMeleeAttackDef::cPos),
                          field("usFishType", &QARV_UdpMeleeAttackDef::usFishType),
                          field("sMainID", &QARV_UdpMeleeAttackDef::sMainID),
                          field("cIntervalTime", &QARV_UdpMeleeAttackDef::cIntervalTime),
                          field("cChangeNum", &QARV_UdpMeleeAttackDef::cChangeNum),
                          field("cFishNum", &QARV_UdpMeleeAttackDef::cFishNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpMeleeAttackDef>() == 12);

struct QARV_UdpUpgradeAwardRes {
    static constexpr const char* recordName = "QARV_UdpUpgradeAwardRes";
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
        return std::tuple{field("cMsgType", &QARV_UdpUpgradeAwardRes::cMsgType),
                          field("cResult", &QARV_UdpUpgradeAwardRes::cResult),
                          field("type", &QARV_UdpUpgradeAwardRes::type),
                          field("weaponIds", &QARV_UdpUpgradeAwardRes::weaponIds),
                          field("weaponLevel", &QARV_UdpUpgradeAwardRes::weaponLevel),
                          field("cPos", &QARV_UdpUpgradeAwardRes::cPos),
                          field("propIds", &QARV_UdpUpgradeAwardRes::propIds),
                          field("propNums", &QARV_UdpUpgradeAwardRes::propNums),
                          field("my", &QARV_UdpUpgradeAwardRes::my),
                          field("sDiamond", &QARV_UdpUpgradeAwardRes::sDiamond)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UdpUpgradeAwardRes>() == 32);

struct QARV_UseEquipmentNotice {
    static constexpr const char* recordName = "QARV_UseEquipmentNotice";
    uint8_t cMsgType = 0;
    uint8_t cPos = 0;
    uint32_t iUserID = 0;
    uint16_t usEquipmentNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UseEquipmentNotice::cMsgType),
                          field("cPos", &QARV_UseEquipmentNotice::cPos),
                          field("iUserID", &QARV_UseEquipmentNotice::iUserID),
                          field("usEquipmentNum", &QARV_UseEquipmentNotice::usEquipmentNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UseEquipmentNotice>() == 12);

struct QARV_UsePropReq {
    static constexpr const char* recordName = "QARV_UsePropReq";
    uint8_t cMsgType = 0;
    uint8_t cPosResult = 0;
    uint16_t iPropID = 0;
    int16_t sExtraDataA = 0;
    int16_t sExtraDataB = 0;
    int32_t iExtraDataC = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UsePropReq::cMsgType),
                          field("cPosResult", &QARV_UsePropReq::cPosResult),
                          field("iPropID", &QARV_UsePropReq::iPropID),
                          field("sExtraDataA", &QARV_UsePropReq::sExtraDataA),
                          field("sExtraDataB", &QARV_UsePropReq::sExtraDataB),
                          field("iExtraDataC", &QARV_UsePropReq::iExtraDataC)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UsePropReq>() == 12);

struct QARV_UseSkillNoticeDef {
    static constexpr const char* recordName = "QARV_UseSkillNoticeDef";
    uint8_t cMsgType = 0;
    uint8_t cMsgInfo = 0;
    uint8_t cPos = 0;
    uint8_t SkillId = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &QARV_UseSkillNoticeDef::cMsgType),
                          field("cMsgInfo", &QARV_UseSkillNoticeDef::cMsgInfo),
                          field("cPos", &QARV_UseSkillNoticeDef::cPos),
                          field("SkillId", &QARV_UseSkillNoticeDef::SkillId)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UseSkillNoticeDef>() == 4);

struct SyncNotice {
    static constexpr const char* recordName = "SyncNotice";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cTemp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &SyncNotice::cMsgType),
                          field("cSubMsgType", &SyncNotice::cSubMsgType),
                          field("cPos", &SyncNotice::cPos),
                          field("cTemp", &SyncNotice::cTemp)};
    }
};
static_assert(XConvert::GetObjectSize<SyncNotice>() == 4);

struct KillSpecialFishBroadCast {
    static constexpr const char* recordName = "KillSpecialFishBroadCast";
    uint8_t cMsgType = 0;
    uint8_t cSubMsgType = 0;
    uint8_t cPos = 0;
    uint8_t cSubId = 0;
    int32_t iMainId = 0;
    int32_t iTotaBet = 0;
    int32_t iShotBet = 0;
    int32_t iFishType = 0;
    int32_t iTemp = 0;
    static constexpr auto fields() {
        return std::tuple{field("cMsgType", &KillSpecialFishBroadCast::cMsgType),
                          field("cSubMsgType", &KillSpecialFishBroadCast::cSubMsgType),
                          field("cPos", &KillSpecialFishBroadCast::cPos),
                          field("cSubId", &KillSpecialFishBroadCast::cSubId),
                          field("iMainId", &KillSpecialFishBroadCast::iMainId),
                          field("iTotaBet", &KillSpecialFishBroadCast::iTotaBet),
                          field("iShotBet", &KillSpecialFishBroadCast::iShotBet),
                          field("iFishType", &KillSpecialFishBroadCast::iFishType),
                          field("iTemp", &KillSpecialFishBroadCast::iTemp)};
    }
};
static_assert(XConvert::GetObjectSize<KillSpecialFishBroadCast>() == 24);

// No type byte.
struct QARV_UserWeaponRes {
    static constexpr const char* recordName = "QARV_UserWeaponRes";
    int32_t iAllWeaponNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iAllWeaponNum", &QARV_UserWeaponRes::iAllWeaponNum)};
    }
};
static_assert(XConvert::GetObjectSize<QARV_UserWeaponRes>() == 4);

