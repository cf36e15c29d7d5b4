#pragma once
// Creation records of the first fishing game's table: a producer takes a reset
// record from the game container's idle queue, fills it and queues it; the
// owning container makes the object in the next logic frame and gives the
// record back. By_CreationQueue is one kind's pending and idle queues.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/FishShared/FishCreationKinds.h"
#include "Game_Logic/Utils/CreationQueue.h"
#include "engine/core/Vector.h"

using By_ShotClassType = FishCreationKinds<"By_">::ShotClassType;

// A burst's net kind has its shot's number; 8 is the other seats' virtual net.
using By_NetClassType = int32_t;
using By_FishShotClassType = int32_t;

using By_SupportClassType = FishCreationKinds<"By_">::SupportClassType;

struct By_FishGeneralInfo {
    int32_t iFishType = 0;
    bool bBigFish = false;
    int32_t iMainID = 0;
    int32_t iSubID = 0;  // 1..31 inside a group, 0 for a single fish
    int32_t iTrackID = 0;
    float iXMov = 0;
    float iYMov = 0;
    int32_t iNowFrameIndex = 0;  // logic frames already swum
    bool bGroupSubFish = false;
    int32_t iExtraInfo = 0;  // kept by Rest: a reused record carries its last value
    void Rest() {
        const int32_t extra = iExtraInfo;
        *this = {};
        iExtraInfo = extra;
    }
};

struct By_ShotGeneralInfo {
    engine::Vector3 position;
    By_ShotClassType shotType = By_ShotClassType::SHOT_NORMAL;
    int32_t iShotID = 0;
    int32_t iPos = 0;
    float fAngle = 0;
    int64_t iBetValue = 0;
    int32_t iVirtualPos = -1;
    int32_t iPenetrateNum = 1;
    uint32_t uiExtraData = 0;
    int32_t iShotLevel = 1;
    int32_t iShotBodyType = 0;  // kept by Rest
    void Rest() {
        const int32_t body = iShotBodyType;
        *this = {};
        iShotBodyType = body;
    }
};

struct By_NetGeneralInfo {
    engine::Vector3 position;
    int32_t iNetID = 0;
    By_NetClassType netType = 0;
    int32_t iPos = 0;
    int64_t iBetValue = 0;
    int32_t iShotLevel = 1;
    int32_t iNetBodyType = 0;  // kept by Rest
    std::vector<int32_t> lisFishMainId;
    std::vector<int32_t> lisFishSubId;
    std::vector<int32_t> lisFishType;
    float m_fRotationY = 0;  // kept by Rest
    float m_fRotationW = 0;  // kept by Rest
    void Rest() {
        position = {};
        iNetID = 0;
        netType = 0;
        iPos = 0;
        iBetValue = 0;
        iShotLevel = 1;
        lisFishMainId.clear();
        lisFishSubId.clear();
        lisFishType.clear();
    }
};

struct By_FishShotGeneralInfo {
    engine::Vector3 position;  // kept by Rest
    int32_t iShotID = 0;
    By_FishShotClassType iShotType = 0;
    int32_t iFishType = 0;
    engine::Vector3 targetPosition;  // kept by Rest
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    int32_t iTarget = 0;
    bool bViolent = false;
    void Rest() {
        iShotID = 0;
        iShotType = 0;
        iFishType = 0;
        iMainID = 0;
        iSubID = 0;
        iTarget = 0;
        bViolent = false;
    }
};

struct By_PropGeneralInfo {
    engine::Vector3 position;
    int32_t iPos = 0;
    int32_t iPropId = 0;
    int32_t iPropNum = 0;
    int32_t iShotId = 0;
    int32_t iClickId = 0;
    int64_t iBetValue = 0;
    bool m_bFountain = false;
    bool m_bDisplayGoldNum = true;
    int32_t m_iExtraData = 0;  // kept by Rest
    int32_t m_iGlodNumWithoutTax = 0;
    bool m_bIsDelayShow = true;
    int32_t iFishType = 0;
    void Rest() {
        const int32_t extra = m_iExtraData;
        *this = {};
        m_iExtraData = extra;
    }
};

struct By_SupportGeneralInfo {
    engine::Vector3 position;
    By_SupportClassType supportType = By_SupportClassType::SUPPORT_BASE;
    int32_t iPos = 0;
    int32_t iPropId = 0;
    int32_t iPower = 0;
};

template <class Record>
using By_CreationQueue = CreationQueue<Record>;
