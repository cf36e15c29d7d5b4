#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/CameraBindings.h"
#include "Game_Logic/Utils/GlassBlurImage.h"
#include "Game_Logic/Utils/GlassBlurManager.h"
#include "Game_Logic/Utils/GlassBlurRendererFeature.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RendererAsset.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Kind = engine::RenderCommandKind;
using Level = engine::log::Level;

class GlassBlur : public ::testing::Test {
protected:
    GlassBlur() {
        engine::RenderPipeline::current().reset();
        engine::Shaders::add(GlassBlurImage::s_strShaderName);
        GlassBlurManager::s_lstImages.clear();
        GlassBlurManager::SetCaptureCamera(nullptr);
        engine::Platform::current().screen.setSize(1920, 1080);
        feature = std::make_shared<GlassBlurRendererFeature>();
        feature->m_sBlurMaterial = std::make_shared<engine::Material>("Hidden/Blur");
        engine::RenderPipeline::current().addFeature(feature);
        camera = engine::SceneObject::create("game")->add<engine::Camera>();
    }
    ~GlassBlur() override {
        engine::RenderPipeline::current().reset();
        engine::Shaders::clear();
        GlassBlurManager::s_lstImages.clear();
    }
    GlassBlurImage* glass() {
        auto* o = engine::SceneObject::create("panel");
        o->add<engine::Image>();
        return o->add<GlassBlurImage>();
    }
    // The blur pass's commands for that camera in the last frame (null when not run).
    const engine::CommandList* blurList(const std::string& cam = "game") {
        for (auto& r : engine::RenderPipeline::current().lastFrame())
            if (r.camera == cam)
                for (size_t i = 0; i < r.passes.size(); ++i)
                    if (r.passes[i] == "GlassBlur") return &r.lists[i];
        return nullptr;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    std::shared_ptr<GlassBlurRendererFeature> feature;
    engine::Camera* camera = nullptr;
};

TEST_F(GlassBlur, IdleWhileNoImageIsRegistered) {
    host.step(0.02);
    EXPECT_FALSE(blurList());
    auto* g = glass();
    host.step(0.02);
    EXPECT_TRUE(blurList());
    g->setEnabled(false);
    host.step(0.02);
    EXPECT_FALSE(blurList());
}

TEST_F(GlassBlur, DefaultsGiveAQuarterTextureAndGrowingOffsets) {
    glass();
    host.step(0.02);
    auto* list = blurList();
    ASSERT_TRUE(list);
    auto& c = list->commands();
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].kind, Kind::Blit);
    EXPECT_EQ(c[0].target->width(), 480);
    EXPECT_EQ(c[0].target->height(), 270);
    EXPECT_EQ(c[0].target->name(), "_GlassBlurRTA");
    float tx = 1.0f / 480, ty = 1.0f / 270;
    struct Step {
        size_t at;
        float x, y;
        const char* from;
    } steps[] = {{1, tx, 0, "_GlassBlurRTA"}, {3, 0, ty, "_GlassBlurRTB"}, {5, 2 * tx, 0, "_GlassBlurRTA"},
                 {7, 0, 2 * ty, "_GlassBlurRTB"}};
    for (auto& s : steps) {
        EXPECT_EQ(c[s.at].kind, Kind::SetGlobalVector);
        EXPECT_EQ(c[s.at].name, "_BlurOffset");
        EXPECT_FLOAT_EQ(c[s.at].vector.x, s.x);
        EXPECT_FLOAT_EQ(c[s.at].vector.y, s.y);
        EXPECT_EQ(c[s.at + 1].kind, Kind::Blit);
        EXPECT_EQ(c[s.at + 1].source->name(), s.from);
        EXPECT_EQ(c[s.at + 1].pass, 0);
        EXPECT_EQ(c[s.at + 1].material, feature->m_sBlurMaterial);
    }
    EXPECT_EQ(c[9].name, "_GlassBlurTexture");
    EXPECT_EQ(c[9].target->name(), "_GlassBlurRTA");
    EXPECT_EQ(c[10].name, "_GlassBlurTexture_TexelSize");
    EXPECT_FLOAT_EQ(c[10].vector.z, 480);
    EXPECT_FLOAT_EQ(c[10].vector.w, 270);
}

TEST_F(GlassBlur, SettingsAreClamped) {
    glass();
    struct Case {
        int down, iter;
        float radius;
        size_t commands;
        int width;
        float offset;
    } cases[] = {{0, 0, -1, 7, 1920, 0}, {-3, -2, 2, 7, 1920, 2.0f / 1920}};
    for (auto& k : cases) {
        feature->m_iDownSample = k.down;
        feature->m_iIterations = k.iter;
        feature->m_fBlurRadius = k.radius;
        host.step(0.02);
        auto* list = blurList();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->commands().size(), k.commands);  // one iteration
        EXPECT_EQ(list->commands()[0].target->width(), k.width);
        EXPECT_FLOAT_EQ(list->commands()[1].vector.x, k.offset);
    }
}

TEST_F(GlassBlur, IntervalThreeBlursOnMultiplesOfThree) {
    glass();
    feature->m_iCaptureInterval = 3;
    for (int i = 0; i < 7; ++i) {
        int frame = engine::Time::frameCount();
        host.step(0.02);
        EXPECT_EQ(blurList() != nullptr, frame % 3 == 0) << frame;
    }
}

TEST_F(GlassBlur, CaptureCameraRestrictsAndClearingWidens) {
    glass();
    auto* ui = engine::SceneObject::create("ui")->add<engine::Camera>();
    ui->depth = 1;
    GlassBlurManager::SetCaptureCamera(ui);
    host.step(0.02);
    EXPECT_FALSE(blurList("game"));
    EXPECT_TRUE(blurList("ui"));
    GlassBlurManager::SetCaptureCamera(nullptr);
    host.step(0.02);
    EXPECT_TRUE(blurList("game"));
    EXPECT_TRUE(blurList("ui"));
}

TEST_F(GlassBlur, RegisteringTwiceListsOnce) {
    auto* g = glass();
    GlassBlurManager::Register(g);
    GlassBlurManager::Register(nullptr);
    EXPECT_EQ(GlassBlurManager::s_lstImages.size(), 1u);
    GlassBlurManager::UnRegister(g);
    EXPECT_FALSE(GlassBlurManager::HasBlur());
}

TEST_F(GlassBlur, ImageGetsATintedPrivateMaterial) {
    auto* g = glass();
    auto* img = g->sceneObject()->get<engine::Image>();
    ASSERT_TRUE(g->m_sMaterialInstance);
    EXPECT_EQ(img->material(), g->m_sMaterialInstance);
    EXPECT_EQ(g->m_sMaterialInstance->name(), "GlassBlurInstance");
    EXPECT_FLOAT_EQ(g->m_sMaterialInstance->getColor(GlassBlurImage::s_iGlassColorId()).a, 0.35f);
    g->SetColor({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(g->m_sMaterialInstance->getColor(GlassBlurImage::s_iGlassColorId()).r, 1);
    engine::destroyNow(g);
    EXPECT_EQ(img->material(), nullptr);
    EXPECT_FALSE(GlassBlurManager::HasBlur());
}

TEST_F(GlassBlur, MissingShaderAndMissingMaterialAreLogged) {
    engine::Shaders::clear();
    auto* g = glass();
    EXPECT_EQ(logs.count(Level::Error, "GlassBlurImage: shader not found"), 1);
    EXPECT_FALSE(g->m_sMaterialInstance);
    GlassBlurRendererFeature::s_bMaterialWarned = false;
    feature->m_sBlurMaterial.reset();
    host.stepFrames(3, 0.02);
    EXPECT_FALSE(blurList());
    EXPECT_EQ(logs.count(Level::Error, "blur material is missing"), 1);
}

}  // namespace

namespace {

// The hall's renderer asset sets the blur up: its material by name, its settings from the fields.
TEST(GlassBlurRenderer, TheRendererAssetMakesTheFeatureFromItsFields) {
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    };
    engine::registerMaterialKind();
    engine::registerRendererKind();
    registerCameraBindings();
    write("renderer/blur.asset.json", R"({"type": "Material", "shader": "Hidden/GlassBlur"})");
    write("renderer/hall.asset.json", R"({"type": "Renderer", "features": [{"type": "GlassBlurRendererFeature",
        "blurMaterial": "blur", "downSample": 2, "iterations": 3, "blurRadius": 1.5, "captureInterval": 4}]})");
    write("renderer/lost.asset.json",
          R"({"type": "Renderer", "features": [{"type": "GlassBlurRendererFeature", "blurMaterial": "gone"}]})");
    engine::BuiltinResources res(dir.str());
    auto renderer = res.load<engine::RendererAsset>("renderer/hall");
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->features.size(), 1u);
    auto* f = dynamic_cast<GlassBlurRendererFeature*>(renderer->features[0].get());
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->m_sBlurMaterial);
    EXPECT_EQ(f->m_sBlurMaterial->shaderName(), "Hidden/GlassBlur");
    EXPECT_EQ(f->m_iDownSample, 2);
    EXPECT_EQ(f->m_iIterations, 3);
    EXPECT_FLOAT_EQ(f->m_fBlurRadius, 1.5f);
    EXPECT_EQ(f->m_iCaptureInterval, 4);
    EXPECT_EQ(f->m_eCaptureEvent, engine::RenderPassEvent::AfterRenderingTransparents);
    EXPECT_FALSE(res.load<engine::RendererAsset>("renderer/lost"));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "blur material 'gone' not found"), 1);
}

}  // namespace
