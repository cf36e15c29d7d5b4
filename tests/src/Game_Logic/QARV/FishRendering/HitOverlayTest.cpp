/*
 * Checks the overlay that colours a fish while it is hit: a 0.05 s rise, a hold, a pulse and a 0.3
 * s fade-out. A test builds the body, switches the hit state through the renderer and steps the
 * host by chosen amounts. The colour is read in two places, the material copy and the renderer's
 * property block, since a material without the overlay property gets it only through the block.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/OnHitColorChangeBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/core/Time.h"

namespace {

using renderfixture::material;
using HS = OnHitColorChangeBehaviour::EHitColorState;

const int32_t kOverlay = engine::propertyId("_OverlayColor");

// Parts that a test adds itself have to come before build(), which initialises the renderer and so
// fixes the set of materials.
class HitOverlayTest : public renderfixture::RenderTest {
protected:
    // A body with one black-overlay material (rim on), one without the property.
    void build() {
        auto black = material("Qv/Fish", "black");
        black->setColor(kOverlay, {0, 0, 0, 1});
        black->enableKeyword("_RIM_ON");
        skinned = part<engine::SkinnedMeshRenderer>("42", {black});
        mesh = part<engine::MeshRenderer>("42_plain", {material("Qv/Fish", "plain")});
        renderer();
    }
    OnHitColorChangeBehaviour& hit() { return *dynamic_cast<OnHitColorChangeBehaviour*>(r->HitBehaviour()); }
    engine::Color blockColor(engine::Renderer* x) {
        engine::PropertyBlock b;
        x->getPropertyBlock(b);
        auto it = b.colors.find(kOverlay);
        // The -1 colour marks a block with no overlay entry, so it cannot be confused with an
        // overlay cleared to (0, 0, 0, 0).
        return it == b.colors.end() ? engine::Color{-1, -1, -1, -1} : it->second;
    }
    engine::Material& black() { return own(skinned); }
    engine::Material& plain() { return own(mesh); }

    engine::SkinnedMeshRenderer* skinned = nullptr;
    engine::MeshRenderer* mesh = nullptr;
};

TEST_F(HitOverlayTest, ConstructionTakesHitColoursAndRims) {
    auto tinted = material("Qv/Fish");
    tinted->setColor(kOverlay, {0, 0.5f, 1, 0.2f});
    part<engine::MeshRenderer>("42_t", {tinted});
    build();
    const auto& infos = hit().MaterialInfos();
    ASSERT_EQ(infos.size(), 3u);
    // Skinned renderers first, then the mesh renderers in hierarchy order.
    EXPECT_EQ(infos[0].hitColor, (engine::Color{1, 0, 0, 0.9f}));  // black turns red
    EXPECT_TRUE(infos[0].isRimEnable);
    // Other colours keep their red, green and blue; only the alpha is replaced, here 0.2 by 0.9.
    EXPECT_EQ(infos[1].hitColor, (engine::Color{0, 0.5f, 1, 0.9f}));
    EXPECT_FALSE(infos[1].isRimEnable);
    EXPECT_EQ(infos[2].hitColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(hit().ReferenceColor(), (engine::Color{1, 0, 0, 0.9f}));
    EXPECT_EQ(hit().State(), HS::Normal);
}

TEST_F(HitOverlayTest, OneHitRisesHoldsPulsesAndFadesOut) {
    build();
    r->SetHitState(true);
    EXPECT_TRUE(black().isKeywordEnabled("_ON_HIT"));
    EXPECT_FALSE(black().isKeywordEnabled("_RIM_ON"));
    EXPECT_TRUE(plain().isKeywordEnabled("_ON_HIT"));
    struct Frame {
        float dt;
        HS state;
        // The rise gives 0.025 / 0.05 * 0.9 = 0.45 after the first frame.
        float alpha;  // of the red overlay; < 0: the pulse's own value
    };
    const Frame frames[] = {
        {0.025f, HS::FadeIn, 0.45f},  {0.025f, HS::EnterStay, 0.9f}, {0.1f, HS::EnterStay, 0.9f},
        {0.1f, HS::EnterStay, 0.9f},  {0.12f, HS::Stay, 0.9f},       {0.1f, HS::Stay, -1},
    };
    for (const Frame& f : frames) {
        host.step(f.dt);
        EXPECT_EQ(hit().State(), f.state);
        // The sine is mapped from -1..1 to 0..1 and then to 0.3..1, so the overlay never vanishes
        // during the pulse. It follows the global time, so its phase does not start with the hit.
        const float want = f.alpha >= 0 ? f.alpha
                                        : ((std::sin(engine::Time::time() * 25.132742f) + 1) * 0.5f) * 0.7f + 0.3f;
        EXPECT_NEAR(black().getColor(kOverlay).a, want, 1e-4) << engine::Time::time();
        EXPECT_NEAR(blockColor(skinned).a, want, 1e-4);
        EXPECT_NEAR(blockColor(mesh).r, 1, 1e-6);  // the reference colour reaches every renderer
        EXPECT_EQ(plain().getColor(kOverlay), engine::Color::white());  // never written
    }
    r->SetHitState(false);
    host.step(0.15);
    EXPECT_EQ(hit().State(), HS::FadeOut);
    EXPECT_NEAR(black().getColor(kOverlay).a, 0.45f, 1e-4);  // from 0.9, whatever the pulse showed
    // Two steps of 0.15 complete the 0.3 s fade, and the same frame restores keywords and clears
    // the blocks.
    host.step(0.15);
    EXPECT_EQ(hit().State(), HS::Normal);
    EXPECT_FALSE(black().isKeywordEnabled("_ON_HIT"));
    EXPECT_TRUE(black().isKeywordEnabled("_RIM_ON"));
    EXPECT_FALSE(plain().isKeywordEnabled("_RIM_ON"));  // its rim was off
    EXPECT_EQ(blockColor(mesh), (engine::Color{0, 0, 0, 0}));
}

TEST_F(HitOverlayTest, RestartsAndShortHits) {
    build();
    r->SetHitState(true);
    host.stepFrames(6, 0.1);
    ASSERT_EQ(hit().State(), HS::Stay);
    r->SetHitState(true);  // again during Stay: back to the rise
    host.step(0.01);
    EXPECT_EQ(hit().State(), HS::FadeIn);
    // 0.01 of the 0.05 s rise gives 0.2 * 0.9 = 0.18, so the rise starts again from zero.
    EXPECT_NEAR(black().getColor(kOverlay).a, 0.18f, 1e-4);
    r->SetHitState(false);  // disabled during the rise
    // A step of zero length runs the update without moving time, which exposes the fade-out's
    // starting alpha: the full 0.9, although the rise had only reached 0.18.
    host.step(0.0);
    EXPECT_EQ(hit().State(), HS::FadeOut);
    EXPECT_NEAR(black().getColor(kOverlay).a, 0.9f, 1e-4);
    host.step(0.3);
    EXPECT_EQ(hit().State(), HS::Normal);
}

TEST_F(HitOverlayTest, AStepOverTheRiseReachesTheFullColourInOneFrame) {
    build();
    r->SetHitState(true);
    host.step(0.08);
    EXPECT_EQ(hit().State(), HS::EnterStay);
    EXPECT_NEAR(black().getColor(kOverlay).a, 0.9f, 1e-5);
    EXPECT_NEAR(blockColor(skinned).a, 0.9f, 1e-5);
}

TEST_F(HitOverlayTest, DisablingInNormalFadesWithTheKeywordOff) {
    build();
    // Disabling is not ignored in Normal. It runs a whole fade-out, finished here after 0.35 s,
    // without switching the hit keyword on.
    r->SetHitState(false);
    host.step(0.1);
    EXPECT_EQ(hit().State(), HS::FadeOut);
    EXPECT_FALSE(black().isKeywordEnabled("_ON_HIT"));
    host.step(0.25);
    EXPECT_EQ(hit().State(), HS::Normal);
    EXPECT_TRUE(black().isKeywordEnabled("_RIM_ON"));
}

TEST_F(HitOverlayTest, WithoutOverlayPropertiesTheRenderersStayClear) {
    part<engine::MeshRenderer>("42", {material("Qv/Fish")});
    renderer()->SetHitState(true);
    // Eight frames of 0.1 s pass through the rise and the hold into the pulse, so none of these
    // phases may write a colour.
    for (int i = 0; i < 8; ++i) {
        host.step(0.1);
        EXPECT_EQ(blockColor(r->Context()->FishMeshRenderers[0].get()), (engine::Color{0, 0, 0, 0}));
    }
}

TEST_F(HitOverlayTest, ForceResetDropsTheLookAtOnce) {
    build();
    r->SetHitState(true);
    host.stepFrames(3, 0.1);
    // No frame is stepped afterwards, so the reset itself has to restore the keywords and the
    // blocks.
    hit().ForceReset();
    EXPECT_EQ(hit().State(), HS::Normal);
    EXPECT_TRUE(black().isKeywordEnabled("_RIM_ON"));
    EXPECT_FALSE(black().isKeywordEnabled("_ON_HIT"));
    EXPECT_EQ(blockColor(skinned), (engine::Color{0, 0, 0, 0}));
}

}  // namespace
