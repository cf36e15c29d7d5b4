#pragma once
// The game's prop descriptions by prop id, the first-receipt prompts, the prop
// id constants and the classifications of a few id ranges: the fishing
// family's prop manager with this game's records; a prop id given twice
// fails the profiles.
#include "Game_Logic/FishShared/FishPropManage.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_ProfileRecords.h"

class QARV_PersistData;
class QARV_ProfileText;
class QARV_Tools;

struct QARV_PropGame {
    using Description = QARV_PropDescription;
    using PersistData = QARV_PersistData;
    using ProfileText = QARV_ProfileText;
    using Tools = QARV_Tools;
    static constexpr const char* kPromptKey = "QARV_propPrompta";
    static constexpr bool kTwinIdFails = true;
};

extern template class FishPropManage<QARV_PropGame>;

class QARV_PropManage : public FishPropManage<QARV_PropGame> {};
