/*
 * Runs the slot title script in a Lua host against a live prize component, then checks both what
 * the script computed and what it changed on the C++ side. Computed values come back through Lua
 * globals, while the edits are read directly from the component's arrays. Order matters: the
 * component must be bound as prize before the script runs, and the second chunk reads the first
 * and second tables the script leaves behind.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "SlotFixture.h"
#include "support/ScriptHost.h"

using namespace slottest;

namespace {

std::string readFile(const std::string& path) {
    // The stream state is not checked: a file that cannot be opened yields an empty string, which
    // the test's first assertion turns into a failure.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SlotTitleScriptTest : public SlotTest {};

TEST_F(SlotTitleScriptTest, TitleScriptParsesEvaluatesAndEditsSharedArrays) {
    const std::string script = readFile(std::string(HALL_SOURCE_DIR) + "/content/slots/scripts/slot5x3_title.lua");
    ASSERT_FALSE(script.empty());
    auto* prize = engine::SceneObject::create("slot")->add<Slot_PrizeMain>();
    testsupport::ScriptHost lua;
    lua.set("prize", engine::Value(prize));
    ASSERT_TRUE(lua.run(script));
    ASSERT_TRUE(lua.run(R"(
        f_count, f_total, f_indexes, f_cells = first.count, first.total, first.indexes, first.cells
        f_merged, f_lineWs = first.merged, first.lineWs
        s_count, s_lineType, s_base, s_prize, s_wild = second.count, second.lineType, second.base, second.prize, second.wild
    )"));
    EXPECT_EQ(lua.global("f_count").asInt(), 1);
    EXPECT_EQ(lua.global("f_total").asInt(), 5);
    EXPECT_EQ(lua.global("f_indexes").asString(), "0,-3");
    EXPECT_EQ(lua.global("f_cells").asString(), "0,1,0,0,1,0,0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(lua.global("f_merged").asInt(), 2);
    EXPECT_EQ(lua.global("f_lineWs").asInt(), 3);
    // After the script's edits: four of A with the wild x2, at the edited prize.
    EXPECT_EQ(lua.global("s_count").asInt(), 1);
    EXPECT_EQ(lua.global("s_lineType").asInt(), 4);
    EXPECT_EQ(lua.global("s_base").asInt(), 7);
    EXPECT_EQ(lua.global("s_wild").asInt(), 2);
    // Edited base 7 times the wild factor 2 gives 14.
    EXPECT_EQ(lua.global("s_prize").asInt(), 14);
    EXPECT_EQ(lua.global("strips").asString(), "0,1,2,3,4");
    EXPECT_EQ(lua.global("hookCalls").asInt(), 2);
    // The evaluator holds the script's arrays themselves.
    EXPECT_EQ(prize->iResult[10], 4);
    EXPECT_EQ(prize->m_pGameConfig->m_iItemPrizes[0][3], 7);
    lua.lua->close();
}

}  // namespace
