/*
 * Fills the fish container's shared table of makers, which maps a kind's name to a function that
 * builds a fish of that kind for a given container. It adds only names the table lacks, so a
 * second call changes nothing. The fish still has to go through SetFishInfo before it has a body
 * and a life.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishKinds.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_BonusFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Bucket.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_Mejillon.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_PlainFishKinds.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_SpiritFish.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_StoneBossFish.h"

namespace {
// The lambda captures nothing and names the base pointer as its return type, so makers of all
// kinds share one FishMaker type and T survives only inside make_unique.
template <class T>
RiZoda1_FishContain::FishMaker maker() {
    return [](RiZoda1_FishContain* c) -> std::unique_ptr<RiZoda1_FishBase> { return std::make_unique<T>(c); };
}
}  // namespace

// Makers already set (a test's stand-ins) are kept.
void registerRiZoda1FishKinds() {
    auto& m = RiZoda1_FishContain::s_fishMakers;
    m.try_emplace("RiZoda1_FishBase", maker<RiZoda1_FishBase>());
    m.try_emplace("RiZoda1_BonusFish", maker<RiZoda1_BonusFish>());
    m.try_emplace("RiZoda1_Bucket", maker<RiZoda1_Bucket>());
    m.try_emplace("RiZoda1_Mejillon", maker<RiZoda1_Mejillon>());
    m.try_emplace("RiZoda1_StoneBossFish", maker<RiZoda1_StoneBossFish>());
    m.try_emplace("RiZoda1_WindSpiritFish", maker<RiZoda1_WindSpiritFish>());
    m.try_emplace("RiZoda1_FlameSpiritFish", maker<RiZoda1_FlameSpiritFish>());
    m.try_emplace("RiZoda1_HippoFish", maker<RiZoda1_HippoFish>());
    m.try_emplace("RiZoda1_MermaidFish", maker<RiZoda1_MermaidFish>());
    m.try_emplace("RiZoda1_TurtleFish", maker<RiZoda1_TurtleFish>());
    m.try_emplace("RiZoda1_GoTurtleFish", maker<RiZoda1_GoTurtleFish>());
}
