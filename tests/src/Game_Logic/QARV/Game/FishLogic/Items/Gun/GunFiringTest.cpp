// Firing: the gating codes in their order, aiming and the default direction,
// the locked fish with its cooldown and notice, the per-frame update of other
// seats' beams, a stuck charge, and the confirmed shot's record.
#include "Game_Logic/QARV/Game/FishLogic/QARV_LogicRecords.h"
#include "src/Game_Logic/QARV/Game/FishLogic/Items/Gun/GunFixture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace gunfixture;
using Code = QARV_AttackCode;

// Seats the own player at 0 and another at 1, with a gun for seat 0. Locks, pending flags and shot
// times are kept per virtual gun, and these tests use index 1.
class QarvGunFiring : public GunTable {
protected:
    void SetUp() override {
        GunTable::SetUp();
        seatAndStart({{0, true}, {1, false}});
        own = addGun(0);
        self = nodes_[0];
        // The journal is compared as a whole in some tests, so entries from the setup must go.
        journal.clear();
    }
    QARV_AdvanceGun* own = nullptr;
    QARV_PlayerNode* self = nullptr;
};

// Each row sets one obstacle on an otherwise free gun and names the code it must give. Fired from
// this check means that nothing stands in the way; it does not send a shot.
TEST_F(QarvGunFiring, GatingGivesTheFirstCodeThatApplies) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int32_t code;
    };
    // The limits are exact: 20 shots on the table are too many, 249 ms after the last shot is too
    // soon and 250 ms is enough.
    const Case cases[] = {
        {"nothing in the way", [] {}, Code::Fired},
        {"lock cooldown", [this] { own->m_iLockTargetChangeCooldown = 1; }, Code::LockCoolDown},
        {"special weapon, no lock", [this] { self->SetGunStatus(3); }, Code::NoLockTarget},
        {"waiting for a lock", [this] { self->waitForLockFish[1] = true; }, Code::WaitLock},
        {"changing gun", [this] { self->changingGunRequested = true; }, Code::GunChanging},
        {"shot pending", [this] { self->shotBeingRequested[1] = true; }, Code::ShotPending},
        {"too many shots", [this] { logic->getTableItem()->m_playerShotNumArr[0] = 20; }, Code::MaxShots},
        {"fish leaving",
         [this] { logic->getTableItem()->m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE; },
         Code::FishLeaving},
        {"too soon", [this] { self->lastShotTime[1] = world.nowMs - 249; }, Code::Interval},
        {"interval over", [this] { self->lastShotTime[1] = world.nowMs - 250; }, Code::Fired},
        {"no coins, lowest bet",
         [this] {
             // Both values matter: at bet index 0 there is no lower bet to fall back to, so the
             // answer is NoBet and not BetLowered.
             self->iMy = 0;
             self->curBetIndex = 0;
         },
         Code::NoBet},
        {"paused", [this] { own->m_bPauseFire = true; }, Code::Paused},
        {"paused with a special shot",
         [this] {
             own->m_bPauseFire = true;
             // A special shot in hand goes out even while the gun is paused.
             own->AddSpecialShot(1);
         },
         Code::Fired},
    };
    for (const Case& c : cases) {
        // All rows share one gun and one player, so everything a row may have changed is put back
        // first. A new row that touches another field needs a line here too.
        self->SetGunStatus(0);
        self->waitForLockFish = {};
        self->changingGunRequested = false;
        self->shotBeingRequested = {};
        self->lastShotTime = {};
        self->iMy = 1000;
        self->curBetIndex = 3;
        own->m_iLockTargetChangeCooldown = 0;
        own->m_bPauseFire = false;
        own->m_iSpecialSotNum = 0;
        logic->getTableItem()->m_playerShotNumArr = {};
        logic->getTableItem()->m_screenStatus = QARV_TollGateStatus::NORMAL;
        // Runs after the reset, which would otherwise wipe out the obstacle.
        c.set();
        EXPECT_EQ(own->CheckAttackCondition(), c.code) << c.what;
    }
}

// With 7 coins the bet of 10 can't be paid, so the index drops from 3 to 2 and the shot waits for
// another attempt.
TEST_F(QarvGunFiring, TooFewCoinsLowersTheBetOnceAndSaysSo) {
    self->iMy = 7;  // 5 is the highest bet it covers
    EXPECT_EQ(own->CheckAttackCondition(), Code::BetLowered);
    EXPECT_TRUE(self->m_bAutoChangeNearestBet);
    EXPECT_EQ(self->curBetIndex, 2);
    self->curBetIndex = 3;
    self->m_bAutoChangeNearestBet = false;
    self->m_bAlreadyChangeBetReq = true;  // a change is already on its way
    // The code is the same while a change is under way, but neither the flag nor the index moves,
    // so no second change is asked for.
    EXPECT_EQ(own->CheckAttackCondition(), Code::BetLowered);
    EXPECT_FALSE(self->m_bAutoChangeNearestBet);
    EXPECT_EQ(self->curBetIndex, 3);
}

// Weapon 2 must wait 1005 ms between shots where the normal gun waits 250.
TEST_F(QarvGunFiring, TheChargeGunWaitsItsOwnInterval) {
    self->curWeaponId = 2;
    self->lastShotTime[1] = world.nowMs - 1004;
    EXPECT_EQ(own->CheckAttackCondition(), Code::Interval);
    self->lastShotTime[1] = world.nowMs - 1005;
    EXPECT_EQ(own->CheckAttackCondition(), Code::Fired);
}

TEST_F(QarvGunFiring, WithNoTargetANormalGunFiresStraightAheadFromItsSide) {
    QARV_GlobalData::values.bAutoRotation = false;  // nothing held, no click
    // Turned away on purpose, so that the return to straight ahead can be seen.
    own->gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, 40, 0));
    EXPECT_EQ(own->JudgeAttack(), Code::Fired);
    EXPECT_NEAR(yaw(own->gunBody.get()), 0, 1e-3);
    auto shot = game()->GetShotGeneral();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->fAngle, 0);
    EXPECT_EQ(shot->iShotID, 1);
    EXPECT_EQ(shot->iPos, 0);
    EXPECT_EQ(shot->iBetValue, 10);
    EXPECT_EQ(shot->iVirtualPos, 1);
    // The shot starts at the muzzle, read after the barrel has turned.
    EXPECT_NEAR(shot->position.z, own->GetFirePoint().z, 1e-3);
    EXPECT_EQ(self->iMy, 990);
    EXPECT_FALSE(own->IsValidScreenTargetPosition(own->m_pLastTargetPosition));  // the default is not kept
}

// Separate from QarvGunFiring because here the own player sits at seat 2.
class QarvFarSeatGun : public GunTable {};

TEST_F(QarvFarSeatGun, WithNoTargetAFarSeatFiresTheOtherWay) {
    seatAndStart({{2, true}});
    QARV_AdvanceGun* g = addGun(2);
    QARV_GlobalData::values.bAutoRotation = false;
    // Yaw 0 would point away from the table for this seat, so the gun has to turn by 180 degrees.
    g->gunBody->transform()->setLocalRotation(engine::Quaternion::identity());
    EXPECT_EQ(g->JudgeAttack(), Code::Fired);
    EXPECT_NEAR(yaw(g->gunBody.get()), 180, 1e-3);
    auto shot = game()->GetShotGeneral();
    ASSERT_TRUE(shot);
    // The yaw is cut to whole degrees: 179.99 would be sent as 179, hence the tolerance of one.
    EXPECT_NEAR(shot->fAngle, 180, 1.0);  // whole degrees of a float yaw
    EXPECT_EQ(shot->iPos, 2);
}

// A valid pointer position becomes the last target, and that target stands in when the pointer
// leaves the screen.
TEST_F(QarvGunFiring, AHeldPointerAimsTheBarrelAndIsKept) {
    world.pointer = {900, 360, 0};  // world (300, 0): 600 right of and 300 above the gun
    EXPECT_EQ(own->JudgeAttack(), Code::Fired);
    // 600 across and 300 up give atan(600 / 300) = 63.435 degrees from straight ahead.
    EXPECT_NEAR(yaw(own->gunBody.get()), 63.435f, 0.01f);
    EXPECT_EQ(own->m_pLastTargetPosition, world.pointer);
    // Off the screen the last target is aimed at again.
    world.pointer = {-0.5f, 100, 0};
    own->gunBody->transform()->setLocalRotation(engine::Quaternion::identity());
    // Clears the interval, so that the next attempt tests the aim and not the waiting time.
    self->lastShotTime = {};
    EXPECT_EQ(own->JudgeAttack(), Code::Fired);
    EXPECT_NEAR(yaw(own->gunBody.get()), 63.435f, 0.01f);
    // Too soon: the gun only turns.
    world.pointer = {300, 360, 0};
    // This pointer lies straight above the gun, so the yaw goes to 0. Aiming doesn't depend on the
    // shot being allowed.
    EXPECT_EQ(own->JudgeAttack(), Code::Interval);
    EXPECT_NEAR(yaw(own->gunBody.get()), 0, 0.01f);
}

TEST_F(QarvGunFiring, ScreenEdgesAreValidTargets) {
    struct Case {
        engine::Vector3 p;
        bool valid;
    };
    // The screen is 1200 by 720 here and its borders count as inside; half a pixel beyond is
    // outside.
    for (const Case c : {Case{{1200, 720, 0}, true}, Case{{0, 0, 0}, true}, Case{{-0.5f, 10, 0}, false},
                         Case{{10, 720.5f, 0}, false}, Case{{-1, -1, 0}, false}})
        EXPECT_EQ(own->IsValidScreenTargetPosition(c.p), c.valid) << c.p.x << "," << c.p.y;
}

TEST_F(QarvGunFiring, TheLockNoticePacksAndMasksTheFish) {
    // 5 << 46, 3 << 36 and 7 << 18 together. The second number has the 10 bits from 36 to 45, the
    // third the 18 bits from 18 to 35.
    EXPECT_EQ(QARV_GunBase::PackLockFishInfo(5, 3, 7), 0x0001'4030'001C'0000ull);
    EXPECT_EQ(log.count(engine::log::Level::Error, "PackLockFishInfo"), 0);
    // 1024 needs an eleventh bit, so the mask leaves 0. Without the mask it would run into the
    // first number's bits.
    EXPECT_EQ(QARV_GunBase::PackLockFishInfo(5, 1024, 7), QARV_GunBase::PackLockFishInfo(5, 0, 7));
    // -1 fills its 18 bits with ones and leaves the neighbouring fields alone.
    EXPECT_EQ(QARV_GunBase::PackLockFishInfo(5, 3, -1), (5ull << 46) | (3ull << 36) | (0x3FFFFull << 18));
    // One line for 1024 and one for -1; the calls with values in range add none.
    EXPECT_EQ(log.count(engine::log::Level::Error, "PackLockFishInfo: out of range"), 2);
}

// A new target holds fire for 30 frames with weapon 2 and for 5 with weapon 0. Locking the same
// fish again tells the display but must not restart the wait.
TEST_F(QarvGunFiring, ANewLockCoolsDownByWeaponAndTheSameFishOnlyNotifies) {
    FakeFish a(&journal, 7, 5, 3), b(&journal, 8, 6, 0);
    struct Case {
        int32_t weapon, frames;
    };
    for (const Case c : {Case{2, 30}, Case{0, 5}}) {
        self->curWeaponId = c.weapon;
        own->m_iLockTargetChangeCooldown = 0;
        own->SetLockedFish(1, &a);
        EXPECT_EQ(own->m_iLockTargetChangeCooldown, c.frames) << c.weapon;
        own->SetLockedFish(1, &b);
        EXPECT_EQ(own->m_iLockTargetChangeCooldown, c.frames);
        // Set to a value that neither weapon uses, so a restarted cooldown would be noticed.
        own->m_iLockTargetChangeCooldown = 2;
        own->SetLockedFish(1, &b);  // the same fish again
        EXPECT_EQ(own->m_iLockTargetChangeCooldown, 2);
        own->ClearLockedFish(1);
    }
    // Clearing shows as fish 0, and the repeated lock of fish 6 has its own entry.
    EXPECT_EQ(journalText(), "ShowLock(5,1)|ShowLock(6,1)|ShowLock(6,1)|ShowLock(0,1)|"
                             "ShowLock(5,1)|ShowLock(6,1)|ShowLock(6,1)|ShowLock(0,1)");
    // The cooldown runs down by drawn frames.
    own->m_iLockTargetChangeCooldown = 2;
    // Three updates for a cooldown of 2: it stops at 0 and doesn't go negative.
    own->UtGun();
    own->UtGun();
    own->UtGun();
    EXPECT_EQ(own->m_iLockTargetChangeCooldown, 0);
}

TEST_F(QarvGunFiring, AChargeLockedWithAutoFireWhileARequestIsPendingKeepsItsCooldown) {
    FakeFish a(&journal, 7, 5, 3);
    self->curWeaponId = 2;
    self->set_m_bAutoFire(true);
    self->shotBeingRequested[1] = true;
    own->SetLockedFish(1, &a);
    // The same lock would give 30 frames if auto fire were off and no request were pending.
    EXPECT_EQ(own->m_iLockTargetChangeCooldown, 0);
}

// The limit of 2010 ms is twice the weapon's 1005 ms interval. Waits of 2011 to 2110 ms are logged
// on each update with the flag still set; at 2111 ms the flag is cleared, so the gun can't stay
// blocked.
TEST_F(QarvGunFiring, AStuckChargeIsLoggedInItsWindowThenCleared) {
    self->curWeaponId = 2;
    self->shotBeingRequested[1] = true;
    self->bCanChangeGun = false;
    const int64_t start = world.nowMs;
    self->lastShotTime[1] = start;
    world.nowMs = start + 2010;  // at the limit: not yet
    own->UtGun();
    world.nowMs = start + 2011;
    own->UtGun();
    world.nowMs = start + 2110;
    own->UtGun();
    EXPECT_EQ(log.count(engine::log::Level::Error,
                        "[CgShotTimeout] shotBeingRequested stuck! virtualPos:1 lWaitedMs:2011 lTimeoutMs:2010 "
                        "lockedFish:null"),
              1);
    // The updates at 2011 and 2110 ms log, the one at 2010 ms doesn't.
    EXPECT_EQ(log.count(engine::log::Level::Error, "shotBeingRequested stuck!"), 2);
    EXPECT_TRUE(self->shotBeingRequested[1]);
    world.nowMs = start + 2111;
    own->UtGun();
    EXPECT_FALSE(self->shotBeingRequested[1]);
    // The gun change was blocked by the same charge and has to be freed with it.
    EXPECT_TRUE(self->bCanChangeGun);
    EXPECT_EQ(own->CheckAttackCondition(), Code::Fired);
}

// Another seat's gun, a fish on the table and that seat's last shot.
class QarvOtherSeatShot : public QarvGunFiring {
protected:
    // The base setup must run first: it seats the players, and seat 1 needs its player before the
    // gun can be added.
    void SetUp() override {
        QarvGunFiring::SetUp();
        other = addGun(1);
        node = nodes_[1];
        // The table's fish are where the ids of a shot are looked up, so the fish has to be listed
        // before Fire.
        world.fish.push_back(&fish);
        last = &logic->getTableItem()->m_lastBaseShot;
        *last = {};
        last->iPos = 1;
    }
    // These ids must match those of the fish member, or no fish is found for the shot.
    void namesTheFish() {
        last->iLockedMainId = 300;
        last->iLockedSubId = 2;
    }
    QARV_AdvanceGun* other = nullptr;
    QARV_PlayerNode* node = nullptr;
    FakeFish fish{&journal, 9, 300, 2};
    QARV_Last_ShotInfo* last = nullptr;  // the table's
};

// Beam and lock end at different times after the last shot: the beam is still lit at 1.5 s and
// goes out just after, while the lock lasts about 3 s. A new shot starts both again.
TEST_F(QarvOtherSeatShot, AnotherSeatsBeamStaysOnWhileItsShotsKeepComing) {
    node->curWeaponId = 1;
    world.aimPoints[&fish] = {300, 0, 300};
    namesTheFish();
    // For another seat the lock comes from the ids in the table's last shot, not from a local
    // choice.
    other->Fire(false, 1, 0);
    EXPECT_EQ(node->lockedFish[1], &fish);
    journal.clear();
    for (int i = 0; i < 3; ++i) {
        world.seconds += 0.5f;
        other->UtGun();
    }
    EXPECT_EQ(journalText(), "PointBeam(1)|PointBeam(1)|PointBeam(1)");
    world.seconds += 0.01f;
    other->UtGun();
    EXPECT_EQ(journal.back(), "StopBeam(1)");
    EXPECT_EQ(node->lockedFish[1], &fish);  // the lock outlasts the beam
    // A shot again lights it again; the lock ends after its time-out.
    other->Fire(false, 1, 0);
    other->UtGun();
    EXPECT_EQ(journal.back(), "PointBeam(1)");
    // Just over 3 s since the second shot, so the lock goes as well.
    world.seconds += 3.01f;
    other->UtGun();
    EXPECT_EQ(node->lockedFish[1], nullptr);
    EXPECT_EQ(node->m_fLastShotTime, 0);
}

// With no fish named in the last shot, the barrel takes the angle sent with it, and the other
// values are passed on to the shot record.
TEST_F(QarvOtherSeatShot, AnotherSeatsShotWithoutALockTurnsTheBarrel) {
    last->iShotID = 44;
    last->fAngleValue = 30;
    last->iBetValue = 50;
    last->iShotBodyType = 3;
    other->Fire(false, 1, 0);
    EXPECT_NEAR(yaw(other->gunBody.get()), 30, 1e-3);
    EXPECT_EQ(nodes_[1]->lockedFish[1], nullptr);
    // Takes the record out, so the check after the game has stopped can't find this one again.
    auto rec = game()->GetShotGeneral();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->iShotID, 44);
    EXPECT_EQ(rec->fAngle, 30);
    EXPECT_EQ(rec->iBetValue, 50);
    EXPECT_EQ(rec->iShotBodyType, 3);
    EXPECT_EQ(rec->iPos, 1);

    QARV_GlobalData::iFishGameState = 0;  // stopped: no shot
    other->Fire(false, 1, 0);
    EXPECT_FALSE(game()->GetShotGeneral());
}

// The record appears when the charge ends, not when Fire is called, and until then the gun can't
// be changed.
TEST_F(QarvOtherSeatShot, AnotherSeatsChargeShotLeavesAfterItsSecondAtTheLockedFish) {
    node->curWeaponId = 2;
    last->iShotID = 45;
    last->iBetValue = 20;
    namesTheFish();
    last->iLockedTarget = 7;
    other->Fire(false, 1, 0);
    EXPECT_FALSE(game()->GetShotGeneral());  // not before the charge ends
    EXPECT_FALSE(node->bCanChangeGun);
    // Small steps, so the record is read before a logic frame takes it.
    for (int i = 0; i < 1100 && !node->bCanChangeGun; ++i) host.step(0.001);
    EXPECT_TRUE(node->bCanChangeGun);
    auto rec = game()->GetShotGeneral();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->iShotID, 45);
    EXPECT_EQ(rec->iBetValue, 20);
    EXPECT_EQ(rec->iLockedMainId, 300);
    EXPECT_EQ(rec->iLockedSubId, 2);
    // The 7 from the table's shot is not passed on, although both fish ids are.
    EXPECT_EQ(rec->iLockedTarget, 0);

    // The fish dies during the charge: no shot.
    other->Fire(false, 1, 0);
    // The fish is checked again at the end of the charge, so dying on the way cancels the shot but
    // still frees the gun.
    fish.status = 2;
    host.stepFrames(11, 0.1);
    EXPECT_FALSE(game()->GetShotGeneral());
    EXPECT_TRUE(node->bCanChangeGun);
    // Without a living locked fish nothing is charged at all.
    node->lockedFish[1] = nullptr;
    // Both sources of a target are emptied: the lock held by the player and the id in the last
    // shot.
    last->iLockedMainId = 0;
    other->Fire(false, 1, 0);
    EXPECT_TRUE(node->bCanChangeGun);
    host.stepFrames(11, 0.1);
    EXPECT_FALSE(game()->GetShotGeneral());
}

// The dead fish is dropped in the per-frame update. What follows depends on auto fire: off, the
// player has to click first; on, the gun looks for a target itself.
TEST_F(QarvGunFiring, ALockedFishThatDiesIsLetGoAndASpecialGunWaitsForAClick) {
    FakeFish fish(&journal, 9, 300, 2);
    self->SetGunStatus(3);
    own->SetLockedFish(1, &fish);
    fish.status = 2;
    own->UtGun();
    EXPECT_EQ(self->lockedFish[1], nullptr);
    EXPECT_TRUE(self->m_bSpecialGunNeedFirstClickBeforeLock);
    // With auto fire the gun draws the next target itself, or pauses.
    self->set_m_bAutoFire(true);
    FakeFish next(&journal, 9, 301, 0);
    // Stands for the fish that the automatic choice will find.
    world.nextLock = &next;
    own->UtGun();
    EXPECT_EQ(self->lockedFish[1], &next);
    EXPECT_FALSE(self->m_bIsPauseFire);
    own->ClearLockedFish(1);
    world.nextLock = nullptr;
    // Auto fire with no fish to choose pauses the gun instead of leaving it firing without a
    // target.
    own->UtGun();
    EXPECT_TRUE(self->m_bIsPauseFire);
}

}  // namespace
