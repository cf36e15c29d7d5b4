// The seats' guns: fire conditions, the shot request (message 5), the
// visible shot, locks, split barrels and the own player's pointer.
#include "ByWeaponFixture.h"

#include <cmath>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Weapons/By_AdvanceGun.h"
#include "Game_Logic/By/Weapons/By_Mine.h"
#include "Game_Logic/By/Weapons/By_Nuclear.h"
#include "Game_Logic/By/Weapons/By_SplitControl.h"
#include "Game_Logic/By/Weapons/MultiTouch.h"
#include "engine/core/Time.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"

namespace {

using bytest::ByWeaponTest;
using engine::Vector3;

// Gives each test an own gun at seat 0 with bet 10, 1000 gold and four bets from 1 to 200. The
// player is seated before the game starts, and the gun is added only after its bodies are pooled.
class ByGun : public ByWeaponTest {
protected:
    void SetUp() override {
        setBets({1, 10, 100, 200});
        By_FishParam::g_iMinBetIndex = 0;
        By_FishParam::g_iMaxBetIndex = 3;
        self = seatSelf(0);
        self->iUserID = AppInfo::iUserId;
        self->maxBetIndex = 3;
        self->setCurBetValue(10);
        self->iMy = 1000;
        startGame();
        // A program-wide switch, put back to true in TearDown so that later tests find it as it
        // was.
        By_GlobalData::bAutoRotation = false;
        // Several bodies of each kind are pooled because split barrels and another seat's gun need
        // bodies beside the own gun's.
        for (int i = 0; i < 6; ++i) {
            poolBody("by/game/gun_info/prefab/gun_barrel_0", 0, {"fire"});
            poolBody("by/game/gun_base/prefab/gun_base_0");
        }
        guns()->AddGun(10, 0, 0);
        gun = dynamic_cast<By_AdvanceGun*>(guns()->GunAt(0));
        // A fatal failure here keeps the test body from running with a null gun; TearDown still
        // runs.
        ASSERT_NE(gun, nullptr);
        gun->Show();
    }
    void TearDown() override { By_GlobalData::bAutoRotation = true; }
    // Lets the fire interval pass and the barrel's request be answered.
    void ready() {
        // Zero puts the last shot of all three barrels far in the past, so no test has to move the
        // clock to fire again.
        self->lastShotTime.fill(0);
        self->shotBeingRequested.fill(false);
    }
    // Counts in wire, where the shot requests (type 5) are read. Bet changes (9) and lock notices
    // (70) are read from sent through sentOfType; the two lists are not interchangeable.
    int count(int32_t type) const {
        int n = 0;
        for (const auto& w : wire) n += w.type == type;
        return n;
    }
    // Another player's gun at server seat 2, drawn at `slot`.
    void addOtherGun(int32_t slot) {
        auto other = std::make_shared<By_PlayerNode>();
        other->cTableNumExtra = 2;
        // An id other than the own user's 77, which makes this gun a stranger's.
        other->iUserID = 5;
        main->getTableItem()->SetPlayerNode(By_FishMainLogic::MapSeat(0, 2), other);
        guns()->AddGun(10, 2, slot);
    }
    int sentOfType(int32_t type) const {
        int n = 0;
        for (const auto& s : sent) n += s.type == type;
        return n;
    }
    std::shared_ptr<By_PlayerNode> self;
    // Not owned. It stays valid while the barrels are split, because the split control then holds
    // this same gun as its middle barrel.
    By_AdvanceGun* gun = nullptr;
};

// Each step sets one condition, reads its code and undoes it, so that the next code has a single
// cause. The steps share state, so their order matters.
TEST_F(ByGun, ResultCodesInOrder) {
    gun->m_pLastTargetPosition = {600, 300, 0};
    EXPECT_EQ(gun->JudgeAttack(), 0);
    EXPECT_EQ(count(5), 1);
    EXPECT_EQ(gun->JudgeAttack(), 2) << "fire interval (the local shot answered its request)";
    // The shot was fired a moment ago, so the interval alone would give 2; getting 5 shows that a
    // pending request is looked at before the interval.
    self->shotBeingRequested[1] = true;
    EXPECT_EQ(gun->JudgeAttack(), 5) << "request of this barrel pending";
    self->shotBeingRequested.fill(false);
    // 250 ms lies between the two intervals: too soon for a normal shot, long enough while rage
    // runs.
    self->lastShotTime[1] = By_GunBase::FireClockMs() - 250;
    EXPECT_EQ(gun->CheckAttackCondition(), 2);
    self->rageRemainFrame = 5;
    EXPECT_EQ(gun->CheckAttackCondition(), 0) << "the rage interval is shorter";
    self->rageRemainFrame = 0;
    // Clears the interval and the request, which would otherwise give their own codes in the
    // checks below.
    ready();
    self->waitForLockFish[1] = true;
    EXPECT_EQ(gun->CheckAttackCondition(), 7);
    self->waitForLockFish[1] = false;
    self->changingGunRequested = true;
    EXPECT_EQ(gun->CheckAttackCondition(), 6);
    self->changingGunRequested = false;
    // Reaching the maximum is already enough for code 4; it does not have to be passed.
    table()->m_playerShotNumArr[0] = By_FishParam::fishConfig.m_iShotMaxNum;
    EXPECT_EQ(gun->CheckAttackCondition(), 4);
    table()->m_playerShotNumArr[0] = 0;
    table()->m_screenStatus = By_TollGateStatus::ALL_FISH_LEAVE;
    EXPECT_EQ(gun->CheckAttackCondition(), 3);
    table()->m_screenStatus = By_TollGateStatus::NORMAL;
    self->bThrough = true;
    EXPECT_EQ(gun->CheckAttackCondition(), 9);
    self->bThrough = false;
    gun->m_bPauseFire = true;
    EXPECT_EQ(gun->CheckAttackCondition(), 10);
    gun->m_bPauseFire = false;
}

TEST_F(ByGun, GoldDecidesBetweenOneAndEight) {
    // Bet 1 is the lowest in the list, so with no gold there is nothing cheaper to change to and
    // the code is 1.
    self->setCurBetValue(1);
    self->iMy = 0;
    EXPECT_EQ(gun->CheckAttackCondition(), 1) << "lowest bet and no gold";
    // Bet 100 is too dear for 50 gold, but 10 and 1 are not, so the gun gives 8 and asks for a bet
    // change instead of giving up.
    self->setCurBetValue(100);
    self->iMy = 50;
    EXPECT_EQ(gun->CheckAttackCondition(), 8);
    EXPECT_EQ(sentOfType(9), 1);
    EXPECT_TRUE(self->m_bAutoChangeNearestBet);
    // Puts the dear bet back so that the same case is met again; the mark checked above is still
    // set.
    self->setCurBetValue(100);
    EXPECT_EQ(gun->CheckAttackCondition(), 8);
    EXPECT_EQ(sentOfType(9), 1) << "one change request until the answer";
    // The loaded through shot costs nothing.
    self->iMy = 0;
    self->iSpecialType = 1;
    EXPECT_EQ(gun->CheckAttackCondition(), 0);
}

TEST_F(ByGun, NoAimPointFiresNothing) {
    // Code 0 does not prove that a shot was sent: without an aim point the call also ends with 0.
    // That is why other tests count the requests as well.
    EXPECT_EQ(gun->JudgeAttack(), 0);
    EXPECT_TRUE(wire.empty());
}

TEST_F(ByGun, ShotRequestBytesAndIdsWrap) {
    // The ids run on from 247 to 248 and 249 and then start again at 1; 0 is not used.
    self->m_iNowShotMainID = 247;
    gun->m_pLastTargetPosition = {600, 300, 0};
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        // Without this the second pass would stop at the fire interval with code 2.
        ready();
        ASSERT_EQ(gun->JudgeAttack(), 0);
    }
    ASSERT_EQ(count(5), 4);
    for (const auto& w : wire)
        if (w.type == 5) ids.push_back(w.bytes[1]);
    EXPECT_EQ(ids, (std::vector<int>{248, 249, 1, 2}));
    const auto& b = wire.back().bytes;
    ASSERT_EQ(b.size(), 24u);
    // The low byte comes first. The angle depends on where the gun stands, so its two bytes are
    // copied into the expected message and only its range is checked.
    const int16_t angle = int16_t(b[2] | (b[3] << 8));
    // type, id, angle (i16), barrel, seat, 2 pad, bet (i64), special type, 7 pad
    std::vector<uint8_t> want{5, 2, b[2], b[3], 1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(b, want);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    // Each ordinary shot is shown at once: a shot record per request, bet taken.
    EXPECT_EQ(game->PendingShotCount(), 4u);
    // Four shots at bet 10 leave 960, taken without waiting for any answer.
    EXPECT_EQ(self->iMy, 1000 - 40);
}

TEST_F(ByGun, FireWithoutFlashOutsideNormalAndAttack) {
    // Fire reads the shot's seat and angle from the table's last shot, so that record is filled in
    // before the calls.
    table()->m_lastBaseShot = {};
    table()->m_lastBaseShot.iShotID = 3;
    table()->m_lastBaseShot.iPos = 0;
    table()->m_lastBaseShot.fAngleValue = 45;
    for (By_GunAnimStatus st : {By_GunAnimStatus::ENTER, By_GunAnimStatus::SPLIT, By_GunAnimStatus::DESTROY}) {
        // The status is forced by hand: in these three states a shot must still be recorded but
        // must not switch the gun to ATTACK.
        gun->m_status = st;
        gun->Fire(false, 1);
        EXPECT_EQ(gun->m_status, st);
    }
    gun->m_status = By_GunAnimStatus::NORMAL;
    gun->Fire(false, 1);
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::ATTACK);
    // Three shots from the loop and one from the normal state.
    EXPECT_EQ(game->PendingShotCount(), 4u) << "a shot record every time";
    EXPECT_NEAR(gun->gunBody->transform()->localEulerAngles().y, 45.0f, 0.01f);
}

TEST_F(ByGun, ShowAfterHideDoesNothingAndSplitStays) {
    // Hiding ends in DESTROY, and Show refuses to leave that state, so the body stays switched
    // off.
    gun->Hide();
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::DESTROY);
    gun->Show();
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::DESTROY);
    EXPECT_FALSE(gun->gunBody->activeSelf());
    // Set by hand to get out of DESTROY. From SPLIT, Show switches the body on but leaves the
    // status, so a running change effect is not cut short.
    gun->m_status = By_GunAnimStatus::SPLIT;
    gun->Show();
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::SPLIT);
    EXPECT_TRUE(gun->gunBody->activeSelf());
}

TEST_F(ByGun, FarSeatTurnedAndFarSlotMirrored) {
    // Seat 2 is drawn at slot 3, so the server seat and the drawing slot differ.
    addOtherGun(3);
    By_GunBase* far = guns()->GunAt(2);
    ASSERT_TRUE(far && far->gunBody && far->gunBaseBody);
    EXPECT_NEAR(far->gunBody->transform()->localEulerAngles().y, 180.0f, 0.01f);
    EXPECT_FLOAT_EQ(far->gunBaseBody->transform()->localScale().z, -1.0f);
    EXPECT_FALSE(far->m_bSelf);
}

TEST_F(ByGun, LostLockReplacedWithinOneFrameWithItsNotice) {
    auto* dead = addFish(3, 20, 0, 300, 300);
    auto* next = addFish(3, 21, 0, 700, 300);
    gun->SetLockedFish(1, dead);
    // Drops the notice of the first lock, so the one counted below belongs to the replacement.
    sent.clear();
    // Emptying the body information is enough to lose the target; the fish's status is left alone.
    dead->m_pFishBodyInfo = {};
    guns()->Update();
    EXPECT_EQ(self->lockedFish[1], next);
    ASSERT_EQ(sentOfType(70), 1);
    const auto& b = sent.back().bytes;
    const uint32_t word = uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
    // The fish id starts at bit 14 and the type at bit 2, so fish 21 of type 3 gives 344064 + 12 =
    // 344076; the sub id between them is 0 here.
    EXPECT_EQ(word, 21u << 14 | 3u << 2);
    // A lock turns the barrel toward the fish.
    guns()->Update();
    const Vector3 G = game->m_gunCamera->worldToScreenPoint(guns()->m_arrGunPos[0]);
    // The x distance comes first, so 0 degrees points along growing y and the angle grows toward
    // growing x. A target up and to the left by equal amounts gives -45, which becomes 315 to
    // match the transform's range.
    float want = std::atan2(700.0f - G.x, 300.0f - G.y) * 180.0f / 3.14159265f;
    if (want < 0) want += 360.0f;
    EXPECT_NEAR(gun->gunBody->transform()->localEulerAngles().y, want, 0.5f);
}

TEST_F(ByGun, SplitBarrelsByStatus) {
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    auto* split = dynamic_cast<By_SplitControl*>(guns()->GunAt(0));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->m_iShowGunNum, 3);
    // The normal gun is not replaced but taken in as the middle barrel, which is why the test can
    // go on using its pointer.
    EXPECT_EQ(split->m_noumenon.get(), gun);
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_EQ(guns()->GunAt(0), split) << "added twice changes nothing";
    auto* fish = addFish(3, 30, 0, 600, 500);
    split->SetLockedFish(3, fish);
    // Index 3 is no barrel of its own: for a lock it means all barrels shown, while Fire below has
    // nothing at position 3 and records no shot.
    EXPECT_EQ(self->lockedFish, (std::array<By_FishBase*, 3>{fish, fish, fish}));
    table()->m_lastBaseShot = {};
    split->Fire(false, 3);
    EXPECT_EQ(game->PendingShotCount(), 0u) << "no barrel at position 3";
    split->Fire(false, 2);
    EXPECT_EQ(game->PendingShotCount(), 1u);
    // Back to the normal gun with the player's bet and the barrel's rotation.
    gun->gunBody->transform()->setLocalEulerAngles({0, 30, 0});
    self->setCurBetValue(100);
    guns()->RemoveGunStatus(0, By_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_EQ(guns()->GunAt(0), gun);
    // The bet was changed on the player while the barrels were split; the normal gun takes it over
    // when it returns.
    EXPECT_EQ(gun->m_iBetValue, 100);
    EXPECT_NEAR(gun->gunBody->transform()->localEulerAngles().y, 30.0f, 0.01f);
}

TEST_F(ByGun, TwoBarrelsLockByIndexAndInTurn) {
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    auto* split = dynamic_cast<By_SplitControl*>(guns()->GunAt(0));
    ASSERT_NE(split, nullptr);
    auto* fish = addFish(3, 30, 0, 600, 500);
    split->SetLockedFish(2, fish);
    // With two barrels the one at index 2 is set aside, so a lock meant for it alone is dropped.
    EXPECT_EQ(self->lockedFish, (std::array<By_FishBase*, 3>{}));
    split->SetLockedFish(3, fish);
    // Index 3 reaches the two barrels in use and leaves the third entry empty.
    EXPECT_EQ(self->lockedFish, (std::array<By_FishBase*, 3>{fish, fish, nullptr}));
}

TEST_F(ByGun, PressHoldsAndReleaseMarksTheClick) {
    auto& input = engine::Platform::current().input;
    input.moveMouse(600, 300);
    input.pressMouse(0);
    // Each change of the input is followed by a snapshot before CheckControl reads it.
    input.snapshot();
    guns()->CheckControl();
    EXPECT_TRUE(guns()->m_bMouseHold);
    EXPECT_EQ(count(5), 1) << "holding fires";
    input.releaseMouse(0);
    input.snapshot();
    self->multiRemainFrame = 10;
    guns()->CheckControl();
    EXPECT_FALSE(guns()->m_bMouseHold);
    // With multiRemainFrame running, the release marks the first two barrels and leaves the third.
    // A mark stands for one press and is used up when its barrel fires.
    EXPECT_EQ(guns()->m_arrClickAttackMark, (std::array<bool, 3>{true, true, false}));
    // While the lock skill runs a press picks a fish instead of holding.
    self->lockRemainFrame = 100;
    input.pressMouse(0);
    input.snapshot();
    guns()->CheckControl();
    EXPECT_FALSE(guns()->m_bMouseHold);
}

TEST_F(ByGun, AutoFireEndsWhenNoBetIsAffordable) {
    auto* fish = addFish(3, 30, 0, 600, 500);
    gun->SetLockedFish(1, fish);
    // The lowest bet with no gold leads to code 1, the case in which no cheaper bet can help.
    self->setCurBetValue(1);
    self->iMy = 0;
    self->m_bAutoFire = true;
    guns()->m_bMouseHold = true;
    // The refused shot ends the hold and drops the lock, so auto fire does not go on trying at
    // this fish.
    guns()->ExecSendOneShot(0);
    EXPECT_FALSE(guns()->m_bMouseHold);
    EXPECT_EQ(self->lockedFish[1], nullptr);
    EXPECT_FALSE(self->m_bAutoChangeNearestBet);
}

}  // namespace

namespace {

// Runs the ByGun set-up, so a normal gun already stands at seat 0 when a support weapon takes its
// place.
class BySupportWeapon : public ByGun {};

TEST_F(BySupportWeapon, GoneAfterTheThrowOrAfterItsLife) {
    for (int i = 0; i < 2; ++i) {
        poolBody(By_Mine::kBodyPath);
        poolBody(By_Mine::kBasePath);
    }
    const int64_t start = By_GunBase::FireClockMs();
    // The arguments are the bet, whether it is the own player, the server seat, the slot and the
    // weapon's prop id.
    guns()->ChangeToSpeGun(10, true, 0, 0, By_Mine::kPropId);
    ASSERT_TRUE(guns()->m_arrSpeGun[0]);
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::DESTROY) << "the normal gun hidden";
    guns()->ThrowMine(0);
    EXPECT_FALSE(guns()->m_arrSpeGun[0]->gunBody) << "the mine body went back at the throw";
    guns()->m_arrSpeGunTime[0] = start - 1499;  // as if thrown 1,499 ms ago
    guns()->Update();
    EXPECT_TRUE(guns()->m_arrSpeGun[0]);
    // The limit is inclusive: 1,499 ms keeps the weapon and 1,500 ms removes it.
    guns()->m_arrSpeGunTime[0] = By_GunBase::FireClockMs() - 1500;
    guns()->Update();
    EXPECT_FALSE(guns()->m_arrSpeGun[0]);
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::NORMAL) << "the normal gun back";
    // Never thrown: 20,000 ms of life and the same 1,500 ms after it.
    guns()->ChangeToSpeGun(10, true, 0, 0, By_Nuclear::kPropId);
    ASSERT_TRUE(guns()->m_arrSpeGun[0]);
    // An unthrown weapon gets a time in the future. The same test of 1,500 ms past that time then
    // serves both cases, so it goes 21,500 ms after it was taken out.
    EXPECT_EQ(guns()->m_arrSpeGunTime[0] - By_GunBase::FireClockMs(), By_GunContain::kSpeGunLifeMs);
    // Prop id 999 would show a replacement at once, since the bomb could not stay in place.
    guns()->ChangeToSpeGun(10, true, 0, 0, 999);
    EXPECT_TRUE(dynamic_cast<By_Nuclear*>(guns()->m_arrSpeGun[0].get())) << "a second request keeps the weapon";
}

// Where the support weapons sit and slide: G the seat slot's gun position.
TEST_F(BySupportWeapon, MineStandsAtTheSeatAndTheBombSlidesInOnlyForItsOwner) {
    auto near = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; };
    for (int i = 0; i < 2; ++i) {
        // The child part is there to show that the layer reaches the children and not only the
        // body.
        poolBody(By_Mine::kBodyPath, 0, {"part"});
        poolBody(By_Mine::kBasePath);
        poolBody(By_Nuclear::kBodyPath, 0, {"effect_zhangdouji"});
    }
    const Vector3 G0 = guns()->m_arrGunPos[0];
    guns()->ChangeToSpeGun(10, true, 0, 0, By_Mine::kPropId);
    auto* mine = dynamic_cast<By_Mine*>(guns()->m_arrSpeGun[0].get());
    ASSERT_TRUE(mine && mine->gunBody && mine->gunBaseBody);
    EXPECT_TRUE(near(mine->gunBody->transform()->localPosition(), G0 + Vector3{0, 0.3f, 0.3f}));
    EXPECT_TRUE(mine->gunBody->activeSelf());
    EXPECT_EQ(mine->gunBody->layer(), 18);
    EXPECT_EQ(mine->gunBody->transform()->find("part")->sceneObject()->layer(), 18);
    EXPECT_TRUE(near(mine->gunBaseBody->transform()->localPosition(), G0));
    // Taken before Destroy, so that the base can still be followed while it slides away.
    engine::SceneObject* base = mine->gunBaseBody.get();
    mine->Destroy();
    // Six steps make 0.6 s, a little more than the 0.5 s slide, so the end position is certain to
    // be reached.
    host.stepFrames(6, 0.1);
    EXPECT_TRUE(near(base->transform()->localPosition(), G0 + Vector3{0, 0, -1.2f})) << "slid down in 0.5 s";
    EXPECT_EQ(mine->m_status, By_GunAnimStatus::DESTROY);

    // Another player's bomb: hidden until its throw shows it rising.
    addOtherGun(2);
    const Vector3 G2 = guns()->m_arrGunPos[2];
    // The resting offset less the way still to go: 0.3 - 0.7 = -0.4 in y and 0.3 - 0.587 = -0.287
    // in z.
    const Vector3 start = G2 + Vector3{0, 0.3f - 0.7f, 0.3f - 0.587f};
    guns()->ChangeToSpeGun(10, false, 2, 2, By_Nuclear::kPropId);
    auto* bomb = dynamic_cast<By_Nuclear*>(guns()->m_arrSpeGun[2].get());
    ASSERT_TRUE(bomb && bomb->gunBody);
    EXPECT_FALSE(bomb->gunBody->activeSelf());
    // A stranger's bomb lies on layer 11, while the own mine above lies on 18.
    EXPECT_EQ(bomb->gunBody->layer(), 11);
    EXPECT_FLOAT_EQ(bomb->gunBody->transform()->localScale().x, 2.0f);
    EXPECT_FALSE(bomb->gunBody->transform()->find("effect_zhangdouji")->sceneObject()->activeSelf());
    // 1.2 s is longer than the one-second slide of an own bomb, so a slide started by mistake
    // would show.
    host.stepFrames(12, 0.1);
    EXPECT_TRUE(near(bomb->gunBody->transform()->localPosition(), start)) << "no slide-in for another seat";
    bomb->OnThrow({});
    EXPECT_TRUE(bomb->gunBody->activeSelf());
    host.stepFrames(12, 0.1);
    // The throw lifts it from -0.4 to 0.765 in y and from -0.287 to 0.69 in z.
    EXPECT_TRUE(near(bomb->gunBody->transform()->localPosition(), G2 + Vector3{0, 0.3f + 0.465f, 0.3f + 0.39f}));

    // The own bomb slides up to the seat in a second.
    guns()->m_arrSpeGunTime[0] = 0;
    guns()->Update();
    ASSERT_FALSE(guns()->m_arrSpeGun[0]);
    guns()->ChangeToSpeGun(10, true, 0, 0, By_Nuclear::kPropId);
    auto* own = dynamic_cast<By_Nuclear*>(guns()->m_arrSpeGun[0].get());
    ASSERT_TRUE(own && own->gunBody);
    // Half of the one-second slide, so the height must lie strictly between the start, 0.4 below
    // the seat, and the seat itself.
    host.stepFrames(5, 0.1);
    const Vector3 half = own->gunBody->transform()->localPosition();
    EXPECT_GT(half.y, G0.y - 0.4f);
    EXPECT_LT(half.y, G0.y);
    host.stepFrames(6, 0.1);
    // The own bomb ends exactly at the seat's gun position, without the 0.3 offsets of the mine.
    EXPECT_TRUE(near(own->gunBody->transform()->localPosition(), G0));
}

TEST(ByMultiTouch, TouchesSplitAcrossBarrels) {
    // This test has no fixture, so it resets the shared platform itself, here and at its end.
    engine::Platform::reset();
    engine::Platform::current().app.platform = "android";
    auto& input = engine::Platform::current().input;
    MultiTouch mt;
    input.beginTouch(1, 10, 20);
    input.beginTouch(2, 30, 40);
    input.snapshot();
    mt.Update();
    EXPECT_EQ(mt.m_iCurTouchNum, 2);
    EXPECT_EQ(mt.GetMousePosition(0).x, 10);
    EXPECT_EQ(mt.GetMousePosition(1).x, 30);
    // With two touches the third barrel shares the second touch.
    EXPECT_EQ(mt.GetMousePosition(2).x, 30);
    EXPECT_TRUE(mt.GetMouseButtonDown(0, 2));
    EXPECT_FALSE(mt.GetMouseButtonDown(0, 3)) << "no fourth barrel";
    input.beginTouch(3, 50, 60);
    input.snapshot();
    mt.Update();
    // With three touches the first one goes to barrel 1, the middle one, the second to barrel 0
    // and the third to barrel 2. A touch that is still held can therefore change its barrel when
    // another begins.
    EXPECT_EQ(mt.GetMousePosition(1).x, 10);
    EXPECT_EQ(mt.GetMousePosition(0).x, 30);
    EXPECT_EQ(mt.GetMousePosition(2).x, 50);
    // A desktop build never changes its flags from touches.
    engine::Platform::current().app.platform = "windows";
    // A new object, so no flag is left over from the touches above, which are still down.
    MultiTouch desk;
    desk.Update();
    EXPECT_FALSE(desk.GetMouseButtonDown(0, 0));
    EXPECT_FALSE(desk.GetMouseButtonUp(0, 0));
    engine::Platform::reset();
}

TEST_F(ByGun, SplitLockPressesGoToTheBarrelsInTurn) {
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    auto* split = dynamic_cast<By_SplitControl*>(guns()->GunAt(0));
    ASSERT_NE(split, nullptr);
    self->lockRemainFrame = 100;
    // The turn starts at barrel 1, goes to 0 and comes back to 1, because only two barrels are
    // shown.
    self->waitForLockGunIndex = 1;
    setFish(3, 5);
    auto* fish = addFish(3, 30, 0, 600, 300);
    engine::Platform::current().input.moveMouse(600, 300);
    engine::Platform::current().input.snapshot();
    ASSERT_EQ(game->m_fishContain->getFishUnderMouse(), fish);
    // No button is pressed in this test: each direct call takes the fish under the pointer and
    // moves the turn on by one.
    EXPECT_TRUE(split->CheckWaitForLock());
    EXPECT_EQ(self->lockedFish[1], fish);
    EXPECT_EQ(self->waitForLockGunIndex, 0);
    EXPECT_TRUE(split->CheckWaitForLock());
    EXPECT_EQ(self->lockedFish[0], fish);
    EXPECT_EQ(self->waitForLockGunIndex, 1);
}


// Status effects and the seat marker's highlights, with the marker and status
// templates of the gun fixture folder.
TEST_F(ByGun, StatusEffectsSitOnTheMarkerAndOnlyTheOwnMarkerLightsUp) {
    // Points the loader at another folder; the unload drops what was already loaded, so the
    // templates come from the new root. Both are put back at the end, since the loader is shared.
    engine::BuiltinResources::main().setRoot((bytest::kContent / "fixtures" / "by_guns").string());
    engine::BuiltinResources::main().unloadAll();
    ASSERT_EQ(gun->m_weizhiEff.get(), nullptr) << "the game content has no marker";
    // The gun was built without a marker, so its extra parts are loaded again and the seat change
    // then puts the marker in place.
    gun->InitGunExtraRes();
    gun->ChangeSeat(0);
    ASSERT_NE(gun->m_weizhiEff.get(), nullptr);
    EXPECT_EQ(gun->m_weizhiEff->name(), "m_weizhiEff");
    engine::SceneObject* kb = gun->m_weizhiKbEff.get();
    engine::SceneObject* hy = gun->m_weizhiHyEff.get();
    ASSERT_TRUE(kb && hy);
    EXPECT_FALSE(kb->activeSelf());
    EXPECT_FALSE(hy->activeSelf());
    const Vector3 marker = gun->m_weizhiEff->transform()->position();
    const Vector3 barrel = gun->gunBody->transform()->position();
    // The own marker sits 0.4 before the barrel in z, and the far seat's below 0.4 behind it.
    EXPECT_NEAR(marker.z, barrel.z - 0.4f, 1e-4f);

    // status, template loads, kb lit, hy lit
    struct Case {
        int32_t status;
        bool effect, kbOn, hyOn;
    };
    // Status 5 has no template here, so it does not count as held although it still lights the kb
    // mark; 9 does neither.
    for (const Case& c : {Case{1, true, true, false}, Case{3, true, true, false}, Case{2, true, false, true},
                          Case{5, false, true, false}, Case{6, true, false, false}, Case{9, false, false, false}}) {
        gun->AddStatus(c.status);
        EXPECT_EQ(gun->InStatus(c.status), c.effect) << c.status;
        EXPECT_EQ(kb->activeSelf(), c.kbOn) << c.status;
        EXPECT_EQ(hy->activeSelf(), c.hyOn) << c.status;
        if (c.effect) {
            engine::SceneObject* eff = gun->m_dicStatus[c.status].get();
            ASSERT_NE(eff, nullptr);
            EXPECT_TRUE(eff->activeSelf());
            EXPECT_EQ(eff->transform()->parent(), gun->m_weizhiEff->transform()->parent());
            EXPECT_NEAR((eff->transform()->position() - marker).magnitude(), 0.0f, 1e-4f) << c.status;
        }
        // A reference that reads null once its object is destroyed, which lets the test look after
        // the status entry is gone.
        engine::Ref<engine::SceneObject> kept = c.effect ? gun->m_dicStatus[c.status] : engine::Ref<engine::SceneObject>{};
        gun->RemoveStatus(c.status);
        EXPECT_FALSE(gun->InStatus(c.status));
        EXPECT_FALSE(kb->activeSelf());
        EXPECT_FALSE(hy->activeSelf());
        // Destruction takes effect with the next step, so the reference is checked only after it.
        host.step(0.02);
        EXPECT_EQ(kept.get(), nullptr) << "the effect object is destroyed";
    }

    // A later seat move carries the status effects along.
    gun->AddStatus(6);
    gun->ChangeSeat(1);
    EXPECT_NEAR((gun->m_dicStatus[6]->transform()->position() - gun->m_weizhiEff->transform()->position()).magnitude(),
                0.0f, 1e-4f);

    // Another player's gun wears the plain marker: statuses show, nothing lights.
    addOtherGun(2);
    By_GunBase* far = guns()->GunAt(2);
    ASSERT_TRUE(far && far->m_weizhiEff);
    EXPECT_EQ(far->m_weizhiKbEff.get(), nullptr);
    EXPECT_NEAR(far->m_weizhiEff->transform()->position().z, far->gunBody->transform()->position().z + 0.4f, 1e-4f)
        << "the far side's marker sits 0.8 further";
    far->AddStatus(1);
    EXPECT_TRUE(far->InStatus(1));
    far->RemoveStatus(1);
    EXPECT_FALSE(far->InStatus(1));

    // The tear-down takes everything with it; the bodies go back to their pools.
    engine::Ref<engine::SceneObject> status6 = gun->m_dicStatus[6], marker6 = gun->m_weizhiEff, holder = gun->objParent;
    engine::SceneObject* barrel0 = gun->gunBody.get();
    gun->Destroy();
    EXPECT_TRUE(gun->m_dicStatus.empty());
    EXPECT_EQ(gun->m_status, By_GunAnimStatus::DESTROY);
    EXPECT_EQ(gun->gunBody.get(), nullptr);
    // A returned body is put at the end of its pool, so the last entry is the barrel just given
    // back.
    EXPECT_EQ(game->m_dicGOPool["by/game/gun_info/prefab/gun_barrel_0"].back().get(), barrel0);
    host.step(0.02);
    EXPECT_EQ(status6.get(), nullptr);
    EXPECT_EQ(marker6.get(), nullptr);
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_NE(game->m_dicGOPool["by/game/gun_info/prefab/gun_barrel_0"].back().get(), nullptr) << "the pooled barrel outlives its gun";
    engine::BuiltinResources::main().setRoot(bytest::kContent.string());
    engine::BuiltinResources::main().unloadAll();
}


TEST_F(ByGun, ALoadedThroughShotWaitsForTheServerAndMarksItsRequestOnlyWhenReminded) {
    gun->m_pLastTargetPosition = {600, 300, 0};
    // No gold at all, so only the loaded special shot can let the check pass.
    self->iMy = 0;
    self->iSpecialType = 1;
    for (bool remind : {false, true}) {
        // Also clears the pending mark that the first round leaves behind; without it the second
        // round would stop at code 5.
        ready();
        wire.clear();
        self->bRemindThroughShot = remind;
        ASSERT_EQ(gun->JudgeAttack(), 0) << "the loaded through shot costs nothing";
        ASSERT_EQ(count(5), 1);
        ASSERT_EQ(wire.back().bytes.size(), 24u);
        // The special type follows the eight-byte bet, which fills bytes 8 to 15.
        EXPECT_EQ(wire.back().bytes[16], remind ? 1 : 0) << "cSpShotType";
        EXPECT_EQ(game->PendingShotCount(), 0u) << "shown only with the server's echo";
        // Takes the interval out of the way, so 5 can only come from the request. An ordinary shot
        // clears its own request at once and would give no 5 here.
        self->lastShotTime.fill(0);
        EXPECT_EQ(gun->JudgeAttack(), 5) << "the barrel waits for the echo";
    }
}

TEST_F(ByGun, OnePressGivesTheAimOfLaterShots) {
    engine::Platform::current().input.moveMouse(300, 200);
    engine::Platform::current().input.snapshot();
    // The pointer's position alone is no aim; the call ends with 0 and sends nothing.
    EXPECT_EQ(gun->JudgeAttack(), 0);
    EXPECT_EQ(count(5), 0) << "no press, no hold, no earlier aim";
    // Stands in for a press on the middle barrel, the one that the normal gun uses.
    guns()->m_arrClickAttackMark[1] = true;
    ready();
    EXPECT_EQ(gun->JudgeAttack(), 0);
    EXPECT_EQ(count(5), 1);
    EXPECT_FALSE(guns()->m_arrClickAttackMark[1]) << "the press is used up";
    EXPECT_FLOAT_EQ(gun->m_pLastTargetPosition.x, 300.0f);
    const float yaw = gun->gunBody->transform()->localEulerAngles().y;
    engine::Platform::current().input.moveMouse(900, 600);
    engine::Platform::current().input.snapshot();
    // The pointer is moved and the barrel turned away, so the old angle can return only if the gun
    // aims at the stored point.
    gun->gunBody->transform()->setLocalEulerAngles({0, 0, 0});
    ready();
    EXPECT_EQ(gun->JudgeAttack(), 0);
    EXPECT_EQ(count(5), 2);
    EXPECT_NEAR(gun->gunBody->transform()->localEulerAngles().y, yaw, 0.01f) << "aimed at the pressed point again";
}

TEST_F(ByGun, ShotsDropTheFireTipTimerAndAskForTheLockTipAfterTenMore) {
    // The guide finds its parts by path, so root/right/btn_lock is built by hand.
    engine::SceneObject* go = engine::SceneObject::create("guide");
    engine::SceneObject::create("root", go->transform());
    engine::SceneObject::create("btn_lock", engine::SceneObject::create("right", go->transform()->find("root"))->transform());
    auto* guide = go->add<By_GuideUI>();
    guide->useLua = false;
    PropInfoMDef prop;
    prop.iPropID = 10301;
    prop.iPropNum = 1;
    By_UserInfo::AddProp(prop);
    const std::string fireKey = "show_fire_count_" + std::to_string(AppInfo::iUserId);
    const std::string lockKey = "show_lock_tip_" + std::to_string(AppInfo::iUserId);
    // The keys end in the user id, so they belong to the test's own user.
    engine::appPrefs().setInt(fireKey, 1);
    // Any id other than -1 would do; the first shot must put it back to -1.
    By_GuideUI::fireTimerId = 7;
    gun->m_pLastTargetPosition = {600, 300, 0};
    for (int shot = 1; shot <= 11; ++shot) {
        ready();
        ASSERT_EQ(gun->JudgeAttack(), 0);
        EXPECT_EQ(By_GuideUI::fireTimerId, -1);
        // The first shot only notes its number, 1; ten more bring the count to 11, where the lock
        // tip appears.
        EXPECT_EQ(guide->guideStatus, shot == 11 ? 5 : 0) << "shot " << shot;
    }
    EXPECT_EQ(guide->shotLimit, 1) << "counted from the first shot that asked";
    EXPECT_EQ(engine::appPrefs().getInt(lockKey, 0), 1);
    // Preferences outlive the test, so each key written on the way is removed, as are the prop and
    // the guide flags.
    engine::appPrefs().deleteKey(fireKey);
    engine::appPrefs().deleteKey(lockKey);
    engine::appPrefs().deleteKey("guide_step_" + std::to_string(AppInfo::iUserId));
    By_UserInfo::s_mapProps.clear();
    By_GuideUI::ResetFlags();
    engine::destroy(go);
}

TEST_F(ByGun, PhantomLookRightShiftAndPauseOfTheOwnGunOnly) {
    // The pooled barrel has only a fire point, so the two looks of barrel and base are added here.
    engine::SceneObject* plane = engine::SceneObject::create("gunInfo_plane", gun->gunBody->transform());
    engine::SceneObject* info1 = engine::SceneObject::create("gunInfo_1", plane->transform());
    engine::SceneObject* info2 = engine::SceneObject::create("gunInfo_2", plane->transform());
    engine::SceneObject* base1 = engine::SceneObject::create("gunBase_1", gun->gunBaseBody->transform());
    engine::SceneObject* base2 = engine::SceneObject::create("gunBase_2", gun->gunBaseBody->transform());
    // Forgets the plate found earlier, which shows that only the phantom look searches for it.
    gun->gunInfo = {};
    gun->SetUnreal(false);
    EXPECT_EQ(gun->gunInfo.get(), nullptr) << "the normal look needs no plate";
    gun->SetUnreal(true);
    EXPECT_EQ(gun->gunInfo.get(), plane);
    EXPECT_FALSE(info1->activeSelf());
    EXPECT_TRUE(info2->activeSelf());
    EXPECT_FALSE(base1->activeSelf());
    EXPECT_TRUE(base2->activeSelf());
    gun->SetUnreal(false);
    EXPECT_TRUE(info1->activeSelf());
    EXPECT_FALSE(info2->activeSelf());
    EXPECT_TRUE(base1->activeSelf());
    EXPECT_FALSE(base2->activeSelf());

    const Vector3 barrel = gun->gunBody->transform()->localPosition();
    const Vector3 base = gun->gunBaseBody->transform()->localPosition();
    gun->SetRight();
    // The second call must change nothing: m_bRight remembers the shift, so 0.3 is added once and
    // taken off once by SetCent.
    gun->SetRight();
    EXPECT_NEAR(gun->gunBody->transform()->localPosition().x, barrel.x + 0.3f, 1e-4f) << "shifted once";
    EXPECT_NEAR(gun->gunBaseBody->transform()->localPosition().x, base.x + 0.3f, 1e-4f);
    gun->SetCent();
    gun->SetCent();
    EXPECT_NEAR(gun->gunBody->transform()->localPosition().x, barrel.x, 1e-4f);
    EXPECT_FALSE(gun->m_bRight);

    addOtherGun(2);
    auto* far = dynamic_cast<By_AdvanceGun*>(guns()->GunAt(2));
    ASSERT_NE(far, nullptr);
    far->SetPauseFire(true);
    // A pause is ignored for a stranger's gun; only the own gun's fire is held by it.
    EXPECT_FALSE(far->m_bPauseFire);
    gun->SetPauseFire(true);
    EXPECT_EQ(gun->CheckAttackCondition(), 10);
    gun->SetPauseFire(false);
    EXPECT_EQ(gun->CheckAttackCondition(), 0);
}


TEST_F(ByGun, SplitChangeEffectSeatChangeAndHide) {
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    auto* split = dynamic_cast<By_SplitControl*>(guns()->GunAt(0));
    ASSERT_TRUE(split && split->m_leftGun && split->m_rightGun);
    // Left, middle, right: the same order as the player's locks.
    By_AdvanceGun* barrels[] = {split->m_leftGun.get(), gun, split->m_rightGun.get()};
    EXPECT_FALSE(split->m_rightGun->enabled()) << "two barrels: the right one is set aside";
    const Vector3 apart = split->m_leftGun->m_offsetPos - split->m_leftGun->m_orginPos;
    EXPECT_NEAR(apart.x, -0.83f, 1e-4f) << "the left barrel sits to the left";

    // The change effect pauses every barrel for 1.5 s.
    split->PlaySpareEff(2);
    for (By_AdvanceGun* b : barrels) {
        EXPECT_EQ(b->m_status, By_GunAnimStatus::SPLIT);
        EXPECT_TRUE(b->m_bPauseFire);
    }
    // The split control passes on the barrels' pause as code 10.
    EXPECT_EQ(split->JudgeAttack(), 10);
    // 1.4 s is still inside the effect, and the two steps after it pass 1.5 s.
    host.stepFrames(14, 0.1);
    EXPECT_EQ(split->m_status, By_GunAnimStatus::SPLIT);
    host.stepFrames(2, 0.1);
    EXPECT_EQ(split->m_status, By_GunAnimStatus::NORMAL);
    for (By_AdvanceGun* b : barrels) {
        EXPECT_EQ(b->m_status, By_GunAnimStatus::NORMAL);
        EXPECT_FALSE(b->m_bPauseFire);
    }

    // A seat change keeps the middle barrel shifted right.
    split->ChangeSeat(0);
    EXPECT_TRUE(gun->m_bRight);
    EXPECT_NEAR(gun->gunBody->transform()->localPosition().x, guns()->m_arrGunPos[0].x + 0.3f, 1e-4f);
    EXPECT_FALSE(split->m_rightGun->enabled());

    // A hide cancels a running change effect and frees the side barrels' locks.
    guns()->RemoveGunStatus(0, By_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    guns()->AddGunStatus(0, By_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    ASSERT_EQ(guns()->GunAt(0), split) << "the seat's control is reused";
    auto* fish = addFish(3, 30, 0, 600, 500);
    split->SetLockedFish(3, fish);
    // Started just before the status is removed, so the hide meets a running effect.
    split->PlaySpareEff(3);
    guns()->RemoveGunStatus(0, By_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_EQ(guns()->GunAt(0), gun);
    // The middle lock stays because the normal gun goes on using index 1.
    EXPECT_EQ(self->lockedFish, (std::array<By_FishBase*, 3>{nullptr, fish, nullptr}));
    EXPECT_FALSE(gun->m_bRight) << "the normal gun is centred again";
    // Two seconds would be enough for the effect to finish; the unchanged status shows that it was
    // cancelled.
    host.stepFrames(20, 0.1);
    EXPECT_EQ(split->m_status, By_GunAnimStatus::SPLIT) << "the cancelled effect never ends it";
}


TEST_F(ByGun, BarrelSkinsChangeKeepingTheTurn) {
    const std::string cross = "by/game/gun_info/prefab/gun_crossgun";
    auto barrel = [&](const std::string& key) {
        engine::SceneObject* b = poolBody(key, 0, {"fire", "gunInfo_plane"});
        // The glow starts switched off, so finding it on later proves that the skin change lit it.
        engine::SceneObject::create("gunInfo_eff", b->transform()->find("gunInfo_plane"))->setActive(false);
        return b;
    };
    engine::SceneObject* three = barrel("by/game/gun_info/prefab/gun_barrel_3");
    engine::SceneObject* crossBody = barrel(cross);
    engine::SceneObject* old = gun->gunBody.get();
    gun->gunBody->transform()->setLocalEulerAngles({0, 30, 0});
    // Both helpers read the gun's present body at each call, because the skin changes replace it.
    auto yaw = [&] { return gun->gunBody->transform()->localEulerAngles().y; };
    auto glow = [&] { return gun->gunBody->transform()->find("gunInfo_plane/gunInfo_eff")->sceneObject()->activeSelf(); };

    gun->ReInitGunBody(3);
    ASSERT_EQ(gun->gunBody.get(), three);
    EXPECT_TRUE(three->activeSelf());
    EXPECT_NEAR(yaw(), 30.0f, 0.01f);
    EXPECT_TRUE(glow());
    EXPECT_FALSE(old->activeSelf());
    gun->SetThroughGunEffectShow(false);
    EXPECT_TRUE(glow()) << "only the through-shot barrel";
    auto pooledLast = [&](const std::string& key) {
        auto& pool = game->m_dicGOPool[key];
        // An empty pool gives null instead of reading a last entry that is not there.
        return pool.empty() ? nullptr : pool.back().get();
    };
    EXPECT_EQ(pooledLast("by/game/gun_info/prefab/gun_barrel_0"), old) << "the old skin back in its pool";

    self->bThrough = true;
    // Skin 5 is asked for but not used: while bThrough holds, the cross gun wins over the number.
    gun->ReInitGunBody(5);
    ASSERT_EQ(gun->gunBody.get(), crossBody) << "a through shot wears the cross gun";
    EXPECT_EQ(crossBody->name(), "gun_crossgun");
    EXPECT_NEAR(yaw(), 30.0f, 0.01f);
    gun->SetThroughGunEffectShow(false);
    EXPECT_FALSE(glow());
    gun->SetThroughGunEffectShow(true);
    EXPECT_TRUE(glow());
    self->bThrough = false;

    self->curWeaponId = 0;
    gun->ChangeNormalGunBody();
    // Compared by name, since several equal barrels are pooled and any of them may be handed out.
    EXPECT_EQ(gun->gunBody->name(), "by/game/gun_info/prefab/gun_barrel_0") << "a body of the player's own weapon";
    EXPECT_EQ(pooledLast(cross), crossBody) << "the cross gun back under its own path";
}

TEST_F(ByGun, BetChangeShowsThePlayersBetOnTheTutorial) {
    engine::SceneObject* go = engine::SceneObject::create("guide");
    engine::SceneObject* num = engine::SceneObject::create("root", go->transform());
    for (const char* name : {"bottom", "gun", "gun_info", "bet", "num"})
        num = engine::SceneObject::create(name, num->transform());
    auto* label = num->add<engine::Label>();
    go->add<By_GuideUI>()->useLua = false;
    self->setCurBetValue(100);
    gun->ChangeBet(5);
    EXPECT_EQ(label->text(), "100") << "the player's bet, not the argument";
    engine::destroy(go);
}


TEST_F(ByGun, ALockOnAFishWiderThanItsWordSendsNoNotice) {
    // The type has seven bits in the notice, so 127 is the largest that fits and 200 does not.
    auto* wide = addFish(200, 20, 0, 300, 300);
    sent.clear();
    gun->SetLockedFish(1, wide);
    EXPECT_EQ(self->lockedFish[1], wide) << "the lock itself holds";
    EXPECT_EQ(sentOfType(70), 0);
    // Both fields at their limits: type 127 fills seven bits and sub id 31 fills five.
    auto* fits = addFish(127, 20, 31, 300, 300);
    gun->SetLockedFish(1, fits);
    EXPECT_EQ(sentOfType(70), 1);
}

}  // namespace
