#include <memory>
#include <string>

#include "FrameFixture.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/ProfileTool.h"
#include "PexaBase5/SpineHelper.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/anim/AnimAssets.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace frametest {
namespace {

using Level = engine::log::Level;

std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::AssetRect{});
}

class ToolsTest : public FrameTest {
protected:
    void TearDown() override {
        Bs_Tools::isDebugBuild = false;
        FrameTest::TearDown();
    }
};

TEST_F(ToolsTest, AtlasBuildsItsTableOnceAndReportsAnEmptyEntryOnce) {
    SpriteAtlas atlas("icons");
    atlas.m_Sprites = {sprite("coin"), nullptr, sprite("gem")};
    EXPECT_EQ(log.count(Level::Error, "empty sprite found"), 0);  // not before first use
    ASSERT_NE(atlas.getSpriteByName("gem"), nullptr);
    EXPECT_EQ(atlas.getSpriteByName("gem")->name(), "gem");
    EXPECT_TRUE(atlas.contains("coin"));
    EXPECT_FALSE(atlas.contains("ruby"));
    EXPECT_EQ(atlas.getSpriteByName("ruby"), nullptr);
    EXPECT_EQ(log.count(Level::Error, "empty sprite found, maybe lose dependency:icons"), 1);
    atlas.m_Sprites.push_back(sprite("ruby"));
    EXPECT_FALSE(atlas.contains("ruby"));  // the table is never rebuilt
}

TEST_F(ToolsTest, SizesInBinaryUnits) {
    struct Case {
        int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0 B"},
        {1024, "1024 B"},
        {1536, "1.50 KB"},
        {1048576, "1024.00 KB"},
        {1048577, "1.00 MB"},
        {int64_t{3} << 30, "3.00 GB"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileTool::FormatSize(c.bytes), c.text) << c.bytes;
}

TEST_F(ToolsTest, OverlayOnlyInDebugBuilds) {
    Bs_Tools::isDebugBuild = false;
    engine::Ref<ProfileTool> release = engine::SceneObject::createWith<engine::RectTransform>("Profile")->add<ProfileTool>();
    host.step(0.02);
    EXPECT_FALSE(release);

    Bs_Tools::isDebugBuild = true;
    engine::appPrefs().setFloat(ProfileTool::kPanelXKey, 30);
    engine::appPrefs().setFloat(ProfileTool::kPanelYKey, -40);
    auto* tool = engine::SceneObject::createWith<engine::RectTransform>("Profile");
    auto* panel = engine::SceneObject::createWith<engine::RectTransform>("Image", tool->transform());
    auto* text = engine::SceneObject::create("Text", panel->transform())->add<engine::Label>();
    auto* enable = engine::SceneObject::create("enable", panel->transform())->add<engine::Button>();
    auto* disable = engine::SceneObject::create("disable", panel->transform())->add<engine::Button>();
    auto* url = engine::SceneObject::create("url", panel->transform())->add<engine::TextInput>();
    auto* target = engine::SceneObject::create("Target");
    auto* p = tool->add<ProfileTool>();
    EXPECT_TRUE(tool->keptAcrossScenes());
    EXPECT_EQ(static_cast<engine::RectTransform*>(panel->transform())->anchoredPosition(), (engine::Vector2{30, -40}));
    engine::Ref<ProfileTool> second = engine::SceneObject::create("Profile2")->add<ProfileTool>();
    host.step(0.02);
    EXPECT_FALSE(second);
    EXPECT_EQ(ProfileTool::g_pSelf.get(), p);

    url->setText("Target");
    disable->press();
    EXPECT_FALSE(target->activeSelf());
    enable->press();
    EXPECT_TRUE(target->activeSelf());
    url->setText("Nobody");
    disable->press();  // unknown: nothing happens

    host.stepFrames(30, 0.1);
    EXPECT_EQ(text->text().rfind("fps:    ", 0), 0u);
    EXPECT_NE(text->text().find("\nfree:   "), std::string::npos);
    // The process's own figures: its resident size is never nothing.
    EXPECT_NE(text->text().find("\nmem:    "), std::string::npos);
    EXPECT_EQ(text->text().find("\nmem:    0 B\n"), std::string::npos);
    EXPECT_NE(text->text().find("\nmono:   "), std::string::npos);
}

TEST_F(ToolsTest, SkeletonShortcutsDriveTheUiRenderer) {
    auto* r = engine::SceneObject::create("Spine")->add<engine::UiSkeletonPlayer>();
    auto model = std::make_shared<engine::SkeletonModel>();
    model->name = "hero";
    model->animations.push_back({"idle", 1.0f, {}});
    r->setSkeletonData(model);
    auto idle = SpineHelper::SetAnimation(r, 0, "idle", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(r->current(0), idle);
    EXPECT_NE(SpineHelper::AddAnimation(r, 0, "idle", false, 0.5f), nullptr);
    EXPECT_EQ(r->queued(0), 1u);
    SpineHelper::ClearAnimations(r);
    EXPECT_EQ(r->current(0), nullptr);
    EXPECT_EQ(SpineHelper::SetAnimation(nullptr, 0, "idle", true), nullptr);
    EXPECT_EQ(log.count(Level::Error, "SpineHelper.SetAnimation: renderer is null"), 1);
    auto empty = SpineHelper::SetEmptyAnimation(r, 1, 0.2f);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isEmpty());
    SpineHelper::SetAnimation(r, 1, "idle", false);
    SpineHelper::ClearAnimation(r, 1);
    EXPECT_EQ(r->current(1), nullptr);
}

TEST_F(ToolsTest, DraggingMovesThePanelAndStoresItsPlace) {
    Bs_Tools::isDebugBuild = true;
    auto* tool = engine::SceneObject::createWith<engine::RectTransform>("Profile");
    auto* toolRect = static_cast<engine::RectTransform*>(tool->transform());
    toolRect->setSizeDelta({800, 600});
    auto* panel = engine::SceneObject::createWith<engine::RectTransform>("Image", tool->transform());
    auto* panelRect = static_cast<engine::RectTransform*>(panel->transform());
    panelRect->setAnchoredPosition({10, 20});
    auto* p = tool->add<ProfileTool>();
    engine::Vector2 start, moved;
    ASSERT_TRUE(engine::RectUtil::screenPointToLocalPointInRectangle(*toolRect, {100, 100}, nullptr, start));
    ASSERT_TRUE(engine::RectUtil::screenPointToLocalPointInRectangle(*toolRect, {130, 90}, nullptr, moved));
    engine::PointerEvent e;
    e.position = {100, 100};
    p->onPointerDown(e);
    e.position = {130, 90};
    p->onDrag(e);
    engine::Vector2 expected = moved - start + engine::Vector2{10, 20};
    EXPECT_NEAR(panelRect->anchoredPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(panelRect->anchoredPosition().y, expected.y, 1e-3);
    EXPECT_FLOAT_EQ(engine::appPrefs().getFloat(ProfileTool::kPanelXKey, -1), panelRect->anchoredPosition().x);
    EXPECT_FLOAT_EQ(engine::appPrefs().getFloat(ProfileTool::kPanelYKey, -1), panelRect->anchoredPosition().y);
}

TEST_F(ToolsTest, EscapeTwiceWithinHalfASecondTogglesThePanel) {
    Bs_Tools::isDebugBuild = true;
    auto* tool = engine::SceneObject::createWith<engine::RectTransform>("Profile");
    auto* panel = engine::SceneObject::createWith<engine::RectTransform>("Image", tool->transform());
    auto* p = tool->add<ProfileTool>();
    p->cancelInvoke();  // the steps below are driven by hand
    auto escapeSeenBy = [&](int framesBefore) {
        host.stepFrames(framesBefore, 0.1);
        input().pressKey("Escape");
        host.step(0.02);  // down in this frame
        p->ProfileUpdate();
        input().releaseKey("Escape");
    };
    escapeSeenBy(10);
    EXPECT_TRUE(panel->activeSelf());
    escapeSeenBy(2);
    EXPECT_FALSE(panel->activeSelf());  // toggled, and the time forgotten
    escapeSeenBy(2);
    EXPECT_FALSE(panel->activeSelf());
    escapeSeenBy(3);  // 0.32 s later: toggles back
    EXPECT_TRUE(panel->activeSelf());
    escapeSeenBy(9);
    escapeSeenBy(9);  // too far apart
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace frametest
