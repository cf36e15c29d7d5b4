/*
 * Spins single reels of a five by three machine and checks their speed, stopping, placement,
 * strips, draws and slides. The usual path is to build the machine with make5x3, take one reel,
 * start it, step frames on the shared host, hand it a result listed from the top and step on until
 * state 6, where shown ids and positions are compared. Callbacks write to locals captured by
 * reference, so they must not fire once the test body has ended. startRoll comes before stopRoll
 * because a resting reel with default settings ignores the stop.
 */
#include "ReelFixture.h"

using namespace slottest;

namespace {

class SlotRollerTest : public ReelTest {};

// Packs id and part into one number, so part 2 of item 7 reads 72 and an ordinary symbol 3 reads
// 30. An empty record becomes -1, which no real id and part can give.
std::vector<int32_t> ids(const std::vector<SlotGridDataPtr>& recs) {
    std::vector<int32_t> out;
    for (auto& r : recs) out.push_back(r ? r->iItemId * 10 + r->iTypeIndex : -1);
    return out;
}

TEST_F(SlotRollerTest, SpeedUpCountsFramesAndALongFrameMovesOnePitch) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    EXPECT_EQ(r->rollSpdUpCount, 4);  // (3000 - 600) / 600
    r->startRoll();
    std::vector<float> speeds;
    for (int i = 0; i < 6; ++i) {
        host.step(kFrame);
        speeds.push_back(r->m_fRealMoveSpd);
    }
    // The start speed of 600 gains 600 on each frame: 1200 after the first, 3000 after the fourth,
    // then it stays there. The rise is counted in frames, not in seconds.
    EXPECT_EQ(speeds, (std::vector<float>{1200, 1800, 2400, 3000, 3000, 3000}));
    float before = r->m_fMoveValue + r->icons[0]->posY();
    host.step(1.0);  // speed x time far above one pitch
    EXPECT_NEAR(r->m_fMoveValue + r->icons[0]->posY(), before, 1e-3);  // moved exactly one pitch and recycled one icon
}

TEST_F(SlotRollerTest, NoSpeedUpRunsAtFullSpeedFromTheFirstFrame) {
    // The speed-up is zeroed through the callback because the count and the start speed checked
    // below are already derived when make5x3 returns.
    Slot_Main* m = make5x3(false, [](Slot_Main* s) { s->rollSpdUp = 0; });
    EXPECT_EQ(m->rollSpdUpCount, -1);
    EXPECT_EQ(m->rollStartSpd, 3000);
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    r->startRoll();
    host.step(kFrame);
    EXPECT_FLOAT_EQ(r->m_fRealMoveSpd, 3000);
}

TEST_F(SlotRollerTest, StartRollDuringTheBounceReportsOverFirst) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(2, 0);
    std::vector<std::string> seen;
    r->onOneRollOver = [&](Slot_Roller*) { seen.push_back("over"); return 0.0f; };
    r->onOneRollStart = [&](Slot_Roller*) { seen.push_back("start"); };
    r->startRoll();
    host.stepFrames(3, kFrame);
    r->stopRoll(ints({1, 2, 3}));
    runUntil([&] { return r->m_iRollerState == 5; });
    ASSERT_EQ(r->m_iRollerState, 5);
    // Drops what the first spin reported, so the list holds just what the second startRoll raises
    // inside its own call; no frame is stepped before the check.
    seen.clear();
    r->startRoll();
    EXPECT_EQ(seen, (std::vector<std::string>{"over", "start"}));
    EXPECT_EQ(r->m_iRollerState, 2);
    // Restarting in mid-bounce has to put the icons back on the grid first, or the bounce offset
    // would carry into the new spin.
    EXPECT_TRUE(onGrid(r));
}

TEST_F(SlotRollerTest, StopOnAReelThatIsNotSpinning) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(1, 0);
    auto before = shown(r);
    r->stopRoll(ints({3, 3, 3}));
    EXPECT_EQ(shown(r), before);
    // With this index at 0 the same call on a resting reel lays the result at once, without a
    // frame being stepped.
    r->iFixedRollIndex = 0;
    r->stopRoll(ints({3, 2, 1}));
    EXPECT_EQ(shown(r), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_TRUE(onGrid(r));
}

TEST_F(SlotRollerTest, FastStopWhileStoppingReportsTheOutstandingResultCells) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    std::vector<int> shownIdx;
    m->onGridResultShow = [&](Slot_Roller*, int i) { shownIdx.push_back(i); };
    r->startRoll();
    host.stepFrames(5, kFrame);
    r->stopRoll(ints({2, 1, 0}));
    runUntil([&] { return shownIdx.size() == 2; });
    // Cells 1 and 2 are already reported here, so the fast stop owes 3 and 4, in order and without
    // repeating the first two.
    r->fastStop(ints({2, 1, 0}));
    EXPECT_EQ(shownIdx, (std::vector<int>{1, 2, 3, 4}));  // S + 1 cells without full items
    EXPECT_EQ(r->m_iRollerState, 4);
    runUntil([&] { return r->m_iRollerState == 6; });
    EXPECT_EQ(shown(r), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(onGrid(r));
}

// Rows are written from the top but records are read from the bottom, so rows {1, 2, 3} are
// expected as {30, 20, 10}.
struct PlaceCase {
    const char* name;
    bool fullItems;
    std::vector<int32_t> rows;  // from the top
    // Depends on whether the machine has full items, not on the rows: plain rows give 4 without
    // them and 6 with them.
    int resultCount;
    std::vector<int32_t> visible;  // records of the visible rows from the bottom: id * 10 + part
};

TEST_F(SlotRollerTest, PlacementTable) {
    const std::vector<PlaceCase> cases = {
        {"plain", false, {1, 2, 3}, 4, {30, 20, 10}},
        {"full item at the bottom", true, {1, 7, 7}, 6, {72, 73, 10}},
        {"full item over all rows", true, {7, 7, 7}, 6, {71, 72, 73}},
        {"full items registered, plain rows", true, {1, 2, 3}, 6, {30, 20, 10}},
    };
    for (const auto& tc : cases) {
        Slot_Main* m = make5x3(tc.fullItems);
        Slot_Roller* r = m->GetSlotRoller(0, 0);
        r->initRollResult(SlotIntArray(tc.rows));
        EXPECT_EQ(r->m_iResultCount, tc.resultCount) << tc.name;
        auto cur = ids(r->GetCurrData());
        // Entry 0 is the hidden cell below the window, so the three visible rows are entries 1 to
        // 3.
        EXPECT_EQ(std::vector<int32_t>(cur.begin() + 1, cur.begin() + 4), tc.visible) << tc.name;
        if (std::string(tc.name) == "full item at the bottom") {
            // The item's first cell (71) sits in the hidden cell below; one icon shows the whole item.
            EXPECT_EQ(ids(r->GetCurrData())[0], 71);
            // One icon covers three cells, so the second icon from the bottom is already the top
            // row's symbol. Icon positions and cell positions differ once a full item is shown.
            EXPECT_EQ(r->getGridFromBottom(1)->getGridId(), 1);
            Slot_Icon* icon = r->getGridFromBottom(0);
            // Three cells of 100 give 300, and starting at -100 the icon covers the hidden cell
            // and the two lower rows.
            EXPECT_FLOAT_EQ(icon->height(), 300);
            EXPECT_FLOAT_EQ(icon->posY(), -100);
        }
        m->sceneObject()->setActive(false);
    }
}

TEST_F(SlotRollerTest, NormalStopWithAFullItemLetsItsLowerPartPassThroughTheLeadCells) {
    Slot_Main* m = make5x3(true);
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    std::vector<int> shownIdx;
    m->onGridResultShow = [&](Slot_Roller*, int i) { shownIdx.push_back(i); };
    r->startRoll();
    host.stepFrames(4, kFrame);
    r->stopRoll(ints({1, 7, 7}));
    EXPECT_EQ(ids(r->GetResultData())[1], 71);  // lead-in cell below the window
    runUntil([&] { return r->m_iRollerState == 6; });
    EXPECT_EQ(shownIdx.size(), 6u);
    auto cur = ids(r->GetCurrData());
    EXPECT_EQ(std::vector<int32_t>(cur.begin(), cur.begin() + 3), (std::vector<int32_t>{71, 72, 73}));
    // The top row's record and the icon that shows it.
    SlotGridDataPtr top = r->getGridByResultDatas(0);
    EXPECT_EQ(top->iItemId, 1);
    // iGridIndex gives the icon's position from the bottom. The row number can't be used for this,
    // because the full item takes three cells but one icon.
    EXPECT_EQ(r->getGridFromBottom(top->iGridIndex)->getGridId(), 1);
}

TEST_F(SlotRollerTest, LargeBlankAlternatesWhileSpinning) {
    Slot_Main* m = make5x3(false, [](Slot_Main* s) { s->largeEmpty777IconId = 9; });
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    r->startRoll();
    host.stepFrames(40, kFrame);
    const auto& cur = r->GetCurrData();
    // Comparing the two tests for blank demands that exactly one of each neighbouring pair is 9,
    // so two blanks in a row fail and so do two symbols in a row.
    for (size_t k = 1; k < cur.size(); ++k)
        EXPECT_NE(cur[k]->iItemId == 9, cur[k - 1]->iItemId == 9) << k;
}

TEST_F(SlotRollerTest, StripDrawsAndAShortStrip) {
    Slot_Main* m = make5x3();
    Slot_Roller* r0 = m->GetSlotRoller(0, 0);
    Slot_Roller* r3 = m->GetSlotRoller(3, 0);
    SlotIntArray strip = ints({3, 2, 1});
    m->setReelConfigs(SlotIntTable(std::vector<SlotIntArray>(5, strip)));
    EXPECT_TRUE(r0->judgeUseReelConfig());
    EXPECT_FALSE(r3->judgeUseReelConfig());  // not longer than its column index: the pool is used
    // The index names the next entry to read: from 1 the strip {3, 2, 1} yields 2, then 1, then
    // wraps to 3, which leaves the index at 1 again.
    r0->SetReelConfigIdx(1);
    EXPECT_EQ(r0->randGridIdByReelConfig(), 2);
    EXPECT_EQ(r0->randGridIdByReelConfig(), 1);
    EXPECT_EQ(r0->randGridIdByReelConfig(), 3);
    EXPECT_EQ(r0->GetReelConfigIdx(), 1);
    // An index outside the strip goes to 0 and is not wrapped: 1000 would wrap to 1 on three
    // entries. The value 3 is the first one past the end.
    for (int bad : {-4, 3, 1000}) {
        r0->SetReelConfigIdx(bad);
        EXPECT_EQ(r0->GetReelConfigIdx(), 0) << bad;
    }
    // Columns past the list keep their strips.
    m->setReelConfigs(SlotIntTable(std::vector<SlotIntArray>{ints({5, 5})}));
    EXPECT_EQ(r0->iReelConfigs.vec(), (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(m->GetSlotRoller(2, 0)->iReelConfigs.vec(), strip.vec());
}

TEST_F(SlotRollerTest, PoolDrawsNeverTakeTheLastEntryByChanceAndSpecialResultAlternates) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    for (int i = 0; i < 200; ++i) EXPECT_NE(r->randGridId(0, 1), 4);
    r->bUseSpecialResult = true;
    // With the special result on, an even second argument forces symbol 4 and an odd one avoids
    // it.
    EXPECT_EQ(r->randGridId(0, 2), 4);
    EXPECT_NE(r->randGridId(0, 3), 4);
    int answers = 0;
    // Argument 0 is even, so the handler is offered 4 and its answer 8 replaces the draw. A
    // handler with side effects has them happen twice per draw.
    m->onRandGridId = [&](int, int id) { ++answers; return id == 4 ? 8 : 0; };
    EXPECT_EQ(r->randGridId(0, 0), 8);
    EXPECT_EQ(answers, 2);  // a counting answer is asked twice
}

TEST_F(SlotRollerTest, SlidesStayAligned) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    r->startRoll();
    host.stepFrames(4, kFrame);
    r->stopRoll(ints({1, 2, 3}));
    runUntil([&] { return r->m_iRollerState == 6; });
    int over = 0;
    m->onBackSingleRollOver = [&](Slot_Roller*) { ++over; };
    // Moves the window up by two cells: from {1, 2, 3} the top two leave, 3 becomes the top row,
    // and 7 and 9 follow below it.
    r->setSlideData(1, 2, ints({7, 9}), 0.2f);
    r->startCommonRoll();
    runUntil([&] { return over == 1; }, 60);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(shown(r), (std::vector<int32_t>{3, 7, 9}));
    EXPECT_TRUE(onGrid(r));
    auto cur = r->GetCurrData();
    auto res = r->GetResultData();
    // Current records begin with the hidden cell and result records with the lowest visible row,
    // hence the offset of one. Both lists must agree after a slide.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(cur[static_cast<size_t>(row + 1)], res[static_cast<size_t>(row)]) << row;
    // Back roll: one cell up with an out-quad ease, then the series ends.
    r->setSlideData(1, 1, SlotIntArray(), 0.2f);
    r->clearSlideIds();
    r->startBackRoll(0.3f);
    host.step(0.1);
    EXPECT_TRUE(r->m_bSliding);
    runUntil([&] { return over == 2; }, 60);
    EXPECT_EQ(over, 2);
    EXPECT_TRUE(onGrid(r));
    // One more cell up turns {3, 7, 9} into 7, 9 and a symbol the test did not choose, so just the
    // top row is compared.
    EXPECT_EQ(shown(r)[0], 7);
}

TEST_F(SlotRollerTest, SpritesOutOfRangeAreLoggedAndNotStored) {
    Slot_Main* m = make5x3();
    m->setGridSprite(150, sprites[0]);
    EXPECT_GE(logs.count("setIconImage error iconId=150"), 1);
    EXPECT_EQ(m->getGridSprite(150), nullptr);
    m->GetSlotRoller(0, 0)->setGridSpSprite(-1, sprites[0]);
    EXPECT_EQ(logs.count("setGridSpSprite error iconId=-1"), 1);
}

TEST_F(SlotRollerTest, RandSpSpriteRateZeroNeverShows) {
    Slot_Main* m = make5x3();
    Slot_Roller* r = m->GetSlotRoller(0, 0);
    r->iRandSpSpriteRates = SlotIntArray(10);
    // Many draws are needed to show that something does not happen; at rate 100 a single draw is
    // enough.
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(r->getRandSpSprite(3));
    r->iRandSpSpriteRates[3] = 100;
    EXPECT_TRUE(r->getRandSpSprite(3));
}

}  // namespace
