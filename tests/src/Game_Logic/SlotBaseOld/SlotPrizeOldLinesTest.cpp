/*
 * Checks the line modes 1 and 2, which walk pay lines, and the ways modes 3 and 4, which count an
 * item column by column. Each case builds or adjusts an evaluator, feeds it a grid and a parallel
 * grid of wild multiples through setResult, and compares the whole list of prize entries. An entry
 * runs: line, item, run length, ways, base prize, wild multiple, extra multiple, prize, mix group,
 * cells. The remaining tests call single rules directly, so they must first call reset, which
 * setResult otherwise takes care of.
 */
#include <string>
#include <vector>

#include "SlotOldFixture.h"

using namespace slotoldtest;

namespace {

// Items: A 0 and B 1 (mix group 1), C 2, W 3 (the wild item), S 4. One pay line on the middle row.
constexpr int A = 0, B = 1, C = 2, W = 3, E = -1;
// Prize lists are read at the run length less one: four A take the fourth number of ITEM_PRIZES_0,
// which is 10, and a mixed run of four takes 7 from MIX_PRIZES_1. Cells are numbered down the
// columns, so the middle row is 1, 4, 7, 10, 13.
const char* kLines =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=5\nRULE_COUNT=1\nLINE_RULES_0=1,4,7,10,13\nLINE_MODE=1\n"
    "USE_WILDS=1,1,1,1,0\nBASE_NUMS=2,2,3,2,9\nMIX_LINE_GROUPS=1,1,0,0,0\nSCATTER_ID=4\n"
    "ITEM_PRIZES_0=0,2,5,10,50\nITEM_PRIZES_1=0,2,4,8,40\nITEM_PRIZES_2=0,0,3,6,30\n"
    "ITEM_PRIZES_3=0,30,60,90,500\nITEM_PRIZES_4=0,0,0,0,0\nMIX_PRIZES_1=0,1,3,7,20\n";

class SlotPrizeOldLinesTest : public SlotOldTest {
protected:
    // The middle row of a 5 x 3 grid; the other rows empty.
    static V middle(const V& row) {
        V grid(15, E);
        // The middle cell of column c is c * 3 + 1. A row may have at most five values, or the
        // write would run past the 15 cells; a shorter one leaves its last columns empty.
        for (size_t c = 0; c < row.size(); ++c) grid[c * 3 + 1] = row[c];
        return grid;
    }
};

TEST_F(SlotPrizeOldLinesTest, PayLineWalks) {
    struct Case {
        const char* name;
        std::string keys;  // before the title's, so they win
        // Row and wilds cover the middle row only, but extras is a full grid of 15: its values at
        // 4 and 7 belong to columns 1 and 2 of the pay line.
        V row, wilds, extras;
        std::vector<Entry> items;
    };
    const V none(5, 0);
    // In the first case the wild multiples multiply, 2 x 3 = 6, and the run of 4 A pays 10 x 6 =
    // 60. With FULL_WILD_LINE the two wilds are priced on their own as 30 x 6 = 180 and replace
    // it; at a prize of 1 they would give only 6, so the longer run stays.
    const std::vector<Case> cases = {
        {"W x2 W x3 A A C: a run of 4 A with multiple 6", "", {W, W, A, A, C}, {2, 3, 0, 0, 0}, {},
         {{0, A, 4, 1, 10, 6, 1, 60, 0, {1, 4, 7, 10}}}},
        {"the all-wild run pays more: the two wilds win", "FULL_WILD_LINE=1\n", {W, W, A, A, C}, {2, 3, 0, 0, 0}, {},
         {{0, W, 2, 1, 30, 6, 1, 180, 0, {1, 4}}}},
        {"an all-wild run paying less keeps the run", "FULL_WILD_LINE=1\nITEM_PRIZES_3=0,1,1,1,1\n", {W, W, A, A, C},
         {2, 3, 0, 0, 0}, {}, {{0, A, 4, 1, 10, 6, 1, 60, 0, {1, 4, 7, 10}}}},
        {"A then a wild of another item that A does not take: a run of one, unpaid", "USE_WILDS=0,1,1,1,0\n",
         {A, W, A, A, A}, {0, 2, 0, 0, 0}, {}, {}},
        {"... which pays when a run of one A pays", "USE_WILDS=0,1,1,1,0\nBASE_NUMS=1\nITEM_PRIZES_0=1,2,5,10,50\n",
         {A, W, A, A, A}, {0, 2, 0, 0, 0}, {}, {{0, A, 1, 1, 1, 1, 1, 1, 0, {1}}}},
        {"an empty cell is passed over; the first run-length cells are flagged", "", {A, E, A, A, C}, none, {},
         {{0, A, 3, 1, 5, 1, 1, 5, 0, {1, 4, 7}}}},
        {"mix group: A A B B C pays the group's prize for 4", "", {A, A, B, B, C}, none, {},
         {{0, B, 4, 1, 7, 1, 1, 7, 1, {1, 4, 7, 10}}}},
        {"mix group: A's own prize for 2 larger falls back to two A", "ITEM_PRIZES_0=0,9,5,10,50\n", {A, A, B, B, C},
         none, {}, {{0, A, 2, 1, 9, 1, 1, 9, 0, {1, 4}}}},
        {"mode 1 multiplies extras at wild cells only", "", {A, A, W, C, C}, {0, 0, 1, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, {{0, A, 3, 1, 5, 1, 3, 15, 0, {1, 4, 7}}}},
        {"mode 2: five equal items pay once, from the left", "LINE_MODE=2\n", {A, A, A, A, A}, none, {},
         {{0, A, 5, 1, 50, 1, 1, 50, 0, {1, 4, 7, 10, 13}}}},
        {"mode 2 multiplies extras at every cell it takes, not at the cell that ends it", "LINE_MODE=2\n",
         {B, C, A, A, A}, none, {0, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0},
         {{0, A, 3, 1, 5, 1, 3, 15, 0, {7, 10, 13}}}},
        {"mode 1 with both sides: A pays from the right", "BOTH_SIDES=1,0,0,0,0\n", {C, C, A, A, A}, none, {},
         {{0, A, 3, 1, 5, 1, 1, 5, 0, {7, 10, 13}}}},
        {"mode 1 with both sides: C does not", "BOTH_SIDES=1,0,0,0,0\n", {A, B, C, C, C}, none, {},
         {{0, B, 2, 1, 1, 1, 1, 1, 1, {1, 4}}}},
        {"an item past the item count ends the walk", "", {A, A, 7, A, A}, none, {}, {{0, A, 2, 1, 2, 1, 1, 2, 0, {1, 4}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain_Old* p = evaluator(config(k.keys + kLines));
        // The extra multiples have to be in place before setResult, because the prizes are worked
        // out inside that call.
        if (!k.extras.empty()) p->iExtraMultiples = SlotIntArray(k.extras);
        p->setResult(SlotIntArray(middle(k.row)), SlotIntArray(middle(k.wilds)));
        EXPECT_EQ(entries(p), k.items);
        int64_t total = 0;
        for (const Entry& e : k.items) total += e.prize;
        EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrize, total);
    }
}

TEST_F(SlotPrizeOldLinesTest, JudgeLineInfoMarksScatterRuns) {
    // The first SCATTER_ID wins over the 4 in kLines, which makes B the scatter. Three B then read
    // a base prize of 4, the x2 wild doubles it to 8, and iSLType comes out as 1.
    Slot_PrizeMain_Old* p = evaluator(config(std::string("SCATTER_COUNT=1\nSCATTER_ID=1\n") + kLines));
    p->reset();
    PrizeLineInfo_Old run, pure;
    run.Init();
    pure.Init();
    run.iItemId = B;
    run.iLineType = 3;
    run.iWildMultiple = 2;
    EXPECT_TRUE(p->judgeLineInfo(run, pure));
    EXPECT_EQ(run.iBasePrize, 4);
    EXPECT_EQ(run.iPrize, 8);
    EXPECT_EQ(run.iSLType, 1);
    run.Init();
    run.iItemId = 9;  // not an item
    run.iLineType = 3;
    EXPECT_FALSE(p->judgeLineInfo(run, pure));
}

// The ways fixture: A 0 and B 1 take wilds, C 2 does not, W 3 the wild item.
TEST_F(SlotPrizeOldLinesTest, Ways) {
    struct Case {
        const char* name;
        V grid, wilds;  // column by column
        std::vector<Entry> items;
    };
    // Ways are the product of the matching cells per column, and the wild product applies to all
    // of them. In the second case A has 1 x 2 x 1 x 1 x 1 = 2 ways and wilds 2 x 3 = 6, so 50 x 2
    // x 6 = 600. C takes no wilds and has 2 x 1 x 2 x 2 x 2 = 16 ways, so 30 x 16 = 480.
    const std::vector<Case> cases = {
        {"A twice, once, a x2 wild, nothing: 3 columns, 2 ways, product 2",
         {A, A, E, A, E, E, W, E, E, C, C, C, E, E, E}, {0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         {{0, A, 3, 2, 5, 2, 1, 20, 0, {0, 1, 3, 6}}}},
        {"a wild in the last column multiplies that column only",
         {A, C, C, A, W, C, A, C, C, A, C, C, W, C, C}, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0},
         {{0, A, 5, 2, 50, 6, 1, 600, 0, {0, 3, 4, 6, 9, 12}},
          {0, C, 5, 16, 30, 1, 1, 480, 0, {1, 2, 5, 7, 8, 10, 11, 13, 14}}}},
        {"an item past the item count ends its column", {A, 9, A, A, E, E, A, E, E, E, E, E, E, E, E}, V(15, 0),
         {{0, A, 3, 1, 5, 1, 1, 5, 0, {0, 3, 6}}}},
    };
    auto c = title("oldways");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain_Old* p = evaluator(c);
        // The title brings its own scatter and bonus rules; with both off, the first list entry
        // can only come from an item.
        p->m_iScatterMode = p->m_iBonusMode = 0;
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        EXPECT_EQ(entries(p), k.items);
        // In the ways mode the list index is the item.
        if (!k.items.empty()) {
            EXPECT_EQ(p->iLineIndexs[0], k.items[0].item);
        }
    }
}

TEST_F(SlotPrizeOldLinesTest, LinkedWays) {
    auto c = title("oldways");
    Slot_PrizeMain_Old* p = evaluator(c);
    // Mode 4 adds within a column before it multiplies across columns, so a plain cell counts 1
    // and a x3 wild counts 3. The prize is therefore not base x ways x wild multiple: the first
    // grid pays 5 x 4 = 20, not 5 x 2 x 3 = 30.
    p->m_iLineMode = 4;
    p->m_iScatterMode = p->m_iBonusMode = 0;
    // Column 0: A and a x3 wild; then one A in columns 1 and 2.
    p->setResult(SlotIntArray(V{A, W, E, A, E, E, A, E, E, E, E, E, E, E, E}),
                 SlotIntArray(V{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Factor (1 + 3) for the prize, (1 + 1) for the ways; the wild sum is the wild multiple.
    EXPECT_EQ(entries(p), (std::vector<Entry>{{0, A, 3, 2, 5, 3, 1, 20, 0, {0, 1, 3, 6}}}));

    // Two A in column 0, a x2 wild alone in column 1: 2 x 2 for the prize, 2 x 1 for the ways; C takes no wilds.
    p->setResult(SlotIntArray(V{A, A, C, W, C, E, C, A, E, E, E, E, E, E, E}),
                 SlotIntArray(V{0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(entries(p), (std::vector<Entry>{{0, A, 3, 2, 5, 2, 1, 20, 0, {0, 1, 3, 7}},
                                              {0, C, 3, 1, 3, 1, 1, 3, 0, {2, 4, 6}}}));
}

TEST_F(SlotPrizeOldLinesTest, LinkedWaysRefuseGridsPastTheirRecords) {
    Slot_PrizeMain_Old* p = evaluator(title("oldways"));
    p->m_iLineMode = 4;
    p->getPrizeLines3();  // before any result: nothing to read, nothing breaks
    p->reset();
    // The column count is raised only after reset, so the result record exists and the call gets
    // as far as the size check.
    p->m_iColCount = 6;
    logs.clear();
    p->getPrizeLines4();
    EXPECT_EQ(p->iPrizeItemIndex, 0);
    EXPECT_GE(logs.count(engine::log::Level::Error, "ways mode 4 refused"), 1);
}

}  // namespace
