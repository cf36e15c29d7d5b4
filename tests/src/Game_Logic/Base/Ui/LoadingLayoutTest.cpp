/*
 * Checks the loading visual of a game that brings its own layout, stored as a Bs_GameLoadingItem
 * in the Bs_GameLoadingInfo singleton. The fixture puts a hand-made item in place for landscape
 * game 31 and registers portrait game 32 without one. Show then finds the item by the current game
 * id, picks the new kind of visual and copies the item's values to the name picture, the tip panel
 * and its spots. The last test follows a game's own progress bar, which replaces the template's
 * bar while shown and is destroyed after a hide.
 */
#include "UiFixture.h"

#include "Game_Logic/Base/Bs_GameLoadingInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace {

// The bar is connected through its node names, such as "mask" for the filling image and "num" for
// the percentage. The mask is 500 wide, a number the test looks for later in fProgressbarWidth.
constexpr const char* kCustomBar = R"({ "format": "template/1",
  "root": { "name": "loading_progress", "rect": {}, "children": [
    { "name": "bg", "rect": {}, "components": [ { "type": "Image" } ] },
    { "name": "mask", "rect": { "sizeDelta": [500, 24] }, "components": [ { "type": "Image" } ],
      "children": [ { "name": "effect", "rect": {} } ] },
    { "name": "num", "rect": {}, "components": [ { "type": "Label" } ] },
    { "name": "info", "rect": {}, "components": [ { "type": "Label" } ] } ] } })";

// A game with its own loading layout: three of the template's five spots.
class LoadingLayoutTest : public uitest::UiTest {
protected:
    LoadingLayoutTest() {
        // The singleton outlives a single test, so layouts left by others are removed before this
        // one is added.
        Bs_GameLoadingInfo::GetInst()->ClearGameInfo();
        auto item = std::make_shared<Bs_GameLoadingItem>();
        item->g_vecGameNamePosition = {10, 20};
        item->g_vecAnchorMin = {0.1f, 0.2f};
        item->g_vecAnchorMax = {0.3f, 0.4f};
        item->g_vecAnchoredPosition = {5, 6};
        item->g_iFontSize = 30;
        item->g_fLineSpacing = 1.5f;
        item->g_colorTips = {1, 0, 0, 1};
        item->g_bShowOutline = true;
        item->g_colorTipsOutline = {0, 0, 1, 1};
        // Matches the three entries of g_lstSpotOffsetY below; the remaining two of the template's
        // five spots have to be switched off.
        item->g_iSpotCount = 3;
        item->g_vecSpotAnchoredPosition = {100, 7};
        item->g_lstSpotOffsetY = {0, 10, 20};
        item->g_fBgOffsetX = -12;
        Bs_GameLoadingInfo::GetInst()->GetGameLoadingItem(31);  // makes the layout map
        (*Bs_GameLoadingInfo::GetInst()->m_dicGameInfo)[31] = item;
        // Removes any entry that the lookup above left for 31, now that the hand-made item is in
        // the map.
        Bs_GameLoadingInfo::GetInst()->m_dicGameInfoLoaded.erase(31);
        addGame(31, "slot31", true);
        addGame(32, "slot32", false);
        AppInfo::iGameId = 31;
    }
    // Takes the hand-made layout out again, so that tests running later in the same process don't
    // find one for game 31.
    ~LoadingLayoutTest() override { Bs_GameLoadingInfo::GetInst()->ClearGameInfo(); }
};

// The same request leads to two kinds of visual: game 31 has an item and becomes
// TYPE_ENTER_GAMEH_NEW, game 32 has none and becomes the plain portrait type.
TEST_F(LoadingLayoutTest, AGameWithALayoutGetsTheNewVisual) {
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    EXPECT_EQ(Bs_LoadUi::loadType, Bs_LoadUi::TYPE_ENTER_GAMEH_NEW);
    Bs_LoadUi::Hide();
    // Without a layout, a game falls back to the plain visual.
    AppInfo::iGameId = 32;
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    EXPECT_EQ(Bs_LoadUi::loadType, Bs_LoadUi::TYPE_ENTER_GAMEV);
}

// Follows the item's values into the scene. The fixture gives its fields mostly different numbers,
// so a value copied to the wrong place shows up.
TEST_F(LoadingLayoutTest, TheTipIsLaidOutWithTheFirstSpots) {
    useTexts({{"loading.game.item.tips.31", "Spin to win"}});
    addTexture("slot31/loading_icon/loading_gamename", 300, 90);
    addTexture("slot31/loading_icon/loading_bg", 1280, 720);
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info && info->txtNewTips && info->rectNewTips);
    EXPECT_EQ(info->imgBackground->sprite()->texture()->width(), 1280);
    ASSERT_TRUE(info->imgGameName->sceneObject()->activeSelf());
    auto* nameRect = dynamic_cast<engine::RectTransform*>(info->imgGameName->transform());
    // The name picture is displayed at its own size: the 300 by 90 texture sets the rectangle, and
    // the item supplies just the position.
    EXPECT_EQ(nameRect->sizeDelta(), (engine::Vector2{300, 90}));
    EXPECT_EQ(nameRect->anchoredPosition(), (engine::Vector2{10, 20}));

    EXPECT_TRUE(info->rectNewTips->sceneObject()->activeSelf());
    EXPECT_EQ(info->txtNewTips->text(), "Spin to win");
    EXPECT_EQ(info->txtNewTips->fontSize(), 30);
    EXPECT_FLOAT_EQ(info->txtNewTips->lineSpacing(), 1.5f);
    EXPECT_EQ(info->txtNewTips->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(info->rectNewTips->anchorMin(), (engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(info->rectNewTips->anchorMax(), (engine::Vector2{0.3f, 0.4f}));
    EXPECT_EQ(info->rectNewTips->anchoredPosition(), (engine::Vector2{5, 6}));
    // g_fBgOffsetX shifts the background along x alone, so -12 gives {-12, 0}.
    EXPECT_EQ(info->rectNewTipsBg->anchoredPosition(), (engine::Vector2{-12, 0}));
    EXPECT_TRUE(info->outlineNewTips->enabled());
    EXPECT_EQ(info->outlineNewTips->effectColor, (engine::Color{0, 0, 1, 1}));
    auto* textRect = dynamic_cast<engine::RectTransform*>(info->txtNewTips->transform());
    // The text's rectangle is as wide as the text needs, and so changes with the tip's wording and
    // font size.
    EXPECT_FLOAT_EQ(textRect->sizeDelta().x, info->txtNewTips->preferredWidth());
    ASSERT_EQ(info->lstNewTipsSpot.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        bool on = info->lstNewTipsSpot[i]->sceneObject()->activeSelf();
        EXPECT_EQ(on, i < 3) << i;
        if (i < 3) {
            // The y position is the common 7 plus the spot's own offset: 7, 17 and 27 for the
            // offsets 0, 10 and 20, with x staying at 100.
            EXPECT_EQ(info->lstNewTipsSpot[i]->anchoredPosition(), (engine::Vector2{100, 7 + 10.0f * i})) << i;
        }
    }
    // Without the game's own pictures the template's stay.
    EXPECT_EQ(info->imgNewTipsBg->sprite(), info->sptNormalTipsBg);
}

// Neither a tip text nor a name picture is registered here. Both objects must be switched off, so
// that no empty panel remains on screen.
TEST_F(LoadingLayoutTest, AnEmptyTipHidesTheTipPanel) {
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info && info->rectNewTips);
    EXPECT_FALSE(info->rectNewTips->sceneObject()->activeSelf());
    EXPECT_FALSE(info->imgGameName->sceneObject()->activeSelf());  // no name picture either
}

// The custom bar lives from one show to the next hide, while the template's bar stays in place
// underneath and is used again in between.
TEST_F(LoadingLayoutTest, TheGamesProgressBarIsMadeAgainAfterEachHide) {
    addTemplate("slot31/loading_icon/loading_progress", kCustomBar);
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    auto info = Bs_LoadUi::GetLoadInfo();
    ASSERT_TRUE(info && info->objCustomProgress);
    // A Ref does not keep the object alive: it turns false once the object is destroyed, which is
    // how the destruction is noticed further down.
    engine::Ref<engine::SceneObject> first = info->objCustomProgress;
    EXPECT_EQ(first->transform()->parent(), info->sceneObject->transform());
    EXPECT_FALSE(info->objFilled->activeSelf());
    // From here on progress is written to the custom bar, because imgProgress now points at its
    // mask image instead of the template's.
    EXPECT_EQ(info->imgProgress.get(), first->transform()->find("mask")->sceneObject()->get<engine::Image>());
    EXPECT_FLOAT_EQ(info->fProgressbarWidth, 500.0f);
    EXPECT_EQ(info->txtProgress->text(), "0%");
    auto* rect = dynamic_cast<engine::RectTransform*>(first->transform());
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 100}));

    Bs_LoadUi::Hide();
    // The entry gives up its reference at once, although the object itself still exists until the
    // frame is over.
    EXPECT_FALSE(info->objCustomProgress);
    EXPECT_EQ(info->imgProgress, info->imgProgressDefault);  // back to the template's bar
    EXPECT_TRUE(info->objFilled->activeSelf());
    // Destruction is carried out at the end of a frame, so one step is needed before the old
    // reference reads as empty.
    host.step(0.02);
    EXPECT_FALSE(first);  // destroyed
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_ENTER_GAME);
    ASSERT_TRUE(info->objCustomProgress);
    EXPECT_NE(info->objCustomProgress.get(), nullptr);
}

}  // namespace
