/*
 * Drives the static Bs_LoadUi loading screen from request to removal: choosing a visual for the
 * current game, waiting for the screen to turn, filling in texts and pictures, and hiding at once
 * or after a delay. A test first registers games, templates, texts or textures, sets
 * AppInfo::iGameId, calls Show and then reads loadType and the entries of s_dicLoadInfo. Bs_LoadUi
 * keeps its state in statics, so a later show within a test meets the objects that an earlier one
 * built. Time passes when a test steps the host, which is what turns the screen and ends a delayed
 * hide. The last tests reach the same screen through scripts and through HallServices.
 */
#include "UiFixture.h"

#include "Game_Logic/Base/HallPresentationHooks.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace {

// A fishing game's own loading template: its visual under "main_loading/root1".
constexpr const char* kFishLoading = R"({ "format": "template/1",
  "root": { "name": "fish_loading", "children": [
    { "name": "camera", "components": [ { "type": "Camera" } ] },
    { "name": "main_loading", "active": false, "rect": {},
      "components": [ { "type": "Canvas" }, { "type": "ScreenScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720] } ],
      "children": [ { "name": "version", "rect": {}, "components": [ { "type": "Label" } ] },
        { "name": "root1", "rect": {}, "children": [
          { "name": "logo", "rect": {}, "children": [ { "name": "logo_bg", "rect": {}, "children": [
            { "name": "effect", "rect": {}, "children": [
              { "name": "eff_water_01", "rect": {}, "components": [ { "type": "Image" } ] },
              { "name": "eff_water_02", "rect": {}, "components": [ { "type": "Image" } ] },
              { "name": "eff_water_03", "rect": {}, "components": [ { "type": "Image" } ] } ] } ] } ] },
          { "name": "filled", "rect": {}, "children": [
            { "name": "bg", "rect": {}, "components": [ { "type": "Image" } ] },
            { "name": "mask", "rect": { "sizeDelta": [600, 20] }, "components": [ { "type": "Image" } ],
              "children": [ { "name": "effect", "rect": {} } ] },
            { "name": "num", "rect": {}, "components": [ { "type": "Label" } ] },
            { "name": "info", "rect": {}, "components": [ { "type": "Label" } ] } ] },
          { "name": "tips0", "rect": {}, "children": [ { "name": "info", "rect": {}, "components": [ { "type": "Label" } ] } ] }
        ] } ] } ] } })";

// Gives the fishing games 550, 56 and 57 one loading template apiece, with the same content under
// different paths, so that the cached objects can be counted by path.
class LoadUiTest : public uitest::UiTest {
protected:
    LoadUiTest() {
        // Records the call as "id:path", so game 57 leaves "57:fish57" and one string comparison
        // covers both arguments. The function captures this and may run only while the fixture
        // lives.
        fishInit = [this](int32_t id, const std::string& path) { inits.push_back(std::to_string(id) + ":" + path); };
        HallServices::initFishGame = fishInit;
        // The first entry spells out std::pair because the element type is deduced from it; the
        // bare braces after it convert to that type. For 56 the registered path becomes
        // "fish56/lobby/ui/fish56_loading".
        for (auto [id, path] : {std::pair{550, "fish550"}, {56, "fish56"}, {57, "fish57"}})
            addTemplate(std::string(path) + "/lobby/ui/" + path + "_loading", kFishLoading);
    }
    // Looks the visual up without creating anything. A type that has no entry and a type whose
    // entry is empty both give null, so asking about a type not yet shown is fine.
    engine::SceneObject* visualOf(int32_t type) {
        auto it = Bs_LoadUi::s_dicLoadInfo.find(type);
        return it == Bs_LoadUi::s_dicLoadInfo.end() || !it->second ? nullptr : it->second->sceneObject.get();
    }
    // Reads the visual's own active flag and not the state of its parents. A type without a visual
    // counts as not shown.
    bool shown(int32_t type) {
        auto* v = visualOf(type);
        return v && v->activeSelf();
    }
    std::function<void(int32_t, const std::string&)> fishInit;
    std::vector<std::string> inits;
};

// TYPE_ENTER_GAME is a request rather than a final type: Show replaces it by a concrete type,
// chosen from the current game, and leaves that in loadType.
TEST_F(LoadUiTest, EnterGamePicksTheTypeByGameAndOrientation) {
    addGame(550, "fish550", true, true);
    addGame(56, "fish56", true, true);
    addGame(57, "fish57", true, true);
    addGame(551, "fish551", true);  // not in the fishing list
    addGame(21, "slot21", true);
    addGame(22, "slot22", false);
    // An empty init means that initFishGame must not run. Game 550 is a fishing game and still
    // expects no call, while 56 and 57 expect one with their id and folder.
    const struct {
        int32_t game;
        int32_t type;
        const char* init;
    } cases[] = {
        {550, Bs_LoadUi::TYPE_ENTER_BUYU, ""},
        {57, Bs_LoadUi::TYPE_ENTER_TORVEKY1, "57:fish57"},
        {56, Bs_LoadUi::TYPE_ENTER_BUYU_NEW, "56:fish56"},
        {551, Bs_LoadUi::TYPE_ENTER_GAMEH, ""},
        {21, Bs_LoadUi::TYPE_ENTER_GAMEH, ""},
        {22, Bs_LoadUi::TYPE_ENTER_GAMEV, ""},
    };
    for (const auto& c : cases) {
        // Without this, front() would still hold the entry of the case before: game 56 would be
        // compared against "57:fish57".
        inits.clear();
        AppInfo::iGameId = c.game;
        Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
        EXPECT_EQ(Bs_LoadUi::loadType, c.type) << c.game;
        EXPECT_EQ(inits.empty() ? std::string() : inits.front(), c.init) << c.game;
        // Game 22 is a portrait game, so its visual appears after the screen has turned. For a
        // game that needs no turn the condition already holds.
        stepUntil([] { return !Bs_LoadUi::IsWaitingShowNow(); });
        EXPECT_TRUE(shown(c.type)) << c.game;
        // Hiding keeps the loaded objects, which the count after the loop relies on: three fishing
        // templates for 550, 57 and 56, plus one hall template shared by 551, 21 and 22, make 4.
        Bs_LoadUi::Hide();
        EXPECT_FALSE(shown(c.type)) << c.game;
    }
    // The fishing types share their game's template; the hall types one hall template.
    EXPECT_EQ(Bs_LoadUi::s_dicObjLoading.size(), 4u);
}

// Compares a show in the current orientation, which is immediate, with one that needs a turn and
// stays pending until the screen's sides have swapped.
TEST_F(LoadUiTest, AShowWaitsUntilTheScreenHasTurned) {
    addGame(22, "slot22", false);
    auto& screen = engine::Platform::current().screen;
    // The test must start in landscape; from a portrait screen, game 22 would need no turn and
    // there would be no wait to observe.
    ASSERT_GT(screen.width(), screen.height());
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_LOBBY);
    EXPECT_TRUE(shown(Bs_LoadUi::TYPE_ENTER_LOBBY));  // same orientation: at once
    EXPECT_FALSE(Bs_LoadUi::IsWaitingShowNow());

    AppInfo::iGameId = 22;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    // The type is settled in the Show call itself, ahead of the visual. Code that reads loadType
    // during the wait already sees the coming type.
    EXPECT_EQ(Bs_LoadUi::loadType, Bs_LoadUi::TYPE_ENTER_GAMEV);
    EXPECT_TRUE(Bs_LoadUi::IsWaitingShowNow());
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_ENTER_GAMEV));
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_ENTER_LOBBY));  // every other visual hid
    ASSERT_TRUE(stepUntil([] { return !Bs_LoadUi::IsWaitingShowNow(); }));
    EXPECT_GE(screen.height(), screen.width());
    EXPECT_TRUE(shown(Bs_LoadUi::TYPE_ENTER_GAMEV));
    // Automatic turning is allowed to portrait only from then on.
    EXPECT_EQ(screen.requestedOrientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(screen.allowPortrait);
    // With these three closed, upright portrait is the sole choice left to automatic turning, so
    // the screen can't swing back to landscape under a portrait game.
    EXPECT_FALSE(screen.allowLandscapeLeft || screen.allowLandscapeRight || screen.allowPortraitUpsideDown);
}

// A hide that arrives during the wait has no visible object to switch off. It must end the wait
// itself, or the visual would come up once the turn is done.
TEST_F(LoadUiTest, HideDuringAPendingShowCancelsIt) {
    addGame(22, "slot22", false);
    AppInfo::iGameId = 22;
    // Starts from a non-zero flag so that the reset to 0 made by Hide can be seen.
    Bs_LoadUi::byLoadFlag = 1;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    ASSERT_TRUE(Bs_LoadUi::IsWaitingShowNow());
    Bs_LoadUi::Hide();
    EXPECT_FALSE(Bs_LoadUi::IsWaitingShowNow());
    EXPECT_EQ(Bs_LoadUi::byLoadFlag, 0);
    // The turn already under way is not taken back: after 10 frames of 0.02 s the screen is
    // portrait, and the cancelled visual must still be hidden.
    host.stepFrames(10, 0.02);  // the device turns
    EXPECT_GE(engine::Platform::current().screen.height(), engine::Platform::current().screen.width());
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_ENTER_GAMEV));
}

// Covers both forms of the delayed hide: a delay of 0 acts inside the call, a positive one counts
// down as frames are stepped.
TEST_F(LoadUiTest, DelayedHideRunsOnGameTime) {
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOBBY);
    ASSERT_TRUE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    // No frame is stepped between this call and the check, so a zero delay can't be put off to the
    // next update.
    Bs_LoadUi::DelayHide(0);
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOBBY);
    Bs_LoadUi::DelayHide(1.5f);
    host.stepFrames(70, 0.02);  // 1.4 s
    EXPECT_TRUE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    // Ten more frames bring the total to 1.6 s, past the 1.5 s delay. The two checks at 1.4 s and
    // 1.6 s enclose the moment of hiding.
    host.stepFrames(10, 0.02);
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
}

TEST_F(LoadUiTest, TheEnterSoundPlaysOnceAndVisualsAreReused) {
    // A request for one playing: the next Show starts the clip and sets the flag back to 0, so a
    // caller must set it again for another sound.
    Bs_LoadUi::playSound = 1;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_LOBBY);
    engine::SceneObject* visual = visualOf(Bs_LoadUi::TYPE_ENTER_LOBBY);
    ASSERT_NE(visual, nullptr);
    // The clip is a sibling of the visual, not a child, so the search starts at the visual's
    // parent.
    auto* clip = visual->transform()->parent()->find("clip")->sceneObject()->get<engine::AudioSource>();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_FLOAT_EQ(clip->volume(), 0.8f);
    EXPECT_EQ(Bs_LoadUi::playSound, 0);
    // Silences the first playing, so that a clip found playing after the second Show could only
    // have been started by it.
    clip->stop();
    clip->clearCalls();
    Bs_LoadUi::Hide();
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_LOBBY);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(visualOf(Bs_LoadUi::TYPE_ENTER_LOBBY), visual);
    // Back to the login shares the login visual's template and child.
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOGIN);
    // The two types have separate entries in s_dicLoadInfo, yet both point at the same scene
    // object. That is why s_dicObjLoading, which holds the loaded templates, still has one
    // element.
    EXPECT_EQ(visualOf(Bs_LoadUi::TYPE_BACK_LOGIN), visual);
    EXPECT_EQ(Bs_LoadUi::s_dicObjLoading.size(), 1u);
    EXPECT_TRUE(Bs_LoadUi::s_dicObjLoading.begin()->second->keptAcrossScenes());
}

// Follows how one set of labels, bar and roll is filled differently depending on the agent, the
// load type and byLoadFlag.
TEST_F(LoadUiTest, TypeValuesFollowTheAgentAndTheLoadFlag) {
    useTexts({{"fish.loading.back.lobby", "back"}, {"fish.loading.enter.game1", "enter1"},
              {"fish.loading.enter.lobby", "to lobby"}, {"lobby.enter.tip", "tip0"}, {"login.load.tip", "wait"},
              {"slot.loading.back.lobby", "slot back"}});
    addGame(550, "fish550", true, true);
    setAgent(Bs_AgentConf::kDogAgent);
    AppInfo::iGameId = 550;
    // Flag 2 takes the text of "fish.loading.back.lobby", 1 and 3 share
    // "fish.loading.enter.game1", and 0 falls to "fish.loading.enter.lobby".
    const struct {
        int32_t flag;
        const char* text;
    } cases[] = {{2, "back"}, {1, "enter1"}, {3, "enter1"}, {0, "to lobby"}};
    for (const auto& c : cases) {
        // Has to be set in each round, because the Hide at the end of the previous round put it
        // back to 0.
        Bs_LoadUi::byLoadFlag = c.flag;
        Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
        auto info = Bs_LoadUi::GetLoadInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->txtTips0->text(), c.text) << c.flag;
        EXPECT_FALSE(info->txtProgress->enabled());
        Bs_LoadUi::Hide();
    }
    // Entering the lobby: the dog agent shows the bar and the lobby tip, not the roll.
    AppInfo::iGameId = 0;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_LOBBY);
    // Kept to the end of the test. Later shows refill the same labels and images, also when
    // returning to the login, so this entry shows their effect without being fetched again.
    auto lobby = Bs_LoadUi::GetLoadInfo();
    EXPECT_FALSE(lobby->objRoll->activeSelf());
    EXPECT_TRUE(lobby->imgProgress->enabled());
    EXPECT_EQ(lobby->txtTips0->text(), "tip0");
    EXPECT_EQ(lobby->txtProgressTip->text(), "wait");
    EXPECT_EQ(lobby->txtProgress->text(), "0%");
    EXPECT_FLOAT_EQ(lobby->imgProgress->fillAmount(), 0.0f);
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOBBY);
    // Here the text comes from the "slot.loading.back.lobby" key; the fishing key with the same
    // ending was used above, with game 550 and flag 2.
    EXPECT_EQ(Bs_LoadUi::GetLoadInfo()->txtTips0->text(), "slot back");
    // Any other agent: the roll and the numbers, without the bar.
    setAgent(1);
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_LOBBY);
    EXPECT_TRUE(lobby->objRoll->activeSelf());
    EXPECT_FALSE(lobby->imgProgress->enabled());
    EXPECT_TRUE(lobby->txtProgress->enabled());
    // Back to the login with the circle.
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOGIN);
    EXPECT_TRUE(lobby->objRoll->activeSelf());
    EXPECT_FALSE(lobby->txtProgress->enabled());
    EXPECT_TRUE(lobby->txtProgressTip->enabled());
}

// Checks the values read from a fishing template: the bar width, the start position of the bar's
// effect, the water images and the cameras.
TEST_F(LoadUiTest, FishingVisualsPlaceTheirWaterAndEffect) {
    addGame(57, "fish57", true, true);
    addGame(56, "fish56", true, true);
    const int32_t mask = engine::propertyId("_mask");
    AppInfo::iGameId = 57;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info);
    // The width is taken from the "mask" node of the template, whose sizeDelta is [600, 20].
    EXPECT_FLOAT_EQ(info->fProgressbarWidth, 600.0f);
    ASSERT_TRUE(info->rectProgressEffect);
    // At the start the effect lies one whole bar width to the left: a 600 wide mask gives x =
    // -600.
    EXPECT_EQ(info->rectProgressEffect->anchoredPosition(), (engine::Vector2{-600, 0}));
    Bs_LoadUi::showByEnterGameTip(3);
    // No texts are registered in this test, so the check looks just for the number and not for a
    // wording.
    EXPECT_NE(info->txtTips0->text().find('3'), std::string::npos);
    Bs_LoadUi::Hide();
    AppInfo::iGameId = 56;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto water = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(water && water->imgWater1);
    // The water images move their mask texture.
    water->imgWater1->setMaterial(std::make_shared<engine::Material>("ui/water"));
    Bs_LoadUi::SetLoadTextureOffset(water->imgWater1.get(), 0.25f);
    // The offset belongs to the "_mask" property and moves along y alone: 0.25 becomes {0, 0.25}.
    EXPECT_EQ(water->imgWater1->material()->textureOffset(mask), (engine::Vector2{0, 0.25f}));
    // The fishing cameras switch as a group.
    Bs_LoadUi::DisableLoadingCameras();
    for (auto& [path, obj] : Bs_LoadUi::s_dicObjLoading)
        EXPECT_FALSE(obj->getInChildren<engine::Camera>(true)->enabled()) << path;
    Bs_LoadUi::EnableLoadingCameras();
    for (auto& [path, obj] : Bs_LoadUi::s_dicObjLoading) EXPECT_TRUE(obj->getInChildren<engine::Camera>(true)->enabled());
}

// Uses the screen from a script by the same names as in C++. A failed assert raises an error in
// the script, which makes doString return false and fails the test.
TEST_F(LoadUiTest, ScriptsReachTheLoadingScreen) {
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString(R"(
        assert(Bs_LoadUi.TYPE_ENTER_TORVEKY1 == 10 and Bs_LoadUi.TYPE_BACK_LOGIN == 3)
        Bs_LoadUi.playSound = 0
        Bs_LoadUi.byLoadFlag = 2
        Bs_LoadUi.Show(Bs_LoadUi.TYPE_BACK_LOBBY)
        assert(Bs_LoadUi.loadType == 2)
        assert(not Bs_LoadUi.IsWaitingShowNow())
        Bs_LoadUi.DelayHide(0)
        assert(Bs_LoadUi.byLoadFlag == 0)
    )"));
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    lua->close();
}

}  // namespace

namespace {

// Goes through the function slots of HallServices, the way the hall reaches the loading screen,
// the message box and the lock bar without naming their classes.
TEST_F(LoadUiTest, TheHallShowsAndClearsThroughItsServices) {
    // Fills the slots used below, so it has to come before the first call through HallServices.
    installHallPresentationHooks();
    HallServices::showLoadUi(Bs_LoadUi::TYPE_BACK_LOBBY);
    EXPECT_TRUE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    HallServices::hideLoadUi();
    EXPECT_FALSE(shown(Bs_LoadUi::TYPE_BACK_LOBBY));
    Bs_MsgBox::LoadUI();
    CMsgBox::showWithMsg("one", [] {});
    // The second request waits behind the first. An empty list afterwards therefore proves that
    // the step drops waiting requests as well as hiding the box.
    CMsgBox::showWithMsg("two", [] {});
    HallServices::runStep(HallServices::kMsgBoxClearAndHide);
    EXPECT_FALSE(Bs_MsgBox::instance()->rootObject->activeSelf());
    EXPECT_TRUE(Bs_MsgBox::instance()->m_listAllRequest.empty());
    HallServices::lockScreen();
    ASSERT_NE(Bs_Lockbar::_instance.get(), nullptr);
    EXPECT_TRUE(Bs_Lockbar::_instance->rootObject->activeSelf());
    HallServices::unlockScreen();
    // Unlocking hides the bar but keeps it built, so the instance can still be read here.
    EXPECT_FALSE(Bs_Lockbar::_instance->rootObject->activeSelf());
}

// A plain game's visual is filled from two places: the logo from the lobby's shared icon folder by
// game id, the small icons from the game's own folder.
TEST_F(LoadUiTest, PlainGameVisualsShowTheGamesIconsAndTips) {
    // The keys end in the game id and a tip index: "21.0" fills the first info label and "21.1"
    // the second.
    useTexts({{"loading.game.item.tips.21.0", "first tip"}, {"loading.game.item.tips.21.1", "second tip"}});
    addGame(21, "slot21", true);
    // The two pictures differ in width, 200 against 40, so the width alone tells which one ended
    // up in an image.
    addTexture("lobby/gameicon_texture/game_21_d", 200, 200);
    addTexture("slot21/loading_icon/icon_1", 40, 40);
    AppInfo::iGameId = 21;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info && info->imgLogo && info->imgIcon1 && info->imgIcon2);
    EXPECT_EQ(info->imgLogo->sprite()->texture()->width(), 200);
    EXPECT_EQ(info->imgIcon1->sprite()->texture()->width(), 40);
    EXPECT_EQ(info->imgIcon2->sprite(), nullptr);  // no picture: the template's stays
    EXPECT_EQ(info->txtInfo1->text(), "first tip");
    EXPECT_EQ(info->txtInfo2->text(), "second tip");
    EXPECT_EQ(info->txtVersion->text(), "v1.2.3");
}

// A game's folder name is used as it is, whatever characters it holds.
TEST_F(LoadUiTest, TheGamesPicturesComeFromItsFolderAsNamed) {
    // The braces look like a format placeholder. If the path were made by formatting text that
    // already contains the folder, "{0}" could be replaced, and "slot{0}/loading_icon/icon_1"
    // would not be found.
    addGame(21, "slot{0}", true);
    addTexture("slot{0}/loading_icon/icon_1", 40, 40);
    AppInfo::iGameId = 21;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info && info->imgIcon1 && info->imgIcon1->sprite());
    EXPECT_EQ(info->imgIcon1->sprite()->texture()->width(), 40);
}

}  // namespace
