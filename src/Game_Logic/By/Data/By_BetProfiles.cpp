/*
 * Instantiates the shared bet profiles for this game once, where By_ProfileText is complete.
 */
#include "Game_Logic/By/Data/By_BetProfiles.h"

#include "Game_Logic/FishShared/FishBetProfilesImpl.h"
#include "Game_Logic/By/Data/By_ProfileText.h"

template class FishBetProfiles<By_BetGame>;
