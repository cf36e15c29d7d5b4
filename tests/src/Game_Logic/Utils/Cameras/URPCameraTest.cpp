#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/Utils/URPCamera.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "support/LogCapture.h"

namespace {

using engine::Camera;
using engine::CameraRenderType;
using Level = engine::log::Level;

class CameraStack : public ::testing::Test {
protected:
    CameraStack() {
        URPCamera::BaseCamera = nullptr;
        URPCamera::s_OverlayCameras.clear();
    }
    Camera* make(const std::string& name, CameraRenderType type, float urpDepth, float camDepth = -1) {
        auto* o = engine::SceneObject::create(name);
        auto* c = o->add<Camera>();
        c->depth = camDepth;
        o->add<URPCamera>(type, urpDepth);
        return c;
    }
    static std::vector<std::string> stackOf(Camera* base) {
        std::vector<std::string> out;
        for (auto& r : base->cameraStack) out.push_back(r ? r->name() : "<dead>");
        return out;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

TEST_F(CameraStack, OverlaysSortByDepthWhateverTheCreationOrder) {
    std::vector<std::vector<float>> orders{{10, 5, 20}, {20, 10, 5}, {5, 20, 10}};
    for (auto& order : orders) {
        URPCamera::BaseCamera = nullptr;
        URPCamera::s_OverlayCameras.clear();
        Camera* base = make("base", CameraRenderType::Base, 0, -1);
        for (float d : order) make("d" + std::to_string(static_cast<int>(d)), CameraRenderType::Overlay, d);
        EXPECT_EQ(stackOf(base), (std::vector<std::string>{"d5", "d10", "d20"}));
        for (auto& r : base->cameraStack) EXPECT_EQ(r->renderType, CameraRenderType::Overlay);
        engine::destroyNow(base->sceneObject());
        for (auto& r : std::vector(URPCamera::s_OverlayCameras))
            if (r) engine::destroyNow(r->sceneObject());
    }
}

TEST_F(CameraStack, ZeroDepthTakesTheCamerasOwnDepth) {
    Camera* base = make("base", CameraRenderType::Base, 0);
    make("four", CameraRenderType::Overlay, 4);
    Camera* three = make("three", CameraRenderType::Overlay, 0, 3);
    make("two", CameraRenderType::Overlay, 2);
    EXPECT_EQ(three->sceneObject()->get<URPCamera>()->m_CameraDepth, 3);
    EXPECT_EQ(stackOf(base), (std::vector<std::string>{"two", "three", "four"}));
    // A set depth is given to the camera.
    EXPECT_EQ(base->cameraStack.back()->depth, 4);
}

TEST_F(CameraStack, OverlayBeforeTheBaseWarnsAndJoinsWhenTheBaseIsEnabled) {
    make("ui", CameraRenderType::Overlay, 5);
    EXPECT_EQ(logs.count(Level::Warning, "no default base camera"), 1);
    Camera* base = make("base", CameraRenderType::Base, 0);
    EXPECT_EQ(stackOf(base), (std::vector<std::string>{"ui"}));
}

TEST_F(CameraStack, DestroyingAnOverlayThenTheBase) {
    Camera* base = make("base", CameraRenderType::Base, 0);
    Camera* a = make("a", CameraRenderType::Overlay, 1);
    make("b", CameraRenderType::Overlay, 2);
    engine::destroyNow(a->sceneObject());
    EXPECT_EQ(stackOf(base), (std::vector<std::string>{"b"}));
    EXPECT_EQ(URPCamera::s_OverlayCameras.size(), 1u);
    engine::destroyNow(base->sceneObject());
    EXPECT_FALSE(URPCamera::BaseCamera);
    int before = logs.count(Level::Warning, "no default base camera");
    make("c", CameraRenderType::Overlay, 3);
    EXPECT_EQ(logs.count(Level::Warning, "no default base camera"), before + 1);
}

TEST_F(CameraStack, DisablingAnOverlayLeavesTheStackAndEnablingRejoins) {
    Camera* base = make("base", CameraRenderType::Base, 0);
    Camera* a = make("a", CameraRenderType::Overlay, 1);
    a->sceneObject()->get<URPCamera>()->setEnabled(false);
    EXPECT_TRUE(base->cameraStack.empty());
    a->sceneObject()->get<URPCamera>()->setEnabled(true);
    EXPECT_EQ(stackOf(base), (std::vector<std::string>{"a"}));
}

TEST_F(CameraStack, SecondBaseCameraTakesOverAndTheFirstKeepsItsStack) {
    Camera* first = make("first", CameraRenderType::Base, 0);
    make("a", CameraRenderType::Overlay, 1);
    Camera* second = make("second", CameraRenderType::Base, 0);
    EXPECT_EQ(logs.count(Level::Warning, "replaced by second"), 1);
    EXPECT_EQ(URPCamera::BaseCamera.get(), second);
    make("b", CameraRenderType::Overlay, 2);
    EXPECT_EQ(stackOf(first), (std::vector<std::string>{"a"}));
    EXPECT_EQ(stackOf(second), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CameraStack, OverlaysCopyTheBaseOutputAfterARepair) {
    Camera* base = make("base", CameraRenderType::Base, 0);
    Camera* ui = make("ui", CameraRenderType::Overlay, 1);
    base->rect = {0, 0, 0.59f, 1};  // the base's configuration gives the full screen; set after
    base->targetTexture = std::make_shared<engine::RenderTarget>(engine::RenderTargetDesc{});
    base->targetDisplay = 2;
    base->allowHDR = false;
    base->allowMSAA = false;
    base->allowDynamicResolution = true;
    ui->sceneObject()->get<URPCamera>()->ForceRefreshConfig();
    EXPECT_EQ(ui->rect.width, 0.59f);
    EXPECT_EQ(ui->targetTexture, base->targetTexture);
    EXPECT_EQ(ui->targetDisplay, 2);
    EXPECT_FALSE(ui->allowHDR);
    EXPECT_FALSE(ui->allowMSAA);
    EXPECT_TRUE(ui->allowDynamicResolution);
}

TEST_F(CameraStack, OverlayGetsItsOwnClearFlagsBackAndTheBaseFullScreen) {
    auto* o = engine::SceneObject::create("base");
    auto* c = o->add<Camera>();
    c->rect = {0.2f, 0, 0.5f, 1};
    o->add<URPCamera>(CameraRenderType::Base, 0);
    EXPECT_EQ(c->rect.x, 0);
    EXPECT_EQ(c->rect.width, 1);
    EXPECT_EQ(c->renderType, CameraRenderType::Base);
    Camera* ui = make("ui", CameraRenderType::Overlay, 1);
    ui->clearFlags = engine::CameraClearFlags::Depth;
    ui->sceneObject()->get<URPCamera>()->ForceRefreshConfig();
    EXPECT_EQ(ui->clearFlags, engine::CameraClearFlags::Skybox);
}

TEST(CameraDepthOrder, MissingCamerasCompareEqual) {
    engine::EngineHost host;
    auto* o = engine::SceneObject::create("c");
    auto* c = o->add<Camera>();
    EXPECT_EQ(URPCamera::CompareCameraDepth(nullptr, c), 0);
    EXPECT_EQ(URPCamera::CompareCameraDepth(c, nullptr), 0);
}

}  // namespace
