#pragma once
// A fishing game's bet levels: the position in the list is the bet index;
// each level's gold value and the player level that unlocks it. One
// definition for the games that keep bets alike; each names it with its traits:
//   Attribute             its bet record (goldValue, unlock fields)
//   PersistData           its stored profiles (m_listBetInfo)
//   ProfileText           Load(reader, file) of its profile texts
//   kLogsNegativeIndex    whether asking for a negative bet index is logged
// The members are defined in FishBetProfilesImpl.h, instantiated by each game.
#include <cstdint>
#include <memory>

#include "PexaBase5/ConfFileReader.h"
#include "engine/core/Value.h"
#include "engine/text/Result.h"

template <class Game>
class FishBetProfiles {
public:
    using Attribute = typename Game::Attribute;
    using PersistData = typename Game::PersistData;

    static inline engine::Array<std::shared_ptr<Attribute>> s_listBetInfo;
    // The first bet index from 1 on whose unlock level is 0 (0 when none);
    // a later build does not reset it.
    static inline int32_t m_iUnlockNoByLevelIndex = 0;

    static engine::Result<void> ParseConfig(const PersistData& data);
    // Builds the bets of "bet.conf" into the data; a "GOLD_VALUE" that is no
    // number fails the build, the levels read before it stay.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, PersistData& data);

    // None outside the list.
    static std::shared_ptr<Attribute> GetUnlockBetInfo(int32_t betIndex);
    static int32_t GetUnlockLevelByBetIndex(int32_t iBetIndex);
    static int32_t GetBetIndexByUnlockLevel(int32_t iFishUserLevel);
    static int64_t GetBetValueByUnlockLevel(int32_t iFishUserLevel);
    static int32_t GetMaxBetIndex() { return static_cast<int32_t>(s_listBetInfo.size()) - 1; }
    static int64_t GetMaxBetValue();

    static void Reset();
};
