/*
 * Checks the fish renderer's state machine and the materials it drives. A test hangs renderers
 * with chosen shaders under a body, calls renderer() to build and initialise the component, then
 * requests states and steps the host past the 0.3 s fades. Parts have to be added before that
 * call, since Init is where renderers and materials are collected. Material values are read
 * through own(), because the component works on per-renderer copies and not on the shared asset.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/tween/Tween.h"

namespace {

using renderfixture::material;
using S = FishRendererStates;

const int32_t kAlphaClip = engine::propertyId("_AlphaClip");
const int32_t kPower = engine::propertyId("_Power");
const int32_t kColor = engine::propertyId("_Color");
const int32_t kClipOffset = engine::propertyId("_ClipOffset");
// The same name is used in two ways: as a float property that the clip-hide case puts on its
// material, and as a shader keyword that the tests query.
const int32_t kClipHide = engine::propertyId("_CLIP_HIDE");

class FishRendererTest : public renderfixture::RenderTest {};

// What one family's material shows at each step of fade in, made visible,
// fade out and put back.
struct FamilyCase {
    const char* what;
    // Builds a fresh material for the case, so no value is carried over from the previous family.
    std::function<std::shared_ptr<engine::Material>()> make;
    std::function<float(const engine::Material&)> read;
    // Expected readings right after the FadeIn request, after that fade has ended, after the
    // fade-out has ended, and after the return to Normal. Skin ice runs the other way round: its
    // offset goes from 1 down to 0.25 while fading in. Clip-hide uses the fixed ends 0 and 1 and
    // does not come back to the 0.4 it was made with.
    float fadeInStart, fadeInEnd, fadeOutEnd, putBack;
    // True only for clip-hide, whose keyword is on during both fades and off in Normal.
    bool keywordWhileFading;
};

TEST_F(FishRendererTest, EachFamilyFadesInOutAndIsPutBackByItsOwnProperty) {
    // Returns a factory and not a material. The shader pointer is captured by value and refers to
    // a string literal, so it stays valid for as long as the table does.
    auto colourAlpha = [](const char* shader) {
        return [shader] {
            auto m = material(shader);
            m->setColor(kColor, {0.5f, 0.5f, 0.5f, 0.8f});
            return m;
        };
    };
    auto alphaOf = [](const engine::Material& m) { return m.getColor(kColor).a; };
    const FamilyCase cases[] = {
        {"clip-hide", [] { auto m = material("Qv/Other"); m->setFloat(kClipHide, 0); m->setFloat(kAlphaClip, 0.4f); return m; },
         [](const engine::Material& m) { return m.getFloat(kAlphaClip); }, 0, 1, 0, 0, true},
        {"fresnel", [] { auto m = material("Qv/Addmul_Fresnel"); m->setFloat(kPower, 3); return m; },
         [](const engine::Material& m) { return m.getFloat(kPower); }, 0, 3, 0, 3, false},
        {"addmul", colourAlpha("Qv/Addmul"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"niuqu", colourAlpha("Qv/Addmul_niuqu"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"mask", colourAlpha("Qv/Addmul_mask"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"niuqu custom", colourAlpha("Qv/Addmul_niuqu_custom"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"dissolves", colourAlpha("Qv/Addmul_Dissolves"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"special", colourAlpha("Custom/Fish/FishSpecial"), alphaOf, 0, 0.8f, 0, 0.8f, false},
        {"skin ice", [] { auto m = material("SkinIce_URP"); m->setFloat(kClipOffset, 0.25f); return m; },
         [](const engine::Material& m) { return m.getFloat(kClipOffset); }, 1, 0.25f, 1, 0.25f, false},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new body and a cleared r give the case its own component, since renderer() builds one
        // only while r is null.
        body = engine::SceneObject::create("body");
        r = nullptr;
        auto* mr = part<engine::MeshRenderer>("42_body", {c.make()});
        renderer()->SetRenderState(S::FadeIn);
        // Taken after the renderer is built, because Init replaces the slot's material with a
        // copy. The reference is then valid for the rest of the case.
        engine::Material& m = own(mr);
        EXPECT_FLOAT_EQ(c.read(m), c.fadeInStart);
        EXPECT_EQ(m.isKeywordEnabled("_CLIP_HIDE"), c.keywordWhileFading);
        EXPECT_EQ(r->GetCurrentState(), S::FadeIn);
        host.stepFrames(4, 0.1);  // past the 0.3 s fade: the last completion asks for Normal
        EXPECT_EQ(r->GetCurrentState(), S::Normal);
        EXPECT_NEAR(c.read(m), c.fadeInEnd, 1e-5);
        EXPECT_FALSE(m.isKeywordEnabled("_CLIP_HIDE"));  // made fully visible on leaving

        r->SetRenderState(S::FadeOut);
        EXPECT_EQ(m.isKeywordEnabled("_CLIP_HIDE"), c.keywordWhileFading);
        host.stepFrames(4, 0.1);
        EXPECT_EQ(r->GetCurrentState(), S::FadeOut);  // stays out
        EXPECT_NEAR(c.read(m), c.fadeOutEnd, 1e-5);
        r->SetRenderState(S::Normal);
        EXPECT_NEAR(c.read(m), c.putBack, 1e-5);
        EXPECT_FALSE(m.isKeywordEnabled("_CLIP_HIDE"));
    }
}

TEST_F(FishRendererTest, ColourAlphaFadeInTweensBackToTheFullColour) {
    auto m = material("Qv/Addmul");
    m->setColor(kColor, {0.2f, 0.4f, 0.6f, 0.5f});
    auto* mr = part<engine::MeshRenderer>("42", {m});
    renderer()->SetRenderState(S::FadeIn);
    // Half of the 0.3 s fade. Only the bounds are checked, so the test does not depend on the
    // easing curve, while red must stay untouched.
    host.step(0.15);
    const engine::Color mid = own(mr).getColor(kColor);
    EXPECT_FLOAT_EQ(mid.r, 0.2f);
    EXPECT_GT(mid.a, 0.0f);
    EXPECT_LT(mid.a, 0.5f);
    host.stepFrames(3, 0.1);
    EXPECT_EQ(own(mr).getColor(kColor), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(FishRendererTest, AnUnknownShaderIsLoggedStartsNoTweenAndEndsInNormalAtOnce) {
    auto* mr = part<engine::MeshRenderer>("42", {material("Qv/Unknown", "odd")});
    // Read before the component exists, so this is the asset's colour. The later comparison uses
    // the component's copy, which must still have the same value.
    const auto before = own(mr).getColor(kColor);
    renderer()->SetRenderState(S::FadeIn);
    // With no fade to wait for, the FadeIn request ends in Normal within the same call, before any
    // frame is stepped.
    EXPECT_EQ(r->GetCurrentState(), S::Normal);
    EXPECT_EQ(logs.count("未实现淡入功能"), 1);
    EXPECT_EQ(logs.count("Shader:Qv/Unknown"), 1);
    // kill returns the number of tweens it stopped for this target; 0 shows that none was started.
    EXPECT_EQ(engine::Tweens::kill(&own(mr)), 0);
    EXPECT_EQ(own(mr).getColor(kColor), before);
    r->SetRenderState(S::FadeOut);
    EXPECT_EQ(logs.count("未实现淡出功能"), 1);
    r->SetRenderState(S::Normal);
    EXPECT_EQ(logs.count("未实现淡出功能"), 2);  // putting back logs too
}

// Only materials that really fade are waited for. The fresnel slot keeps the state in FadeIn until
// its tween ends; were the unknown one counted too, Normal would never be reached.
TEST_F(FishRendererTest, AnUnhandledMaterialDoesNotHoldUpTheEndOfAFadeIn) {
    auto fresnel = material("Qv/Addmul_Fresnel");
    fresnel->setFloat(kPower, 2);
    part<engine::MeshRenderer>("42", {fresnel, material("Qv/Unknown")});
    renderer()->SetRenderState(S::FadeIn);
    EXPECT_EQ(r->GetCurrentState(), S::FadeIn);
    host.stepFrames(4, 0.1);
    EXPECT_EQ(r->GetCurrentState(), S::Normal);
}

TEST_F(FishRendererTest, StateRequestsFollowTheHandlersConditions) {
    auto m = material("Qv/Addmul_Fresnel");
    m->setFloat(kPower, 2);
    auto* mr = part<engine::MeshRenderer>("42", {m});
    renderer();
    struct Step {
        S request;
        S after;
        bool freezeAllowed;  // CheckSetRenderState(Freeze) afterwards
    };
    // No frame is stepped in this table, so a fade cannot finish by itself and each transition
    // comes from the request alone. Freeze is accepted from Normal and from Freeze, and refused
    // during either fade.
    const Step steps[] = {
        {S::FadeIn, S::FadeIn, false}, {S::FadeIn, S::FadeIn, false},  // a second FadeIn is ignored
        {S::Freeze, S::FadeIn, false},                                 // no freeze while fading
        {S::FadeOut, S::FadeOut, false}, {S::Freeze, S::FadeOut, false},
        {S::Normal, S::Normal, true},    {S::Freeze, S::Freeze, true},   {S::Freeze, S::Freeze, true},
        {S::Normal, S::Normal, true},
    };
    for (const Step& s : steps) {
        r->SetRenderState(s.request);
        EXPECT_EQ(r->GetCurrentState(), s.after) << FishRendererStateName(s.request);
        EXPECT_EQ(r->CheckSetRenderState(S::Freeze), s.freezeAllowed) << FishRendererStateName(s.request);
        // The check allows FadeIn even while a fade-in is running; SetRenderState is what leaves
        // the running one alone.
        EXPECT_TRUE(r->CheckSetRenderState(S::FadeIn));
    }
    (void)mr;
}

TEST_F(FishRendererTest, FadeInTwiceKeepsTheRunningFadesWhichEndInNormal) {
    auto m = material("Qv/Addmul_Fresnel");
    m->setFloat(kPower, 2);
    auto* mr = part<engine::MeshRenderer>("42", {m});
    renderer()->SetRenderState(S::FadeIn);
    host.step(0.15);
    const float mid = own(mr).getFloat(kPower);
    r->SetRenderState(S::FadeIn);
    EXPECT_FLOAT_EQ(own(mr).getFloat(kPower), mid);  // not restarted from 0
    // The fade has now run 0.35 s, past its 0.3. Had the second request restarted it at 0.15, only
    // 0.2 s would have passed and the state would still be FadeIn.
    host.stepFrames(2, 0.1);
    EXPECT_EQ(r->GetCurrentState(), S::Normal);
    EXPECT_FLOAT_EQ(own(mr).getFloat(kPower), 2);
}

TEST_F(FishRendererTest, HitIsNotAStateAndIsRefusedWithItsLogLine) {
    part<engine::MeshRenderer>("42", {material("Qv/Addmul_Fresnel")});
    renderer()->SetRenderState(S::Freeze);
    r->SetRenderState(S::Hit);
    EXPECT_EQ(r->GetCurrentState(), S::Freeze);
    // Counted before the CheckSetRenderState call below, so the line is known to come from
    // SetRenderState.
    EXPECT_EQ(logs.count("Fish Renderer Error => Fish state:Hit,this state handler is null"), 1);
    EXPECT_FALSE(r->CheckSetRenderState(S::Hit));
}

TEST_F(FishRendererTest, FadeOutThenFadeInStartsFromThePutBackValues) {
    auto m = material("Qv/Addmul");
    m->setColor(kColor, {1, 1, 1, 0.6f});
    auto* mr = part<engine::MeshRenderer>("42", {m});
    renderer()->SetRenderState(S::FadeOut);
    host.step(0.15);  // half-way out
    EXPECT_LT(own(mr).getColor(kColor).a, 0.6f);
    // Leaving FadeOut has to restore the alpha before FadeIn takes its target. Otherwise the
    // half-faded value would become the full one and the fish would end up fainter than 0.6.
    r->SetRenderState(S::FadeIn);
    // Put back to 0.6 at once, then the fade-in starts at 0 towards it.
    EXPECT_FLOAT_EQ(own(mr).getColor(kColor).a, 0);
    host.stepFrames(4, 0.1);
    EXPECT_FLOAT_EQ(own(mr).getColor(kColor).a, 0.6f);
    EXPECT_EQ(r->GetCurrentState(), S::Normal);
}

TEST_F(FishRendererTest, LeavingFadeOutMidFadePutsValuesBackAtOnceAndStopsTheTween) {
    auto m = material("SkinIce_URP");
    m->setFloat(kClipOffset, 0.2f);
    auto* mr = part<engine::MeshRenderer>("42", {m});
    renderer()->SetRenderState(S::FadeOut);
    host.step(0.1);
    r->SetRenderState(S::Normal);
    EXPECT_FLOAT_EQ(own(mr).getFloat(kClipOffset), 0.2f);
    // A tween left alive would have 0.2 s to go and would pull the offset towards 1 during these
    // steps.
    host.stepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(own(mr).getFloat(kClipOffset), 0.2f);
}

TEST_F(FishRendererTest, CollectionOrderTagsAndSharedMaterials) {
    auto shared = material("Qv/Addmul_Fresnel", "shared");
    shared->setFloat(kPower, 1);
    auto* other = part<engine::SkinnedMeshRenderer>("fin", {material("Qv/Addmul")});
    // The name contains the fish type 42, which keeps this skinned part in the list despite its
    // tag. The next one has the tag without the number and is left out.
    auto* tagged = part<engine::SkinnedMeshRenderer>("42_tail", {material("Qv/Addmul")}, "FishPartIgnoreProjector");
    auto* taggedOther = part<engine::SkinnedMeshRenderer>("back", {material("Qv/Addmul")}, "FishPartIgnoreProjector");
    auto* mesh = part<engine::MeshRenderer>("eye", {material("Qv/Addmul")});
    // For mesh renderers the tag decides: this one is left out although its name contains 42.
    auto* taggedMesh = part<engine::MeshRenderer>("42_glow", {material("Qv/Addmul")}, "FishPartIgnoreProjector");
    other->setSharedMaterials({shared});
    mesh->setSharedMaterials({shared});  // the same asset: each renderer gets its own copy
    auto pbr = material("QvGame/URP_StandardPBR");
    auto* pbrPart = part<engine::SkinnedMeshRenderer>("skin", {pbr});
    renderer();
    FishRenderStateContext* c = r->Context();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->FishRenderers.size(), 3u);
    EXPECT_EQ(c->FishRenderers[0].get(), tagged);  // name-matched first, even tagged
    EXPECT_EQ(c->FishRenderers[1].get(), other);
    EXPECT_EQ(c->FishRenderers[2].get(), pbrPart);
    ASSERT_EQ(c->FishMeshRenderers.size(), 1u);
    EXPECT_EQ(c->FishMeshRenderers[0].get(), mesh);
    // One each for tagged, other, pbrPart and mesh. The asset shared by other and mesh counts
    // twice, because each of them holds its own copy.
    EXPECT_EQ(c->FishMaterials.size(), 4u);
    EXPECT_EQ(taggedOther->lightProbeUsage, 0);  // probes and shadows off for every skinned one
    EXPECT_EQ(taggedOther->reflectionProbeUsage, 1);
    EXPECT_EQ(pbrPart->reflectionProbeUsage, 0);
    EXPECT_FALSE(pbrPart->receiveShadows);
    EXPECT_EQ(taggedMesh->shadowCastingMode, 1);  // mesh renderers keep theirs
    EXPECT_NE(&own(other), shared.get());
}

// Both slots refer to one material, so a single entry is collected and the fade-in waits for one
// completion. Two entries would start two tweens on the same property.
TEST_F(FishRendererTest, AMaterialMetTwiceIsFadedOnce) {
    auto m = material("Qv/Addmul_Fresnel");
    m->setFloat(kPower, 2);
    part<engine::MeshRenderer>("42", {m, m});  // two slots of one material
    renderer();
    ASSERT_EQ(r->Context()->FishMaterials.size(), 1u);
    r->SetRenderState(S::FadeIn);
    auto* h = dynamic_cast<FishRenderStateHandler_FadeIn*>(r->Handler(S::FadeIn));
    EXPECT_EQ(h->_counter->Value, 1);
}

TEST_F(FishRendererTest, FreezeShowsTheIcePartsAndTheIceEffect) {
    // The names must be registered before renderer(), since Init looks the layers up: the ice part
    // lands on 28 and the effect, down to its children, on 29.
    engine::Layers::setName(28, "toproot_Support");
    engine::Layers::setName(29, "FishBoss");
    auto* ice = part<engine::SkinnedMeshRenderer>("ice_shell", {material("SkinIce_URP")});
    auto* eff = engine::SceneObject::create("IceEff_42", body->transform());
    auto* effChild = engine::SceneObject::create("spark", eff->transform());
    renderer();
    EXPECT_FALSE(ice->sceneObject()->activeSelf());
    EXPECT_EQ(ice->sceneObject()->layer(), 28);
    EXPECT_FALSE(eff->activeSelf());
    EXPECT_EQ(effChild->layer(), 29);
    r->SetRenderState(S::Freeze);
    EXPECT_TRUE(ice->sceneObject()->activeSelf());
    EXPECT_TRUE(eff->activeSelf());
    r->SetRenderState(S::Normal);
    EXPECT_FALSE(ice->sceneObject()->activeSelf());
    EXPECT_FALSE(eff->activeSelf());
    // Init runs again on the same component, so the list must be rebuilt or kept free of repeats
    // and not simply appended to.
    r->Init(&fish);  // a new spawn: still one ice part
    EXPECT_EQ(dynamic_cast<FishRenderStateHandler_Freeze*>(r->Handler(S::Freeze))->_iceMaterialObjs.size(), 1u);
    // Layer names outlive the test, so they are cleared here. The checks above are EXPECTs, which
    // do not return early, so this is reached even when one fails.
    engine::Layers::setName(28, "");
    engine::Layers::setName(29, "");
}

TEST_F(FishRendererTest, BeforeInitNothingHappensAndDestroyDropsTheContext) {
    // Added directly because renderer() would call Init as well. Until Init, requests are ignored,
    // the state reads Normal and even a request for Normal is refused by the check.
    auto* raw = body->add<DefaultFishRenderer>();
    raw->SetHitState(true);
    raw->SetRenderState(S::FadeOut);
    EXPECT_EQ(raw->GetCurrentState(), S::Normal);
    EXPECT_EQ(raw->HitBehaviour(), nullptr);
    EXPECT_FALSE(raw->CheckSetRenderState(S::Normal));
    host.step(0.1);
    raw->Init(&fish);
    EXPECT_NE(raw->Context(), nullptr);
    engine::destroyNow(raw);
    // One more frame after the component is gone shows that the host no longer calls into it.
    host.step(0.1);
}

}  // namespace
