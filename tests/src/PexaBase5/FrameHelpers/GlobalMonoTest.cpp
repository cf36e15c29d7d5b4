#include <string>

#include "FrameFixture.h"
#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Lobby/Lb_SceneReflect.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/GlobalMono.h"
#include "engine/core/SceneObject.h"

namespace frametest {
namespace {

using Utilities::KeySaver;

class GlobalMonoTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        installBaseLibraryHooks();  // the way back to the lobby or the login
        AppInfo::iGameId = 0;
        GlobalMono::autoLogin = false;
        GlobalMono::quitFlag = 0;
        Lb_SceneReflect::reflectSceneName.clear();
    }
    void TearDown() override {
        AppInfo::iGameId = 0;
        FrameTest::TearDown();
    }
    // Away for `seconds` of real time; the frames in between do not move it.
    void away(double seconds) {
        engine::EngineHost::dispatchAppPause(true);
        host.manualClock().advance(seconds);
        engine::EngineHost::dispatchAppPause(false);
    }
};

TEST_F(GlobalMonoTest, OneObjectKeptAcrossScenes) {
    GlobalMono* g = GlobalMono::GetInst();
    EXPECT_EQ(GlobalMono::GetInst(), g);
    EXPECT_EQ(g->sceneObject()->name(), "GlobalMono");
    EXPECT_TRUE(g->sceneObject()->keptAcrossScenes());
    engine::destroyNow(g->sceneObject());
    GlobalMono* again = GlobalMono::GetInst();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
}

TEST_F(GlobalMonoTest, OnlyAnAbsenceOfMoreThanTheLimitGoesBackToLogin) {
    struct Case {
        double seconds;
        bool reset;
    };
    const Case cases[] = {{60, false}, {1800, false}, {1800.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        GlobalMono::GetInst();
        GlobalMono::autoLogin = false;
        Lb_SceneReflect::reflectSceneName.clear();
        HallServices::clearTrace();
        AppInfo::iGameId = 5;  // a game whose runner has no game logic: login, not the lobby
        away(c.seconds);
        EXPECT_EQ(GlobalMono::autoLogin, c.reset);
        EXPECT_EQ(Lb_SceneReflect::reflectSceneName, c.reset ? "login" : "");
        int boxSteps = 0;
        for (const std::string& s : HallServices::trace())
            if (s == HallServices::kMsgBoxClearMsg || s == HallServices::kMsgBoxDestroyUI) ++boxSteps;
        EXPECT_EQ(boxSteps, c.reset ? 2 : 0);
        host.step(0.02);
    }
    EXPECT_EQ(log.count(engine::log::Level::Info, "置入后台"), 3);
    EXPECT_EQ(log.count(engine::log::Level::Info, "恢复游戏"), 3);
}

TEST_F(GlobalMonoTest, ResourceCheckFlagMarksThePause) {
    AppInfo::iGameId = 9;
    GlobalMono::GetInst();
    engine::EngineHost::dispatchAppPause(true);
    EXPECT_EQ(KeySaver::getI("game_res_check_pause_9"), 0);  // no check pending: untouched
    engine::EngineHost::dispatchAppPause(false);
    KeySaver::setI("game_res_check_flag_9", 1);
    engine::EngineHost::dispatchAppPause(true);
    EXPECT_EQ(KeySaver::getI("game_res_check_pause_9"), 1);
    engine::EngineHost::dispatchAppPause(false);
    EXPECT_EQ(KeySaver::getI("game_res_check_pause_9"), 0);
}

TEST_F(GlobalMonoTest, QuitAsksOnceThenPasses) {
    EXPECT_FALSE(GlobalMono::onQuit());
    GlobalMono::quitFlag = 1;
    EXPECT_TRUE(GlobalMono::onQuit());
}

class ReturningRunner : public Lua_LogicRunner {
public:
    void returnToLobby() override { ++returned; }
    int returned = 0;
};

TEST_F(GlobalMonoTest, LongAbsenceInsideAGameGoesBackToTheLobby) {
    GlobalMono::GetInst();
    auto* holder = engine::SceneObject::create("Runner");
    holder->setActive(false);  // nothing of the runner starts
    auto* runner = holder->add<ReturningRunner>();
    Lua_GameLogic logic;
    runner->gameLogic = &logic;
    Lua_LogicRunner::_self = runner;
    AppInfo::iGameId = 57;
    away(1801);
    EXPECT_EQ(runner->returned, 1);
    EXPECT_TRUE(logic.tokenInvalid);
    EXPECT_FALSE(GlobalMono::autoLogin);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "");
    Lua_LogicRunner::_self = {};
    runner->gameLogic = nullptr;
}

}  // namespace
}  // namespace frametest
