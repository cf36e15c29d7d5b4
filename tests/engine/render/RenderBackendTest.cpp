/*
 * Swaps the engine's render back end for a recorder that turns each call into a line of text, then
 * compares those lines with the sequence a frame or a command list should produce. Scenes come
 * from the rendertest helpers, host.step() drives the cameras, and take() hands over the lines.
 * The recorder paints nothing, so pixel counts stay at zero until the default back end is put
 * back. The back end is set globally, so the fixture installs the recorder before each test and
 * removes it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderScene.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

std::string nameOf(const RenderTarget* t) { return t ? t->name() : "screen"; }

struct RecordingRender : IRenderBackend {
    Lines lines;
    void clear(RenderTarget* target, bool color, bool depth, Color) override {
        // The clear colour is left out of the line, so these tests check which buffers are cleared
        // but not with what colour.
        lines.push_back("clear " + nameOf(target) + (color ? " color" : "") + (depth ? " depth" : ""));
    }
    void drawRenderer(RenderTarget* target, const Camera& camera, const Renderer& renderer) override {
        lines.push_back("draw " + renderer.name() + " on " + nameOf(target) + " for " + camera.name());
    }
    void blit(RenderTarget* source, RenderTarget* dest, const Material* material, int pass) override {
        lines.push_back("blit " + nameOf(source) + " -> " + nameOf(dest) + (material ? " " + material->shaderName() : "") +
                        " pass " + std::to_string(pass));
    }
    void submit(RenderTarget* target, const RenderCommand& command) override {
        lines.push_back("submit " + command.describe() + " on " + nameOf(target));
    }
    // Leaves the log empty, so a later take() reports only the calls made after this one.
    Lines take() { return std::exchange(lines, {}); }
};

// Clears, copies into `side` and draws, each into the camera's target.
struct PostPass : RenderPass {
    // The event places the pass behind the camera's own draws, which is why its lines come last
    // for each camera in the expected list.
    PostPass() : RenderPass("post", RenderPassEvent::AfterRenderingTransparents) {}
    std::shared_ptr<RenderTarget> side = std::make_shared<RenderTarget>(RenderTargetDesc{4, 4}, "side");
    std::shared_ptr<Material> material = std::make_shared<Material>("Hidden/Tint");
    void execute(RenderContext&, CommandList& cmd) override {
        cmd.setViewport(Rect(0, 0, 1, 1));
        // The first flag is depth and the second is colour, so this is recorded as "clear <target>
        // depth".
        cmd.clearRenderTarget(true, false, Color::green());
        // A null source stands for the camera's current target: the recorded line reads "blit
        // camTarget -> side pass -1" for the first camera and starts from "screen" for the others.
        cmd.blit(nullptr, side);
        cmd.blit(side, side);  // onto itself: nothing to copy
        cmd.drawFullScreen(material, 1);
        cmd.setGlobalFloat("_Fade", 0.5f);  // the pipeline's own state
    }
};

struct PostFeature : PipelineFeature {
    std::shared_ptr<PostPass> pass = std::make_shared<PostPass>();
    void addRenderPasses(RenderContext&, RenderPipeline& p) override { p.enqueuePass(pass); }
};

class RenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::reset();
        Platform::current().screen.setSize(800, 600);
        // The host member is built before SetUp runs, so the recorder goes in after the host
        // exists but before any frame is stepped.
        setRenderBackend(rec);
    }
    void TearDown() override { setRenderBackend(nullptr); }
    Camera* camera(const char* name, float depth, bool withTarget) {
        // An empty target name makes the helper leave targetTexture unset, so the camera draws on
        // the screen; otherwise "cam" gets a target called "camTarget".
        return rendertest::orthoCamera(name, depth, withTarget ? std::string(name) + "Target" : std::string());
    }
    // 4 x 2 world units, red, on `layer`.
    MeshRenderer* box(const char* name, int layer) {
        MeshRenderer* r = rendertest::colouredBox(name, {0, 0, 0}, {4, 2, 0}, Color::red());
        r->sceneObject()->setLayer(layer);
        return r;
    }

    std::shared_ptr<RecordingRender> rec = std::make_shared<RecordingRender>();
    EngineHost host;
};

// The cameras have depths 0, 1 and 2, and the expected lines follow that order. Each camera's
// block holds its clear, then its draws, then the pass.
TEST_F(RenderBackendTest, EachCameraClearsDrawsItsRenderersThenRunsItsPasses) {
    Camera* cam = camera("cam", 0, true);
    Camera* screen = camera("screenCam", 1, false);
    screen->clearFlags = CameraClearFlags::Depth;
    camera("quiet", 2, false)->clearFlags = CameraClearFlags::Nothing;
    box("red", 0);
    box("hidden", 3);
    // Drops bit 3 from the mask, so "hidden" on layer 3 is missing from this camera's lines but
    // drawn by the other two, whose masks are left alone.
    cam->cullingMask = ~(1u << 3);
    auto feature = std::make_shared<PostFeature>();
    RenderPipeline::current().addFeature(feature);
    host.step(0.016);
    // Four lines for six commands: the blit of side onto itself and the global float never reach
    // the back end.
    auto pass = [](const std::string& t) {
        return Lines{"submit SetViewport on " + t, "clear " + t + " depth", "blit " + t + " -> side pass -1",
                     "submit DrawFullScreen Hidden/Tint on " + t};
    };
    Lines want = {"clear camTarget color depth", "draw red on camTarget for cam"};
    for (const auto& l : pass("camTarget")) want.push_back(l);
    for (const auto& l : Lines{"clear screen depth", "draw red on screen for screenCam", "draw hidden on screen for screenCam"})
        want.push_back(l);
    for (const auto& l : pass("screen")) want.push_back(l);
    // With its clear flags set to Nothing, this camera's block starts directly with the draws.
    for (const auto& l : Lines{"draw red on screen for quiet", "draw hidden on screen for quiet"}) want.push_back(l);
    for (const auto& l : pass("screen")) want.push_back(l);
    EXPECT_EQ(rec->take(), want);
    // The pipeline still keeps its own state and allocates the targets; the pixels are the back end's to paint.
    EXPECT_FLOAT_EQ(RenderPipeline::current().globalFloat("_Fade"), 0.5f);
    EXPECT_TRUE(cam->targetTexture->created());
    EXPECT_EQ(cam->targetTexture->countPixels(Color::red()), 0);
    // The pipeline is reached through current() and not owned by the fixture, so the feature is
    // taken off again here.
    RenderPipeline::current().removeFeature(feature);
}

TEST_F(RenderBackendTest, ListsRunOutsideACameraUseTheBackEndToo) {
    auto target = std::make_shared<RenderTarget>(RenderTargetDesc{2, 2}, "mask");
    // The list and the target share a name; the "mask" in the recorded line is the target's, as
    // the recorder prints nothing else for a clear.
    CommandList list("mask");
    list.setRenderTarget(target);
    list.clearRenderTarget(false, true, Color::white());
    list.clearRenderTarget(false, false, Color::white());  // clears nothing: not handed on
    RenderPipeline::current().execute(list);
    EXPECT_EQ(rec->take(), (Lines{"clear mask color"}));
    EXPECT_TRUE(target->created());
}

TEST_F(RenderBackendTest, TheHeadlessDefaultPaintsAgainOnceTheRecorderIsRemoved) {
    Camera* cam = camera("cam", 0, true);
    box("red", 0);
    host.step(0.016);
    EXPECT_EQ(cam->targetTexture->countPixels(Color::red()), 0);
    setRenderBackend(nullptr);
    // Casting the address instead of the reference gives null on a mismatch, so a wrong type fails
    // the check and does not throw.
    EXPECT_NE(dynamic_cast<HeadlessRenderBackend*>(&renderBackend()), nullptr);
    host.step(0.016);
    // The box is 4 x 2 world units and the camera maps one unit to one pixel, so 4 * 2 = 8 red
    // pixels.
    EXPECT_EQ(cam->targetTexture->countPixels(Color::red()), 8);
}

}  // namespace
