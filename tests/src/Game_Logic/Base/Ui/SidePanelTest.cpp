/*
 * Drives the right-hand side panel through its advert and child-interface calls and checks what is
 * visible afterwards. The fixture builds the panel's objects from an inline template, points the
 * bundle folder into the sandbox and registers three textures whose widths number the adverts. A
 * test then places bundle files, calls the panel or the loading screen, and reads the advert back
 * from the width of the visible picture.
 */
#include "UiFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace {

// shownAdvert finds each picture by the child name image, so that name must stay in step with its
// lookup.
constexpr const char* kSidePanel = R"({ "format": "template/1",
  "root": { "name": "uiroot_right", "children": [
    { "name": "camera", "components": [ { "type": "Camera" } ] },
    { "name": "ad1", "rect": {}, "children": [ { "name": "image", "rect": {}, "components": [ { "type": "Image" } ] } ] },
    { "name": "ad2", "rect": {}, "children": [ { "name": "image", "rect": {}, "components": [ { "type": "Image" } ] } ] },
    { "name": "ad3", "rect": {}, "children": [ { "name": "image", "rect": {}, "components": [ { "type": "Image" } ] } ] }
  ] } })";

class SidePanelTest : public uitest::UiTest {
protected:
    // The base constructor has already reset the services, so the hook set here stays in force.
    // The template has to be added before it is read back from inline_.
    SidePanelTest() {
        addTemplate("side", kSidePanel);
        engine::instantiateTemplate(*std::dynamic_pointer_cast<engine::Template>(inline_["side"]));
        bundles = sandbox.path() / "assets";
        HallServices::assetBundlePath = [this] { return bundles.string(); };
        // Widths 10, 20 and 30 become adverts 1, 2 and 3 when shownAdvert divides by 10.
        for (int i = 1; i <= 3; ++i) addTexture("lobby/pc_ad/pc_ad" + std::to_string(i), 10 * i, 10);
    }
    void addBundle(const std::string& rel) {
        std::filesystem::path p = bundles / "lobby/pc_ad" / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    // The advert the panel shows now (its texture's width / 10), 0 when none shows.
    int shownAdvert(Bs_RootRight& panel) {
        // Gives -1 when an advert object is active without a sprite, which keeps that case apart
        // from 0.
        int shownCount = 0, advert = 0;
        for (auto& ad : panel.goAds) {
            if (!ad->activeSelf()) continue;
            ++shownCount;
            auto sprite = ad->transform()->find("image")->sceneObject()->get<engine::Image>()->sprite();
            advert = sprite ? sprite->texture()->width() / 10 : -1;
        }
        // EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_LE(shownCount, 1);
        return advert;
    }
    std::filesystem::path bundles;
};

TEST_F(SidePanelTest, AdvertsTakeTurnsOnRandomPanels) {
    Bs_RootRight* panel = Bs_RootRight::GetInst();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sceneObject()->keptAcrossScenes());
    ASSERT_EQ(panel->goAds.size(), 3u);
    EXPECT_EQ(shownAdvert(*panel), 0);  // all hidden at start
    EXPECT_FLOAT_EQ(panel->mainCamera->rect.x, Bs_GlobalData::current()->mainCameraWidth_h);

    addBundle("pc_ad1.ab");
    // Sits one folder deeper; advert 2 can only take its turn if the search enters subfolders.
    addBundle("sub/pc_ad2.ab");
    addBundle("pc_ad3.ab");
    addBundle("readme.txt");  // not a bundle
    // A fixed seed makes the choice of panel repeatable. The advert order below does not depend on
    // that choice.
    engine::Random::initState(7);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        panel->ShowAd();
        seen.push_back(shownAdvert(*panel));
        EXPECT_GE(panel->nowAdIndex, 0);
        EXPECT_LT(panel->nowAdIndex, 3);
    }
    // Three bundles and four calls: the fourth wraps round to advert 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
    auto sprite = panel->goAds[static_cast<size_t>(panel->nowAdIndex)]->transform()->find("image")->sceneObject()
                      ->get<engine::Image>()->sprite();
    EXPECT_EQ(sprite->pivotX(), 0.0f);
    EXPECT_EQ(sprite->pivotY(), 0.0f);
    panel->HideAd();
    EXPECT_EQ(shownAdvert(*panel), 0);
}

TEST_F(SidePanelTest, WithoutAdvertBundlesTheFirstAdvertShows) {
    Bs_RootRight* panel = Bs_RootRight::GetInst();
    ASSERT_NE(panel, nullptr);
    panel->ShowAd();
    EXPECT_EQ(shownAdvert(*panel), 1);
    panel->ShowAd();
    EXPECT_EQ(shownAdvert(*panel), 1);
}

TEST_F(SidePanelTest, ChildInterfacesAreListedAndCleared) {
    Bs_RootRight* panel = Bs_RootRight::GetInst();
    auto* a = engine::SceneObject::create("a");
    auto* b = engine::SceneObject::create("b");
    // The handles are taken while both objects live and test false once their object is destroyed.
    engine::Ref<engine::SceneObject> ra(a), rb(b);
    panel->AddChildUI(a);
    panel->AddChildUI(b);
    panel->RemoveChildUI(a);
    panel->ClearChildUI();
    EXPECT_TRUE(panel->uis.empty());
    // Runs a frame before the handles are read, so a destruction put off to the frame's end has
    // happened.
    host.step(0.02);
    EXPECT_TRUE(ra);  // removed before the clear: kept
    EXPECT_FALSE(rb);
}

TEST_F(SidePanelTest, TheLoadingScreenShowsAndHidesTheAdvertForTheDesktopAgent) {
    // The agent is chosen before Show. The test never calls ShowAd or HideAd itself, so each
    // change seen here comes from the loading screen.
    setAgent(Bs_AgentConf::kWinAgent);
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOBBY);
    Bs_RootRight* panel = Bs_RootRight::GetInst();
    EXPECT_EQ(shownAdvert(*panel), 1);
    auto info = Bs_LoadUi::GetLoadInfo();
    auto* cam = info->sceneObject->transform()->parent()->find("camera")->sceneObject()->get<engine::Camera>();
    EXPECT_FLOAT_EQ(cam->rect.width, Bs_GlobalData::current()->mainCameraWidth_h);
    Bs_LoadUi::Hide();
    EXPECT_EQ(shownAdvert(*panel), 0);
    // Back to the login keeps the advert.
    Bs_LoadUi::Show(Bs_LoadUi::TYPE_BACK_LOGIN);
    Bs_LoadUi::Hide();
    EXPECT_EQ(shownAdvert(*panel), 1);  // one advert: it shows again
}

}  // namespace
