#include <vector>

#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"
#include "MaskFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClipper.h"

using namespace engine;
using UIExt::UIGradientComposite;

namespace {

class GradientComposite : public masktest::MaskFixture {
protected:
    void SetUp() override {
        MaskFixture::SetUp();
        unitObj = child("unit", {100, 50});
    }
    SceneObject* unitObj = nullptr;
};

TEST_F(GradientComposite, BoundsArePaddedAndSizeTheTexture) {
    UIGradientComposite c(rt(unitObj));
    ASSERT_TRUE(c.MeasureBounds());
    EXPECT_FLOAT_EQ(c.bounds().xMin(), -51);
    EXPECT_FLOAT_EQ(c.bounds().xMax(), 51);
    EXPECT_FLOAT_EQ(c.bounds().yMin(), -26);
    EXPECT_FLOAT_EQ(c.bounds().yMax(), 26);
    auto tex = c.EnsureTexture(2);
    EXPECT_EQ(tex->width(), 204);
    EXPECT_EQ(tex->height(), 104);
    EXPECT_EQ(c.EnsureTexture(2), tex);  // same size: kept
    EXPECT_EQ(UIGradientComposite::TextureSide(30, 100), 2048);
    EXPECT_EQ(UIGradientComposite::TextureSide(0, 100), 1);
}

TEST_F(GradientComposite, BoundsGrowOnlyByMoreThanOne) {
    struct Case {
        float right;
        float stored;
    };
    const Case cases[] = {{52, 51}, {53, 53}, {40, 51}};
    for (auto cs : cases) {
        Rect stored = Rect::minMaxRect(-51, -26, 51, 26);
        bool set = true;
        UIGradientComposite::GrowBounds(stored, set, Rect::minMaxRect(-51, -26, cs.right, 26));
        EXPECT_FLOAT_EQ(stored.xMax(), cs.stored) << cs.right;
        EXPECT_FLOAT_EQ(stored.xMin(), -51);
    }
    // A child reaching out is measured through its local placement.
    UIGradientComposite c(rt(unitObj));
    c.MeasureBounds();
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    kid->add<Image>();
    rt(kid)->setAnchoredPosition({60, 0});
    c.MeasureBounds();
    EXPECT_FLOAT_EQ(c.bounds().xMax(), 66);
}

TEST_F(GradientComposite, StopRestoresHiddenColours) {
    auto* img = unitObj->add<Image>();
    img->renderState()->color = Color(1, 0.5f, 0.25f, 1);
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    auto* img2 = kid->add<Image>();
    UIGradientComposite c(rt(unitObj));
    c.HideGraphics();
    c.HideGraphics();
    EXPECT_TRUE(img->renderState()->color == Color(0, 0, 0, 0));
    EXPECT_TRUE(img2->renderState()->color == Color(0, 0, 0, 0));
    c.Stop();
    EXPECT_TRUE(img->renderState()->color == Color(1, 0.5f, 0.25f, 1));
    EXPECT_TRUE(img2->renderState()->color == Color::white());
}

TEST_F(GradientComposite, RecordsUnitWithStencilAroundChildren) {
    auto* img = unitObj->add<Image>();
    unitObj->add<StencilMask>();
    auto* kid = child("kid", {10, 10}, unitObj->transform());
    auto* kidImg = kid->add<Image>();
    frame(0.016);  // meshes built
    kidImg->rebuildMeshNow();
    ASSERT_GT(kidImg->renderState()->vertexCount(), 0);
    auto mat = std::make_shared<Material>("m");
    auto pop = std::make_shared<Material>("pop");
    img->renderState()->materials = {mat};
    img->renderState()->popMaterial = pop;
    UIGradientComposite c(rt(unitObj));
    ASSERT_TRUE(c.MeasureBounds());
    c.EnsureTexture(1);
    CommandList cmd("GradComposite");
    c.DrawUnit(cmd);
    std::vector<RenderCommandKind> kinds;
    for (const auto& k : cmd.commands()) kinds.push_back(k.kind);
    using K = RenderCommandKind;
    const std::vector<K> want{K::SetRenderTarget, K::SetViewport, K::Clear, K::SetViewProjection, K::DrawMesh,
                              K::PushStencil, K::DrawMesh, K::PopStencil, K::DrawMesh};
    EXPECT_EQ(kinds, want);
    ASSERT_EQ(cmd.commands().size(), want.size());
    EXPECT_EQ(cmd.commands()[4].material, mat);
    EXPECT_EQ(cmd.commands()[8].material, pop);
    EXPECT_EQ(cmd.commands()[0].target, c.texture());
}

}  // namespace
