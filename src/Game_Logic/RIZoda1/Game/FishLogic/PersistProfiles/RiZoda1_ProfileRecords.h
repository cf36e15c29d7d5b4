/*
 * Binds the family's record templates to this game through one traits struct, RiZoda1_ProfileGame,
 * and gives each resulting type a game name. Five of the records are also declared as compiled
 * elsewhere, so that files including this header do not instantiate their non-inline members
 * again.
 */
#pragma once
// The records the game's profiles hold (skills, bets, levels, gift packs,
// lottery, VIP, shop articles, purchasable items, fish rows and prop
// descriptions): the fishing family's records under the game's names.
#include <optional>
#include <string>

#include "Game_Logic/FishShared/FishProfileRecords.h"

// A declaration is enough for the alias below; code that calls into the tools must include their
// header itself.
class RiZoda1_Tools;

// The family's templates take their per-game choices from here, so a change reaches every record
// named below.
struct RiZoda1_ProfileGame {
    using Tools = RiZoda1_Tools;
    using FishText = std::optional<std::string>;
    static constexpr float kPortalScale = 1.0f;
    static constexpr bool kZeroIconIsEmpty = true;
};

using RiZoda1_ActiveSkillAttribute = FishActiveSkillAttribute<RiZoda1_ProfileGame>;
using RiZoda1_PassiveSkillAttribute = FishPassiveSkillAttribute<RiZoda1_ProfileGame>;
using RiZoda1_BetAttribute = FishBetAttribute<RiZoda1_ProfileGame>;
using RiZoda1_LevelAttribute = FishLevelAttribute<RiZoda1_ProfileGame>;
using RiZoda1_PackageAttribute = FishPackageAttribute<RiZoda1_ProfileGame>;
using RiZoda1_LevelPackAttribute = FishLevelPackAttribute<RiZoda1_ProfileGame>;
using RiZoda1_LryAttribute = FishLryAttribute<RiZoda1_ProfileGame>;
using RiZoda1_LryLevelAttribute = FishLryLevelAttribute<RiZoda1_ProfileGame>;
using RiZoda1_TimeIntervalAttribute = FishTimeIntervalAttribute<RiZoda1_ProfileGame>;
using RiZoda1_VipAttribute = FishVipAttribute<RiZoda1_ProfileGame>;
using RiZoda1_SysBuyAttribute = FishSysBuyAttribute<RiZoda1_ProfileGame>;
using RiZoda1_TaxRedFishPercentData = FishTaxRedFishPercentData<RiZoda1_ProfileGame>;
using RiZoda1_ConfInfoMy = FishConfInfoMy<RiZoda1_ProfileGame>;
using RiZoda1_FishAttribute = FishKindAttribute<RiZoda1_ProfileGame>;
using RiZoda1_PropDescription = FishPropDescription<RiZoda1_ProfileGame>;
using RiZoda1_PropType = FishPropType<RiZoda1_ProfileGame>;

// These five must match the explicit instantiations in RiZoda1_ProfileRecords.cpp, or the linker
// finds no definition for their members.
extern template struct FishSysBuyAttribute<RiZoda1_ProfileGame>;
extern template struct FishTaxRedFishPercentData<RiZoda1_ProfileGame>;
extern template struct FishConfInfoMy<RiZoda1_ProfileGame>;
extern template struct FishKindAttribute<RiZoda1_ProfileGame>;
extern template struct FishPropDescription<RiZoda1_ProfileGame>;
