/*
 * Adapts shared record templates to this game by passing them a single traits struct, then gives
 * each result a game-specific alias. The traits are settled at compile time, so the records need
 * no run-time setting to know their game. Five of the templates are declared extern here and
 * instantiated in the matching source file.
 */
#pragma once
// The records the game's profiles hold (skills, bets, levels, gift packs,
// lottery, VIP, shop articles, purchasable items, fish rows and prop
// descriptions): the fishing family's records under the game's names.
#include <optional>
#include <string>

#include "Game_Logic/FishShared/FishProfileRecords.h"

// A forward declaration is enough to name the type in the traits; code that uses its members must
// include the full header.
class QARV_Tools;

using QARV_ProfileRow = FishProfileRow;

template <class C, class M>
using QARV_Field = FishField<C, M>;
// Deduces the record type and the member type from the member pointer, so a field can be listed
// without spelling out either.
template <class C, class M>
constexpr QARV_Field<C, M> qarvField(const char* name, M C::*member) {
    return {name, member};
}

struct QARV_ProfileGame {
    using Tools = QARV_Tools;
    using FishText = std::optional<std::string>;
    static constexpr float kPortalScale = 1.0f;
    static constexpr bool kZeroIconIsEmpty = true;
};

using QARV_ActiveSkillAttribute = FishActiveSkillAttribute<QARV_ProfileGame>;
using QARV_PassiveSkillAttribute = FishPassiveSkillAttribute<QARV_ProfileGame>;
using QARV_BetAttribute = FishBetAttribute<QARV_ProfileGame>;
using QARV_LevelAttribute = FishLevelAttribute<QARV_ProfileGame>;
using QARV_PackageAttribute = FishPackageAttribute<QARV_ProfileGame>;
using QARV_LevelPackAttribute = FishLevelPackAttribute<QARV_ProfileGame>;
using QARV_LryAttribute = FishLryAttribute<QARV_ProfileGame>;
using QARV_LryLevelAttribute = FishLryLevelAttribute<QARV_ProfileGame>;
using QARV_TimeIntervalAttribute = FishTimeIntervalAttribute<QARV_ProfileGame>;
using QARV_VipAttribute = FishVipAttribute<QARV_ProfileGame>;
using QARV_SysBuyAttribute = FishSysBuyAttribute<QARV_ProfileGame>;
using QARV_TaxRedFishPercentData = FishTaxRedFishPercentData<QARV_ProfileGame>;
using QARV_ConfInfoMy = FishConfInfoMy<QARV_ProfileGame>;
using QARV_FishAttribute = FishKindAttribute<QARV_ProfileGame>;
using QARV_PropDescription = FishPropDescription<QARV_ProfileGame>;
using QARV_PropType = FishPropType<QARV_ProfileGame>;

// Each of these lines needs its counterpart in the source file, otherwise code that relies on the
// instantiation fails to link.
extern template struct FishSysBuyAttribute<QARV_ProfileGame>;
extern template struct FishTaxRedFishPercentData<QARV_ProfileGame>;
extern template struct FishConfInfoMy<QARV_ProfileGame>;
extern template struct FishKindAttribute<QARV_ProfileGame>;
extern template struct FishPropDescription<QARV_ProfileGame>;
