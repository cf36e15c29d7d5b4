/*
 * Turns a numeric fish type into a fish object and fills the shared table that links type numbers
 * to classes. Each row pairs a class's type list with a factory, and the table is filled during
 * static initialisation, before the profiles that read it are made. Select settles the 2000 to
 * 2999 range by itself, then asks the profiles, and falls back to the plain base fish when neither
 * gives a kind. A returned object is only constructed: the caller still has to run SetFishInfo on
 * it before use.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_AllScreenBomb.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GroupFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_HealthFloatFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_MeleeAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_NumbFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ModelFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Mermaid.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RemoteAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_StandbyEffFishNew.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_PufferKing.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_BlackHole.h"
#include "Game_Logic/QARV/NewAdd/Fish/Child/QARV_GoldChanChuNew.h"
#include "Game_Logic/QARV/NewAdd/Fish/Crab/QARV_EntityCrab.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_SmallFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/BY_LinLongBaoTaFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BombCrab.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_JiuHuanDao.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ballomir.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_GoldDragonPlus.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_KestrumTimeLine.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ostrik.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Vandrel.h"

namespace {

// Builds one table row. The factory makes a new T on each call and hands it out as a base pointer,
// so T must be a complete type derived from QARV_FishBase; that is why the header of each listed
// class is included above.
template <class T>
QARV_FishKindClass kind(const char* name, QARV_FishMetaInfo meta) {
    return {name, name, {std::move(meta)}, [] { return std::shared_ptr<QARV_FishBase>(std::make_shared<T>()); }};
}

// Fills the table before anything can build fish profiles.
const bool registered = (QARV_FishKinds::Register(), true);

}  // namespace

// No type number stands in two rows, so a type leads to one class whatever the search order; keep
// that true when adding a number. Group fish and the puffer king have no row because Select makes
// them directly.
std::vector<QARV_FishKindClass> QARV_FishKinds::GameKinds() {
    return {
        kind<QARV_AllScreenBomb>("QARV_AllScreenBomb", {29, 529}),
        kind<QARV_Egg>("QARV_Egg", {525, 526, 545, 548, 568, 569, 571, 572}),
        kind<QARV_MeleeAttackFish>("QARV_MeleeAttackFish", {101, 102}),
        kind<QARV_Mermaid>("QARV_Mermaid", {60}),
        kind<QARV_NumbFish>("QARV_NumbFish", {527}),
        kind<QARV_RemoteAttackFish>("QARV_RemoteAttackFish", {103, 106, 107, 108}),
        // No kind names the octopus's fish; the largest table's octopus is 17.
        kind<QARV_Octopus>("QARV_Octopus", {17}),
        kind<QARV_FlySnakeFish>("QARV_FlySnakeFish", {691}),
        kind<QARV_HealthFloatFish>("QARV_HealthFloatFish", {1550, 1551, 1553, 1554, 1585, 1610, 1611, 1612}),
        kind<QARV_ModelFish>("QARV_ModelFish", {14, 19, 20, 26, 42, 68, 61, 69, 71, 72}),
        kind<QARV_RobotFish>("QARV_RobotFish", {1290}),
        kind<QARV_StandbyEffFish>("QARV_StandbyEffFish", {1501, 1502, 1503, 1504, 656, 604, 630, 1571, 1572, 1573, 1574}),
        kind<QARV_StandbyEffFishNew>("QARV_StandbyEffFishNew", {1004, 1030, 1083}),
        kind<QARV_StandbyFish>("QARV_StandbyFish", {1005, 653, 660, 669, 671, 654}),
        kind<QARV_BlackHole>("QARV_BlackHole", {66}),
        kind<QARV_GoldChanChuNew>("QARV_GoldChanChuNew", {78}),
        kind<QARV_BombCrab>("QARV_BombCrab", {1595}),
        kind<DrillCrab>("DrillCrab", {1596}),
        kind<QARV_LaserCrab>("QARV_LaserCrab", {1594}),
        kind<QARV_SmallFish>("QARV_SmallFish", {21, 8, 10, 24, 48, 22, 12, 25, 63, 45}),
        kind<BY_LinLongBaoTaFish>("BY_LinLongBaoTaFish", {192}),
        kind<QARV_JiuHuanDao>("QARV_JiuHuanDao", {1506}),
        kind<Vellu_Qorb::Game::QARV_KestrumTimeLine>("QARV_KestrumTimeLine", {1589}),
        kind<Vellu_Qorb::Game::QARV_GoldDragonPlus>("QARV_GoldDragonPlus", {186}),
        kind<Vellu_Qorb::Game::QARV_Ballomir>("QARV_Ballomir", {1581}),
        kind<Vellu_Qorb::Game::QARV_Vandrel>("QARV_Vandrel", {161}),
        kind<Vellu_Qorb::Game::QARV_Ostrik>("QARV_Ostrik", {174}),
    };
}

void QARV_FishKinds::Register() {
    (void)registered;
    // Assigns the whole table instead of appending, so a second call after the one from static
    // initialisation leaves the same rows and no duplicates.
    QARV_FishKindTable() = GameKinds();
}

std::shared_ptr<QARV_FishBase> QARV_FishKinds::Select(int32_t fishType) {
    // This range never reaches the profiles, so neither a group flag nor a table row changes its
    // result: 2078 gives the gold toad class that 78 has in the table, 2005 the puffer king, and
    // 2100 a health float fish.
    if (fishType >= 2000 && fishType <= 2999) {
        if (fishType == 2078) return std::make_shared<QARV_GoldChanChuNew>();
        if (fishType == 2005) return std::make_shared<QARV_PufferKing>();
        return std::make_shared<QARV_HealthFloatFish>();
    }
    const auto& profiles = QARV_FishWorld::profiles;
    if (profiles) {
        QARV_FishConfig config;
        // The group flag is tested before the table, so a type whose config says group becomes a
        // group fish even if a row above also lists it.
        if (profiles->TryGetFishConfig(fishType, config) && config.isGroup) return std::make_shared<QARV_GroupFish>();
        // A null answer means no kind was made for the type, and the function goes on to the base
        // fish.
        if (auto made = profiles->GetFishBaseByType(fishType)) return made;
    }
    // Also reached when no profiles are set, so the result is never null.
    return std::make_shared<QARV_FishBase>();
}
