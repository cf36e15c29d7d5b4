/*
 * Fills the fish container's map of makers, so that a kind's name leads to a function building
 * that class for a given container.
 */
#include "Game_Logic/By/Fish/By_FishKinds.h"

#include <memory>

#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_BombElectricKinds.h"
#include "Game_Logic/By/Fish/By_BossGroupKinds.h"
#include "Game_Logic/By/Fish/By_FixedSpotKinds.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"

namespace {

template <class Kind>
void kind(const char* name) {
    // Assigned by key, so registering a name again replaces its maker instead of adding a second.
    By_FishContain::s_kindMakers[name] = [](By_FishContain* c) { return std::make_unique<Kind>(c); };
}

}  // namespace

// Has to run before a kind is looked up, and the strings must match the looked-up names exactly.
void registerByFishKinds() {
    kind<By_PufferKing>("By_PufferKing");
    kind<By_Octopus>("By_Octopus");
    kind<By_JellyFish>("By_JellyFish");
    kind<By_NumbFish>("By_NumbFish");
    kind<By_AllScreenBomb>("By_AllScreenBomb");
    kind<By_Helmet>("By_Helmet");
    kind<By_NormalSeaHorse>("By_NormalSeaHorse");
    kind<By_GoldFish>("By_GoldFish");
    kind<By_BonusFish>("By_BonusFish");
    kind<By_Bucket>("By_Bucket");
    kind<By_Mejillon>("By_Mejillon");
}
