/*
 * Checks the lists Slot_PrizeMain derives from an evaluated board, and the lookups made on its
 * result. iPrizeLines holds one array of cell flags per win and iLineIndexs the matching number at
 * the same place: a rule id for a payline, a symbol for a way, negative numbers for scatters and
 * full boards, and -3 for a last entry joining all cells. With m_iMergeLines set before setResult,
 * a second pair of lists groups the lines of a symbol. setResult rebuilds the lists, and
 * appendPrizeLines extends them afterwards.
 */
#include <string>
#include <vector>

#include "SlotFixture.h"

using namespace slottest;
using V = std::vector<int32_t>;

namespace {

constexpr int A = 0, B = 1, C = 2, S = 3;
// Five paylines: middle, top, bottom, V and a rising line. S is the scatter.
const char* kFiveLines =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=4\nRULE_COUNT=5\nLINE_RULES_0=1,4,7,10,13\nLINE_RULES_1=0,3,6,9,12\n"
    "LINE_RULES_2=2,5,8,11,14\nLINE_RULES_3=0,4,8,10,12\nLINE_RULES_4=2,4,6,10,14\nLINE_MODE=1\nBASE_NUMS=3,3,3,3\n"
    "ITEM_PRIZES_0=0,2,5,10,50\nITEM_PRIZES_1=0,2,4,8,40\nITEM_PRIZES_2=0,2,3,6,30\nITEM_PRIZES_3=0,0,0,0,0\n"
    "SCATTER_MODE=3\nSCATTER_ID=3\nSCATTER_COLS=1,1,1,1,1\nSCATTER_MULTIPLES=0,0,2\nSMART_USE_LIMIT=0,0,0,5\n";
// Lines 1 (cells 0, 3, 6) and 4 (cells 2, 4, 6) pay A three times; no other line pays.
const V kTwoLines = {A, B, A, A, A, C, A, B, B, B, C, B, C, B, C};
// No line pays.
const V kNoWin = {B, C, A, C, A, B, C, B, A, B, C, A, C, A, B};

// Turns each array of cell flags into the list of its marked cells, so an expected entry can be
// written as {0, 3, 6}.
std::vector<V> entries(const SlotIntTable& lines) {
    std::vector<V> out;
    for (const auto& l : lines) out.push_back(cellsOf(l));
    return out;
}
// Copies the values as they are, since merged indexes hold line numbers and not cell flags.
std::vector<V> indexes(const SlotIntTable& lists) {
    std::vector<V> out;
    for (const auto& l : lists) out.push_back(l.vec());
    return out;
}

class SlotPrizeListsTest : public SlotTest {};

// Scatters in columns 1, 2 and 3 reach the third entry of SCATTER_MULTIPLES, 2, while no payline
// pays. The win gives index -1, followed by the closing -3.
TEST_F(SlotPrizeListsTest, ScatterOnlyGivesTheScatterAndAllEntries) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    V grid = {B, C, A, S, A, B, S, B, C, S, C, A, A, B, C};
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
    EXPECT_EQ(r.iItemPrizeCount, 0);
    EXPECT_EQ(vec(p->iLineIndexs), (V{-1, -3}));
    ASSERT_EQ(p->iPrizeLines.size(), 2u);
    // Both entries share storage with the result, so a write through one shows in the other.
    EXPECT_TRUE(p->iPrizeLines[0].sameArray(r.iScatterPosFlags));  // the arrays themselves
    EXPECT_TRUE(p->iPrizeLines[1].sameArray(r.iPosFlags));
    EXPECT_EQ(cellsOf(p->iPrizeLines[1]), (V{3, 6, 9}));
}

TEST_F(SlotPrizeListsTest, MergedEntriesJoinASymbolsLines) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    p->m_iMergeLines = 1;
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    EXPECT_EQ(vec(p->iLineIndexs), (V{1, 4, -3}));
    EXPECT_EQ(entries(p->iPrizeLines), (std::vector<V>{{0, 3, 6}, {2, 4, 6}, {0, 2, 3, 4, 6}}));
    EXPECT_EQ(indexes(p->iMergeLineIndexs), (std::vector<V>{{1, 4}, {-3}}));
    EXPECT_EQ(entries(p->iMergePrizeLines), (std::vector<V>{{0, 2, 3, 4, 6}, {0, 2, 3, 4, 6}}));
    EXPECT_FALSE(p->iMergePrizeLines[0].sameArray(p->iPrizeLines[0]));  // items keep their own cells

    // Without merging only the plain lists are built.
    p->m_iMergeLines = 0;
    // The evaluator still holds merged lists from the run above, so this also checks that they are
    // emptied.
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    EXPECT_TRUE(p->iMergePrizeLines.empty());
}

// In mode 2 rule 0 pays A from each end, which makes two plain entries with index 0. The merged
// index names the rule once, and its flags hold both ends.
TEST_F(SlotPrizeListsTest, OneRulePayingFromBothSidesIsMergedOnce) {
    // Both keys repeat ones in kFiveLines and must stand before it to win. With the shared
    // BASE_NUMS of 3 neither run of two would pay.
    Slot_PrizeMain* p = evaluator(config("LINE_MODE=2\nBASE_NUMS=2,2,2,2\n" + std::string(kFiveLines)));
    p->m_iMergeLines = 1;
    // Middle row A A B A A; every other line starts and ends on C/B runs of one.
    V grid = {B, A, C, C, A, B, B, B, C, C, A, B, B, A, C};
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(vec(p->iLineIndexs), (V{0, 0, -3}));
    EXPECT_EQ(indexes(p->iMergeLineIndexs), (std::vector<V>{{0}, {-3}}));
    EXPECT_EQ(entries(p->iMergePrizeLines)[0], (V{1, 4, 10, 13}));
}

// Full boards are listed by negative numbers, apart from the rule ids: a board of symbol 1 as
// -101, a mixed board of kind 0 as -1000.
TEST_F(SlotPrizeListsTest, BoardsAndWaysIndexTheirEntries) {
    Slot_PrizeMain* plate = evaluator(config("COL_COUNT=2\nROW_COUNT=2\nITEM_COUNT=2\nITEM_PLATE=1\nITEM_PLATE_PRIZES=0,9\n"));
    plate->m_iMergeLines = 1;
    plate->setResult(SlotIntArray(V{1, 1, 1, 1}), SlotIntArray(V(4, 0)));
    EXPECT_EQ(vec(plate->iLineIndexs), (V{-101, -3}));
    EXPECT_EQ(indexes(plate->iMergeLineIndexs), (std::vector<V>{{-101}, {-3}}));

    // Both symbols get a plate prize because a mixed board is paid only when the symbol on its
    // last cell has one; here that is symbol 0.
    Slot_PrizeMain* mixed = evaluator(config(
        "COL_COUNT=2\nROW_COUNT=2\nITEM_COUNT=2\nITEM_PLATE_PRIZES=1,1\nSPECIAL_PLATE_COUNT=1\nSPECIAL_PLATE_TYPES_0=0,1\n"
        "SPECIAL_PLATE_PRIZES=8\n"));
    mixed->setResult(SlotIntArray(V{0, 1, 1, 0}), SlotIntArray(V(4, 0)));
    EXPECT_EQ(vec(mixed->iLineIndexs), (V{-1000, -3}));

    // Line mode 3 lists a way by its symbol.
    Slot_PrizeMain* ways = evaluator(config(
        "COL_COUNT=3\nROW_COUNT=1\nITEM_COUNT=3\nLINE_MODE=3\nBASE_NUMS=3,3,3\nITEM_PRIZES_2=0,0,4\n"));
    ways->setResult(SlotIntArray(V{2, 2, 2}), SlotIntArray(V(3, 0)));
    EXPECT_EQ(vec(ways->iLineIndexs), (V{2, -3}));
    // The rule id stays 0 for a way, so the symbol has to be taken from the index, not from the
    // rule.
    EXPECT_EQ(ways->m_pSlotPrizeResult->items[0]->iRuleId, 0);
}

// The winning board comes first so that there is something to clear. Entries kept from it would
// mark cells on a board that pays nothing.
TEST_F(SlotPrizeListsTest, NoWinLeavesTheListsEmpty) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    p->m_iMergeLines = 1;
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    p->setResult(SlotIntArray(kNoWin), SlotIntArray(V(15, 0)));
    EXPECT_TRUE(p->iPrizeLines.empty());
    EXPECT_TRUE(p->iLineIndexs.empty());
    EXPECT_TRUE(p->iMergePrizeLines.empty());
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrize, 0);
}

// Given lines go in ahead of the all entry, and their cells are joined into it and into the
// result's overall flags. In the merged lists each given line gets an entry of its own.
TEST_F(SlotPrizeListsTest, AppendedLinesGoBeforeTheAllEntry) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    p->m_iMergeLines = 1;
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    SlotIntArray extra1(15), extra2(15);
    extra1[14] = 1;
    extra2[12] = extra2[13] = 1;
    p->appendPrizeLines(SlotIntTable{extra1, extra2}, SlotIntArray{7, 8});
    EXPECT_EQ(vec(p->iLineIndexs), (V{1, 4, 7, 8, -3}));
    EXPECT_EQ(entries(p->iPrizeLines).back(), (V{0, 2, 3, 4, 6, 12, 13, 14}));
    EXPECT_EQ(cellsOf(p->m_pSlotPrizeResult->iPosFlags), (V{0, 2, 3, 4, 6, 12, 13, 14}));
    EXPECT_EQ(indexes(p->iMergeLineIndexs), (std::vector<V>{{1, 4}, {7}, {8}, {-3}}));
    EXPECT_EQ(entries(p->iMergePrizeLines).back(), (V{0, 2, 3, 4, 6, 12, 13, 14}));

    // On empty lists the given lines come first and a new all entry is made.
    Slot_PrizeMain* q = evaluator(config(kFiveLines));
    q->m_iMergeLines = 1;
    q->setResult(SlotIntArray(kNoWin), SlotIntArray(V(15, 0)));
    q->appendPrizeLines(SlotIntTable{extra2}, SlotIntArray{-5});
    EXPECT_EQ(vec(q->iLineIndexs), (V{-5, -3}));
    EXPECT_EQ(entries(q->iPrizeLines), (std::vector<V>{{12, 13}, {12, 13}}));
    // The new all entry must be a separate array. If it were extra2 itself, joining further cells
    // would alter the caller's line.
    EXPECT_FALSE(q->iPrizeLines[1].sameArray(extra2));
    EXPECT_EQ(indexes(q->iMergeLineIndexs), (std::vector<V>{{-5}, {-3}}));
    EXPECT_EQ(cellsOf(q->m_pSlotPrizeResult->iPosFlags), (V{12, 13}));
}

// Position lookups return one value per cell, 1 for a hit and -1 otherwise. A length must match
// exactly: lines of three A answer to 3 and not to 4, and five of a kind does not count as four.
TEST_F(SlotPrizeListsTest, Queries) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    V expected(15, -1);
    for (int c : {0, 2, 3, 4, 6}) expected[static_cast<size_t>(c)] = 1;
    EXPECT_EQ(vec(p->getItemPosByLine(A, 3)), expected);
    EXPECT_EQ(vec(p->getItemPosByLine(A, 4)), V(15, -1));
    EXPECT_EQ(vec(p->getItemPosByLine(B, 1)), V(15, -1));
    EXPECT_TRUE(p->checkHaveLinePrize(A, 3));
    EXPECT_FALSE(p->checkHaveLinePrize(A, 4));
    EXPECT_TRUE(p->checkHave5OfAKind(3));
    EXPECT_FALSE(p->checkHave5OfAKind(4));
    V byItem(15, -1);
    for (int c : {0, 2, 3, 4, 6}) byItem[static_cast<size_t>(c)] = 1;
    EXPECT_EQ(vec(p->getItemPosByItem(A)), byItem);
    // Column 2, row 1 on three rows is 2 * 3 + 1 = 7; the two index calls take it apart again.
    EXPECT_EQ(p->getPos(2, 1), 7);
    EXPECT_EQ(p->getColIndex(7), 2);
    EXPECT_EQ(p->getRowIndex(7), 1);
    // The second argument is an index from 0, so 2 means three of a kind and reads 5 from
    // 0,2,5,10,50. The mix lookup at the end reads its table the same way.
    EXPECT_EQ(p->getItemLineBasePrize(A, 2), 5);

    Slot_PrizeMain* five = evaluator(config("MIX_PRIZES_2=0,0,7\n" + std::string(kFiveLines)));
    five->setResult(SlotIntArray(V{B, A, B, B, A, B, B, A, B, B, A, B, B, A, B}), SlotIntArray(V(15, 0)));
    EXPECT_TRUE(five->checkHave5OfAKind(5));
    EXPECT_FALSE(five->checkHave5OfAKind(4));
    EXPECT_EQ(five->getMixGroupLineBasePrize(2, 2), 7);
}

// Three symbols handed in and the factor 2 make six flags. A already takes one of those six cells,
// so S can fill five at most, which just meets the limit of 5.
TEST_F(SlotPrizeListsTest, SmartFlagsTellWhetherASymbolCanStillReachItsLimit) {
    Slot_PrizeMain* p = evaluator(config(kFiveLines));
    // reset() provides the result object that setSmartResult writes to. Without it the call does
    // nothing, as the last part of this test shows.
    p->reset();
    p->setSmartResult(SlotIntArray{S, A, S}, 2);
    EXPECT_EQ(vec(p->m_pSlotPrizeResult->iSmartPosFlags), (V{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(p->checkUseSmartLimit(S));
    EXPECT_FALSE(p->checkUseSmartLimit(A));

    // Six S no longer fit once A is on the second cell, so with this limit the third flag drops to
    // 0.
    p->m_iSmartUseLimit[S] = 6;
    p->setSmartResult(SlotIntArray{S, A, S}, 2);
    EXPECT_EQ(vec(p->m_pSlotPrizeResult->iSmartPosFlags), (V{1, 1, 0, 0, 0, 0}));
    // The array keeps its first size, and resets keep it.
    p->setSmartResult(SlotIntArray{S}, 1);
    // One symbol with factor 1 would need a single flag, so the size of this array does not tell
    // how much the latest call handed in.
    EXPECT_EQ(p->m_pSlotPrizeResult->iSmartPosFlags.size(), 6u);
    p->setResult(SlotIntArray(kTwoLines), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iSmartPosFlags.size(), 6u);

    Slot_PrizeMain* fresh = evaluator(config(kFiveLines));
    fresh->setSmartResult(SlotIntArray{S}, 1);  // no result yet: nothing happens
    EXPECT_EQ(fresh->m_pSlotPrizeResult, nullptr);
}

}  // namespace
