/*
 * Instantiates five of the shared fishing record templates for By_ProfileGame, one for each extern
 * template declaration in the header.
 */
#include "Game_Logic/By/Data/By_ProfileRecords.h"

#include "Game_Logic/FishShared/FishProfileRecordsImpl.h"
#include "Game_Logic/By/Tools/By_Tools.h"

template struct FishSysBuyAttribute<By_ProfileGame>;
template struct FishTaxRedFishPercentData<By_ProfileGame>;
template struct FishConfInfoMy<By_ProfileGame>;
template struct FishKindAttribute<By_ProfileGame>;
template struct FishPropDescription<By_ProfileGame>;
