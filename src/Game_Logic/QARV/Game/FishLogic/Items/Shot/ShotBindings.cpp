/*
 * Fills the class maps of the shot, net and fish-shot containers with factories keyed by class
 * name. Registration builds no object: a factory runs when its container calls it with itself as
 * the argument. Assigning by key replaces an earlier entry, so a repeated call leaves one factory
 * per name.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"

#include <memory>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_OctIceShot.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_PufferPosionShot.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_SeahorseConShot.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_FishAttckNet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_VirtualNet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotLaser.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotSplitChild.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWithTrail.h"

namespace {

// T must be constructible from a pointer to its container C. The caller owns the returned object,
// while the object gets only a plain pointer to the container.
template <class T, class C>
auto maker() {
    return [](C* c) { return std::make_unique<T>(c); };
}

}  // namespace

void registerQARVShotBindings() {
    auto& shots = QARV_ShotContain::ShotClasses();
    shots["QARV_ShotWithTrail"] = maker<QARV_ShotWithTrail, QARV_ShotContain>();
    shots["QARV_ShotLaser"] = maker<QARV_ShotLaser, QARV_ShotContain>();
    // This class has no include named after it; its definition arrives through another header
    // above, so removing one that looks unused can break this line.
    shots["QARV_ShotSplit"] = maker<QARV_ShotSplit, QARV_ShotContain>();
    shots["QARV_ShotSplitChild"] = maker<QARV_ShotSplitChild, QARV_ShotContain>();
    auto& nets = QARV_NetContain::NetClasses();
    nets["QARV_NetBase"] = maker<QARV_NetBase, QARV_NetContain>();
    nets["QARV_VirtualNet"] = maker<QARV_VirtualNet, QARV_NetContain>();
    nets["QARV_FishAttckNet"] = maker<QARV_FishAttckNet, QARV_NetContain>();
    auto& fishShots = QARV_FishShotContain::FishShotClasses();
    fishShots["QARV_FishShotBase"] = maker<QARV_FishShotBase, QARV_FishShotContain>();
    fishShots["QARV_OctIceShot"] = maker<QARV_OctIceShot, QARV_FishShotContain>();
    fishShots["QARV_PufferPosionShot"] = maker<QARV_PufferPosionShot, QARV_FishShotContain>();
    fishShots["QARV_SeahorseConShot"] = maker<QARV_SeahorseConShot, QARV_FishShotContain>();
}
