#include <gtest/gtest.h>

#include "PexaBase5/ProfileTool.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/ProcessInfo.h"

TEST(ProfileFigures, MemoryLinesShowTheProcessAndTheCurrentLuaState) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    const int64_t before = ProfileTool::scriptMemory();
    EXPECT_GT(before, 0);
    ASSERT_TRUE(lua->doString("keep = {} for i = 1, 20000 do keep[i] = tostring(i) end"));
    EXPECT_GT(ProfileTool::scriptMemory(), before + 20000);
    lua->close();
    EXPECT_EQ(ProfileTool::scriptMemory(), 0);
    EXPECT_GT(ProfileTool::processMemory(), 0);
    EXPECT_LE(ProfileTool::processMemory(), engine::ProcessInfo::virtualBytes());
}
