#pragma once
// The lottery levels by number (0 to count - 1) and the fish counts the
// lottery needs.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "engine/text/Result.h"

class By_LryProfiles {
public:
    static inline std::map<int32_t, std::shared_ptr<By_LryAttribute>> m_dicLryAttri;
    static inline By_LryLevelAttribute m_tLryLevelAttri;  // the profile's own copy

    // A repeated lottery level is logged and skipped; the first stays.
    static engine::Result<void> ParseConf(const By_PersistData& data);

    static std::shared_ptr<By_LryAttribute> GetLryAttri(int32_t iLevl);
    // -1 when even level 0 needs more gold.
    static int32_t GetCurLryLev(int32_t iCurGoldNum);
    static int32_t GetFirstAwardFishNeedNum() { return m_tLryLevelAttri.m_iFishNumNeedFirst; }
    static int32_t GetLevNeedGoldNum(int32_t iLevel);

    static void Reset();
};
