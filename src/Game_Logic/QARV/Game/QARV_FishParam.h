#pragma once
// Shortest times between two shots of the largest fishing game's gun kinds 2,
// 3 and 4; the hall configuration overwrites them.
#include <cstdint>

class QARV_FishParam {
public:
    QARV_FishParam() = delete;

    static inline int32_t m_iCgInterval = 1005;   // milliseconds
    static inline float m_fCgInterval2 = 1.0f;    // seconds, goes with m_iCgInterval
    static inline int32_t m_iMultiInterval = 500;  // milliseconds
    static inline int32_t m_iSplitInterval = 500;  // milliseconds
    static inline float m_fLockFishTimeout = 3.0f;  // seconds; the lock configuration overwrites it
};
