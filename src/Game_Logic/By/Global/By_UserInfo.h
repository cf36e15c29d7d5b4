#pragma once
// The player's level, experience and prop store in the first fishing game.
// Statics only; live for the whole run of the app.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "PexaBase5/CTcpBaseMsg.h"

using PropInfoMDef = CTcpBaseMsg::PropInfoMDef;

class By_UserInfo {
public:
    By_UserInfo() = delete;

    // The level table's answers (the game's level profile installs them);
    // unset, levels and percentages stay as they are.
    struct LevelRules {
        std::function<int32_t(int64_t exp)> GetUserLevel;
        std::function<int32_t(int64_t exp)> GetLevelPercent;
        std::function<int32_t(int32_t level, int64_t exp)> GetLevelPercent1;
    };
    static inline LevelRules levelRules;

    static inline int32_t iNowLv = 0;
    static inline int64_t iNowExp = 0;
    static inline int32_t iNowLvPercent = 0;
    static inline int64_t iMaxBetValue = 0;
    static inline std::map<int32_t, PropInfoMDef> s_mapProps;

    static int64_t iExp() { return _iExp; }
    // Up to app version 101 the level follows from the experience here; later
    // versions take it from the server.
    static void setIExp(int64_t value);
    static void SetNowLevelAndExp(int32_t level, int64_t exp);

    static const PropInfoMDef* GetPropInfo(int32_t propId);
    static int32_t GetPropNum(int32_t propId);
    static void AddProp(const PropInfoMDef& record);
    static void AddProp(int32_t propId, int32_t count);
    // Members of a JSON object, each {"id","num","time","used"} as text.
    static void AddPropFromJson(const std::string& text);

    static void reset();

private:
    static inline int64_t _iExp = 0;
};
