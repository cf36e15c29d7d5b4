/*
 * Compiles the prop manager once for this game, with the persist data, text and tools classes its
 * header only declares.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PropManage.h"

#include "Game_Logic/FishShared/FishPropManageImpl.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"

template class FishPropManage<RiZoda1_PropGame>;
