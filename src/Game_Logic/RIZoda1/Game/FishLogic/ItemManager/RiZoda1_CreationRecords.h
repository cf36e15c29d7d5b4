#pragma once
// Plain records by which any part of the table asks for an object in the next
// logic frame. Fields a reset leaves alone keep their last use's value: every
// producer sets them.
#include <cstdint>
#include <vector>

#include "Game_Logic/FishShared/FishCreationKinds.h"
#include "engine/core/Vector.h"

using RiZoda1_ShotClassType = FishCreationKinds<"RiZoda1_">::ShotClassType;

enum class RiZoda1_NetClassType : int32_t {
    NET_NORMAL = 0,
    NET_ICE = 1,
    NET_ELECTRIC = 3,
    NET_VAMPIRE = 4,
    NET_SUPER = 5,
    NET_POISON = 6,
    NET_DIZZY = 7,
    NET_VIRTUAL = 8,
    NET_THROUGH = 9,
};

using RiZoda1_FishShotClassType = FishCreationKinds<"RiZoda1_">::FishShotClassType;
using RiZoda1_SupportClassType = FishCreationKinds<"RiZoda1_">::SupportClassType;

// The source of a fish record (RiZoda1_FishTollGate/generalType).
enum class RiZoda1_FishGeneralType : int32_t { LINEUP = 0, RANDSWITCH = 1, SPECIAL = 2 };

struct RiZoda1_FishGeneralInfo {
    int32_t iFishType = 0;
    bool bBigFish = false;
    int32_t iMainID = 0;
    int32_t iSubID = 0;  // 1..31 inside a group, 0 for a single fish
    int32_t iTrackID = 0;
    float iXMov = 0, iYMov = 0, iZMov = 0;
    int32_t iNowFrameIndex = 0;  // logic frames late
    int32_t iState = 0;          // 500: a stone-spirit boss made while its boss lives
    bool bGroupSubFish = false;
    int32_t iExtraInfo = 0;  // kept by the reset

    void Rest() {
        const int32_t extra = iExtraInfo;
        *this = RiZoda1_FishGeneralInfo{};
        iExtraInfo = extra;
    }
};

struct RiZoda1_ShotGeneralInfo {
    engine::Vector3 position{};
    RiZoda1_ShotClassType shotType = RiZoda1_ShotClassType::SHOT_NORMAL;
    int32_t iShotID = 0;
    int32_t iPos = 0;  // server seat
    float fAngle = 0;  // degrees
    int64_t iBetValue = 0;
    int32_t iVirtualPos = 0;
    int32_t iPenetrateNum = 0;
    uint32_t uiExtraData = 0;
    int32_t iShotLevel = 0;
    int32_t iShotBodyType = 0;  // kept by the reset
    uint8_t cBetMultiply = 0;

    void Rest() {
        const int32_t body = iShotBodyType;
        *this = RiZoda1_ShotGeneralInfo{};
        iVirtualPos = -1;
        iPenetrateNum = 1;
        iShotLevel = 1;
        iShotBodyType = body;
    }
};

struct RiZoda1_NetGeneralInfo {
    engine::Vector3 position{};
    int32_t iNetID = 0;
    RiZoda1_NetClassType netType = RiZoda1_NetClassType::NET_NORMAL;
    int32_t iPos = 0;
    int64_t iBetValue = 0;
    int32_t iShotLevel = 0;
    int32_t iNetBodyType = 0;  // kept by the reset
    uint8_t cBetMultiply = 0;  // kept by the reset
    std::vector<int32_t> lisFishMainId;
    std::vector<int32_t> lisFishSubId;
    std::vector<int32_t> lisFishType;
    float m_fRotationY = 0, m_fRotationW = 0;  // kept by the reset

    void Rest() {
        position = {};
        iNetID = 0;
        netType = RiZoda1_NetClassType::NET_NORMAL;
        iPos = 0;
        iBetValue = 0;
        iShotLevel = 1;
        lisFishMainId.clear();
        lisFishSubId.clear();
        lisFishType.clear();
    }
};

struct RiZoda1_FishShotGeneralInfo {
    engine::Vector3 position{};  // kept by the reset
    int32_t iShotID = 0;
    RiZoda1_FishShotClassType iShotType = RiZoda1_FishShotClassType::FISH_SHOT_NORMAL;
    int32_t iFishType = 0;
    engine::Vector3 targetPosition{};  // kept by the reset
    int32_t iMainID = 0, iSubID = 0;
    int32_t iTarget = 0;
    bool bViolent = false;

    void Rest() {
        iShotID = 0;
        iShotType = RiZoda1_FishShotClassType::FISH_SHOT_NORMAL;
        iFishType = 0;
        iMainID = iSubID = 0;
        iTarget = 0;
        bViolent = false;
    }
};

struct RiZoda1_PropGeneralInfo {
    engine::Vector3 position{};
    int32_t iPos = 0, iPropId = 0, iPropNum = 0, iShotId = 0, iClickId = 0;
    int64_t iBetValue = 0;
    bool m_bFountain = false;
    bool m_bDisplayGoldNum = true;
    int32_t m_iExtraData = 0;  // kept by the reset
    int32_t m_iGlodNumWithoutTax = 0;
    bool m_bIsDelayShow = true;
    int32_t iFishType = 0;

    void Rest() {
        const int32_t extra = m_iExtraData;
        *this = RiZoda1_PropGeneralInfo{};
        m_iExtraData = extra;
    }
};

// No reset and no idle queue.
struct RiZoda1_SupportGeneralInfo {
    engine::Vector3 position{};
    RiZoda1_SupportClassType supportType = RiZoda1_SupportClassType::SUPPORT_BASE;
    int32_t iPos = 0, iPropId = 0, iPower = 0;
};
