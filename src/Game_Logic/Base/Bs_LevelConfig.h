#pragma once
// The player level table from the key "exp" of the hall configuration: total
// experience to level, experience inside the level, what the level needs, and
// the bar's fill ratio.
#include <cstdint>

#include "engine/core/Value.h"
#include "engine/text/Json.h"

class Bs_LevelConfig {
public:
    static inline int64_t m_iMaxLevel = 0;
    static inline engine::Array<int64_t> level_exp;          // what level i needs to reach the next
    static inline engine::Array<int64_t> m_iLevelTotalExps;  // running sum of level_exp

    struct LevelInfo {
        int64_t level = 1;
        int64_t iExp = 0;
        int64_t iUpExp = 0;
        float fRatio = 0.0f;
    };

    // Each element a text of 10 integers separated by ","; throws on a piece
    // that is no number or more values than 10 per element.
    static void initFromConfig(const engine::Json& data);
    // An empty table gives level 1 with nothing gained and ratio 0.
    static LevelInfo getLevelByExp2(int64_t iTotalExp);
    static int64_t getLevelByExp(int64_t iTotalExp) { return getLevelByExp2(iTotalExp).level; }
    static int64_t maxLevel() { return m_iMaxLevel; }
};
