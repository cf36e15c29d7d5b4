// A seat's gun: pooled bodies, seat placement by side, the marker, barrel
// changes back to their own pool key, status effects, show and hide.
#include "engine/anim/SkeletonPlayer.h"
#include "src/Game_Logic/QARV/Game/FishLogic/Items/Gun/GunFixture.h"

namespace {

using namespace gunfixture;

// Each test seats its players before adding guns, since a gun needs a player at its seat.
class QarvGunBase : public GunTable {};

TEST_F(QarvGunBase, SeatsTwoAndThreeFaceTheOtherWayWithTheirBiasAndMarker) {
    seatAndStart({{0, true}, {2, false}});
    struct Case {
        int32_t seat;
        float yaw, biasZ, markerZ;
    };
    // The offsets mirror each other. At seat 0 the barrel is 0.25 above the seat and the marker
    // 0.4 below the barrel, so 0.15 below the seat; at seat 2 the marker ends 0.15 above it.
    for (const Case c : {Case{0, 0, 0.25f, -0.4f}, Case{2, 180, -0.25f, 0.4f}}) {
        QARV_AdvanceGun* g = addGun(c.seat);
        ASSERT_TRUE(g && g->gunBody) << c.seat;
        EXPECT_NEAR(yaw(g->gunBody.get()), c.yaw, 1e-3) << c.seat;
        EXPECT_FLOAT_EQ(g->m_gunPosBias.z, c.biasZ) << c.seat;
        const engine::Vector3 barrel = g->gunBody->transform()->position();
        EXPECT_NEAR(barrel.x, seatPos(c.seat).x, 1e-3);
        EXPECT_NEAR(barrel.z, seatPos(c.seat).z + c.biasZ, 1e-3);
        ASSERT_TRUE(g->m_weizhiEff);
        EXPECT_NEAR(g->m_weizhiEff->transform()->position().z, barrel.z + c.markerZ, 1e-3) << c.seat;
        EXPECT_TRUE(g->gunBody->activeSelf());
        // The base body is taken together with the barrel but stays hidden at first.
        EXPECT_FALSE(g->gunBaseBody->activeSelf());
        EXPECT_EQ(g->objParent->name(), "Gun_" + std::to_string(c.seat));
    }
    // The own seat's marker has the two status children, off; the others have none.
    EXPECT_EQ(gun(0)->m_weizhiEff->name(), "m_weizhiEff");
    // Later status tests switch these two children, so they have to start hidden.
    ASSERT_TRUE(gun(0)->m_weizhiKbEff && gun(0)->m_weizhiHyEff);
    EXPECT_FALSE(gun(0)->m_weizhiKbEff->activeSelf());
    EXPECT_FALSE(gun(2)->m_weizhiKbEff);
    EXPECT_TRUE(gun(0)->m_bSelf);
    EXPECT_FALSE(gun(2)->m_bSelf);
    EXPECT_TRUE(gun(0)->fire);
}

TEST_F(QarvGunBase, ABarrelChangeGoesBackUnderTheKeyItCameFrom) {
    seatAndStart({{0, true}});
    QARV_AdvanceGun* g = addGun(0);
    // Kept as a raw pointer to recognise the same object when it comes out of the pool again.
    engine::SceneObject* old = g->gunBody.get();
    // The spare under this key is drained first. After that, an object found here can only be the
    // one that the change put back.
    const std::string key0 = std::string(kBarrelKey) + "0";
    while (game()->HasPooledObject(key0)) game()->GetGameObject(key0);  // the spare one
    guns()->ChangeGun(0, 3);  // the container asks before the weapon id is stored
    nodes_[0]->curWeaponId = 3;
    EXPECT_EQ(g->gunBody->name(), "gun_barrel_3");
    // The gun keeps the type of the barrel it holds, so the way back to the pool doesn't depend on
    // the player's weapon id.
    EXPECT_EQ(g->m_curGunType, 3);
    EXPECT_TRUE(game()->HasPooledObject(key0));
    // Taking it out proves identity, not just that something is pooled under the key.
    EXPECT_EQ(game()->GetGameObject(key0), old);
    EXPECT_FALSE(old->activeSelf());
    // A returned barrel leaves the seat and hangs, inactive, under the gun pool.
    EXPECT_EQ(old->transform()->parent(), guns()->m_gunPool->transform());
    // The new barrel shows in the seat's place with its plain look.
    EXPECT_NEAR(g->gunBody->transform()->position().x, seatPos(0).x, 1e-3);
    EXPECT_TRUE(g->gunInfo);
    EXPECT_TRUE(g->gunInfo->transform()->find("gunInfo_1")->sceneObject()->activeSelf());
    EXPECT_FALSE(g->gunInfo->transform()->find("gunInfo_2")->sceneObject()->activeSelf());
}

// A status acts in two separate ways: it may have an effect object, which InStatus reports, and it
// may switch a child of the own marker. Status 1 does both, 4 only the child, 7 neither.
TEST_F(QarvGunBase, StatusEffectsAndTheMarkerChildren) {
    seatAndStart({{0, true}, {1, false}});
    QARV_AdvanceGun* own = addGun(0);
    QARV_AdvanceGun* other = addGun(1);
    own->AddStatus(7);  // no such status object
    EXPECT_FALSE(own->InStatus(7));
    EXPECT_FALSE(own->m_weizhiKbEff->activeSelf());
    EXPECT_FALSE(own->m_weizhiHyEff->activeSelf());

    own->AddStatus(1);
    EXPECT_TRUE(own->InStatus(1));
    EXPECT_TRUE(own->m_weizhiKbEff->activeSelf());
    // The effect is placed at the marker's height on the screen.
    EXPECT_NEAR(own->m_dicStatus[1]->transform()->position().z, own->m_weizhiEff->transform()->position().z, 1e-3);
    own->AddStatus(4);  // no object for 4, the marker child still switches
    EXPECT_FALSE(own->InStatus(4));
    EXPECT_TRUE(own->m_weizhiHyEff->activeSelf());
    own->RemoveStatus(1);
    EXPECT_FALSE(own->InStatus(1));
    EXPECT_FALSE(own->m_weizhiKbEff->activeSelf());
    own->RemoveStatus(4);
    EXPECT_FALSE(own->m_weizhiHyEff->activeSelf());

    // The container's call takes the seat first, then the status. Seat 1 is not the own seat, so
    // its gun has no marker children to switch.
    guns()->AddGunStatus(1, 6);
    EXPECT_TRUE(other->InStatus(6));
    guns()->RemoveGunStatus(1, 6);
    EXPECT_FALSE(other->InStatus(6));
}

// Hiding can be undone, destroying can't: after Destroy the bodies belong to the pool again, and a
// later Show must not bring the gun back.
TEST_F(QarvGunBase, AHiddenGunShowsAgainButADestroyedOneDoesNot) {
    seatAndStart({{0, true}});
    QARV_AdvanceGun* g = addGun(0);
    g->Show();
    EXPECT_EQ(g->CurGunStatus(), QARV_GunBase::kStatusShown);
    g->Hide();
    EXPECT_FALSE(g->gunBody->activeSelf());
    EXPECT_FALSE(g->m_weizhiEff->activeSelf());
    EXPECT_FALSE(g->m_bEnabled);
    g->Show();
    EXPECT_EQ(g->CurGunStatus(), QARV_GunBase::kStatusShown);
    EXPECT_TRUE(g->gunBody->activeSelf());
    EXPECT_TRUE(g->m_weizhiEff->activeSelf());

    // Remembered before Destroy, which empties gunBody.
    engine::SceneObject* body = g->gunBody.get();
    g->Destroy();
    EXPECT_EQ(g->CurGunStatus(), QARV_GunBase::kStatusDestroyed);
    EXPECT_FALSE(g->gunBody);
    EXPECT_FALSE(g->gunBaseBody);
    g->Show();
    // The status stays destroyed, so Show has no effect on a gun without bodies.
    EXPECT_EQ(g->CurGunStatus(), QARV_GunBase::kStatusDestroyed);
    EXPECT_EQ(game()->GetGameObject(std::string(kBarrelKey) + "0") != body, true);  // the spare comes first
    // The second object out is the old barrel, so Destroy returned it under its own key.
    EXPECT_EQ(game()->GetGameObject(std::string(kBarrelKey) + "0"), body);
}

TEST_F(QarvGunBase, ASeatWithoutAPlayerGetsNoGun) {
    seatAndStart({{0, true}});
    // The arguments are bet, server seat and display seat, as the log line shows.
    guns()->AddGun(10, 2, 2);
    // A failed start must not leave a half-made gun in the seat. Both the gun and the container
    // log it, one line each.
    EXPECT_EQ(guns()->Gun(2), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Init: player is not me! iPos=2 iDisplayPos=2"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddGun: iBetValue=10 iServerPos=2 iDisplayPos=2 error:"), 1);
}

TEST_F(QarvGunBase, TheFirePointAndAngleComeFromTheBarrel) {
    seatAndStart({{0, true}, {2, false}});
    QARV_AdvanceGun* g = addGun(2);
    // Starts at a value the barrel can't give here, so an angle that was not written would show.
    float angle = -1;
    engine::Vector3 pos;
    g->GetGunFirePointInfo(angle, pos);
    EXPECT_NEAR(angle, 180, 1e-3);
    // The muzzle sits 10 along the barrel, which faces down the screen here.
    EXPECT_NEAR(pos.z, seatPos(2).z - 0.25f - 10, 1e-3);
    // Both ways of asking for the muzzle must agree.
    EXPECT_EQ(g->GetFirePoint(), pos);
}

// Each weapon picks its own appear and attack animation, and idle follows by timer. The barrels
// with skeletons must be in the pool before the gun is made, because the gun takes its bodies from
// there.
TEST_F(QarvGunBase, ASpecialBarrelAppearsThenIdlesAndAttacksByWeapon) {
    seatAndStart({{0, true}});
    auto model = std::make_shared<engine::SkeletonModel>();
    // Every barrel gets all seven names, so a wrong choice plays and fails the comparison instead
    // of finding no animation. Each lasts 0.5 s.
    for (const char* a : {"appear", "cx", "appear_1", "idle", "attack", "attack_1", "gj"})
        model->animations.push_back({a, 0.5f, {}});
    // Barrels of weapons 1 to 4 with the skeleton where the art puts it.
    for (int weapon = 1; weapon <= 4; ++weapon) {
        const std::string key = kBarrelKey + std::to_string(weapon);
        while (game()->HasPooledObject(key)) game()->GetGameObject(key);  // the plain ones
        engine::SceneObject* b = barrel(weapon);
        engine::Transform* at = b->transform()->find("gun_scale/gunInfo_plane/gunInfo_1");
        // Each node is created under the one before, so the skeleton ends up three levels below
        // gunInfo_1.
        for (const char* n : {"paoshen", "gunInfo_1", "gun_1"})
            at = engine::SceneObject::create(n, at)->transform();
        at->sceneObject()->add<engine::SkeletonPlayer>()->setSkeletonData(model);
        // Stored under the weapon's key, where ChangeGun will look for it.
        game()->ReturnGameObject(key, b, true);
    }
    QARV_AdvanceGun* g = addGun(0);
    g->Show();
    struct Case {
        int32_t weapon;
        const char *appear, *attack;
    };
    for (const Case c : {Case{1, "appear", "attack"}, Case{2, "cx", "gj"}, Case{3, "appear", "attack_1"},
                         Case{4, "appear_1", "attack"}}) {
        guns()->ChangeGun(0, c.weapon);
        nodes_[0]->curWeaponId = c.weapon;
        ASSERT_TRUE(g->m_specialGunAnimation) << c.weapon;
        // Reads the track anew at each use, since a new animation replaces the current one.
        auto track = [&] { return g->m_specialGunAnimation->current(0); };
        ASSERT_TRUE(track());
        EXPECT_EQ(track()->animation, c.appear);
        EXPECT_FALSE(track()->loop);
        // Eight steps would end at 0.8 s, before the change to idle; nine reach 0.9 s.
        host.stepFrames(9, 0.1);  // 0.85 s
        EXPECT_EQ(track()->animation, "idle") << c.weapon;
        EXPECT_TRUE(track()->loop);
        g->PlayGunActionTake();
        EXPECT_EQ(track()->animation, c.attack) << c.weapon;
        // The reset goes back to idle at once, without waiting for the attack to end.
        g->ForceResetGunAnimation();  // and no idle timer is left to fire
        EXPECT_EQ(track()->animation, "idle");
    }
}

}  // namespace
