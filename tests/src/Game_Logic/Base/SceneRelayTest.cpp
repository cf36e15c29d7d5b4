#include "HallFixture.h"

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Login/HallStartup.h"
#include "Game_Logic/Base/Ol/Ol_Loader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

using engine::lua::LuaHost;
using S = HallServices;

class SceneRelay : public halltest::HallTest {
protected:
    SceneRelay() {
        for (const char* name : {"login", "lobby", "login_wp", "game_entry", "ol_lobby", "ol_play"})
            engine::Scenes::registerBuilder(name, [] {});
        S::showLoadUi = [this](int32_t type) { loadTypes.push_back(type); };
        S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
            if (id == 77) return S::GameEntry{77, "g77", "game_entry", "play77"};
            if (id == 88) return S::GameEntry{88, "Ol88", " ol_lobby ", "\tol_play "};
            return std::nullopt;
        };
        S::recordByMac = [this](int32_t slot, int32_t v) { records.push_back("mac" + std::to_string(slot) + "=" + std::to_string(v)); return true; };
        S::recordByUserId = [this](int32_t slot, int32_t v) { records.push_back("uid" + std::to_string(slot) + "=" + std::to_string(v)); return true; };
        S::attributionEvent = [this](const std::string& name, const std::string& json) { events.push_back(name + " " + json); };
    }

    // The scenes loaded after the relay scene, with the time each was asked for.
    double timeOf(const std::string& scene) {
        for (size_t i = 0; i < loaded.size(); ++i)
            if (loaded[i] == scene) return loadTimes[i];
        return -1;
    }
    void frames(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            host.step(dt);
            while (loadTimes.size() < loaded.size()) loadTimes.push_back(engine::Time::timeAsDouble());
        }
    }

    std::vector<int32_t> loadTypes;
    std::vector<std::string> records;
    std::vector<std::string> events;
    std::vector<double> loadTimes;
};

TEST_F(SceneRelay, WaitsOneSecondThenPollsUntilTheStateIsClosed) {
    auto state = LuaHost::create();
    Lb_SceneReflect::reflectSceneName = "lobby";
    Lb_SceneReflect::waitForCloseLua = true;
    engine::Scenes::load(Lb_SceneReflect::kSceneName);
    frames(0.05);
    ASSERT_EQ(loaded, std::vector<std::string>{"scene_reflect"});
    double start = loadTimes[0];
    frames(2.0);
    EXPECT_EQ(loaded.size(), 1u);  // still waiting for the state
    double closedAt = engine::Time::timeAsDouble();
    state->close();
    frames(0.5);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], "lobby");
    // Seen at the next poll (0.2 s apart), loaded at the next frame start.
    EXPECT_GT(loadTimes[1], closedAt);
    EXPECT_LE(loadTimes[1] - closedAt, 0.2 + 2 * 0.05 + 1e-6);
    EXPECT_GT(closedAt - start, 2.0 - 1e-6);
    // The relay resets neither of its statics.
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "lobby");
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);
}

TEST_F(SceneRelay, WithoutWaitingTheRelayIgnoresAnOpenState) {
    auto state = LuaHost::create();
    Lb_SceneReflect::reflectSceneName = "lobby";
    Lb_SceneReflect::waitForCloseLua = false;
    engine::Scenes::load(Lb_SceneReflect::kSceneName);
    frames(1.2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"scene_reflect", "lobby"}));
    EXPECT_NEAR(loadTimes[1] - loadTimes[0], 1.05, 0.051);
}

TEST_F(SceneRelay, ReturnToLoginWithFalseStillWaitsForTheState) {
    S::setStep(S::kChatClose, [] {});
    host.step(0.02);
    Bs_LuaManager::getInst();  // the hall state exists
    host.step(0.02);
    auto game = LuaHost::create();  // and a game state is current
    Bs_GameLoader::returnToLogin(false);
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "login");
    EXPECT_EQ(loadTypes, std::vector<int32_t>{Bs_GameLoader::TYPE_BACK_LOGIN});
    frames(3.0);
    EXPECT_EQ(timeOf("login"), -1);
    game->close();
    frames(0.5);
    EXPECT_NE(timeOf("login"), -1);
}

TEST_F(SceneRelay, ClearingRunsItsStepsInOrder) {
    S::hasSocialLogin = [] { return true; };
    S::clearTrace();
    Bs_GameLoader::clearSomething();
    const std::vector<std::string> full = {
        "prefs.save", "luamanager.destroy", "websocket.clear", "tweens.kill", "http.clearHandler",
        "bundleutr.clearUtrCallback", "gameicon.clearCallback", "chat.clearCallback", "bull.clearTweener",
        "social.dropCallback", "assetcache.clearAll", "assetloader.clearManifest"};
    EXPECT_EQ(S::trace(), full);

    // Without a social-login record its step is skipped; the game-lobby loader keeps the WebSocket.
    S::hasSocialLogin = [] { return false; };
    AppInfo::iGameId = 88;
    S::clearTrace();
    Ol_Loader::loadLobby();
    std::vector<std::string> ol = full;
    ol.erase(std::find(ol.begin(), ol.end(), "websocket.clear"));
    ol.erase(std::find(ol.begin(), ol.end(), "social.dropCallback"));
    EXPECT_EQ(S::trace(), ol);
}

TEST_F(SceneRelay, ReturnToLoginLogsOutClearsThenClosesTheChat) {
    S::socialAccessToken = [] { return std::string("token"); };
    S::clearTrace();
    Lb_SceneReflect::onReady = [] {};
    Bs_GameLoader::returnToLogin(true);
    const auto& t = S::trace();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.front(), "social.logout");
    EXPECT_EQ(t[1], "prefs.save");
    EXPECT_EQ(t.back(), "chat.close");
    EXPECT_FALSE(Lb_SceneReflect::onReady);
}

TEST_F(SceneRelay, FishReturnToLoginPassesTheRelayTwice) {
    host.step(0.02);
    Bs_LuaManager::getInst();
    host.step(0.02);
    AppInfo::iGameId = 57;
    Bs_GameLoader::fishReturnToLogin();
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "lobby");
    EXPECT_TRUE(Lb_SceneReflect::onReady);
    frames(3.0);
    // First pass ran the action (no lobby), which cleared again and went to the login.
    EXPECT_EQ(loaded, (std::vector<std::string>{"scene_reflect", "scene_reflect", "login"}));
    EXPECT_EQ(loadTypes, (std::vector<int32_t>{Bs_GameLoader::TYPE_BACK_LOBBY, Bs_GameLoader::TYPE_BACK_LOGIN}));
    EXPECT_FALSE(Lb_SceneReflect::onReady);
    EXPECT_EQ(LuaHost::current(), nullptr);
}

TEST_F(SceneRelay, EnterToLobbyKeepsTheHallStateAndDoesNotPoll) {
    host.step(0.02);
    Bs_LuaManager* mgr = Bs_LuaManager::getInst();
    host.step(0.02);
    Lb_SceneReflect::onReady = [] {};
    S::clearTrace();
    Bs_GameLoader::enterToLobby();
    EXPECT_EQ(S::trace(), std::vector<std::string>{"prefs.save"});
    EXPECT_FALSE(Lb_SceneReflect::onReady);
    EXPECT_FALSE(Lb_SceneReflect::waitForCloseLua);
    EXPECT_EQ(S::loadUiPlaySound, 1);
    EXPECT_EQ(loadTypes, std::vector<int32_t>{Bs_GameLoader::TYPE_ENTER_LOBBY});
    frames(1.2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"scene_reflect", "lobby"}));
    EXPECT_NEAR(timeOf("lobby") - timeOf("scene_reflect"), 1.05, 0.051);
    EXPECT_EQ(Bs_LuaManager::getInst(), mgr);
    EXPECT_NE(mgr->m_pLuaSvr, nullptr);
}

TEST_F(SceneRelay, ReturnToLobbyFromAGameTurnsToLandscapeAndClears) {
    AppInfo::iGameId = 77;
    AppInfo::iRoomTypeId = 3;
    Lb_SceneReflect::onReady = [] {};
    S::clearTrace();
    Bs_GameLoader::returnToLobby();
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(S::trace().size(), 12u);  // its own save, then the clearing
    auto& screen = engine::Platform::current().screen;
    EXPECT_EQ(screen.requestedOrientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_FALSE(screen.allowPortrait);
    EXPECT_FALSE(screen.allowPortraitUpsideDown);
    EXPECT_TRUE(screen.allowLandscapeLeft && screen.allowLandscapeRight);
    EXPECT_EQ(loadTypes, std::vector<int32_t>{Bs_GameLoader::TYPE_BACK_LOBBY});
    EXPECT_TRUE(Lb_SceneReflect::onReady);  // left as it is
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);
}

TEST_F(SceneRelay, LoadGameRecordsAndEntersTheGame) {
    S::loadUiByLoadFlag = 5;
    Bs_GameLoader::loadGame(77);
    EXPECT_EQ(records, (std::vector<std::string>{"mac0=55", "uid1=15"}));
    EXPECT_EQ(AppInfo::iGameId, 77);
    EXPECT_EQ(S::loadUiByLoadFlag, 0);
    EXPECT_EQ(loadTypes, std::vector<int32_t>{Bs_GameLoader::TYPE_ENTER_GAME});
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "game_entry");
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);
    frames(1.2);
    EXPECT_NE(timeOf("game_entry"), -1);
}

// With the hall's own steps, entering a game stops the hall's tweens and
// forgets its HTTP reply handlers.
TEST_F(SceneRelay, EnteringAGameKillsTheTweensAndDropsTheHallsHttpHandlers) {
    const auto games = S::findGame.function();
    const auto loadUi = S::showLoadUi.function();
    installHallHooks();
    S::findGame = games;  // the fixture's game list and loading screen
    S::showLoadUi = loadUi;
    float value = 0;
    auto tween = engine::Tweens::to<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 10.0f);
    host.step(0.05);
    ASSERT_EQ(engine::Tweens::activeCount(), 1);
    Bs_GlobalHttpLogic::getInst()->addHandler(7, [](const auto&, const auto&) {});
    Bs_GameLoader::loadGame(77);
    EXPECT_EQ(engine::Tweens::activeCount(), 0);
    EXPECT_FALSE(Bs_GlobalHttpLogic::getInst()->hasHandler(7));
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "game_entry");
}

TEST_F(SceneRelay, UnknownGameShowsTheBoxAndChangesNothing) {
    AppInfo::iGameId = 0;
    Lb_SceneReflect::reflectSceneName = "before";
    S::clearTrace();
    Bs_GameLoader::loadGame(4242);
    EXPECT_EQ(records, (std::vector<std::string>{"mac0=55", "uid1=15", "mac0=56", "uid1=16"}));
    EXPECT_EQ(box.messages(), std::vector<std::string>{"lobby.game.config.not.found 4242"});
    ASSERT_TRUE(box.shown.back().ok);  // an OK that does nothing
    box.shown.back().ok();
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "before");
    EXPECT_TRUE(S::trace().empty());
    EXPECT_FALSE(engine::Scenes::switchPending());
    // changeGame: the same box, no records.
    records.clear();
    Bs_GameLoader::changeGame(4243);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(box.messages().back(), "lobby.game.config.not.found 4243");
}

TEST_F(SceneRelay, ChangeGameSkipsRecordsReportAndLoadFlag) {
    S::loadUiByLoadFlag = 5;
    Bs_GameLoader::changeGame(77);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(S::loadUiByLoadFlag, 5);
    EXPECT_EQ(AppInfo::iGameId, 77);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "game_entry");
}

TEST_F(SceneRelay, PlayReportOncePerStoredDayWindow) {
    // 2023-11-14 22:13:20 UTC, local zone +8.
    engine::WallClock::setEpochUnixMs(1'700'000'000'000);
    engine::WallClock::setZoneOffsetMinutes(480);
    auto restore = engine::scopeGuard([] { engine::WallClock::useSystem(); });
    AppInfo::iUserId = 321;
    const std::string key = "last_play_game_time_321";
    // Local seconds since 0001-01-01, low 32 bits read as signed.
    auto nowStored = [] {
        int64_t s = engine::WallClock::localTicks() / engine::WallClock::kTicksPerSecond;
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(s)));
    };
    Bs_GameLoader::recordPlayGame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "play_game {\"user_id\":\"321\"}");
    int32_t first = nowStored();
    EXPECT_EQ(S::getKey(key), first);
    engine::WallClock::advance(60);  // same window
    Bs_GameLoader::recordPlayGame();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(S::getKey(key), first);
    // A day later the stored count is in another window: reported and overwritten.
    engine::WallClock::advance(86400);
    Bs_GameLoader::recordPlayGame();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(S::getKey(key), nowStored());
    EXPECT_NE(S::getKey(key), first);
}

TEST_F(SceneRelay, ReloadAndTestLogin) {
    AppInfo::iGameId = 9;
    AppInfo::iRoomTypeId = 4;
    S::clearTrace();
    Bs_GameLoader::reloadLobby();
    EXPECT_EQ(S::trace().size(), 11u);
    EXPECT_EQ(AppInfo::iGameId, 9);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "lobby");
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);

    S::clearTrace();
    Bs_GameLoader::returnToTestLogin();
    EXPECT_EQ(S::trace(), std::vector<std::string>{"prefs.save"});
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    host.step(0.02);
    EXPECT_EQ(loaded.back(), "login_wp");  // directly, no relay
    EXPECT_EQ(loadTypes, (std::vector<int32_t>{0, 0}));
}

TEST_F(SceneRelay, ChangeGameIdWritesZeroForIdsBelowOne) {
    std::vector<int32_t> packer;
    S::setPackerGameId = [&](int32_t g) { packer.push_back(g); };
    for (int32_t id : {291, 1, 0, -5}) Bs_GameLoader::changeGameId(id);
    EXPECT_EQ(packer, (std::vector<int32_t>{291, 1, 0, 0}));
    EXPECT_EQ(AppInfo::iGameId, -5);
}

TEST_F(SceneRelay, GameLobbyLoaderUsesTrimmedScenesAndResetsTheRoom) {
    AppInfo::iGameId = 88;
    AppInfo::iRoomTypeId = 6;
    Ol_Loader::loadLobby();
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "ol_lobby");
    EXPECT_TRUE(Lb_SceneReflect::waitForCloseLua);
    Ol_Loader::loadGame();
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "ol_play");
    EXPECT_EQ(loadTypes, (std::vector<int32_t>{1, 1}));
    AppInfo::iRoomTypeId = 6;
    Ol_Loader::ReturnToLobby();
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "lobby");
}

}  // namespace
