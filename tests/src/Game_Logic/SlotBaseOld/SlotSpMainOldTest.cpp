// The special board's spin cycle: column pacing at start and stop, locked
// cells, refusals, the end of the spin and the board's small queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpBoardOldFixture.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

using Strings = std::vector<std::string>;

// Positions run column by column: column 0 holds 0 and 1, column 1 holds 2 and 3, column 2 holds 4
// and 5. Roll events in the traces name one cell of their column, and "-" stands for no cell.
class SlotSpMainOldTest : public SpBoardOldTest {};

// The expected times are sums of the fixture's intervals. Columns start 0.125 apart and AllStart
// waits one interval more, 0.25 + 0.125 = 0.375. From the stop at 0.5 the pre-stops follow after
// 0.25 and then 0.125, giving 0.75 and 0.875, and a column's cells stop 0.5 after its pre-stop.
TEST_F(SlotSpMainOldTest, SpinFollowsTheColumnPacing) {
    makeBoard();
    board->start();
    until(0.5);
    board->iTargetResults = SlotIntArray{5, 4, 3, 2, 1, 0};
    board->stop();
    // The first column's pre-stop comes inside the call.
    EXPECT_EQ(events.back(), "PreStop 1 0.5000");
    runUntil([&] { return idle(); });
    // Settling depends on how far the cells still travel, so its lines are taken out and checked
    // apart; the rest must match in order, text and time.
    Strings withoutSettling;
    for (const auto& e : events)
        if (e.rfind("RollOver ", 0) != 0 && e.rfind("AllRollOver ", 0) != 0) withoutSettling.push_back(e);
    EXPECT_EQ(withoutSettling, (Strings{
        "GridStart 0 0.0000", "GridStart 1 0.0000", "RollStart 1 0.0000",
        "GridStart 2 0.1250", "GridStart 3 0.1250", "RollStart 3 0.1250",
        "GridStart 4 0.2500", "GridStart 5 0.2500", "RollStart 5 0.2500",
        "AllStart 5 Running 0.3750",
        "PreStop 1 0.5000", "PreStop 3 0.7500", "PreStop 5 0.8750",
        "GridStop 0 1.0000", "GridStop 1 1.0000", "RollStop 1 1.0000",
        "GridStop 2 1.2500", "GridStop 3 1.2500", "RollStop 3 1.2500",
        "GridStop 4 1.3750", "GridStop 5 1.3750", "RollStop 5 1.3750", "AllStop 5 1.3750"}));
    const Strings overs = only("RollOver");
    // Ends the test on a wrong count, because overs[2] is read below.
    ASSERT_EQ(overs.size(), 3u);
    EXPECT_EQ(overs[0].substr(0, 10), "RollOver 1");
    EXPECT_EQ(overs[2].substr(0, 10), "RollOver 5");
    // The end follows the settling of the cell started last by the delay.
    const double lastOver = std::stod(overs[2].substr(11));
    // The 0.125 added here is rollerDelayAfterStop.
    EXPECT_EQ(only("AllRollOver"), Strings{"AllRollOver Idle " + at(lastOver + 0.125)});
    for (int p = 0; p < 6; ++p) EXPECT_EQ(board->getItem(p)->getGridId(), 5 - p) << p;
    EXPECT_EQ(board->iStartCount, 6);
    EXPECT_EQ(board->iStopCount, 6);
    EXPECT_EQ(board->natureStopState, 0);
}

// The second pause is 0.125 by default. Raised to 0.5 after stop() has returned, it moves the last
// pre-stop from 0.875 to 0.75 + 0.5 = 1.25, so the value must be read when that wait comes up.
TEST_F(SlotSpMainOldTest, StopIntervalsAreReadAtEachWait) {
    makeBoard();
    board->start();
    until(0.5);
    board->iTargetResults = SlotIntArray{0, 0, 0, 0, 0, 0};
    board->stop();
    board->realStopInterval[1] = 0.5f;  // the scripts lengthen the pause before the last column
    runUntil([&] { return idle(); });
    EXPECT_EQ(only("PreStop"), (Strings{"PreStop 1 0.5000", "PreStop 3 0.7500", "PreStop 5 1.2500"}));
    // The stop keeps its distance of 0.5 from the moved pre-stop: 1.25 + 0.5 = 1.75.
    EXPECT_EQ(only("RollStop"), (Strings{"RollStop 1 1.0000", "RollStop 3 1.2500", "RollStop 5 1.7500"}));
}

// The locked column is passed over in both directions. Column 2 starts one interval after column
// 0, and AllStart comes at 0.25. On the way down the pause of 0.25 after column 0 applies, 0.5 +
// 0.25 = 0.75, and the locked column's own 0.125 is not added.
TEST_F(SlotSpMainOldTest, LockedColumnAddsNoEventsAndNoWaits) {
    // Item 7 holds; column 1 shows it in both cells.
    makeBoard({1, 2, 7, 7, 5, 0}, [](Slot_SpMain_Old* b) { b->iItemValids[7] = 1; });
    board->start();
    until(0.5);
    // Positions 2 and 3 get 7 again, so the targets agree with what the locked cells go on
    // showing.
    board->iTargetResults = SlotIntArray{1, 1, 7, 7, 1, 1};
    board->stop();
    runUntil([&] { return idle(); });
    EXPECT_EQ(only("RollStart"), (Strings{"RollStart 1 0.0000", "RollStart 5 0.1250"}));
    EXPECT_EQ(only("AllStart"), Strings{"AllStart 5 Running 0.2500"});
    EXPECT_EQ(only("PreStop"), (Strings{"PreStop 1 0.5000", "PreStop 5 0.7500"}));
    EXPECT_EQ(only("RollStop"), (Strings{"RollStop 1 1.0000", "RollStop 5 1.2500"}));
    EXPECT_EQ(only("GridStart").size(), 4u);
    EXPECT_EQ(board->getItem(2)->getGridId(), 7);
}

// Locks follow the result: landing 8 on position 1 sets iGridValids[1], and the next start()
// leaves that cell out. Column 0 then has only position 0 to move, so its RollStart names 0
// instead of 1.
TEST_F(SlotSpMainOldTest, HeldTargetLocksItsCellForTheNextSpin) {
    makeBoard({1, 2, 3, 4, 5, 0}, [](Slot_SpMain_Old* b) { b->iItemValids[8] = 1; });
    board->start();
    until(0.5);
    board->iTargetResults = SlotIntArray{1, 8, 3, 4, 5, 0};
    board->stop();
    runUntil([&] { return idle(); });
    EXPECT_EQ(board->iGridValids.vec(), (std::vector<int32_t>{0, 1, 0, 0, 0, 0}));
    // Drops the first spin's events, so that front() below finds those of the second.
    events.clear();
    board->start();
    EXPECT_EQ(only("GridStart").front(), "GridStart 0 " + at(engine::Time::time()));
    EXPECT_EQ(only("RollStart").front(), "RollStart 0 " + at(engine::Time::time()));
    for (const auto& e : only("GridStart")) EXPECT_EQ(e.find("GridStart 1 "), std::string::npos) << e;
}

// start() is refused while Starting and while Stopping, stop() while Starting. A refusal logs the
// status, and the spin under way carries on.
TEST_F(SlotSpMainOldTest, RefusedCalls) {
    makeBoard();
    board->start();
    board->start();
    EXPECT_TRUE(0 < logs.count("start roll with status = Starting is disabled."));
    // A refused stop still cancels the base time.
    board->stop();
    EXPECT_TRUE(0 < logs.count("stop roll with status = Starting is disabled."));
    // Well past the base time of 1.0, so a timer still alive would have left a BaseTime event.
    until(1.5);
    EXPECT_TRUE(only("BaseTime").empty());
    EXPECT_EQ(board->natureStopState, 0);
    EXPECT_EQ(board->slotStatus, Slot_SpMainStatus_Old::Running);
    board->iTargetResults = SlotIntArray{0, 0, 0, 0, 0, 0};
    board->stop();
    board->start();
    EXPECT_TRUE(0 < logs.count("start roll with status = Stopping is disabled."));
    runUntil([&] { return idle(); });
    // A single ending shows that the refused start() did not queue another spin.
    EXPECT_EQ(only("AllRollOver").size(), 1u);
}

// Left alone, the timer fires at rollBaseTime, 1.0 after the start, and sets natureStopState to 1.
// A stop() after that puts the flag back to 0.
TEST_F(SlotSpMainOldTest, BaseTimeFiresWithoutAStop) {
    makeBoard();
    board->start();
    until(1.25);
    EXPECT_EQ(only("BaseTime"), Strings{"BaseTime - 1.0000"});
    EXPECT_EQ(board->natureStopState, 1);
    board->iTargetResults = SlotIntArray{0, 0, 0, 0, 0, 0};
    board->stop();
    EXPECT_EQ(board->natureStopState, 0);
}

// An interval far below one frame is not waited for: the three columns start and the status
// reaches Running before start() returns, with no frame stepped.
TEST_F(SlotSpMainOldTest, TinyStartIntervalStartsAllColumnsInsideTheCall) {
    makeBoard({1, 2, 3, 4, 5, 0}, [](Slot_SpMain_Old* b) { b->rollStartInterval = 0.001f; });
    board->start();
    EXPECT_EQ(board->slotStatus, Slot_SpMainStatus_Old::Running);
    EXPECT_EQ(only("GridStart").size(), 6u);
}

// With all cells locked there is none to report, hence the "-". The stop still spends the pre-stop
// interval and the end delay: 0 + 0.5 = 0.5, then 0.5 + 0.125 = 0.625.
TEST_F(SlotSpMainOldTest, SpinWithNoFreeCellStillEnds) {
    makeBoard({7, 7, 7, 7, 7, 7}, [](Slot_SpMain_Old* b) { b->iItemValids[7] = 1; });
    board->start();
    EXPECT_EQ(events, Strings{"AllStart - Running 0.0000"});
    board->stop();
    runUntil([&] { return idle(); }, 100);
    // runUntil() returns quietly at its frame limit, so this check is what tells a finished spin
    // from a stuck one.
    ASSERT_TRUE(idle());
    EXPECT_EQ(only("AllStop"), Strings{"AllStop - 0.5000"});
    EXPECT_EQ(only("AllRollOver"), Strings{"AllRollOver Idle 0.6250"});
}

// Position 4 is locked, which leaves position 5 as the one moving cell of the last column, so the
// count is 1.
TEST_F(SlotSpMainOldTest, RealStartOfTheLastColumnFiresOncePerCell) {
    int last = 0;
    makeBoard({1, 2, 3, 4, 7, 5}, [](Slot_SpMain_Old* b) { b->iItemValids[7] = 1; });
    board->onAllRealStart = [&](Slot_SpMain_Old*) { ++last; };
    board->start();
    until(0.5);
    EXPECT_EQ(last, 1);
}

// Ids 49 and 50 lie on either side of the tables' upper limit: 49 is stored, while 50 and -1 are
// logged. Reading an id past the limit gives null.
TEST_F(SlotSpMainOldTest, SpriteTablesAndQueries) {
    makeBoard();
    board->setGridSprite(50, sprites[0]);
    EXPECT_TRUE(0 < logs.count("setGridSprite error iconId=50"));
    board->setGridSpSprite(-1, sprites[0]);
    EXPECT_TRUE(0 < logs.count("setGridSpSprite error iconId=-1"));
    board->setGridSprite(49, sprites[3]);
    EXPECT_EQ(board->getGridSprite(49, false), sprites[3]);
    EXPECT_EQ(board->getGridSprite(49, true), sprites[3]);  // no special one: the normal sprite
    EXPECT_EQ(board->getGridSprite(2, true), spSprites[2]);
    EXPECT_EQ(board->getGridSprite(60, false), nullptr);
    // This is the normal sprite's size; the special one measures 130 x 95.
    EXPECT_EQ(board->getSpriteSize(1), (engine::Vector2{120, 90}));
    // With two rows, position 5 is column 5 / 2 = 2 and row 5 % 2 = 1.
    EXPECT_EQ(board->getColIndex(5), 2);
    EXPECT_EQ(board->getRowIndex(5), 1);
    const engine::Vector3 c0 = board->getItemCenterPoint(0);
    EXPECT_EQ(board->getItemCenterPoint(5), c0);
    EXPECT_EQ(c0, board->transform()->transformPoint({70, 50, 0}));
}

// A rate is a percentage per draw. At 50, a thousand draws average 500 with a standard deviation
// of about 16, so 400 to 600 leaves ample room, while 0 and 100 must be met exactly.
TEST_F(SlotSpMainOldTest, SpecialSpriteRatesAreShares) {
    makeBoard();
    struct Case { int rate; int lo, hi; } cases[] = {{0, 0, 0}, {100, 1000, 1000}, {50, 400, 600}};
    for (const auto& c : cases) {
        board->iRandSpSpriteRates[3] = c.rate;
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += board->getRandSpSprite(3) ? 1 : 0;
        EXPECT_GE(hits, c.lo) << c.rate;
        EXPECT_LE(hits, c.hi) << c.rate;
    }
    // The rate table has ten entries, so 10 is the first id past its end: the answer is false,
    // with a log line.
    EXPECT_FALSE(board->getRandSpSprite(10));
    EXPECT_TRUE(0 < logs.count("getRandSpSprite: no rate for item 10"));
}

// utTargetResults() takes iFinalResults where iNewShows is 1 and the shown id elsewhere. Over the
// picture 1, 2, 3, 4, 5, 0 the flags at positions 0 and 5 bring in 9 and 8, giving 9, 2, 3, 4, 5,
// 8.
TEST_F(SlotSpMainOldTest, TargetsAndShownIds) {
    makeBoard();
    board->iNewShows = SlotIntArray{1, 0, 0, 0, 0, 1};
    board->iFinalResults = SlotIntArray{9, 9, 9, 9, 9, 8};
    board->utTargetResults();
    EXPECT_EQ(board->iTargetResults.vec(), (std::vector<int32_t>{9, 2, 3, 4, 5, 8}));
    // One call changes the icon and both result arrays, so iFinalResults[2] goes from 9 to 6.
    board->changeGridId(2, 6);
    EXPECT_EQ(board->getItem(2)->getGridId(), 6);
    EXPECT_EQ(board->iCurrentResults[2], 6);
    EXPECT_EQ(board->iFinalResults[2], 6);
    board->setGridId(SlotIntArray{0, 1, 0, 1, 0, 1});
    EXPECT_EQ(board->getItem(3)->getGridId(), 1);
    EXPECT_EQ(board->getItem(3)->gridImage->sprite(), sprites[1]);
}

// The script's onAllRollOver takes the place of the traced one. It reads the status as a number,
// and Idle is 0, hence "over 0".
TEST_F(SlotSpMainOldTest, ScriptsDriveTheBoard) {
    makeBoard();
    testsupport::ScriptHost lua;
    lua.set("board", engine::Value(board));
    ASSERT_TRUE(lua.run(R"(
        seen = {}
        board.onAllRollOver = function(b) seen[#seen + 1] = "over " .. b.slotStatus end
        board.onSetTopId = function(cell) return 9 end
        board:start()
    )"));
    until(0.5);
    // The targets are written element by element through the bound array, indexed from 0 as in
    // C++.
    ASSERT_TRUE(lua.run("for p = 0, 5 do board.iTargetResults[p] = p end board:stop()"));
    runUntil([&] { return idle(); });
    ASSERT_TRUE(lua.run("first = seen[1]"));
    EXPECT_EQ(lua.global("first").asString(), "over 0");
    // Index -1 is the icon above the shown one, which got its id from onSetTopId.
    EXPECT_EQ(board->rollers[0][0]->getGridFromTop(-1)->getGridId(), 9);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(board->getItem(p)->getGridId(), p);
    lua.lua->close();
}

}  // namespace
}  // namespace slotoldtest
