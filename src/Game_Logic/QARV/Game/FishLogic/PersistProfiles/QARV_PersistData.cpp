/*
 * Instantiates the shared fishing profile data once, for this game's records.
 */
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"

#include "Game_Logic/FishShared/FishPersistDataImpl.h"

template class FishPersistData<QARV_ProfileGame, QARV_PersistData>;
