/*
 * Drives ordinary shots through set-up, flight, following, bouncing, ageing and bursting on the
 * ShotTable fixture, and checks the shot's fields and the net records it leaves. MonoUpdate is the
 * drawn-frame step that moves a shot; UtShot is the logic step that counts its lifetime and
 * refreshes its screen collision points; CollisionObject then turns those points into a bounce or
 * a hit. A burst queues a net record, and takeNets drains that queue, so a later call sees just
 * the newer nets. fire() runs no logic step, so a test that needs collision points calls UtShot
 * first or writes a point by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "PexaBase5/AppInfo.h"
#include "ShotFixture.h"

namespace {

using namespace shotfixture;

class ShotBaseTest : public ShotTable {};

TEST_F(ShotBaseTest, StraightFlightCoversSpeedTimesCoefficientPerSecond) {
    struct Case {
        float moveSpeed;
        float unitsPerSecond;
    };
    // Ten steps of 0.1 s make one second, so the distance is speed times coefficient: 30 * 0.68 =
    // 20.4, 15 * 0.68 = 10.2, 50 * 0.68 = 34.
    for (const Case c : {Case{30, 20.4f}, Case{15, 10.2f}, Case{50, 34.0f}}) {
        QARV_FishParam::m_globalParam->m_fMoveSpeed = c.moveSpeed;
        auto* s = fire(1, 0, 90);  // to the right
        for (int i = 0; i < 10; ++i) contain->m_shotContain->MonoUpdate(0.1f);
        EXPECT_NEAR(bodyPos(s).x, c.unitsPerSecond, 1e-3) << c.moveSpeed;
        EXPECT_NEAR(bodyPos(s).z, 0, 1e-3);
        EXPECT_NEAR(s->m_explodePosition.x, c.unitsPerSecond, 1e-3);  // the head follows
        s->Destroy();
        // Destroy alone leaves the shot in the container; this Update moves it to the pool, so the
        // next case starts without it.
        contain->m_shotContain->Update();
    }
}

TEST_F(ShotBaseTest, SetUpTakesTheRecordAndPoolsByBodyKind) {
    auto* s = fire(7, 0, 45, {3, 0, 4}, QARV_ShotSkillType::SHOT_SKILL_MULTI_SHOT, 2);
    EXPECT_EQ(s->GetShotID(), 7);
    EXPECT_TRUE(s->m_bSelf);
    EXPECT_EQ(s->m_insuranceTime, QARV_ShotBase::MYSELF_INSURANCE_TIME);
    EXPECT_EQ(s->m_lisCollisionPoint.size(), 4u);
    EXPECT_EQ(s->m_key, "torvekby1/game/shot/prefab/shot_2");
    EXPECT_NEAR(s->m_shotObj->transform()->localEulerAngles().y, 45, 1e-3);
    // Angles run clockwise from straight up the screen: 45 is up and right, while the 200 used
    // below is down and left.
    EXPECT_TRUE(s->m_bIsUpDir);
    EXPECT_FALSE(s->m_bIsLeftDir);
    // The body type counts in thousands, here 2 * 1000, and the 3 comes from the skill. A plain
    // shot of body type 1 is pooled under 1000, as the hit test below shows.
    EXPECT_EQ(s->PoolKey(), 3 + 2000);
    seat(1, false);  // only a seated owner's shot takes its heading flags
    auto* other = fire(8, 1, 200);
    EXPECT_FALSE(other->m_bSelf);
    EXPECT_EQ(other->m_insuranceTime, QARV_ShotBase::INSURANCE_TIME);
    EXPECT_TRUE(other->m_bIsLeftDir);
    EXPECT_FALSE(other->m_bIsUpDir);
}

TEST_F(ShotBaseTest, LifetimeEndsOnThe751stOr601stLogicFrame) {
    auto* mine = fire(1, 0, 0, {0, 0, 0});
    seat(1, false);
    auto* other = fire(2, 1, 0, {50, 0, 0});
    // UtShot is called directly, not through the container, so the steps can be counted exactly
    // and a finished shot is not pooled before its status is read. It does not move the body, so
    // no screen edge comes into play.
    for (int i = 0; i < 600; ++i) {
        mine->UtShot();
        other->UtShot();
    }
    EXPECT_EQ(other->GetShotStatus(), QARV_ShotStatus::NORMAL);
    other->UtShot();
    EXPECT_EQ(other->GetShotStatus(), QARV_ShotStatus::DESTROY);
    EXPECT_TRUE(takeNets().empty());  // another seat's shot ends without a net
    // With the 600 steps above this makes 750, the last frame on which the own shot is still
    // NORMAL; the next step is its 751st.
    for (int i = 0; i < 150; ++i) mine->UtShot();
    EXPECT_EQ(mine->GetShotStatus(), QARV_ShotStatus::NORMAL);
    mine->UtShot();
    EXPECT_EQ(mine->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);  // a run-out own shot still reports, with no fish
    EXPECT_EQ(nets[0].iNetID, 1);
    EXPECT_TRUE(nets[0].lisFishMainId.empty());
    // An own shot ends in two steps: the burst leaves it SOON_DESTROY, and one logic frame later
    // it becomes DESTROY and its body is parked off screen.
    mine->UtShot();
    EXPECT_EQ(mine->GetShotStatus(), QARV_ShotStatus::DESTROY);
    EXPECT_EQ(bodyPos(mine), QARV_GameGlobalParam::s_vecOutScreen);
}

TEST_F(ShotBaseTest, CollisionPointsAreIntegerScreenPointsOfTheMarkers) {
    auto* s = fire(1, 0, 0, {10.6f, 0, -20.4f});
    s->UtShot();
    // The screen centre is (600, 360) and the markers sit 5 units off the body's centre. Left is
    // 600 + 10.6 - 5 = 605.6, cut to 605; bottom is 360 - 20.4 - 5 = 334.6, cut to 334. The
    // fraction is dropped, not rounded.
    const QARV_Outline want = {{605, 334}, {615, 334}, {615, 344}, {605, 344}};
    EXPECT_EQ(s->GetCollision(), want);
}

TEST_F(ShotBaseTest, HitTestTakesTheFirstOverlappingFishAndBurstsThere) {
    tablefakes::FakeFish notAFish(&journal, 1, 50);  // overlaps too, but is no fish kind
    notAFish.outline = {{590, 350}, {610, 350}, {610, 370}};
    fishContain->fishs.push_back(&notAFish);
    // Comes before the overlapping fish in the list, so the pass has to go on past a fish whose
    // outline misses.
    TestFish* far = addFish(3, 5);
    far->OutlineAt(100, 100);
    TestFish* hit = addFish(4, 6, 2);
    hit->OutlineAt(600, 360);
    TestFish* second = addFish(5, 7);
    second->OutlineAt(600, 360);
    auto* s = fire(9, 0, 0);
    // Fills the collision points from the markers; the collision pass below tests these and not
    // the body's position.
    s->UtShot();
    journal.clear();
    contain->m_collisionOperator->UtCollisionOperate();
    // Fish 7 has the same outline as fish 6 but comes later in the list, so it gets neither a hit
    // nor a place in the net.
    EXPECT_EQ(journal, Journal{"fish6.Hit"});
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_EQ(nets[0].lisFishMainId, std::vector<int32_t>{6});
    EXPECT_EQ(nets[0].lisFishSubId, std::vector<int32_t>{2});
    EXPECT_EQ(nets[0].lisFishType, std::vector<int32_t>{4});
    EXPECT_EQ(nets[0].iPos, 0);
    EXPECT_EQ(nets[0].iBetValue, 10);
    EXPECT_EQ(nets[0].iNetBodyType, 1);
    EXPECT_EQ(s->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    contain->m_shotContain->Update();  // parked one frame later, then pooled
    EXPECT_TRUE(contain->m_shotContain->Shots().empty());
    EXPECT_EQ(contain->m_shotContain->IdleCount(1000), 1u);
}

TEST_F(ShotBaseTest, ABodyWithoutMarkersNeverHitsAndIsLogged) {
    // The record is queued and made by Update instead of fire(), because fire() would hand the
    // pool another body that does have markers.
    body(shotKey(3), false);
    queue(1, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 3);
    contain->m_shotContain->Update();
    auto* s = contain->m_shotContain->Shots().back();
    addFish(1, 1)->OutlineAt(600, 360);
    s->UtShot();
    EXPECT_FALSE(s->CollisionObject({fishes[0].get()}));
    EXPECT_EQ(log.count(engine::log::Level::Error, "lockedFish == null and m_lisCollisionPoint.Count <= 0"), 1);
}

// Bounce: first collision point, heading and lifetime before -> after.
TEST_F(ShotBaseTest, BounceTable) {
    struct Case {
        const char* what;
        QARV_CollisionPoint p;
        float angle;
        float wantAngle;
        int32_t wantLife;
        bool wantLeft, wantUp;
    };
    // A side edge turns the heading a to 360 - a (80 becomes 280), top and bottom to 180 - a,
    // wrapped into 0 to 360 (200 becomes -20, so 340). It turns just when the shot still heads
    // outwards, which is why 80 at the left edge stays 80. A point 10 pixels outside keeps the
    // lifetime; one 150 or more outside cuts it to three quarters, 600 to 450.
    const Case cases[] = {
        {"left edge, heading left", {-10, 300}, 270, 90, 600, false, true},
        {"right edge, heading right", {1210, 300}, 80, 280, 600, true, true},
        {"left edge, heading back in", {-10, 300}, 80, 80, 600, false, true},
        {"far left", {-150, 300}, 270, 90, 450, false, true},
        {"far right", {1350, 300}, 100, 260, 450, true, false},
        {"bottom edge, heading down", {600, -10}, 200, 340, 600, true, true},
        {"top edge, heading up", {600, 730}, 30, 150, 600, false, false},
        {"far above", {600, 900}, 10, 170, 450, false, false},
        {"far below, heading down", {600, -150}, 200, 340, 450, true, true},
        {"far below, already heading up", {600, -150}, 340, 340, 450, true, true},
        {"inside", {600, 360}, 30, 30, 600, false, true},
    };
    for (const Case& c : cases) {
        seat(1, false);
        auto* s = fire(1, 1, c.angle);
        // The bounce is decided by the first collision point alone. It is written after fire() and
        // without a UtShot, which would overwrite it from the markers.
        s->m_lisCollisionPoint[0] = c.p;
        s->CollisionObject({});
        EXPECT_NEAR(s->m_fSelfAngle, c.wantAngle, 1e-3) << c.what;
        EXPECT_EQ(s->m_insuranceTime, c.wantLife) << c.what;
        EXPECT_EQ(s->m_bIsLeftDir, c.wantLeft) << c.what;
        EXPECT_EQ(s->m_bIsUpDir, c.wantUp) << c.what;
        // Adding 360 before the fmod brings both angles into 0 to 360, so that equal headings
        // compare equal even if one is given as negative.
        EXPECT_NEAR(std::fmod(s->m_shotObj->transform()->localEulerAngles().y + 360, 360),
                    std::fmod(c.wantAngle + 360, 360), 1e-2)
            << c.what;
        // Pools the shot for the next row. A row that expects 600 after one that ended at 450
        // therefore also checks that set-up restores the lifetime.
        s->Destroy();
        contain->m_shotContain->Update();
    }
}

TEST_F(ShotBaseTest, FarOutsideTheLifetimeShrinksEveryFrameButTheHeadingTurnsOnce) {
    seat(1, false);
    auto* s = fire(1, 1, 90);
    s->m_lisCollisionPoint[0] = {1350, 300};
    s->CollisionObject({});
    EXPECT_EQ(s->m_insuranceTime, 450);
    EXPECT_NEAR(s->m_fSelfAngle, 270, 1e-3);
    s->CollisionObject({});
    // 450 * 3 / 4 is 337.5, cut to 337. The heading stays at 270 because the first call already
    // made it point left, back towards the screen.
    EXPECT_EQ(s->m_insuranceTime, 337);
    EXPECT_NEAR(s->m_fSelfAngle, 270, 1e-3);
    // Below the bottom: a shot heading up again is left heading up.
    auto* low = fire(2, 1, 180);
    low->m_lisCollisionPoint[0] = {600, -150};
    low->CollisionObject({});
    EXPECT_NEAR(low->m_fSelfAngle, 0, 1e-3);
    low->CollisionObject({});
    EXPECT_NEAR(low->m_fSelfAngle, 0, 1e-3);
    EXPECT_EQ(low->m_insuranceTime, 337);
}

TEST_F(ShotBaseTest, ABounceEndsTheFollowing) {
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 200};
    auto* s = fire(1, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    ASSERT_EQ(s->lockedFish, f);
    EXPECT_EQ(s->m_iLockFishMainID, 11);
    EXPECT_EQ(s->m_iLockFishType, 3);
    s->m_lisCollisionPoint[0] = {-10, 300};
    // Heading 0 is straight up and does not count as left, so the flag is set by hand; without it
    // the left edge would not turn the shot and the lock would stay.
    s->m_bIsLeftDir = true;
    s->CollisionObject({});
    EXPECT_EQ(s->lockedFish, nullptr);
    EXPECT_EQ(s->m_iLockFishMainID, 0);
}

TEST_F(ShotBaseTest, AFollowingShotTurnsToItsFishAndArrivesOnADotOfZero) {
    // With coefficient 1 and speed 10, a step of 0.5 s covers exactly 5 units, so the second step
    // lands on the fish's point with no rounding. The fixture's TearDown puts the static
    // coefficient back.
    QARV_ShotBase::coefficient = 1;
    QARV_FishParam::m_globalParam->m_fMoveSpeed = 10;
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 10};  // straight up the screen, two steps of 5 away
    f->OutlineAt(0, 0);   // far from the shot: only the lock decides
    auto* s = fire(1, 0, 90, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    contain->m_shotContain->MonoUpdate(0.5f);
    EXPECT_NEAR(s->m_fSelfAngle, 0, 1e-3);
    EXPECT_NEAR(bodyPos(s).z, 5, 1e-4);
    EXPECT_FALSE(s->m_bHitFish);
    contain->m_shotContain->MonoUpdate(0.5f);  // ends exactly on the fish's point
    EXPECT_TRUE(s->m_bHitFish);
    EXPECT_EQ(bodyPos(s), QARV_GameGlobalParam::s_vecOutScreen);
    contain->m_shotContain->MonoUpdate(0.5f);  // it waits for the collision pass
    EXPECT_EQ(bodyPos(s), QARV_GameGlobalParam::s_vecOutScreen);
    journal.clear();
    // The fish list is empty, yet the hit goes through: after arrival m_bHitFish makes the locked
    // fish the target, whatever the outlines say.
    EXPECT_TRUE(s->CollisionObject({}));
    EXPECT_EQ(journal, Journal{"fish11.Hit"});
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_EQ(nets[0].lisFishMainId, std::vector<int32_t>{11});
}

TEST_F(ShotBaseTest, AFollowingShotWhoseFishTurnsRight) {
    TestFish* f = addFish(3, 11);
    f->aim = {300, 0, 0};
    auto* s = fire(1, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    contain->m_shotContain->MonoUpdate(0.02f);
    EXPECT_NEAR(s->m_fSelfAngle, 90, 1e-3);
    EXPECT_GT(bodyPos(s).x, 0);
}

TEST_F(ShotBaseTest, WhenTheFollowedFishDiesOtherSeatsShotsEndOwnShotsFlyOn) {
    seat(2, false);
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 300};
    auto* mine = fire(1, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    auto* other = fire(2, 2, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    EXPECT_EQ(main.nodes[2]->lockedFish[1], f);  // another seat's lock is mirrored from its shot
    f->m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    // One drawn step does both for the own shot: it drops the dead fish and still flies its full
    // distance, 30 * 0.68 * 0.1 = 2.04 units.
    contain->m_shotContain->MonoUpdate(0.1f);
    EXPECT_EQ(other->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(mine->GetShotStatus(), QARV_ShotStatus::NORMAL);
    EXPECT_EQ(mine->lockedFish, nullptr);
    EXPECT_NEAR(bodyPos(mine).z, 30 * 0.68f * 0.1f, 1e-4);
}

TEST_F(ShotBaseTest, ServerSettledLockedShotFliesOnUnsettledShotBurstsAtOnce) {
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 300};
    seat(1, false);
    auto* locked = fire(4, 1, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    auto* plain = fire(5, 1, 0);
    // Both shots are settled by their ID. The one with a fish to follow is just marked through
    // m_bDestoryInServer and stays NORMAL; the one without bursts inside the call.
    contain->m_shotContain->Explosion(4, 1);
    contain->m_shotContain->Explosion(5, 1);
    EXPECT_TRUE(locked->m_bDestoryInServer);
    EXPECT_EQ(locked->GetShotStatus(), QARV_ShotStatus::NORMAL);
    EXPECT_EQ(plain->GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
}

TEST_F(ShotBaseTest, ARepeatedBurstMakesNoNetAndIsReportedOncePerProcess) {
    AppInfo::iGameId = 57;
    auto* a = fire(3, 0, 0);
    a->Explosion(nullptr);
    EXPECT_EQ(takeNets().size(), 1u);
    // The first burst left the shot SOON_DESTROY, so these calls make no net. Both write the error
    // line, but only the first sends the event.
    a->Explosion(nullptr);
    a->Explosion(nullptr);
    EXPECT_TRUE(takeNets().empty());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "57|337|QARV Explosion Repeat usr: 3000,iShotID:3,iPos:0,status:SOON_DESTROY,fishBase:null");
    EXPECT_EQ(log.count(engine::log::Level::Error, "Explosion====reentrant===iShotID:3"), 2);
    auto* b = fire(4, 0, 0);
    b->Explosion(nullptr);
    // The reported flag is static, so a repeat on a different shot sends no second event. The
    // fixture clears it in SetUp, which keeps this test independent of the order of tests.
    b->Explosion(nullptr);
    EXPECT_EQ(events.size(), 1u);
    // The fixture does not restore this global, so the test puts it back itself.
    AppInfo::iGameId = 0;
}

TEST_F(ShotBaseTest, AReusedShotWithoutAnOwnerKeepsItsOldLockHeadingAndLook) {
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 300};
    self->m_iGunStatus = QARV_ChangeGunType::Laser;  // drawn transparent
    auto* s = fire(1, 0, 200, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    ASSERT_EQ(s->lockedFish, f);
    EXPECT_EQ(s->m_fRenderAlpha, 0);
    auto mat = s->m_mrShotRender->material();
    EXPECT_EQ(mat->getColor(engine::propertyId("_color")).a, 0);
    // The transparent look changes just the alpha; red keeps the 1 that the body's material was
    // given.
    EXPECT_EQ(mat->getColor(engine::propertyId("_color")).r, 1);
    s->Destroy();
    contain->m_shotContain->Update();
    // The record carries lock ID 0 and heading 10, which points up. With no player at the seat
    // set-up takes the seat number but leaves the lock, the heading flags and the alpha of the
    // previous use.
    queue(2, 3, 10);  // nobody sits at seat 3
    contain->m_shotContain->Update();
    ASSERT_EQ(contain->m_shotContain->Shots().back(), s);
    EXPECT_EQ(s->m_iPos, 3);
    EXPECT_EQ(s->lockedFish, f);
    EXPECT_EQ(s->m_iLockFishMainID, 11);
    EXPECT_FALSE(s->m_bIsUpDir);  // still the flags of the heading 200
    EXPECT_EQ(mat->getColor(engine::propertyId("_color")).a, 0);
}

TEST_F(ShotBaseTest, NetPositionOfALockedHitIsTheFishsAimObject) {
    TestFish* f = addFish(3, 11);
    f->aim = {0, 0, 300};
    engine::SceneObject* aim = engine::SceneObject::create("autofire");
    aim->transform()->setPosition({40, 0, 60});
    f->m_pAutoFirePos.emplace_back(aim);
    auto* s = fire(1, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    // The aim object at (40, 0, 60) wins over the fish's own aim point (0, 0, 300).
    s->Explosion(f);
    auto nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_NEAR(nets[0].position.x, 40, 1e-3);
    EXPECT_NEAR(nets[0].position.z, 60, 1e-3);
    // A hero boss's net sits 20 units nearer the gun camera.
    QARV_ShotWorld::isHeroBoss = [](QARV_FishBase*) { return true; };
    // For a hero boss the net takes its z from the fish's aim point, 300, and not from the aim
    // object's 60.
    auto* t = fire(2, 0, 0, {}, QARV_ShotSkillType::SHOT_SKILL_NONE, 1, 11, 0);
    t->Explosion(f);
    nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_NEAR(nets[0].position.z, 300, 1e-3);
    EXPECT_NEAR(nets[0].position.y, -20, 1e-3);
    // Without a lock the net sits where the shot's head is.
    auto* u = fire(3, 0, 0, {7, 0, 8});
    // isHeroBoss still answers true here, but without a lock neither the aim object nor the boss
    // offset counts. The body's head sits at its origin, so the net lands on the firing point.
    u->Explosion(f);
    nets = takeNets();
    ASSERT_EQ(nets.size(), 1u);
    EXPECT_NEAR(nets[0].position.x, 7, 1e-3);
    EXPECT_NEAR(nets[0].position.z, 8, 1e-3);
}

}  // namespace
