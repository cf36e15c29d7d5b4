#pragma once
// Small records the table keeps about its last events, the death record a
// killed fish carries to the coin effect, and a special fish to create.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class RiZoda1_FishBase;

struct RiZoda1_FishDeadInfo {
    RiZoda1_FishBase* fish = nullptr;
    engine::Ref<engine::Component> shot;  // when known
    int32_t userPos = 0;                  // seat that wins the coins
    engine::Vector3 deadPos{};
    int64_t poolGet = 0;
    int64_t userGet = 0;
    int64_t betValue = 0;
    int32_t iExtraMulti = 0;
};

struct RiZoda1_ShotInfo {
    int32_t iShotID = 0;
    float fAngleValue = 0;  // degrees
    int32_t iSignFlag = 0;
    RiZoda1_ShotClassType iShotType = RiZoda1_ShotClassType::SHOT_NORMAL;
    int32_t iShotLevel = 0;
    int32_t iPos = -1;  // server seat
    int32_t iShotStatus = 0;
    int32_t iVirtual = 1;
    int32_t iPenetrateNum = 1;
    uint32_t iExtraData = 0;
    int64_t iBetValue = 0;
    int32_t iShotBodyType = 0;
    uint8_t cBetMultiply = 0;
};

struct RiZoda1_FishShotInfo {
    uint8_t cAttackPos = 0;  // target seat
    uint8_t cShotID = 0;
    uint8_t cShotType = 0;
    int32_t iMainID = 0, iSubID = 0, iFishType = 0;
    bool bTrackAttack = false;
};

struct RiZoda1_BossCreateInfo {
    int32_t cStoryId = 0;
    std::vector<int32_t> creates;  // never filled
};

// A special fish announced by the server.
struct RiZoda1_SpeCreateInfo {
    int32_t iFishType = 0;
    int32_t iMainID = 0;
    int32_t iCreateFrame = 0;
    int32_t iTrackOrScript = 0;
    uint32_t iMultiFlag = 0;
    int32_t iNowFrameIndex = 0;
    int32_t iCurDelayTime = 0;
    int32_t iExtraInfo = 0;
};
