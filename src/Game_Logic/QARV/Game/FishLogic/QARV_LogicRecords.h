#pragma once
// The small logic records the table item and the message handlers keep: the
// table's last shot, special fish and boss creations, fish shots, special
// lives, and records the server rules that no operation fills.
#include <cstdint>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"

struct QARV_Last_ShotInfo {
    int32_t iShotID = 0;
    float fAngleValue = 0;  // degrees
    int32_t iSignFlag = 0;
    QARV_ShotSkillType iShotSkillType = QARV_ShotSkillType::SHOT_SKILL_NONE;
    int32_t iShotLevel = 0;
    int32_t iPos = -1;  // server seat
    int32_t iShotStatus = 0;
    int32_t iVirtual = 1;
    int32_t iPenetrateNum = 1;
    uint32_t iExtraData = 0;
    int64_t iBetValue = 0;
    int32_t iShotBodyType = 0;  // the seat's weapon
    int32_t iLockedMainId = 0, iLockedSubId = 0;
    int32_t iLockedTarget = 0;
    uint8_t cBetMultiply = 0;
    uint8_t cHitTimes = 0;
};

struct QARV_SpeFishCreateInfo {
    int32_t iCreateFrame = 0, iTrackOrScript = 0, iFishType = 0, iFishMainID = 0;
    uint32_t iMultiFlag = 0;
    bool bCycle = false;
};

struct QARV_BossCreateInfo {
    int32_t cStoryId = 0;
    std::vector<QARV_SpeFishCreateInfo> creates;
};

struct QARV_FishQARV_ShotInfo {
    uint8_t cAttackPos = 0, cShotID = 0, cShotType = 0;
    int32_t iMainID = 0, iSubID = 0, iFishType = 0;
    bool bTrackAttack = false;
};

struct QARV_SpeLifeInfo {
    uint32_t iMainID = 0;
    int32_t iFishLeftTime = 0;
};

struct QARV_LogicGunStatus {
    int32_t iGunStatus = 0, iCurRemainFrame = 0, iInteralFrame = 0, iContinueBloodChange = 0;
    bool bAbleSkill = true, bAbleCd = true, bAbleShot = true, bAbleChangeGun = true;
    float iGunLevelMuch = 1.0f;
    int32_t iChangeFireFreq = 0;
};

struct QARV_LogicCdDetailInfo {
    int32_t iId = 0, iNum = 0;
};

struct QARV_LogicMeleeFishAttack {
    uint32_t sMainID = 0;
    uint16_t cFishType = 0;
    uint8_t cIntervalTime = 0, cChangeNum = 0, cFishNum = 0;
    uint32_t iCurFrameIndex = 0;
};

struct QARV_GameDailyTaskInfo {
    int32_t iTaskID = 0, iTaskType = 0, iFishIDORPropID = 0, iNeedNum = 0, iProgressNum = 0;
};
