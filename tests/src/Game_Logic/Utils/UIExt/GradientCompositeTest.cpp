/*
 * Covers drawing a whole list unit into one texture, so that a gradient mask can fade it as a
 * single picture. The first group calls the composite directly: measuring bounds, sizing the
 * texture, hiding and restoring colours, converting to linear colour. The second group lets a mask
 * do it over several frames: the unit's graphics are captured, drawn into the texture through a
 * recorded command buffer, hidden, and replaced by a view under the unit. Stopping has to undo all
 * of this, so the tests follow the colours and the view both ways.
 */
#include <algorithm>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "MaskFixture.h"
#include "engine/anim/Bindings.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/lua/Bind.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClipper.h"

using namespace engine;
using UIExt::UIGradientComposite;
using UIExt::UIGradientMask;
using UIExt::UIGradientMaskEffect;

namespace {

class GradientComposite : public masktest::MaskFixture {
protected:
    void SetUp() override {
        MaskFixture::SetUp();
        registerAnimBindings();
        unitObj = child("unit", {100, 50});
    }
    // Shaders, quality settings and recorded command buffers are static state, so they are emptied
    // here; otherwise one test would see what another left.
    void TearDown() override {
        Shaders::clear();
        Quality::reset();
        RenderPipeline::current().clearImmediateRecord();
        MaskFixture::TearDown();
    }
    SceneObject* unitObj = nullptr;
};

TEST_F(GradientComposite, BoundsArePaddedAndSizeTheTextureAtTheCanvasScale) {
    canvas->setScaleFactor(2);
    // The unit is 100 x 50 around its centre; a padding of 1 gives -51..51 and -26..26. At scale 2
    // the texture is 102 x 2 = 204 by 52 x 2 = 104.
    UIGradientComposite c(nullptr, rt(unitObj));
    ASSERT_TRUE(c.MeasureBounds());
    EXPECT_FLOAT_EQ(c.bounds().xMin(), -51);
    EXPECT_FLOAT_EQ(c.bounds().xMax(), 51);
    EXPECT_FLOAT_EQ(c.bounds().yMin(), -26);
    EXPECT_FLOAT_EQ(c.bounds().yMax(), 26);
    EXPECT_FLOAT_EQ(c.PixelScale(), 2);
    auto tex = c.EnsureTexture(c.PixelScale());
    EXPECT_EQ(tex->width(), 204);
    EXPECT_EQ(tex->height(), 104);
    EXPECT_EQ(tex->desc().depthBits, 24);
    EXPECT_EQ(tex->name(), "GradComposite");
    EXPECT_EQ(c.EnsureTexture(2), tex);  // same size: kept
    tex->release();
    EXPECT_EQ(c.EnsureTexture(2), tex);  // lost contents: made again in place
    EXPECT_TRUE(tex->created());
    EXPECT_NE(c.EnsureTexture(3), tex);
    // 30 x 100 = 3000 is cut to the limit 2048, and a zero side is raised to 1, since a texture
    // cannot have no pixels.
    EXPECT_EQ(UIGradientComposite::TextureSide(30, 100), 2048);
    EXPECT_EQ(UIGradientComposite::TextureSide(0, 100), 1);
    // An empty unit rectangle gives empty bounds.
    rt(unitObj)->setSizeDelta({0, 50});
    // Measured with a new composite, because the first one holds on to its bounds and would not
    // shrink to empty.
    UIGradientComposite empty(nullptr, rt(unitObj));
    EXPECT_FALSE(empty.MeasureBounds());
}

TEST_F(GradientComposite, BoundsGrowOnlyByMoreThanOne) {
    struct Case {
        float right;
        float stored;
    };
    // Against a stored edge of 51, 52 is just 1 more and ignored, 53 is taken, and 40 would shrink
    // the bounds. This slack keeps small movements from changing the texture size again and again.
    const Case cases[] = {{52, 51}, {53, 53}, {40, 51}};
    for (auto cs : cases) {
        Rect stored = Rect::minMaxRect(-51, -26, 51, 26);
        bool set = true;
        UIGradientComposite::GrowBounds(stored, set, Rect::minMaxRect(-51, -26, cs.right, 26));
        EXPECT_FLOAT_EQ(stored.xMax(), cs.stored) << cs.right;
        EXPECT_FLOAT_EQ(stored.xMin(), -51);
    }
    // A child reaching out is measured through its local placement; an inactive one is not.
    UIGradientComposite c(nullptr, rt(unitObj));
    c.MeasureBounds();
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    kid->add<Image>();
    rt(kid)->setAnchoredPosition({60, 0});
    auto* off = child("off", {10, 10}, unitObj->transform());
    off->add<Image>();
    rt(off)->setAnchoredPosition({-200, 0});
    off->setActive(false);
    c.MeasureBounds();
    // Right edge 60 + 5 plus the padding of 1. Had the inactive child counted, the left edge would
    // be -206.
    EXPECT_FLOAT_EQ(c.bounds().xMax(), 66);
    EXPECT_FLOAT_EQ(c.bounds().xMin(), -51);
}

// Moves its object along x; animated through a clip curve.
struct SweepMover : Component {
    float x() const { return transform()->localPosition().x; }
    void setX(float v) {
        Vector3 p = transform()->localPosition();
        p.x = v;
        transform()->setLocalPosition(p);
    }
};

TEST_F(GradientComposite, AnimationSweepCoversAtMost128SamplesOnceAndRestoresThePose) {
    // Type registration outlasts the test, so it runs once under a key even when the test is
    // repeated.
    reg::runOnce("tests.SweepMover", [] {
        reg::Class<SweepMover>("SweepMover").prop("x", &SweepMover::x, &SweepMover::setX, reg::serialized);
    });
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    kid->add<Image>();
    kid->add<SweepMover>();
    auto clip = std::make_shared<ClipData>();
    clip->name = "slide";
    clip->length = 3;  // 100 units a second
    // The empty path binds the curve to the object that holds the player; x goes from 0 at 0 s to
    // 300 at 3 s.
    clip->curves.push_back({"", "SweepMover", "x", Curve::linear(0, 0, 3, 300)});
    auto* player = kid->add<ClipPlayer>();
    player->playAutomatically = false;
    player->addClip(clip);
    UIGradientComposite c(nullptr, rt(unitObj));
    ASSERT_TRUE(c.MeasureBounds());
    // The last sample is at 2.54 s (x 254, right edge 259), padded: not the clip's end at 300.
    EXPECT_GE(c.bounds().xMax(), 260);
    // 128 samples 0.02 s apart end at 127 x 0.02 = 2.54 s; sampling the whole clip would have
    // reached 300 + 5 + 1 = 306.
    EXPECT_LE(c.bounds().xMax(), 261);
    EXPECT_FLOAT_EQ(c.bounds().xMin(), -51);
    EXPECT_FLOAT_EQ(kid->transform()->localPosition().x, 0);  // pose put back
    // Later measurements see the current pose only.
    kid->transform()->setLocalPosition({-200, 0, 0});
    ASSERT_TRUE(c.MeasureBounds());
    // -200 - 5 - 1: the sweep is not run again, so the pose set by hand is what gets measured.
    EXPECT_FLOAT_EQ(c.bounds().xMin(), -206);
}

TEST_F(GradientComposite, StopRestoresHiddenColours) {
    auto* img = unitObj->add<Image>();
    img->renderState()->color = Color(1, 0.5f, 0.25f, 1);
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    auto* img2 = kid->add<Image>();
    UIGradientComposite c(nullptr, rt(unitObj));
    // Each call hides again, as a rebuild may have put a colour back, but the colour to restore is
    // taken on the first call. Taking it anew would store the grey set below.
    c.HideGraphics();
    img->renderState()->color = Color(0.5f, 0.5f, 0.5f, 1);  // a rebuild in between
    c.HideGraphics();
    EXPECT_TRUE(img->renderState()->color.equalsExactly(Color(0, 0, 0, 0)));
    EXPECT_TRUE(img2->renderState()->color.equalsExactly(Color(0, 0, 0, 0)));
    c.Stop();
    EXPECT_TRUE(img->renderState()->color.equalsExactly(Color(1, 0.5f, 0.25f, 1)));  // the first colour seen
    EXPECT_TRUE(img2->renderState()->color.equalsExactly(Color::white()));
}

TEST_F(GradientComposite, LinearTableAndColourConversion) {
    const auto& t = UIGradientComposite::LinearTable();
    // sRGB to linear, rounded to the nearest byte: 128 / 255 becomes 0.216, times 255 is 55. The
    // rows for 10 (0.77 to 1) and 254 (252.7 to 253) would differ if the fraction were cut off.
    const std::pair<int, int> cases[] = {{0, 0}, {10, 1}, {64, 13}, {128, 55}, {200, 147}, {254, 253}, {255, 255}};
    for (auto [i, v] : cases) EXPECT_EQ(t[static_cast<size_t>(i)], v) << i;
    std::vector<Color32> colors{{128, 64, 255, 77}};
    UIGradientComposite::ConvertColors(colors, false);
    EXPECT_EQ(colors[0].r, 128);
    UIGradientComposite::ConvertColors(colors, true);
    EXPECT_EQ(colors[0].r, 55);
    EXPECT_EQ(colors[0].g, 13);
    EXPECT_EQ(colors[0].b, 255);
    // Alpha is coverage, not colour, so it stays 77.
    EXPECT_EQ(colors[0].a, 77);
    // Linear only in a linear-space project, unless the canvas keeps gamma vertex colours.
    auto* img = unitObj->add<Image>();
    EXPECT_FALSE(UIGradientComposite::NeedLinearColor(img));
    Quality::setLinearColorSpace(true);
    EXPECT_TRUE(UIGradientComposite::NeedLinearColor(img));
    // Without a graphic there is no canvas to ask, and the project setting decides.
    EXPECT_TRUE(UIGradientComposite::NeedLinearColor(nullptr));
    canvas->vertexColorAlwaysGammaSpace = true;
    EXPECT_FALSE(UIGradientComposite::NeedLinearColor(img));
}

// A mask with a left ramp over a list whose first row holds a skeleton.
class CompositeFlow : public GradientComposite {
protected:
    void SetUp() override {
        GradientComposite::SetUp();
        // Added before the mask exists, because a shader that is missing when the mask first looks
        // for it stays missing for that mask.
        Shaders::add("UI/GradComposite");
        maskObj = child("mask", {400, 200});
        mask = maskObj->add<UIGradientMask>();
        // A quarter of 400 makes the ramp 100 wide, from -200 to -100, which is just what the 100
        // wide unit covers at -150.
        mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.25f, 128);
        unitObj->transform()->setParent(maskObj->transform(), false);
        rt(unitObj)->setAnchoredPosition({-150, 0});  // over the left ramp
        skelObj = child("skeleton", {40, 40}, unitObj->transform());
        data = std::make_shared<SkeletonModel>();
        skelObj->add<UiSkeletonPlayer>()->setSkeletonData(data);
        skeleton = skelObj->add<UiSkeletonGraphic>();
        back = unitObj->add<Image>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame(0.016);
    }
    // Fetched afresh on each call, because the mask holds the composites and drops them when a
    // unit leaves the ramp; a kept pointer could dangle.
    UIGradientComposite* composite() { return mask->composites().empty() ? nullptr : mask->composites()[0].get(); }

    SceneObject* maskObj = nullptr;
    UIGradientMask* mask = nullptr;
    SceneObject* skelObj = nullptr;
    std::shared_ptr<SkeletonModel> data;
    UiSkeletonGraphic* skeleton = nullptr;
    Image* back = nullptr;
};

TEST_F(CompositeFlow, UnitInTheRampIsDrawnIntoTheViewAndHidden) {
    frames(4);
    auto* c = composite();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetUnit(), rt(unitObj));
    ASSERT_TRUE(c->shown());
    EXPECT_TRUE(c->armed());
    auto* view = c->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneObject()->name(), "GradComposite");
    EXPECT_EQ(view->transform()->parent(), unitObj->transform());
    EXPECT_EQ(view->renderTarget(), c->texture());
    EXPECT_EQ(view->material(), mask->compositeMaterial());
    // The picture must not take clicks away from what lies behind it.
    EXPECT_FALSE(view->raycastTarget);
    EXPECT_TRUE(view->renderState()->color.equalsExactly(Color::white()));
    // The view is cut and faded like any plain graphic.
    ASSERT_NE(view->sceneObject()->get<UIGradientMaskEffect>(), nullptr);
    EXPECT_TRUE(view->sceneObject()->get<UIGradientMaskEffect>()->HasAppliedFade());
    // The unit's graphics are hidden behind the picture.
    EXPECT_TRUE(back->renderState()->color.equalsExactly(Color(0, 0, 0, 0)));
    EXPECT_TRUE(skeleton->renderState()->color.equalsExactly(Color(0, 0, 0, 0)));
    // View placed over the bounds (unit space).
    EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(view->transform())->sizeDelta().x, c->bounds().width);

    // What was drawn: the back image's capture, then the skeleton's copy, each with its tint.
    const auto& rec = RenderPipeline::current().immediateRecord();
    ASSERT_FALSE(rec.empty());
    const auto& cmds = rec.back().commands();
    ASSERT_GE(cmds.size(), 6u);
    EXPECT_EQ(cmds[0].kind, RenderCommandKind::SetRenderTarget);
    EXPECT_EQ(cmds[0].target, c->texture());
    EXPECT_EQ(cmds[1].kind, RenderCommandKind::SetViewport);
    EXPECT_FLOAT_EQ(cmds[1].viewport.width, static_cast<float>(c->texture()->width()));
    EXPECT_EQ(cmds[2].kind, RenderCommandKind::Clear);
    // Cleared to transparent, so the list shows through wherever the unit draws nothing.
    EXPECT_TRUE(cmds[2].color.equalsExactly(Color(0, 0, 0, 0)));
    EXPECT_EQ(cmds[3].kind, RenderCommandKind::SetViewProjection);
    EXPECT_EQ(cmds[4].kind, RenderCommandKind::DrawMesh);
    EXPECT_EQ(cmds[4].mesh->name(), "GradCapture");
    EXPECT_EQ(cmds[5].kind, RenderCommandKind::DrawMesh);
    EXPECT_EQ(cmds[5].mesh->name(), "GradComposite");
    EXPECT_EQ(cmds[5].mesh->vertexCount(), 4);
    const auto& block = cmds[5].properties;
    // The skeleton's own colour is transparent by now; drawing with it would leave the skeleton
    // out of the picture.
    EXPECT_TRUE(block.colors.at(UIGradientComposite::s_iColor).equalsExactly(Color::white()));  // colour before hiding
    EXPECT_TRUE(block.vectors.at(UIGradientComposite::s_iClipRect) == UIGradientComposite::s_vecClipAll);
    // The capture is the unfaded mesh.
    for (const auto& col : cmds[4].mesh->colors) EXPECT_EQ(col.a, 255);
}

TEST_F(CompositeFlow, AlphaOnlyTexturesAndAlphaSplitSpritesReachTheDrawProperties) {
    auto alphaOnly = Texture::placeholder("glow", 8, 8);
    alphaOnly->setFormat(TextureFormat::Alpha8);
    auto split = Texture::placeholder("glow_alpha", 8, 8);
    auto sprite = std::make_shared<Sprite>("glow", alphaOnly, AssetRect{0, 0, 8, 8});
    sprite->setAlphaTexture(split);
    back->setSprite(sprite);
    frames(4);
    ASSERT_NE(composite(), nullptr);
    const auto& cmds = RenderPipeline::current().immediateRecord().back().commands();
    ASSERT_GE(cmds.size(), 6u);
    ASSERT_EQ(cmds[4].mesh->name(), "GradCapture");  // the image
    const auto& image = cmds[4].properties;
    // An alpha-only texture gives no colour, so adding 1 to red, green and blue lets the tint show
    // instead of black.
    EXPECT_TRUE(image.vectors.at(UIGradientComposite::s_iTextureSampleAdd) == Vector4(1, 1, 1, 0));
    EXPECT_EQ(image.textures.at(UIGradientComposite::s_iAlphaTex), split);
    const auto& skel = cmds[5].properties;  // no texture of its own: no offset, no alpha split
    EXPECT_TRUE(skel.vectors.at(UIGradientComposite::s_iTextureSampleAdd) == Vector4(0, 0, 0, 0));
    EXPECT_EQ(skel.textures.count(UIGradientComposite::s_iAlphaTex), 0u);
}

TEST_F(CompositeFlow, StencilMaskIsReplayedAroundItsChildren) {
    unitObj->add<StencilMask>();
    frames(4);
    ASSERT_NE(composite(), nullptr);
    ASSERT_TRUE(composite()->stencilReady());
    const auto& cmds = RenderPipeline::current().immediateRecord().back().commands();
    // A draw without a material is listed as "default", which is how the skeleton appears here.
    std::vector<std::string> draws;
    for (const auto& k : cmds)
        if (k.kind == RenderCommandKind::DrawMesh) draws.push_back(k.material ? k.material->name() : "default");
    // The mask graphic's stencil write, the skeleton inside it, then the mask's stencil clear.
    EXPECT_EQ(draws, (std::vector<std::string>{"StencilPush", "default", "StencilPop"}));
}

TEST_F(CompositeFlow, StopsWhenTheUnitLeavesTheRampOrTheMaskIsDisabled) {
    back->renderState()->color = Color(1, 1, 1, 1);
    frames(4);
    ASSERT_NE(composite(), nullptr);
    EXPECT_TRUE(back->renderState()->color.equalsExactly(Color(0, 0, 0, 0)));
    // Into the opaque centre: the composite goes and the colours come back.
    rt(unitObj)->setAnchoredPosition({50, 0});
    // At 50 the unit covers 0..100, well to the right of the ramp's end at -100. The mark makes
    // the mask look at the fade again on the next pass.
    mask->MarkFadeDirty();
    frames(2);
    EXPECT_EQ(composite(), nullptr);
    EXPECT_TRUE(back->renderState()->color.equalsExactly(Color::white()));
    EXPECT_EQ(back->sceneObject()->get<UIGradientMaskEffect>()->GetCaptureMesh(), nullptr);
    EXPECT_EQ(unitObj->transform()->childCount(), 1);  // the view is gone

    rt(unitObj)->setAnchoredPosition({-150, 0});
    mask->MarkFadeDirty();
    frames(4);
    ASSERT_NE(composite(), nullptr);
    mask->setEnabled(false);
    // Disabling stops the composites at once, with no frame in between, and stopping is what gives
    // the colours back.
    EXPECT_TRUE(mask->composites().empty());
    EXPECT_TRUE(back->renderState()->color.equalsExactly(Color::white()));
    EXPECT_TRUE(skeleton->renderState()->color.equalsExactly(Color::white()));
}

TEST_F(CompositeFlow, WithoutTheShaderNoCompositeIsEverMade) {
    Shaders::clear();
    frames(3);
    EXPECT_EQ(composite(), nullptr);
    Shaders::add("UI/GradComposite");
    // Even with the structure marked dirty, the lookup is not tried again.
    mask->MarkStructureDirty();
    frames(3);
    EXPECT_EQ(composite(), nullptr);  // the miss is remembered
    // A unit without a composite has no picture to stand in for it, so its graphics must not be
    // hidden.
    EXPECT_TRUE(back->renderState()->color.equalsExactly(Color::white()));
}

TEST_F(CompositeFlow, SkeletonEffectsAreLeftToTheComposite) {
    frames(2);
    auto* e = skelObj->get<UIGradientMaskEffect>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->HasSpine());
    EXPECT_EQ(e->spine(), skeleton);
    // The skeleton's own mesh is not cut by the effect.
    EXPECT_EQ(skeleton->renderState()->vertexCount(), 6);
    // An effect that is no longer alive lets go of its skeleton.
    e->SetAlive(false);
    EXPECT_FALSE(e->HasSpine());
}

}  // namespace
