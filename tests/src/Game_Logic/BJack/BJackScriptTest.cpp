/*
 * Runs one Lua script against the registered hall and blackjack bindings, then checks from C++
 * that its writes, method calls and return values came through. The bindings are registered before
 * the script host is built. The box state is static and outlives the test, so it is put back at
 * the end and the call bridge is closed.
 */
#include <gtest/gtest.h>

#include "Game_Logic/BJack/BJ_LuaCall.h"
#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SinglePoker.h"
#include "Game_Logic/BJack/Bindings.h"
#include "Game_Logic/Base/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/ScriptHost.h"

namespace {

TEST(BJackScript, PiecesAreReachedFromTheScripts) {
    registerHallBaseBindings();
    registerBJackBindings();
    engine::EngineHost host;
    auto* card = engine::SceneObject::create("card");
    auto* back = engine::SceneObject::create("back", card->transform())->add<engine::Image>();
    auto* face = card->add<BJ_SinglePoker>();
    testsupport::ScriptHost s;
    s.set("card", engine::Value(engine::Ref<engine::Object>(face)));
    ASSERT_TRUE(s.run(R"(
        BJ_MsgBox.uiState = 1
        card:setCdValue(0x3D)
        now = BJ_SoundPlayer.Milliseconds()
        bj_t = { twice = function(x) return 2 * x end }
        got = BJ_LuaCall.Call("bj_t", "twice", {21})
    )"));
    EXPECT_EQ(BJ_MsgBox::uiState, 1);
    // 0x3D is a real card code, so the script's setCdValue call must have hidden the back image.
    EXPECT_FALSE(back->sceneObject()->activeSelf());
    EXPECT_EQ(s.global("got").asInt(), 42);
    EXPECT_GE(s.global("now").asInt(), 0);
    BJ_MsgBox::uiState = 0;
    BJ_LuaCall::Close();
}

}  // namespace
