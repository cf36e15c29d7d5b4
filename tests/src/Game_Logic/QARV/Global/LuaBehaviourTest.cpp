/*
 * Runs LuaBehaviour through activation, frames and deactivation, and compares the callbacks that
 * reach a script with an expected sequence. The fixture hangs the component under an inactive
 * root, lets the script fill in the callbacks, and then drives the root and the engine host; the
 * script's own table is the record that gets compared. The game state is static and shared by the
 * tests, so it is set before a component is brought to life. A last test covers the RectTransform
 * that CustomBehaviour caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/QARV/Global/Util/LuaBehaviour.h"
#include "PexaBase5/GamePauseHelper/IOwnPause.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using Level = engine::log::Level;

// Members are built in declaration order and destroyed in reverse, so the engine host exists
// before the script state and outlives it. The script state is made in the constructor body, after
// the bindings are registered. It sits behind a pointer so that a test can replace it midway.
class LuaBehaviourMoments : public ::testing::Test {
protected:
    LuaBehaviourMoments() {
        registerFishCoreBindings();
        LogManager::getInst()->resetRates();
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
        lua = std::make_unique<testsupport::ScriptHost>();
    }

    // A LuaBehaviour under an inactive root, its five callbacks set by a script
    // that notes each moment in `log`.
    LuaBehaviour* attach() {
        // The root is switched off before the component is added. Otherwise the awake and enable
        // moments would pass before the script below has set its functions, and the expected
        // sequences would lose their first words.
        root = engine::SceneObject::create("root");
        root->setActive(false);
        auto* lb = engine::SceneObject::create("lua", root->transform())->add<LuaBehaviour>();
        lua->set("lb", engine::Value(lb));
        EXPECT_TRUE(lua->run(R"(
            log = {}
            lb.onAwake = function() log[#log + 1] = "awake" end
            lb.onStart = function() log[#log + 1] = "start" end
            lb.onUpdate = function() log[#log + 1] = "update" end
            lb.onEnable = function() log[#log + 1] = "enable" end
            lb.onDisable = function() log[#log + 1] = "disable" end
        )"));
        return lb;
    }
    // Activation, two frames, deactivation.
    void live() {
        root->setActive(true);
        host.step(0.1);
        host.step(0.1);
        root->setActive(false);
    }
    std::string log() {
        // The script joins its table into the global `result`, which is read back here. An empty
        // table gives an empty string, which is how the tests express that no callback ran.
        EXPECT_TRUE(lua->run("result = table.concat(log, ' ')"));
        return lua->global("result").toString();
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    std::unique_ptr<testsupport::ScriptHost> lua;
    engine::SceneObject* root = nullptr;
};

TEST_F(LuaBehaviourMoments, WhichMomentsReachTheScriptInWhichState) {
    struct Row {
        const char* state;
        std::function<void(LuaBehaviour&, testsupport::ScriptHost&)> set;
        const char* called;
    };
    // With the game running, activation gives "awake enable", the first step "start update", the
    // second "update", and deactivation "disable". The component's own pause takes away just the
    // updates, while a stopped game silences every moment.
    const std::vector<Row> rows = {
        {"running", [](LuaBehaviour&, testsupport::ScriptHost&) {}, "awake enable start update update disable"},
        {"own pause",
         [](LuaBehaviour&, testsupport::ScriptHost& l) { EXPECT_TRUE(l.run("lb.pause = true; assert(lb.pause)")); },
         "awake enable start disable"},
        {"inherited pause (game-wide switch)",
         [](LuaBehaviour& b, testsupport::ScriptHost& l) {
             // The cast selects the setter of the IOwnPause base. That flag is separate from the
             // `pause` a script sees, which still reads false afterwards, and updates go on.
             static_cast<Utilities::IOwnPause&>(b).setPause(true);
             EXPECT_TRUE(l.run("assert(not lb.pause)"));
         },
         "awake enable start update update disable"},
        {"game stopped", [](LuaBehaviour&, testsupport::ScriptHost&) { FishBehaviour::SetFishGameState(2); }, ""},
    };
    for (const Row& row : rows) {
        // The last row leaves the state at 2 and the setting is static, so running is restored
        // before the next component is attached.
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
        LuaBehaviour* lb = attach();
        row.set(*lb, *lua);
        live();
        EXPECT_EQ(log(), row.called) << row.state;
    }
}

TEST_F(LuaBehaviourMoments, AStoppedGameKeepsTheCallbacksForWhenItRunsAgain) {
    FishBehaviour::SetFishGameState(0);
    LuaBehaviour* lb = attach();
    live();
    EXPECT_EQ(log(), "");
    // State 0 silenced the whole first life, yet the functions stayed set. Awake and start are not
    // made up for later, so the second activation yields enable and then update.
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    root->setActive(true);
    host.step(0.1);
    EXPECT_EQ(log(), "enable update");  // the start moment went by while stopped
    EXPECT_TRUE(lb->CanInvokeLua());
}

TEST_F(LuaBehaviourMoments, AClosedStateEmptiesTheCallbacksAndAReopenedOneDoesNotBringThemBack) {
    LuaBehaviour* lb = attach();
    EXPECT_TRUE(LuaBehaviour::IsLuaAlive());
    lua->lua->close();
    EXPECT_FALSE(LuaBehaviour::IsLuaAlive());
    root->setActive(true);  // the first moment finds the state gone
    EXPECT_FALSE(lb->onUpdateCallback);
    EXPECT_FALSE(lb->onDisableCallback);
    // A new script state makes IsLuaAlive() true again, but the component holds no function from
    // it. The frame and the deactivation that follow therefore call nothing and log no error.
    lua = std::make_unique<testsupport::ScriptHost>();
    EXPECT_TRUE(LuaBehaviour::IsLuaAlive());
    host.step(0.1);
    root->setActive(false);
    EXPECT_FALSE(lb->onUpdateCallback);
    EXPECT_EQ(logs.count(Level::Error), 0);
}

TEST_F(LuaBehaviourMoments, AFailingCallbackIsLoggedAndTheNextFrameCallsItAgain) {
    LuaBehaviour* lb = attach();
    root->setActive(true);
    // The function notes "u" before it raises the error, so two notes and two log entries show
    // that the failure in the first frame did not unhook it.
    ASSERT_TRUE(lua->run("lb.onUpdate = function() log[#log + 1] = 'u'; error('bad frame') end"));
    host.step(0.1);
    host.step(0.1);
    EXPECT_EQ(logs.count(Level::Error, "LuaBehaviour.onUpdate exception:"), 2);
    EXPECT_EQ(log(), "awake enable start u u");
    lb->ClearLuaCallbacks();
    host.step(0.1);
    EXPECT_EQ(log(), "awake enable start u u");
}

TEST(CustomBehaviourRect, ARectTransformReplacedUnderTheCacheIsFetchedAgain) {
    engine::EngineHost host;
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("view");
    auto* view = obj->add<CustomBehaviour>();
    engine::RectTransform* first = view->rectTransform();
    ASSERT_EQ(first, obj->transform());
    auto* second = obj->add<engine::RectTransform>();  // the first one is destroyed
    ASSERT_NE(second, first);
    EXPECT_EQ(view->rectTransform(), second);
    // This object is created without a RectTransform, so the getter answers null.
    auto* plain = engine::SceneObject::create("plain")->add<CustomBehaviour>();
    EXPECT_EQ(plain->rectTransform(), nullptr);
}

}  // namespace
