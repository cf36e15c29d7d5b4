#pragma once
// The player levels: entries counted from 0, the entry of level 1 first, each
// with its experience and the running total.
#include <cstdint>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_LevelProfiles {
public:
    static inline int32_t fishLevelConfigCount = 30;
    // The most levels a build fills the list up to.
    static constexpr int32_t kMaxLevelCount = 100000;
    static inline By_RecordList<By_LevelAttribute> s_listLevelInfo;

    static engine::Result<void> ParseConfig(const By_PersistData& data);
    // "level.conf", one experience per line (plain or "MIRROR" form); the list
    // is filled up to fishLevelConfigCount with copies of the last level.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, By_PersistData& data);

    // 1 .. fishLevelConfigCount.
    static int32_t GetUserLevel(int64_t totalExp);
    static int32_t GetLevelPercent(int64_t totalExp);
    static int64_t GetNowExpByLevel(int32_t iLevel);
    static int64_t GetTotalExpByLevel(int32_t iLevel);
    static int32_t GetLevelPercent1(int32_t iNowLevel, int64_t iNowExp);

    // Points the user info's level hooks at these profiles.
    static void InstallHooks();
    static void Reset();
};
