/*
 * Checks a renderer that takes over drawing from particle emitters: it bakes their particles into
 * meshes held by pooled attachments and switches the emitters' own drawing off. This happens for
 * an overlay camera whose settings are on; otherwise the emitters draw themselves. Each test
 * builds emitters, hands them to the component through make, and steps the host so that a frame
 * runs. Bake counts, enabled flags and attachment states then show which path was taken.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"

#include <gtest/gtest.h>

#include "Game_Logic/QARV/Global/Util/RenderFeature/AddNiuQuFeature.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderObjectsPass.h"
#include "support/LogCapture.h"

namespace {

using RenderPipeline::RenderFeature::AddNiuQuFeature;

class CustomFishRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ParticleEmitter::attachToHost();
        auto* main = engine::SceneObject::create("Main Camera");
        main->setTag("MainCamera");
        mainCam = main->add<engine::Camera>();
        auto* o = engine::SceneObject::create("overlay");
        overlay = o->add<engine::Camera>();
        overlay->renderType = engine::CameraRenderType::Overlay;
        feature = o->add<AddNiuQuFeature>();
        // Only the first pass decides whether a shader needs the screen. "Qv/Plain" has the same
        // tag in second place, so it must not count. The table is global, hence the clear in
        // TearDown.
        engine::ShaderPassTags::set("Qv/Grab", {"GrabScreen"});
        engine::ShaderPassTags::set("Qv/Plain", {"UniversalForward", "GrabScreen"});
    }
    void TearDown() override { engine::ShaderPassTags::clear(); }

    engine::ParticleEmitter* emitter(const std::string& name, int order, const char* shader = "Qv/Plain") {
        auto* o = engine::SceneObject::create(name);
        auto* e = o->add<engine::ParticleEmitter>();
        e->setSharedMaterial(std::make_shared<engine::Material>(shader, name + "_mat"));
        e->sortingOrder = order;
        // With no autoplay and a rate of 0, particles exist only after emit(n), so a test knows
        // exactly which systems are empty.
        e->playOnAwake = false;
        e->rateOverTime = 0;
        return e;
    }
    CustomFishRenderer* make(std::vector<engine::ParticleEmitter*> list, engine::Camera* cam) {
        auto* o = engine::SceneObject::create("fx");
        // The object stays inactive while its camera and emitter lists are filled, so the
        // component is first enabled with both complete.
        o->setActive(false);
        auto* c = o->add<CustomFishRenderer>();
        c->_renderCameraList.push_back({cam, cam, nullptr});
        for (auto* e : list) c->_particleSystemRenderers.emplace_back(e);
        o->setActive(true);
        return c;
    }
    // Null while the entry holds no attachment, as after a disable. An index past the end throws
    // instead of reading stray memory.
    static CustomRenderAttachment* att(CustomFishRenderer* c, size_t i) {
        return c->_particleSystemRendererArr.at(i)->Attachment.get();
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    engine::Camera* mainCam = nullptr;
    engine::Camera* overlay = nullptr;
    AddNiuQuFeature* feature = nullptr;
};

// The emitters are passed in rising order to show that the component sorts them itself. The system
// with a trail takes places 0 and 1, and which of the two is the trail is left open.
TEST_F(CustomFishRendererTest, MainAndTrailGiveTwoNeighboursAndHigherOrdersComeFirst) {
    auto* low = emitter("low", 2);
    auto* high = emitter("high", 5);
    high->trailsEnabled = true;
    high->trailMaterial = std::make_shared<engine::Material>("Qv/Plain", "trail");
    auto* c = make({low, high}, overlay);
    ASSERT_EQ(c->_particleSystemRendererArr.size(), 3u);
    const auto& arr = c->_particleSystemRendererArr;
    EXPECT_EQ(arr[0]->ParticleRenderer.get(), high);
    EXPECT_EQ(arr[1]->ParticleRenderer.get(), high);
    EXPECT_NE(arr[0]->IsTrailRenderer, arr[1]->IsTrailRenderer);
    EXPECT_EQ(arr[2]->ParticleRenderer.get(), low);
    for (size_t i = 0; i < 3; ++i) ASSERT_NE(att(c, i), nullptr);
    EXPECT_EQ(att(c, 0)->RenderMeshRenderer->sortingOrder, 5);
    EXPECT_EQ(att(c, 0)->RenderMesh->name(), "[CustomRenderer]");

    for (auto* e : {low, high}) e->emit(3);
    host.step(0.02);
    EXPECT_FALSE(high->enabled());  // taken over
    EXPECT_TRUE(att(c, 0)->sceneObject()->activeSelf());
    EXPECT_EQ(high->bakeCount() + high->trailBakeCount(), 2);
    EXPECT_EQ(high->trailBakeCount(), 1);
    EXPECT_EQ(low->bakeCount(), 1);
    // Bounds pushed back along the main camera's forward by place x distance.
    const engine::Vector3 f = mainCam->transform()->forward();
    // Later places are drawn further back: the low emitter is at place 2 and the distance is 1 per
    // place, so its bounds move by 2 along the camera's forward.
    EXPECT_EQ(att(c, 2)->RenderMeshRenderer->bounds().center, low->bounds().center + f * 2.0f);
    EXPECT_EQ(att(c, 0)->RenderMeshRenderer->sharedMaterial(), arr[0]->ParticleMaterial);
}

// Its own drawing is still switched off, because the component owns it for this camera even with
// nothing to bake.
TEST_F(CustomFishRendererTest, AnEmptySystemKeepsItsRendererOffAndItsAttachmentInactive) {
    auto* e = emitter("empty", 0);
    auto* c = make({e}, overlay);
    host.step(0.02);
    EXPECT_FALSE(e->enabled());
    EXPECT_FALSE(att(c, 0)->sceneObject()->activeSelf());
    EXPECT_EQ(e->bakeCount(), 0);
}

TEST_F(CustomFishRendererTest, ABaseCameraLetsParticlesDrawThemselves) {
    auto* e = emitter("p", 0);
    e->emit(2);
    auto* c = make({e}, mainCam);
    host.step(0.02);
    EXPECT_TRUE(e->enabled());
    EXPECT_FALSE(att(c, 0)->sceneObject()->activeSelf());
    EXPECT_EQ(e->bakeCount(), 0);
    // An overlay camera whose pipeline settings are off does the same.
    auto* settings = engine::SceneObject::create("settings")->add<engine::Camera>();
    settings->renderType = engine::CameraRenderType::Overlay;
    settings->setEnabled(false);
    auto* q = emitter("q", 0);
    q->emit(1);
    auto* o = engine::SceneObject::create("fx2");
    o->setActive(false);
    auto* c2 = o->add<CustomFishRenderer>();
    c2->_renderCameraList.push_back({overlay, settings, nullptr});
    c2->_particleSystemRenderers.emplace_back(q);
    o->setActive(true);
    host.step(0.02);
    // A camera was found, so the emitter draws itself because of the disabled settings and not for
    // want of a camera.
    ASSERT_TRUE(c2->_currentCamera.has_value());
    EXPECT_TRUE(q->enabled());
    EXPECT_EQ(q->bakeCount(), 0);
}

// HasGrabScreenParticle is worked out again every frame from the systems that have particles, and
// the pass is skipped whenever it is false. That is why adding an emitter or clearing it shows
// only after the next step.
TEST_F(CustomFishRendererTest, TheGrabPassIsSkippedUnlessABakedParticleNeedsTheScreen) {
    auto* plain = emitter("plain", 0);
    plain->emit(1);
    auto* c = make({plain}, overlay);
    host.step(0.02);  // before its first frame the pass is taken from the camera's feature
    ASSERT_NE(c->_currentCamera->GrabScreenPass, nullptr);
    EXPECT_FALSE(c->HasGrabScreenParticle);  // "GrabScreen" is not its first pass
    EXPECT_TRUE(c->_currentCamera->GrabScreenPass->SkipGrabScreenPass);

    auto* grab = emitter("grab", 0, "Qv/Grab");
    grab->emit(1);
    c->AddParticleRenderer(std::vector<engine::ParticleEmitter*>{grab});
    host.step(0.02);
    EXPECT_TRUE(c->HasGrabScreenParticle);
    EXPECT_FALSE(c->_currentCamera->GrabScreenPass->SkipGrabScreenPass);
    grab->clear();  // a system without particles is skipped and no longer counts
    host.step(0.02);
    EXPECT_FALSE(c->HasGrabScreenParticle);
}

TEST_F(CustomFishRendererTest, DisableReturnsAttachmentsAndEnableTakesThemAgain) {
    auto* e = emitter("p", 0);
    auto* c = make({e}, overlay);
    // The raw pointer stays usable after the disable because the attachment goes back to the pool,
    // inactive, and is not destroyed. The entry itself stays in the array with an empty attachment
    // until the component is enabled again.
    CustomRenderAttachment* first = att(c, 0);
    c->sceneObject()->setActive(false);
    EXPECT_EQ(att(c, 0), nullptr);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    c->sceneObject()->setActive(true);
    EXPECT_EQ(att(c, 0), first);  // back from the shared pool
    c->RemoveParticleRenderer({e});
    EXPECT_TRUE(c->_particleSystemRendererArr.empty());
    EXPECT_FALSE(first->sceneObject()->activeSelf());
}

// Two particles shared between two ribbons give nothing to bake. The emitter with order 1 sits in
// front, so once it is destroyed the next frame must drop its entry and the ribbon moves from
// place 1 to 0.
TEST_F(CustomFishRendererTest, RibbonTrailsAndDestroyedParticlesAreHandled) {
    auto* ribbon = emitter("ribbon", 0);
    ribbon->trailsEnabled = true;
    ribbon->trailRibbonMode = true;
    ribbon->trailRibbonCount = 2;
    ribbon->emit(2);
    auto* gone = emitter("gone", 1);
    auto* c = make({ribbon, gone}, overlay);
    host.step(0.02);
    EXPECT_EQ(ribbon->bakeCount(), 0);
    engine::destroyNow(gone->sceneObject());
    host.step(0.02);
    ASSERT_EQ(c->_particleSystemRendererArr.size(), 1u);
    EXPECT_EQ(c->_particleSystemRendererArr[0]->ParticleRenderer.get(), ribbon);
}

// An emitter can be baked if it exists, is enabled and has at least one material. The trail's
// material alone is enough, but no material helps a disabled emitter.
TEST_F(CustomFishRendererTest, CheckParticleCanBake) {
    EXPECT_FALSE(CustomFishRenderer::CheckParticleCanBake(nullptr));
    auto* e = emitter("p", 0);
    EXPECT_TRUE(CustomFishRenderer::CheckParticleCanBake(e));
    e->setSharedMaterial(nullptr);
    EXPECT_FALSE(CustomFishRenderer::CheckParticleCanBake(e));
    e->trailMaterial = std::make_shared<engine::Material>("Qv/Plain");
    EXPECT_TRUE(CustomFishRenderer::CheckParticleCanBake(e));
    e->setEnabled(false);
    EXPECT_FALSE(CustomFishRenderer::CheckParticleCanBake(e));
}

}  // namespace
