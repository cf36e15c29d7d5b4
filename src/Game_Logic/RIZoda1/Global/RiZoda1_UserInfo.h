#pragma once
// The local player's progress inside the second fishing game, class-wide:
// level, experience, the highest unlocked bet and the props with their counts.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "PexaBase5/CTcpBaseMsg.h"
#include "engine/text/Result.h"

class RiZoda1_UserInfo {
public:
    RiZoda1_UserInfo() = delete;
    using PropInfoMDef = CTcpBaseMsg::PropInfoMDef;

    static inline int32_t iNowLv = 0;
    static inline int64_t iNowExp = 0;  // within the current level
    static inline int32_t iNowLvPercent = 0;
    static inline int64_t iMaxBetValue = 0;
    static inline std::map<int32_t, std::shared_ptr<PropInfoMDef>> s_mapProps;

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

    static std::shared_ptr<PropInfoMDef> GetPropInfo(int32_t iPropId);
    // Owned minus used; 0 when not held.
    static int32_t GetPropNum(int32_t iPropId);
    // A signed change: negative amounts count as used.
    static void AddProp(int32_t iPropId, int32_t iPropNum);
    // A known prop takes the new counts and keeps its own time.
    static void AddProp(const PropInfoMDef& prop);
    // An object of objects with "id", "num", "time" and "used" (numbers or
    // numeric texts). A bad member ends the import with an error; the members
    // before it stay stored.
    static engine::Result<void> AddPropFromJson(std::string_view json);

    static void Reset();

private:
    static inline int64_t _iExp = 0;
};
