/*
 * Checks how Slot_PrizeMain values the three-reel line, scatters and bonuses, boards filled by one
 * symbol or by a mixed set, and wholly wild columns. Each test builds an evaluator from config
 * text or a config file, hands setResult a grid with a parallel array of wild multiples, and reads
 * m_pSlotPrizeResult, which that call fills. Cells are numbered down each column, so on three rows
 * cell 7 is column 2, row 1.
 */
#include <string>
#include <vector>

#include "SlotFixture.h"

using namespace slottest;
using V = std::vector<int32_t>;

namespace {

class SlotPrizeBoardModesTest : public SlotTest {};

// The three-reel fixture: 0-2 fruit, 3 and 4 special numbers, 5 the wild (x2), 6 blank.
TEST_F(SlotPrizeBoardModesTest, ThreeReelLines) {
    // One line and the item it should leave. kind is compared with iMixGroup and amount with both
    // iBasePrize and iPrize; when pays is false the fields after it are not read.
    struct Case {
        const char* name;
        int mode;
        V grid, wilds;
        bool pays;
        int id, kind, amount, lineType;
        V cells;
    };
    // A sum marks only the cells that took part, so {3, 3, 6} marks 0 and 1 and leaves the blank
    // out. A wild alone marks its own cell 1 but reports id 0, not 5. The mixed line pays 3, or 9
    // in mode 6 when its wild cell carries x3.
    const std::vector<Case> cases = {
        {"one symbol", 5, {0, 0, 0}, {0, 0, 0}, true, 0, 2, 20, 0, {0, 1, 2}},
        {"one symbol with a wild", 5, {0, 5, 0}, {0, 2, 0}, true, 0, 3, 40, 0, {0, 1, 2}},
        {"all wild: the wild mix", 5, {5, 5, 5}, {2, 2, 2}, true, -1, 1, 100, 0, {0, 1, 2}},
        {"all wild in mode 6 takes the last symbol", 6, {5, 5, 5}, {2, 2, 2}, true, 5, 1, 100, 0, {0, 1, 2}},
        {"normal mix", 5, {0, 1, 2}, {0, 0, 0}, true, 0, 4, 3, 0, {0, 1, 2}},
        {"normal mix through the wild's column", 5, {0, 5, 2}, {0, 2, 0}, true, 0, 5, 6, 0, {0, 1, 2}},
        {"mode 6 recounts configured wilds on a mixed line", 6, {0, 5, 2}, {0, 3, 0}, true, 0, 5, 9, 1, {0, 1, 2}},
        {"special numbers sum", 5, {3, 3, 6}, {0, 0, 0}, true, 3, 6, 3, 0, {0, 1}},
        {"a sum below 2 pays nothing", 5, {3, 6, 6}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
        {"special numbers with a wild", 5, {3, 5, 6}, {0, 2, 0}, true, 3, 7, 6, 0, {0, 1}},
        {"a wild alone", 5, {0, 5, 6}, {0, 2, 0}, true, 0, 8, 2, 0, {1}},
        {"blank line with a wild pays the multiple", 6, {6, 6, 6}, {0, 2, 0}, true, 6, 9, 2, 2, {1}},
        {"blank line without a wild pays nothing", 6, {6, 6, 6}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
        {"a symbol past the item count ends the line", 5, {0, 9, 0}, {0, 0, 0}, false, 0, 0, 0, 0, {}},
    };
    AppInfo::iGameId = 9003;
    auto c = Slot_GameConfig::parseGameConfig("slot3reel/config/config@slot3reel");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain* p = evaluator(c);
        // The mode has to be in place before setResult, because the line is evaluated inside that
        // call.
        p->m_iLineMode = k.mode;
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        // item(p, 0) is read below, so a wrong count must stop here. ASSERT leaves the whole test,
        // and the remaining cases do not run.
        ASSERT_EQ(p->m_pSlotPrizeResult->iItemPrizeCount, k.pays ? 1 : 0);
        if (!k.pays) continue;
        const Slot_PrizeItem& it = item(p, 0);
        EXPECT_EQ(it.iItemId, k.id);
        EXPECT_EQ(it.iMixGroup, k.kind);
        EXPECT_EQ(it.iBasePrize, k.amount);
        EXPECT_EQ(it.iPrize, k.amount);
        // The multiple stays 1 even on a line with a x2 wild, since the amount already holds it:
        // 20 becomes 40 in iBasePrize. Multiplying again would give 80.
        EXPECT_EQ(it.iWildMultiple, 1);
        EXPECT_EQ(it.iLineType, k.lineType);
        EXPECT_EQ(cellsOf(it.iPosFlags), k.cells);
        EXPECT_EQ(p->m_pSlotPrizeResult->iItemPrize, k.amount);
    }
}

// A 0, S 1 and T 2 are scatters; one payline on the middle row.
const char* kScatterTitle =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=3\nRULE_COUNT=1\nLINE_RULES_0=1,4,7,10,13\nSCATTER_COUNT=2\nSCATTER_ID=1,2\n"
    "SCATTER_COLS=1,1,1,1,1\nSCATTER_MULTIPLES=0,5,10,20,40\nSCATTER_PRIZES=0,0,7,9,11\n"
    "BONUS_COUNT=1\nBONUS_ID=2\nBONUS_COLS=1,1,1,1,1\nBONUS_MULTIPLES=0,3,6\nBONUS_PRIZES=0,4,8\n";

// The tables are read at the hit count minus one: with SCATTER_MULTIPLES=0,5,10,20,40 two hits
// give 5 and three give 10. The other cells hold A, which has no prize table here, so what lands
// in the overall flags comes from scatters.
TEST_F(SlotPrizeBoardModesTest, ScattersAndTheBell) {
    constexpr int S = 1, T = 2;
    // Fills 15 cells with symbol 0, then writes the given pairs of cell and symbol. Positions are
    // not range-checked and must stay within 0 to 14.
    auto board = [](std::vector<std::pair<int, int>> cells) {
        V g(15, 0);
        for (auto [pos, s] : cells) g[static_cast<size_t>(pos)] = s;
        return g;
    };
    struct Case {
        const char* name;
        std::string keys;
        V grid;
        // bell is 3 in the cases with a multiple above 0, even with only two scatters. Without a
        // multiple it follows the number found. count stays 0 in the payline modes 1 and 2.
        int multiple, prize, bell, count;
        V cols, cells;
    };
    const V cols013 = {1, 1, 0, 1, 0};
    // Cells 0, 3 and 9 lie in columns 0, 1 and 3. Serially the chain is two columns long, so the
    // multiple is 5, while the prize still counts three columns and gives 7. In mode 2 a full line
    // gives 40 once, not 80. With A on cell 7 each walk still finds four scatters, and 20 + 20
    // gives 40 as well.
    const std::vector<Case> cases = {
        {"mode 3, serial: the chain stops at the empty column", "SCATTER_MODE=3\nSCATTER_SERIAL=1\n",
         board({{0, S}, {3, S}, {9, S}}), 5, 7, 3, 3, cols013, {0, 3, 9}},
        {"mode 3, not serial: every looked-at column counts", "SCATTER_MODE=3\n", board({{0, S}, {3, S}, {9, S}}), 10,
         7, 3, 3, cols013, {0, 3, 9}},
        {"mode 3 skips columns not looked at", "SCATTER_MODE=3\nSCATTER_COLS=1,0,1,1,1\n",
         board({{0, S}, {3, S}, {9, S}}), 5, 0, 3, 2, {1, 0, 0, 1, 0}, {0, 9}},
        {"mode 4 counts symbols", "SCATTER_MODE=4\n", board({{0, S}, {1, S}, {3, S}}), 10, 7, 3, 3, {1, 1, 0, 0, 0},
         {0, 1, 3}},
        {"mode 3: the first scatter fixes the id without mixing", "SCATTER_MODE=3\nSCATTER_MIX=0\n",
         board({{0, S}, {3, T}, {6, S}}), 5, 0, 3, 2, {1, 0, 1, 0, 0}, {0, 6}},
        {"mode 1 stops at a second id without mixing", "SCATTER_MODE=1\nSCATTER_MIX=0\n",
         board({{1, S}, {4, T}, {7, S}}), 0, 0, 1, 0, {1, 0, 0, 0, 0}, {1}},
        {"mode 1 counts both ids when they mix", "SCATTER_MODE=1\n", board({{1, S}, {4, T}, {7, S}}), 10, 0, 3, 0,
         {1, 1, 1, 0, 0}, {1, 4, 7}},
        {"mode 2: a line full of scatters pays once", "SCATTER_MODE=2\n",
         board({{1, S}, {4, S}, {7, S}, {10, S}, {13, S}}), 40, 0, 3, 0, {1, 1, 1, 1, 1}, {1, 4, 7, 10, 13}},
        {"mode 2: both walks pay a line with another symbol", "SCATTER_MODE=2\n",
         board({{1, S}, {4, S}, {10, S}, {13, S}}), 40, 0, 3, 0, {1, 1, 0, 1, 1}, {1, 4, 10, 13}},
        {"two scatters without a multiple: the bell reads 2", "SCATTER_MODE=3\nSCATTER_MULTIPLES=0\n",
         board({{0, S}, {3, S}}), 0, 0, 2, 2, {1, 1, 0, 0, 0}, {0, 3}},
        {"three without a multiple are capped at 2", "SCATTER_MODE=3\nSCATTER_MULTIPLES=0\n",
         board({{0, S}, {3, S}, {6, S}}), 0, 7, 2, 3, {1, 1, 1, 0, 0}, {0, 3, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Some cases repeat a key of the shared text, such as SCATTER_COLS, and the first
        // occurrence wins. Swapping the two parts would bring the shared value back.
        Slot_PrizeMain* p = evaluator(config(k.keys + kScatterTitle));
        p->setResult(SlotIntArray(k.grid), SlotIntArray(V(15, 0)));
        const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
        EXPECT_EQ(r.iScatterMultiple, k.multiple);
        EXPECT_EQ(r.iScatterPrize, k.prize);
        EXPECT_EQ(r.iScatterBell, k.bell);
        EXPECT_EQ(r.iScatterCount, k.count);
        EXPECT_EQ(vec(r.iScatterColFlags), k.cols);
        EXPECT_EQ(cellsOf(r.iScatterPosFlags), k.cells);
        // Only a paying scatter joins the overall flags.
        EXPECT_EQ(cellsOf(r.iPosFlags), k.multiple > 0 || k.prize > 0 ? k.cells : V{});
    }
}

// Symbol 2 is listed both as a scatter and as a bonus. With only BONUS_MODE set it counts as a
// bonus alone.
TEST_F(SlotPrizeBoardModesTest, BonusesUseTheirOwnFieldsAndNoBell) {
    Slot_PrizeMain* p = evaluator(config("BONUS_MODE=3\n" + std::string(kScatterTitle)));
    V grid(15, 0);
    // Cell 0 is in column 0 and cells 3 and 4 share column 1: two columns but three symbols.
    grid[0] = grid[3] = grid[4] = 2;
    p->setResult(SlotIntArray(grid), SlotIntArray(V(15, 0)));
    const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
    // Mode 3 goes by columns, so both tables are read at their second entry, 3 and 4. iBonusCount
    // counts symbols instead and is 3.
    EXPECT_EQ(r.iBonusMultiple, 3);
    EXPECT_EQ(r.iBonusPrize, 4);
    EXPECT_EQ(r.iBonusCount, 3);
    EXPECT_EQ(vec(r.iBonusColFlags), (V{1, 1, 0, 0, 0}));
    EXPECT_EQ(cellsOf(r.iBonusPosFlags), (V{0, 3, 4}));
    EXPECT_EQ(cellsOf(r.iPosFlags), (V{0, 3, 4}));
    EXPECT_EQ(r.iScatterBell, 0);
    EXPECT_EQ(r.iScatterMultiple, 0);
}

// A 0, B 1, W 2 on a 3 x 3 board; A accepts wilds.
const char* kPlateTitle =
    "COL_COUNT=3\nROW_COUNT=3\nITEM_COUNT=3\nUSE_WILDS=1,0,0\nITEM_PLATE_PRIZES=10,20,0\n";

// Two kinds of full board are told apart: one symbol throughout, with wilds standing in, and a set
// of symbols listed in SPECIAL_PLATE_TYPES. A kind that does not apply reports -1 with prize 0.
TEST_F(SlotPrizeBoardModesTest, FullBoards) {
    constexpr int A = 0, B = 1, W = 2, E = -1;
    struct Case {
        const char* name;
        std::string keys;
        V grid, wilds;
        int plateId, platePrize, specialType, specialPrize;
        V flags;
    };
    const V none(9, 0);
    // A one-symbol board's prize is multiplied by its wilds: 10 x 3 gives 30, and two x2 wilds
    // give 10 x 2 x 2 = 40. Passed-over cells stay out of the flags. In the last case the list
    // names all three symbols, but the last cell holds W, whose entry in ITEM_PLATE_PRIZES is 0,
    // so nothing is paid.
    const std::vector<Case> cases = {
        {"one symbol with a wild x3", "ITEM_PLATE=1\n", {A, A, A, A, W, A, A, A, A}, {0, 0, 0, 0, 3, 0, 0, 0, 0}, A, 30,
         -1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"empty and disabled cells are passed over", "ITEM_PLATE=1\nGRID_DISABLES=0,0,0,0,0,0,0,1\n",
         {A, A, A, A, A, A, A, B, E}, none, A, 10, -1, 0, {0, 1, 2, 3, 4, 5, 6}},
        {"leading wilds take the first ordinary symbol", "ITEM_PLATE=1\n", {W, W, A, A, A, A, A, A, A},
         {2, 2, 0, 0, 0, 0, 0, 0, 0}, A, 40, -1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"another symbol in an ordinary cell: no board", "ITEM_PLATE=1\n", {A, A, A, A, B, A, A, A, A}, none, -1, 0, -1,
         0, {}},
        {"a mixed board pays its kind", "SPECIAL_PLATE_COUNT=2\nSPECIAL_PLATE_TYPES_0=1,-1,0\nSPECIAL_PLATE_TYPES_1=0,1\n"
                                        "SPECIAL_PLATE_PRIZES=50,60\n",
         {A, B, A, B, A, B, A, B, B}, none, -1, 0, 1, 60, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a mixed board needs a plate prize for its last cell", "SPECIAL_PLATE_COUNT=1\nSPECIAL_PLATE_TYPES_0=0,1,2\n"
                                                                "SPECIAL_PLATE_PRIZES=50\n",
         {A, B, A, B, A, B, A, B, W}, none, -1, 0, -1, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Slot_PrizeMain* p = evaluator(config(k.keys + kPlateTitle));
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
        EXPECT_EQ(r.iItemPlateId, k.plateId);
        EXPECT_EQ(r.iItemPlatePrize, k.platePrize);
        EXPECT_EQ(r.iSpecialPlateType, k.specialType);
        EXPECT_EQ(r.iSpecialPlatePrize, k.specialPrize);
        EXPECT_EQ(cellsOf(r.iPosFlags), k.flags);
    }
}

// A disabled or empty cell does not shrink the column to its remaining cells: it keeps the whole
// column from counting as wild.
TEST_F(SlotPrizeBoardModesTest, WildColumnsNeedEveryEnabledCellWild) {
    // Column 1 all wild; column 3 all wild but one cell disabled; column 4 one empty cell.
    Slot_PrizeMain* p = evaluator(config("COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=2\nGRID_DISABLES=0,0,0,0,0,0,0,0,0,1\n"));
    const V grid = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, -1, 1};
    // Cell 9 has a wild multiple of 1 like its neighbours, so only the disabled mark from the
    // config keeps column 3 at 0. In column 2 cell 7 alone is wild, which is not enough.
    const V wilds = {0, 0, 0, 1, 2, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1};
    p->setResult(SlotIntArray(grid), SlotIntArray(wilds));
    EXPECT_EQ(vec(p->m_pSlotPrizeResult->iWildColFlags), (V{0, 1, 0, 0, 0}));
}

}  // namespace
