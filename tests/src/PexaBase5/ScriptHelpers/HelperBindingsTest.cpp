/*
 * Drives the helpers from Lua to check that their bindings carry values, callbacks and objects
 * both ways. Each test puts scene objects into Lua globals, runs a script, steps frames from C++
 * and reads the results back as globals. Only globals survive from one run call to the next, so
 * whatever a later step needs must not be local in the script. Bindings are registered before the
 * script host is created.
 */
#include <memory>
#include <string>

#include "HelperFixture.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "support/ScriptHost.h"

namespace helpertest {
namespace {

class HelperBindingsTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        registerPexaBase5Bindings();
        script = std::make_unique<testsupport::ScriptHost>();
        lua = script->lua.get();
    }
    void TearDown() override {
        // The script host goes first, which also ends the life of the borrowed lua pointer. The
        // pause helper, the sound manager and the preferences outlive the fixture, so their state
        // is wiped here for the next test.
        script.reset();
        Utilities::GamePauseHelper::clear();
        SoundManager::reset();
        engine::appPrefs().deleteAll();
        HelperTest::TearDown();
    }
    // ASSERT_TRUE leaves only this helper: after a failing script the test is marked as failed,
    // but its body goes on.
    void run(const std::string& code) { ASSERT_TRUE(script->run(code)); }
    engine::Value global(const std::string& name) { return script->global(name); }

    std::unique_ptr<testsupport::ScriptHost> script;
    engine::lua::LuaHost* lua = nullptr;
};

TEST_F(HelperBindingsTest, ScriptsRollTextsFindChildrenAndListen) {
    auto* root = engine::SceneObject::create("Panel");
    auto* coins = engine::SceneObject::create("Coins", root->transform());
    coins->add<engine::Label>()->setText("1,234");
    lua->setGlobal("root", engine::Value(root));
    run(R"(
        local label = TransformUtils.getComponent(root, "Coins", "Label")
        done = nil
        DoTweenHelper.TextToi(label, 2000, 1, "{0:N0}", nil, function(t) done = t.text end, true)
        values = {}
        DoTweenHelper.Tof(0, 10, 1, function(v) values[#values + 1] = v end)
        missing = TransformUtils.getChildObj(root, "Nope") == nil
        local l = EventTriggerListener.Get(TransformUtils.getChildObj(root, "Coins"))
        l.onClick = function(o) clicked = o.name end
        same = EventTriggerListener.Get(TransformUtils.getChildObj(root, "Coins")) == l
        known = TransformUtils.findType("Label")
        unknown = TransformUtils.findType("Nope")
    )");
    // Six frames make 1.5 s, enough for both 1 s tweens to finish and for the completion function
    // to set done.
    frames(6);
    run("last = values[#values]; before = values[#values - 1]");
    EXPECT_EQ(global("done").toString(), "2,000");
    EXPECT_DOUBLE_EQ(global("last").asDouble(), 10);
    // The end value arrives twice, so the last two entries are both 10. A script that counts the
    // calls of a Tof setter has to allow for that.
    EXPECT_DOUBLE_EQ(global("before").asDouble(), 10);
    EXPECT_TRUE(global("missing").asBool());
    EXPECT_TRUE(global("same").asBool());
    EXPECT_EQ(global("known").toString(), "Label");
    EXPECT_TRUE(global("unknown").isNil());
    engine::PointerEvent e;
    // The event is sent from C++ to the object itself; the function the script assigned to onClick
    // must receive that same object and read its name.
    engine::UiEvents::execute(coins, e, engine::UiEventKind::PointerClick);
    EXPECT_EQ(global("clicked").toString(), "Coins");
}

TEST_F(HelperBindingsTest, ScriptsReachPausePopupsSoundAndFrameHelpers) {
    auto* popup = engine::SceneObject::create("Shop");
    lua->setGlobal("popup", engine::Value(popup));
    // The order inside the script matters: the popup count is read between show and hide, and the
    // mute state before all groups are unmuted. FormatSize divides by 1024, so 1536 gives 1.50 KB.
    run(R"(
        kinds = {}
        PopupManager.Instance.m_pCallBack = function(kind, p) kinds[#kinds + 1] = kind .. p.name end
        PopupManager.show(popup, true)
        pausing = PopupManager.getPauseGamePopupCount()
        PopupManager.hide(popup)
        fired = 0
        id = GamePauseHelper.addCallback(function() fired = fired + 1 end, 0.5, nil, 1, false)
        GamePauseHelper.setPause(true)
        paused = GamePauseHelper.getPause()
        SoundManager.volume = 0.25
        vol = SoundManager.volume
        on = SoundManager.IsOn
        SoundManager.MuteGroup(ESoundGroup.Cannon, true)
        muted = SoundManager.IsGroupMuted(ESoundGroup.Cannon)
        SoundManager.UnmuteAllGroups()
        helper = MonoHelper ~= nil and Delay ~= nil and GlobalMono ~= nil and SpineHelper ~= nil
        size = ProfileTool.FormatSize(1536)
    )");
    // Four frames are 1 s, twice the delay of the timer, so a count of 0 shows that the pause
    // holds it. Four more after the resume let it make its single call.
    frames(4);
    EXPECT_EQ(global("fired").asInt(), 0);
    run("GamePauseHelper.setPause(false)");
    frames(4);
    EXPECT_EQ(global("fired").asInt(), 1);
    run("a, b = kinds[1], kinds[2]");
    EXPECT_EQ(global("a").toString(), "1Shop");
    EXPECT_EQ(global("b").toString(), "0Shop");
    EXPECT_EQ(global("pausing").asInt(), 1);
    EXPECT_TRUE(global("paused").asBool());
    EXPECT_DOUBLE_EQ(global("vol").asDouble(), 0.25);
    EXPECT_TRUE(global("on").asBool());
    EXPECT_TRUE(global("muted").asBool());
    EXPECT_TRUE(global("helper").asBool());
    EXPECT_EQ(global("size").toString(), "1.50 KB");
}

TEST_F(HelperBindingsTest, ScriptsSetForwardedCallbacksUnderTheirOwnNames) {
    auto* obj = engine::SceneObject::create("Helper");
    lua->setGlobal("obj", engine::Value(obj));
    // onEnable is set after the component was added, so the log starts with the first change that
    // follows. The state of the delay is read before any frame has run, hence the 0 expected
    // below.
    run(R"(
        calls = {}
        local m = obj:AddComponent("MonoHelper")
        m.onUt = function() calls[#calls + 1] = "ut" end
        m.onEnable = function(on) calls[#calls + 1] = on and "on" or "off" end
        m.onDestroy = function() calls[#calls + 1] = "gone" end
        m.pause = true
        local d = obj:AddComponent("Delay")
        d.delayTime = 3
        delayState = d.iState
    )");
    frames(1);  // the delay starts counting and hides the object
    EXPECT_FALSE(obj->activeSelf());
    // Shown again by hand, so that destroying the object produces a second off before gone.
    obj->setActive(true);
    engine::destroyNow(obj);
    run("joined = table.concat(calls, ',')");
    EXPECT_EQ(global("joined").toString(), "off,on,off,gone");  // paused: no onUt
    EXPECT_EQ(global("delayState").asInt(), 0);              // counting starts with the first frame
}

}  // namespace
}  // namespace helpertest
