/*
 * Feeds the prize evaluator broken grids, tables, counts and script arguments, and checks that it
 * logs an error and keeps its result and line lists consistent. Most tests build an evaluator from
 * title text, alter its fields, call setResult, then read m_pSlotPrizeResult and the parallel
 * lists iPrizeLines and iLineIndexs. Those lists end with a closing entry whose index is -3.
 * Boards of up to 80 cells and 8 columns are accepted; beyond that setResult, reset and
 * initPrizeItem refuse to work. Two tests make their calls from Lua, and the last runs random
 * boards through the modes.
 */
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SlotFixture.h"
#include "support/ScriptHost.h"

using namespace slottest;
using engine::log::Level;
using V = std::vector<int32_t>;

namespace {

constexpr int A = 0, B = 1;
// One payline runs along the middle row: cells 1, 4, 7, 10 and 13. Prizes are indexed by run
// length minus one, so two of symbol 0 pay 2 and five pay 50.
const char* kTitle =
    "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=3\nRULE_COUNT=1\nLINE_RULES_0=1,4,7,10,13\nLINE_MODE=1\n"
    "USE_WILDS=1,1,1\nBASE_NUMS=2,2,2\nITEM_PRIZES_0=0,2,5,10,50\nITEM_PRIZES_1=0,2,4,8,40\nITEM_PRIZES_2=0,0,0,0,0\n";
// Symbol 0 fills the middle row, so unaltered the grid gives one item with a run of five.
const V kMiddleA = {B, A, B, B, A, B, B, A, B, B, A, B, B, A, B};

class SlotPrizeBadInputTest : public SlotTest {};

// Each case: title keys (before the title's), a change to the evaluator after
// init, the grid and wilds, and what must hold afterwards. Every case logs an
// error and leaves a result the presentation can read.
TEST_F(SlotPrizeBadInputTest, BadGridsAndTablesAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        // Placed in front of the title text, where the first occurrence of a key wins. That is how
        // a changed LINE_RULES_0 takes effect although the title repeats the key.
        std::string keys;
        std::function<void(Slot_PrizeMain&)> change;
        V grid, wilds;
        const char* logged;
        std::function<void(Slot_PrizeMain&)> check;
    };
    auto items = [](int n) {
        return [n](Slot_PrizeMain& p) { EXPECT_EQ(p.m_pSlotPrizeResult->iItemPrizeCount, n); };
    };
    // Cell 7 is third on the payline, so the run ends after cells 1 and 4 and iLineType, the run
    // length, is 2. The short grid and the payline with cell 99 break off at the same place.
    V minus2 = kMiddleA;
    minus2[7] = -2;
    const std::vector<Case> cases = {
        {"an id of -2 is not a symbol: the line ends there", "", nullptr, minus2, V(15, 0), "symbol id -2",
         [](Slot_PrizeMain& p) { EXPECT_EQ(p.m_pSlotPrizeResult->items[0]->iLineType, 2); }},
        {"a grid shorter than the board", "", nullptr, {B, A, B, B, A}, V(15, 0), "cell 7 outside the grid of 5", items(1)},
        {"a wild array shorter than the board", "", nullptr, kMiddleA, V(3, 0), "iWildMultiples",
         [](Slot_PrizeMain& p) { EXPECT_EQ(p.m_pSlotPrizeResult->items[0]->iLineType, 5); }},
        {"a payline position past the grid", "LINE_RULES_0=1,4,99,10,13\n", nullptr, kMiddleA, V(15, 0),
         "cell 99 outside the grid", [](Slot_PrizeMain& p) { EXPECT_EQ(p.m_pSlotPrizeResult->items[0]->iLineType, 2); }},
        {"a negative payline position", "LINE_RULES_0=-5,4,7,10,13\n", nullptr, kMiddleA, V(15, 0), "cell -5", items(0)},
        {"a prize row shorter than the count", "", [](Slot_PrizeMain& p) { p.m_iItemPrizes[0] = SlotIntArray{0, 2}; },
         kMiddleA, V(15, 0), "m_iItemPrizes[4] outside its table of 2", items(0)},
        {"per-symbol tables shorter than the item count", "",
         [](Slot_PrizeMain& p) {
             // Symbol 1 now lies past the end of both tables, yet its line must still pay one
             // item.
             p.m_iBaseNums = SlotIntArray{2};
             p.m_iMixLineGroups = SlotIntArray();
         },
         {B, B, B, B, B, B, B, B, B, B, B, B, B, B, B}, V(15, 0), "m_iMixLineGroups", items(1)},
        {"multiples past 32 bits are held at the limit", "", nullptr, kMiddleA,
         {0, 1 << 30, 0, 0, 1 << 30, 0, 0, 4, 0, 0, 1, 0, 0, 1, 0}, "multiple overflow",
         [](Slot_PrizeMain& p) {
             // The payline cells carry 2^30, 2^30, 4, 1 and 1, which exceed 2^31 - 1 whether added
             // or multiplied. Multiple and prize must both stay at the limit and not wrap to a
             // negative number.
             EXPECT_EQ(p.m_pSlotPrizeResult->items[0]->iWildMultiple, INT32_MAX);
             EXPECT_EQ(p.m_pSlotPrizeResult->items[0]->iPrize, INT32_MAX);
         }},
        {"a board the scripts made too wide", "", [](Slot_PrizeMain& p) { p.m_iColCount = 9; }, kMiddleA, V(15, 0),
         "setResult refused", [](Slot_PrizeMain& p) { EXPECT_TRUE(p.iPrizeLines.empty()); }},
        {"a grid count the scripts made huge", "", [](Slot_PrizeMain& p) { p.m_iGridCount = INT32_MAX; }, kMiddleA,
         V(15, 0), "setResult refused", [](Slot_PrizeMain& p) { EXPECT_EQ(p.m_pSlotPrizeResult, nullptr); }},
        {"a wild count the scripts made huge", "", [](Slot_PrizeMain& p) { p.m_iWildCount = 1 << 30; }, kMiddleA,
         V(15, 0), "setResult refused", nullptr},
        {"an unknown alternative board is ignored", "", [](Slot_PrizeMain& p) { p.setExtraLineType(7); }, kMiddleA,
         V(15, 0), "no alternative board 7",
         [](Slot_PrizeMain& p) {
             // The refused type leaves the main board selected, so the grid is still evaluated and
             // pays its one item.
             EXPECT_EQ(p.iExtraLineType, 0);
             EXPECT_EQ(p.m_pSlotPrizeResult->iItemPrizeCount, 1);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        logs.clear();
        // The rate counters are reset along with the captured lines because three cases in a row
        // expect the same "setResult refused" message.
        LogManager::getInst()->resetRates();
        Slot_PrizeMain* p = evaluator(config(k.keys + kTitle));
        // The change comes after the evaluator has read its configuration and before setResult, as
        // when a script edits the fields between the two.
        if (k.change) k.change(*p);
        p->setResult(SlotIntArray(k.grid), SlotIntArray(k.wilds));
        // At least one, since a bad table can be hit more than once in a single evaluation.
        EXPECT_GE(logs.count(Level::Error, k.logged), 1);
        if (k.check) k.check(*p);
    }
}

TEST_F(SlotPrizeBadInputTest, PrizeItemsStopAtTheirLimit) {
    // 150 lines on the middle row, each paying from both ends in line mode 2: 300 candidates.
    std::string lines = "RULE_COUNT=150\nLINE_MODE=2\n";
    for (int r = 0; r < 150; ++r) lines += "LINE_RULES_" + std::to_string(r) + "=1,4,7,10,13\n";
    Slot_PrizeMain* p = evaluator(config(lines + kTitle));
    // From the left, cells 1 and 4 give two of symbol 0, worth 2. From the right, cells 13, 10 and
    // 7 give three of symbol 1, worth 4. A total of 150 * 2 therefore proves that no right-hand
    // item got in.
    p->setResult(SlotIntArray(V{B, A, B, B, A, B, B, B, B, B, B, B, B, B, B}), SlotIntArray(V(15, 0)));
    const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
    EXPECT_EQ(r.iItemPrizeCount, Slot_PrizeResult::MAX_ITEMS);
    EXPECT_EQ(r.iItemPrize, 150 * 2);  // the left-to-right walk fills the items first
    // 150 lines plus the closing entry.
    EXPECT_EQ(p->iPrizeLines.size(), 151u);
    EXPECT_GE(logs.count(Level::Error, "more than 150 prize items"), 1);
}

TEST_F(SlotPrizeBadInputTest, ModeLimitsRefuseOversizedBoards) {
    for (int mode : {4, 8}) {
        SCOPED_TRACE(mode);
        logs.clear();
        LogManager::getInst()->resetRates();
        Slot_PrizeMain* p = evaluator(config("LINE_MODE=" + std::to_string(mode) + "\n" + kTitle));
        // An alternative board of the script's making, past what the mode holds.
        p->m_iColCount = 11;
        p->setResult(SlotIntArray(kMiddleA), SlotIntArray(V(15, 0)));
        // Only the column count was changed and the grid still has 15 cells, so it is the width
        // that is refused.
        EXPECT_EQ(logs.count(Level::Error, "setResult refused"), 1);
    }
}

TEST_F(SlotPrizeBadInputTest, ScriptSetCountsPastTheLargestBoardSizeNoArrays) {
    Slot_PrizeMain* p = evaluator(config(kTitle));
    p->setResult(SlotIntArray(kMiddleA), SlotIntArray(V(15, 0)));
    // Held so that the checks below can compare identity: a refusal must keep this very object,
    // not an equal copy.
    const auto before = p->m_pSlotPrizeResult;
    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(p));
    struct Case {
        const char* set;  // what the script changes before it calls reset and initPrizeItem
        bool refused;
    } cases[] = {
        {"prize.m_iGridCount = 2147483647", true},
        {"prize.m_iGridCount = -1", true},
        {"prize.m_iGridCount = 81", true},
        {"prize.m_iGridCount = 15; prize.m_iColCount = 9", true},
        {"prize.m_iGridCount = 80; prize.m_iColCount = 8", false},
    };
    // The evaluator is shared, so a field set by one case carries over to the next. The fourth
    // case puts m_iGridCount back to 15 so that only the 9 columns are at fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        logs.clear();
        LogManager::getInst()->resetRates();
        ASSERT_TRUE(lua.run(std::string(c.set) + "; prize:reset(); cells = #prize:initPrizeItem().iPosFlags"));
        EXPECT_EQ(logs.count(Level::Error, "reset refused"), c.refused ? 1 : 0);
        EXPECT_EQ(logs.count(Level::Error, "initPrizeItem refused"), c.refused ? 1 : 0);
        // A refused initPrizeItem still returns an item the script can index, with an empty
        // iPosFlags.
        EXPECT_EQ(lua.global("cells").asInt(), c.refused ? 0 : 80);
        if (c.refused) {
            // The last evaluation's result stays as it was.
            EXPECT_EQ(p->m_pSlotPrizeResult, before);
            EXPECT_EQ(p->m_pSlotPrizeResult->iPosFlags.size(), 15u);
        } else {
            // reset sized the wild array for the new cell count, which is the largest one
            // accepted.
            EXPECT_EQ(p->iWildMultiples.size(), 80u);
        }
    }
    lua.lua->close();
}

TEST_F(SlotPrizeBadInputTest, ScriptCallsWithBadArgumentsAreLoggedOrRaised) {
    Slot_PrizeMain* p = evaluator(config(kTitle));
    p->setResult(SlotIntArray(kMiddleA), SlotIntArray(V(15, 0)));
    logs.clear();
    // One line with two indexes does not pair up, so the whole call is dropped. The lists keep
    // what the evaluation left: payline 0 and the closing -3.
    p->appendPrizeLines(SlotIntTable{SlotIntArray(15)}, SlotIntArray{1, 2});
    EXPECT_EQ(logs.count(Level::Error, "dropped"), 1);
    EXPECT_EQ(vec(p->iLineIndexs), (V{0, -3}));
    // The line is 40 positions long on a board of 15 cells, so position 15 is the first one
    // reported.
    p->appendPrizeLines(SlotIntTable{SlotIntArray(std::vector<int32_t>(40, 1))}, SlotIntArray{9});
    EXPECT_GE(logs.count(Level::Error, "line position 15 outside"), 1);
    p->setSmartResult(SlotIntArray{0, 1}, INT32_MAX);
    EXPECT_EQ(logs.count(Level::Error, "setSmartResult"), 1);
    // Lookups with an unknown symbol, group or cell answer with 0 or -1 instead of reading outside
    // their tables.
    EXPECT_EQ(p->getItemLineBasePrize(99, 0), 0);
    EXPECT_EQ(p->getMixGroupLineBasePrize(0, 0), 0);
    EXPECT_EQ(p->getRowIndex(-1), -1);

    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(p));
    // pcall turns a raised error into a value that can be checked. Each global becomes false if
    // its call wrongly succeeds, except bigType, which holds the success flag itself and must be
    // false. The 100000 by 100000 request would need 10^10 cells and has to raise an error, while
    // the 2 by 3 one comes back filled with 7.
    ASSERT_TRUE(lua.run(R"(
        local ok, err = pcall(function() prize:setResult({0, 1.5}, {0}) end)
        fractional = not ok and tostring(err)
        local ok2 = pcall(function() prize:setExtraLineType(300) end)
        bigType = ok2
        local ok3, err3 = pcall(function() return Slot_PrizeMain.createSpeArray(100000, 100000, 0) end)
        huge = not ok3 and tostring(err3)
        spe = Slot_PrizeMain.createSpeArray(2, 3, 7)[1][2]
    )"));
    EXPECT_NE(lua.global("fractional").toString().find("setResult"), std::string::npos);
    EXPECT_FALSE(lua.global("bigType").asBool());
    EXPECT_NE(lua.global("huge").toString().find("createSpeArray"), std::string::npos);
    EXPECT_EQ(lua.global("spe").asInt(), 7);
    lua.lua->close();
}

}  // namespace

#include <random>

namespace {

// Every line mode, scatter and bonus mode and both plates over random grids,
// including ids below -1 and past the table, huge multiples and short arrays:
// the result stays readable and the lists keep their shape.
TEST_F(SlotPrizeBadInputTest, RandomGridsNeverBreakTheResult) {
    // The fixed seed makes one build repeat the same rounds, so the round number in a failure is
    // enough to find it again.
    std::mt19937 rng(67);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::string tables =
        "COL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=6\nRULE_COUNT=3\nLINE_RULES_0=1,4,7,10,13\nLINE_RULES_1=0,3,6,9,12\n"
        "LINE_RULES_2=2,5,8,11,14\nUSE_WILDS=1,1,1,1,0,0\nBASE_NUMS=1,2,3,2,1,3\nBOTH_SIDES=1,0,1,0,0,0\n"
        "MIX_LINE_GROUPS=1,1,2,2,0,0\nMIX_LINE_NUMBER=1,2,1,3,1,1\nMIX_PRIZES_1=0,1,2,3,4\nMIX_PRIZES_2=1,1,1\n"
        "ITEM_PRIZES_0=1,2,5,10,50\nITEM_PRIZES_1=0,2,4\nITEM_PRIZES_2=0,0,3,6,30\nITEM_PRIZES_3=2,7,20,40,100\n"
        "SCATTER_COUNT=2\nSCATTER_ID=4,5\nSCATTER_COLS=1,1,0,1,1\nSCATTER_MULTIPLES=0,1,2\nSCATTER_PRIZES=1,2,3,4\n"
        "BONUS_ID=5\nBONUS_COLS=1,1,1,1,1\nBONUS_MULTIPLES=1,2\nBONUS_PRIZES=3\nITEM_PLATE=1\nITEM_PLATE_PRIZES=5,5,5\n"
        "SPECIAL_PLATE_COUNT=2\nSPECIAL_PLATE_TYPES_0=0,1\nSPECIAL_PLATE_TYPES_1=2,3,-1\nSPECIAL_PLATE_PRIZES=7,8\n"
        "WILD_COUNT=1\nWILD_ID=3\nWILD_MULTIPLE=2\nWILD_MIX_COUNT=1\nWILD_MIX_0=3,3,3\nWILD_MIX_MULTIPLE=9\n"
        "NORMAL_MIX_COUNT=1\nNORMAL_MIX_0=0,1,2\nNORMAL_MIX_MULTIPLE=4\nSPECIAL_NUMBER_COUNT=1\nSPECIAL_NUMBER_ID=1\n"
        "GRID_DISABLES=0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\nFULL_WILD_LINE=1\nUSE_MAX_WILD_MULTIPLE=1\n";
    // The switch belongs to the shared log manager, so it has to be turned on again after the
    // loop.
    LogManager::getInst()->SetLogEnable(false);  // the error lines are checked above; here only the outcome
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int mode = pick(0, 9);
        Slot_PrizeMain* p = evaluator(config("LINE_MODE=" + std::to_string(mode) + "\nSCATTER_MODE=" +
                                             std::to_string(pick(0, 5)) + "\nBONUS_MODE=" + std::to_string(pick(0, 5)) +
                                             "\n" + tables));
        p->m_iMergeLines = pick(0, 1);
        p->m_iGameType = pick(0, 1);
        // About half the grids have exactly 15 cells and the rest 0 to 20, so both short and
        // overlong grids occur. The wild array is full or up to five entries short.
        V grid(static_cast<size_t>(pick(0, 1) ? 15 : pick(0, 20))), wilds(static_cast<size_t>(pick(10, 15)));
        // The table holds ids 0 to 5, so -3 to 8 goes past it on both sides.
        for (int32_t& s : grid) s = pick(-3, 8);
        // A quarter of the cells draw a small multiple from 0 to 3. One in ten of the others gets
        // INT32_MAX and the rest get 0.
        for (int32_t& w : wilds) w = pick(0, 3) == 0 ? pick(0, 3) : (pick(0, 9) == 0 ? INT32_MAX : 0);
        if (pick(0, 3) == 0) p->iExtraMultiples = SlotIntArray(V(static_cast<size_t>(pick(0, 15)), pick(0, 3)));
        p->setResult(SlotIntArray(grid), SlotIntArray(wilds));
        const Slot_PrizeResult& r = *p->m_pSlotPrizeResult;
        ASSERT_LE(r.iItemPrizeCount, Slot_PrizeResult::MAX_ITEMS);
        // Up to 150 prizes can each reach INT32_MAX, a sum that needs 64 bits.
        int64_t total = 0;
        for (int i = 0; i < r.iItemPrizeCount; ++i) total += r.items[static_cast<size_t>(i)]->iPrize;
        EXPECT_EQ(total, r.iItemPrize);
        // The two lists are read side by side, so the closing -3 has an entry in iPrizeLines too.
        EXPECT_EQ(p->iPrizeLines.size(), p->iLineIndexs.size());
        if (!p->iLineIndexs.empty()) {
            EXPECT_EQ(p->iLineIndexs.vec().back(), -3);
        }
        if (!p->iMergeLineIndexs.empty()) {
            EXPECT_EQ(p->iMergeLineIndexs.vec().back().vec(), V{-3});
        }
        // A new line has to go in before the closing entry. The check after it reads the last
        // index without testing for an empty list, so appending must leave a closing -3 in that
        // case as well.
        p->appendPrizeLines(SlotIntTable{SlotIntArray(V(15, 1))}, SlotIntArray{5});
        EXPECT_EQ(p->iLineIndexs.vec().back(), -3);
        // Line numbers run from -1 to 6 although only three rules exist. The answers are not
        // checked; these calls only have to return.
        p->getItemPosByLine(pick(-1, 6), pick(0, 5));
        p->setSmartResult(SlotIntArray(grid), pick(0, 4));
    }
    LogManager::getInst()->SetLogEnable(true);
}

}  // namespace
