#pragma once
// A fishing game's player levels: entries counted from 0, the entry of level 1
// first, each with its experience and the running total. One definition for
// the games that keep levels alike; each names it with its traits:
//   Attribute        its level record (level, exp, totalExp)
//   PersistData      its stored profiles (m_listLevelInfo)
//   ProfileText      Read(file) of its profile texts
//   kReadsScrambled  whether "level.conf" may come in the scrambled ("MIRROR")
//                    form; else such a text is refused whole
//   InstallHooks()   points the game's user info at these levels
// The members are defined in FishLevelProfilesImpl.h, instantiated by each game.
#include <cstdint>
#include <memory>

#include "PexaBase5/ConfFileReader.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class Game>
class FishLevelProfiles {
public:
    using Attribute = typename Game::Attribute;
    using PersistData = typename Game::PersistData;

    static inline int32_t fishLevelConfigCount = 30;
    // The most levels a build fills the list up to.
    static constexpr int32_t kMaxLevelCount = 100000;
    static inline engine::Array<std::shared_ptr<Attribute>> s_listLevelInfo;

    static engine::Result<void> ParseConfig(const PersistData& data);
    // "level.conf", one experience per line; the list is filled up to
    // fishLevelConfigCount with copies of the last level.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, PersistData& data);

    // 1 .. fishLevelConfigCount.
    static int32_t GetUserLevel(int64_t totalExp);
    static int32_t GetLevelPercent(int64_t totalExp);
    static int64_t GetNowExpByLevel(int32_t iLevel);
    static int64_t GetTotalExpByLevel(int32_t iLevel);
    static int32_t GetLevelPercent1(int32_t iNowLevel, int64_t iNowExp);

    // Points the user info's level hooks at these profiles.
    static void InstallHooks() { Game::InstallHooks(); }
    static void Reset();
};
