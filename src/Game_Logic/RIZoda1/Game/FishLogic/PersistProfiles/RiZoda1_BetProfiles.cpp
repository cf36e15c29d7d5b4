/*
 * Compiles the fishing family's bet profiles once for this game's records and text helper.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"

#include "Game_Logic/FishShared/FishBetProfilesImpl.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"

template class FishBetProfiles<RiZoda1_BetGame>;
