/*
 * Compiles five of the record templates for this game; the tools header is included here because
 * the records' header only declares that class.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"

#include "Game_Logic/FishShared/FishProfileRecordsImpl.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"

template struct FishSysBuyAttribute<RiZoda1_ProfileGame>;
template struct FishTaxRedFishPercentData<RiZoda1_ProfileGame>;
template struct FishConfInfoMy<RiZoda1_ProfileGame>;
template struct FishKindAttribute<RiZoda1_ProfileGame>;
template struct FishPropDescription<RiZoda1_ProfileGame>;
