// The shot request: its 25 bytes on the table connection, ids with the
// split reservation, angle and limits, the charge gun's charge, the fire
// pause, the lock by touch, the right shift, and the pointer adapter.
#include <cmath>
#include <limits>

#include "Game_Logic/QARV/Game/FishLogic/Items/Gun/QARV_MouseInputControl.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/platform/Platform.h"
#include "src/Game_Logic/QARV/Game/FishLogic/Items/Gun/GunFixture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace gunfixture;
using localop::hexBytes;
using Bytes = std::vector<uint8_t>;

// start() seats the own player at 0 and another at 1 but gives a gun to seat 0 alone. It must run
// before own or self is used, and it clears the journal so that entries from the setup don't
// count.
class QarvAdvanceGun : public GunTable {
protected:
    // Tests that read frames from the server pass true; the others run without a connection.
    void start(bool connected = false) {
        seatAndStart({{0, true}, {1, false}}, connected);
        own = addGun(0);
        self = nodes_[0];
        journal.clear();
    }
    void setYaw(float deg) { own->gunBody->transform()->setLocalRotation(engine::Quaternion::euler(0, deg, 0)); }
    // Polls the server until n plain frames of the type are there. It returns what it has when the
    // wait ends, so callers assert the size before indexing.
    std::vector<Bytes> framesOfType(uint8_t type, size_t n) {
        std::vector<Bytes> out;
        localop::waitFor([&] {
            // Each poll reads all frames again, so the earlier result has to go or frames would be
            // doubled.
            out.clear();
            for (const auto& f : server.frames())
                if (!f.encrypted && f.type() == type) out.push_back(f.payload);
            return out.size() >= n;
        });
        return out;
    }
    QARV_AdvanceGun* own = nullptr;
    QARV_PlayerNode* self = nullptr;
};

TEST_F(QarvAdvanceGun, TheRequestGoesOutAs25PlainBytesAfterItsLockNotice) {
    start(true);
    FakeFish fish(&journal, 9, 100001, 3);
    // Locking is what sends the type 70 notice, ahead of any shot.
    own->SetLockedFish(1, &fish);
    setYaw(90.7f);
    self->SetGunStatus(4);
    self->m_iBetMultiply = 7;
    self->m_iHitTimes = 2;
    self->m_iSplitCount = 3;
    own->DoFireSendMsgCore({});
    // Drops the lock so that the second request carries zeros for the fish.
    self->ClearLock();
    self->SetGunStatus(0);
    self->m_iBetMultiply = -1;
    self->m_iHitTimes = 1;
    self->m_iSplitCount = 0;
    // 359.7 is cut to 359, which is 0x0167 and travels low byte first as 6701.
    setYaw(359.7f);
    own->DoFireSendMsgCore({});

    const auto lock = framesOfType(70, 1);
    ASSERT_EQ(lock.size(), 1u);
    // The last eight bytes are the packed fish, low byte first: 100001 << 46, 3 << 36 and 9 << 18
    // together make 0x61A8403000240000.
    EXPECT_EQ(lock[0], hexBytes("46 00 01 00 00000000 0000240030 40A861"));
    const auto shots = framesOfType(5, 2);
    ASSERT_EQ(shots.size(), 2u);
    // id 1, yaw 90, lock 100001/3, bet 10, slot 1, seat 0, target 0, split
    // skill, multiple 7 held to 5, 2 hits, split count 3.
    EXPECT_EQ(shots[0], hexBytes("05 01 5A00 A1860100 0A00000000000000 0300 01 00 00 04 05 02 03"));
    // The split reserved four ids; no lock, a negative multiple gives 0.
    EXPECT_EQ(shots[1], hexBytes("05 06 6701 00000000 0A00000000000000 0000 01 00 00 00 00 01 00"));
}

// Ids run from 1 to 249 and then start at 1 again, so 0 is not handed out. The counter holds the
// last id used, including those set aside for a split.
TEST_F(QarvAdvanceGun, IdsWrapAndTheSplitReservesItsChildren) {
    start();
    struct Case {
        int32_t counter, status;
        int32_t id, after;
    };
    // Status 5 sends the same skill type as status 4 but reserves nothing: from 0 the counter
    // moves to 1, not to 5.
    for (const Case c : {Case{248, 0, 249, 249}, Case{249, 0, 1, 1}, Case{0, 5, 1, 1}}) {
        self->m_iNowShotMainID = c.counter;
        self->SetGunStatus(c.status);
        const QARV_UdpShotReqDef req = own->BuildShotReq(*self);
        EXPECT_EQ(req.cShotID, c.id) << c.counter;
        EXPECT_EQ(self->m_iNowShotMainID, c.after) << c.counter;
    }
    // With the split status at 247 the request carries 248, the next one 4
    // (248 + 4 = 252, less 249 is 3).
    self->m_iNowShotMainID = 247;
    self->SetGunStatus(4);
    EXPECT_EQ(own->BuildShotReq(*self).cShotID, 248);
    self->SetGunStatus(0);
    EXPECT_EQ(own->BuildShotReq(*self).cShotID, 4);
}

TEST_F(QarvAdvanceGun, AnglesSkillTypesAndLimits) {
    struct Angle {
        float yaw;
        int16_t sent;
    };
    // The yaw is cut, not rounded, so 90.99 gives 90, and 360 is not folded to 0. Infinity and NaN
    // must be caught before the conversion, which C++ leaves undefined for them; they give 0.
    for (const Angle a : {Angle{359.7f, 359}, Angle{0.4f, 0}, Angle{360, 360}, Angle{90.99f, 90},
                          Angle{std::numeric_limits<float>::infinity(), 0}, Angle{std::nanf(""), 0}})
        EXPECT_EQ(QARV_AdvanceGun::ShotAngleOf(a.yaw), a.sent) << a.yaw;
    struct Skill {
        int32_t status;
        uint8_t type;
    };
    // Status 5 shares type 4, and a negative status falls back to 0.
    for (const Skill s : {Skill{0, 0}, Skill{2, 2}, Skill{4, 4}, Skill{5, 4}, Skill{-1, 0}})
        EXPECT_EQ(QARV_AdvanceGun::ShotSkillTypeOf(s.status), s.type) << s.status;

    start();
    struct Limit {
        int32_t multiply, hits, split;
        uint8_t m, h, s;
    };
    // Multiple and hits are held to 0 to 5, the split count to 0 to 4. The last row lies inside
    // the limits and passes unchanged.
    for (const Limit l : {Limit{7, 6, 5, 5, 5, 4}, Limit{-1, -3, -2, 0, 0, 0}, Limit{3, 2, 1, 3, 2, 1}}) {
        self->m_iBetMultiply = l.multiply;
        self->m_iHitTimes = l.hits;
        self->m_iSplitCount = l.split;
        const QARV_UdpShotReqDef req = own->BuildShotReq(*self);
        EXPECT_EQ(req.cBetMultiply, l.m);
        EXPECT_EQ(req.cHitTimes, l.h);
        EXPECT_EQ(req.cSplitCount, l.s);
    }
}

// Without a connection the request is answered within the same call, so the pending flag is
// already down and the bet of 10 already taken when DoFireSendMsgCore returns.
TEST_F(QarvAdvanceGun, TheRequestIsEchoedAtOnceAndCountedDown) {
    start();
    self->SetAutoFireTimes(2);
    own->DoFireSendMsgCore({});
    EXPECT_EQ(self->iTotalShotNum, 1);
    EXPECT_EQ(self->m_iRequestShotNum, 1);
    EXPECT_EQ(self->m_iShotReqConfirCount, 1);
    EXPECT_FALSE(self->shotBeingRequested[1]);  // the echo ended it at once
    EXPECT_EQ(self->lastShotTime[1], world.nowMs);
    EXPECT_EQ(self->iMy, 990);
    EXPECT_EQ(self->m_iAutoFireTimes, 1);
    EXPECT_TRUE(game()->GetShotGeneral());
}

TEST_F(QarvAdvanceGun, AChargeFiresAfterItsSecondUnlessTheFishDies) {
    start();
    guns()->ChangeGun(0, 2);  // before the weapon id is stored, as the handler does
    self->curWeaponId = 2;
    FakeFish fish(&journal, 9, 300, 2);
    own->SetLockedFish(1, &fish);
    // The new lock starts a cooldown that would hold back the attack tested here.
    own->m_iLockTargetChangeCooldown = 0;
    journal.clear();
    // Fired here means that the charge has begun: the shot counts as pending and the gun can't be
    // changed, but no request has gone out.
    EXPECT_EQ(own->JudgeAttack(), QARV_AttackCode::Fired);
    EXPECT_TRUE(self->shotBeingRequested[1]);
    EXPECT_FALSE(self->bCanChangeGun);
    EXPECT_EQ(self->m_iRequestShotNum, 0);
    EXPECT_EQ(own->CheckAttackCondition(), QARV_AttackCode::ShotPending);
    host.stepFrames(5, 0.1);
    EXPECT_EQ(self->m_iRequestShotNum, 0);
    // Eleven steps of 0.1 pass the one-second charge with a step to spare, so rounding in the sum
    // can't decide the result.
    host.stepFrames(6, 0.1);
    EXPECT_EQ(self->m_iRequestShotNum, 1);
    EXPECT_TRUE(self->bCanChangeGun);
    EXPECT_FALSE(self->shotBeingRequested[1]);
    EXPECT_NE(journalText().find("PlayEffect(sounds@xl_shot,6)"), std::string::npos);

    // The fish dies during the next charge: nothing goes out.
    const int64_t begun = world.nowMs += 2000;
    // The clock was moved on 2000 ms so that the interval since the first charge is over.
    EXPECT_EQ(own->JudgeAttack(), QARV_AttackCode::Fired);
    fish.status = 2;
    host.stepFrames(11, 0.1);
    EXPECT_EQ(self->m_iRequestShotNum, 1);
    // A cancelled charge must still release the pending flag and the gun change, or the gun would
    // stay blocked.
    EXPECT_FALSE(self->shotBeingRequested[1]);
    EXPECT_TRUE(self->bCanChangeGun);
    // The next step is allowed m_iCgInterval after the charge began.
    fish.status = 0;
    world.nowMs = begun + 1004;
    EXPECT_EQ(own->CheckAttackCondition(), QARV_AttackCode::Interval);
    world.nowMs = begun + 1005;
    EXPECT_EQ(own->CheckAttackCondition(), QARV_AttackCode::Fired);
}

TEST_F(QarvAdvanceGun, APausedGunSendsNothingAndOnlyTheOwnGunPauses) {
    start();
    QARV_AdvanceGun* other = addGun(1);
    guns()->SetPauseFire(true);
    EXPECT_TRUE(own->m_bPauseFire);
    EXPECT_TRUE(self->m_bIsPauseFire);
    EXPECT_FALSE(other->m_bPauseFire);
    // Called directly, past JudgeAttack, to show that the sending step checks the pause itself.
    own->FireSendMsg({});
    EXPECT_EQ(self->m_iRequestShotNum, 0);
    EXPECT_EQ(own->JudgeAttack(), QARV_AttackCode::Paused);
    guns()->SetPauseFire(false);
    EXPECT_EQ(own->JudgeAttack(), QARV_AttackCode::Fired);
    EXPECT_EQ(self->m_iRequestShotNum, 1);
}

// The result says whether the lock choice took the press. A gun without a special status answers
// false and locks nothing, even with a fish under the pointer.
TEST_F(QarvAdvanceGun, ATouchPicksTheLockTargetOfASpecialGun) {
    start();
    FakeFish fish(&journal, 9, 300, 2);
    world.underPointer = &fish;
    EXPECT_FALSE(own->CheckWaitForLock());  // a normal gun holds the press
    EXPECT_EQ(self->lockedFish[1], nullptr);
    self->SetGunStatus(1);
    self->waitForLockFish[1] = true;
    EXPECT_TRUE(own->CheckWaitForLock());
    EXPECT_EQ(self->lockedFish[1], &fish);
    EXPECT_FALSE(self->waitForLockFish[1]);
    own->ClearLockedFish(1);
    world.underPointer = nullptr;
    // A press that finds no fish is still answered with true, but leaves the lock empty.
    EXPECT_TRUE(own->CheckWaitForLock());
    EXPECT_EQ(self->lockedFish[1], nullptr);
}

// Both calls are made twice: the shift is 0.3 from the centre however often it is asked for, and
// going back must not overshoot.
TEST_F(QarvAdvanceGun, TheRightShiftMovesBarrelAndBaseAndSurvivesAStatus) {
    start();
    const engine::Vector3 barrel = own->gunBody->transform()->localPosition();
    const engine::Vector3 base = own->gunBaseBody->transform()->localPosition();
    own->SetRight();
    own->SetRight();
    EXPECT_NEAR(own->gunBody->transform()->localPosition().x, barrel.x + 0.3f, 1e-4);
    EXPECT_NEAR(own->gunBaseBody->transform()->localPosition().x, base.x + 0.3f, 1e-4);
    // Adding a status must not put the barrel back in the centre.
    own->AddStatus(1);
    EXPECT_TRUE(own->m_bRight);
    EXPECT_NEAR(own->gunBody->transform()->localPosition().x, barrel.x + 0.3f, 1e-4);
    own->SetCent();
    own->SetCent();
    EXPECT_NEAR(own->gunBody->transform()->localPosition().x, barrel.x, 1e-4);
}

TEST(QarvMouseInput, ReadsThePointerWhateverTheVirtualGun) {
    engine::EngineHost host;
    auto& in = engine::Platform::current().input;
    in.moveMouse(120, 40);
    in.pressMouse(0);
    // The press becomes readable with the snapshot, as does the release further down.
    in.snapshot();
    QARV_MouseInputControl input;
    // The first argument is the mouse button, the second the virtual gun; differing gun numbers
    // are passed to show that they don't matter.
    EXPECT_TRUE(input.GetMouseButtonDown(0, 2));
    EXPECT_FALSE(input.GetMouseButtonUp(0, 0));
    EXPECT_EQ(input.GetMousePosition(1), engine::Vector3(120, 40, 0));
    in.releaseMouse(0);
    in.snapshot();
    EXPECT_TRUE(input.GetMouseButtonUp(0, 1));
    // Moves the input on past the frame in which the button went up.
    in.snapshot();
}

}  // namespace
