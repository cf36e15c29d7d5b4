/*
 * Checks what the old slot evaluator leaves behind after a spin: scatter, bonus and plate awards,
 * the list of prize lines with its parallel list of indexes, and the optional merged lists. Most
 * tests build a title from keys, run setResult and read both the lists and the result record; some
 * then change a public field and evaluate again on the same object. A filled list ends with a
 * union entry that flags every awarded cell and shares its array with the result's iPosFlags after
 * a spin. Later tests cover the cap on line prizes, refused input, the queries, the hook before
 * the calculation and what survives from one spin to the next.
 */
#include <string>
#include <vector>

#include "SlotOldFixture.h"

using namespace slotoldtest;
using engine::log::Level;

namespace {

// Items: A 0 pays, B 1 never pays, C 2, W 3, S 4 the scatter, X 5 the bonus. Lines: top, middle, bottom rows.
constexpr int A = 0, B = 1, S = 4, X = 5;
// Multiples are read at the count less one, so two scatters give 2 and three bonus items give 3. B
// and S have no prize list, so a grid can be filled with B without winning a line. The scatter and
// bonus modes are not set here; a test adds them when it wants those awards.
const char* kTitle =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=6\nRULE_COUNT=3\nLINE_RULES_0=0,3,6,9,12\nLINE_RULES_1=1,4,7,10,13\n"
    "LINE_RULES_2=2,5,8,11,14\nLINE_MODE=1\nUSE_WILDS=1,0,1,1,0,0\nBASE_NUMS=3,3,3,3,3,9\n"
    "ITEM_PRIZES_0=0,0,5,10,50\n"
    "SCATTER_ID=4\nSCATTER_MULTIPLES=0,2,5,10,20\nBONUS_ID=5\nBONUS_MULTIPLES=0,0,3,6,9\n";

class SlotPrizeOldListsTest : public SlotOldTest {
protected:
    // Rows given top, middle, bottom; the grid is column by column.
    static V rows(const V& top, const V& mid, const V& bottom) {
        V grid(15);
        for (size_t c = 0; c < 5; ++c) {
            grid[c * 3] = top[c];
            grid[c * 3 + 1] = mid[c];
            grid[c * 3 + 2] = bottom[c];
        }
        return grid;
    }
    // Runs the spin before it returns, so fields set on the returned evaluator count only for
    // later calls. The keys go in front of the title because the first value given for a key wins.
    Slot_PrizeMain_Old* spin(const std::string& keys, const V& grid, const V& wilds = V(15, 0)) {
        Slot_PrizeMain_Old* p = evaluator(config(keys + kTitle));
        p->setResult(SlotIntArray(grid), SlotIntArray(wilds));
        return p;
    }
    static V indexes(const Slot_PrizeMain_Old* p) { return vec(p->iLineIndexs); }
    static std::vector<V> lineCells(const SlotIntTable& lines) {
        std::vector<V> out;
        for (const SlotIntArray& l : lines) out.push_back(cellsOf(l));
        return out;
    }
    // This row holds real items that win nothing, not empty cells, which a walk would pass over.
    const V none = V(5, B);
};

TEST_F(SlotPrizeOldListsTest, NoAwardLeavesEveryListEmpty) {
    Slot_PrizeMain_Old* p = spin("SCATTER_MODE=1\nBONUS_MODE=1\n", rows(none, {S, B, B, B, B}, none));
    EXPECT_TRUE(p->iPrizeLines.empty());
    EXPECT_TRUE(p->iLineIndexs.empty());
    EXPECT_TRUE(p->iMergePrizeLines.empty());
    EXPECT_TRUE(p->iMergeLineIndexs.empty());
    // One scatter reads a multiple of 0 and so earns no entry in the lists, yet the bell is still
    // set.
    EXPECT_EQ(p->m_pSlotPrizeResult->iScatterBell, 1);
    EXPECT_EQ(cellsOf(p->m_pSlotPrizeResult->iPosFlags), V{});
}

TEST_F(SlotPrizeOldListsTest, ScatterAndBonusAwards) {
    struct Case {
        const char* name;
        std::string keys;
        V grid;
        int scatterMultiple, bonusMultiple, bell;
        // Entries that do not come from a pay line have negative indexes: -1 is the scatter, -2
        // the bonus and -3 the union, which comes last.
        V lineIndexes;
    };
    // Mode 2 adds the multiple counted from the left to the one counted from the right. Two
    // scatters give 2 + 2 = 4 and three bonus items 3 + 3 = 6, but a line of five scatters gives
    // 20 once, not 40.
    const std::vector<Case> cases = {
        {"scatter only: the scatter cells, then the union", "SCATTER_MODE=1\n", rows(none, {S, B, S, B, B}, none), 2, 0,
         3, {-1, -3}},
        {"mode 1 counts scatters anywhere on the line", "SCATTER_MODE=1\n", rows({S, B, B, B, S}, none, none), 2, 0, 3,
         {-1, -3}},
        {"mode 2: two scatters among three others count from each end", "SCATTER_MODE=2\n",
         rows(none, {S, B, S, B, B}, none), 4, 0, 3, {-1, -3}},
        {"mode 2: a line of scatters only counts once", "SCATTER_MODE=2\n", rows(none, {S, S, S, S, S}, none), 20, 0,
         3, {-1, -3}},
        {"bonus mode 1 on its own: index -2", "BONUS_MODE=1\n", rows(none, none, {X, X, X, B, B}), 0, 3, 0, {-2, -3}},
        {"scatter and bonus", "SCATTER_MODE=1\nBONUS_MODE=2\n", rows({S, S, B, B, B}, none, {B, X, X, X, B}), 2, 6, 3,
         {-1, -2, -3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain_Old* p = spin(k.keys, k.grid);
        const Slot_PrizeResult_Old& r = *p->m_pSlotPrizeResult;
        EXPECT_EQ(r.iScatterMultiple, k.scatterMultiple);
        EXPECT_EQ(r.iBonusMultiple, k.bonusMultiple);
        EXPECT_EQ(r.iScatterBell, k.bell);
        EXPECT_EQ(indexes(p), k.lineIndexes);
        // The union holds every awarded cell and is the result's own flags.
        EXPECT_TRUE(p->iPrizeLines.vec().back().sameArray(r.iPosFlags));
        // The first entry belongs to the scatter only if the scatter paid; in the bonus-only case
        // it is the bonus entry.
        if (k.scatterMultiple > 0) {
            EXPECT_TRUE(p->iPrizeLines[0].sameArray(r.iScatterPosFlags));
            for (int32_t c : cellsOf(r.iScatterPosFlags)) EXPECT_EQ(r.iPosFlags[static_cast<size_t>(c)], 1);
        }
    }
}

TEST_F(SlotPrizeOldListsTest, ColumnScatters) {
    // Scatters in columns 0, 1 and 3; mode 3 on the ways title (every column examined).
    const V grid{S, -1, -1, -1, S, -1, -1, -1, -1, -1, -1, S, -1, -1, -1};
    struct Case {
        const char* name;
        int serial;
        int multiple, prize, count, bell;
    };
    for (const Case& k : std::vector<Case>{{"serial: 2 in a row, 3 columns", 1, 4, 2, 3, 3},
                                           {"not serial: 3 and 3", 0, 8, 2, 3, 3}}) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain_Old* p = evaluator(title("oldways"));
        // With serial on, the multiple goes by the unbroken run of columns 0 and 1. With it off,
        // all three scatter columns count and the multiple rises from 4 to 8. The prize and the
        // count go by three columns either way.
        p->m_iScatterSerial = k.serial;
        p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
        const Slot_PrizeResult_Old& r = *p->m_pSlotPrizeResult;
        EXPECT_EQ(r.iScatterMultiple, k.multiple);
        EXPECT_EQ(r.iScatterPrize, k.prize);
        EXPECT_EQ(r.iScatterCount, k.count);
        EXPECT_EQ(r.iScatterBell, k.bell);
        EXPECT_EQ(vec(r.iScatterColFlags), V({1, 1, 0, 1, 0}));
        EXPECT_EQ(cellsOf(r.iScatterPosFlags), V({0, 4, 11}));
    }
    // Bonus mode 4 counts cells: two in column 0, one in column 1.
    Slot_PrizeMain_Old* p = evaluator(title("oldways"));
    p->setResult(SlotIntArray(V{X, X, -1, X, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iBonusMultiple, 7);
    EXPECT_EQ(p->m_pSlotPrizeResult->iBonusPrize, 1);
    EXPECT_EQ(p->m_pSlotPrizeResult->iBonusCount, 3);
    EXPECT_EQ(indexes(p), V({-2, -3}));
    // In free games the disabled cell 7 is passed over.
    p->m_iGameType = 1;
    // The scatters stand in columns 0, 1 and 2, but the one in column 2 sits on the disabled cell,
    // so two are counted. The game type can be set before setResult because that call keeps it.
    p->setResult(SlotIntArray(V{S, -1, -1, S, -1, -1, -1, S, -1, -1, -1, -1, -1, -1, -1}), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iScatterCount, 2);
    EXPECT_TRUE(p->judgeGridDisabled(7));
}

TEST_F(SlotPrizeOldListsTest, Plates) {
    auto plates = title("oldplates");
    struct Case {
        const char* name;
        V grid, wilds;
        // An id or type of -1 means that no such plate was won, and its prize is then 0.
        int itemPlate, itemPrize, specialType, specialPrize;
        V lineIndexes, plateCells;
    };
    const V all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Plate indexes are built from the id: -100 less the item, so item 1 gives -101, and -1000
    // less the special type, so type 1 gives -1001. A pay line that also wins keeps its own entry
    // in front of the plate, as the leading 0 shows.
    const std::vector<Case> cases = {
        {"item plate of item 0 with a leading x3 wild: -100", {3, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0, 0},
         0, 300, -1, 0, {0, -100, -3}, all},
        {"special plate 0 of A and B: -1000", {0, 1, 0, 1, 0, 1, 0, 1, 0}, V(9, 0), -1, 0, 0, 40, {-1000, -3}, all},
        {"a C moves it to special plate 1: -1001", {0, 1, 2, 1, 0, 1, 0, 1, 0}, V(9, 0), -1, 0, 1, 20, {-1001, -3}, all},
        {"empty cells pass without a flag", {1, 1, -1, 1, 1, 1, 1, 1, 1}, V(9, 0), 1, 80, -1, 0, {0, -101, -3},
         {0, 1, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain_Old* p = evaluator(plates);
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        const Slot_PrizeResult_Old& r = *p->m_pSlotPrizeResult;
        EXPECT_EQ(r.iItemPlateId, k.itemPlate);
        EXPECT_EQ(r.iItemPlatePrize, k.itemPrize);
        EXPECT_EQ(r.iSpecialPlateType, k.specialType);
        EXPECT_EQ(r.iSpecialPlatePrize, k.specialPrize);
        EXPECT_EQ(indexes(p), k.lineIndexes);
        EXPECT_EQ(cellsOf(r.iPosFlags), k.plateCells);
        // The plate entry and the union show the plate's own flags.
        const size_t n = p->iPrizeLines.size();
        EXPECT_TRUE(p->iPrizeLines[n - 2].sameArray(r.iPosFlags));
        EXPECT_TRUE(p->iPrizeLines[n - 1].sameArray(r.iPosFlags));
    }
    // A special plate whose own prize is 0 is not won.
    Slot_PrizeMain_Old* p = evaluator(plates);
    p->m_iSpecialPlatePrizes[0] = 0;
    p->setResult(SlotIntArray(V{0, 1, 0, 1, 0, 1, 0, 1, 0}), SlotIntArray(V(9, 0)));
    // A grid of A and B also fits the wider type 1, so once type 0 has no prize the judgement
    // moves on to that one instead of giving up.
    EXPECT_EQ(p->m_pSlotPrizeResult->iSpecialPlateType, 1);
}

TEST_F(SlotPrizeOldListsTest, MergedLists) {
    // Item 4 pays on the top and middle lines, item 0 on the bottom one.
    const V grid = rows({S, S, S, B, B}, {S, S, S, B, B}, {A, A, A, B, B});
    // The added prize list lets item 4 win as an ordinary line item. It is also the scatter id,
    // but no scatter mode is set, so no -1 entry appears.
    Slot_PrizeMain_Old* p = evaluator(config(std::string("ITEM_PRIZES_4=0,0,6,7,8\n") + kTitle));
    p->m_iMergeLines = 1;
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(indexes(p), V({0, 1, 2, -3}));
    EXPECT_EQ(lineCells(p->iPrizeLines), (std::vector<V>{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}}));
    ASSERT_EQ(p->iMergeLineIndexs.size(), 3u);
    EXPECT_EQ(vec(p->iMergeLineIndexs[0]), V({2}));
    EXPECT_EQ(vec(p->iMergeLineIndexs[1]), V({0, 1}));
    EXPECT_EQ(vec(p->iMergeLineIndexs[2]), V({-3}));
    EXPECT_EQ(lineCells(p->iMergePrizeLines), (std::vector<V>{{2, 5, 8}, {0, 1, 3, 4, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8}}));
    // Without the switch no merged list is built.
    p->m_iMergeLines = 0;
    // The evaluator still holds the merged list of the spin above, so an empty one here also shows
    // that a new evaluation drops the old list.
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_TRUE(p->iMergePrizeLines.empty());
}

TEST_F(SlotPrizeOldListsTest, AppendPrizeLines) {
    const SlotIntArray extra(V{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Without a list: the given entries and a new union.
    Slot_PrizeMain_Old* p = spin("", rows(none, none, none));
    p->m_iMergeLines = 1;
    // The two arguments run in parallel, one array of cell flags for each index.
    p->appendPrizeLines(SlotIntTable{extra}, SlotIntArray{7});
    EXPECT_EQ(indexes(p), V({7, -3}));
    EXPECT_EQ(lineCells(p->iPrizeLines), (std::vector<V>{{0, 1}, {0, 1}}));
    EXPECT_EQ(cellsOf(p->m_pSlotPrizeResult->iPosFlags), V({0, 1}));
    ASSERT_EQ(p->iMergeLineIndexs.size(), 2u);
    EXPECT_EQ(vec(p->iMergeLineIndexs[0]), V({7}));
    EXPECT_EQ(vec(p->iMergeLineIndexs[1]), V({-3}));

    // With a list: before the union, whose cells grow.
    p = spin("SCATTER_MODE=1\n", rows(none, {S, B, S, B, B}, none));
    // Merging is switched on after the spin, so the merged list knows nothing of the scatter entry
    // that the plain list already has.
    p->m_iMergeLines = 1;
    p->appendPrizeLines(SlotIntTable{extra}, SlotIntArray{9});
    // The new entry goes in before the last one, which keeps the rule that -3 closes the list.
    EXPECT_EQ(indexes(p), V({-1, 9, -3}));
    EXPECT_EQ(lineCells(p->iPrizeLines), (std::vector<V>{{1, 7}, {0, 1}, {0, 1, 7}}));
    EXPECT_EQ(cellsOf(p->m_pSlotPrizeResult->iPosFlags), V({0, 1, 7}));
    // The merged list was empty (merging was off during the spin): a new union without touching the result.
    ASSERT_EQ(p->iMergeLineIndexs.size(), 2u);
    EXPECT_EQ(lineCells(p->iMergePrizeLines), (std::vector<V>{{0, 1}, {0, 1}}));

    // Mismatched lists are refused.
    logs.clear();
    // Two flag arrays with one index cannot be paired, so neither is added and the list stays as
    // it was.
    p->appendPrizeLines(SlotIntTable{extra, extra}, SlotIntArray{1});
    EXPECT_EQ(indexes(p), V({-1, 9, -3}));
    EXPECT_EQ(logs.count(Level::Error, "appendPrizeLines"), 1);
}

TEST_F(SlotPrizeOldListsTest, AtMostOneHundredLinePrizes) {
    // A 5 x 1 grid, 51 identical lines paying from both ends in mode 2: 102 prizes.
    std::string t = "COL_COUNT=5\nROW_COUNT=1\nITEM_COUNT=3\nRULE_COUNT=51\nLINE_MODE=2\nBASE_NUMS=2,2,2\n"
                    "ITEM_PRIZES_0=0,2\nITEM_PRIZES_2=0,3\n";
    // Each line pays twice: two 0 from the left for 2, and two 2 from the right for 3. That makes
    // 51 x 2 = 102 prizes, two more than the list takes.
    for (int i = 0; i < 51; ++i) t += "LINE_RULES_" + std::to_string(i) + "=0,1,2,3,4\n";
    Slot_PrizeMain_Old* p = evaluator(config(t));
    logs.clear();
    p->setResult(SlotIntArray(V{0, 0, 1, 2, 2}), SlotIntArray(V(5, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 100);
    // The sum also fixes the order. The left walks of all 51 lines come before any right walk, so
    // the two dropped prizes are right ones and the total is 102 + 147 = 249. Taking both ends
    // line by line would give 50 x 2 + 50 x 3 = 250.
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrize, 51 * 2 + 49 * 3);
    // The union entry comes on top of the hundred prizes and is not counted against the cap.
    EXPECT_EQ(p->iLineIndexs.size(), 101u);
    EXPECT_EQ(logs.count(Level::Error, "more than 100 line prizes"), 1);
    // Each evaluation logs it once again.
    p->setResult(SlotIntArray(V{0, 0, 1, 2, 2}), SlotIntArray(V(5, 0)));
    EXPECT_EQ(logs.count(Level::Error, "more than 100 line prizes"), 2);
}

TEST_F(SlotPrizeOldListsTest, BadInputIsRefusedOrIgnored) {
    Slot_PrizeMain_Old* p = evaluator(config(kTitle));
    // Arrays shorter than the grid.
    logs.clear();
    p->setResult(SlotIntArray(V(14, A)), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 0);
    EXPECT_TRUE(p->iPrizeLines.empty());
    EXPECT_EQ(logs.count(Level::Error, "setResult refused"), 1);
    p->setResult(SlotIntArray(V(15, A)), SlotIntArray(V(3, 0)));
    EXPECT_EQ(logs.count(Level::Error, "setResult refused"), 2);
    // Ids outside the items end the line and index nothing; one line per evaluation says so.
    for (int bad : {-7, 6, 1000000}) {
        SCOPED_TRACE(bad);
        logs.clear();
        // The bad id stands in cells 9 and 2. On the top line it cuts the run to three A, which
        // pays 5, although another A follows. The log reports both cells in one message and names
        // the lower one, cell 2. The value -7 shows that a negative id other than -1 does not pass
        // for an empty cell.
        p->setResult(SlotIntArray(rows({A, A, A, bad, A}, none, {bad, B, B, B, B})), SlotIntArray(V(15, 0)));
        EXPECT_EQ(entries(p), (std::vector<Entry>{{0, A, 3, 1, 5, 1, 1, 5, 0, {0, 3, 6}}}));
        EXPECT_EQ(logs.count(Level::Error), 1);
        EXPECT_EQ(logs.count(Level::Error, "2 cells hold item ids outside 0 to 5 (cell 2: " + std::to_string(bad)), 1);
    }
    // Script indexes into the prize tables.
    EXPECT_EQ(p->getItemLineBasePrize(A, 2), 5);
    EXPECT_EQ(p->getMixGroupLineBasePrize(1, 2), 0);
    // The log is cleared here so that just the next four lookups are counted: an unknown item, a
    // position past the five prizes, group 0 and group 6. Each returns 0.
    logs.clear();
    EXPECT_EQ(p->getItemLineBasePrize(99, 2), 0);
    EXPECT_EQ(p->getItemLineBasePrize(A, 5), 0);
    EXPECT_EQ(p->getMixGroupLineBasePrize(0, 2), 0);
    EXPECT_EQ(p->getMixGroupLineBasePrize(6, 2), 0);
    EXPECT_EQ(logs.count(Level::Error), 4);
    // Sizes and counts the scripts pushed past the limits.
    for (int32_t Slot_PrizeMain_Old::*field : {&Slot_PrizeMain_Old::m_iColCount, &Slot_PrizeMain_Old::m_iScatterCount,
                                               &Slot_PrizeMain_Old::m_iWildCount}) {
        // A new evaluator for each field keeps one oversized count from hiding whether the next is
        // refused by itself.
        Slot_PrizeMain_Old* q = evaluator(config(kTitle));
        q->*field = 2000000000;
        logs.clear();
        q->setResult(SlotIntArray(V(15, A)), SlotIntArray(V(15, 0)));
        EXPECT_EQ(q->m_pSlotPrizeResult->iItemPrizeCount, 0);
        EXPECT_EQ(logs.count(Level::Error, "setResult refused"), 1);
        // Even on refusal, the column flags must not be sized from the huge column count.
        EXPECT_LE(q->m_pSlotPrizeResult->iScatterColFlags.size(), 5u);
    }
    // A reset after the scripts made the grid huge makes empty arrays rather than huge ones.
    p->m_iGridCount = 2000000000;
    p->reset();
    EXPECT_TRUE(p->iWildMultiples.empty());
    EXPECT_TRUE(p->m_pSlotPrizeResult->iPosFlags.empty());
    // So do the queries and the shared list rules.
    p->m_iGridCount = 31;
    // A count of 31 is already refused, so this limit lies far below the two billion used above.
    // The union that appendPrizeLines builds is empty for the same reason.
    EXPECT_TRUE(p->getItemPosByItem(A).empty());
    p->appendPrizeLines(SlotIntTable{SlotIntArray(V{1})}, SlotIntArray{4});
    EXPECT_TRUE(p->iPrizeLines.vec().back().empty());
    // Rules called before any reset do nothing.
    Slot_PrizeMain_Old* fresh = evaluator(config(kTitle));
    // The grid is stored directly because going through setResult would create the result record,
    // and the point is that these rules leave it null.
    fresh->iResult = SlotIntArray(V(15, A));
    fresh->getPrizeLines1();
    fresh->getScatterMode3();
    fresh->getAllPlateLines();
    EXPECT_FALSE(fresh->m_pSlotPrizeResult);
}

TEST_F(SlotPrizeOldListsTest, QueriesAndLifecycle) {
    const V grid = rows({A, A, A, A, B}, {A, A, A, B, B}, none);
    Slot_PrizeMain_Old* p = evaluator(config(kTitle));
    int hooks = 0;
    // The hook captures local variables by reference and stays on the evaluator, so it runs again
    // at each later setResult in this scope and must not be called after the scope ends.
    p->onBeforeCalculate = [&] {
        ++hooks;
        p->iResult[14] = A;  // the hook sees the stored inputs and may change them
    };
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(p->iResult[14], A);
    EXPECT_EQ(vec(p->getItemPosByLine(A, 4)), V({1, -1, -1, 1, -1, -1, 1, -1, -1, 1, -1, -1, -1, -1, -1}));
    // The second argument is a smallest run length. Asking for 3 returns the middle run of three
    // and also the top run of four, while asking for 4 above leaves the middle row out.
    EXPECT_EQ(cellsOf(p->getItemPosByLine(A, 3)), V({0, 1, 3, 4, 6, 7, 9}));
    EXPECT_TRUE(p->checkHaveLinePrize(A, 4));
    EXPECT_FALSE(p->checkHaveLinePrize(A, 5));
    EXPECT_FALSE(p->checkHaveLinePrize(B, 3));
    // The number is again a run length, and any item will do: the top run of four satisfies 3, but
    // nothing here reaches 5.
    EXPECT_TRUE(p->checkHave5OfAKind(3));
    EXPECT_FALSE(p->checkHave5OfAKind(5));
    EXPECT_EQ(vec(p->getItemPosByItem(3)), V(15, -1));
    // This query goes by the grid and not by wins, so it includes cell 14, which the hook turned
    // into an A and which no line pays. An item that is absent gives a full array of -1, not an
    // empty one.
    EXPECT_EQ(cellsOf(p->getItemPosByItem(A)), V({0, 1, 3, 4, 6, 7, 9, 14}));
    // Positions are column x 3 + row, so column 2, row 1 is 2 x 3 + 1 = 7; the two calls below
    // take 7 apart again.
    EXPECT_EQ(p->getPos(2, 1), 7);
    EXPECT_EQ(p->getColIndex(7), 2);
    EXPECT_EQ(p->getRowIndex(7), 1);
    EXPECT_EQ(p->createSpeArray(2, 3, -1).size(), 2u);
    EXPECT_EQ(vec(p->createSpeArray(2, 3, -1)[1]), V({-1, -1, -1}));

    // The extra multipliers and the game type carry over; the result record is reused.
    auto record = p->m_pSlotPrizeResult;
    p->iExtraMultiples[0] = 4;
    p->m_iGameType = 1;
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->iExtraMultiples[0], 4);
    EXPECT_EQ(p->m_iGameType, 1);
    // Since the record is the same object, a caller that keeps the pointer sees the next spin's
    // values in it and must copy whatever it wants to keep.
    EXPECT_EQ(p->m_pSlotPrizeResult, record);
    // Unlike setResult, init puts the game type back to 0.
    p->init(config(kTitle));
    EXPECT_EQ(p->m_iGameType, 0);
}

TEST_F(SlotPrizeOldListsTest, WildColumnsAndTheTimingLog) {
    V wilds(15, 0);
    wilds[3] = wilds[4] = wilds[5] = 2;  // column 1 all wild
    wilds[6] = wilds[7] = 2;             // column 2: one cell short
    Slot_PrizeMain_Old* p = spin("PRINT_LOG=1\n", rows(none, none, none), wilds);
    // The flags come from the wild multiples alone, as the grid holds only B. A column is flagged
    // when all three of its cells are wild, so column 2 with two of them stays 0.
    EXPECT_EQ(vec(p->m_pSlotPrizeResult->iWildColFlags), V({0, 1, 0, 0, 0}));
    EXPECT_EQ(logs.count(Level::Info, "==================slot_prizemain  iScatterPrize:0       iBonusPrize:0"), 1);
    EXPECT_EQ(logs.count(Level::Info, "=========================Slot_PrizeMain_start:"), 1);
    logs.clear();
    // The switch is read at each evaluation, so clearing it works without another init.
    p->m_iPrintLog = 0;
    p->setResult(SlotIntArray(rows(none, none, none)), SlotIntArray(wilds));
    EXPECT_EQ(logs.count("slot_prizemain"), 0);
}

}  // namespace
