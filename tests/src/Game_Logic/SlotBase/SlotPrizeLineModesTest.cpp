/*
 * Checks how Slot_PrizeMain turns a board into prize items, first along a configured payline and
 * then as ways, where the matching cells of successive columns are multiplied. Paylines go through
 * run() and ways through a loop of their own; both call setResult and copy the items into a small
 * comparable struct, so a case is judged by its whole item list, order included. Further tests
 * cover disabled cells, the number of lines shown, a switch to another board size and prize table,
 * and the hook called before evaluation. Settings must be made before setResult, which does the
 * evaluation.
 */
#include <string>
#include <vector>

#include "SlotFixture.h"

using namespace slottest;
using V = std::vector<int32_t>;

namespace {

// Symbols: A 0, B 1, C 2, W 3 (the wild symbol), S 4 (scatter). One payline on the middle row.
constexpr int A = 0, B = 1, C = 2, W = 3, E = -1;
// A prize table is read at the run length minus one: ITEM_PRIZES_0=0,2,5,10,50 pays 5 for three A.
// BASE_NUMS gives the shortest run that pays, two for A, B, C and W.
const char* kLineTitle =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=5\nRULE_COUNT=1\nLINE_RULES_0=1,4,7,10,13\nLINE_MODE=1\n"
    "USE_WILDS=1,1,1,1,0\nBASE_NUMS=2,2,2,2,3\nSCATTER_COUNT=1\nSCATTER_ID=4\n"
    "ITEM_PRIZES_0=0,2,5,10,50\nITEM_PRIZES_1=0,2,4,8,40\nITEM_PRIZES_2=0,3,3,6,30\n"
    "ITEM_PRIZES_3=0,7,20,40,100\nITEM_PRIZES_4=0,0,0,0,0\n";

// One prize item as the tests compare it. count is filled from iLineType, not from iCount, and
// holds the run length. In the payline cases prize is base x wild x extra, such as 5 x 6 x 1 = 30.
struct Expected {
    int rule, count, id, base, wild, extra, prize, mixGroup;
    V cells;
    // Equality covers every field, so one differing number or cell fails the case.
    bool operator==(const Expected&) const = default;
};

// GoogleTest uses this operator for failure messages and finds it by argument-dependent lookup, so
// it must stay in the namespace of Expected; otherwise the struct is printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
    os << "{rule " << e.rule << " count " << e.count << " id " << e.id << " base " << e.base << " wild " << e.wild
       << " extra " << e.extra << " prize " << e.prize << " mix " << e.mixGroup << " cells";
    for (int c : e.cells) os << " " << c;
    return os << "}";
}

struct LineCase {
    const char* name;
    std::string keys;  // before the title's, so they win
    // symbols and wilds hold five entries, one per column, and are spread over the board by
    // middle(). extras is passed on as it stands, so it lists all 15 cells.
    V symbols, wilds, extras;  // the middle row
    std::vector<Expected> items;
};

class SlotPrizeLineModesTest : public SlotTest {
protected:
    // Evaluates one board and returns its items in the evaluator's order. An empty extras leaves
    // the evaluator's own iExtraMultiples alone; a filled one has to be set before setResult to
    // take part.
    std::vector<Expected> run(const std::string& title, const V& grid, const V& wilds, const V& extras = {}) {
        Slot_PrizeMain* p = evaluator(config(title));
        if (!extras.empty()) p->iExtraMultiples = SlotIntArray(extras);
        p->setResult(SlotIntArray(grid), SlotIntArray(wilds));
        std::vector<Expected> out;
        for (int i = 0; i < p->m_pSlotPrizeResult->iItemPrizeCount; ++i) {
            const Slot_PrizeItem& it = item(p, i);
            out.push_back({it.iRuleId, it.iLineType, it.iItemId, it.iBasePrize, it.iWildMultiple, it.iExtraMultiple,
                           it.iPrize, it.iMixGroup, cellsOf(it.iPosFlags)});
            // A payline item stands for a single line. Ways items use the same field for their
            // number of ways.
            EXPECT_EQ(it.iCount, 1);
        }
        return out;
    }
    // The middle row of a 5 x 3 board; the other rows empty.
    static V middle(const V& row, V fill = V(15, E)) {
        // Column c starts at cell c * 3 and + 1 picks its middle cell, so column 4 goes to 13. The
        // row must not have more entries than fill has columns.
        for (size_t c = 0; c < row.size(); ++c) fill[c * 3 + 1] = row[c];
        return fill;
    }
};

// A run marks as many columns as it counted from its end of the line, not the cells its symbols
// were on: {E, E, A, A, A} counts three and marks 1, 4 and 7. A walk from the right marks 13, 10
// and 7 for three.
TEST_F(SlotPrizeLineModesTest, PaylineWalks) {
    const V none(5, 0);
    // With the max flag a larger later multiple replaces the one held, while a smaller one still
    // multiplies it: 3 then 2 gives 6. With FULL_WILD_LINE on, two W at 20 beat four A at 10, but
    // at the shared table's 7 they do not. A mix has to beat its pure start in the same way: four
    // mixed cells at 6 win over three A at 5, at 4 they lose. In mode 7 A weighs 1 and B 2, so two
    // cells count as three and pay 4.
    const std::vector<LineCase> cases = {
        {"leading empty cells: the line starts at its first symbol, the first columns are marked", "",
         {E, E, A, A, A}, none, {}, {{0, 3, A, 5, 1, 1, 5, 0, {1, 4, 7}}}},
        {"an empty cell inside a run is passed over", "", {A, E, A, A, B}, none, {}, {{0, 3, A, 5, 1, 1, 5, 0, {1, 4, 7}}}},
        {"max wild flag: x2 then x3 gives x3", "USE_MAX_WILD_MULTIPLE=1\n", {A, W, W, B, C}, {0, 2, 3, 0, 0}, {},
         {{0, 3, A, 5, 3, 1, 15, 0, {1, 4, 7}}}},
        {"max wild flag: x3 then x2 gives x6", "USE_MAX_WILD_MULTIPLE=1\n", {A, W, W, B, C}, {0, 3, 2, 0, 0}, {},
         {{0, 3, A, 5, 6, 1, 30, 0, {1, 4, 7}}}},
        {"without the flag both orders give x6", "", {A, W, W, B, C}, {0, 2, 3, 0, 0}, {},
         {{0, 3, A, 5, 6, 1, 30, 0, {1, 4, 7}}}},
        {"mode 1 applies extra multiples at wild cells only", "", {A, A, W, B, C}, {0, 0, 1, 0, 0},
         {0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, {{0, 3, A, 5, 1, 3, 15, 0, {1, 4, 7}}}},
        {"mode 2 applies them at every counted cell, from the right", "LINE_MODE=2\n", {B, C, A, A, A}, none,
         {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, {{0, 3, A, 5, 1, 2, 10, 0, {7, 10, 13}}}},
        {"mode 2: a full line pays once", "LINE_MODE=2\n", {A, A, A, A, A}, none, {},
         {{0, 5, A, 50, 1, 1, 50, 0, {1, 4, 7, 10, 13}}}},
        {"mode 2: both ends pay as two items of one rule", "LINE_MODE=2\n", {A, A, B, C, C}, none, {},
         {{0, 2, A, 2, 1, 1, 2, 0, {1, 4}}, {0, 2, C, 3, 1, 1, 3, 0, {10, 13}}}},
        {"mode 1 with a both-sides symbol also pays it from the right", "BOTH_SIDES=0,0,1,0,0\n", {A, A, B, C, C}, none,
         {}, {{0, 2, A, 2, 1, 1, 2, 0, {1, 4}}, {0, 2, C, 3, 1, 1, 3, 0, {10, 13}}}},
        {"both-sides test drops a right walk of a one-sided symbol", "BOTH_SIDES=0,0,1,0,0\n", {C, C, B, A, A}, none,
         {}, {{0, 2, C, 3, 1, 1, 3, 0, {1, 4}}}},
        {"full-wild line off: a leading wild run counts for the symbol", "ITEM_PRIZES_3=0,20\n", {W, W, A, A, B},
         {1, 1, 0, 0, 0}, {}, {{0, 4, A, 10, 1, 1, 10, 0, {1, 4, 7, 10}}}},
        {"full-wild line on: the wild line wins when it pays more", "FULL_WILD_LINE=1\nITEM_PRIZES_3=0,20\n",
         {W, W, A, A, B}, {1, 1, 0, 0, 0}, {}, {{0, 2, W, 20, 1, 1, 20, 0, {1, 4}}}},
        {"full-wild line on: the symbol line stays when it pays more", "FULL_WILD_LINE=1\n", {W, W, A, A, B},
         {1, 1, 0, 0, 0}, {}, {{0, 4, A, 10, 1, 1, 10, 0, {1, 4, 7, 10}}}},
        {"a line of wilds only is valued by the wild's own table", "", {W, W, W, W, W}, {2, 1, 1, 1, 1}, {},
         {{0, 5, W, 100, 2, 1, 200, 0, {1, 4, 7, 10, 13}}}},
        {"the first symbol after leading wilds takes the line over", "", {W, W, W, B, C}, {2, 1, 1, 0, 0}, {},
         {{0, 4, B, 8, 2, 1, 16, 0, {1, 4, 7, 10}}}},
        {"a mix line pays its group's prize", "MIX_LINE_GROUPS=1,1,0,0,0\nMIX_PRIZES_1=0,0,4,6,9\n", {A, A, A, B, C},
         none, {}, {{0, 4, B, 6, 1, 1, 6, 1, {1, 4, 7, 10}}}},
        {"a mix whose pure part pays more is paid as the pure line", "MIX_LINE_GROUPS=1,1,0,0,0\nMIX_PRIZES_1=0,0,4,4,9\n",
         {A, A, A, B, C}, none, {}, {{0, 3, A, 5, 1, 1, 5, 0, {1, 4, 7}}}},
        {"mode 7 counts by weight and marks the counted cells",
         "LINE_MODE=7\nMIX_LINE_GROUPS=1,1,0,0,0\nMIX_LINE_NUMBER=1,2,1,1,1\nMIX_PRIZES_1=0,0,4,6,9\n", {A, B, C, C, C},
         none, {}, {{0, 3, B, 4, 1, 1, 4, 1, {1, 4}}}},
        {"a symbol past the item count ends the walk", "", {A, A, 7, A, A}, none, {}, {{0, 2, A, 2, 1, 1, 2, 0, {1, 4}}}},
        {"no win leaves nothing", "", {A, B, C, A, B}, none, {}, {}},
    };
    for (const LineCase& k : cases) {
        SCOPED_TRACE(k.name);
        // middle() fills with -1 by default, the empty symbol. A board of wild multiples needs 0
        // in its other cells, so that fill is passed here.
        V wilds = middle(k.wilds, V(15, 0));
        EXPECT_EQ(run(k.keys + kLineTitle, middle(k.symbols), wilds, k.extras), k.items);
    }
}

// Which cells are closed depends on the game type at the time of setResult, so one evaluator gives
// different runs for the same grid.
TEST_F(SlotPrizeLineModesTest, DisabledCellsEndTheWalkByGameType) {
    const std::string title = std::string("GRID_DISABLES_FREE=0,0,0,0,0,0,0,1\n") + kLineTitle;
    Slot_PrizeMain* p = evaluator(config(title));
    const V grid = middle({A, A, A, A, A});
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(item(p, 0).iLineType, 5);
    p->m_iGameType = 1;  // free game: cell 7 is disabled
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    // Cell 7 is third on the line, so the run ends after two A, which still reaches the base
    // count.
    EXPECT_EQ(item(p, 0).iLineType, 2);
    // This closes cell 4. The run shrinks to one, below the base count of two, and no item is
    // left.
    p->setCustGridDisables(1, engine::Array<uint8_t>{0, 0, 0, 0, 1});  // the scripts' own cells win
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 0);
}

// Ways boards: A 0, W 1 (wild symbol), X 2 (filler, never pays).
constexpr int X = 2, WI = 1;
// With RULE_COUNT=0 there are no paylines and the board is paid by ways. Only A has prizes above
// 0, so a wild adds to A's ways without an item of its own.
const char* kWaysTitle =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=3\nRULE_COUNT=0\nUSE_WILDS=1,0,0\nBASE_NUMS=2,2,2\nSINGLE_WILD_ID=1\n"
    "ITEM_PRIZES_0=0,5,10,20,40\nITEM_PRIZES_1=0,0,0,0,0\nITEM_PRIZES_2=0,0,0,0,0\n";

struct WaysCase {
    const char* name;
    std::string keys;
    V grid, wilds;
    // id, count (columns), ways, wild multiple, base, prize, cells
    struct Item {
        // count is the number of columns in the run and ways the number of cell combinations:
        // three hits in column 0 and one in column 1 make 3 x 1 = 3.
        int id, count, ways, wild, base, prize;
        V cells;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
};

std::ostream& operator<<(std::ostream& os, const WaysCase::Item& e) {
    os << "{id " << e.id << " count " << e.count << " ways " << e.ways << " wild " << e.wild << " base " << e.base
       << " prize " << e.prize << " cells";
    for (int c : e.cells) os << " " << c;
    return os << "}";
}

// Two columns of A have a base of 5. Mode 3 multiplies it by ways and wild, 5 x 3 x 2 = 30. Mode 4
// adds the wild's multiple into its column's count instead: (1 + 1 + 2) x 1 = 4, so 5 x 4 = 20,
// though the item still reports three ways and x2.
TEST_F(SlotPrizeLineModesTest, WaysBoards) {
    // Column 0: A A W(x2); column 1: A X X; the rest X.
    const V board = {A, A, WI, A, X, X, X, X, X, X, X, X, X, X, X};
    const V boardWilds = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Column 0: A W; column 1: W; column 2 no A.
    const V mode8 = {A, WI, X, WI, X, X, X, X, X, X, X, X, X, X, X};
    const V mode8Wilds = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // On the first mode 8 board one of the two ways is W with W and is taken away, leaving 5 x 1.
    // With A on cell 6 the run gets a third column without a wild, so both ways contain an
    // ordinary A and stay, for 10 x 2 = 20.
    V mode8A = mode8;
    mode8A[6] = A;
    const std::vector<WaysCase> cases = {
        {"mode 3: hits per column multiply, a wild multiplies the columns from its own", "LINE_MODE=3\n", board,
         boardWilds, {{A, 2, 3, 2, 5, 30, {0, 1, 2, 3}}}},
        {"mode 3 with the max flag keeps the largest wild", "LINE_MODE=3\nUSE_MAX_WILD_MULTIPLE=1\n",
         {A, WI, WI, A, X, X, X, X, X, X, X, X, X, X, X}, {0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {{A, 2, 3, 3, 5, 45, {0, 1, 2, 3}}}},
        {"mode 4 weighs wilds by their multiples", "LINE_MODE=4\n", board, boardWilds,
         {{A, 2, 3, 2, 5, 20, {0, 1, 2, 3}}}},
        {"mode 8 takes away the ways of wild cells alone", "LINE_MODE=8\n", mode8, mode8Wilds,
         {{A, 2, 1, 1, 5, 5, {0, 1, 3}}}},
        {"mode 8 keeps every way when the run outlasts the wild columns", "LINE_MODE=8\n", mode8A, mode8Wilds,
         {{A, 3, 2, 1, 10, 20, {0, 1, 3, 6}}}},
        {"a run below the base count pays nothing", "LINE_MODE=3\n", {A, X, X, X, X, X, X, X, X, X, X, X, X, X, X},
         V(15, 0), {}},
    };
    for (const WaysCase& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain* p = evaluator(config(k.keys + kWaysTitle));
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        std::vector<WaysCase::Item> got;
        for (int i = 0; i < p->m_pSlotPrizeResult->iItemPrizeCount; ++i) {
            const Slot_PrizeItem& it = item(p, i);
            EXPECT_EQ(it.iRuleId, 0);
            EXPECT_EQ(it.iExtraMultiple, 1);
            // The values must follow the order of Item's fields. The first six are all int, so a
            // swapped pair would compile and compare the wrong numbers.
            got.push_back({it.iItemId, it.iLineType, it.iCount, it.iWildMultiple, it.iBasePrize, it.iPrize,
                           cellsOf(it.iPosFlags)});
        }
        EXPECT_EQ(got, k.items);
    }
}

// With paylines the shown count follows the rules. Without them it is the product of the open
// cells per column: 3 x 3 x 3 x 3 x 3 = 243, and 3 x 3 x 2 x 3 x 3 = 162 with one cell closed.
TEST_F(SlotPrizeLineModesTest, ShownLineCountFollowsRulesOrOpenCells) {
    auto lines = evaluator(config(kLineTitle));
    EXPECT_FALSE(lines->m_bIsFullLine);
    EXPECT_EQ(lines->m_iShowLineWs, 1);
    // Read before the game id changes and evaluated after it, this config must still report its
    // own 3.
    auto c = Slot_GameConfig::parseGameConfig("slot5x3/config/config@slot5x3");
    AppInfo::iGameId = 9002;
    auto ways = evaluator(Slot_GameConfig::parseGameConfig("slotways/config/config@slotways"));
    EXPECT_TRUE(ways->m_bIsFullLine);
    EXPECT_EQ(ways->m_iShowLineWs, 243);
    EXPECT_EQ(ways->m_iShowLineWsFree, 162);  // one cell of column 2 closed in free games
    EXPECT_EQ(evaluator(c)->m_iShowLineWs, 3);
}

// Type 1 swaps in a board shape with its own line rule, and separately a prize table; type 0 goes
// back to the normal ones.
TEST_F(SlotPrizeLineModesTest, AlternativeBoardAndPrizeTableSwitch) {
    // The closing [MAIN] reopens the main section. Without it the keys of kLineTitle would fall
    // under [EXTRA_ITEM_PRIZES_1].
    const std::string title = std::string(
                                  "[MAIN]\nEXTER_LINE_COUNT=1\nEXTER_LINE_COLS=3\nEXTER_LINE_ROWS=1\nEXTER_ITEM_PRIZES_COUNT=1\n"
                                  "[EXTRA_LINE_RULE1]\nRULE_COUNT=1\nLINE_RULES_0=0,1,2\n"
                                  "[EXTRA_ITEM_PRIZES_1]\nITEM_PRIZES_0=0,1,100\n[MAIN]\n") +
                              kLineTitle;
    auto c = std::make_shared<Slot_GameConfig>();
    c->parseText(title);
    Slot_PrizeMain* p = evaluator(c);
    p->setExtraLineType(1);
    p->setExtraItemPrizeType(1);
    EXPECT_EQ(p->m_iColCount, 3);
    EXPECT_EQ(p->m_iRowCount, 1);
    EXPECT_EQ(p->m_iGridCount, 15);  // the normal board's
    // The grid keeps 15 cells although the board in use has three columns of one row. Cells 0, 1
    // and 2 are now one per column, so three A fill the line, and the alternative table pays 100
    // where the normal one would give 5.
    p->setResult(SlotIntArray(V{A, A, A, B, B, B, B, B, B, B, B, B, B, B, B}), SlotIntArray(V(15, 0)));
    ASSERT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 1);
    EXPECT_EQ(item(p, 0).iPrize, 100);
    EXPECT_EQ(cellsOf(item(p, 0).iPosFlags), (V{0, 1, 2}));
    EXPECT_EQ(p->iExtraLineType, 1);
    p->setExtraLineType(0);
    p->setExtraItemPrizeType(0);
    EXPECT_EQ(p->m_iColCount, 5);
    // Going back must restore the config's own array, not just equal values.
    EXPECT_TRUE(p->m_iItemPrizes.sameArray(c->m_iItemPrizes));
}

}  // namespace

namespace {

// Without the hook the middle row reads A A B B B, a run of two. Writing A to cell 7 before the
// walk makes it three.
TEST_F(SlotPrizeLineModesTest, HookRunsBeforeTheWalksAndPrintLogTimesTheEvaluation) {
    Slot_PrizeMain* p = evaluator(config(std::string("PRINT_LOG=1\n") + kLineTitle));
    SlotIntArray grid(V{E, A, E, E, A, E, E, B, E, E, B, E, E, B, E});
    int calls = 0;
    // The scripts may change the held grid before it is evaluated.
    p->onBeforeCalculate = [&] {
        // calls and p are captured by reference, so the hook must not run after this test body
        // returns.
        ++calls;
        p->iResult[7] = A;
    };
    p->setResult(grid, SlotIntArray(V(15, 0)));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, 1);
    EXPECT_EQ(item(p, 0).iLineType, 3);
    EXPECT_EQ(grid[7], A);  // the same array
    EXPECT_EQ(logs.count(engine::log::Level::Info, "==================slot_prizemain  iScatterPrize:0       iBonusPrize:0"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Info, "=========================Slot_PrizeMain_start:"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Info, "    Msecond:"), 1);
}

}  // namespace
