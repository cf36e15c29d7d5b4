#pragma once
// The bet levels: the position in the list is the bet index; each level's
// gold value and the player level that unlocks it. The fishing family's bet
// profiles with this game's records.
#include "Game_Logic/FishShared/FishBetProfiles.h"
#include "Game_Logic/By/Data/By_PersistData.h"

class By_ProfileText;

struct By_BetGame {
    using Attribute = By_BetAttribute;
    using PersistData = By_PersistData;
    using ProfileText = By_ProfileText;
    static constexpr bool kLogsNegativeIndex = true;
};

extern template class FishBetProfiles<By_BetGame>;

class By_BetProfiles : public FishBetProfiles<By_BetGame> {};
