/*
 * Checks the camera features that copy the screen into a texture, and the pass that then draws the
 * objects distorting it. Each test puts a feature on a camera, steps one frame and reads what the
 * pipeline recorded for that camera: pass names, command lists and global textures. One feature
 * shares a static texture between cameras and draws distorting renderers after the grab; the other
 * only copies into a texture it names. The last two tests build the cameras from template text, to
 * show that the fields reach the passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/RenderFeature/AddGrabTexToTargetFeature.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"
#include "Game_Logic/QARV/Global/Util/PresentationBindings.h"
#include "Game_Logic/QARV/Global/Util/RenderFeature/GrabScreenPass.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/render/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderObjectsPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

using namespace RenderPipeline::RenderFeature;
using Kind = engine::RenderCommandKind;

class GrabScreen : public ::testing::Test {
protected:
    GrabScreen() {
        engine::RenderPipeline::current().reset();
        GrabScreenPass::_grabScreenRT.reset();
        // Odd sizes make the rounding visible: half of 1281 by 721 is 640 by 360.
        engine::Platform::current().screen.setSize(1281, 721);
    }
    // The pipeline, the shader tags and the shared texture are static and would otherwise carry
    // over into the next test. The host is still alive while this body runs.
    ~GrabScreen() override {
        engine::RenderPipeline::current().reset();
        engine::ShaderPassTags::clear();
        GrabScreenPass::_grabScreenRT.reset();
    }
    // The feature is switched off while its divisor is set, so that it is enabled with the value
    // already in place.
    AddNiuQuFeature* niuqu(const std::string& name, int down, float depth = 0) {
        auto* o = engine::SceneObject::create(name);
        o->add<engine::Camera>()->depth = depth;
        auto* f = o->add<AddNiuQuFeature>();
        f->setEnabled(false);
        f->DownSampleScale = down;
        f->setEnabled(true);
        return f;
    }
    // Returns null if no camera of that name was recorded. The pointer leads into the last frame's
    // records, so fetch it again after each step.
    const engine::RenderPipeline::CameraRecord* record(const std::string& camera) {
        for (auto& r : engine::RenderPipeline::current().lastFrame())
            if (r.camera == camera) return &r;
        return nullptr;
    }
    engine::EngineHost host;
};

TEST_F(GrabScreen, DownSampleSizes) {
    struct Case {
        int down, w, h;
    } cases[] = {{0, 1281, 721}, {1, 1281, 721}, {-1, 1281, 721}, {2, 640, 360}};
    // Divisors of 0, 1 and -1 all keep the full size; from 2 on the sides are divided as whole
    // numbers.
    for (auto& c : cases) {
        auto* f = niuqu("cam", c.down);
        host.step(0.02);
        ASSERT_TRUE(GrabScreenPass::_grabScreenRT);
        EXPECT_EQ(GrabScreenPass::_grabScreenRT->width(), c.w) << c.down;
        EXPECT_EQ(GrabScreenPass::_grabScreenRT->height(), c.h) << c.down;
        EXPECT_EQ(GrabScreenPass::_grabScreenRT->filterMode, engine::FilterMode::Point);
        EXPECT_EQ(engine::RenderPipeline::current().globalTexture("_GrabScreenTexture"), GrabScreenPass::_grabScreenRT);
        // Removes the camera so that the next case has the only one named "cam".
        engine::destroyNow(f->sceneObject());
    }
}

TEST_F(GrabScreen, GrabThenDistortionObjectsOfItsCameraOnly) {
    // The tag is what gets a renderer into the distortion pass. The second material's shader has
    // no such tag, so its object must be missing from that list.
    engine::ShaderPassTags::set("Fx/Distort", {"GrabScreen"});
    auto* fx = engine::SceneObject::create("wave");
    auto* r = fx->add<engine::Renderer>();
    auto mat = std::make_shared<engine::Material>("Fx/Distort");
    r->setSharedMaterial(mat);
    auto* plain = engine::SceneObject::create("plain")->add<engine::Renderer>();
    plain->setSharedMaterial(std::make_shared<engine::Material>("Fx/Plain"));
    mat->renderQueue = 3000;
    niuqu("fish", 2, 0);
    // A camera without the feature, drawn in the same frame, shows that the passes stay with the
    // camera that asked for them.
    engine::SceneObject::create("ui")->add<engine::Camera>()->depth = 1;
    host.step(0.02);
    auto* rec = record("fish");
    ASSERT_TRUE(rec);
    ASSERT_EQ(rec->passes, (std::vector<std::string>{"fish Grab Pass", "Drawfish NiuQu Pass"}));
    // The first list holds the grab, beginning with a blit; the second holds one draw, for the
    // tagged renderer.
    ASSERT_EQ(rec->lists[0].commands().size(), 2u);
    EXPECT_EQ(rec->lists[0].commands()[0].kind, Kind::Blit);
    ASSERT_EQ(rec->lists[1].commands().size(), 1u);
    EXPECT_EQ(rec->lists[1].commands()[0].renderer, r);
    ASSERT_TRUE(record("ui"));
    EXPECT_TRUE(record("ui")->passes.empty());
}

TEST_F(GrabScreen, ACameraWithATargetTextureNeverGrabs) {
    auto* f = niuqu("cam", 1);
    f->sceneObject()->get<engine::Camera>()->targetTexture =
        std::make_shared<engine::RenderTarget>(engine::RenderTargetDesc{64, 64});
    host.step(0.02);
    auto* rec = record("cam");
    ASSERT_TRUE(rec);
    // The pass is still queued for a camera that renders into a texture, but it records no
    // commands. The check also guards the index below.
    ASSERT_FALSE(rec->lists.empty());
    EXPECT_TRUE(rec->lists[0].commands().empty());
}

TEST_F(GrabScreen, SkipFlagKeepsTheLastGrab) {
    auto* f = niuqu("cam", 1);
    host.step(0.02);
    auto grabbed = engine::RenderPipeline::current().globalTexture("_GrabScreenTexture");
    // The flag sits on the pass, not on the feature. The pass still runs, with an empty list, and
    // the global texture stays the one from the frame before.
    f->GetRenderPass()->SkipGrabScreenPass = true;
    host.step(0.02);
    EXPECT_TRUE(record("cam")->lists[0].commands().empty());
    EXPECT_EQ(engine::RenderPipeline::current().globalTexture("_GrabScreenTexture"), grabbed);
}

TEST_F(GrabScreen, DisablingStopsAndReleasesTheSharedTexture) {
    auto* f = niuqu("cam", 1);
    host.step(0.02);
    f->setEnabled(false);
    // The memory is given up at once, without waiting for a frame. The shared pointer itself stays
    // set, so code has to ask created() and not only test for null.
    EXPECT_FALSE(GrabScreenPass::_grabScreenRT->created());
    host.step(0.02);
    EXPECT_TRUE(record("cam")->passes.empty());
}

TEST_F(GrabScreen, CopyToANamedTextureWithDownSampling) {
    auto* o = engine::SceneObject::create("cam");
    o->add<engine::Camera>();
    auto* g = o->add<AddGrabTexToTargetFeature>();
    struct Case {
        int mode, w;
    } cases[] = {{0, 1281}, {1, 640}, {2, 320}, {3, 320}};
    for (auto& c : cases) {
        // The mode is changed on an enabled feature and counts from the next frame, without
        // switching it off and on.
        g->DownSampleScale = c.mode;
        host.step(0.02);
        auto t = engine::RenderPipeline::current().globalTexture("_GrabScreenTexture");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), c.w) << c.mode;
    }
    engine::SceneObject::create("other")->add<engine::Camera>()->depth = 5;
    host.step(0.02);
    EXPECT_TRUE(record("other")->passes.empty());
}

// A show template's camera carries the grab feature with its fields; once
// the table declared its distortion shaders, that camera grabs the screen
// at the template's divisor and then draws the distorting renderers alone
// (the table's other fade shaders sample no grabbed screen).
TEST_F(GrabScreen, ATemplateCameraGrabsForTheTablesDistortionShaders) {
    // The template names its components by string, so the types have to be registered before it is
    // instantiated.
    engine::registerRenderBindings();
    registerQARVPresentationBindings();
    const std::string json = R"({"format": "template/1", "root": {"name": "show", "children": [
        {"name": "Camera1", "components": [{"type": "Camera"},
          {"type": "AddNiuQuFeature", "fields": {"DownSampleScale": 4, "RenderPassEvent": 450}}]}]}})";
    std::string error;
    auto t = engine::Template::parse("show", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                     error);
    ASSERT_TRUE(t) << error;
    auto roots = engine::instantiateRoots(*t, nullptr, error, {});
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* f = roots[0]->transform()->find("Camera1")->sceneObject()->get<AddNiuQuFeature>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DownSampleScale, 4);
    // The pass already exists after instantiation, before any frame, and carries the event number
    // from the template's field.
    ASSERT_TRUE(f->GetRenderPass());
    EXPECT_EQ(f->GetRenderPass()->renderPassEvent, 450);

    // Tags the distortion shaders; the second pass picks its renderers by these tags, so this must
    // come before the frame is drawn.
    CustomFishRenderer::DeclareGrabScreenShaders();
    std::vector<engine::Renderer*> drawn;
    for (const char* shader : {"Qv/Addmul_niuqu", "Qv/Addmul_niuqu_custom", "Qv/Addmul", "Qv/Addmul_Fresnel"}) {
        auto* r = engine::SceneObject::create(shader)->add<engine::Renderer>();
        r->setSharedMaterial(std::make_shared<engine::Material>(shader));
        drawn.push_back(r);
    }
    host.step(0.02);
    auto* rec = record("Camera1");
    ASSERT_TRUE(rec);
    ASSERT_EQ(rec->passes, (std::vector<std::string>{"Camera1 Grab Pass", "DrawCamera1 NiuQu Pass"}));
    ASSERT_TRUE(GrabScreenPass::_grabScreenRT);
    // The divisor of 4 from the template gives 1281 / 4 = 320.
    EXPECT_EQ(GrabScreenPass::_grabScreenRT->width(), 320);
    EXPECT_EQ(engine::RenderPipeline::current().globalTexture("_GrabScreenTexture"), GrabScreenPass::_grabScreenRT);
    std::vector<engine::Renderer*> distorted;
    for (const auto& c : rec->lists[1].commands()) distorted.push_back(c.renderer);
    // Only the first two of the four shaders are declared as distorting, and they are drawn in the
    // order they were made.
    EXPECT_EQ(distorted, (std::vector<engine::Renderer*>{drawn[0], drawn[1]}));
}

// A scene camera carries the copy-to-texture feature with its fields: it
// copies its picture at its down-sampling into the texture it names, and
// leaves the shared grab texture alone.
TEST_F(GrabScreen, ASceneCameraCopiesItsPictureIntoTheTextureItsFieldsName) {
    engine::registerRenderBindings();
    registerQARVPresentationBindings();
    const std::string json = R"({"format": "template/1", "root": {"name": "table", "children": [
        {"name": "GunCamera", "components": [{"type": "Camera"},
          {"type": "AddGrabTexToTargetFeature", "fields": {"DownSampleScale": 1, "DestinationTextureName": "_GunGrab",
                                                           "RenderPassEvent": 450}}]}]}})";
    std::string error;
    auto t = engine::Template::parse("table", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                     error);
    ASSERT_TRUE(t) << error;
    auto roots = engine::instantiateRoots(*t, nullptr, error, {});
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* f = roots[0]->transform()->find("GunCamera")->sceneObject()->get<AddGrabTexToTargetFeature>();
    ASSERT_NE(f, nullptr);
    // The template's field name differs from the member's: DestinationTextureName is stored in
    // DesRenderTargetHandle.
    EXPECT_EQ(f->DesRenderTargetHandle, "_GunGrab");
    ASSERT_TRUE(f->BlitPass);
    EXPECT_EQ(f->BlitPass->renderPassEvent, 450);
    host.step(0.02);
    auto* rec = record("GunCamera");
    ASSERT_TRUE(rec);
    // This feature adds a single copy pass and no distortion pass.
    ASSERT_EQ(rec->passes, (std::vector<std::string>{"CopyColor"}));
    auto copy = engine::RenderPipeline::current().globalTexture("_GunGrab");
    ASSERT_TRUE(copy);
    // Mode 1 halves both sides, 1281 by 721 to 640 by 360.
    EXPECT_EQ(copy->width(), 640);
    EXPECT_EQ(copy->height(), 360);
    // The fixture cleared the pipeline, so a texture under this name could only have come from
    // this frame.
    EXPECT_FALSE(engine::RenderPipeline::current().globalTexture("_GrabScreenTexture"));
}

}  // namespace
