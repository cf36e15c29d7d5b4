#pragma once
// The bet levels: the position in the list is the bet index; each level's
// gold value and the player level that unlocks it. The fishing family's bet
// profiles with this game's records.
#include "Game_Logic/FishShared/FishBetProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"

class QARV_ProfileText;

struct QARV_BetGame {
    using Attribute = QARV_BetAttribute;
    using PersistData = QARV_PersistData;
    using ProfileText = QARV_ProfileText;
    static constexpr bool kLogsNegativeIndex = true;
};

extern template class FishBetProfiles<QARV_BetGame>;

class QARV_BetProfiles : public FishBetProfiles<QARV_BetGame> {};
