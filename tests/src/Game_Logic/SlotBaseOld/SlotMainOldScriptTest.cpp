// A title script drives the older grid: its answers reach the reels (the icon
// above the window), results of callbacks are taken, and a spin started from
// the end of the last one runs.
#include <fstream>
#include <sstream>

#include "ReelOldFixture.h"
#include "support/ScriptHost.h"

namespace slotoldtest {
namespace {

std::string readScript(const std::string& name) {
    std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/slotsold/scripts/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ReelOldTest, TitleScriptSpinsTwiceAndSeesTheResult) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    auto* g = obj->add<Slot_Main_Old>();
    g->rollerSizeAndInterval = engine::Rect{150, 0, 140, 300};
    testsupport::ScriptHost lua;
    lua.set("grid", engine::Value(g));
    lua.set("prize", engine::Value(board(3, 3, 10)));
    lua.set("rollerRes", engine::Value(rollerRes));
    lua.set("gridRes", engine::Value(gridRes));
    ASSERT_TRUE(lua.run(readScript("oldlines_reels.lua")));
    ASSERT_EQ(g->rollers.size(), 3u);
    ASSERT_TRUE(lua.run("spin()"));
    EXPECT_EQ(g->slotStatus, Slot_MainStatus_Old::Running);  // no start interval
    frames(2);
    ASSERT_TRUE(lua.run("stopNow(false)"));
    runUntil([&] { return lua.global("spins").asInt() == 1; });
    ASSERT_TRUE(lua.run("after1 = shown(0) .. '|' .. shown(1) .. '|' .. shown(2)"));
    EXPECT_EQ(lua.global("after1").asString(), "8,1,2,0|8,2,2,1|8,0,1,2");
    EXPECT_EQ(g->slotStatus, Slot_MainStatus_Old::Running);  // the script's next spin
    ASSERT_TRUE(lua.run("stopNow(true)"));
    runUntil([&] { return lua.global("spins").asInt() == 2; });
    ASSERT_TRUE(lua.run("n = #trace; last = trace[n]; first = trace[1]"));
    EXPECT_EQ(lua.global("first").asString(), "stop 0");
    EXPECT_EQ(lua.global("last").asString(), "all 0");
    EXPECT_EQ(lua.global("n").asInt(), 2 * 7);
    lua.lua->close();
}

}  // namespace
}  // namespace slotoldtest
