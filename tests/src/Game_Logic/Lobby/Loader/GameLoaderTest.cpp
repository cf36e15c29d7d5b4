/*
 * Exercises the lobby's game loader registry, its script bindings, the settings file and two scene
 * components on top of the shared hall fixture. The registry, level and localized texts are static
 * state, so the fixture puts them into a known condition before a test body runs and empties the
 * registry afterwards. Loading a game is observed through the registered callbacks, the message
 * box and AppInfo. Time-dependent components are advanced by stepping the host with fixed frame
 * lengths.
 */
#include "src/Game_Logic/Base/HallFixture.h"

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_GameLoader.h"
#include "Game_Logic/Lobby/Lb_Records.h"
#include "Game_Logic/Lobby/Lb_SDCdConf.h"
#include "Game_Logic/Lobby/Lb_SceneHelpers.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

using S = HallServices;

class LobbyLoader : public halltest::HallTest {
protected:
    LobbyLoader() {
        registerLobbyBindings();
        // Static map: loaders left by an earlier test in the same process would break the checks
        // that it is empty.
        Lb_GameLoader::m_mapAllLoaders.clear();
        Lb_GameLoader::m_eLevel = Lb_GameLoader::NULL_;
        LocalizationHelper::SetData("lobby_test", "[0]\nlobby.msgbox.game.close=closed\n");
        S::setPackerGameId = [this](int32_t id) { packerIds.push_back(id); };
        engine::Scenes::registerBuilder("LOBBY_Main", [] {});
    }
    // Registered lambdas capture locals of the test body by reference, so they must not stay in
    // the static map once the test has ended.
    ~LobbyLoader() override { Lb_GameLoader::m_mapAllLoaders.clear(); }

    std::vector<int32_t> packerIds;
};

TEST_F(LobbyLoader, RegistryAddsReplacesAndRemoves) {
    std::vector<std::string> calls;
    Lb_GameLoader::registerGameLoader(7, nullptr);  // a null loader for a new id is ignored
    EXPECT_TRUE(Lb_GameLoader::m_mapAllLoaders.empty());
    Lb_GameLoader::registerGameLoader(7, [&] { calls.push_back("first"); });
    Lb_GameLoader::registerGameLoader(7, [&] { calls.push_back("second"); });
    // The second registration for id 7 replaced the first, so a single load runs only "second".
    Lb_GameLoader::loadGame(7);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(AppInfo::iGameId, 7);
    EXPECT_EQ(Lb_GameLoader::getLevel(), Lb_GameLoader::GAME);
    EXPECT_TRUE(box.shown.empty());

    // Null for a known id erases its entry, so the next load finds no loader and shows the message
    // box.
    Lb_GameLoader::registerGameLoader(7, nullptr);
    EXPECT_TRUE(Lb_GameLoader::m_mapAllLoaders.empty());
    // The successful load left 7 here; back at 0, the check below can tell that the refused load
    // did not set it again.
    AppInfo::iGameId = 0;
    Lb_GameLoader::loadGame(7);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"closed"});
    EXPECT_EQ(AppInfo::iGameId, 0);  // nothing else changes
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(LobbyLoader, NegativeGameIdsReachThePackersAsZero) {
    Lb_GameLoader::changeGameId(-5);
    EXPECT_EQ(AppInfo::iGameId, -5);
    Lb_GameLoader::changeGameId(12);
    // AppInfo keeps the raw -5 while the packer hook gets 0 for it; 12 reaches the hook unchanged.
    EXPECT_EQ(packerIds, (std::vector<int32_t>{0, 12}));
}

TEST_F(LobbyLoader, ReturnToLobbyLoadsTheOldLobbySceneAndClearsTheGuide) {
    engine::appPrefs().setInt("lobby_force_guildf", 1);
    AppInfo::iGameId = 30;
    Lb_GameLoader::returnToLobbyGame(30);
    // The checks wait for one frame, so the scene load may be deferred until the next step.
    host.step(0.02);
    EXPECT_EQ(AppInfo::iGameId, 0);
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(engine::appPrefs().getInt("lobby_force_guildf", -1), 0);
    EXPECT_EQ(loaded, std::vector<std::string>{"LOBBY_Main"});
}

TEST_F(LobbyLoader, ScriptsRegisterAndLoadGames) {
    auto* lua = hallState();
    ASSERT_NE(lua, nullptr);
    ASSERT_TRUE(lua->doString(R"(
        hits = 0
        Lb_GameLoader.registerGameLoader(21, function() hits = hits + 1 end)
        Lb_GameLoader.loadGame(21)
        level = Lb_GameLoader.getLevel()
        name = Lb_GameInfo.getNameByGameId(110) .. "," .. Lb_GameInfo.getNameByGameId(5)
    )"));
    EXPECT_EQ(lua->global("hits").asInt(), 1);
    EXPECT_EQ(lua->global("level").asInt(), 3);
    // Id 110 has a name; id 5 yields the text "null" and not nil, which would make the script's
    // concatenation raise an error.
    EXPECT_EQ(lua->global("name").toString(), "kvq,null");
}

TEST_F(LobbyLoader, SettingsFileKeepsChangesInMemoryUntilFlushed) {
    const auto& files = engine::Platform::current().files();
    ASSERT_TRUE(files.writeAll("plain.ini", "[a]\nx=3\ny=hello\n").ok());
    Lb_SDCdConf conf("plain.ini");
    EXPECT_EQ(conf.GetInt("a", "x", 0), 3);
    EXPECT_EQ(conf.GetString("a", "y", ""), "hello");
    EXPECT_EQ(conf.GetInt("a", "z", 9), 9);
    conf.SetInt("b", "n", 42);
    EXPECT_EQ(*files.readText("plain.ini"), "[a]\nx=3\ny=hello\n");  // memory only
    conf.FlushConf();
    // A second object reads the file anew: n=42 shows that the flush reached the disk, x=3 that it
    // kept the old section.
    Lb_SDCdConf again("plain.ini");
    EXPECT_EQ(again.GetInt("b", "n", 0), 42);
    EXPECT_EQ(again.GetInt("a", "x", 0), 3);
}

TEST_F(LobbyLoader, MissingSettingsFileIsCreatedEmpty) {
    const auto& files = engine::Platform::current().files();
    { Lb_SDCdConf conf("new.ini"); }
    // The object above has already been destroyed at the end of its block, so this looks only at
    // what it left on disk.
    ASSERT_TRUE(files.exists("new.ini"));
    EXPECT_EQ(*files.readText("new.ini"), "");
}

TEST_F(LobbyLoader, DelayShowsTheObjectAfterItsTime) {
    auto* obj = engine::SceneObject::create("tip");
    auto* d = obj->add<Lb_Delay>();
    d->delayTime = 0.5f;
    host.step(0.02);
    EXPECT_FALSE(obj->activeSelf());
    // 20 frames bring the total to 21 * 0.02 = 0.42 s, still short of 0.5; the ten after that
    // reach 0.62 s.
    for (int i = 0; i < 20; ++i) host.step(0.02);
    EXPECT_FALSE(obj->activeSelf());
    for (int i = 0; i < 10; ++i) host.step(0.02);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(LobbyLoader, ParallaxFollowsTheScrollPositionOnlyWhenItMoves) {
    auto* root = engine::SceneObject::createWith<engine::RectTransform>("scroll");
    auto* view = root->add<engine::ScrollView>();
    auto* content = engine::SceneObject::createWith<engine::RectTransform>("content", root->transform());
    auto* contentRt = static_cast<engine::RectTransform*>(content->transform());
    // Content of 1000 in a view of 100 leaves 900 units to scroll, so a normalized position of 0.5
    // is a real offset.
    contentRt->setSizeDelta({1000, 100});
    static_cast<engine::RectTransform*>(root->transform())->setSizeDelta({100, 100});
    view->setContent(contentRt);
    auto* bg1 = engine::SceneObject::createWith<engine::RectTransform>("bg1");
    auto* bg2 = engine::SceneObject::createWith<engine::RectTransform>("bg2");
    auto* move = root->add<Lb_ScrollMove>();
    move->scrollRect = view;
    move->background = {static_cast<engine::RectTransform*>(bg1->transform()),
                        static_cast<engine::RectTransform*>(bg2->transform())};
    move->distance = {10.0f, 20.0f};
    host.step(0.02);
    view->setHorizontalNormalizedPosition(0.5f);
    host.step(0.02);
    // Read back instead of assumed; at exactly 0.5 the backgrounds would sit at -5 and -10, each
    // shifted against the scroll by its own distance.
    float x = view->horizontalNormalizedPosition();
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(bg1->transform())->anchoredPosition().x, -x * 10);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(bg2->transform())->anchoredPosition().x, -x * 20);
    // Unchanged position: a background moved by hand stays where it is.
    static_cast<engine::RectTransform*>(bg1->transform())->setAnchoredPosition({3, 3});
    host.step(0.02);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(bg1->transform())->anchoredPosition().x, 3);
}

}  // namespace
