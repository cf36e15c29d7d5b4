/*
 * Compiles the shared bet profile template for this game, matching the header's extern
 * declaration.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"

#include "Game_Logic/FishShared/FishBetProfilesImpl.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"

template class FishBetProfiles<QARV_BetGame>;
