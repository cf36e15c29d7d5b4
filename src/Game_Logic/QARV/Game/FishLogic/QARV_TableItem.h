#pragma once
// The fishing table the session plays at: the per-table state that the logic
// frame, its containers and the message handlers share.
#include <array>
#include <cstdint>
#include <vector>

#include "PexaBase5/TableItemBase.h"

class QARV_PlayerNode;

enum class QARV_TollGateStatus : int32_t { NORMAL = 0, ALL_FISH_LEAVE = 1 };

class QARV_TableItem : public TableItemBase {
public:
    static inline int32_t g_iServerPos = 0;
    static inline int32_t g_iClientPos = 0;
    static inline QARV_PlayerNode* g_pSelfNode = nullptr;

    // Per logic frame: the local player node's step, when there is a local node.
    virtual void Update();

    int32_t m_iTollGateId = 0;
    int32_t m_iRandSwatchId = 0;
    int32_t m_iLineupId = 0;
    QARV_TollGateStatus m_screenStatus = QARV_TollGateStatus::NORMAL;
    int32_t m_iServerFrameIndex = 0;
    int32_t m_iLastPos = -1;
    std::vector<int32_t> m_lisForbidRandSwitchFishType;
    std::vector<int32_t> m_lisGlobalPlayerNumFishType;
    int32_t m_iDelayInfluenceTime = 0;
    int32_t m_iCurInfluenceCoefficient = 1, m_iNextInfluenceCoefficient = 1;
    std::array<int32_t, 4> m_arrPlayerSIndex{-1, -1, -1, -1};
    std::array<int32_t, 4> m_playerShotNumArr{};  // live shots per server seat
};
