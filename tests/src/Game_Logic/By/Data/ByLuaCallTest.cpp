// The first fishing game's call bridge into its script: cached look-ups, a
// missing host, table or function, script errors, and the loading text.
#include <gtest/gtest.h>

#include "ByDataFixture.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

namespace {

using engine::lua::LuaHost;
using engine::log::Level;

class ByLuaCallTest : public bytest::ByDataTest {
protected:
    ByLuaCallTest() { By_LuaCall::Close(); }
    ~ByLuaCallTest() override { By_LuaCall::Close(); }
};

TEST_F(ByLuaCallTest, CallsNeedAHostAndFindLateTables) {
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("t = { add = function(a, b) return a + b end }"));
    const engine::ValueArray args{engine::Value(2), engine::Value(3)};
    EXPECT_TRUE(By_LuaCall::Call("t", "add", args).isNil());  // before setLuaSvr
    EXPECT_NE(engine::SceneObject::find("LuaCall"), nullptr);

    By_LuaCall::setLuaSvr(game.get());
    EXPECT_EQ(By_LuaCall::Call("t", "add", args).asInt(), 5);
    EXPECT_TRUE(By_LuaCall::Call("late", "f", args).isNil());
    EXPECT_TRUE(By_LuaCall::Call("t", "none", args).isNil());
    ASSERT_TRUE(game->doString("late = { f = function() return 'here' end }; t.none = function() return 1 end"));
    EXPECT_EQ(By_LuaCall::Call("late", "f", args).asString(), "here");
    EXPECT_EQ(By_LuaCall::Call("t", "none", args).asInt(), 1);

    // A function found once stays, even when the script replaces it.
    ASSERT_TRUE(game->doString("t.add = function(a, b) return a * b end"));
    EXPECT_EQ(By_LuaCall::Call("t", "add", args).asInt(), 5);

    ASSERT_TRUE(game->doString("t.bad = function() error('no') end"));
    EXPECT_TRUE(By_LuaCall::Call("t", "bad", args).isNil());
    EXPECT_EQ(logs.count(Level::Error, "By_LuaCall.Call t.bad"), 1);

    // After Close a new instance has no host until it is handed one again.
    By_LuaCall::Close();
    EXPECT_TRUE(By_LuaCall::Call("t", "add", args).isNil());
    By_LuaCall::setLuaSvr(game.get());
    EXPECT_EQ(By_LuaCall::Call("t", "add", args).asInt(), 6);

    // A closed state's functions are dropped with it.
    game->close();
    EXPECT_TRUE(By_LuaCall::Call("t", "add", args).isNil());
}

TEST_F(ByLuaCallTest, LoadingProgressRunsItsExactText) {
    By_LuaCall::showLoadingProgress(16, 100);
    EXPECT_EQ(logs.count(Level::Error, "do loading_progress.utProgress(16, 100); failed, m_pLuaSvr == null"), 1);

    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString(R"(
        seen = ''
        loading_progress = { utProgress = function(i, n) seen = seen .. i .. '/' .. n .. ';' end }
    )"));
    By_LuaCall::setLuaSvr(game.get());
    By_LuaCall::showLoadingProgress(85, 100);
    By_LuaCall::doString("seen = seen .. 'line'");
    EXPECT_EQ(game->global("seen").asString(), "85/100;line");
}

TEST_F(ByLuaCallTest, ScriptsReachTheBridge) {
    registerByBindings();
    auto game = LuaHost::create();
    game->init(false);
    By_LuaCall::setLuaSvr(game.get());
    ASSERT_TRUE(game->doString(R"(
        t = { twice = function(v) return v * 2 end }
        got = By_LuaCall.Call('t', 'twice', {21})
    )"));
    EXPECT_EQ(game->global("got").asInt(), 42);
}

}  // namespace
