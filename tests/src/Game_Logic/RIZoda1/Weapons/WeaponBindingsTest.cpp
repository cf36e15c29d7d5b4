/*
 * Checks that the weapon containers are joined to the rest of the game: the game container creates
 * them, the session's service callbacks reach the guns and shots, and the table's collision pass
 * finds shots and nets. The hooks are static and shared, so they must be installed before the
 * calls that rely on them, and installing them again must change nothing. The last test follows
 * one shot from queued record to burst, net and report.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SupportContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitControl.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/WeaponBindings.h"

namespace {

using namespace rzweap;

class RiZoda1WeaponWiring : public WeaponTable {};

TEST_F(RiZoda1WeaponWiring, ANewTableGetsTheRealContainers) {
    // The hooks go in before create, which needs them to build the real containers.
    RiZoda1_GlobalData::InstallGameHooks();
    // The fixture's container is closed first, so that the one checked below is newly built.
    RiZoda1_GameContain::Close();
    contain = RiZoda1_GameContain::create(&main, nullptr);
    ASSERT_TRUE(contain);
    EXPECT_TRUE(dynamic_cast<RiZoda1_GunContain*>(contain->m_gunContain.get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_ShotContain*>(contain->m_shotContain.get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_NetContain*>(contain->m_netContain.get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_FishShotContain*>(contain->m_fishShotContain.get()));
    EXPECT_TRUE(dynamic_cast<RiZoda1_SupportContain*>(contain->m_supportContain.get()));
    EXPECT_TRUE(engine::SceneObject::find("supportContain"));
    contain->m_shotContain->Init();
    EXPECT_EQ(RiZoda1_ShotContain::m_instance, contain->m_shotContain.get());
    RiZoda1_GameContain::Close();
    // Close must also clear the static pointer, or it would go on naming a container that is gone.
    EXPECT_EQ(RiZoda1_ShotContain::m_instance, nullptr);
    // The container has been closed, so the fixture must not keep using it.
    contain = nullptr;
}

// The effects' part of a leaving seat still runs, once, with the weapons'.
TEST_F(RiZoda1WeaponWiring, ALeavingSeatLosesItsEffectsGunAndShots) {
    int effects = 0;
    auto& u = RiZoda1_FishUdpLogic::s_services;
    // This handler has to be in place before the hooks are installed, because they keep it and add
    // the weapons' part to it. Summing the seats shows a double call: seat 2 would give 4.
    u.removeSeat = [&](int32_t seat) { effects += seat; };
    installRiZoda1WeaponHooks();
    // The second install must not wrap the handler again.
    installRiZoda1WeaponHooks();
    seatGuns();
    auto r = contain->GetIdleShotGeneral();
    r->iPos = kOtherSeat;
    r->iShotID = 3;
    contain->AddShotGeneral(r);
    sc->Update();
    ASSERT_EQ(sc->m_listShots.size(), 1u);
    u.removeSeat(kOtherSeat);
    EXPECT_EQ(effects, kOtherSeat);
    EXPECT_EQ(gc->GunAt(kOtherSeat), nullptr);
    // The shot is marked at once but stays in the list until the next Update sweeps it.
    EXPECT_EQ(sc->m_listShots[0]->GetShotStatus(), RiZoda1_ShotStatus::DESTROY);
    // The session's other asks reach the guns.
    u.addGun(10, 3, 3);
    EXPECT_TRUE(gc->GunAt(3));
    RiZoda1_TableCoreLink::changeBet(kOwnSeat, 10);
    EXPECT_EQ(only("ui.UtBetValue"), (std::vector<std::string>{"ui.UtBetValue 42"}));
    // Status 2 puts a split control at the seat and removing it puts another kind of gun back. The
    // object itself changes, so GunAt is asked again each time and no earlier pointer is kept.
    u.addGunStatus(kOwnSeat, 2);
    EXPECT_TRUE(dynamic_cast<RiZoda1_SplitControl*>(gc->GunAt(kOwnSeat)));
    RiZoda1_TableCoreLink::removeGunStatus(kOwnSeat, 2);
    EXPECT_FALSE(dynamic_cast<RiZoda1_SplitControl*>(gc->GunAt(kOwnSeat)));
}

// The table's collision pass reaches the own shots and nets.
TEST_F(RiZoda1WeaponWiring, TheCollisionPassBurstsAnOwnShotOnAFish) {
    RiZoda1_FishBase* fish = addFish(7, 1000);
    fish->m_lisCollisionPoint = {{590, 350}, {610, 350}, {610, 370}, {590, 370}};
    auto r = contain->GetIdleShotGeneral();
    r->iPos = kOwnSeat;
    r->iShotID = 4;
    // The shot is placed at the centre of the fish's outline, so the first pass must hit.
    r->position = {600, 360, 0};
    contain->AddShotGeneral(r);
    sc->Update();
    auto pass = RiZoda1_CollisionOperator::MakeFor(*contain);
    pass->UtCollisionOperate();
    ASSERT_EQ(sc->m_listShots.size(), 1u);
    EXPECT_EQ(sc->m_listShots[0]->GetShotStatus(), RiZoda1_ShotStatus::SOON_DESTROY);
    // The burst has so far just queued a record; the net container's Update makes the net that the
    // second pass can reach.
    nc->Update();
    ASSERT_EQ(nc->m_lisNets.size(), 1u);
    EXPECT_EQ(nc->m_lisNets[0]->m_lisFishMainId, (std::vector<int32_t>{1000}));
    pass->UtCollisionOperate();  // the net reports (no socket here: logged)
    EXPECT_EQ(nc->m_lisNets[0]->GetNetStatus(), RiZoda1_NetBase::NET_STATUS::HAVE_COLLISION);
}

}  // namespace
