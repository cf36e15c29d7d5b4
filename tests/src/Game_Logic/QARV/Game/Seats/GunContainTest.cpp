// The gun container: guns by server seat, the input check with an injected
// pointer, the reactions to the gun's judgement codes, weapon changes.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace {

using namespace seatfixture;

// A gun whose judgement the test scripts; every call is journalled.
struct ScriptedGun : RecordingGun {
    // The journal is borrowed from the fixture and must outlive the gun.
    explicit ScriptedGun(Journal* j) : journal(j) {}
    int32_t JudgeAttack() override {
        // Codes are used up from the front, one for each judgement, and an empty script answers 0.
        // The journal entry also shows how often the container asked, so a frame without judgement
        // leaves no trace.
        const int32_t code = codes.empty() ? 0 : codes.front();
        if (!codes.empty()) codes.pop_front();
        journal->push_back("judge" + std::to_string(code));
        return code;
    }
    bool CheckWaitForLock() override { return waitLock; }
    void ClearLockedFish(int32_t pos) override { journal->push_back("ClearLockedFish(" + std::to_string(pos) + ")"); }
    void ReInitGunBody(int32_t w) override { journal->push_back("ReInitGunBody(" + std::to_string(w) + ")"); }
    void Destroy() override { journal->push_back("Destroy(" + std::to_string(m_iPos) + ")"); }
    Journal* journal;
    std::deque<int32_t> codes;
    bool waitLock = false;
};

class QarvGunContain : public SeatTable {
protected:
    void SetUp() override {
        self = seat(0, true);
        seat(1, false);
        placeSeats();
        // The factory has to be in place before the first AddGun, because the guns are built
        // through it and made[0] is read right after.
        QARV_GunContain::s_makeGun = [this] {
            auto g = std::make_unique<ScriptedGun>(&journal);
            // Only a borrowed pointer is noted here, as ownership leaves with the unique_ptr. An
            // entry must not be used once its gun has been freed.
            made.push_back(g.get());
            return g;
        };
        QARV_GunContain::s_pointerOverUi = [this] { return overUi; };
        startTable();
        guns()->AddGun(10, 0, 0);
        guns()->AddGun(10, 1, 1);
        // The first AddGun was for seat 0, the local one, so the first gun made is the player's
        // own.
        own = made[0];
        journal.clear();
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must not stay behind after the test.
        QARV_GunContain::s_pointerOverUi = {};
        // The input belongs to the current platform, not to the fixture. The release and the
        // snapshot keep a button held by one test from reaching the next.
        input().releaseMouse(0);
        input().snapshot();
    }
    engine::Input& input() { return engine::Platform::current().input; }
    void frame() {
        // The snapshot turns the injected presses and releases into the state of this frame, so it
        // has to come before the check that reads it.
        input().snapshot();
        guns()->CheckInput();
    }

    QARV_PlayerNode* self = nullptr;
    std::vector<ScriptedGun*> made;
    ScriptedGun* own = nullptr;
    bool overUi = false;
};

TEST_F(QarvGunContain, APressOverTheUiNeitherHoldsNorClicks) {
    overUi = true;
    input().pressMouse(0);
    frame();
    // The pointer has left the UI by the time of the release. The click is still refused, because
    // the press that began it was over the UI.
    overUi = false;
    input().releaseMouse(0);
    frame();
    // The plain button events go out to the scripts even for a press the container ignores.
    EXPECT_EQ(calls(), "OnMouseButtonDown|OnMouseButtonUp");
    EXPECT_FALSE(guns()->m_bMouseHold);
    EXPECT_EQ(guns()->m_arrClickAttackMark, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(journalText(), "");  // nothing judged
}

TEST_F(QarvGunContain, AHeldPressFiresAndAReleaseMarksClicks) {
    // Both flags are raised first so that the press can be seen to clear them.
    self->bBlockBrokeUI = true;
    self->m_bAutoFireFirst = true;
    input().pressMouse(0);
    frame();
    EXPECT_TRUE(guns()->m_bMouseHold);
    EXPECT_FALSE(self->bBlockBrokeUI);
    EXPECT_FALSE(self->m_bAutoFireFirst);
    EXPECT_EQ(journalText(), "judge0");

    input().releaseMouse(0);
    frame();
    EXPECT_EQ(guns()->m_arrClickAttackMark, (std::array<bool, 3>{false, true, false}));
    // With multi frames remaining a click sets mark 0 as well as mark 1; without them only mark 1
    // was set.
    self->multiRemainFrame = 5;
    guns()->m_arrClickAttackMark = {};
    // Press and release fall into one snapshot and must still count as a click.
    input().pressMouse(0);
    input().releaseMouse(0);
    frame();
    EXPECT_EQ(guns()->m_arrClickAttackMark, (std::array<bool, 3>{true, true, false}));

    own->waitLock = true;  // waiting for a lock: a press does not hold
    input().pressMouse(0);
    frame();
    EXPECT_FALSE(guns()->m_bMouseHold);
}

TEST_F(QarvGunContain, ReactionsToTheJudgementCodes) {
    // Nothing is held in this test at first, so auto fire alone makes the frame ask the gun.
    self->set_m_bAutoFire(true);
    // 8 keeps the lowered-bet flag so firing goes on with nothing held.
    own->codes = {8};
    self->m_bAutoChangeNearestBet = true;
    frame();
    EXPECT_TRUE(self->m_bAutoChangeNearestBet);
    self->set_m_bAutoFire(false);
    // Auto fire is off now, so the flag left by code 8 is the only reason for this judgement. Code
    // 2 clears it, and the following frame asks nothing.
    own->codes = {2};
    frame();  // still judged: the flag stayed
    EXPECT_FALSE(self->m_bAutoChangeNearestBet);
    frame();  // nothing held, no auto fire, no flag: no judgement
    EXPECT_EQ(journalText(), "judge8|judge2");
    journal.clear();

    self->set_m_bAutoFire(true);
    guns()->m_bMouseHold = true;
    own->codes = {3};
    frame();
    EXPECT_FALSE(guns()->m_bMouseHold);
    EXPECT_TRUE(self->m_bAutoFire());  // fish leaving keeps auto fire
    EXPECT_EQ(calls(), "");
    // Code 1 clears the locks as code 3 did, but also cancels auto fire through the scripts.
    own->codes = {1};
    frame();
    EXPECT_EQ(journalText(), "judge3|ClearLockedFish(-1)|judge1|ClearLockedFish(-1)");
    EXPECT_EQ(calls(), "CancelAuto,obj,true");

    clearCalls();
    journal.clear();
    guns()->m_bMouseHold = true;
    // The same code by way of ExecSendOneShot has other effects: the hold survives and the scripts
    // get SetAutoFire with false instead of CancelAuto.
    own->codes = {1};
    guns()->ExecSendOneShot();
    EXPECT_TRUE(guns()->m_bMouseHold);  // the hold is left alone
    EXPECT_EQ(calls(), "SetAutoFire,obj,false,1");
    // A paused seat is not judged, neither by a direct shot nor by a frame, so the journal keeps
    // its single judge1.
    self->m_bIsPauseFire = true;
    guns()->ExecSendOneShot();
    frame();
    EXPECT_EQ(journalText(), "judge1|ClearLockedFish(-1)");
}

TEST_F(QarvGunContain, GunsBySeatAndWeaponChanges) {
    // Server seats run from 0 to 3. The refused call names display seat 0, yet that seat's gun is
    // not destroyed: the journal below holds only Destroy(1).
    guns()->AddGun(10, 4, 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "AddGun: iServerPos=4 iDisplayPos=0 error:iServerPos is out of range"), 1);
    guns()->AddGun(20, 1, 1);  // replaces the seat's gun
    EXPECT_EQ(journalText(), "Destroy(1)");
    EXPECT_EQ(guns()->Gun(1), made.back());
    journal.clear();

    // A status is held or not held, without a count: two additions are undone by one removal.
    guns()->AddGunStatus(1, 6);
    guns()->AddGunStatus(1, 6);
    EXPECT_TRUE(guns()->Gun(1)->InStatus(6));
    guns()->RemoveGunStatus(1, 6);
    EXPECT_FALSE(guns()->Gun(1)->InStatus(6));
    guns()->RemoveGunStatus(3, 6);  // no gun: nothing

    // The laser flag and weapon 2 prepare the local seat, so that the change for seat 1 can be
    // seen to leave both the flag and the sounds alone.
    self->m_bPlayLaser = true;
    self->curWeaponId = 2;
    guns()->ChangeGun(1, 3);  // another seat: body only
    EXPECT_TRUE(self->m_bPlayLaser);
    // For the own seat the old weapon's shot sound is stopped first, then the change sound plays
    // and the body is rebuilt. The journal checks this order.
    guns()->ChangeGun(0, 1);
    EXPECT_FALSE(self->m_bPlayLaser);
    self->curWeaponId = 5;  // no shot sound for this weapon
    guns()->ChangeGun(0, 0);
    EXPECT_EQ(journalText(),
              "ReInitGunBody(3)|StopEffect(sounds@xl_shot)|PlayEffect(sounds@gun_change,6)|ReInitGunBody(1)|"
              "PlayEffect(sounds@gun_change,6)|ReInitGunBody(0)");
}

}  // namespace

namespace {

TEST_F(QarvGunContain, GunPositionsComeBackThroughTheGunCameraAtAFixedHeight) {
    auto* obj = engine::SceneObject::create("cam");
    obj->transform()->setPosition({0, 0, -10});
    auto* cam = obj->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 360;
    // One camera plays both roles, so the way to the screen and back cancels out and x must return
    // to its anchor.
    guns()->InitGunPos(cam, cam);
    const auto anchors = QARV_FishParam::g_vGunPos();
    for (int32_t seat = 0; seat < 4; ++seat) {
        const engine::Vector3 p = guns()->GetGunPosition(seat);
        EXPECT_NEAR(p.x, anchors[size_t(seat)].x, 0.01) << seat;
        // The height is the same for all four seats, whatever y their anchors have.
        EXPECT_FLOAT_EQ(p.y, -97.5f) << seat;
    }
    guns()->InitGunPos(nullptr, cam);
    EXPECT_EQ(log.count(engine::log::Level::Error, "InitGunPos: camera missing"), 1);
}

}  // namespace
