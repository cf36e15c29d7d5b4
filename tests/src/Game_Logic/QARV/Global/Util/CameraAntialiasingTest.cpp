#include <gtest/gtest.h>

#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityTool/CameraRenderScaleController.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using Vellu_Qorb::Common::Util::Quality::QualityTool::CameraRenderScaleController;

class CameraAntialiasing : public ::testing::Test {
protected:
    CameraAntialiasing() { QualityManager::Instance().Reset(); }
    ~CameraAntialiasing() override { QualityManager::Instance().Reset(); }
    CameraRenderScaleController* make(engine::CameraRenderType type) {
        auto* o = engine::SceneObject::create("cam");
        auto* c = o->add<engine::Camera>();
        c->renderType = type;
        c->antialiasing = 7;
        c->antialiasingQuality = 7;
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
    EXPECT_EQ(logs.count("CameraRenderScaleController.OnQualityChange: targetLevel:2 _qualityLevel:1"), 1);
}

TEST_F(CameraAntialiasing, EnablingAppliesTheCurrentLevelAtOnce) {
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
    EXPECT_EQ(cam(c)->antialiasing, 0);
    c->setEnabled(true);
    EXPECT_EQ(cam(c)->antialiasing, 2);
    EXPECT_EQ(cam(c)->antialiasingQuality, 2);
}

TEST_F(CameraAntialiasing, UnknownLevelIsLoggedAndLeavesTheSetting) {
    auto* c = make(engine::CameraRenderType::Base);
    QualityManager::Instance().ChangeQualityLevel(static_cast<QualityLevel>(5));
    EXPECT_EQ(cam(c)->antialiasing, 0);
    EXPECT_EQ(static_cast<int>(c->CheckQualityLevel()), 5);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "品质时报错，请检查!targetLevel"), 1);
    QualityManager::Instance().AddListener(c, false);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "请不要重复添加"), 1);
}

}  // namespace
