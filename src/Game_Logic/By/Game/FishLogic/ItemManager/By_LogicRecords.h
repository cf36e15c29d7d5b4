/*
 * Holds plain value records that other table code fills and reads; the only behaviour declared is
 * turning a fish status into text. Fish, shots and seats are mostly named by number, so records
 * can be copied freely, By_FishDeadInfo being the exception with its pointers.
 */
#pragma once
// The table's plain records about fish statuses, the last shots, kills and
// special fish. Fields are public; constructors leave them 0 unless noted.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

class By_FishBase;
class By_ShotBase;

enum class By_FishSpeStatus : int32_t {
    FISH_STATUS_NORMAL = 0,
    ICE_FISH_STATUS = 1,
    ELECTRIC_FISH_STATUS = 2,
    DEFENSE_FISH_STATUS = 3,
    VIOLENT_FISH_STATUS = 4,
    FREEZE_FISH_STATUS = 5,
    Show_Fish_STATUS = 6,
};
std::string ToString(By_FishSpeStatus status);

struct By_FishDeadInfo {
    // Both pointers are non-owning: the record does not keep the fish or shot alive, so it must
    // not be read through after either is destroyed.
    By_FishBase* fish = nullptr;
    By_ShotBase* shot = nullptr;
    int32_t userPos = 0;
    engine::Vector3 deadPos;
    int64_t poolGet = 0;
    int64_t userGet = 0;
    int64_t betValue = 0;
};

struct By_FishShotInfo {
    uint8_t cAttackPos = 0;
    // Eight bits wide, unlike iShotID in By_ShotInfo: an id of 256 would be stored as 0.
    uint8_t cShotID = 0;
    uint8_t cShotType = 0;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    int32_t iFishType = 0;
    bool bTrackAttack = false;
};

struct By_ShotInfo {
    int32_t iShotID = 0;
    float fAngleValue = 0;
    int32_t iSignFlag = 0;
    int32_t iShotType = 0;  // By_ShotClassType
    int32_t iShotLevel = 0;
    // Seat 0 is a real seat, so -1 stands for none.
    int32_t iPos = -1;
    int32_t iShotStatus = 0;
    int32_t iVirtual = 1;
    int32_t iPenetrateNum = 1;
    uint32_t iExtraData = 0;
    int64_t iBetValue = 0;
    int32_t iShotBodyType = 0;
};

struct By_SpeFishCreateInfo {
    int32_t iCreateFrame = 0;
    int32_t iTrackOrScript = 0;
    int32_t iFrameIndex = 0;
    int32_t iFishType = 0;
    int32_t iFishMainID = 0;
    uint32_t iMultiFlag = 0;
};

struct By_BossCreateInfo {
    int32_t cStoryId = 0;
    std::vector<By_SpeFishCreateInfo> creates;
};

struct By_LogicGunStatus {
    int32_t iGunStatus = 0;
    int32_t iCurRemainFrame = 0;
    int32_t iInteralFrame = 0;
    int32_t iContinueBloodChange = 0;
    // The four able flags start true, so a fresh record forbids nothing.
    bool bAbleSkill = true;
    bool bAbleCd = true;
    bool bAbleShot = true;
    bool bAbleChangeGun = true;
    float iGunLevelMuch = 1;
    int32_t iChangeFireFreq = 0;
};

struct By_LogicCdDetailInfo {
    int32_t iId = 0;
    int32_t iNum = 0;
};

struct By_LogicMeleeFishAttack {
    uint32_t sMainID = 0;
    uint16_t cFishType = 0;
    uint8_t cIntervalTime = 0;
    uint8_t cChangeNum = 0;
    uint8_t cFishNum = 0;
    uint32_t iCurFrameIndex = 0;
};

struct By_SpeLifeInfo {
    // Unsigned here but signed in By_FishShotInfo; compared directly, a signed -1 becomes
    // 4294967295.
    uint32_t iMainID = 0;
    int32_t iFishLeftTime = 0;
};

struct GameDailyTaskInfo {
    int32_t iTaskID = 0;
    int32_t iTaskType = 0;
    int32_t iFishIDORPropID = 0;
    int32_t iNeedNum = 0;
    int32_t iProgressNum = 0;
};
