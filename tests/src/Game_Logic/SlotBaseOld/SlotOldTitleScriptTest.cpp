/*
 * Runs Lua against the bound configuration, evaluator and prize records, and checks from C++ what
 * the script saw. Each test puts an evaluator component into the script as "prize", runs code that
 * configures or calls it, and has the script leave its findings in globals. Those are read back by
 * name, and in places the evaluator is looked at directly to confirm that both sides work on the
 * same data.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "SlotOldFixture.h"
#include "support/ScriptHost.h"

using namespace slotoldtest;

namespace {

// A file that cannot be opened gives an empty string and no error, so the caller has to check for
// that.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SlotOldTitleScriptTest : public SlotOldTest {};

TEST_F(SlotOldTitleScriptTest, ScriptParsesEvaluatesAndReadsTheLists) {
    const std::string script = readFile(std::string(HALL_SOURCE_DIR) + "/content/slotsold/scripts/oldlines_title.lua");
    ASSERT_FALSE(script.empty());
    auto* prize = engine::SceneObject::create("slot")->add<Slot_PrizeMain_Old>();
    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(prize));
    ASSERT_TRUE(lua.run(script));
    // Copies the fields of the script's tables first and second into globals, where lua.global()
    // can read them by name.
    ASSERT_TRUE(lua.run(R"(
        f_count, f_total, f_scatter, f_bell = first.count, first.total, first.scatter, first.bell
        f_indexes, f_union, f_merged = first.indexes, first.union, first.merged
        s_lineType, s_base, s_wild, s_prize, s_cells = second.lineType, second.base, second.wild, second.prize, second.cells
    )"));
    EXPECT_EQ(lua.global("f_count").asInt(), 1);
    EXPECT_EQ(lua.global("f_total").asInt(), 5);
    EXPECT_EQ(lua.global("f_scatter").asInt(), 2);
    EXPECT_EQ(lua.global("f_bell").asInt(), 3);
    EXPECT_EQ(lua.global("f_indexes").asString(), "0,-1,-3");
    // One flag for each of the 15 cells; set here are 0, 1, 4, 6 and 7.
    EXPECT_EQ(lua.global("f_union").asString(), "1,1,0,0,1,0,1,1,0,0,0,0,0,0,0");
    EXPECT_EQ(lua.global("f_merged").asInt(), 3);
    // After the script's edits: four of A with the wild x2, at the edited prize.
    EXPECT_EQ(lua.global("s_lineType").asInt(), 4);
    EXPECT_EQ(lua.global("s_base").asInt(), 7);
    EXPECT_EQ(lua.global("s_wild").asInt(), 2);
    // Base 7 times the wild's 2 is 14.
    EXPECT_EQ(lua.global("s_prize").asInt(), 14);
    // Cells 1, 4, 7 and 10: the middle cell of the first four reels, at three cells a reel. Cell
    // 10 is where the x2 checked below sits.
    EXPECT_EQ(lua.global("s_cells").asString(), "0,1,0,0,1,0,0,1,0,0,1,0,0,0,0");
    EXPECT_EQ(lua.global("appended").asString(), "0,-1,9,-3");
    EXPECT_EQ(lua.global("strips").asString(), "0,0,1,1");
    EXPECT_EQ(lua.global("hookCalls").asInt(), 2);
    // The evaluator holds the script's arrays themselves.
    EXPECT_EQ(prize->iResult[10], 3);
    EXPECT_EQ(prize->iWildMultiples[10], 2);
    EXPECT_EQ(prize->m_pSlotPrizeResult->iPosFlags[14], 1);
    lua.lua->close();
}

// An error raised in a bound call makes run() return false instead of reaching the test, and the
// same script host can be used again afterwards.
TEST_F(SlotOldTitleScriptTest, ScriptErrorsStayAtTheBinding) {
    auto* prize = engine::SceneObject::create("slot")->add<Slot_PrizeMain_Old>();
    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(prize));
    // A missing configuration reaches the script as an error, and nothing is evaluated.
    EXPECT_FALSE(lua.run(R"(Slot_GameConfig_Old.parseGameConfig("oldlines/config/config@none"))"));
    // A string stands where the grid array belongs. The call has to fail before it creates a
    // result, which the null check after it confirms.
    EXPECT_FALSE(lua.run(R"(prize:setResult("grid", 3))"));
    EXPECT_FALSE(prize->m_pSlotPrizeResult);
    ASSERT_TRUE(lua.run(R"(limit = Slot_GameConfig_Old.PRIZE_MAX_LINE_COUNT)"));
    EXPECT_EQ(lua.global("limit").asInt(), 100);
    lua.lua->close();
}

TEST_F(SlotOldTitleScriptTest, RecordsAndRulesAreReachable) {
    auto* prize = engine::SceneObject::create("slot")->add<Slot_PrizeMain_Old>();
    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(prize));
    // init() and reset() come first, since the plate id is read from the result they prepare. The
    // grid is given reel by reel, so the top line takes cells 0, 3, 6, 9 and 12, which hold 0, 0,
    // 0, 1, 2.
    ASSERT_TRUE(lua.run(R"(
        prize:init(Slot_GameConfig_Old.parseGameConfig("oldlines/config/config@oldlines"))
        prize:reset()
        plate = prize.m_pSlotPrizeResult.iItemPlateId
        local run, pure = PrizeLineInfo_Old(), PrizeLineInfo_Old()
        run.iItemId, run.iLineType = 0, 3
        valid = prize:judgeLineInfo(run, pure)
        base = run.iBasePrize
        local link = LinkLineInfo_Old()
        link:Init(4)
        linkCells, linkItem = link.iPrizePos.Length, link.iItemId
        infoIndex = Prize_Item_Info_Old().iItemIndex
        local item = Slot_PrizeItem_Old()
        prize:initPrizeItem(item)
        itemCells = item.iPosFlags.Length
        local groups = Slot_PrizeMain_Old.createSpeArray(2, 3, 7)
        spe = groups[1][2]
        prize.iResult = engine.array("int", {0, 1, 2, 0, 2, 1, 0, 1, 2, 1, 2, 1, 2, 1, 2})
        prize:getPrizeLines1()
        lines = prize.iPrizeItemIndex
        normal = prize:judgeNormalLineMixIndex(engine.array("int", {0, 1, 2}))
    )"));
    EXPECT_EQ(lua.global("plate").asInt(), -1);
    EXPECT_TRUE(lua.global("valid").asBool());
    EXPECT_EQ(lua.global("base").asInt(), 5);
    // A link record has a fixed 30 cells, whereas a prize item set up by the evaluator has the 15
    // of this title's grid.
    EXPECT_EQ(lua.global("linkCells").asInt(), 30);
    EXPECT_EQ(lua.global("linkItem").asInt(), 4);
    EXPECT_EQ(lua.global("infoIndex").asInt(), -1);
    EXPECT_EQ(lua.global("itemCells").asInt(), 15);
    // Indexes start at 0 here, so groups[1][2] is the last element of the 2 by 3 array filled with
    // 7.
    EXPECT_EQ(lua.global("spe").asInt(), 7);
    EXPECT_EQ(lua.global("lines").asInt(), 1);  // the top line, A A A B as a mix
    EXPECT_EQ(lua.global("normal").asInt(), -1);
    lua.lua->close();
}

}  // namespace
