#pragma once
// The local player's progress inside the second fishing game, class-wide:
// level, experience, the highest unlocked bet and the props with their counts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "Game_Logic/FishShared/FishUserProps.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/text/Result.h"

class RiZoda1_UserInfo : public FishUserProps<RiZoda1_UserInfo> {
public:
    RiZoda1_UserInfo() = delete;

    static inline int32_t iNowLv = 0;
    static inline int64_t iNowExp = 0;  // within the current level
    static inline int32_t iNowLvPercent = 0;
    static inline int64_t iMaxBetValue = 0;

    // The level table's lookups (RiZoda1_LevelProfiles GetUserLevel,
    // GetLevelPercent, GetLevelPercent1), installed by the profile code;
    // unset, the level fields read 0.
    struct LevelTable {
        std::function<int32_t(int64_t exp)> GetUserLevel;
        std::function<int32_t(int64_t exp)> GetLevelPercent;
        std::function<int32_t(int32_t level, int64_t exp)> GetLevelPercent1;
    };
    static inline LevelTable levelTable;

    static int64_t iExp() { return _iExp; }
    // With app version number 101 or lower the level and percentage follow the total.
    static void set_iExp(int64_t value);
    static void SetNowLevelAndExp(int32_t nowLevel, int64_t nowExp);

    // The props: GetPropInfo, GetPropNum, AddProp, AddPropFromJson (FishUserProps).

    static void Reset();

private:
    static inline int64_t _iExp = 0;
};
