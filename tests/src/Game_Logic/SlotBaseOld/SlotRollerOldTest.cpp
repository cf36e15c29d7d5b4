// The older reel: stop sequences (with and without full-size items), the
// blank rules, the fast lay-out, random ids, drawing order and the back roll.
#include "ReelOldFixture.h"

namespace slotoldtest {
namespace {

// "?" stands for a random normal entry; others read id.type.part.
std::vector<std::string> sequence(Slot_Roller_Old* r) {
    // The stop queue is turned into text so a whole sequence can be compared at once. Only an
    // entry of type 0 with an id outside 1, 2, 3, 7 and 9 becomes "?", so a test that uses this
    // must draw from pools without those ids, or a random entry would read as a fixed one.
    std::vector<std::string> out;
    for (const auto& d : r->m_pResultDatas) {
        // A registered full-size item is spelled out even with type 0. If a random entry ever drew
        // the item, it would show up as 7.0.0 instead of passing as "?".
        const bool full = r->isFullItem(d->iItemId);
        if (d->iType == 0 && !full && d->iItemId != 1 && d->iItemId != 2 && d->iItemId != 3 && d->iItemId != 7 &&
            d->iItemId != 9)
            out.push_back("?");
        else
            out.push_back(std::to_string(d->iItemId) + "." + std::to_string(d->iType) + "." +
                          std::to_string(d->iTypeIndex));
    }
    return out;
}

// The column is listed from the top row down, but the entries are listed in the order they come
// in, bottom row first. Column 1, 2, 3 therefore reads 3, 2, 1, followed by the entry above the
// window.
struct SeqCase {
    const char* name;
    int rows;
    bool fullItems;
    SlotIntArray column;  // top row first
    std::vector<std::string> entries;
};

// With the 3-row item registered, a 3-row reel gets six entries: two below the window, three rows
// and one above. Parts count upwards from 1. In column 1, 7, 3 the parts 1 and 2 take the middle
// and top rows and part 3 the place above; in 1, 2, 7 the parts 1 and 2 lie below the window and
// part 3 fills the bottom row.
TEST_F(ReelOldTest, StopSequenceTable) {
    // Pools hold 0, 5, 6 only, so a drawn entry reads "?"; 7 is the 3-row item.
    const std::vector<SeqCase> cases{
        {"no full-size items", 3, false, {1, 2, 3}, {"3.0.0", "2.0.0", "1.0.0", "9.0.0"}},
        {"registered, none in the column", 3, true, {1, 2, 3}, {"?", "?", "3.0.0", "2.0.0", "1.0.0", "9.0.0"}},
        {"whole column the item", 3, true, {7, 7, 7}, {"?", "?", "7.1.1", "7.1.2", "7.1.3", "9.0.0"}},
        {"item starting mid-window runs past the top", 3, true, {1, 7, 3},
         {"?", "?", "3.0.0", "7.1.1", "7.1.2", "7.1.3"}},
        {"item on the top row", 3, true, {7, 2, 3}, {"?", "?", "3.0.0", "2.0.0", "7.1.1", "7.1.2"}},
        {"run of one at the bottom", 3, true, {1, 2, 7}, {"7.1.1", "7.1.2", "7.1.3", "2.0.0", "1.0.0", "9.0.0"}},
        // Seven entries made on a reel of four rows, not eight: nothing empty to feed.
        {"4-row bottom run", 4, true, {7, 7, 7, 7}, {"?", "?", "?", "7.1.1", "7.1.2", "7.1.3", "9.0.0"}},
    };
    for (const SeqCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool is replaced while the grid is being made, so random entries can only be 0, 5 or
        // 6 and none of them collides with an id that sequence() spells out.
        makeGrid(1, c.rows, [](Slot_Main_Old* m) {
            m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 5, 6}});
        });
        if (c.fullItems) grid->addFullItem(7, sprites[7], 3);
        // This hook names the entry above the window. The 9 is missing from the expected list when
        // an item reaches that place, as in column 7, 2, 3, where part 2 stands there.
        grid->onSetTopId = [](Slot_Roller_Old*) { return 9; };
        Slot_Roller_Old* r = grid->rollers[0].get();
        // The reel never rolls in this test: preCheckResult alone builds the queue, so the table
        // checks the order of the entries apart from any movement.
        r->preCheckResult(c.column, 0);
        EXPECT_EQ(sequence(r), c.entries);
        EXPECT_EQ(r->m_iResultCount, static_cast<int32_t>(c.entries.size()));
        // The list of roller data must have the same length and end on the same id as the result
        // list. The size check is an ASSERT because back() on an empty list is undefined.
        ASSERT_EQ(r->m_pRollerDatas.size(), c.entries.size());
        EXPECT_EQ(r->m_pRollerDatas.back()->iItemId, r->m_pResultDatas.back()->iItemId);
    }
}

TEST_F(ReelOldTest, WithoutFullItemsEachEntryStartsOnTheIconOfItsBottomOrder) {
    makeGrid(1, 3);
    Slot_Roller_Old* r = grid->rollers[0].get();
    r->preCheckResult(SlotIntArray{1, 2, 3}, 0);
    // Entries and icons are paired by bottom order: entry 0, the bottom row's result, belongs to
    // the lowest icon, which waits below the window. With no full-size item no entries come before
    // the results, so j serves for both.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(r->m_pResultDatas[static_cast<size_t>(j)]->grid.get(), r->getGridFromBottom(j));
    // Row 0 of the result data is the top row's entry.
    EXPECT_EQ(r->getGridByResultDatas(0)->iItemId, 1);
}

// These cases go through a real start and stop and are judged by where the icons end up. The fast
// flag is handed to stop() and must not change the picture.
struct SpinCase {
    const char* name;
    int rows;
    SlotIntArray column;
    bool fast;
};

// Checks by position, not by icon order, because one full-size icon covers several rows and the
// order of icons then no longer matches the row numbers.
TEST_F(ReelOldTest, FullSizeItemsLandWhereTheResultPutsThem) {
    const std::vector<SpinCase> cases{
        {"whole column", 3, {7, 7, 7}, false},
        {"whole column, fast", 3, {7, 7, 7}, true},
        {"item on the top row", 3, {7, 2, 3}, false},
        {"bottom run of two, fast", 3, {1, 7, 7}, true},
        {"4 rows, run of three, fast", 4, {2, 7, 7, 7}, true},
        {"none in the column", 3, {1, 2, 3}, false},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(1, c.rows, [](Slot_Main_Old* m) {
            m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 5, 6}});
        });
        grid->addFullItem(7, sprites[7], 3);
        grid->start();
        // The reel gets two frames of rolling before the stop, so the result has to replace a
        // strip that is already moving.
        frames(2);
        grid->stop(c.column, c.fast);
        // The ASSERT ends the test if the reel has not come to rest within the limit; icon
        // positions read from a moving reel would mean nothing.
        ASSERT_LT(runUntil([&] { return idle(); }), 400);
        Slot_Roller_Old* r = grid->rollers[0].get();
        // Each visible row lies inside an icon that shows the row's id.
        for (int row = 0; row < c.rows; ++row) {
            // Height of the middle of the row, measured from the lower edge of the window with
            // rows 100 high. On three rows, row 0 gives 250 and row 2 gives 50.
            const float mid = 100.0f * static_cast<float>(c.rows - row) - 50.0f;
            const Slot_Icon_Old* cover = nullptr;
            // An icon's position is its lower edge, so it covers the heights from posY up to, but
            // not including, posY plus height. A 300 high item at 0 contains 50, 150 and 250 and
            // is found for all three rows.
            for (auto& icon : r->icons)
                if (icon->posY() <= mid && mid < icon->posY() + icon->height()) cover = icon.get();
            // An uncovered row has to end the test here, since the next line reads through the
            // pointer.
            ASSERT_NE(cover, nullptr) << "row " << row;
            EXPECT_EQ(cover->getGridId(), c.column[static_cast<size_t>(row)]) << "row " << row;
        }
    }
}

TEST_F(ReelOldTest, ARunLongerThanTheItemOnFourRowsSettlesWithoutFeedingEmptyEntries) {
    // A new grid is made for each mode, so nothing left by the normal stop can help the fast one.
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast);
        makeGrid(1, 4);
        grid->addFullItem(7, sprites[7], 3);
        grid->start();
        frames(2);
        grid->stop(SlotIntArray{7, 7, 7, 7}, fast);
        ASSERT_LT(runUntil([&] { return idle(); }), 400);
        // Seven is the length of the 4-row sequence in the table above; here the same column also
        // has to run through to the stopped state.
        EXPECT_EQ(grid->rollers[0]->m_iResultCount, 7);
        EXPECT_EQ(grid->rollers[0]->m_iRollerState, RollerState_Old::STOPPED);
    }
}

TEST_F(ReelOldTest, BothBlankRulesOnOneEntryInsertOneRandomEntryAtATime) {
    makeGrid(1, 3, [](Slot_Main_Old* m) {
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 5, 6}});
    });
    // Both rules are given the id of the bottom row, 3, so one and the same stop entry triggers
    // both of them.
    grid->emptyIconId = 3;
    grid->empty777IconId = 3;
    grid->start();
    frames(2);
    // The count is taken after the free roll and just before the stop, so the difference below
    // covers only entries that came in from the stop on.
    const int before = rolled;
    grid->stop(SlotIntArray{1, 2, 3}, false);
    ASSERT_LT(runUntil([&] { return idle(); }), 400);
    Slot_Roller_Old* r = grid->rollers[0].get();
    EXPECT_EQ(shown(r), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(settled(r));
    // Four stop entries and two inserted ones came in.
    EXPECT_EQ(rolled - before, 6);
    EXPECT_TRUE(r->canSetIconActive);
    EXPECT_TRUE(r->canSetIconActive2);
}

TEST_F(ReelOldTest, TopOrderMinusOneIsTheIconAboveTheWindow) {
    makeGrid(1, 3);
    Slot_Roller_Old* r = grid->rollers[0].get();
    // The window of three rows spans 0 to 300, and order o from the top stands at 200 - 100 x o.
    // Order -1 is therefore at 300, just above the window, and order 3 at -100, just below it.
    EXPECT_FLOAT_EQ(r->getGridFromTop(-1)->posY(), 300);
    EXPECT_FLOAT_EQ(r->getGridFromTop(0)->posY(), 200);
    EXPECT_FLOAT_EQ(r->getGridFromTop(2)->posY(), 0);
    EXPECT_FLOAT_EQ(r->getGridFromTop(3)->posY(), -100);
}

TEST_F(ReelOldTest, BackRollMovesTheStripUpOneRowAndPutsTheTopIconAtTheBottom) {
    makeGrid(1, 3);
    Slot_Roller_Old* r = grid->rollers[0].get();
    int over = 0;
    grid->onBackRollOver = [&](Slot_Roller_Old*) { ++over; };
    std::vector<Slot_Icon_Old*> before;
    // The icons are noted from the bottom up, so the new order can be checked by identity and not
    // by the ids they show.
    for (int o = 0; o < r->m_iGridCount; ++o) before.push_back(r->getGridFromBottom(o));
    r->startBackRoll(0.25f);
    r->startBackRoll(0.25f);  // ignored while one runs
    frames(6);
    // The second startBackRoll must neither restart the movement nor report its own end, so the
    // hook fires once.
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(r->m_bBackRolling);
    // The order turns by one place: icons a, b, c, d, e from the bottom up become e, a, b, c, d.
    EXPECT_EQ(r->getGridFromBottom(0), before.back());
    for (int o = 1; o < r->m_iGridCount; ++o) EXPECT_EQ(r->getGridFromBottom(o), before[static_cast<size_t>(o - 1)]);
    EXPECT_TRUE(settled(r));
}

// Start is reported when start() is called, RealStart only when the pull is over. A stop that
// arrives in between must not cancel the real start, because the reel still has to roll to bring
// the result in.
TEST_F(ReelOldTest, WindUpFiresTheRealStartWhenItEndsEvenAfterAStop) {
    makeGrid(1, 3, [](Slot_Main_Old* m) {
        m->rollBackPullDist = 30;
        m->rollBackPullTime = 0.25f;
    });
    grid->start();
    EXPECT_EQ(events.front(), "Start 0 0.0000");
    Slot_Roller_Old* r = grid->rollers[0].get();
    // During the pull the strip moves, but it is not rolling yet; this flag tells the two phases
    // apart.
    EXPECT_FALSE(r->m_bUtRolling);
    frames(1);
    // The lowest icon rests at -100 on this grid, so a greater value shows that the strip has been
    // lifted.
    EXPECT_GT(r->getGridFromBottom(0)->posY(), -100);  // pulled up
    // The stop goes straight to the reel while the pull is still running, and the state changes to
    // STOPPING at once.
    r->stopRoll(SlotIntArray{1, 2, 3}, 0);
    EXPECT_EQ(r->m_iRollerState, RollerState_Old::STOPPING);
    frames(4);
    // The event text holds its time, so this also checks that the real start came after the full
    // 0.25 of the pull. Its place in the list is left open.
    EXPECT_NE(std::find(events.begin(), events.end(), "RealStart 0 0.2500"), events.end());
    runUntil([&] { return r->m_iRollerState == RollerState_Old::STOPPED; });
    EXPECT_EQ(shown(r), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(ReelOldTest, SpeedUpAddsOneStepPerFrameFromTheFirstMovingFrame) {
    makeGrid(1, 3, [](Slot_Main_Old* m) {
        m->rollStartSpd = 400;
        m->rollMoveSpd = 1600;
        m->rollSpdUp = 500;
    });
    // The number of steps is rounded up: 1600 - 400 = 1200, and 1200 / 500 = 2.4.
    EXPECT_EQ(grid->rollSpdUpCount, 3);  // ceil(1200 / 500)
    grid->start();
    Slot_Roller_Old* r = grid->rollers[0].get();
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        speeds.push_back(r->m_fRealMoveSpd);
    }
    // The first step is added before the first reading, so 400 itself is never seen. The third
    // step overshoots to 1900, and the frame after it drops to the normal speed of 1600 and stays
    // there.
    EXPECT_EQ(speeds, (std::vector<float>{900, 1400, 1900, 1600, 1600}));
}

// The params are passed as the second argument of randGridId, one per draw. In special mode their
// parity chooses between the pool's last id and another source; in the plain strip case they make
// no difference.
struct RandCase {
    const char* name;
    bool special;
    bool strips;
    std::vector<int32_t> params;
    std::vector<int32_t> want;  // -1: any pool entry but the last
};

// In the last case only the odd draws take from the strip. The params 0, 1, 0, 1 give 6, 7, 6, 8:
// the even draw in between does not use up a place on the strip.
TEST_F(ReelOldTest, RandGridIdTable) {
    const std::vector<RandCase> cases{
        {"special, even parity gives the pool's last id", true, false, {0, 2, 4}, {6, 6, 6}},
        {"special, odd parity never gives it", true, false, {1, 3, 5, 7, 9, 11}, {-1, -1, -1, -1, -1, -1}},
        {"strips walk on from their next index", false, true, {1, 0, 1, 0}, {7, 8, 9, 7}},
        {"special with strips: even still the pool's last", true, true, {0, 1, 0, 1}, {6, 7, 6, 8}},
    };
    for (const RandCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(1, 3, [&](Slot_Main_Old* m) {
            m->bUseSpecialResult = c.special;
            m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 5, 6}});
        });
        // The one strip 7, 8, 9 shares no id with the pool, so a result tells which of the two it
        // was drawn from. After the 9 the strip starts over at 7.
        if (c.strips)
            grid->setLoopRollGroups(SlotIntTables(std::vector<SlotIntTable>{
                SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{7, 8, 9}})}));
        std::vector<int32_t> got;
        // All draws of a case are made in order on the same grid, since the strip's next index is
        // kept from one call to the next.
        for (int32_t p : c.params) got.push_back(grid->randGridId(0, p));
        for (size_t i = 0; i < got.size(); ++i) {
            if (c.want[i] == -1)
                EXPECT_TRUE(got[i] == 0 || got[i] == 5) << got[i];
            else
                EXPECT_EQ(got[i], c.want[i]) << i;
        }
    }
}

TEST_F(ReelOldTest, EmptyPoolOrStripGivesZeroAndALog) {
    makeGrid(1, 3);
    // The pool is emptied only after the grid has been made, so the one log entry belongs to the
    // draw below.
    grid->iItemIdPools = SlotIntTable();
    EXPECT_EQ(grid->randGridId(0, 1), 0);
    EXPECT_EQ(logs.count("has no pool"), 1);
}

TEST_F(ReelOldTest, InitialFillKeepsToTheShowLimitsAndGivesUpOnImpossibleOnes) {
    makeGrid(1, 3, [](Slot_Main_Old* m) {
        m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>{SlotIntArray{0, 5}});
    });
    // Limits are indexed by id. Two of id 0 and three of id 5 add up to exactly the five icons, so
    // the random fill has only its order left to choose and the count of zeros is certain.
    SlotIntArray limit(10);
    limit[0] = 2;
    limit[5] = 3;
    grid->iMaxShowCounts = SlotIntTable(std::vector<SlotIntArray>{limit});
    // An empty result asks for a random fill instead of a given picture.
    grid->initGridId(SlotIntArray());
    int zeros = 0;
    for (auto& icon : grid->rollers[0]->icons) zeros += icon->getGridId() == 0;
    EXPECT_EQ(zeros, 2);
    limit[5] = 1;  // 2 + 1 < 5 icons
    grid->initGridId(SlotIntArray());
    // With room for two 0s and one 5, three icons get an id and two find none. Each of those two
    // is logged, and the fill still comes to an end.
    EXPECT_EQ(logs.count("admit no id"), 2);
}

struct LayerCase {
    const char* name;
    int layerFromSide;
    SlotIntArray result;        // 3 reels of 1 row
    std::vector<int> drawOrder;  // reel indexes, first drawn first
};

// The order is not a plain sort by layer. In the second case reel 1 with layer 0 goes under reel
// 0, then reel 2 with layer 1 goes on top of both, although reel 0 has layer 2; a sort would have
// given 1, 2, 0.
TEST_F(ReelOldTest, ReelDrawingOrderTable) {
    // Layers by id: 0 -> 0, 1 -> 1, 2 -> 2.
    const std::vector<LayerCase> cases{
        {"rising layers go on top", 0, {0, 1, 2}, {0, 1, 2}},
        {"a lower layer goes under all", 0, {2, 0, 1}, {1, 0, 2}},
        {"from the side", 1, {0, 1, 2}, {0, 1, 2}},
        {"from the side, falling layers", 1, {2, 1, 0}, {2, 1, 0}},
        {"ids outside the table count as layer 0", 0, {1, 42, 2}, {1, 0, 2}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(3, 1);
        grid->iconLayers = SlotIntArray{0, 1, 2};
        grid->layerFromSide = c.layerFromSide;
        // The result is set directly and the ordering is called by hand, so no spin is needed.
        grid->iResult = c.result;
        grid->setRollerSiblingIndex();
        std::vector<std::pair<int, int>> order;
        for (int i = 0; i < 3; ++i)
            order.push_back({grid->rollers[static_cast<size_t>(i)]->transform()->siblingIndex(), i});
        // A lower sibling index is drawn earlier, so sorting the pairs by it leaves the reel
        // numbers in drawing order.
        std::sort(order.begin(), order.end());
        std::vector<int> got;
        for (auto& [s, i] : order) got.push_back(i);
        EXPECT_EQ(got, c.drawOrder);
    }
}

TEST_F(ReelOldTest, FullSizeItemRegistration) {
    makeGrid(1, 3);
    EXPECT_EQ(grid->getFullItemIndex(7), -1);
    grid->addFullItem(7, sprites[7]);
    grid->addFullItem(8, sprites[8], 2);
    // Registering 7 again removes the old place and adds a new one, so the list becomes 8, 7. Item
    // 8 moves to index 0, and an index kept from before would now point to the wrong item.
    grid->addFullItem(7, sprites[9], 3);  // again: moves to the end
    EXPECT_EQ(grid->getFullItemIndex(7), 1);
    EXPECT_EQ(grid->getGridSprite(7), sprites[9]);
    EXPECT_EQ(grid->fullItemRows(8), 2);
    grid->removeFullItem(8);
    grid->removeFullItem(7);
    EXPECT_FALSE(grid->bHaveFullItems);
    // The list alone is not enough: with bHaveFullItems false, the lookup reports nothing found
    // and the sprite comes from the ordinary table.
    grid->fullItemIds.push_back(7);  // still listed, but none registered
    EXPECT_EQ(grid->getFullItemIndex(7), -1);
    EXPECT_EQ(grid->getGridSprite(7), sprites[7]);
}

TEST_F(ReelOldTest, IconDrawingOrderPutsHigherLayersOverTheIconAbove) {
    makeGrid(1, 3);
    grid->initGridId(SlotIntArray{1, 2, 3});  // top to bottom order: 3, 1, 2, 3, 1
    // By id, 1 has layer 5, 2 has layer 1 and 3 has layer 2, so the column reads 2, 5, 1, 2, 5
    // from top to bottom.
    grid->iconLayers = SlotIntArray{0, 5, 1, 2};
    Slot_Roller_Old* r = grid->rollers[0].get();
    r->setGridSiblingIndex();
    std::vector<std::pair<int, int>> order;
    for (auto& icon : r->icons) order.push_back({icon->transform()->siblingIndex(), icon->gridIndex});
    std::sort(order.begin(), order.end());
    std::vector<int> drawn;
    for (auto& [place, k] : order) drawn.push_back(k);
    // The top icon to place 1, the 5 over it, the 1 under all, the 2 over the 1; the bottom icon stays.
    EXPECT_EQ(drawn, (std::vector<int>{2, 0, 4, 3, 1}));
}

TEST_F(ReelOldTest, IconIdsOutsideTheSpriteTableShowNothingAndAreLogged) {
    makeGrid(1, 3);
    grid->setGridSprite(50, sprites[1]);
    EXPECT_EQ(logs.count("setIconImage error iconId=50"), 1);
    // The icon keeps the unknown id and only its picture is empty, so the board still reports what
    // it was given.
    grid->changeGridId(0, 77);
    Slot_Icon_Old* icon = grid->getItem(0);
    EXPECT_EQ(icon->getGridId(), 77);
    EXPECT_EQ(icon->gridImage->sprite(), nullptr);
    EXPECT_EQ(logs.count("no icon id 77"), 1);
}

TEST_F(ReelOldTest, CellCentreAndCellLookups) {
    makeGrid(3, 3);
    // Cells are numbered down each column and then on to the next one. With three rows, cell 7 is
    // 2 x 3 + 1, which is column 2, row 1.
    grid->setGridId(SlotIntArray{1, 2, 3, 5, 6, 0, 2, 3, 1});
    EXPECT_EQ(grid->getItem(4)->getGridId(), 6);
    EXPECT_EQ(grid->getColIndex(7), 2);
    EXPECT_EQ(grid->getRowIndex(7), 1);
    const engine::Vector3 p = grid->getItemCenterPoint(5);  // column 1, row 2
    const engine::Vector3 origin = grid->transform()->position();
    // Column 1 begins at 140 + 10 = 150, and half the icon width of 140 adds 70. Row 2 is the
    // bottom row, so its centre lies 50 above the grid's origin.
    EXPECT_FLOAT_EQ(p.x - origin.x, 150 + 70);
    EXPECT_FLOAT_EQ(p.y - origin.y, 50);
}

TEST_F(ReelOldTest, InitialPictureFromAResultWrapsTheRowsAroundTheWindow) {
    makeGrid(1, 3);
    // The five icons show 3, 1, 2, 3, 1 from top to bottom: the row above the window takes the
    // last result row and the one below it takes the first.
    grid->initGridId(SlotIntArray{1, 2, 3});
    Slot_Roller_Old* r = grid->rollers[0].get();
    EXPECT_EQ(r->getGridFromTop(-1)->getGridId(), 3);  // the bottom row repeated above
    EXPECT_EQ(shown(r), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(r->getGridFromTop(3)->getGridId(), 1);
}

TEST_F(ReelOldTest, IconSwitchesFollowTheGridSettings) {
    makeGrid(1, 3);
    Slot_Icon_Old* icon = grid->getItem(0);
    icon->setGray(true);
    EXPECT_EQ(icon->gridImage->material(), grid->grayMaterial);
    EXPECT_EQ(grid->grayMaterial->shaderName(), "CustomUI/SlotGray");
    // With grayType 1 the same call uses the alpha material instead. Switching gray off has to
    // bring back the icon's own material, whichever of the two was in use.
    grid->grayType = 1;
    icon->setGray(true);
    EXPECT_EQ(icon->gridImage->material(), grid->alphaMaterial);
    icon->setGray(false);
    EXPECT_EQ(icon->gridImage->material(), icon->defaultMat);
    // With 0 here a request to hide the icon is ignored; with 1 it is followed by disabling the
    // image.
    grid->iControlVisibles[0] = 0;
    icon->setVisible(false);
    EXPECT_TRUE(icon->visible());
    grid->iControlVisibles[0] = 1;
    icon->setVisible(false);
    EXPECT_FALSE(icon->gridImage->enabled());
}

}  // namespace
}  // namespace slotoldtest
