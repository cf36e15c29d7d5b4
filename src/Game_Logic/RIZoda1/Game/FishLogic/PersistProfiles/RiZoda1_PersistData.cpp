/*
 * Compiles the family's persist data once for this game.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"

#include "Game_Logic/FishShared/FishPersistDataImpl.h"

template class FishPersistData<RiZoda1_ProfileGame, RiZoda1_PersistData>;
