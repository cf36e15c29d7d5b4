// The older grid's spin cycle on the manual clock: event order and times of a
// normal and a fast spin (written from the timings: one row per 1/16 s frame,
// starts and stops 2 frames apart, a 50-unit overshoot eased back in 2
// frames), refused calls, restarts, fixed reels and the end of the spin.
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "ReelOldFixture.h"

namespace slotoldtest {
namespace {

// Ordered reel by reel, top row first: reel c shows entries 3c to 3c + 2, so reel 1 shows 5, 6, 0.
const SlotIntArray kResult{1, 2, 3, 5, 6, 0, 2, 3, 1};

using Trace = std::vector<std::string>;

// Times are multiples of 0.0625 s. Reel 0 is ordered to stop at 0.25, uses four frames for its
// stop entries (0.5), two to ease back (0.625), and each later reel follows 0.125 behind. The spin
// ends 0.125 after the last Over, at 1.0.
TEST_F(ReelOldTest, NormalSpinGoldenTrace) {
    makeGrid();
    grid->start();
    frames(4);  // t = 0.25: the last reel starts and the base time passes
    grid->stop(kResult, false);
    runUntil([&] { return idle(); });
    // The order within one time matters too: for the last reel, AllRealStart comes between its
    // RealStart and its Start.
    const Trace want{
        "RealStart 0 0.0000", "Start 0 0.0000",
        "RealStart 1 0.1250", "Start 1 0.1250",
        "RealStart 2 0.2500", "AllRealStart - 0.2500", "Start 2 0.2500", "AllStart Running 0.2500",
        "BaseTime - 0.2500",
        "Stop 0 0.2500",
        // Reel 0 takes its four stop entries in the frames at 0.3125 .. 0.5.
        "Stop 1 0.3750",
        "ReBound 0 0.5000", "Stop 2 0.5000",
        "Over 0 0.6250", "ReBound 1 0.6250",
        "Over 1 0.7500", "ReBound 2 0.7500",
        "Over 2 0.8750",
        "AllOver Idle 1.0000",
    };
    EXPECT_EQ(events, want);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        Slot_Roller_Old* r = grid->rollers[static_cast<size_t>(c)].get();
        EXPECT_EQ(shown(r), (std::vector<int32_t>{kResult[3 * c], kResult[3 * c + 1], kResult[3 * c + 2]}));
        EXPECT_TRUE(settled(r));
        EXPECT_EQ(r->m_iRollerState, RollerState_Old::STOPPED);
    }
    EXPECT_EQ(grid->natureStopState, 0);
    EXPECT_GT(rolled, 0);
}

// All reels are ordered inside the stop() call and overshoot one frame later, at 0.3125, instead
// of after four frames. Easing takes the same two frames as in a normal spin, and the end comes
// 0.125 after that.
TEST_F(ReelOldTest, FastSpinGoldenTrace) {
    makeGrid();
    grid->start();
    frames(4);
    // Drops the start events, so that the trace below holds the stopping half only.
    events.clear();
    grid->stop(kResult, true);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::FastStopping);
    runUntil([&] { return idle(); });
    const Trace want{
        "Stop 0 0.2500", "Stop 1 0.2500", "Stop 2 0.2500",
        "ReBound 0 0.3125", "ReBound 1 0.3125", "ReBound 2 0.3125",
        "Over 0 0.4375", "Over 1 0.4375", "Over 2 0.4375",
        "AllOver Idle 0.5625",
    };
    EXPECT_EQ(events, want);
    for (int c = 0; c < 3; ++c) {
        Slot_Roller_Old* r = grid->rollers[static_cast<size_t>(c)].get();
        EXPECT_EQ(shown(r), (std::vector<int32_t>{kResult[3 * c], kResult[3 * c + 1], kResult[3 * c + 2]}));
        EXPECT_TRUE(settled(r));
    }
}

TEST_F(ReelOldTest, EachGridTakesTheFastStopModeWhenItIsSetUp) {
    Slot_Main_Old::FAST_STOP_FLAG = 0;
    EXPECT_EQ(makeGrid()->fastStopFlag, 0);
    Slot_Main_Old::FAST_STOP_FLAG = 1;
    EXPECT_EQ(makeGrid()->fastStopFlag, 1);
    // The static still holds 1 here, so the value given to this one grid wins over it.
    EXPECT_EQ(makeGrid(3, 3, [](Slot_Main_Old* m) { m->fastStopFlag = 2; })->fastStopFlag, 2);
}

// Mode 0 drops only the waits between reels: the three orders share the time 0.25, but each reel
// still needs four frames to slow down, 0.25 + 4 * 0.0625 = 0.5.
TEST_F(ReelOldTest, FastStopModeOtherThanOneDeceleratesEveryReelOrderedAtOnce) {
    makeGrid(3, 3, [](Slot_Main_Old* m) { m->fastStopFlag = 0; });
    grid->start();
    frames(4);
    events.clear();
    grid->stop(kResult, true);
    runUntil([&] { return idle(); });
    EXPECT_EQ(events.front(), "Stop 0 0.2500");
    EXPECT_EQ(events[2], "Stop 2 0.2500");
    // Four stop entries each, one per frame, then the overshoot: like reel 0 of a normal spin.
    EXPECT_NE(std::find(events.begin(), events.end(), "ReBound 2 0.5000"), events.end());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shown(grid->rollers[static_cast<size_t>(c)].get()),
                  (std::vector<int32_t>{kResult[3 * c], kResult[3 * c + 1], kResult[3 * c + 2]}));
}

// No frame runs in this test, so events must already end with AllStart at time 0 when start()
// returns; callers of start() can therefore receive the start callbacks before it is back.
TEST_F(ReelOldTest, ShortStartIntervalRunsTheWholeStartInsideTheCall) {
    makeGrid(3, 3, [](Slot_Main_Old* m) { m->rollStartInterval = 0.001f; });
    grid->start();
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Running);
    EXPECT_EQ(events.back(), "AllStart Running 0.0000");
    for (auto& r : grid->rollers) EXPECT_EQ(r->m_iRollerState, RollerState_Old::ROLLING);
}

// A refused stop() is not free of effects: the result is stored and the pending base-time call is
// dropped before the status is checked. The refused second start() leaves the running start task
// alone.
TEST_F(ReelOldTest, StartOutsideIdleAndStopWhileStartingAreRefusedAfterTheStoppingFirstStep) {
    makeGrid();
    grid->start();
    grid->start();
    EXPECT_EQ(logs.count("start roll with status = Starting is disabled."), 1);
    grid->stop(kResult, false);
    EXPECT_EQ(logs.count("stop roll with status = Starting is disabled."), 1);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Starting);
    EXPECT_EQ(grid->iResult.vec(), kResult.vec());  // the first step took effect
    // Eight frames are 0.5 s, twice the time in which the normal spin reports both the last start
    // and the base time, so a base-time event would have shown by now.
    frames(8);
    // The base-time call was cancelled; the start task went on.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("BaseTime", 0) == 0; }), 0);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Running);
    for (auto& r : grid->rollers) EXPECT_EQ(r->m_iRollerState, RollerState_Old::ROLLING);
}

// The second stop() goes over every reel again, so Stop 0 is reported although reel 0 has settled.
// Only the state tells the difference: reel 0 stays STOPPED while reel 2 jumps straight to
// OUTBOUND.
TEST_F(ReelOldTest, FastStopDuringStoppingRestartsFromReelZeroAndLeavesSettledReels) {
    makeGrid();
    grid->start();
    frames(4);
    grid->stop(kResult, false);
    runUntil([&] { return grid->rollers[0]->m_iRollerState == RollerState_Old::STOPPED; });
    events.clear();
    grid->stop(kResult, true);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::FastStopping);
    // The events carry the clock as text, and the moment reel 0 settles is found by running, so
    // the expected time is read here rather than written out.
    const std::string t = at(engine::Time::time());
    EXPECT_EQ(events, (Trace{"Stop 0 " + t, "Stop 1 " + t, "Stop 2 " + t}));
    EXPECT_EQ(grid->rollers[0]->m_iRollerState, RollerState_Old::STOPPED);
    EXPECT_EQ(grid->rollers[2]->m_iRollerState, RollerState_Old::OUTBOUND);
    runUntil([&] { return idle(); });
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(shown(grid->rollers[static_cast<size_t>(c)].get()),
                  (std::vector<int32_t>{kResult[3 * c], kResult[3 * c + 1], kResult[3 * c + 2]}));
}

// With reel 1 fixed, reel 2 takes the second start slot, 0.125 instead of 0.25, and the whole
// start is over at 0.125. The stop side still orders reel 1 in its turn, but only to set its
// icons.
TEST_F(ReelOldTest, FixedReelNeverStartsAddsNoWaitAndIsLaidOutAtOnce) {
    makeGrid(3, 3, [](Slot_Main_Old* m) { m->iFixedRollIndex = 1; });
    grid->start();
    frames(2);
    const Trace starts{"RealStart 0 0.0000", "Start 0 0.0000", "RealStart 2 0.1250", "AllRealStart - 0.1250",
                       "Start 2 0.1250", "AllStart Running 0.1250"};
    EXPECT_EQ(events, starts);
    EXPECT_EQ(grid->rollers[1]->m_iRollerState, RollerState_Old::NORMAL);
    frames(2);
    grid->stop(kResult, false);
    frames(2);  // reel 1 is ordered at 0.375
    // The icons are already those of the result although the reel never leaves NORMAL: no rolling
    // or easing comes between the order and the layout.
    EXPECT_EQ(shown(grid->rollers[1].get()), (std::vector<int32_t>{5, 6, 0}));
    EXPECT_EQ(grid->rollers[1]->m_iRollerState, RollerState_Old::NORMAL);
    runUntil([&] { return idle(); });
    EXPECT_TRUE(idle());
    EXPECT_EQ(std::count(events.begin(), events.end(), "Over 1 " + at(0)), 0);
}

// The end of the spin hangs on the last reel settling. A fixed last reel never rolls, so it never
// settles, and the grid stays in Stopping although the other reels have stopped and the result is
// laid out.
TEST_F(ReelOldTest, OnlyTheLastReelEndsTheSpin) {
    makeGrid(3, 3, [](Slot_Main_Old* m) { m->iFixedRollIndex = 2; });
    grid->start();
    frames(4);
    grid->stop(kResult, false);
    // 2.5 s, against the 0.75 s a normal stop takes from the order to AllOver.
    frames(40);
    EXPECT_EQ(grid->rollers[1]->m_iRollerState, RollerState_Old::STOPPED);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Stopping);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("AllOver", 0) == 0; }), 0);
    EXPECT_EQ(shown(grid->rollers[2].get()), (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(ReelOldTest, ScriptMayStartTheNextSpinFromTheEndOfTheLast) {
    makeGrid();
    int spins = 0;
    grid->onAllRollOver = [&](Slot_Main_Old* g) {
        // The start is accepted only from Idle, so the status has to be Idle before this callback
        // is called. The counter keeps the second end from starting a third spin.
        if (++spins == 1) g->start();
    };
    grid->start();
    frames(4);
    grid->stop(kResult, true);
    runUntil([&] { return spins == 1; });
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Starting);
    frames(4);
    EXPECT_EQ(grid->slotStatus, Slot_MainStatus_Old::Running);
    grid->stop(kResult, true);
    runUntil([&] { return spins == 2; });
    EXPECT_TRUE(idle());
}

TEST_F(ReelOldTest, AShortStopIntervalListReadsMissingEntriesAsNoWait) {
    makeGrid();
    grid->start();
    frames(4);
    // Entry 0 is the wait between reels 0 and 1. Reel 2 would need entry 1, which is missing and
    // is read as 0.
    grid->realStopInterval = engine::Array<float>{0.125f};  // scripts may change it mid-spin
    events.clear();
    grid->stop(kResult, false);
    frames(3);
    // A wait of 0 still lasts until the next frame.
    EXPECT_EQ(events, (Trace{"Stop 0 0.2500", "Stop 1 0.3750", "Stop 2 0.4375"}));
    EXPECT_EQ(logs.count("realStopInterval has no entry 1"), 1);
    runUntil([&] { return idle(); });
    EXPECT_TRUE(idle());
}

// The result has to be set before stopRoll(), which takes only the reel index. Ordering reel 2
// alone leaves the others rolling, and the grid's own stop sequence is not involved.
TEST_F(ReelOldTest, ScriptsMayOrderTheStopsThemselves) {
    makeGrid();
    grid->start();
    frames(4);
    grid->setResult(kResult);
    grid->stopRoll(2);
    EXPECT_EQ(grid->rollers[2]->m_iRollerState, RollerState_Old::STOPPING);
    EXPECT_EQ(grid->rollers[0]->m_iRollerState, RollerState_Old::ROLLING);
    runUntil([&] { return grid->rollers[2]->m_iRollerState == RollerState_Old::STOPPED; });
    EXPECT_EQ(shown(grid->rollers[2].get()), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(grid->getItemByResult(7).get(), grid->getItem(7));
}

// Three reels with two visits each give 6, although three rows are visible. The full walk gives 3
// * 5 = 15, as each reel holds two icons more than its rows.
TEST_F(ReelOldTest, ForeachShowGridsVisitsOneIconFewerThanTheRowsPerReel) {
    makeGrid(3, 3);
    int shownCount = 0, all = 0;
    grid->foreachShowGrids([&](Slot_Icon_Old*) { ++shownCount; });
    grid->foreachAllGrids([&](Slot_Icon_Old*) { ++all; });
    EXPECT_EQ(shownCount, 3 * 2);
    EXPECT_EQ(all, 3 * 5);
}

// Turns event logging on and collects what would be sent as "position|type|detail". The flag, the
// hook and the game id are global, and the hook captures this, so the destructor has to put them
// back before the next test.
class ReelOldReportTest : public ReelOldTest {
protected:
    ReelOldReportTest() {
        Bs_GlobalData::current()->logFlag = 1;
        HallServices::sendEventLog = [this](int32_t pos, int32_t type, const std::string& detail) {
            reports.push_back(std::to_string(pos) + "|" + std::to_string(type) + "|" + detail);
        };
    }
    ~ReelOldReportTest() override {
        Bs_GlobalData::current()->logFlag = 0;
        HallServices::sendEventLog = nullptr;
        AppInfo::iGameId = 0;
    }
    // A spin whose first reel shows 9 on its top row when it settles.
    void spinWithWrongTopIcon() {
        makeGrid();
        grid->onOneRollOver = [](Slot_Roller_Old* r) {
            // Cell 0 is the top row of reel 0. 9 occurs nowhere in kResult, so exactly this cell
            // differs from the ordered result when the spin ends.
            if (r->rollIndex == 0) r->slotMain->changeGridId(0, 9);
            return 0.0f;
        };
        grid->start();
        frames(4);
        grid->stop(kResult, true);
        runUntil([&] { return idle(); });
    }
    std::vector<std::string> reports;
};

TEST_F(ReelOldReportTest, SettledIconsDifferingFromTheResultSendEvent316) {
    AppInfo::iGameId = 77;
    spinWithWrongTopIcon();
    // The detail is the icons shown, each followed by a colon, then an underscore and the ordered
    // result in the same form; only the first number differs.
    EXPECT_EQ(reports, (std::vector<std::string>{"77|316|9:2:3:5:6:0:2:3:1:_1:2:3:5:6:0:2:3:1:"}));
    EXPECT_FALSE(grid->sendLogFlag);
}

// Two separate reasons for silence: equal icons under a game that does report, then the wrong icon
// under game 125, which is exempt.
TEST_F(ReelOldReportTest, MatchingIconsAndGame125SendNothing) {
    AppInfo::iGameId = 77;
    makeGrid();
    grid->start();
    frames(4);
    grid->stop(kResult, false);
    runUntil([&] { return idle(); });
    EXPECT_TRUE(reports.empty());
    AppInfo::iGameId = 125;
    spinWithWrongTopIcon();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace slotoldtest
