// The game's scene switches and its asset loader.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_Loader.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Scenes.h"
#include "support/LogCapture.h"

namespace {

using D = QARV_GlobalData;
using L = QARV_Loader;
using S = HallServices;

// The tests compare the whole trace with this list, so a missing, repeated or reordered step fails
// them.
const std::vector<std::string> kClearing = {
    "prefs.save",        "luamanager.destroy",         "websocket.clear",        "tweens.kill",
    "http.clearHandler", "bundleutr.clearUtrCallback", "gameicon.clearCallback", "chat.clearCallback",
    "bull.clearTweener", "assetcache.clearAll",        "assetloader.clearManifest"};

// The scene switches work on static hall and game state, so the fixture resets it before and after
// each test. Hooks record the calls and serve assets from a map in place of the real services.
class QarvSceneLoader : public ::testing::Test {
protected:
    QarvSceneLoader() {
        S::reset();
        D::Reset();
        AppInfo::iGameId = 57;
        // Empty builders are enough, since the tests check only which scene becomes active and not
        // what it contains.
        for (const char* scene : {"torvekby1_lobby", "torvekby1_game", "scene_reflect"})
            engine::Scenes::registerBuilder(scene, [] {});
        // The length of the trace is stored at the moment the loading screen is requested, which
        // lets a test tell whether the clearing was already finished by then.
        S::showLoadUi = [this](int32_t type) { shows.push_back({type, S::loadUiByLoadFlag, S::trace().size()}); };
        QARV_AssetLoader::loadSync = [this](const std::string& name) -> engine::AssetPtr {
            auto it = assets.find(name);
            return it == assets.end() ? nullptr : it->second;
        };
        // Cleared last, so that the setup itself leaves no steps in the trace.
        S::clearTrace();
    }
    // The asset hook captures this and reads the assets map, so it must be emptied before the
    // members are destroyed.
    ~QarvSceneLoader() override {
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::loadAsync = {};
        QARV_AssetLoader::g_pLoader.reset();
        D::Reset();
        S::reset();
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
    }
    // A requested switch takes effect when a frame runs, so the name is read only after one step.
    std::string scene() {
        host.step(0.02);
        return engine::Scenes::activeName();
    }
    struct Shown {
        int32_t type;
        int32_t byLoadFlag;
        size_t stepsBefore;
    };
    testsupport::LogCapture quiet;
    engine::EngineHost host;
    std::vector<Shown> shows;
    std::map<std::string, engine::AssetPtr> assets;
};

// All three calls run the same eleven clearing steps and ask for the loading screen once. They
// differ in the flag, the target scene and the room: starting from room 3, loadGame leaves 3 while
// the two lobby loads leave 0.
TEST_F(QarvSceneLoader, GameScenesLoadDirectlyAfterTheHallStateIsCleared) {
    struct Case {
        const char* name;
        void (*call)();
        const char* scene;
        int32_t byLoadFlag;
        int32_t roomAfter;  // selectedRoomType and the app's room type
    } cases[] = {
        {"loadGame keeps the chosen room", &L::loadGame, "torvekby1_game", 1, 3},
        {"loadLobby", &L::loadLobby, "torvekby1_lobby", 2, 0},
        {"loadBy", &L::loadBy, "torvekby1_lobby", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round changes these values, so they are set again; otherwise the loads after
        // loadLobby would start from room 0 and could not show that they reset it.
        D::selectedRoomType = 3;
        AppInfo::iRoomTypeId = 3;
        D::values.firstEnterBy = false;
        shows.clear();
        S::clearTrace();
        c.call();
        EXPECT_EQ(S::trace(), kClearing);
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].byLoadFlag, c.byLoadFlag);
        // All eleven steps precede the loading screen, so the clearing cannot take down something
        // that screen has just set up.
        EXPECT_EQ(shows[0].stepsBefore, kClearing.size());
        EXPECT_EQ(D::selectedRoomType, c.roomAfter);
        EXPECT_EQ(AppInfo::iRoomTypeId, c.roomAfter);
        EXPECT_EQ(scene(), c.scene);
    }
    // The flag is set to false at the start of each round, so the true seen here comes from the
    // last one, loadBy.
    EXPECT_TRUE(D::values.firstEnterBy);
}

TEST_F(QarvSceneLoader, ReturnsToTheHallResetTheRoom) {
    for (auto* call : {&L::ReturnToLobby, &L::fishReturnToLogin}) {
        D::selectedRoomType = 2;
        // Zeroed each time, so the 3 expected below comes from this call and not from the previous
        // one.
        S::loadUiByLoadFlag = 0;
        call();
        EXPECT_EQ(S::loadUiByLoadFlag, 3);
        EXPECT_EQ(D::selectedRoomType, 0);
        EXPECT_EQ(Bs_GameLoader::relay.reflectSceneName, "lobby");
        // The return goes through an intermediate scene: scene_reflect becomes active, while the
        // relay holds the name of the lobby as the scene to go on to.
        EXPECT_EQ(scene(), "scene_reflect");
    }
    EXPECT_TRUE(Bs_GameLoader::relay.onReady);  // the login follows the lobby pass
    // The relay is static and the fixture does not reset it, so a callback left here would still
    // be set in the next test.
    Bs_GameLoader::relay.onReady.reset();
}

TEST_F(QarvSceneLoader, MissingFishPanelsAreQuietOnlyWhenLoadedAtOnce) {
    testsupport::LogCapture log;
    auto clip = std::make_shared<engine::AudioClip>("a", 1.0f, 1, 8000);
    assets["torvekby1/game/a"] = clip;
    auto* loader = QARV_AssetLoader::sharedInst();
    EXPECT_EQ(QARV_AssetLoader::sharedInst(), loader);
    EXPECT_EQ(loader->Load("torvekby1/game/a"), clip);
    // A missing fish panel gives null without an error on the synchronous path, whereas another
    // missing asset gives null and one error.
    EXPECT_EQ(loader->Load("fish/fishgame/game/fish_panel/p1"), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "fish_panel"), 0);
    EXPECT_EQ(loader->Load("torvekby1/game/none"), nullptr);
    EXPECT_EQ(log.count(engine::log::Level::Error, "torvekby1/game/none"), 1);

    QARV_AssetLoader::loadAsync = [](const std::string&, QARV_AssetLoader::AssetCallback cb) { cb(nullptr); };
    int calls = 0;
    // The asynchronous path does log a missing fish panel. The caller's callback still runs once,
    // with null, so code waiting for the asset gets an answer.
    loader->LoadAsync("fish/fishgame/game/fish_panel/p1", [&](engine::AssetPtr a) {
        ++calls;
        EXPECT_EQ(a, nullptr);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "fish_panel/p1"), 1);
}

TEST_F(QarvSceneLoader, CloseForgetsTheLoader) {
    // Closing must also work when this test has not yet asked for a loader.
    QARV_AssetLoader::Close();
    EXPECT_EQ(QARV_AssetLoader::g_pLoader, nullptr);
    engine::Ref<QARV_AssetLoader> first(QARV_AssetLoader::sharedInst());
    QARV_AssetLoader::Close();
    // The reference taken before Close reads null afterwards, so Close ends the loader itself and
    // does not just clear the static pointer.
    EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
