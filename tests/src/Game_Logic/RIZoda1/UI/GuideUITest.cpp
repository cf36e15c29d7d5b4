// The guide overlay in its own (native) mode and handing over to its script:
// the order of the tips, their stored flags, the mask, and placement by seat.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

namespace {

using G = RiZoda1_GuideUI;
using engine::Value;
using engine::ValueArray;

// Awake answers false, which leaves the guide in native mode: useLua stays false and the tips run
// on guideStatus.
const char* kNativeScript = "by_guideui = {}\nfunction by_guideui.Awake(root) return false end\n";
// Awake answers true, so calls go to the script. Only showCatchTip is defined, which lets a test
// ask for a function that the script lacks.
const char* kScriptedGuide = R"(
by_guideui = { seen = {} }
function by_guideui.Awake(root) return true end
function by_guideui.showCatchTip(factor, value) by_guideui.seen[#by_guideui.seen + 1] = factor * value; return "done" end
)";

class RiZoda1Guide : public rzui::UiTest {
protected:
    // Native mode is the default for these tests. A test that wants the script in charge replaces
    // this entry before it first asks for the guide.
    RiZoda1Guide() { scripts["rizoda1/uiqv/game/uiqv@by_guideui"] = kNativeScript; }

    G* guide() {
        G* g = G::Instance();
        EXPECT_TRUE(g);
        return g;
    }
    // The mask listens through a ButtonListener rather than a Button, so a click is passed to the
    // listener as a pointer event.
    void clickMask(G* g) {
        engine::PointerEvent e;
        Utilities::ButtonListener::Get(at(g, "root/mask"))->onPointerClick(e);
    }
    // Each flag is stored under its key followed by the user id, here 42. A key that was never
    // written reads as 0, which means unseen.
    bool stored(const std::string& key) { return engine::appPrefs().getInt(key + "42", 0) > 0; }
    // The cannon tip, then a click on the mask that brings the fire tip, closed.
    void seeFire(G* g) {
        g->CallFunc("showCannon", ValueArray{Value(3), Value(1)});
        clickMask(g);
        // A failed ASSERT leaves only this helper, not the test that called it. These macros also
        // need a function that returns void.
        ASSERT_EQ(g->guideStatus, 2);
        clickMask(g);
        ASSERT_EQ(g->guideStatus, 0);
    }
};

TEST_F(RiZoda1Guide, TheCannonTipLeadsToTheFireTipThroughTheMask) {
    G* g = guide();
    ASSERT_FALSE(g->useLua);
    EXPECT_FALSE(at(g, "root")->activeSelf());
    // The second argument is the bet, which the label shows as 1. The stored flag is written as
    // the tip opens, not when it is closed.
    g->CallFunc("showCannon", ValueArray{Value(3), Value(1)});
    EXPECT_EQ(g->guideStatus, 1);
    EXPECT_TRUE(at(g, "root")->activeSelf());
    EXPECT_EQ(label(g, "root/bottom/gun/gun_info/bet/num")->text(), "1");
    EXPECT_TRUE(stored("show_cannon_count_"));
    EXPECT_FALSE(G::isShowedFire());
    // Any id other than -1 would do: it shows that opening the fire tip drops the pending reminder
    // by setting the id back to -1.
    G::fireTimerId = 7;
    clickMask(g);
    EXPECT_EQ(G::fireTimerId, -1);
    // What a click on the mask does depends on the status: from 1 it moves on to the fire tip,
    // from 2 it closes the guide.
    EXPECT_EQ(g->guideStatus, 2);
    EXPECT_TRUE(at(g, "root/center/fish_guide")->activeSelf());
    EXPECT_FALSE(at(g, "root/bottom/gun")->activeSelf());
    EXPECT_TRUE(G::isShowedFire());
    clickMask(g);  // now plain closing
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(at(g, "root")->activeSelf());
}

TEST_F(RiZoda1Guide, FiringBeforeTheCannonTipHidesItButCountsItSeen) {
    // One shot before the tip is due means that the player can already fire. The tip is then
    // skipped, status 0, but its flag is still set so that it does not come up later.
    self->iTotalShotNum = 1;
    G* g = guide();
    g->CallFunc("showCannon", ValueArray{Value(3), Value(1)});
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(at(g, "root")->activeSelf());
    EXPECT_TRUE(G::isShowedCannon());
    // The next login shows the seat tip instead.
    RiZoda1_FishUdpLogic::s_services.guide(true, 3, 10);
    // The seat tip shows the gun panel and the bet without becoming a guide step, so the status
    // stays 0 while the panel is visible.
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_TRUE(at(g, "root/bottom/gun")->activeSelf());
    EXPECT_EQ(label(g, "root/bottom/gun/gun_info/bet/num")->text(), "10");
}

TEST_F(RiZoda1Guide, TipsWaitForTheFireTipAndForEachOther) {
    // The props are in hand from the start, so the tips that stay closed below are not held back
    // by an empty stock. The count of 2 reappears on the call button once the summon tip opens.
    RiZoda1_UserInfo::AddProp(10300, 2);
    RiZoda1_UserInfo::AddProp(10301, 2);
    G* g = guide();
    for (const char* tip : {"showSummon", "showUnlock"}) {
        g->CallFunc(tip, std::nullopt);
        EXPECT_EQ(g->guideStatus, 0) << tip;
    }
    // A refused tip must leave its stored flag clear, or it would count as seen without having
    // been shown.
    g->CallFunc("showCatchTip", ValueArray{Value(1), Value(5)});
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(stored("show_catch_tip_"));

    g->CallFunc("showCannon", ValueArray{Value(3), Value(1)});
    g->CallFunc("showSummon", std::nullopt);  // the cannon tip is up
    EXPECT_EQ(g->guideStatus, 1);
    clickMask(g);
    g->CallFunc("showSummon", std::nullopt);  // the fire tip is up
    EXPECT_EQ(g->guideStatus, 2);
    clickMask(g);
    // The status has gone 1, 2 and back to 0. The earlier refusals did not use the summon tip up,
    // so the same call opens it now; the catch tip that follows must not replace it.
    g->CallFunc("showSummon", std::nullopt);
    EXPECT_EQ(g->guideStatus, 6);
    EXPECT_EQ(label(g, "root/right/btn_call/num")->text(), "2");
    g->CallFunc("showCatchTip", ValueArray{Value(1), Value(5)});
    EXPECT_EQ(g->guideStatus, 6);
}

TEST_F(RiZoda1Guide, ACatchTipOfZeroStoresNothingAndOneOfFiveShowsAndHoldsTheMask) {
    G* g = guide();
    seeFire(g);
    // With a value of 0 there is nothing to show. The flag has to stay clear so that the later
    // call with 2 and 5 can still open the tip.
    g->CallFunc("showCatchTip", ValueArray{Value(1), Value(0)});
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(stored("show_catch_tip_"));
    g->CallFunc("showCatchTip", ValueArray{Value("1"), Value(5)});  // not a pair of numbers
    EXPECT_EQ(g->guideStatus, 0);
    g->CallFunc("showCatchTip", ValueArray{Value(2), Value(5)});
    EXPECT_EQ(g->guideStatus, 3);
    EXPECT_TRUE(stored("show_catch_tip_"));
    EXPECT_TRUE(G::isShowedCatchTip());
    // While this tip is open the mask is disabled, so the click changes nothing. Its exit button
    // has to close the tip and enable the mask again, or the mask would stay dead for the tips
    // after it.
    clickMask(g);
    EXPECT_EQ(g->guideStatus, 3);  // only its own buttons end it
    at(g, "root/center/attack/btn_exit/bg")->get<engine::Button>()->press();
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(g->disableMask);
}

TEST_F(RiZoda1Guide, TheLockTipRecordsTheShotsThenNeedsTenMore) {
    RiZoda1_UserInfo::AddProp(10301, 3);
    G* g = guide();
    seeFire(g);
    // The first call only records the shots fired so far, 5, as the limit. The tip then needs ten
    // more: 6 and 14 are one and nine past the limit and open nothing, while 15 is exactly ten
    // past it and does.
    self->iTotalShotNum = 5;
    g->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(g->shotLimit, 5);
    for (int shots : {6, 14}) {
        self->iTotalShotNum = shots;
        g->CallFunc("showLock", std::nullopt);
        EXPECT_EQ(g->guideStatus, 0) << shots;
    }
    self->iTotalShotNum = 15;
    g->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(g->guideStatus, 5);
    EXPECT_TRUE(stored("show_lock_tip_"));
    // The lock tip records step 6 and the unlock tip step 5 under this same key.
    EXPECT_EQ(engine::appPrefs().getInt("guide_step_42", 0), 6);
    EXPECT_EQ(label(g, "root/right/btn_lock/num")->text(), "3");
    clickMask(g);
    EXPECT_EQ(g->guideStatus, 5);
    at(g, "root/right/btn_lock")->get<engine::Button>()->press();
    EXPECT_EQ(g->guideStatus, 0);
    // The whole list is compared, so a second message sent by the same press would fail here too.
    EXPECT_EQ(sent, (std::vector<int32_t>{12}));
}

TEST_F(RiZoda1Guide, TheUnlockTipFadesInThenItsButtonUnlocksTheNextBet) {
    G* g = guide();
    seeFire(g);
    g->CallFunc("showUnlock", std::nullopt);
    EXPECT_EQ(g->guideStatus, 4);
    EXPECT_EQ(label(g, "root/left/unlock/btn_unlock/unlock_num")->text(), "10");
    EXPECT_EQ(label(g, "root/left/unlock/btn_unlock/coin/coin_num")->text(), "50");
    EXPECT_EQ(engine::appPrefs().getInt("guide_step_42", 0), 5);
    clickMask(g);
    EXPECT_EQ(g->guideStatus, 4);
    engine::Button* b = at(g, "root/left/unlock/btn_unlock")->get<engine::Button>();
    // The early press must neither send anything nor close the tip. The same button is pressed
    // again after the fades and works then.
    b->press();  // not wired until the fades are done
    EXPECT_TRUE(sent.empty());
    // The parts appear one after another: at 0.55 the first group is fully visible while the
    // button has barely begun to grow. After 1.65 in all, the button is at full size and the hint
    // beside it has faded in.
    run(0.55f);
    EXPECT_FLOAT_EQ(at(g, "root/left/unlock/unlock")->get<engine::UiGroup>()->alpha, 1);
    EXPECT_LT(at(g, "root/left/unlock/btn_unlock")->transform()->localScale().x, 0.2f);
    run(1.1f);
    EXPECT_FLOAT_EQ(at(g, "root/left/unlock/btn_unlock")->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(at(g, "root/left/unlock/unlock_guide")->get<engine::UiGroup>()->alpha, 1);
    b->press();
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_EQ(sent, (std::vector<int32_t>{120}));
}

TEST_F(RiZoda1Guide, OutsideGame550TheUnlockAndLockTipsLeaveNothingBlocked) {
    // In this game neither tip opens. What matters as much is that disableMask stays false,
    // because both tips hold the mask while they are open and a tip that was not shown has no
    // button to release it.
    RiZoda1_GlobalData::GAME_ID = 56;
    RiZoda1_UserInfo::AddProp(10300, 1);
    RiZoda1_UserInfo::AddProp(10301, 1);
    G* g = guide();
    seeFire(g);
    g->CallFunc("showUnlock", std::nullopt);
    self->iTotalShotNum = 50;
    g->CallFunc("showLock", std::nullopt);
    g->CallFunc("showLock", std::nullopt);
    EXPECT_EQ(g->guideStatus, 0);
    EXPECT_FALSE(g->disableMask);
    // The summon tip opening shows that nothing was left blocked, and that this tip is not tied to
    // game 550.
    g->CallFunc("showSummon", std::nullopt);
    EXPECT_EQ(g->guideStatus, 6);
}

TEST_F(RiZoda1Guide, TheCannonTipSitsOverTheOwnSeat) {
    // The seats mirror each other about the centre. Seat -1, outside the range 0 to 3, falls back
    // to the place of seat 0.
    const std::pair<int, float> cases[] = {{0, -359}, {1, -120}, {2, 120}, {3, 359}, {-1, -359}};
    for (auto [seat, x] : cases) {
        self->cTableNumExtra = static_cast<int8_t>(seat);
        G* g = guide();
        // The first argument is 0 in each round, so the changing position can only come from the
        // player's own seat number.
        g->showSelfSiteTips(0, 5);
        EXPECT_FLOAT_EQ(at(g, "root/bottom/gun")->transform()->localPosition().x, x) << seat;
        g->CloseGuide();
    }
}

// The own gun tells the guide its new bet by name: the cannon tip's bet
// follows it, in the native guide and from a script alike.
TEST_F(RiZoda1Guide, TheGunsBetChangeReachesTheCannonTip) {
    // The hooks must be installed before callGuide can reach the guide by name.
    G::installHooks();
    G* g = guide();
    g->CallFunc("showCannon", ValueArray{Value(3), Value(1)});
    RiZoda1_HandlerHooks::callGuide("changeBetValue", {Value(5)});
    EXPECT_EQ(label(g, "root/bottom/gun/gun_info/bet/num")->text(), "5");
    ASSERT_TRUE(lua->doString("RiZoda1_GuideUI.Instance:changeBetValue(20)"));
    EXPECT_EQ(label(g, "root/bottom/gun/gun_info/bet/num")->text(), "20");
    // Text that is not a number is ignored, and the label keeps the last good bet, 20.
    RiZoda1_HandlerHooks::callGuide("changeBetValue", {Value("many")});
    EXPECT_EQ(label(g, "root/bottom/gun/gun_info/bet/num")->text(), "20");
}

TEST_F(RiZoda1Guide, FlagsSurviveARestart) {
    G* g = guide();
    seeFire(g);
    // The order matters: save writes the flags out, ResetStatics forgets the copies in memory, and
    // reload reads the store again. The true answers below can then only come from what was saved.
    engine::appPrefs().save();
    G::ResetStatics();
    engine::appPrefs().reload();
    EXPECT_TRUE(G::isShowedFire());
    EXPECT_TRUE(G::isShowedCannon());
    EXPECT_FALSE(G::isShowedSummon());
    AppInfo::iUserId = 43;  // another user starts afresh
    // Changing the user id is not enough, since the flags in memory still belong to user 42. They
    // must be dropped so that they are read under the new user's keys.
    G::ResetStatics();
    EXPECT_FALSE(G::isShowedFire());
}

TEST_F(RiZoda1Guide, TheScriptRunsTheGuideWhenItsAwakeSaysSo) {
    // The replacement has to be in place before the guide is made, because Awake's answer then
    // decides the mode.
    scripts["rizoda1/uiqv/game/uiqv@by_guideui"] = kScriptedGuide;
    G* g = guide();
    ASSERT_TRUE(g->useLua);
    // The script stores 2 * 5 = 10 as its first entry, and its return value comes back through
    // CallFunc.
    EXPECT_EQ(g->CallFunc("showCatchTip", ValueArray{Value(2), Value(5)}).asString(), "done");
    // A function that the script lacks answers nil. The native version does not step in, as the
    // status stays 0.
    EXPECT_TRUE(g->CallFunc("showFire", std::nullopt).isNil());
    EXPECT_EQ(g->guideStatus, 0);
    RiZoda1_HandlerHooks::callGuide("showCatchTip", {Value(1), Value(7)});
    ASSERT_TRUE(lua->doString("seenCount = #by_guideui.seen; lastSeen = by_guideui.seen[2]"));
    EXPECT_EQ(lua->global("seenCount").asInt(), 2);
    EXPECT_EQ(lua->global("lastSeen").asInt(), 7);
}

// The own gun reaches the guide through the weapons' hooks: the lock tip while
// it is unseen, and the fire reminder's timer, which the gun drops on a shot.
TEST_F(RiZoda1Guide, TheOwnGunsLockTipAndFireReminderAreTheGuides) {
    scripts["rizoda1/uiqv/game/uiqv@by_guideui"] =
        "by_guideui = { locks = 0 }\nfunction by_guideui.Awake(root) return true end\n"
        "function by_guideui.showLock() by_guideui.locks = by_guideui.locks + 1 end\n";
    // Clearing the weapons' hooks first proves that the ones found below were set by installHooks.
    RiZoda1_WeaponHooks::Reset();
    G::installHooks();
    ASSERT_TRUE(RiZoda1_WeaponHooks::isShowedLock && RiZoda1_WeaponHooks::showLock);
    ASSERT_TRUE(guide()->useLua);
    EXPECT_FALSE(RiZoda1_WeaponHooks::isShowedLock());
    RiZoda1_WeaponHooks::showLock();
    ASSERT_TRUE(lua->doString("lockCalls = by_guideui.locks"));
    EXPECT_EQ(lua->global("lockCalls").asInt(), 1);
    // The weapons' question reads the guide's own flag, so a change here shows at once through the
    // hook.
    G::lockFlag = 1;
    EXPECT_TRUE(RiZoda1_WeaponHooks::isShowedLock());
    // Both names reach the same timer id, tested in both directions: a write through the guide is
    // seen by the weapons, and the gun's reset to -1 is seen by the guide.
    G::fireTimerId = 5;
    EXPECT_EQ(RiZoda1_WeaponHooks::fireTimerId, 5);
    RiZoda1_WeaponHooks::fireTimerId = -1;  // as the gun does on a shot
    EXPECT_EQ(G::fireTimerId, -1);
    // The hooks are static and would otherwise carry over into later tests.
    RiZoda1_WeaponHooks::Reset();
}

}  // namespace
