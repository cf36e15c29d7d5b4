/*
 * Holds the one explicit instantiation of each record template that the header declares extern,
 * with the Impl header included first.
 */
#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

#include "Game_Logic/FishShared/FishProfileRecordsImpl.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"

template struct FishSysBuyAttribute<QARV_ProfileGame>;
template struct FishTaxRedFishPercentData<QARV_ProfileGame>;
template struct FishConfInfoMy<QARV_ProfileGame>;
template struct FishKindAttribute<QARV_ProfileGame>;
template struct FishPropDescription<QARV_ProfileGame>;
