/*
 * Follows AddScreenMask through its cycle: showing it enables and subscribes it, a fade runs over
 * 0.3 s of frame time, and hiding it fades back before the subscription ends. Results are read
 * from two places, the colour on the mask material and the passes recorded for the last rendered
 * frame. The pipeline, the shader registry and the game state are shared, so the fixture sets them
 * up and clears them again. A running game is a precondition for showing and for completing a
 * fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Pipeline.h"
#include "support/LogCapture.h"

namespace {

using Common::Util::AddScreenMask;
using Level = engine::log::Level;

class ScreenMask : public ::testing::Test {
protected:
    ScreenMask() {
        engine::RenderPipeline::current().reset();
        // The shader must be known before the component is added, or the mask logs an error and
        // disables itself.
        engine::Shaders::add(AddScreenMask::kShaderName);
        FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    }
    ~ScreenMask() override {
        FishBehaviour::SetFishGameState(0);
        engine::Shaders::clear();
        engine::RenderPipeline::current().reset();
    }
    // A hidden mask on a camera.
    AddScreenMask* make(const std::string& name = "MainCamera") {
        auto* o = engine::SceneObject::create(name);
        camera = o->add<engine::Camera>();
        auto* m = o->add<AddScreenMask>();
        m->setEnabled(false);
        // Six frames give 0.6 s, well past the 0.3 s fade, so tests begin with a mask that is
        // fully hidden and unsubscribed.
        host.stepFrames(6, 0.1);  // the hiding fade-out completes
        return m;
    }
    // Reads the value on the material rather than maskColor, because the fade changes the former.
    float alpha(AddScreenMask* m) { return m->m_maskMat->getColor(AddScreenMask::MatPropertyID()).a; }
    // Counts mask passes over all cameras of the last rendered frame, so a step is needed before a
    // change becomes visible here.
    int maskPasses() {
        int n = 0;
        for (auto& rec : engine::RenderPipeline::current().lastFrame())
            for (auto& p : rec.passes) n += p.find("Runtime Add Pass") != std::string::npos;
        return n;
    }
    engine::EngineHost host;
    testsupport::LogCapture logs;
    engine::Camera* camera = nullptr;
};

// Alpha of the colour used when Show gets no argument, about 0.902.
constexpr float kFull = 230.0f / 255.0f;

TEST_F(ScreenMask, FadeInRisesFromZeroToFullOnFrameTime) {
    auto* m = make();
    host.step(0.1);
    m->Show();
    EXPECT_EQ(alpha(m), 0);  // the first step at once, with elapsed 0
    std::vector<float> seen;
    // Elapsed time goes 0, 0.1, 0.2, 0.3, so alpha goes 0, 0.301, 0.601, 0.902 and then holds.
    for (int i = 0; i < 5; ++i) {
        host.step(0.1);
        seen.push_back(alpha(m));
    }
    // Shown between frames, the first step adds no frame time; then 0.1 s a frame.
    EXPECT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], kFull / 3, 1e-5);
    EXPECT_NEAR(seen[2], kFull * 2 / 3, 1e-5);
    EXPECT_FLOAT_EQ(seen[3], kFull);  // 0.3 s reached: the full colour
    EXPECT_FLOAT_EQ(seen[4], kFull);
}

TEST_F(ScreenMask, FadeOutStartsFullKeepsDrawingThenUnsubscribes) {
    auto* m = make();
    m->Show();
    host.stepFrames(5, 0.1);
    EXPECT_EQ(maskPasses(), 1);
    m->Hide();
    EXPECT_FLOAT_EQ(alpha(m), kFull);  // first fade-out step
    host.step(0.1);
    EXPECT_FLOAT_EQ(alpha(m), kFull);
    host.step(0.1);
    EXPECT_NEAR(alpha(m), kFull * 2 / 3, 1e-5);
    EXPECT_EQ(maskPasses(), 1);  // still drawn while fading out
    EXPECT_TRUE(m->subscribed());
    // These frames bring the elapsed time from 0.1 to 0.3, which completes the fade and ends the
    // subscription.
    host.stepFrames(2, 0.1);
    EXPECT_FALSE(m->subscribed());
    // A full alpha therefore does not mean the mask is visible; the subscription decides whether
    // it is drawn.
    EXPECT_FLOAT_EQ(alpha(m), kFull);  // the full colour again after the fade-out
    host.step(0.1);
    EXPECT_EQ(maskPasses(), 0);
}

TEST_F(ScreenMask, ShowWhenShownAndHideWhenHiddenDoNothing) {
    auto* m = make();
    m->Hide();
    EXPECT_FALSE(m->enabled());
    EXPECT_FALSE(m->subscribed());
    m->Show(engine::Color{1, 0, 0, 0.5f});
    // The fade ends at the alpha of the given colour, 0.5, not at the default.
    host.stepFrames(5, 0.1);
    EXPECT_FLOAT_EQ(alpha(m), 0.5f);
    m->Show(engine::Color{0, 1, 0, 1});
    EXPECT_EQ(m->maskColor.g, 0);  // already shown: the colour is kept
}

TEST_F(ScreenMask, PassDrawsTheQuadOnlyForItsCamera) {
    auto* m = make("mask cam");
    // Depth sets the rendering order: 0 puts the mask camera at frame[0], 1 puts the other at
    // frame[1].
    camera->depth = 0;
    auto* other = engine::SceneObject::create("other")->add<engine::Camera>();
    other->depth = 1;
    m->Show();
    host.step(0.1);
    auto& frame = engine::RenderPipeline::current().lastFrame();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].camera, "mask cam");
    // The pass name starts with the camera's name, which is why maskPasses searches for the common
    // part.
    ASSERT_EQ(frame[0].passes, std::vector<std::string>{"mask cam Runtime Add Pass"});
    auto lines = frame[0].lists[0].describe();
    ASSERT_EQ(frame[0].lists[0].commands().size(), 3u);
    // The draw is the middle of three commands and uses the mask's own material.
    EXPECT_EQ(frame[0].lists[0].commands()[1].kind, engine::RenderCommandKind::DrawMesh);
    EXPECT_EQ(frame[0].lists[0].commands()[1].pass, 0);
    EXPECT_EQ(frame[0].lists[0].commands()[1].material, m->m_maskMat);
    EXPECT_TRUE(frame[1].passes.empty());
}

TEST_F(ScreenMask, StoppedGameShowsNothingAndAFadeEndsWithoutItsCompletion) {
    auto* m = make();
    FishBehaviour::SetFishGameState(0);
    m->Show();
    EXPECT_FALSE(m->enabled());
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    m->Show();
    // Four frames finish the fade-in, so the fade-out starts from a settled mask.
    host.stepFrames(4, 0.1);
    m->Hide();
    FishBehaviour::SetFishGameState(0);
    // Half a second would normally finish the fade-out and unsubscribe.
    host.stepFrames(5, 0.1);
    EXPECT_TRUE(m->subscribed());  // the fade-out met the stopped game: its subscription stays
    EXPECT_EQ(maskPasses(), 0);    // but nothing is drawn while stopped
    float before = alpha(m);
    // A stopped game also ignores colour changes, so the material keeps its value.
    m->ChangeMaskColor({1, 1, 1, 1});
    EXPECT_EQ(alpha(m), before);
}

TEST_F(ScreenMask, MissingShaderLogsAndDisables) {
    // Undoes the registration from the fixture, so the lookup fails as soon as the component is
    // added.
    engine::Shaders::clear();
    auto* o = engine::SceneObject::create("cam");
    o->add<engine::Camera>();
    auto* m = o->add<AddScreenMask>();
    EXPECT_EQ(logs.count(Level::Error, "Shader.Find failed, Qv/Universal/Other/ScreenMask is null"), 1);
    EXPECT_FALSE(m->enabled());
    host.step(0.1);
    EXPECT_EQ(maskPasses(), 0);
    // Without a material the call logs an error and returns instead of writing a colour.
    m->ChangeMaskColor({1, 1, 1, 1});
    EXPECT_EQ(logs.count(Level::Error, "Mask mat is null!"), 1);
}

}  // namespace
