#pragma once
// The lottery levels by number (0 to count - 1) and the fish counts the
// lottery needs.
#include <cstdint>
#include <map>
#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "engine/text/Result.h"

class QARV_LryProfiles {
public:
    static inline std::map<int32_t, std::shared_ptr<QARV_LryAttribute>> m_dicLryAttri;
    static inline QARV_LryLevelAttribute m_tLryLevelAttri;  // the profile's own copy

    // Two levels of one number fail it; the map keeps the levels before.
    static engine::Result<void> ParseConf(const QARV_PersistData& data);

    static std::shared_ptr<QARV_LryAttribute> GetLryAttri(int32_t iLevl);
    // -1 when even level 0 needs more gold.
    static int32_t GetCurLryLev(int32_t iCurGoldNum);
    static int32_t GetFirstAwardFishNeedNum() { return m_tLryLevelAttri.m_iFishNumNeedFirst; }
    static int32_t GetLevNeedGoldNum(int32_t iLevel);

    static void Reset();
};
