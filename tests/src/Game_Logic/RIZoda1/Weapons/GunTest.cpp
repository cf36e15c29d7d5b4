/*
 * Drives the guns of a weapon table through aiming, locking, firing and swapping, and checks the
 * answer codes, the messages sent and the objects shown. A test seats the guns, clears the
 * player's state, sets what it needs and then calls the gun or its container. A shot request
 * passes the fire check before it is sent, and a started shot appears on the shot control's list
 * after sc->Update(). Tests that read messages connect before they seat the guns. Adding or
 * removing a multi-gun status can replace the object at the seat, so ownGun() has to be asked
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WeaponFixture.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_AdvanceGun.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitControl.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_SplitGun.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"

namespace {

using namespace rzweap;

class RiZoda1Guns : public WeaponTable {
public:
    // Null when the object at the own seat is of another type or the seat is empty.
    RiZoda1_AdvanceGun* advance() { return dynamic_cast<RiZoda1_AdvanceGun*>(ownGun()); }
    // Puts the player back where nothing stops a shot: 100000 coins, bet index 2, no pending
    // request and no shot time. The guns must be seated first, because the last line writes
    // through advance(). Locked fish, auto fire, the lock and multi-gun frames and the shot id
    // counter are left as they are, so a test that sets them has to reset them itself.
    void fresh() {
        auto& p = *self;
        p.waitForLockFish = {};
        p.shotBeingRequested = {};
        // A last shot time of 0 lies far enough back to pass the firing interval.
        p.lastShotTime = {};
        p.changingGunRequested = p.bThrough = p.m_bAlreadyChangeBetReq = p.m_bAutoChangeNearestBet = false;
        p.iMy = 100000;
        p.curBetIndex = 2;
        p.m_iFireBuffState = p.iSpecialType = p.rageRemainFrame = p.m_lWindBuffState = 0;
        table().m_playerShotNumArr = {};
        table().m_screenStatus = RiZoda1_TollGateStatus::NORMAL;
        advance()->m_bPauseFire = false;
    }
    // The snapshot makes the new position current at once, without stepping a frame.
    static void pointer(float x, float y) {
        auto& in = engine::Platform::current().input;
        in.moveMouse(x, y);
        in.snapshot();
    }
};

TEST_F(RiZoda1Guns, TheFireCheckAnswersTheFirstRefusalInItsOrder) {
    seatGuns();
    const int64_t now = RiZoda1_GunBase::FireClockMs();
    struct Case {
        const char* what;
        std::function<void(RiZoda1Guns&)> set;
        int32_t code;
    };
    // The centre barrel, index 1, is the one asked, so a request pending on barrel 0 does not stop
    // it. Code 0 allows the shot. The shot times are counted back from one clock reading: 330 ms
    // is the plain interval and 200 ms the one in rage, while blessing 1 shortens the plain one to
    // 260 ms. The bet at index 2 is 100, so fire buff 2 needs 3 * 100 = 300 coins, and 299 are
    // refused.
    const std::vector<Case> cases = {
        {"free to fire", [](RiZoda1Guns&) {}, 0},
        {"paused", [](RiZoda1Guns& t) { t.advance()->m_bPauseFire = true; }, 10},
        {"waits for a lock pick", [](RiZoda1Guns& t) { t.self->waitForLockFish[1] = true; }, 7},
        {"gun change asked", [](RiZoda1Guns& t) { t.self->changingGunRequested = true; }, 6},
        {"shot being asked", [](RiZoda1Guns& t) { t.self->shotBeingRequested[1] = true; }, 5},
        {"another barrel's request", [](RiZoda1Guns& t) { t.self->shotBeingRequested[0] = true; }, 0},
        {"20 in flight", [](RiZoda1Guns& t) { t.table().m_playerShotNumArr[1] = 20; }, 4},
        {"19 in flight", [](RiZoda1Guns& t) { t.table().m_playerShotNumArr[1] = 19; }, 0},
        {"fish leave", [](RiZoda1Guns& t) { t.table().m_screenStatus = RiZoda1_TollGateStatus::ALL_FISH_LEAVE; }, 3},
        {"329 ms", [now](RiZoda1Guns& t) { t.self->lastShotTime[1] = now - 329; }, 2},
        {"330 ms", [now](RiZoda1Guns& t) { t.self->lastShotTime[1] = now - 330; }, 0},
        {"rage 199 ms", [now](RiZoda1Guns& t) { t.self->rageRemainFrame = 5, t.self->lastShotTime[1] = now - 199; }, 2},
        {"rage 200 ms", [now](RiZoda1Guns& t) { t.self->rageRemainFrame = 5, t.self->lastShotTime[1] = now - 200; }, 0},
        {"blessing 1, 259 ms", [now](RiZoda1Guns& t) { t.self->m_lWindBuffState = 1, t.self->lastShotTime[1] = now - 259; }, 2},
        {"blessing 1, 260 ms", [now](RiZoda1Guns& t) { t.self->m_lWindBuffState = 1, t.self->lastShotTime[1] = now - 260; }, 0},
        {"blessing 2, 219 ms", [now](RiZoda1Guns& t) { t.self->m_lWindBuffState = 2, t.self->lastShotTime[1] = now - 219; }, 2},
        {"rage blessing 1, 179 ms",
         [now](RiZoda1Guns& t) { t.self->rageRemainFrame = 1, t.self->m_lWindBuffState = 1, t.self->lastShotTime[1] = now - 179; }, 2},
        {"rage blessing 2, 150 ms",
         [now](RiZoda1Guns& t) { t.self->rageRemainFrame = 1, t.self->m_lWindBuffState = 2, t.self->lastShotTime[1] = now - 150; }, 0},
        {"through shot flies", [](RiZoda1Guns& t) { t.self->bThrough = true; }, 9},
        {"fire buff 2 needs three bets", [](RiZoda1Guns& t) { t.self->m_iFireBuffState = 2, t.self->iMy = 299; }, 1},
        {"three bets are enough", [](RiZoda1Guns& t) { t.self->m_iFireBuffState = 2, t.self->iMy = 300; }, 0},
        {"fire buff 1 is one bet", [](RiZoda1Guns& t) { t.self->m_iFireBuffState = 0, t.self->iMy = 100; }, 0},
        {"a held through shot is free", [](RiZoda1Guns& t) { t.self->iSpecialType = 1, t.self->iMy = 0; }, 0},
        {"no lower bet", [](RiZoda1Guns& t) { t.self->curBetIndex = 0, t.self->iMy = 0; }, 1},
    };
    for (const Case& c : cases) {
        // The state is shared between the rows, so without this a condition set by one case would
        // also stop the next.
        fresh();
        c.set(*this);
        EXPECT_EQ(ownGun()->CheckAttackCondition(), c.code) << c.what;
    }
}

TEST_F(RiZoda1Guns, ShortOfCoinsAsksForTheNearestAffordableBetUnlessOneIsPending) {
    seatGuns();
    fresh();
    // Index 2 costs 100 and index 1 costs 10, so with 50 coins index 1 is the nearest bet the
    // player can pay.
    self->iMy = 50;  // 100 is too much, 10 is not
    // Code 8 refuses this shot even though the bet is lowered during the call; the check has to be
    // asked again to allow a shot at the new bet.
    EXPECT_EQ(ownGun()->CheckAttackCondition(), 8);
    EXPECT_TRUE(self->m_bAutoChangeNearestBet);
    EXPECT_EQ(self->curBetIndex, 1);  // the request takes effect at once
    EXPECT_EQ(ownGun()->CheckAttackCondition(), 0);

    fresh();
    self->iMy = 50;
    self->m_bAlreadyChangeBetReq = true;
    // While a bet change is pending the answer is still 8, but no second request is made and the
    // bet index stays.
    EXPECT_EQ(ownGun()->CheckAttackCondition(), 8);
    EXPECT_FALSE(self->m_bAutoChangeNearestBet);
    EXPECT_EQ(self->curBetIndex, 2);
}

// Message 5 as the table reads it, with the local echo that shows the own
// shot at once and takes the bet (times the fire multiple) off the player.
TEST_F(RiZoda1Guns, AShotRequestGoesOutAndTheOwnShotShowsAtOnce) {
    connect();
    seatGuns();
    fresh();
    // 249 is the last id in use, so the next shot takes id 1, which is the second byte of the
    // message below.
    self->m_iNowShotMainID = 249;
    self->m_iFireBuffState = 2;
    gc->m_arrClickAttackMark[1] = true;
    pointer(100, 100);
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    // JudgeAttack uses the click mark up, so one click gives one shot.
    EXPECT_FALSE(gc->m_arrClickAttackMark[1]);
    EXPECT_EQ(ownGun()->m_pLastTargetPosition, (engine::Vector3{100, 100, 0}));
    auto sent = received(5, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The message is 24 bytes long: 8 bytes of header with the shot id in byte 1, the bet of 100
    // in bytes 8 to 15, the special shot type in byte 16 and the multiplier in byte 17.
    Bytes want = {5, 1, 0, 0, 1, 1, 0, 0};
    put<int64_t>(want, 100);
    want.insert(want.end(), {0, 2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(sent[0], want);
    // Buff 2 sends a multiplier of 2 but costs three bets of 100.
    EXPECT_EQ(self->iMy, 100000 - 300);
    EXPECT_FALSE(self->shotBeingRequested[1]);  // the echo answered it
    EXPECT_EQ(self->m_iRequestShotNum, 1);
    EXPECT_EQ(self->iTotalShotNum, 1);
    // The echo has started the shot, but it joins the list with this update.
    sc->Update();
    ASSERT_EQ(sc->m_listShots.size(), 1u);
    EXPECT_EQ(sc->m_listShots[0]->GetShotID(), 1);
    EXPECT_EQ(sc->m_listShots[0]->m_cBetMultiply, 2);
    EXPECT_EQ(table().m_playerShotNumArr[kOwnSeat], 1);

    // A fire buff of 3 or more sends a multiplier of 1.
    self->m_iFireBuffState = 3;
    // Moves the last shot 400 ms further back, past the 330 ms interval, so the test need not
    // wait.
    self->lastShotTime[1] -= 400;
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    // received gives the messages of this type from the start of the connection, so the new one is
    // at index 1.
    sent = received(5, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1][1], 2);
    EXPECT_EQ(sent[1][17], 1);
}

TEST_F(RiZoda1Guns, ASentShotStopsTheGuidesFireReminderAndAsksForTheLockTip) {
    connect();
    seatGuns();
    fresh();
    int tips = 0;
    // The 77 stands for a running reminder; sending a shot sets it to -1.
    RiZoda1_WeaponHooks::fireTimerId = 77;
    RiZoda1_WeaponHooks::isShowedLock = [] { return false; };
    RiZoda1_WeaponHooks::showLock = [&] { ++tips; };
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    EXPECT_EQ(RiZoda1_WeaponHooks::fireTimerId, -1);
    EXPECT_EQ(tips, 1);
    RiZoda1_WeaponHooks::isShowedLock = [] { return true; };
    // Opens the firing interval again, so the tip count stays at 1 because of the hook's answer
    // and not because the shot was refused.
    self->lastShotTime[1] -= 1000;
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    EXPECT_EQ(tips, 1);
    // A held through shot waits for the server's echo: nothing is shown yet.
    self->iSpecialType = 1;
    self->bRemindThroughShot = true;
    self->lastShotTime[1] -= 1000;
    const int64_t coins = self->iMy;
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    // The request stays open and the coins stay the same, unlike a plain shot, which its local
    // echo settles within the call.
    EXPECT_TRUE(self->shotBeingRequested[1]);
    EXPECT_EQ(self->iMy, coins);
    EXPECT_EQ(only("ui.SelfCancelAuto"), (std::vector<std::string>{"ui.SelfCancelAuto 42"}));
    const auto sent = received(5, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2][16], 1);  // cSpShotType
}

// A locked barrel turns toward its fish on the screen; a far seat seen from
// the near side turns half round more.
TEST_F(RiZoda1Guns, ALockedGunTurnsTowardItsFish) {
    seatGuns();
    contain->m_fishCamera = camera();
    contain->m_gunCamera = camera();
    RiZoda1_FishBase* fish = addFish(7, 1000);
    const engine::Vector3 gun = contain->m_gunCamera->worldToScreenPoint(gc->m_arrGunPos[kOwnSeat]);
    // The target is 100 pixels right of and 100 above the gun, which is a 45 degree turn. The 10
    // is the distance from the camera that screenToWorldPoint needs.
    const engine::Vector3 target = {gun.x + 100, gun.y + 100, 10};
    fish->m_pFishBodyInfo->transform()->setPosition(contain->m_fishCamera->screenToWorldPoint(target));
    ownGun()->SetLockedFish(1, fish);
    ownGun()->UtGun();
    EXPECT_NEAR(ownGun()->gunBody->transform()->localEulerAngles().y, 45, 0.5);
    RiZoda1_GunBase* far = gc->GunAt(kOtherSeat);
    far->SetLockedFish(1, fish);
    const engine::Vector3 farGun = contain->m_gunCamera->worldToScreenPoint(gc->m_arrGunPos[kOtherSeat]);
    fish->m_pFishBodyInfo->transform()->setPosition(
        contain->m_fishCamera->screenToWorldPoint({farGun.x - 100, farGun.y + 100, 10}));
    far->UtGun();
    // 100 pixels to the left and 100 up is 315 degrees, and the half turn of the far seat brings
    // it to 135.
    EXPECT_NEAR(far->gunBody->transform()->localEulerAngles().y, 315 - 180, 0.5);
}

TEST_F(RiZoda1Guns, AShotRequestThatCannotBeSentLeavesTheBarrelFree) {
    seatGuns();  // no socket
    fresh();
    // The 0 says that no check refused the shot, not that a message left.
    EXPECT_EQ(ownGun()->JudgeAttack(), 0);
    // The failed send takes back the request mark and sets no shot time, so the next check is free
    // at once.
    EXPECT_FALSE(self->shotBeingRequested[1]);
    EXPECT_EQ(self->lastShotTime[1], 0);
    EXPECT_EQ(ownGun()->CheckAttackCondition(), 0);
    EXPECT_EQ(log.count("shot request not sent"), 1);
}

TEST_F(RiZoda1Guns, AnAimOffTheBoardKeepsTheLastAim) {
    seatGuns();
    fresh();
    const engine::Vector3 start = ownGun()->m_pLastTargetPosition;
    // Before the first aim the gun points at the middle of the screen.
    EXPECT_EQ(start, (engine::Vector3{float(RiZoda1_FishParam::w_Screen()) / 2, float(RiZoda1_FishParam::h_Screen()) / 2, 0}));
    gc->m_bMouseHold = true;
    // The three points lie past the left, bottom and right edges, each with its other coordinate
    // on the board.
    for (auto [x, y] : {std::pair{-5.0f, 100.0f}, {100.0f, -1.0f}, {float(RiZoda1_FishParam::w_Screen()) + 1, 10.0f}}) {
        pointer(x, y);
        // Cleared before each round so that neither an open request nor the interval can refuse
        // the shot before the aim is looked at.
        self->shotBeingRequested = {};
        self->lastShotTime = {};
        EXPECT_EQ(ownGun()->JudgeAttack(), 0);
        EXPECT_EQ(ownGun()->m_pLastTargetPosition, start) << x << "," << y;
    }
}

TEST_F(RiZoda1Guns, ShotIdsRunTo249AndStartAgainAt1) {
    // From 248 the next id is 249, and the one after it wraps to 1, skipping 0.
    self->m_iNowShotMainID = 248;
    EXPECT_EQ(self->GetShotMainID(), 249);
    EXPECT_EQ(self->GetShotMainID(), 1);
}

TEST_F(RiZoda1Guns, ShowRightAfterHideLeavesTheGunHidden) {
    seatGuns();
    RiZoda1_GunBase* gun = ownGun();
    ASSERT_TRUE(gun->gunBody);
    gun->Show();
    EXPECT_EQ(gun->CurGunStatus(), RiZoda1_GunAnimStatus::NORMAL);
    gun->Hide();
    // Hide has put the gun into DESTROY, and Show does not lead out of that state.
    gun->Show();
    EXPECT_EQ(gun->CurGunStatus(), RiZoda1_GunAnimStatus::DESTROY);
    EXPECT_FALSE(gun->gunBody->activeSelf());
    EXPECT_FALSE(gun->enabled());
    // A new Init is what makes the gun usable again; after it Show works as it did at first.
    gun->Init(100, kOwnSeat, kOwnSeat, gc->m_gunContain.get());
    gun->Show();
    EXPECT_EQ(gun->CurGunStatus(), RiZoda1_GunAnimStatus::NORMAL);
    EXPECT_TRUE(gun->gunBody->activeSelf());
}

// Game 550 turns the far seats' barrels and mirrors their bases.
TEST_F(RiZoda1Guns, FarSeatsOfGame550FaceTheOtherWay) {
    auto far = std::make_shared<RiZoda1_PlayerNode>();
    far->cTableNumExtra = 3;
    table().SetPlayerNode(3, far);
    gc->AddGun(10, 3, 3);
    RiZoda1_GunBase* gun = gc->GunAt(3);
    ASSERT_TRUE(gun->gunBody && gun->gunBaseBody);
    EXPECT_NEAR(gun->gunBody->transform()->localEulerAngles().y, 180, 0.01);
    // The base is mirrored along z by its scale, while the barrel is turned, so the two are
    // checked in different ways.
    EXPECT_EQ(gun->gunBaseBody->transform()->localScale(), (engine::Vector3{1, 1, -1}));
    EXPECT_FALSE(gun->m_bSelf);
    // The guns are not seated in this test, so the own seat may be empty, and the check allows for
    // that.
    EXPECT_TRUE(ownGun() == nullptr || ownGun()->m_bSelf);
}

// Message 70 for the own gun's lock: sub << 9 | main << 14 | type << 2, and
// in game 56 the type in its own field instead.
TEST_F(RiZoda1Guns, LockingAFishSendsTheLockNotice) {
    connect();
    seatGuns();
    RiZoda1_FishBase* fish = addFish(7, 1000);
    ASSERT_TRUE(fish);
    fish->m_iSubID = 3;
    ownGun()->SetLockedFish(1, fish);
    EXPECT_EQ(self->lockedFish[1].get(), fish);
    gc->GunAt(kOtherSeat)->SetLockedFish(1, fish);  // another seat's lock is not sent
    auto sent = received(70, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = {70, 1, 1, 0};
    // Main id 1000, sub id 3 and type 7 give 16384000 + 1536 + 28 = 16385564. The type starts at
    // bit 2 and the sub id at bit 9, so a type above 127 would run into the sub id.
    put<uint32_t>(want, (1000u << 14) | (3u << 9) | (7u << 2));
    // This last field stays 0 here; in game 56 it carries the type.
    put<int32_t>(want, 0);
    EXPECT_EQ(sent[0], want);

    RiZoda1_GlobalData::GAME_ID = 56;
    // Locking the same fish again sends a second notice, so a repeated lock is not filtered out.
    ownGun()->SetLockedFish(1, fish);
    sent = received(70, 2);
    ASSERT_EQ(sent.size(), 2u);
    want = {70, 1, 1, 0};
    put<uint32_t>(want, (1000u << 14) | (3u << 9));
    put<int32_t>(want, 7);
    EXPECT_EQ(sent[1], want);
}

TEST_F(RiZoda1Guns, ALockWhoseFishLostItsBodyIsDroppedWhenNoOtherIsProposed) {
    seatGuns();
    RiZoda1_FishBase* fish = addFish(7, 1000);
    ownGun()->SetLockedFish(1, fish);
    ownGun()->UtGun();
    // With its body in place the fish stays locked through an update, so the drop further down
    // comes from the missing body alone.
    EXPECT_EQ(self->lockedFish[1].get(), fish);
    fish->m_pFishBodyInfo = {};
    // The fish container proposes none while no fish can be seen.
    ASSERT_EQ(contain->m_fishContain->FindNewLockFish(), nullptr);
    ownGun()->UtGun();
    EXPECT_EQ(self->lockedFish[1].get(), nullptr);
}

TEST_F(RiZoda1Guns, AStatusShowsItsEffectAndTheOwnMarkerPart) {
    seatGuns();
    RiZoda1_GunBase* gun = ownGun();
    ASSERT_TRUE(gun->m_weizhiKbEff && gun->m_weizhiHyEff);
    // Status 3 goes with the Kb part and status 4 with the Hy part; each shows or hides its own
    // part, and both can be on together.
    gun->AddStatus(3);
    EXPECT_TRUE(gun->InStatus(3));
    EXPECT_TRUE(gun->m_weizhiKbEff->activeSelf());
    EXPECT_FALSE(gun->m_weizhiHyEff->activeSelf());
    gun->AddStatus(4);
    EXPECT_TRUE(gun->m_weizhiHyEff->activeSelf());
    gun->RemoveStatus(3);
    EXPECT_FALSE(gun->InStatus(3));
    EXPECT_FALSE(gun->m_weizhiKbEff->activeSelf());
    // Another seat's marker has no parts.
    EXPECT_FALSE(gc->GunAt(kOtherSeat)->m_weizhiKbEff);
}

TEST_F(RiZoda1Guns, TheThroughBarrelReplacesTheWeaponAndComesBack) {
    seatGuns();
    RiZoda1_GunBase* gun = ownGun();
    // Replaces gunBody with another object, so a pointer to the old body must not be kept across
    // this call.
    gun->ChangeThroughGunBody();
    ASSERT_TRUE(gun->gunBody);
    EXPECT_EQ(gun->gunBody->name(), "gun_crossgun");
    gun->SetThroughGunEffectShow(false);
    EXPECT_FALSE(gun->gunBody->transform()->find("gun_scale/gunInfo_plane/gunInfo_eff")->sceneObject()->activeSelf());
    self->iSpecialType = 1;  // a held through shot keeps the through barrel
    // Asks for gun 3, but the held through shot has priority and the barrel stays.
    gun->ReInitGunBody(3);
    EXPECT_EQ(gun->gunBody->name(), "gun_crossgun");
    self->iSpecialType = 0;
    gun->ChangeNormalGunBody();
    EXPECT_NE(gun->gunBody->name(), "gun_crossgun");
    // The through barrel went back to the pool under its model path and was not destroyed.
    EXPECT_EQ(contain->PooledCount(RiZoda1_EditorPath::GUN_MODEL_PATH + "gun_crossgun"), 1u);
}

// ---- the gun container ----

class RiZoda1GunContain : public RiZoda1Guns {
public:
    // A button in the middle of the screen.
    void button() {
        auto* canvasObj = engine::SceneObject::createWith<engine::RectTransform>("Canvas");
        canvasObj->add<engine::Canvas>();
        // The pointer finds the button through this raycaster and the image added below; without
        // either of them the press would fall through to the board.
        canvasObj->add<engine::GraphicRaycaster>();
        auto* btn = engine::SceneObject::createWith<engine::RectTransform>("btn", canvasObj->transform());
        dynamic_cast<engine::RectTransform*>(btn->transform())->setSizeDelta({100, 100});
        btn->add<engine::Image>();
    }
    // Moves the pointer first and then changes the button, so the press or release happens at the
    // new place. The frame step makes it visible as an event to the next CheckControl.
    void touch(float x, float y, bool down) {
        auto& in = engine::Platform::current().input;
        in.moveMouse(x, y);
        if (down) in.pressMouse(0);
        else in.releaseMouse(0);
        host.step(0.02);
    }
};

TEST_F(RiZoda1GunContain, APressOverAButtonNeitherHoldsNorFiresAndItsReleaseMarksNothing) {
    seatGuns();
    fresh();
    button();
    const float cx = float(engine::Platform::current().screen.width()) / 2;
    const float cy = float(engine::Platform::current().screen.height()) / 2;
    touch(cx, cy, true);
    ASSERT_TRUE(RiZoda1_GameContain::IsPointerOverGameObject());
    gc->CheckControl();
    // The whole journal is compared, so any further interface call during the press would fail
    // here.
    EXPECT_EQ(journal, (std::vector<std::string>{"ui.onMouseButtonDown"}));
    // The press is remembered as one over the interface until the release, which is why the
    // release sets no click mark.
    EXPECT_TRUE(gc->bPointerOver);
    EXPECT_FALSE(gc->m_bMouseHold);
    EXPECT_EQ(self->lastShotTime[1], 0);
    touch(cx, cy, false);
    gc->CheckControl();
    EXPECT_EQ(journal, (std::vector<std::string>{"ui.onMouseButtonDown", "ui.onMouseButtonUp"}));
    // The marks stand for the left, centre and right barrel in that order.
    EXPECT_EQ(gc->m_arrClickAttackMark, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(gc->bPointerOver);
}

TEST_F(RiZoda1GunContain, AReleaseOverTheBoardWithTheMultiGunSkillMarksTheCentreAndLeftBarrels) {
    seatGuns();
    fresh();
    self->multiRemainFrame = 40;
    self->m_bAutoFireFirst = true;
    touch(100, 100, true);
    gc->CheckControl();
    EXPECT_TRUE(gc->m_bMouseHold);
    // A press on the board also clears the first-shot flag of auto fire.
    EXPECT_FALSE(self->m_bAutoFireFirst);
    touch(100, 100, false);
    gc->CheckControl();
    EXPECT_FALSE(gc->m_bMouseHold);
    EXPECT_EQ(gc->m_arrClickAttackMark, (std::array<bool, 3>{true, true, false}));
    self->multiRemainFrame = 0;
    // The marks outlive the CheckControl that set them, so they are cleared by hand before the
    // second tap.
    gc->m_arrClickAttackMark = {};
    // No CheckControl runs between press and release here, so the release alone is enough to mark
    // the centre barrel.
    touch(100, 100, true);
    touch(100, 100, false);
    gc->CheckControl();
    EXPECT_EQ(gc->m_arrClickAttackMark, (std::array<bool, 3>{false, true, false}));
}

TEST_F(RiZoda1GunContain, WithAutoFireCode1CancelsAutoAndCode8KeepsEverything) {
    seatGuns();
    fresh();
    RiZoda1_FishBase* fish = addFish(7, 1000);
    self->m_bAutoFire = true;
    self->lockedFish[1] = fish;
    gc->m_bMouseHold = true;
    // The lowest bet with no coins gives code 1, because there is no cheaper bet to change to. The
    // hold, the lock and auto fire are then all dropped.
    self->curBetIndex = 0;
    self->iMy = 0;
    gc->CheckControl();
    EXPECT_FALSE(gc->m_bMouseHold);
    EXPECT_EQ(self->lockedFish[1].get(), nullptr);
    EXPECT_EQ(only("ui.CancelAuto"), (std::vector<std::string>{"ui.CancelAuto 42"}));

    journal.clear();
    // fresh leaves m_bAutoFire on, so this part also runs with auto fire.
    fresh();
    self->lockedFish[1] = fish;
    gc->m_bMouseHold = true;
    // 50 coins cannot pay the 100 of index 2, but index 1 can be paid, which gives code 8.
    self->iMy = 50;
    gc->CheckControl();
    EXPECT_TRUE(gc->m_bMouseHold);
    EXPECT_EQ(self->lockedFish[1].get(), fish);
    EXPECT_TRUE(self->m_bAutoChangeNearestBet);
    EXPECT_TRUE(only("ui.CancelAuto").empty());

    // The single fire command leaves the hold alone on code 3.
    fresh();
    gc->m_bMouseHold = true;
    table().m_screenStatus = RiZoda1_TollGateStatus::ALL_FISH_LEAVE;
    // The same refusal has two outcomes: this command keeps the hold, while CheckControl below
    // ends it.
    gc->ExecSendOneShot();
    EXPECT_TRUE(gc->m_bMouseHold);
    gc->CheckControl();
    EXPECT_FALSE(gc->m_bMouseHold);
}

TEST_F(RiZoda1GunContain, NothingFiresWithoutAReason) {
    seatGuns();
    fresh();
    gc->CheckControl();
    EXPECT_TRUE(journal.empty());
    // There is no socket, so each attempt to fire would log this line; a count of 0 shows that no
    // shot was tried.
    EXPECT_EQ(log.count("shot request not sent"), 0);
    self->rageRemainFrame = 3;  // rage fires by itself
    gc->CheckControl();
    EXPECT_EQ(log.count("shot request not sent"), 1);
}

TEST_F(RiZoda1GunContain, MultiGunStatusesSwapInASplitControlAndRemovalRestoresTheGun) {
    seatGuns();
    RiZoda1_GunBase* normal = ownGun();
    // An angle other than the start angle shows that the side barrel takes over the gun's
    // direction.
    normal->gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, 20, 0));
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    auto* split = dynamic_cast<RiZoda1_SplitControl*>(ownGun());
    ASSERT_TRUE(split);
    // The split control keeps the plain gun alive as its noumenon, and the container holds it as
    // well so that it can be put back.
    EXPECT_EQ(split->m_noumenon.get(), normal);
    EXPECT_EQ(gc->m_arrOldBackGun[kOwnSeat].get(), normal);
    EXPECT_EQ(split->m_iShowGunNum, 2);
    EXPECT_TRUE(split->InStatus(2));
    EXPECT_NEAR(split->m_leftGun->gunBody->transform()->localEulerAngles().y, 20, 0.01);
    RiZoda1_SplitGun* left = split->m_leftGun.get();
    // Again: nothing changes.
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    EXPECT_EQ(ownGun(), split);
    EXPECT_EQ(split->m_leftGun.get(), left);
    // Three barrels while split: the control has no body, so only the noumenon takes it.
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_EQ(split->m_iShowGunNum, 2);
    EXPECT_TRUE(normal->InStatus(4));

    // The bet changes while the plain gun is behind the control, to test whether it catches up
    // when it returns.
    self->curBetIndex = 3;
    normal->gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, 35, 0));
    gc->RemoveGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    EXPECT_EQ(ownGun(), normal);
    EXPECT_FALSE(normal->InStatus(2));
    // The returning gun reads the bet again: index 3 is 1000, while it was seated with 100.
    EXPECT_EQ(normal->m_iBetValue, 1000);
    EXPECT_NEAR(normal->gunBody->transform()->localEulerAngles().y, 35, 0.01);
    // The control and its side barrels are switched off and kept, not destroyed.
    EXPECT_FALSE(split->enabled());
    EXPECT_FALSE(left->gunBody->activeSelf());

    // A later split reuses the control, now with three barrels.
    gc->RemoveGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_FALSE(normal->InStatus(4));
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    EXPECT_EQ(ownGun(), split);
    EXPECT_EQ(split->m_iShowGunNum, 3);
    // The kept barrel is used again, so repeated splits do not build new ones.
    EXPECT_EQ(split->m_leftGun.get(), left);
    EXPECT_TRUE(split->m_rightGun->gunBody->activeSelf());
}

TEST_F(RiZoda1GunContain, AddingAGunOverAnotherDestroysTheOldOne) {
    seatGuns();
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::SceneObject> oldRoot = ownGun()->objParent;
    ASSERT_TRUE(oldRoot);
    gc->AddGun(100, kOwnSeat, kOwnSeat);
    // The old gun goes at the end of a frame, so without this step the Ref would still be set.
    host.step(0.01);
    EXPECT_FALSE(oldRoot);
    ASSERT_TRUE(ownGun()->objParent);
    gc->RemoveGun(kOwnSeat);
    EXPECT_EQ(ownGun(), nullptr);
    gc->RemoveGun(kOwnSeat);  // an empty seat: nothing
}

TEST_F(RiZoda1GunContain, PlayersComingAndGoingLeaveNoGunsBehindOnTheContainer) {
    seatGuns();
    auto guns = [&] {
        host.step(0.01);  // destroyed components go at the end of the frame
        // The seats' own guns: the split control and its barrels are kept for the next split.
        size_t n = 0;
        for (RiZoda1_GunBase* g : gc->m_gunContain->getAll<RiZoda1_GunBase>())
            if (!dynamic_cast<RiZoda1_SplitControl*>(g) && !dynamic_cast<RiZoda1_SplitGun*>(g)) ++n;
        return n;
    };
    // The base count after seating, against which the later counts are compared.
    const size_t seated = guns();
    // A gun left behind on each round would raise the count by 5.
    for (int i = 0; i < 5; ++i) {
        gc->RemoveGun(kOtherSeat);
        gc->AddGun(10, kOtherSeat, kOtherSeat);
    }
    EXPECT_EQ(guns(), seated);
    // A player who leaves while the split control shows takes the gun behind it along.
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    ASSERT_TRUE(dynamic_cast<RiZoda1_SplitControl*>(ownGun()));
    gc->RemoveGun(kOwnSeat);
    // Just the own gun is missing, though it was behind the split control when the player left.
    EXPECT_EQ(guns(), seated - 1);
    EXPECT_EQ(gc->m_arrOldBackGun[kOwnSeat].get(), nullptr);
    gc->AddGun(100, kOwnSeat, kOwnSeat);
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    EXPECT_EQ(guns(), seated);
    // Leaving and splitting again must not add a second control.
    EXPECT_LE(gc->m_gunContain->getAll<RiZoda1_SplitControl>().size(), 1u);
}

TEST_F(RiZoda1GunContain, AShotForABadOrEmptySeatIsLogged) {
    seatGuns();
    // The table has seats 0 to 3, so 4 is the first one out of range; the call is logged and
    // starts nothing.
    gc->GunShot(4, false, 1, 0);
    EXPECT_EQ(log.count("RiZoda1 GunShot: iPos out of range iPos=4, bSpe=False, iVirtualPos=1, cBetMultiply=0, arrLen=4"), 1);
    // Seat 3 is valid but holds no gun, which gives the other log line.
    gc->GunShot(3, true, 0, 2);
    EXPECT_EQ(log.count("RiZoda1 GunShot: gun is null iPos=3, bSpe=True, iVirtualPos=0, cBetMultiply=2"), 1);
    gc->GunShot(kOtherSeat, false, 1, 1);
    sc->Update();
    // One shot on the list means the two logged calls added none.
    ASSERT_EQ(sc->m_listShots.size(), 1u);
    EXPECT_EQ(sc->m_listShots[0]->m_cBetMultiply, 1);
}

// ---- the split gun ----

TEST_F(RiZoda1GunContain, TwoBarrelsCountOnlyTheLeftAndCentreForLocksAndFire) {
    seatGuns();
    fresh();
    RiZoda1_FishBase* fish = addFish(7, 1000);
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    auto* split = dynamic_cast<RiZoda1_SplitControl*>(ownGun());
    ASSERT_TRUE(split);
    // The 3 is not a barrel index: it stands for all barrels shown, which are the left and the
    // centre here.
    split->SetLockedFish(3, fish);
    EXPECT_EQ(self->lockedFish[0].get(), fish);
    EXPECT_EQ(self->lockedFish[1].get(), fish);
    EXPECT_EQ(self->lockedFish[2].get(), nullptr);
    // For clearing, -1 means all barrels, whereas SetLockedFish takes -1 as no barrel and does
    // nothing.
    split->ClearLockedFish(-1);
    EXPECT_FALSE(split->HasLockedFish());
    // Written straight into the player, because the control would not lock a barrel that is not
    // shown.
    self->lockedFish[2] = fish;
    EXPECT_FALSE(split->HasLockedFish());
    split->SetLockedFish(2, fish);  // not shown: nothing
    split->SetLockedFish(-1, fish);
    EXPECT_EQ(self->lockedFish[0].get(), nullptr);
    self->lockedFish = {};
    // The last refusal of the shown barrels: left 5, centre 7; the right's request is not asked.
    self->shotBeingRequested[0] = true;
    self->waitForLockFish[1] = true;
    self->changingGunRequested = false;
    EXPECT_EQ(split->JudgeAttack(), 7);
    // The centre is now free to pick but has just fired, so its answer becomes 2. The left still
    // answers 5, and the centre's later answer is again the one returned.
    self->waitForLockFish[1] = false;
    self->lastShotTime[1] = RiZoda1_GunBase::FireClockMs();
    EXPECT_EQ(split->JudgeAttack(), 2);
    // Bets and pauses reach all three.
    journal.clear();
    split->ChangeBet(10);
    // Three lines although two barrels are shown, so the hidden right barrel keeps the current bet
    // too.
    EXPECT_EQ(only("ui.UtBetValue").size(), 3u);
    split->SetPauseFire(true);
    EXPECT_TRUE(split->m_rightGun->m_bPauseFire);

    gc->RemoveGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    // The same 3 now reaches the right barrel, since all three are shown.
    split->SetLockedFish(3, fish);
    EXPECT_EQ(self->lockedFish[2].get(), fish);
}

TEST_F(RiZoda1GunContain, SideGunsSitBesideTheSeatButShootFromIt) {
    seatGuns();
    const engine::Vector3 centre = ownGun()->gunBody->transform()->position();
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    auto* split = dynamic_cast<RiZoda1_SplitControl*>(ownGun());
    ASSERT_TRUE(split);
    // The side barrels stand 0.83 to either side of the centre, while m_gunPos below stays at the
    // centre, so shots leave from the seat.
    EXPECT_NEAR(split->m_leftGun->gunBody->transform()->position().x, centre.x - 0.83f, 1e-4);
    EXPECT_NEAR(split->m_rightGun->gunBody->transform()->position().x, centre.x + 0.83f, 1e-4);
    EXPECT_EQ(split->m_leftGun->m_gunPos, centre);
    EXPECT_EQ(split->m_leftGun->objParent->name(), "Gun_1_Left");
    EXPECT_EQ(split->m_rightGun->objParent->name(), "Gun_1_Right");
    EXPECT_EQ(split->m_noumenon->objParent->name(), "Gun_1_Main");
    EXPECT_TRUE(split->m_leftGun->gunInfo->transform()->find("gunInfo_2")->sceneObject()->activeSelf());
    // A confirmed shot of the right barrel starts a shot at virtual position 2.
    gc->GunShot(kOwnSeat, false, 2, 0);
    gc->GunShot(kOwnSeat, false, 5, 0);  // no such barrel
    sc->Update();
    ASSERT_EQ(sc->m_listShots.size(), 1u);
    EXPECT_EQ(sc->m_listShots[0]->m_iVirtualPos, 2);
}

TEST_F(RiZoda1GunContain, LockTapsCycleThroughTheShownBarrelsAndEmptyWaterConsumesNothing) {
    seatGuns();
    contain->m_fishCamera = camera();
    RiZoda1_FishBase* fish = addFish(7, 1000, 20);
    fish->m_pFishBodyInfo->transform()->setPosition({0, 0, 10});
    // The fish's place on the screen, so that a tap there hits it.
    const engine::Vector3 at = contain->m_fishCamera->worldToScreenPoint({0, 0, 10});
    gc->AddGunStatus(kOwnSeat, RiZoda1_GunStatus::GUNBASE_TRIBLESHOT_STATUS);
    auto* split = dynamic_cast<RiZoda1_SplitControl*>(ownGun());
    ASSERT_TRUE(split);
    EXPECT_FALSE(split->CheckWaitForLock());  // no lock skill
    self->lockRemainFrame = 100;
    self->waitForLockGunIndex = 0;
    pointer(at.x + 200, at.y);
    // Answers true although no fish was hit: with the lock skill on, the tap counts as a lock tap,
    // but the barrel index does not move.
    EXPECT_TRUE(split->CheckWaitForLock());
    EXPECT_EQ(self->waitForLockGunIndex, 0);
    pointer(at.x, at.y);
    self->waitForLockFish = {true, true, true};
    std::vector<int32_t> order;
    for (int i = 0; i < 4; ++i) {
        // Emptied before each tap, so that the barrel found locked afterwards is the one this tap
        // chose.
        self->lockedFish = {};
        EXPECT_TRUE(split->CheckWaitForLock());
        for (int32_t b = 0; b < 3; ++b)
            if (self->lockedFish[size_t(b)]) order.push_back(b);
    }
    // The fourth tap starts again at the left barrel, though its waiting mark was cleared by the
    // first.
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(self->waitForLockFish, (std::array<bool, 3>{false, false, false}));
    // Four hits from index 0 over three barrels end at 4 % 3 = 1.
    EXPECT_EQ(self->waitForLockGunIndex, 1);
}

}  // namespace
