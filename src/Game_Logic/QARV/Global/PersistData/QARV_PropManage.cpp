/*
 * Instantiates the prop manager template once for this game, after including the full types its
 * traits name.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_PropManage.h"

#include "Game_Logic/FishShared/FishPropManageImpl.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/ProfileText.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_PersistData.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"

template class FishPropManage<QARV_PropGame>;
