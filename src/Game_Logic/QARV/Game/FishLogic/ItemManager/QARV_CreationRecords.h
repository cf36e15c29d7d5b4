#pragma once
// Plain records by which any part of the table asks for an object in the next
// logic frame. Fields a reset leaves alone keep their last use's value on
// purpose: fillers rely on it (a filler may pass a stale value on unchanged).
#include <cstdint>
#include <vector>

#include "Game_Logic/FishShared/FishCreationKinds.h"
#include "engine/core/Vector.h"

enum class QARV_ShotSkillType : int32_t {
    SHOT_SKILL_NONE = 0,
    SHOT_SKILL_LASER = 1,
    SHOT_SKILL_CG_SHOT = 2,
    SHOT_SKILL_MULTI_SHOT = 3,
    SHOT_SKILL_SPLIT_SHOT = 4,
    SHOT_SKILL_SPLIT_SHOT2 = 5,
};

enum class QARV_NetClassType : int32_t {
    NET_NORMAL = 0,
    NET_ICE = 1,
    NET_ELECTRIC = 3,
    NET_VAMPIRE = 4,
    NET_SUPER = 5,
    NET_POISON = 6,
    NET_DIZZY = 7,
    NET_VIRTUAL = 8,
};

using QARV_FishShotClassType = FishCreationKinds<"QARV_">::FishShotClassType;
using QARV_SupportClassType = FishCreationKinds<"QARV_">::SupportClassType;

struct QARV_FishGeneralInfo {
    int32_t iFishType = 0;
    bool bBigFish = false;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    int32_t iTrackID = 0;
    float fXMov = 0, fYMov = 0, fZMov = 0;
    int32_t iNowFrameIndex = 0;  // logic frames already under way at creation
    bool bCycle = false;
    bool bGroupSubFish = false;
    int32_t iGuiderType = 0;
    int32_t iFreeFishExistFrames = 0;  // lifetime in logic frames when iTrackID is 0
    int32_t iExtraInfo = 0;            // bits 1+3: boss, bit 6: lamp fish

    void Rest() { *this = QARV_FishGeneralInfo{}; }
};

struct QARV_ShotGeneralInfo {
    engine::Vector3 position;
    QARV_ShotSkillType shotSkillType = QARV_ShotSkillType::SHOT_SKILL_NONE;
    int32_t iShotID = 0;
    int32_t iPos = 0;  // server seat
    float fAngle = 0;
    int64_t iBetValue = 0;
    int32_t iVirtualPos = 0;
    int32_t iPenetrateNum = 0;
    uint32_t uiExtraData = 0;
    int32_t iShotLevel = 0;
    int32_t iShotBodyType = 0;  // kept by Rest
    int32_t iLockedMainId = 0;  // kept by Rest
    int32_t iLockedSubId = 0;   // kept by Rest
    int32_t iLockedTarget = 0;  // kept by Rest
    uint8_t cBetMultiply = 0;

    void Rest() {
        position = {};
        shotSkillType = QARV_ShotSkillType::SHOT_SKILL_NONE;
        iShotID = 0;
        iPos = 0;
        fAngle = 0;
        iBetValue = 0;
        iVirtualPos = -1;
        iPenetrateNum = 1;
        uiExtraData = 0;
        iShotLevel = 1;
        cBetMultiply = 0;
    }
};

struct QARV_NetGeneralInfo {
    engine::Vector3 position;
    bool isNeedRotate = false;
    int32_t iNetID = 0;  // -1 for a virtual net
    QARV_NetClassType netType = QARV_NetClassType::NET_NORMAL;
    int32_t iPos = 0;
    int64_t iBetValue = 0;
    int32_t iShotLevel = 0;
    int32_t iNetBodyType = 0;  // kept by Rest
    std::vector<int32_t> lisFishMainId, lisFishSubId, lisFishType;
    float m_fRotationY = 0, m_fRotationW = 0;  // kept by Rest

    void Rest() {
        position = {};
        isNeedRotate = false;
        iNetID = 0;
        netType = QARV_NetClassType::NET_NORMAL;
        iPos = 0;
        iBetValue = 0;
        iShotLevel = 1;
        lisFishMainId.clear();
        lisFishSubId.clear();
        lisFishType.clear();
    }
};

struct QARV_FishShotGeneralInfo {
    engine::Vector3 position;  // kept by Rest
    int32_t iShotID = 0;
    QARV_FishShotClassType iShotType = QARV_FishShotClassType::FISH_SHOT_NORMAL;
    int32_t iFishType = 0;
    engine::Vector3 targetPosition;  // kept by Rest
    int32_t iMainID = 0, iSubID = 0;
    int32_t iTarget = 0;  // seat attacked
    float fSpeed = 0;
    bool bViolent = false;

    void Rest() {
        iShotID = 0;
        iShotType = QARV_FishShotClassType::FISH_SHOT_NORMAL;
        iFishType = 0;
        iMainID = 0;
        iSubID = 0;
        iTarget = 0;
        fSpeed = 0.3f;
        bViolent = false;
    }
};

struct QARV_PropGeneralInfo {
    engine::Vector3 position;
    int32_t iPos = 0;
    int32_t iPropId = 0;  // 0: coins
    int32_t iPropNum = 0;
    int32_t iShotId = 0;
    int32_t iClickId = 0;
    int64_t iBetValue = 0;
    bool m_bFountain = false;
    bool m_bDisplayGoldNum = true;
    int32_t m_iExtraData = 0;  // kept by Rest
    int64_t m_iGlodNumWithoutTax = 0;
    bool m_bIsDelayShow = true;
    int32_t m_iFishtype = 0;
    bool bIsKilledBySpeFish = false;
    int32_t iKillerID = 0;
    bool bIsFalseProp = false;

    void Rest() {
        const int32_t extra = m_iExtraData;
        *this = QARV_PropGeneralInfo{};
        m_iExtraData = extra;
    }
};

// Not pooled and never reset.
struct QARV_SupportGeneralInfo {
    engine::Vector3 position;
    QARV_SupportClassType supportType = QARV_SupportClassType::SUPPORT_BASE;
    int32_t iPos = 0;
    int32_t iPropId = 0;
    int32_t iPower = 0;
    int32_t iAimFishType = 0, iAimFishMainID = 0, iAimFishSubID = 0;
};
