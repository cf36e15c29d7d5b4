#pragma once
// The bet levels: the position in the list is the bet index; each level's
// gold value and the player level that unlocks it.
#include <cstdint>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "PexaBase5/ConfFileReader.h"
#include "engine/text/Result.h"

class By_BetProfiles {
public:
    static inline By_RecordList<By_BetAttribute> s_listBetInfo;
    // The first bet index from 1 on whose unlock level is 0 (0 when none);
    // a later build does not reset it.
    static inline int32_t m_iUnlockNoByLevelIndex = 0;

    static engine::Result<void> ParseConfig(const By_PersistData& data);
    // Builds the bets of "bet.conf" into the data; a "GOLD_VALUE" that is no
    // number fails the build, the levels read before it stay.
    static engine::Result<void> LoadConfig(ConfFileReader& reader, By_PersistData& data);

    // None outside the list.
    static std::shared_ptr<By_BetAttribute> GetUnlockBetInfo(int32_t betIndex);
    static int32_t GetUnlockLevelByBetIndex(int32_t iBetIndex);
    static int32_t GetBetIndexByUnlockLevel(int32_t iFishUserLevel);
    static int64_t GetBetValueByUnlockLevel(int32_t iFishUserLevel);
    static int32_t GetMaxBetIndex() { return static_cast<int32_t>(s_listBetInfo.size()) - 1; }
    static int64_t GetMaxBetValue();

    static void Reset();
};
