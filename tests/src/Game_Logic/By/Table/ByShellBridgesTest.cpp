// The table logic's calls into the game UI and guide scripts, the stored tip
// flags, and the stage text that only debug builds show.
#include "ByTableFixture.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "PexaBase5/BuildFlags.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "support/ScriptHost.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bytest {
namespace {

using engine::lua::LuaHost;

// The debug flag is global and one test turns it on. Clearing it in the destructor also covers a
// test that stops early at a failed ASSERT.
class ByShellBridges : public ByTableTest {
protected:
    ~ByShellBridges() override { BuildFlags::isDebugBuild = false; }
};

// A function found in the script table is kept for later calls, but a missing one is not
// remembered as missing. A script may therefore define its functions after the first call.
TEST_F(ByShellBridges, UiFunctionsAreCachedOnlyOnceFound) {
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("by_gameui = { UtMy = function(n) return n + 1 end }"));
    auto* go = engine::SceneObject::create("by_gameui");
    auto* ui = go->add<By_GameUI>();
    // Set by hand because no script file is run here; it names the global table in which functions
    // are looked up.
    ui->luaTable = "by_gameui";
    EXPECT_EQ(By_GameUI::Instance.get(), ui);
    EXPECT_EQ(By_GameUI::Call("UtMy", engine::ValueArray{engine::Value(4)}).asInt(), 5);
    // The name is not in the table yet: the call gives nil and leaves no cache entry, so the
    // definition added below is found on the next call.
    EXPECT_TRUE(By_GameUI::Call("onDisconnect").isNil());
    EXPECT_EQ(ui->m_dicLuaFunc.count("onDisconnect"), 0u);
    ASSERT_TRUE(game->doString("by_gameui.onDisconnect = function() return 'off' end"));
    EXPECT_EQ(By_GameUI::Call("onDisconnect").asString(), "off");
    ASSERT_TRUE(game->doString("by_gameui.bad = function() error('x') end"));
    // An error inside the script does not reach the caller. It gets nil, and the log names the
    // table and the function.
    EXPECT_TRUE(By_GameUI::Call("bad").isNil());
    EXPECT_EQ(logs.count(engine::log::Level::Error, "script call by_gameui.bad"), 1);
}

// The content scripts, read by chunk name as the game's loader would.
std::optional<std::string> contentScript(const std::string& name) {
    // A name such as "x" is read from content/x.lua below the source directory. A file that cannot
    // be opened gives nullopt, the loader's answer for a script that is not there.
    std::ifstream in(std::filesystem::path(HALL_SOURCE_DIR) / "content" / (name + ".lua"));
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ByShellBridges, CreatedUiRunsItsScriptAndWiresTheDebugButton) {
    testsupport::ScriptHost svr;
    svr.lua->setLoader(contentScript);
    // Has to be set before By_GameUI is added, because adding the component runs its script on
    // this host. It is cleared right afterwards, since svr is local to the test.
    By_GlobalData::gameSvr = svr.lua.get();
    auto* go = engine::SceneObject::create("by_gameui");
    // Parents stand before their children, because each new object is attached to a parent that
    // find must already be able to reach.
    for (const char* p : {"root", "root/right", "root/right/btn_debug", "root/right/btn_debug/Text", "root/top_left",
                          "root/top_left/TollFrame"}) {
        std::string path = p;
        const auto slash = path.rfind('/');
        // "root/right/btn_debug" has its last slash at position 10, so the parent is "root/right"
        // and the new name "btn_debug". A path without a slash hangs directly on the UI object.
        engine::Transform* parent = slash == std::string::npos ? go->transform() : go->transform()->find(path.substr(0, slash));
        engine::SceneObject::create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    }
    // Button and labels must exist before the UI component is added, as it looks them up and
    // connects the click while it is being set up.
    auto* button = go->transform()->find("root/right/btn_debug")->sceneObject()->add<engine::Button>();
    auto* text = go->transform()->find("root/right/btn_debug/Text")->sceneObject()->add<engine::Label>();
    go->transform()->find("root/top_left/TollFrame")->sceneObject()->add<engine::Label>();
    auto* ui = go->add<By_GameUI>();
    By_GlobalData::gameSvr = nullptr;
    EXPECT_EQ(ui->luaTable, "by_gameui");
    EXPECT_TRUE(svr.run("assert(by_gameui.root ~= nil and by_gameui.debugClicks == 0)"));
    EXPECT_NE(ui->uiText.get(), nullptr);
    button->onClick.invoke();
    EXPECT_TRUE(ui->showCollision);
    // The label names what the next click will do, so it offers to hide the collision shapes once
    // they are shown, and offers to show them after the second click.
    EXPECT_EQ(text->text(), "隐藏碰撞");
    EXPECT_EQ(svr.global("by_gameui").isNil(), false);
    EXPECT_TRUE(svr.run("assert(by_gameui.debugClicks == 1)")) << "the script hears of the click after the view";
    button->onClick.invoke();
    EXPECT_EQ(text->text(), "显示碰撞");
    EXPECT_TRUE(svr.errors.empty()) << svr.errors;
}

TEST_F(ByShellBridges, UiWithoutItsScriptTableIsAnError) {
    testsupport::ScriptHost svr;
    // This loader finds no script at all, so the table by_gameui is never created. The component
    // is still added, and the problem is logged once.
    svr.lua->setLoader([](const std::string&) { return std::optional<std::string>(); });
    By_GlobalData::gameSvr = svr.lua.get();
    engine::SceneObject::create("by_gameui")->add<By_GameUI>();
    By_GlobalData::gameSvr = nullptr;
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_GameUI: no script table by_gameui"), 1);
}

TEST_F(ByShellBridges, ClosingTheUiDropsItsScriptTableAndObject) {
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("by_gameui = { UtMy = function(n) return n + 1 end }"));
    auto* go = engine::SceneObject::create("by_gameui");
    auto* ui = go->add<By_GameUI>();
    ui->luaTable = "by_gameui";
    // This call puts an entry in the function cache, so the empty cache after Close shows that it
    // was cleared and not merely unused.
    EXPECT_EQ(By_GameUI::Call("UtMy", engine::ValueArray{engine::Value(1)}).asInt(), 2);
    By_GameUI::Close();
    EXPECT_EQ(By_GameUI::Instance.get(), nullptr);
    EXPECT_TRUE(ui->m_dicLuaFunc.empty());
    EXPECT_TRUE(ui->luaTable.empty());
    // The Lua table itself still exists in the host, but without a UI instance the call gives nil.
    EXPECT_TRUE(By_GameUI::Call("UtMy", engine::ValueArray{engine::Value(1)}).isNil());
    By_GameUI::Close();  // a second close finds nothing
}

TEST_F(ByShellBridges, TheFishlessWatchdogCallsTheUiDisconnect) {
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("calls = 0; by_gameui = { onDisconnect = function() calls = calls + 1 end }"));
    engine::SceneObject::create("by_gameui")->add<By_GameUI>()->luaTable = "by_gameui";
    By_GameContain* c = startTable();
    // No fish were added, and with the threshold at 1 a single check is enough to report the
    // disconnect, which the script counts.
    c->m_iThresholdFrame = 1;
    c->JudgeContainFish();
    EXPECT_EQ(game->global("calls").asInt(), 1);
}

TEST_F(ByShellBridges, CatchTipFlagIsReadUntilPositive) {
    AppInfo::iUserId = 31;
    // The key ends in the user id set above, so each user has a flag of its own.
    engine::appPrefs().setInt("show_catch_tip_31", 0);
    EXPECT_FALSE(By_GuideUI::isShowedCatchTip());
    engine::appPrefs().setInt("show_catch_tip_31", 2);
    EXPECT_TRUE(By_GuideUI::isShowedCatchTip());  // read again while 0
    engine::appPrefs().setInt("show_catch_tip_31", 0);
    EXPECT_TRUE(By_GuideUI::isShowedCatchTip());  // cached once positive
}

TEST_F(ByShellBridges, GuideWithoutScriptSendsEngineMessages) {
    EXPECT_EQ(By_GuideUI::Instance(), nullptr);  // no overlay template among the fixtures
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_GuideUI: no overlay by/game/ui/by_guideui"), 1);
    // Built by hand, since Instance() has no template to create it from.
    auto* guide = engine::SceneObject::create("guide")->add<By_GuideUI>();
    // With useLua off, CallFunc sends an engine message and has no result to return, hence nil.
    // With it on, further down, the same method calls into the named table and returns what the
    // script returns.
    guide->useLua = false;
    EXPECT_TRUE(guide->CallFunc("showCannon", std::nullopt).isNil());  // no receiver: a warning only
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("guide = { showCatchTip = function(a) return a end }"));
    guide->useLua = true;
    guide->luaTable = "guide";
    EXPECT_EQ(guide->CallFunc("showCatchTip", engine::ValueArray{engine::Value(3)}).asInt(), 3);
}

// Runs a real script against the bound classes and checks both ways: values set in C++ are read by
// Lua, and changes made by Lua show up in the C++ objects.
TEST_F(ByShellBridges, ScriptsReachTheTableRootSeatAndScheduler) {
    auto self = seatSelf(2);
    self->iMy = 900;
    By_GameContain* c = startTable();
    c->m_fishTollGate->m_iNowTollGateID = 6;
    auto game = LuaHost::create();
    // Registers the game's classes with the host. It has to come before the script, which uses
    // By_GameContain and By_TableItem by name.
    game->init(true);
    // Turns a script error into a test failure that carries the error's text.
    game->setErrorHook([](const std::string& text) { ADD_FAILURE() << text; });
    ASSERT_TRUE(game->doString(R"(
        local c = By_GameContain.Instance
        c.m_iThresholdFrame = 40
        gate = c.m_fishTollGate:GetNowTollGateID()
        own = By_TableItem.g_pSelfNode
        coins = own.iMy
        shot = own:GetShotMainID()
        own:AddGold(100)
    )"));
    EXPECT_EQ(c->m_iThresholdFrame, 40);
    EXPECT_EQ(game->global("gate").asInt(), 6);
    EXPECT_EQ(game->global("coins").asInt(), 900);
    // The seat has not fired yet, so the first shot id, 1, is handed out.
    EXPECT_EQ(game->global("shot").asInt(), 1);
    // 900 coins plus the 100 added by the script.
    EXPECT_EQ(self->iMy, 1000);
}

// The scripts mark the seats that hold a player in the table's per-seat
// index, and clear them; a seat outside 0..3 is refused, logged, and leaves
// every seat as it was.
TEST_F(ByShellBridges, ScriptsMarkTheSeatsThatHoldAPlayer) {
    startTable();
    auto game = LuaHost::create();
    game->init(true);
    game->setErrorHook([](const std::string& text) { ADD_FAILURE() << text; });
    ASSERT_TRUE(game->doString(R"(
        local t = By_GameContain.Instance.tableItem
        own = t:SetPlayerSIndex(2, 2)
        other = t:SetPlayerSIndex(1, 1)
        gone = t:SetPlayerSIndex(1, -1)
        outside = t:SetPlayerSIndex(4, 4)
        below = t:SetPlayerSIndex(-1, 0)
        seen = t:GetPlayerSIndex(2)
        beyond = t:GetPlayerSIndex(7)
    )"));
    // Clearing a seat with -1 counts as a valid change and returns true, just like setting one.
    for (const char* set : {"own", "other", "gone"}) EXPECT_TRUE(game->global(set).asBool()) << set;
    for (const char* refused : {"outside", "below"}) EXPECT_FALSE(game->global(refused).asBool()) << refused;
    EXPECT_EQ(game->global("seen").asInt(), 2);
    // A seat outside the range reads as -1, the same value as an empty seat.
    EXPECT_EQ(game->global("beyond").asInt(), -1);
    // Seat 2 keeps its 2, seat 1 was set and then cleared, and seats 0 and 3 were never marked.
    // The refused calls for 4 and -1 left no trace.
    EXPECT_EQ(table()->m_arrPlayerSIndex, (std::array<int32_t, 4>{-1, -1, 2, -1}));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_TableItem: seat 4 is outside 0..3, its index 4 not kept"),
              1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_TableItem: seat -1 is outside 0..3, its index 0 not kept"),
              1);
}

TEST_F(ByShellBridges, StageTextShowsOnlyInDebugBuilds) {
    AppInfo::iUserId = 4242;
    auto* go = engine::SceneObject::create("by_gameui");
    auto* ui = go->add<By_GameUI>();
    auto* label = engine::SceneObject::create("text", go->transform())->add<engine::Label>();
    // Connected by hand, because the UI object built here has none of the children from which the
    // label would otherwise be found.
    ui->uiText = engine::Ref<engine::Label>(label);
    // The arguments are stage, frame, line-up and swatch. Outside a debug build the label is left
    // empty even though it is connected.
    By_GameUI::ShowTollgateFrame(3, 120, 5, 2);
    EXPECT_EQ(label->text(), "");
    BuildFlags::isDebugBuild = true;
    By_GameUI::ShowTollgateFrame(3, 120, 5, 2);
    // The user id on the first line is taken from AppInfo and not from the arguments.
    EXPECT_EQ(label->text(), "User :4242\nTollgate: 3\nNowFrame: 120\nLineupID: 5\nRandSwatchID: 2");
}

}  // namespace
}  // namespace bytest
