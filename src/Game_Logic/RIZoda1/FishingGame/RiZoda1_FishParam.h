#pragma once
// The bet table as the table reads it (the bet profiles' gold values) and the
// room's bet limits. The table core owns this class; kept here until it lands.
#include <cstdint>

class RiZoda1_FishParam {
public:
    RiZoda1_FishParam() = delete;

    static inline int32_t g_iMinBetIndex = 0;
    static inline int32_t g_iMaxBetIndex = 0;
    static inline bool g_bAwardFishOn = false;
    static inline bool g_bIsNewer = false;

    // 1 for an index outside the table.
    static int64_t GetBetValue(int32_t index);
    // The first index with that value, 0 when none.
    static int32_t GetBetIndex(int64_t value);
    static int64_t g_iMaxBetValue() { return GetBetValue(g_iMaxBetIndex); }
    // Gun statuses 0-9 to 100, 100, 0, 100, 0, 100, 102, 0, 100, 106; others 0.
    static int32_t getSkillIdByGunStatus(int32_t status);
};
