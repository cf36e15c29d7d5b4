/*
 * Changes the level held by QualityManager and checks what CameraRenderScaleController then writes
 * into the camera beside it. The make helper builds that pair with marker settings, and the cases
 * move the level before, after or while the controller is disabled. The manager is a shared
 * instance, so its level and listeners are reset around each test. The last case builds the same
 * objects from a JSON template instead of by hand.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityTool/CameraRenderScaleController.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using Vellu_Qorb::Common::Util::Quality::QualityTool::CameraRenderScaleController;

class CameraAntialiasing : public ::testing::Test {
protected:
    // Reset leaves the level at Low, which is why a fresh base camera reads 0 in the cases below.
    CameraAntialiasing() { QualityManager::Instance().Reset(); }
    // The destructor body runs before the members go, so the manager is reset while the host still
    // exists.
    ~CameraAntialiasing() override { QualityManager::Instance().Reset(); }
    CameraRenderScaleController* make(engine::CameraRenderType type) {
        auto* o = engine::SceneObject::create("cam");
        auto* c = o->add<engine::Camera>();
        c->renderType = type;
        // No level in the table yields 7, so a camera still showing 7 was not touched by the
        // controller.
        c->antialiasing = 7;
        c->antialiasingQuality = 7;
        // Adding the controller enables it and it acts at once, so the render type and the marker
        // values have to be in place first.
        return o->add<CameraRenderScaleController>();
    }
    static engine::Camera* cam(CameraRenderScaleController* c) { return c->sceneObject()->get<engine::Camera>(); }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

TEST_F(CameraAntialiasing, LevelTable) {
    auto* c = make(engine::CameraRenderType::Base);
    struct Case {
        QualityLevel level;
        int mode, quality;
    } cases[] = {{QualityLevel::Medium, 1, 1}, {QualityLevel::High, 2, 2}, {QualityLevel::Low, 0, 0}};
    for (auto& k : cases) {
        QualityManager::Instance().ChangeQualityLevel(k.level);
        EXPECT_EQ(cam(c)->antialiasing, k.mode);
        EXPECT_EQ(cam(c)->antialiasingQuality, k.quality);
        EXPECT_EQ(c->CheckQualityLevel(), k.level);
    }
    // The step from Medium to High logs target 2 beside level 1: the message still shows the level
    // being left.
    EXPECT_EQ(logs.count("CameraRenderScaleController.OnQualityChange: targetLevel:2 _qualityLevel:1"), 1);
}

TEST_F(CameraAntialiasing, EnablingAppliesTheCurrentLevelAtOnce) {
    // The level changes before the controller exists, so no change notice can reach it; the values
    // must come from enabling.
    QualityManager::Instance().ChangeQualityLevel(QualityLevel::Medium);
    auto* c = make(engine::CameraRenderType::Base);
    EXPECT_EQ(cam(c)->antialiasing, 1);
    EXPECT_EQ(cam(c)->antialiasingQuality, 1);
}

TEST_F(CameraAntialiasing, OverlaysAreLeftAlone) {
    auto* c = make(engine::CameraRenderType::Overlay);
    QualityManager::Instance().ChangeQualityLevel(QualityLevel::High);
    EXPECT_EQ(cam(c)->antialiasing, 7);
    EXPECT_FALSE(QualityManager::Instance().HasListener(c));
}

TEST_F(CameraAntialiasing, DisabledIgnoresChangesAndCatchesUpOnEnable) {
    auto* c = make(engine::CameraRenderType::Base);
    c->setEnabled(false);
    QualityManager::Instance().ChangeQualityLevel(QualityLevel::High);
    // The 0 comes from Low, applied when the controller was added; High arrives only with the
    // enabling below.
    EXPECT_EQ(cam(c)->antialiasing, 0);
    c->setEnabled(true);
    EXPECT_EQ(cam(c)->antialiasing, 2);
    EXPECT_EQ(cam(c)->antialiasingQuality, 2);
}

TEST_F(CameraAntialiasing, UnknownLevelIsLoggedAndLeavesTheSetting) {
    auto* c = make(engine::CameraRenderType::Base);
    // 5 is none of the three levels: the camera keeps the 0 from Low, yet the controller reports 5
    // as its level.
    QualityManager::Instance().ChangeQualityLevel(static_cast<QualityLevel>(5));
    EXPECT_EQ(cam(c)->antialiasing, 0);
    EXPECT_EQ(static_cast<int>(c->CheckQualityLevel()), 5);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "品质时报错，请检查!targetLevel"), 1);
    // The controller registered itself when it was enabled, so adding it by hand is a duplicate
    // and logs an error.
    QualityManager::Instance().AddListener(c, false);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "请不要重复添加"), 1);
}

// A scene names the controller on its base camera and the decorations of
// one level: built from the file, both follow a change of level.
TEST_F(CameraAntialiasing, SceneFileNamesTheControllerAndTheDecorations) {
    // Both sets of bindings are registered before the template is built, because the JSON names
    // its component types as strings.
    engine::registerRenderBindings();
    registerQARVBindings();
    // A static value shared with other tests, hence the return to 0 at the end.
    QARV_GlobalData::iFishGameState = 1;
    const std::string json = R"({"format": "template/1", "root": {"name": "table", "children": [
        {"name": "eye", "components": [{"type": "Camera"}, {"type": "CameraRenderScaleController"}]},
        {"name": "high", "components": [{"type": "QualityListener",
            "fields": {"supportLowQuality": false, "supportHighQuality": true}}]}]}})";
    std::string error;
    auto t = engine::Template::parse("table", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
    ASSERT_TRUE(t) << error;
    auto roots = engine::instantiateRoots(*t, nullptr, error, engine::AssetResolver{});
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* eye = roots[0]->transform()->find("eye")->sceneObject();
    auto* high = roots[0]->transform()->find("high")->sceneObject();
    EXPECT_FALSE(high->activeSelf());  // it woke at Low
    QualityManager::ChangeQualityLevel(QualityLevel::High);
    EXPECT_EQ(eye->get<engine::Camera>()->antialiasing, 2);
    EXPECT_EQ(eye->get<engine::Camera>()->antialiasingQuality, 2);
    EXPECT_TRUE(high->activeSelf());
    QARV_GlobalData::iFishGameState = 0;
}

}  // namespace
