#pragma once
// The game's prop descriptions by prop id, the first-receipt prompts, the prop
// id constants and the classifications of a few id ranges: the fishing
// family's prop manager with this game's records; a prop id given twice
// keeps the first (the second logged).
#include "Game_Logic/FishShared/FishPropManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_ProfileRecords.h"

class RiZoda1_PersistData;
class RiZoda1_ProfileText;
class RiZoda1_Tools;

struct RiZoda1_PropGame {
    using Description = RiZoda1_PropDescription;
    using PersistData = RiZoda1_PersistData;
    using ProfileText = RiZoda1_ProfileText;
    using Tools = RiZoda1_Tools;
    static constexpr const char* kPromptKey = "RiZoda1_propPrompta";
    static constexpr bool kTwinIdFails = false;
};

extern template class FishPropManage<RiZoda1_PropGame>;

class RiZoda1_PropManage : public FishPropManage<RiZoda1_PropGame> {};
