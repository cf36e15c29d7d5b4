// The second fishing game's global data, its hall entry, scene switches,
// asset loader and staged configuration load.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_ConfigManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using D = RiZoda1_GlobalData;
using L = RiZoda1_Loader;
using S = HallServices;

// The clearing steps of a scene switch in the order they must run. Tests compare the whole trace
// with this list, so a missing, extra or moved step fails them.
const std::vector<std::string> kClearing = {
    "prefs.save",           "luamanager.destroy",      "websocket.clear",         "tweens.kill",
    "http.clearHandler",    "bundleutr.clearUtrCallback", "gameicon.clearCallback", "chat.clearCallback",
    "bull.clearTweener",    "assetcache.clearAll",     "assetloader.clearManifest"};

// Replaces the loading screen and the synchronous asset load with recorders and lookups, so that a
// scene switch can be followed step by step. The hall's trace tells what was cleared, shows tells
// when the loading screen was asked for, and scene() tells where the switch ended.
class RiZoda1ShellGlobal : public ::testing::Test {
protected:
    RiZoda1ShellGlobal() {
        engine::Platform::reset().setSandbox(sandbox.path());
        S::reset();
        registerRiZoda1ShellBindings();
        D::values = {};
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
        // The builders are empty; the scenes need just a name that can become the active one.
        for (const char* scene : {"rizoda1_lobby", "by_game", "rz_game", "scene_reflect", "other"})
            engine::Scenes::registerBuilder(scene, [] {});
        // Also notes how long the trace is at this moment, which lets a test prove that the
        // clearing was finished before the screen was shown. Since this only records, the hall's
        // entry is not run again by a switch.
        S::showLoadUi = [this](int32_t type) { shows.push_back({type, S::loadUiByLoadFlag, S::trace().size()}); };
        RiZoda1_AssetLoader::loadSync = [this](const std::string& name) -> engine::AssetPtr {
            auto it = assets.find(name);
            // A name that is not in the map gives null, the same as an asset that cannot be found.
            return it == assets.end() ? nullptr : it->second;
        };
        // Drops steps recorded during the setup, so a test's trace starts empty.
        S::clearTrace();
    }
    // Hooks, stages and global values are static, and several hold lambdas that capture this
    // fixture. They are emptied here so that none is called after the fixture is gone.
    ~RiZoda1ShellGlobal() override {
        RiZoda1_AssetLoader::loadSync = {};
        RiZoda1_AssetLoader::loadAsync = {};
        RiZoda1_AssetLoader::g_pLoader.reset();
        RiZoda1_ConfigManager::stages = {};
        D::values = {};
        S::reset();
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
        AssetCache::setUseAssetBundle(false);
    }
    std::string scene() {
        // Runs one frame before reading the name, so that a switch asked for just before has time
        // to take effect.
        host.step(0.02);
        return engine::Scenes::activeName();
    }

    struct Shown {
        int32_t type;
        int32_t byLoadFlag;
        size_t stepsBefore;
    };
    testsupport::TempDir sandbox{"rizoda1_shell"};
    engine::EngineHost host;
    std::vector<Shown> shows;
    std::map<std::string, engine::AssetPtr> assets;
};

TEST_F(RiZoda1ShellGlobal, InitByTakesDepthControlFromTheHallsCurrentGame) {
    // The hall's current game decides the depth values. With 550 the control is off and the
    // distances are 100 and 100; with 56, or with no game at all, it is on with 20 and 13, and the
    // upper depth difference grows from 2 to 9.
    struct Case {
        int32_t hallGame;
        bool control;
        float minDis;
        int32_t disPara;
        float minDiff, maxDiff;
    } cases[] = {{550, false, 100.0f, 100, -2.0f, 2.0f}, {56, true, 20.0f, 13, -2.0f, 9.0f}, {0, true, 20.0f, 13, -2.0f, 9.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hallGame);
        AppInfo::iGameId = c.hallGame;
        D::InitBy("rz", 550);  // the argument does not choose
        EXPECT_EQ(D::strGamePath, "rz");
        // The id argument is still stored, even though it has no say in the depth values.
        EXPECT_EQ(D::GAME_ID, 550);
        EXPECT_EQ(D::bUseControlDepth, c.control);
        EXPECT_FLOAT_EQ(D::fMinDis, c.minDis);
        EXPECT_EQ(D::iDisPara, c.disPara);
        EXPECT_FLOAT_EQ(D::fMinDiffDepth, c.minDiff);
        EXPECT_FLOAT_EQ(D::fMaxDiffDepth, c.maxDiff);
    }
}

TEST_F(RiZoda1ShellGlobal, LobbyAndGameNeedTheHallInThisGame) {
    // Being in this game takes the hall's id to equal GAME_ID; the room type then tells lobby from
    // game. So 56 with room 0 is the lobby, 56 with room 3 is the game, and 550 with room 3 is
    // neither.
    struct Case {
        int32_t hallGame, roomType;
        bool lobby, game;
    } cases[] = {{56, 0, true, false}, {56, 3, false, true}, {550, 0, false, false}, {550, 3, false, false}, {0, 0, false, false}};
    D::GAME_ID = 56;
    for (const auto& c : cases) {
        AppInfo::iGameId = c.hallGame;
        AppInfo::iRoomTypeId = c.roomType;
        EXPECT_EQ(D::inByLobby(), c.lobby) << c.hallGame << "/" << c.roomType;
        EXPECT_EQ(D::inByGame(), c.game) << c.hallGame << "/" << c.roomType;
    }
}

TEST_F(RiZoda1ShellGlobal, TheHallEntryServesEveryFishingGameButTheFirstAndTheLargest) {
    using Anim = RiZoda1_FishAnimManage;
    // Serves as a marker: an entry into game 56 swaps these names for the other set, so the array
    // shows whether the entry ran.
    Anim::actNameArr_FishAniAct = Anim::ActNames550();
    std::vector<int32_t> passedOn;
    // This assignment throws away the hook that the fixture registered, which is why the bindings
    // are registered once more below. They keep this one behind them and hand on the ids they do
    // not serve.
    S::initFishGame = [&](int32_t id, const std::string&) { passedOn.push_back(id); };
    registerRiZoda1ShellBindings();  // installs in front of the hook already there
    AppInfo::iGameId = 56;
    S::initFishGame(56, "rz");
    EXPECT_EQ(D::GAME_ID, 56);
    EXPECT_EQ(D::strGamePath, "rz");
    EXPECT_TRUE(D::bUseControlDepth);
    EXPECT_EQ(Anim::actNameArr_FishAniAct, Anim::ActNamesOther());  // the action names of game 56
    Anim::actNameArr_FishAniAct = Anim::ActNames550();
    S::initFishGame(550, "by");
    S::initFishGame(57, "big");
    EXPECT_EQ(D::GAME_ID, 56);
    EXPECT_EQ(D::strGamePath, "rz");
    EXPECT_EQ(Anim::actNameArr_FishAniAct, Anim::ActNames550());  // not entered again
    // Game 56 is missing from the list because the entry handled it itself; the other two were
    // passed on and left the globals alone.
    EXPECT_EQ(passedOn, (std::vector<int32_t>{550, 57}));
}

TEST_F(RiZoda1ShellGlobal, TheHallsEnterGameScreenRunsTheEntry) {
    Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
    auto* hall = Bs_GlobalData::current();
    hall->byGameId = engine::Array<std::string>{"550", "56", "57"};
    // The row ties game 56 to the path rz. The hall's screen looks the path up here, since the
    // test itself passes just the game id.
    hall->gameInfo()->parseGameList("ver:1\nx\t56\trz\t1\t0\t1\t0\tscene\t1\t1\t0\t1\t0\n", 0, false);
    using Anim = RiZoda1_FishAnimManage;
    Anim::actNameArr_FishAniAct = Anim::ActNames550();
    AppInfo::iGameId = 56;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    // The general enter-game request is turned into the fishing game's own load type on the way.
    EXPECT_EQ(Bs_LoadUi::loadType, Bs_LoadUi::TYPE_ENTER_BUYU_NEW);
    EXPECT_EQ(D::GAME_ID, 56);
    EXPECT_EQ(D::strGamePath, "rz");
    EXPECT_EQ(Anim::actNameArr_FishAniAct, Anim::ActNamesOther());
    Anim::actNameArr_FishAniAct = Anim::ActNames550();
    AppInfo::iGameId = 57;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);  // the largest fishing game: not this game's entry
    EXPECT_EQ(D::GAME_ID, 56);
    EXPECT_EQ(Anim::actNameArr_FishAniAct, Anim::ActNames550());
    // The screen and the hall data are static, so both are put back for the tests that follow.
    Bs_LoadUi::reset();
    Bs_GlobalData::setCurrent(nullptr);
}

TEST_F(RiZoda1ShellGlobal, SwitchesClearTheHallStateThenShowTheLoadingScreen) {
    AppInfo::iGameId = 56;
    AppInfo::iRoomTypeId = 4;
    D::selectedRoomType = 4;
    // Both flags start false, so finding them true after the switches proves that the switches set
    // them.
    D::firstEnterBy = false;
    D::needGetProp = false;
    struct Case {
        const char* name;
        void (*call)();
        const char* scene;
        int32_t byLoadFlag;
        // The order of the cases matters. loadGame keeps room type 4 and has to run first, because
        // the lobby switches set both room types to 0.
        int32_t roomType;  // selectedRoomType and the hall's room type after the call
    } cases[] = {
        {"loadGame before InitBy", &L::loadGame, "by_game", 1, 4},
        {"loadLobby", &L::loadLobby, "rizoda1_lobby", 2, 0},
        {"loadBy", &L::loadBy, "rizoda1_lobby", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shows.clear();
        S::clearTrace();
        c.call();
        EXPECT_EQ(S::trace(), kClearing);
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].type, 1);  // enter game: the hall runs this game's entry again
        EXPECT_EQ(shows[0].byLoadFlag, c.byLoadFlag);
        // The screen was asked for after the last clearing step, not in the middle of them.
        EXPECT_EQ(shows[0].stepsBefore, kClearing.size());
        EXPECT_EQ(D::selectedRoomType, c.roomType);
        EXPECT_EQ(AppInfo::iRoomTypeId, c.roomType);
        EXPECT_EQ(scene(), c.scene);
    }
    EXPECT_TRUE(D::firstEnterBy);
    EXPECT_TRUE(D::needGetProp);

    // The game scene is named after the path, so rz leads to rz_game. The lobby scene has a fixed
    // name, as the check with another path shows.
    D::strGamePath = "rz";
    L::loadGame();
    EXPECT_EQ(scene(), "rz_game");
    D::strGamePath = "elsewhere";
    L::loadLobby();
    EXPECT_EQ(scene(), "rizoda1_lobby");  // whatever the path holds
}

TEST_F(RiZoda1ShellGlobal, ReturnToLobbyLeavesTheClearingToTheHall) {
    AppInfo::iGameId = 56;
    AppInfo::iRoomTypeId = 2;
    D::selectedRoomType = 2;
    L::ReturnToLobby();
    EXPECT_EQ(S::loadUiByLoadFlag, 3);
    EXPECT_EQ(D::selectedRoomType, 0);
    EXPECT_EQ(AppInfo::iGameId, 0);
    EXPECT_EQ(AppInfo::iRoomTypeId, 0);
    // The list starts with prefs.save as well, so the save stands in the trace twice in a row,
    // twelve steps in all.
    std::vector<std::string> expected = {"prefs.save"};  // the hall's own save, then its clearing
    expected.insert(expected.end(), kClearing.begin(), kClearing.end());
    EXPECT_EQ(S::trace(), expected);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].type, Bs_GameLoader::TYPE_BACK_LOBBY);
    // The way back goes through an in-between scene: scene_reflect becomes active, and the relay
    // holds the name of the scene to go on to.
    EXPECT_EQ(Bs_GameLoader::relay.reflectSceneName, "lobby");
    EXPECT_EQ(scene(), "scene_reflect");
}

TEST_F(RiZoda1ShellGlobal, LoadingAfterTheScreenShowsWaitsAtMostTenFrames) {
    auto* timers = Utilities::TimerHelper::getInst();
    // The task runs up to its first wait as soon as it is started. Nothing holds the screen here,
    // so a single frame is enough for the clearing to run.
    timers->startTask(L::loadLobbyAfterLoadingVisible("other"));
    EXPECT_TRUE(S::trace().empty());  // waits for the end of the frame
    host.step(0.02);
    EXPECT_EQ(S::trace(), kClearing);
    EXPECT_EQ(scene(), "other");
}

TEST_F(RiZoda1ShellGlobal, LoadingAfterTheScreenShowsGivesUpWaitingAfterTenFrames) {
    engine::Ref<Bs_LoadUi> screen(Bs_LoadUi::Instance());
    auto* timers = Utilities::TimerHelper::getInst();
    // Holds the screen waiting for the device to turn, ahead of the loader in every frame.
    engine::TaskHandle holder = timers->startTask([](engine::Ref<Bs_LoadUi> ui) -> engine::Task {
        // The screen comes in as a parameter, which is copied into the coroutine's frame. A
        // capture would live in the temporary lambda and be gone once the statement ends, while
        // this loop goes on.
        for (;;) {
            if (ui) ui->m_iShowFlag = 1;
            co_await engine::nextFrame();
        }
    }(screen));
    // Started after the holder, so in each frame the flag is set again before the loader looks at
    // it.
    timers->startTask(L::loadLobbyAfterLoadingVisible("other"));
    int frames = 0;
    // The limit of 30 ends the loop even if the loader never gives up, so the test fails instead
    // of hanging.
    while (S::trace().empty() && frames < 30) {
        host.step(0.02);
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(S::trace(), kClearing);
    // The holder loops without end and has to be stopped by hand.
    timers->stopTask(holder);
    Bs_LoadUi::reset();
}

TEST_F(RiZoda1ShellGlobal, AssetLoaderLogsMissesAndCallsBackOnce) {
    testsupport::LogCapture log;
    auto clip = std::make_shared<engine::AudioClip>("a", 1.0f, 1, 8000);
    assets["rz/music/a"] = clip;
    auto* loader = RiZoda1_AssetLoader::sharedInst();
    EXPECT_EQ(RiZoda1_AssetLoader::sharedInst(), loader);
    EXPECT_EQ(loader->Load("rz/music/a"), clip);
    EXPECT_EQ(loader->Load("rz/music/none"), nullptr);
    // The hit before it logged nothing under this name; the miss returns null and logs one error.
    EXPECT_EQ(log.count(engine::log::Level::Error, "rz/music/none"), 1);

    // Through the shared asset cache: a miss is answered in a later frame.
    engine::Platform::current().scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath",
                                                            sandbox.path().string());
    // With the stub gone, the load takes the normal route through the cache.
    RiZoda1_AssetLoader::loadSync = {};
    int calls = 0;
    // Starts as a real asset, so a null at the end proves that the callback ran and delivered the
    // miss.
    engine::AssetPtr got = clip;
    loader->LoadAsync("rz/nothing/here", [&](engine::AssetPtr asset) {
        ++calls;
        got = asset;
    });
    // Goes on for several frames, so that a second call of the callback would be counted too.
    for (int i = 0; i < 5; ++i) host.step(0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "rz/nothing/here"), 1);
}

TEST_F(RiZoda1ShellGlobal, CloseDropsTheGamesCacheAndALaterLoaderIsNew) {
    RiZoda1_AssetLoader::Close();  // none made: nothing
    EXPECT_EQ(RiZoda1_AssetLoader::g_pLoader, nullptr);
    auto* first = RiZoda1_AssetLoader::sharedInst();
    // The reference reads null once its object is destroyed. It shows that Close really destroys
    // the loader and does not just forget the pointer.
    engine::Ref<RiZoda1_AssetLoader> firstRef(first);
    D::strGamePath = "rz";
    RiZoda1_AssetLoader::Close();
    EXPECT_EQ(firstRef.get(), nullptr);
    EXPECT_NE(RiZoda1_AssetLoader::sharedInst(), nullptr);
}

TEST_F(RiZoda1ShellGlobal, ConfigLoadReadsOneTablePerFrameAndGoesOnPastAFailingTable) {
    testsupport::LogCapture log;
    assets["rz/config"] = std::make_shared<engine::DataAsset>("config", "RiZoda1_PersistData", "{}", engine::ByteBuffer{});
    std::vector<std::pair<std::string, int>> order;
    auto reader = [&](const char* name, bool fail = false) {
        // The name and the failure flag are copied, because they are parameters that end when
        // reader returns. The list is shared by reference, so the stages all write to one record.
        return [&order, name, fail](const std::shared_ptr<engine::DataAsset>& data) {
            ASSERT_NE(data, nullptr);
            order.emplace_back(name, engine::Time::frameCount());
            // Thrown after the entry is noted, so the failing table still appears in the expected
            // order.
            if (fail) throw std::runtime_error("duplicate prop id 10301");
        };
    };
    auto& s = RiZoda1_ConfigManager::stages;
    s.fishProfiles = reader("fish");
    s.propManage = reader("prop", true);
    s.shopProfiles = reader("shop");
    s.skillProfiles = reader("skill");
    s.operationProfiles = reader("operation");
    s.betProfiles = reader("bet");
    s.levelProfiles = reader("level");
    s.lryProfiles = reader("lry");
    const int start = engine::Time::frameCount();
    Utilities::TimerHelper::getInst()->startTask(RiZoda1_ConfigManager::loadConfig("rz/config"));
    EXPECT_TRUE(order.empty());  // the asset at once, then one table per later frame
    for (int i = 0; i < 8; ++i) host.step(0.02);
    // Eight tables take six frames: fish to operation have one frame each, then bet, level and lry
    // share the frame start + 5. The failing prop table costs no extra frame, and shop follows in
    // the next one.
    std::vector<std::pair<std::string, int>> expected = {
        {"fish", start},          {"prop", start + 1}, {"shop", start + 2}, {"skill", start + 3},
        {"operation", start + 4}, {"bet", start + 5},  {"level", start + 5}, {"lry", start + 5}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(log.count(engine::log::Level::Error, "duplicate prop id 10301"), 1);
}

TEST_F(RiZoda1ShellGlobal, ConfigLoadWithoutItsDataParsesNothing) {
    testsupport::LogCapture log;
    // The asset exists, but its kind is not the RiZoda1_PersistData used by the successful load,
    // so it must be turned down like a missing one.
    assets["rz/wrong"] = std::make_shared<engine::DataAsset>("wrong", "OtherKind", "{}", engine::ByteBuffer{});
    int reads = 0;
    // Hooks on the first and the last table are enough to notice a load that starts anyway or
    // skips ahead to the end.
    RiZoda1_ConfigManager::stages.fishProfiles = [&](const auto&) { ++reads; };
    RiZoda1_ConfigManager::stages.lryProfiles = [&](const auto&) { ++reads; };
    for (const char* url : {"rz/missing", "rz/wrong"}) {
        Utilities::TimerHelper::getInst()->startTask(RiZoda1_ConfigManager::loadConfig(url));
        for (int i = 0; i < 8; ++i) host.step(0.02);
    }
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(log.count(engine::log::Level::Error, "rz/missing"), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "rz/wrong"), 1);
}

TEST_F(RiZoda1ShellGlobal, ScriptsReachTheGlobalsAndTheLoader) {
    testsupport::ScriptHost lua;
    // Differs on purpose from the 56 that the script passes: control has to come out false because
    // the hall's game is 550, while GAME_ID becomes 56.
    AppInfo::iGameId = 550;
    ASSERT_TRUE(lua.run(R"(
        RiZoda1_GlobalData.InitBy("rz", 56)
        RiZoda1_GlobalData.selectedRoomType = 7
        path = RiZoda1_GlobalData.strGamePath
        control = RiZoda1_GlobalData.bUseControlDepth
        frozen = RiZoda1_GlobalData.PROP_FROZEN_ID
        script = RiZoda1_EditorPath.FISH_SCRIPT_LOAD
        RiZoda1_Loader.loadGame()
    )"));
    EXPECT_EQ(lua.global("path").asString(), "rz");
    EXPECT_FALSE(lua.global("control").asBool());
    EXPECT_EQ(lua.global("frozen").asInt(), 10301);
    EXPECT_EQ(lua.global("script").asString(), "rizoda1/game/fish_script3d/");
    // The script's assignment has to land in the C++ value itself, not in a copy on the Lua side.
    EXPECT_EQ(D::selectedRoomType, 7);
    EXPECT_EQ(D::GAME_ID, 56);
    EXPECT_EQ(scene(), "rz_game");
}

}  // namespace
