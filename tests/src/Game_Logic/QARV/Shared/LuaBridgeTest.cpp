// The game's script bridges: the general caller, the table screen and the
// effect manager's overrides, with their shared argument slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_EffectManager.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "PexaBase5/AppInfo.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

// An array with no elements passes as well, because the loop then finds no value to object to.
bool allNull(const engine::ValueArray& a) {
    for (const auto& v : a) if (!v.isNil()) return false;
    return true;
}

// The destructor body runs while the members are still alive; afterwards they go in reverse order,
// the script state first and the engine host last. The bridge is handed only the raw pointer from
// script->lua.get(), so it has to let go of the Lua state before script is destroyed.
class QarvLuaBridge : public ::testing::Test {
protected:
    QarvLuaBridge() {
        registerQARVBindings();
        QARV_GlobalData::Reset();
        script = std::make_unique<testsupport::ScriptHost>();
        QARV_LuaCall::setLuaSvr(script->lua.get());
        // Synchronous asset requests get null, so no test here depends on asset files, and the
        // labels the debug test needs are added by hand.
        QARV_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
    }
    // The order matters: the caller drops the Lua state, an open screen is closed, and one frame
    // runs while host and script both still exist, so work left for the next frame is done before
    // they go. The statics are reset last, which keeps one test's loader and data out of the next.
    ~QarvLuaBridge() override {
        QARV_LuaCall::Close();
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->Close();
        host.step(0.02);
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::g_pLoader.reset();
        QARV_GlobalData::Reset();
    }
    engine::EngineHost host;
    testsupport::LogCapture log;
    std::unique_ptr<testsupport::ScriptHost> script;
};

TEST_F(QarvLuaBridge, LateTablesAndFunctionsAreFoundOnceTheyExist) {
    // A failed lookup must not be remembered. The call gives nil while the table is missing and
    // again while the table lacks the function; the third attempt finds both and returns 7.
    EXPECT_TRUE(QARV_LuaCall::Call("by_bullui", "showGameBull", std::string("hello")).isNil());
    ASSERT_TRUE(script->run("by_bullui = {}"));
    EXPECT_TRUE(QARV_LuaCall::Call("by_bullui", "showGameBull", std::string("hello")).isNil());
    ASSERT_TRUE(script->run("function by_bullui.showGameBull(t) last = t; return 7 end"));
    EXPECT_EQ(QARV_LuaCall::Call("by_bullui", "showGameBull", std::string("hello")).asInt(), 7);
    EXPECT_EQ(script->global("last").asString(), "hello");
    EXPECT_TRUE(allNull(QARV_LuaCall::s_args1));

    // Resolved once: a later table under the same name is not followed.
    ASSERT_TRUE(script->run("by_bullui = { showGameBull = function() return 8 end }"));
    // The global now names a table whose function returns 8, yet the result stays 7, because the
    // caller still uses what it found on the first successful call.
    EXPECT_EQ(QARV_LuaCall::Call("by_bullui", "showGameBull", std::string("x")).asInt(), 7);
}

TEST_F(QarvLuaBridge, TypedArgumentsArriveInOrderAndTheSlotsEmpty) {
    ASSERT_TRUE(script->run(R"(
        torvekby1_fish_result_panel = {}
        function torvekby1_fish_result_panel.show(t, prize, bet) got = t .. ':' .. prize .. ':' .. bet end
        function torvekby1_fish_result_panel.getTotalDuration() return 2.5 end
        function torvekby1_fish_result_panel.fail(a, b) error('broken') end
        function torvekby1_fish_result_panel.nested(a)
            local inner = torvekby1_fish_result_panel.inner
            inner_seen = tostring(a)
        end)"));
    // The prize of five billion does not fit in 32 bits, so the middle part of got would come out
    // different if the argument were narrowed on its way into the script.
    QARV_LuaCall::Call("torvekby1_fish_result_panel", "show", int32_t(31), int64_t(5000000000), int64_t(100));
    EXPECT_EQ(script->global("got").asString(), "31:5000000000:100");
    EXPECT_TRUE(allNull(QARV_LuaCall::s_args3));
    EXPECT_DOUBLE_EQ(QARV_LuaCall::Call("torvekby1_fish_result_panel", "getTotalDuration").asDouble(), 2.5);

    // An error raised in Lua does not reach the C++ caller. It becomes a nil result and one log
    // entry naming table and function, and the two argument slots are emptied on this path too.
    EXPECT_TRUE(QARV_LuaCall::Call("torvekby1_fish_result_panel", "fail", 1, true).isNil());
    EXPECT_TRUE(allNull(QARV_LuaCall::s_args2));
    EXPECT_EQ(log.count(engine::log::Level::Error, "torvekby1_fish_result_panel.fail"), 1);
}

TEST_F(QarvLuaBridge, ChunksNeedTheHost) {
    ASSERT_TRUE(script->run("loading_progress = { utProgress = function(i, n) seen = i .. '/' .. n end }"));
    // The progress goes out as a line of Lua source rather than through the argument slots; the
    // error expected further down quotes that source.
    QARV_LuaCall::showLoadingProgress(16, 100);
    EXPECT_EQ(script->global("seen").asString(), "16/100");

    QARV_LuaCall::Close();
    host.step(0.02);
    QARV_LuaCall::showLoadingProgress(18, 100);
    // With the state dropped the chunk is not run: seen keeps 16/100 from the first call, and the
    // 18 turns up only in the error text.
    EXPECT_EQ(script->global("seen").asString(), "16/100");
    EXPECT_EQ(log.count(engine::log::Level::Error,
                        "do loading_progress.utProgress(18, 100); failed, m_pLuaSvr == null"),
              1);
    EXPECT_TRUE(QARV_LuaCall::Call("loading_progress", "utProgress", 1, 2).isNil());
}

TEST_F(QarvLuaBridge, PlayersReachTheScriptByReference) {
    ASSERT_TRUE(script->run("t = { f = function(node, on) node:AddGold(5); flag = on end }"));
    QARV_PlayerNode node;
    node.iMy = 10;
    // The script works on this very node, not on a copy: AddGold(5) called from Lua takes iMy from
    // 10 to 15 in the C++ object.
    QARV_LuaCall::Call("t", "f", &node, true);
    EXPECT_EQ(node.iMy, 15);
    EXPECT_TRUE(script->global("flag").asBool());
}

// A missing table, a missing function, an error, no return value and a plain false are all
// reported as false. Only ShowGoldNum called with x equal to 1 answers true.
TEST_F(QarvLuaBridge, EffectOverridesCountOnlyATrueAnswer) {
    ASSERT_TRUE(script->run(R"(
        eff = { ShowGoldNum = function(a, b, v) return v.x == 1 end,
                Awake = function() end, Bad = function() error('x') end })"));
    auto* obj = engine::SceneObject::create("UIEffect");
    auto* mgr = obj->add<QARV_EffectManager>();
    EXPECT_FALSE(mgr->LuaProcess("ShowGoldNum", 1, 2, engine::Vector3(1, 0, 0)));  // no table yet
    mgr->luaTable = script->lua->table("eff");
    EXPECT_TRUE(mgr->LuaProcess("ShowGoldNum", 1, 2, engine::Vector3(1, 0, 0)));
    EXPECT_FALSE(mgr->LuaProcess("ShowGoldNum", 1, 2, engine::Vector3(2, 0, 0)));
    EXPECT_FALSE(mgr->LuaProcess("Awake", mgr));  // returns nothing
    EXPECT_FALSE(mgr->LuaProcess("Missing", 1, 2));
    EXPECT_FALSE(mgr->LuaProcess("Bad", 1));
    // The calls above used one, two and three arguments, and some of them failed. Each slot array
    // from none to four must be empty whichever way its last call ended.
    for (size_t n = 0; n <= 4; ++n) EXPECT_TRUE(allNull(QARV_EffectManager::s_args.ofArity(n)));
}

TEST_F(QarvLuaBridge, TheScreenOpensOnceAndOnlyWithItsTable) {
    QARV_GlobalData::values.gameSvr = script->lua.get();
    // The loader supplies source for exactly one module name, so the table comes into being only
    // if OpenUI asks for that name. Other names get nullopt, meaning there is no such module.
    script->lua->setLoader([](const std::string& name) -> std::optional<std::string> {
        if (name != "torvekby1/uiqv/game/uiqv@torvekby1_gameui") return std::nullopt;
        return R"(torvekby1_gameui = { calls = {} }
            function torvekby1_gameui.Awake(t) torvekby1_gameui.awake = t ~= nil end
            function torvekby1_gameui.UtMy(node) table.insert(torvekby1_gameui.calls, 'UtMy') end)";
    });
    QARV_GameUI::OpenUI();
    QARV_GameUI* ui = QARV_GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    // A second open while the screen is up keeps the existing instance instead of building
    // another.
    QARV_GameUI::OpenUI();
    EXPECT_EQ(QARV_GameUI::Instance(), ui);
    // The lower-case awake is a flag set by the function Awake, and it is true only if opening the
    // screen passed a non-nil argument.
    EXPECT_TRUE(script->global("torvekby1_gameui.awake").asBool());

    QARV_PlayerNode node;
    EXPECT_TRUE(ui->CallLuaFunc("OnLoginRes", &node).isNil());  // missing: nothing
    // The function is added after a call that found nothing, and the next call reaches it, so this
    // screen does not remember a miss either.
    ASSERT_TRUE(script->run("function torvekby1_gameui.OnLoginRes(n) torvekby1_gameui.login = true end"));
    ui->CallLuaFunc("OnLoginRes", &node);
    EXPECT_TRUE(script->global("torvekby1_gameui.login").asBool());
    EXPECT_TRUE(allNull(QARV_GameUI::s_args1));

    // Without a handler in the script the event passes with no effect. Once the handler exists it
    // receives the first, fourth and fifth values, here 31, 900 and 10.
    QARV_EffectManager::FireFishScoreShown({31, 2, 0, 900, 10, 5});
    ASSERT_TRUE(script->run("function torvekby1_gameui.OnFishScoreShown(t, s, b) score = t .. '/' .. s .. '/' .. b end"));
    QARV_EffectManager::FireFishScoreShown({31, 2, 0, 900, 10, 5});
    EXPECT_EQ(script->global("score").asString(), "31/900/10");

    ui->Close();
    // The instance is gone as soon as Close returns, without waiting for a frame.
    EXPECT_EQ(QARV_GameUI::Instance(), nullptr);
    QARV_GameUI::ShowTollgateFrame(1, 2, 3, 4);  // nothing to show
}

TEST_F(QarvLuaBridge, TheDebugButtonSwitchesTheOutlinesAndItsLabel) {
    QARV_GlobalData::values.gameSvr = script->lua.get();
    // An empty table is enough to open the screen. It is already a global, so this test sets no
    // module loader, and the absent Awake does not stop the opening.
    ASSERT_TRUE(script->run("torvekby1_gameui = {}"));
    QARV_GameUI::OpenUI();
    QARV_GameUI* ui = QARV_GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    auto* labelObj = engine::SceneObject::create("Text", ui->transform());
    ui->textDebug = labelObj->add<engine::Label>();
    ui->onBtnDebug();
    EXPECT_TRUE(ui->showCollision);
    // The label names what the next press will do: it offers to hide the outlines while they are
    // shown, and to show them while they are hidden.
    EXPECT_EQ(ui->textDebug->text(), "隐藏碰撞");
    ui->onBtnDebug();
    EXPECT_FALSE(ui->showCollision);
    EXPECT_EQ(ui->textDebug->text(), "显示碰撞");

    auto* tollObj = engine::SceneObject::create("TollFrame", ui->transform());
    ui->uiText = tollObj->add<engine::Label>();
    // The user id is a static that the fixture does not restore, so the test puts it back to 0 at
    // its end.
    AppInfo::iUserId = 9;
    QARV_GameUI::ShowTollgateFrame(3, 120, 2, 5);
    EXPECT_EQ(ui->uiText->text(), "User :9\nTollgate: 3\nNowFrame: 120\nLineupID: 2\nRandSwatchID: 5");
    AppInfo::iUserId = 0;
}

TEST_F(QarvLuaBridge, AScreenWithoutItsTableStaysUnreachable) {
    QARV_GlobalData::values.gameSvr = script->lua.get();
    // There is neither a global table nor a loader to supply one, so opening leaves no instance
    // behind and logs a single error.
    QARV_GameUI::OpenUI();
    EXPECT_EQ(QARV_GameUI::Instance(), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "Lua table 'torvekby1_gameui'"), 1);
}

}  // namespace
