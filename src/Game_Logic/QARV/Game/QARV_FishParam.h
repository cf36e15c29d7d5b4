#pragma once
// Shortest times between two shots of the largest fishing game's gun kinds 2,
// 3 and 4; the hall configuration overwrites them (the values live with the
// hall's game switches).
#include <cstdint>

#include "Game_Logic/Base/Bs_GameSwitches.h"

class QARV_FishParam {
public:
    QARV_FishParam() = delete;

    static inline int32_t& m_iCgInterval = Bs_GameSwitches::iFishCgInterval;        // milliseconds
    static inline float& m_fCgInterval2 = Bs_GameSwitches::fFishCgInterval2;        // seconds, goes with m_iCgInterval
    static inline int32_t& m_iMultiInterval = Bs_GameSwitches::iFishMultiInterval;  // milliseconds
    static inline int32_t& m_iSplitInterval = Bs_GameSwitches::iFishSplitInterval;  // milliseconds
    static inline float m_fLockFishTimeout = 3.0f;  // seconds; the lock configuration overwrites it
};
