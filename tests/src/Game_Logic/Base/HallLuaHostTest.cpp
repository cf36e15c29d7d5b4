/*
 * Checks the life of the hall's Lua state and the paths by which code and scripts reach it.
 * Bs_LuaManager creates the state on first request, hands it out only after a frame has
 * initialised it, and closes it at the end of the frame in which it is destroyed, so the tests
 * step the host between those points. Script names go through loadChunk, which picks a file for
 * the processor width when bundles are in use. Bs_LuaCall and Bs_Tools::getLuaSvr find the state
 * to use at the time of the call, and the tests swap states to show which one answers.
 */
#include "HallFixture.h"

#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::lua::LuaHost;
using halltest::HallTest;

class HallLuaHost : public HallTest {};

TEST_F(HallLuaHost, StateIsReadyOnlyAfterItsInitialisationFrame) {
    Bs_LuaManager* mgr = Bs_LuaManager::getInst();
    EXPECT_EQ(mgr->sceneObject()->name(), "luaManager");
    EXPECT_TRUE(mgr->sceneObject()->keptAcrossScenes());
    // The manager exists at once, but its state is withheld until it is initialised; callers must
    // expect null during the first frame.
    EXPECT_EQ(Bs_LuaManager::getLuaSvr(), nullptr);
    EXPECT_NE(LuaHost::current(), nullptr);  // created, not yet initialised
    host.step(0.02);
    ASSERT_NE(Bs_LuaManager::getLuaSvr(), nullptr);
    EXPECT_EQ(Bs_LuaManager::getLuaSvr(), LuaHost::current());
    EXPECT_EQ(Bs_LuaManager::getInst(), mgr);
}

TEST_F(HallLuaHost, DestroyRunsTheHookThenClosesAndLeavesNoState) {
    std::vector<std::string> order;
    // Replaces the message box step, so its place in the shutdown order can be recorded.
    HallServices::setStep(HallServices::kMsgBoxClearAndHide, [&] { order.push_back("msgbox"); });
    LuaHost* svr = hallState();
    ASSERT_NE(svr, nullptr);
    svr->setGlobal("probe", engine::Value(int64_t(1)));
    // Compares against the current state while the hook runs, which shows that the hook may still
    // use Lua.
    Bs_LuaManager::getInst()->onLuaDestroy = [&] {
        order.push_back(LuaHost::current() == svr ? "hook, state open" : "hook, state gone");
    };
    Bs_LuaManager::destroy();
    EXPECT_NE(LuaHost::current(), nullptr);  // destruction waits for the frame's end
    host.step(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"msgbox", "hook, state open"}));
    EXPECT_EQ(LuaHost::current(), nullptr);
    EXPECT_EQ(Bs_LuaManager::g_pInst.get(), nullptr);
    // The next request makes a fresh manager and state.
    Bs_LuaManager* again = Bs_LuaManager::getInst();
    host.step(0.02);
    ASSERT_NE(again->m_pLuaSvr, nullptr);
    // The global set before destruction is gone, so this is a new state and not the old one
    // reopened.
    EXPECT_TRUE(again->m_pLuaSvr->global("probe").isNil());
}

TEST_F(HallLuaHost, DestroyedWhileInitialisingRunsNoHookAndLeavesNoState) {
    bool hookRan = false;
    Bs_LuaManager* mgr = Bs_LuaManager::getInst();
    // Set before the state is ready, so that the test can show it is not called for a state that
    // never finished initialising.
    mgr->onLuaDestroy = [&] { hookRan = true; };
    engine::destroyNow(mgr->sceneObject());  // before the initialisation frame
    // Two frames give a pending initialisation the chance to run after the manager is gone; it
    // must not bring a state back.
    host.step(0.02);
    host.step(0.02);
    EXPECT_FALSE(hookRan);
    EXPECT_EQ(LuaHost::current(), nullptr);
}

TEST_F(HallLuaHost, LoaderTriesTheBitWidthVariantOnlyWithBundles) {
    struct Case {
        bool bundles;
        int bits;
        std::vector<std::string> present;
        std::string name;
        std::optional<std::string> expected;  // the text served
    };
    // With bundles the bit width goes in front of the "@", so "uiqv@x" is first tried as
    // "uiqv64@x" and then under its plain name. Built-in resources skip the first attempt, and a
    // name found under neither form gives no text.
    const std::vector<Case> cases = {
        {true, 64, {"a/uiqv/uiqv64@x", "a/uiqv/uiqv@x"}, "a/uiqv/uiqv@x", "a/uiqv/uiqv64@x"},
        {true, 64, {"a/uiqv/uiqv@x"}, "a/uiqv/uiqv@x", "a/uiqv/uiqv@x"},
        {true, 32, {"a/uiqv/uiqv32@x", "a/uiqv/uiqv64@x"}, "a/uiqv/uiqv@x", "a/uiqv/uiqv32@x"},
        {false, 64, {"a/uiqv/uiqv64@x", "a/uiqv/uiqv@x"}, "a/uiqv/uiqv@x", "a/uiqv/uiqv@x"},
        // The folder word "scripts" reads as "uiqv", in the variant too.
        {true, 64, {"a/uiqv/uiqv64@x"}, "a/scripts/uiqv@x", "a/uiqv/uiqv64@x"},
        {false, 64, {"lobby/uiqv/uiqv@main"}, "lobby/scripts/uiqv@main", "lobby/uiqv/uiqv@main"},
        // A name without "@" is loaded as it is.
        {true, 64, {"plain"}, "plain", "plain"},
        {true, 64, {}, "a/uiqv/uiqv@x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.bundles ? " bundles " : " builtin ") + std::to_string(c.bits));
        scripts.clear();
        // Each text is its own path, so the returned text tells which file was served.
        for (const auto& p : c.present) scripts[p] = p;
        HallServices::useAssetBundle = c.bundles;
        // Copies the width, because the function stays in HallServices after this turn of the
        // loop.
        HallServices::cpuBits = [bits = c.bits] { return bits; };
        EXPECT_EQ(Bs_LuaManager::loadChunk(c.name), c.expected);
    }
}

TEST_F(HallLuaHost, ScriptsRunThroughTheLoaderAndTheirMain) {
    // The two variants differ in the value of seen: 64 proves that the variant was loaded, 0 would
    // mean the plain file.
    scripts["lobby/uiqv/uiqv64@lobby_main_logic"] = "lobby_main_logic = { seen = 64 } function main() ran = true end";
    scripts["lobby/uiqv/uiqv@lobby_main_logic"] = "lobby_main_logic = { seen = 0 }";
    scripts["lobby/uiqv/uiqv@helper"] = "return { value = 7 }";
    HallServices::useAssetBundle = true;
    HallServices::cpuBits = [] { return 64; };
    LuaHost* svr = hallState();
    ASSERT_TRUE(svr->runScript("lobby/uiqv/uiqv@lobby_main_logic"));
    EXPECT_EQ(svr->global("lobby_main_logic.seen").asInt(), 64);
    // runScript calls the global main after the chunk has run.
    EXPECT_EQ(svr->global("ran").asBool(), true);
    // require goes through the same loader: "scripts" is read as "uiqv", and since the helper has
    // no 64-bit file, the plain one is served.
    ASSERT_TRUE(svr->doString("h = require('lobby/scripts/uiqv@helper')"));
    EXPECT_EQ(svr->global("h.value").asInt(), 7);
}

TEST_F(HallLuaHost, UncheckedDownloadedBundleScriptsAreRefused) {
    scripts["g/uiqv/uiqv@x"] = "x = 1";
    HallServices::useAssetBundle = true;
    // Accepts only paths that start with "lobby/", so the bundle of "g/" counts as unchecked and
    // its text is withheld although it exists.
    HallServices::isBundleChecked = [](const std::string& path) { return path.rfind("lobby/", 0) == 0; };
    EXPECT_EQ(Bs_Tools::getTxtAsset("g/uiqv/uiqv@x"), std::nullopt);
    HallServices::useAssetBundle = false;  // built-in resources are part of the app
    EXPECT_EQ(Bs_Tools::getTxtAsset("g/uiqv/uiqv@x"), "x = 1");
}

TEST_F(HallLuaHost, ScriptStatesOpenNoCommandOrNativeLoading) {
    LuaHost* svr = hallState();
    // Each entry is true when the function cannot be reached. The leading nil tests keep the
    // script from indexing a library that is absent altogether.
    ASSERT_TRUE(svr->doString("r = { io = io == nil, exec = os.execute == nil, popen = io == nil or io.popen == nil, "
                              "loadlib = package == nil or package.loadlib == nil, dofile = dofile == nil }"));
    for (const char* k : {"io", "exec", "popen", "loadlib", "dofile"})
        EXPECT_TRUE(svr->global(std::string("r.") + k).asBool()) << k;
}

TEST_F(HallLuaHost, ErrorOutputSendsOnlyTracebacks) {
    std::vector<std::tuple<int32_t, int32_t, std::string>> sent;
    HallServices::sendEventLog = [&](int32_t kind, int32_t code, const std::string& text) {
        sent.emplace_back(kind, code, text);
    };
    LuaHost* svr = hallState();
    EXPECT_FALSE(svr->doString("error('boom')"));
    // One failing script gives exactly one event, with kind 0, code 234 and a text that holds both
    // the message and the traceback.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<0>(sent[0]), 0);
    EXPECT_EQ(std::get<1>(sent[0]), 234);
    EXPECT_NE(std::get<2>(sent[0]).find("boom"), std::string::npos);
    EXPECT_NE(std::get<2>(sent[0]).find("traceback"), std::string::npos);
    // The hook itself drops empty texts and texts without a traceback.
    Bs_Tools::AddLuaErrorDelegate(nullptr);  // nothing for null
    // A separate state with only the hook installed, so that texts can be reported directly
    // without running a script.
    auto probe = LuaHost::create();
    Bs_Tools::AddLuaErrorDelegate(probe.get());
    probe->reportError("");
    probe->reportError("plain failure");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(HallLuaHost, CallUsesTheCurrentStateWhateverStateIsPassed) {
    LuaHost* hall = hallState();
    ASSERT_TRUE(hall->doString("t = { add = function(a, b) return a + b, 'second' end, n = 5 } notTable = 3"));
    const engine::ValueArray args{2, 3};
    // The function returns two values, and only the first is passed on.
    EXPECT_EQ(Bs_LuaCall::Call(hall, "t", "add", args).asInt(), 5);
    // A null state gives nil even though a current state is open.
    EXPECT_TRUE(Bs_LuaCall::Call(nullptr, "t", "add", args).isNil());
    // A missing table, a global that is no table, a field that is no function and an absent field
    // all give nil, so a caller cannot tell them apart by the result.
    EXPECT_TRUE(Bs_LuaCall::Call(hall, "missing", "add", args).isNil());
    EXPECT_TRUE(Bs_LuaCall::Call(hall, "notTable", "add", args).isNil());
    EXPECT_TRUE(Bs_LuaCall::Call(hall, "t", "n", args).isNil());
    EXPECT_TRUE(Bs_LuaCall::Call(hall, "t", "none", args).isNil());
    // Any field that is set counts, not only functions: n is a number.
    EXPECT_TRUE(Bs_LuaCall::exist(hall, "t", "n"));
    EXPECT_FALSE(Bs_LuaCall::exist(hall, "t", "none"));
    EXPECT_FALSE(Bs_LuaCall::exist(hall, "notTable", "n"));

    // A stale state argument still reaches the current state.
    Bs_LuaManager::destroy();
    // Destruction waits for the end of the frame; the old state has to be closed before the next
    // one is created.
    host.step(0.02);
    auto game = LuaHost::create();
    ASSERT_TRUE(game->doString("t = { add = function(a, b) return a * b end }"));
    // The new table multiplies where the old one added, so 6 instead of 5 shows that the first
    // argument did not choose the state.
    EXPECT_EQ(Bs_LuaCall::Call(hall, "t", "add", args).asInt(), 6);
    // A failing function is logged and gives nil.
    ASSERT_TRUE(game->doString("t.bad = function() error('no') end"));
    EXPECT_TRUE(Bs_LuaCall::Call(game.get(), "t", "bad", args).isNil());
}

TEST_F(HallLuaHost, ToolsGiveTheCurrentGamesState) {
    LuaHost* hall = hallState();
    // No game is selected yet, so the hall's own state is given.
    EXPECT_EQ(Bs_Tools::getLuaSvr(), hall);
    auto fish = LuaHost::create();
    // The game hands over a function, not a pointer, so its state is looked up at each request.
    Bs_Tools::setFishGameSvr(57, [&] { return fish.get(); });
    AppInfo::iGameId = 57;
    EXPECT_EQ(Bs_Tools::getLuaSvr(), fish.get());
    // Once a game is selected there is no falling back to the hall's state: without one handed
    // over the result is null.
    AppInfo::iGameId = 550;  // no state handed over
    EXPECT_EQ(Bs_Tools::getLuaSvr(), nullptr);
    AppInfo::iGameId = 1234;  // no script-driven runner
    EXPECT_EQ(Bs_Tools::getLuaSvr(), nullptr);
    // The function refers to the local fish, so it is taken out before that goes away.
    Bs_Tools::setFishGameSvr(57, nullptr);
}

TEST_F(HallLuaHost, ScriptsReachTheManagerAndTheCallHelper) {
    LuaHost* svr = hallState();
    // The arguments travel as a Lua table, {21}, and the state returned by the manager goes back
    // into Call as an ordinary value. The hook is a Lua function stored in the manager's field.
    ASSERT_TRUE(svr->doString(R"(
        t = { twice = function(v) return v * 2 end }
        got = Bs_LuaCall.Call(Bs_LuaManager.getLuaSvr(), 't', 'twice', {21})
        has = Bs_LuaCall.exist(Bs_LuaManager.getLuaSvr(), 't', 'twice')
        Bs_LuaManager.getInst().onLuaDestroy = function() destroyed = true end
    )"));
    EXPECT_EQ(svr->global("got").asInt(), 42);
    EXPECT_TRUE(svr->global("has").asBool());
    bool hookSaw = false;
    // Runs while the state is closing but its globals can still be read. Seeing destroyed set here
    // proves that the scripted onLuaDestroy ran before the close.
    svr->addCloseHook([&] { hookSaw = svr->global("destroyed").asBool(); });
    Bs_LuaManager::destroy();
    host.step(0.02);
    EXPECT_TRUE(hookSaw);
}

}  // namespace
