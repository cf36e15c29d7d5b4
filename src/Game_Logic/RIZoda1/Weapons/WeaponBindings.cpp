/*
 * Connects the weapon containers to the game by filling two sets of callbacks. The makers let the
 * game container build its gun, shot, net, fish shot and support containers and its collision
 * operator. The table hooks then forward seat events such as a new gun, a bet change or a removed
 * shot to those containers. Each hook looks its container up at the moment of the call and does
 * nothing when it is absent.
 */
#include "Game_Logic/RIZoda1/Weapons/WeaponBindings.h"

#include <functional>
#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_GunContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportContain.h"

namespace {
// Null when no game exists, when the gun container is not built yet, or when it is of another
// type, so each caller tests the result. Nothing is cached, which lets the hooks outlive a game
// and find the next one's container.
RiZoda1_GunContain* guns() {
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    return game ? dynamic_cast<RiZoda1_GunContain*>(game->m_gunContain.get()) : nullptr;
}

RiZoda1_ShotContain* shots() {
    RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
    return game ? dynamic_cast<RiZoda1_ShotContain*>(game->m_shotContain.get()) : nullptr;
}

// A leaving player's gun and shots, after whatever else was installed for
// the seat (the effects' part).
struct RemoveSeat {
    // The handler that was installed earlier; it may be empty, so it is tested before the call.
    std::function<void(int32_t)> before;
    void operator()(int32_t seat) const {
        if (before) before(seat);
        if (RiZoda1_GunContain* g = guns()) g->RemoveGun(seat);
        if (RiZoda1_ShotContain* s = shots()) s->RemoveShot(seat);
    }
};

// The makers capture nothing and take all they need from the container passed in, so they can be
// installed before a game exists. Each new object also keeps the address of that container.
void installMakers() {
    auto& s = RiZoda1_GameContain::s_services;
    s.makeGunContain = [](RiZoda1_GameContain& c) {
        return std::make_unique<RiZoda1_GunContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeShotContain = [](RiZoda1_GameContain& c) {
        return std::make_unique<RiZoda1_ShotContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeNetContain = [](RiZoda1_GameContain& c) {
        return std::make_unique<RiZoda1_NetContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeFishShotContain = [](RiZoda1_GameContain& c) {
        return std::make_unique<RiZoda1_FishShotContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    s.makeSupportContain = [](RiZoda1_GameContain& c) {
        return std::make_unique<RiZoda1_SupportContain>(c.fishMainLogic, c.fishUdpLogic, &c);
    };
    // Without it no shot ever meets a fish.
    s.makeCollisionOperator = [](RiZoda1_GameContain& c) { return RiZoda1_CollisionOperator::MakeFor(c); };
}

void installTableHooks() {
    auto& u = RiZoda1_FishUdpLogic::s_services;
    // The bet comes before the seat here, while changeBet below takes the seat first; both are
    // integers, so a swapped pair would still compile.
    u.addGun = [](int64_t bet, int32_t seat, int32_t displaySeat) {
        if (RiZoda1_GunContain* g = guns()) g->AddGun(bet, seat, displaySeat);
    };
    u.addGunStatus = [](int32_t seat, int32_t status) {
        if (RiZoda1_GunContain* g = guns()) g->AddGunStatus(seat, status);
    };
    u.changeThroughGunBody = [](int32_t seat) {
        if (RiZoda1_GunContain* g = guns()) g->ChangeThroughGunBody(seat);
    };
    u.changeNormalGunBody = [](int32_t seat) {
        if (RiZoda1_GunContain* g = guns()) g->ChangeNormalGunBody(seat);
    };
    u.removeShot2 = [](int32_t seat, int32_t shotId) {
        if (RiZoda1_ShotContain* s = shots()) s->RemoveShot2(seat, shotId);
    };
    // The new handler wraps the one already there. The type test stops a repeated install from
    // wrapping RemoveSeat in itself, which would add a layer and remove the same seat's gun and
    // shots once more each time.
    if (!u.removeSeat.function().target<RemoveSeat>()) u.removeSeat = RemoveSeat{u.removeSeat};

    using Link = RiZoda1_TableCoreLink;
    // These callbacks are static members of the link class, so one set serves the whole program.
    Link::changeBet = [](int32_t seat, int64_t bet) {
        if (RiZoda1_GunContain* g = guns()) g->ChangeBet(seat, bet);
    };
    Link::removeGunStatus = [](int32_t seat, int32_t status) {
        if (RiZoda1_GunContain* g = guns()) g->RemoveGunStatus(seat, status);
    };
    Link::setSplitGunUseLastTargetPos = [](int32_t seat, bool use) {
        if (RiZoda1_GunContain* g = guns()) g->SetSplitGunUseLastTargetPos(seat, use);
    };
    Link::execSendOneShot = [] {
        if (RiZoda1_GunContain* g = guns()) g->ExecSendOneShot();
    };
}
}  // namespace

// A second call assigns the same callbacks again and leaves the seat handler as it is.
void installRiZoda1WeaponHooks() {
    installMakers();
    installTableHooks();
}
