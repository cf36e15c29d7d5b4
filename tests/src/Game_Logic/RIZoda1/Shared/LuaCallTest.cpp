// The second fishing game's script calls on real Lua: the function cache and
// the chunks it runs.
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"

#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using C = RiZoda1_LuaCall;

// The tests share one static call object, so the constructor closes the earlier one and lets a
// frame pass before it hands over the new Lua state. Set before the close, the state would go to
// the instance being closed.
class RiZoda1LuaCall : public ::testing::Test {
protected:
    RiZoda1LuaCall() {
        registerRiZoda1ShellBindings();
        // The Lua host is a member and exists before this body runs, so bindings registered here
        // have to be brought in by a refresh.
        lua.lua->refreshBindings();
        C::Close();
        host.step(0.02);
        C::setLuaSvr(lua.lua.get());
    }
    ~RiZoda1LuaCall() override { C::Close(); }
    engine::EngineHost host;
    testsupport::ScriptHost lua;
};

TEST_F(RiZoda1LuaCall, MissingTablesAreNotCachedMissingFunctionsAreTriedAgain) {
    EXPECT_TRUE(C::Call("by_gameui", "Show", {1}).isNil());
    EXPECT_EQ(C::getInst()->luaFuncs.count("by_gameui"), 0u);

    ASSERT_TRUE(lua.run("by_gameui = {}"));
    // Once the table exists it gets a cache entry, but the missing function leaves no mark in it.
    // A function defined later is therefore still found by the next call.
    EXPECT_TRUE(C::Call("by_gameui", "Show", {1}).isNil());
    ASSERT_EQ(C::getInst()->luaFuncs.count("by_gameui"), 1u);
    EXPECT_TRUE(C::getInst()->luaFuncs["by_gameui"].empty());

    ASSERT_TRUE(lua.run("function by_gameui.Show(n) return n * 2, 'second' end"));
    EXPECT_EQ(C::Call("by_gameui", "Show", {21}).asInt(), 42);  // the first result
    EXPECT_EQ(C::getInst()->luaFuncs["by_gameui"].count("Show"), 1u);
}

TEST_F(RiZoda1LuaCall, AReplacedFunctionKeepsItsOldFormUntilClosed) {
    ASSERT_TRUE(lua.run("t = {} function t.f() return 'old' end"));
    EXPECT_EQ(C::Call("t", "f", {}).asString(), "old");
    // The cache holds the function value found by the first call, so giving t.f a new function is
    // not noticed until the cache is closed.
    ASSERT_TRUE(lua.run("function t.f() return 'new' end"));
    EXPECT_EQ(C::Call("t", "f", {}).asString(), "old");
    C::Close();
    host.step(0.02);
    C::setLuaSvr(lua.lua.get());
    EXPECT_EQ(C::Call("t", "f", {}).asString(), "new");
}

TEST_F(RiZoda1LuaCall, WithoutAHostNothingRuns) {
    testsupport::LogCapture log;
    ASSERT_TRUE(lua.run("t = {} function t.f() hit = true end loading_progress = {}"
                        "function loading_progress.utProgress(i, n) last = i .. '/' .. n end"));
    // Without a state both ways do nothing, but only the progress call logs, and its message holds
    // the whole chunk with its numbers.
    C::setLuaSvr(nullptr);
    EXPECT_TRUE(C::Call("t", "f", {}).isNil());
    C::showLoadingProgress(27, 100);
    EXPECT_TRUE(lua.global("hit").isNil());
    EXPECT_TRUE(lua.global("last").isNil());
    EXPECT_EQ(log.count(engine::log::Level::Error,
                        "do loading_progress.utProgress(27, 100); failed, m_pLuaSvr == null"), 1);
    C::setLuaSvr(lua.lua.get());
    C::showLoadingProgress(27, 100);
    EXPECT_EQ(lua.global("last").asString(), "27/100");
}

TEST_F(RiZoda1LuaCall, AScriptErrorReachesTheCaller) {
    ASSERT_TRUE(lua.run("t = {} function t.f() error('broken') end"));
    // The error is passed on as an exception, which keeps it apart from the nil of a missing table
    // or function.
    EXPECT_THROW(C::Call("t", "f", {}), std::exception);
}

TEST_F(RiZoda1LuaCall, OneInstanceOnItsOwnObject) {
    C* a = C::getInst();
    EXPECT_EQ(C::getInst(), a);
    EXPECT_EQ(a->sceneObject()->name(), "LuaCall");
    EXPECT_FALSE(a->sceneObject()->keptAcrossScenes());
    // A Lua list given as the third argument is spread over the function's parameters: 'x' and 'y'
    // arrive as a and b.
    ASSERT_TRUE(lua.run("t = {} function t.f(a, b) return a .. b end "
                        "r = RiZoda1_LuaCall.Call('t', 'f', {'x', 'y'})"));
    EXPECT_EQ(lua.global("r").asString(), "xy");
}

}  // namespace
