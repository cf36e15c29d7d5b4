#pragma once
// The bet levels: the position in the list is the bet index; each level's
// gold value and the player level that unlocks it. The fishing family's bet
// profiles with this game's records.
#include "Game_Logic/FishShared/FishBetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

class RiZoda1_ProfileText;

struct RiZoda1_BetGame {
    using Attribute = RiZoda1_BetAttribute;
    using PersistData = RiZoda1_PersistData;
    using ProfileText = RiZoda1_ProfileText;
    static constexpr bool kLogsNegativeIndex = false;
};

extern template class FishBetProfiles<RiZoda1_BetGame>;

class RiZoda1_BetProfiles : public FishBetProfiles<RiZoda1_BetGame> {};
