/*
 * Binds the shared fishing record templates to one game by passing By_ProfileGame as their
 * template argument. The aliases give the results their By_ names, and the extern declarations at
 * the end keep five of them from being instantiated again in each file that includes this header.
 */
#pragma once
// The records the game's profiles hold (skills, bets, levels, gift packs,
// lottery, VIP, shop articles, purchasable items, fish rows and prop
// descriptions): the fishing family's records under the game's names.
#include <optional>
#include <string>

#include "Game_Logic/FishShared/FishProfileRecords.h"

// A forward declaration is enough here because By_ProfileGame only aliases the type; the source
// file that instantiates the templates includes the full class.
class By_Tools;

struct By_ProfileGame {
    using Tools = By_Tools;
    using FishText = std::string;
    static constexpr float kPortalScale = 0.0f;
    static constexpr bool kZeroIconIsEmpty = false;
};

using By_ActiveSkillAttribute = FishActiveSkillAttribute<By_ProfileGame>;
using By_PassiveSkillAttribute = FishPassiveSkillAttribute<By_ProfileGame>;
using By_BetAttribute = FishBetAttribute<By_ProfileGame>;
using By_LevelAttribute = FishLevelAttribute<By_ProfileGame>;
using By_PackageAttribute = FishPackageAttribute<By_ProfileGame>;
using By_LevelPackAttribute = FishLevelPackAttribute<By_ProfileGame>;
using By_LryAttribute = FishLryAttribute<By_ProfileGame>;
using By_LryLevelAttribute = FishLryLevelAttribute<By_ProfileGame>;
using By_TimeIntervalAttribute = FishTimeIntervalAttribute<By_ProfileGame>;
using By_VipAttribute = FishVipAttribute<By_ProfileGame>;
using By_SysBuyAttribute = FishSysBuyAttribute<By_ProfileGame>;
using By_TaxRedFishPercentData = FishTaxRedFishPercentData<By_ProfileGame>;
using By_ConfInfoMy = FishConfInfoMy<By_ProfileGame>;
using By_FishAttribute = FishKindAttribute<By_ProfileGame>;
using By_PropDescription = FishPropDescription<By_ProfileGame>;
using By_PropType = FishPropType<By_ProfileGame>;

// Each line here needs its explicit instantiation in the matching source file, or users of that
// record's non-inline members fail to link.
extern template struct FishSysBuyAttribute<By_ProfileGame>;
extern template struct FishTaxRedFishPercentData<By_ProfileGame>;
extern template struct FishConfInfoMy<By_ProfileGame>;
extern template struct FishKindAttribute<By_ProfileGame>;
extern template struct FishPropDescription<By_ProfileGame>;
