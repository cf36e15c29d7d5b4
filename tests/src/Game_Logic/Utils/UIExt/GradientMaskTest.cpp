/*
 * Tests a mask that fades graphics near its edges by changing their meshes. Each edge holds stops
 * of percent and alpha; the mask turns them into an alpha for a point and into cut lines, and an
 * effect on each graphic cuts the triangles along those lines and writes the alpha into the
 * vertices. Most tests add stops, run a frame so that the effects are attached and the meshes
 * rebuilt, and then read the vertices. Others follow the marks that trigger such a pass:
 * scrolling, particle bakes, and explicit calls.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMaskEffect.h"
#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "MaskFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/ui/UiParticles.h"

using namespace engine;
using UIExt::UIGradientAlpha;
using UIExt::UIGradientMask;
using UIExt::UIGradientMaskEffect;

namespace {

// Emits a fixed triangle list over its rect.
struct Triangles : ClippableGraphic {
    std::vector<UiVertex> tris;
    void onPopulateMesh(UiMeshBuilder& b) override { b.setUiVertexTriangleStream(tris); }
};

// Opaque white, so an alpha below 255 in the result comes from the fade alone.
UiVertex at(float x, float y) { return UiVertex::simple({x, y, 0}, {255, 255, 255, 255}, {0, 0}); }

class GradientMask : public masktest::MaskFixture {
protected:
    void SetUp() override {
        MaskFixture::SetUp();
        // 100 x 100 around its centre: the fade rectangle is -50..50, and 0.01 of an edge is one
        // unit.
        maskObj = child("mask", {100, 100});
        mask = maskObj->add<UIGradientMask>();
    }
    // The graphic is centred on the mask with the same size, so its vertex positions can be read
    // as mask positions.
    Triangles* graphic(std::vector<UiVertex> tris) {
        auto* g = child("g", {100, 100}, maskObj->transform())->add<Triangles>();
        g->tris = std::move(tris);
        // The triangles are set after the component was added, so a rebuild has to be asked for.
        g->setVerticesDirty();
        return g;
    }
    Rect fade() {
        Rect f;
        EXPECT_TRUE(mask->TryGetFadeRect(f));
        return f;
    }
    SceneObject* maskObj = nullptr;
    UIGradientMask* mask = nullptr;
};

TEST_F(GradientMask, LeftRampAlphaTable) {
    ASSERT_TRUE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128));
    struct Case {
        float u;
        int alpha;
    };
    // The ramp climbs from 0 at the border to 128 at 0.2, so 0.1 gives 64; past the stop the alpha
    // jumps to 255. Left and right of the rectangle it is 0.
    const Case cases[] = {{0, 0}, {0.1f, 64}, {0.1999f, 128}, {0.2001f, 255}, {0.7f, 255}, {1, 255}, {-0.01f, 0}, {1.01f, 0}};
    for (auto c : cases) EXPECT_EQ(mask->SampleAlpha(c.u, 0.5f), c.alpha) << c.u;
    // No stops on the vertical axis: points above or below are taken at the border.
    EXPECT_EQ(mask->SampleAlpha(0.5f, 1.5f), 255);
    EXPECT_EQ(mask->SampleAlpha(0.5f, -0.5f), 255);
}

TEST_F(GradientMask, CornerMultipliesAndHalvesRoundToEven) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.1f, 200);
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeDown, 0.1f, 200);
    // 0.05 is half way to the stop, 100 on each edge, and 100 x 100 / 255 = 39.2.
    EXPECT_EQ(mask->SampleAlpha(0.05f, 0.05f), 39);
    std::vector<UIGradientAlpha> a{{0.5f, 253}}, b{{0.5f, 255}};
    // Half of 253 is 126.5 and half of 255 is 127.5; both go to the even neighbour, 126 and 128.
    EXPECT_EQ(UIGradientMask::EvaluateEdgeAlpha(&a, 0.25f), 126);
    EXPECT_EQ(UIGradientMask::EvaluateEdgeAlpha(&b, 0.25f), 128);
    // A second stop at the same percent is skipped; past the last stop is opaque.
    std::vector<UIGradientAlpha> dup{{0.5f, 100}, {0.5f, 0}};
    EXPECT_EQ(UIGradientMask::EvaluateEdgeAlpha(&dup, 0.5f), 100);
    EXPECT_EQ(UIGradientMask::EvaluateEdgeAlpha(&dup, 0.6f), 255);
    EXPECT_EQ(UIGradientMask::EvaluateEdgeAlpha(nullptr, 0.0f), 255);
}

TEST_F(GradientMask, AddPercentAlphaCapsAndClamps) {
    ASSERT_TRUE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeRight, 0.7f, 255));
    // Opposite edges share the width: 0.7 on the right leaves 0.3 of the 0.5 asked for, and the
    // alpha 300 becomes 255. After that the left edge has no room and refuses more.
    ASSERT_TRUE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.5f, 300));
    const auto& left = *mask->edgeList(UIGradientMask::s_iEdgeLeft);
    EXPECT_NEAR(left.back().m_fPercent, 0.3f, 1e-6);
    EXPECT_EQ(left.back().m_iAlpha, 255);
    EXPECT_FALSE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 10));
    EXPECT_FALSE(mask->AddPercentAlpha(7, 0.2f, 10));

    ASSERT_TRUE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeUp, 0.4f, -5));
    // Stops on an edge must keep rising, so a repeated 0.4 is moved on by 0.0001; the sum is then
    // 0.4 + 0.4001.
    ASSERT_TRUE(mask->AddPercentAlpha(UIGradientMask::s_iEdgeUp, 0.4f, 10));
    const auto& up = *mask->edgeList(UIGradientMask::s_iEdgeUp);
    EXPECT_EQ(up[0].m_iAlpha, 0);
    EXPECT_NEAR(up[1].m_fPercent, 0.4001f, 1e-6);
    EXPECT_NEAR(mask->GetEdgePercentSum(UIGradientMask::s_iEdgeUp), 0.8001f, 1e-5);
    EXPECT_FLOAT_EQ(mask->GetEdgePercentMax(UIGradientMask::s_iEdgeUp), up[1].m_fPercent);
    EXPECT_FALSE(mask->ClearEdge(4));
    EXPECT_TRUE(mask->ClearEdge(UIGradientMask::s_iEdgeUp));
    EXPECT_TRUE(up.empty());
}

TEST_F(GradientMask, SplitLinesCarryNudgedSamples) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeRight, 0.00005f, 10);  // not usable
    std::vector<UIExt::UIGradientSplitLine> lines;
    mask->FillSplitLines(lines, true, fade());
    // The nudge comes to 0.0001 units here: enough to sample the other side of a line, too little
    // to see.
    const float n = 100 * 0.0001f * 0.01f;
    // Two borders plus the stop at -50 + 0.2 x 100 = -30; the tiny right stop adds no line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].m_fPos, -50);
    // Each line holds one sample for the triangles on its lower side and one for those above. At a
    // border the outer sample is moved outside, where the alpha is 0; at a stop the one on the
    // opaque side is moved past the jump.
    EXPECT_FLOAT_EQ(lines[0].m_fNegSample, -50 - n);
    EXPECT_FLOAT_EQ(lines[0].m_fPosSample, -50);
    EXPECT_FLOAT_EQ(lines[1].m_fPos, -30);
    EXPECT_FLOAT_EQ(lines[1].m_fNegSample, -30);
    EXPECT_FLOAT_EQ(lines[1].m_fPosSample, -30 + n);
    EXPECT_FLOAT_EQ(lines[2].m_fPos, 50);
    EXPECT_FLOAT_EQ(lines[2].m_fPosSample, 50 + n);
    // The stop side sample lands on the opaque side, the line itself on the ramp.
    EXPECT_EQ(mask->EvaluateAlpha(lines[1].m_fNegSample, 0, fade()), 128);
    EXPECT_EQ(mask->EvaluateAlpha(lines[1].m_fPosSample, 0, fade()), 255);

    std::vector<float> xs, ys;
    mask->FillSplitAxes(xs, ys, fade());
    EXPECT_EQ(xs, (std::vector<float>{-50, -30, 50}));
    EXPECT_EQ(ys, (std::vector<float>{-50, 50}));
}

TEST_F(GradientMask, NarrowFadeRectTurnsFadeOff) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    // 60 on both sides takes 120 from a width of 100, so no fade rectangle is left. Sampling then
    // reports 0, yet the mesh stays uncut and opaque: a mask without room for a fade must not hide
    // its content.
    mask->padding = Vector4(60, 0, 60, 0);
    Rect f;
    EXPECT_FALSE(mask->TryGetFadeRect(f));
    EXPECT_EQ(mask->SampleAlpha(0.5f, 0.5f), 0);
    auto* g = graphic({at(-50, -50), at(-50, 50), at(50, 50)});
    frame(0.016);
    EXPECT_EQ(g->renderState()->vertexCount(), 3);
    EXPECT_EQ(g->renderState()->vertices[0].color.a, 255);
}

TEST_F(GradientMask, QuadOverLeftRampIsCutAtBorderAndStop) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    auto* g = graphic({at(-50, -50), at(-50, 50), at(50, 50), at(50, 50), at(50, -50), at(-50, -50)});
    frame(0.016);
    ASSERT_EQ(mask->effects().size(), 1u);
    const auto& out = g->renderState()->vertices;
    ASSERT_GT(out.size(), 6u);
    EXPECT_EQ(out.size() % 3, 0u);
    std::set<std::pair<float, int>> seen;  // (x, alpha)
    for (const auto& v : out) seen.insert({v.position.x, v.color.a});
    // The stop's vertices are duplicated: 128 on the ramp side, 255 on the opaque side.
    EXPECT_TRUE(seen.count({-30.0f, 128}));
    EXPECT_TRUE(seen.count({-30.0f, 255}));
    EXPECT_TRUE(seen.count({-50.0f, 0}));
    EXPECT_TRUE(seen.count({50.0f, 255}));
    // The cuts run upright, so even new vertices on the diagonal land on one of these three x
    // values.
    for (const auto& v : out) EXPECT_TRUE(v.position.x == -50 || v.position.x == -30 || v.position.x == 50) << v.position.x;
    EXPECT_TRUE(mask->effects()[0]->HasAppliedFade());

    // Clearing the stops: the effect still carries a fade, so it is rebuilt plain.
    mask->ClearAllEdges();
    frame(0.016);
    EXPECT_EQ(g->renderState()->vertexCount(), 6);
    EXPECT_FALSE(mask->effects()[0]->HasAppliedFade());
}

TEST_F(GradientMask, CornerSplitCountTable) {
    // The rows fit the smallest n with 3 x n x n >= error, held between 1 and 8: 12 gives 2, 13
    // needs 3, 147 is exactly 7, and 1000 stops at 8.
    const std::pair<int, int> cases[] = {{0, 1}, {3, 1}, {4, 2}, {12, 2}, {13, 3}, {171, 8}, {147, 7}, {1000, 8}};
    for (auto [err, n] : cases) EXPECT_EQ(UIGradientMaskEffect::CornerSplitCount(err), n) << err;
}

TEST_F(GradientMask, CornerTrianglesAreSubdividedUpToTheVertexCap) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.5f, 255);
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeDown, 0.5f, 255);
    std::vector<UiVertex> tris;
    // The fade is 0 at all three corners, as each lies on the left or lower border, but not
    // inside: at (-30, -30) it is 0.4 x 0.4 x 255 = 41. Interpolating between the corners would
    // lose this, hence the smaller triangles.
    auto* g = graphic({at(-50, -50), at(0, -50), at(-50, 0)});
    frame(0.016);
    const size_t one = g->renderState()->vertices.size();
    EXPECT_EQ(one, 3u * 36);  // error 84 -> 6 per side
    // With 36 small triangles for each, these 1000 would need 108000 vertices.
    for (int i = 0; i < 1000; ++i) tris.insert(tris.end(), {at(-50, -50), at(0, -50), at(-50, 0)});
    g->tris = tris;
    g->setVerticesDirty();
    frame(0.016);
    const size_t n = g->renderState()->vertices.size();
    EXPECT_LE(n, 65000u);
    // Whole triangles under a cap of 65000 end at 21666 x 3 = 64998.
    EXPECT_GE(n, 64998u);
}

TEST_F(GradientMask, GraphicInOpaqueCentreIsLeftAlone) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    auto* obj = child("c", {20, 20}, maskObj->transform());
    auto* g = obj->add<Triangles>();
    g->tris = {at(-10, -10), at(-10, 10), at(10, 10)};
    frame(0.016);
    auto* e = obj->get<UIGradientMaskEffect>();
    ASSERT_NE(e, nullptr);
    // The graphic spans -10..10 and the opaque part begins at -30, so the effect exists but has no
    // work.
    EXPECT_EQ(e->Classify(mask), UIExt::EFadeHit::CENTER);
    EXPECT_FALSE(e->NeedRebuild(mask));
    EXPECT_EQ(g->renderState()->vertexCount(), 3);
    EXPECT_EQ(g->renderState()->vertices[0].color.a, 255);
}

TEST_F(GradientMask, ScenesCarryTheMaskWithItsStopsAndCopiesKeepThem) {
    UIExt::UIFastMask::registerType();
    // Wraps the given fields in a template and builds it under the canvas; null means that parsing
    // or building failed, with the reason in error.
    auto build = [&](const std::string& fields, std::string& error) -> SceneObject* {
        const std::string json = R"({"format": "template/1", "root": {"name": "faded", "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "UIGradientMask", "fields": )" + fields + R"(}],
            "children": [{"name": "img", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]}})";
        auto t = Template::parse("faded", {reinterpret_cast<const uint8_t*>(json.data()), json.size()}, error);
        if (!t) return nullptr;
        auto roots = instantiateRoots(*t, canvasObj->transform(), error, AssetResolver{});
        return roots.empty() ? nullptr : roots[0];
    };
    std::string error;
    // A stop is stored as a pair of percent and alpha; a list that is left out stays empty.
    SceneObject* obj = build(R"({"m_fUtCd": 0.1, "m_lstLeft": [[0.2, 128]], "m_lstUp": [[0.25, 300], [0.5, 0]]})", error);
    ASSERT_NE(obj, nullptr) << error;
    auto* m = obj->get<UIGradientMask>();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->m_fUtCd, 0.1f);
    ASSERT_EQ(m->edgeList(UIGradientMask::s_iEdgeLeft)->size(), 1u);
    EXPECT_EQ(m->edgeList(UIGradientMask::s_iEdgeLeft)->at(0).m_iAlpha, 128);
    EXPECT_FLOAT_EQ(m->GetEdgePercentMax(UIGradientMask::s_iEdgeUp), 0.5f);
    EXPECT_TRUE(m->edgeList(UIGradientMask::s_iEdgeDown)->empty());
    frame(0.016);
    EXPECT_NE(obj->transform()->find("img")->sceneObject()->get<UIGradientMaskEffect>(), nullptr);

    SceneObject* copy = instantiate(*obj, canvasObj->transform());
    auto* c = copy->get<UIGradientMask>();
    ASSERT_NE(c, nullptr);
    const auto* up = c->edgeList(UIGradientMask::s_iEdgeUp);
    ASSERT_EQ(up->size(), 2u);
    EXPECT_FLOAT_EQ(up->at(1).m_fPercent, 0.5f);
    EXPECT_EQ(up->at(0).m_iAlpha, 300);  // kept as stored; the evaluation clamps
    const engine::ValueArray back = c->stopsOf(UIGradientMask::s_iEdgeUp);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_DOUBLE_EQ(back[0].asArray()[0].asDouble(), 0.25);
    // Clearing the source shows whether the copy shares its lists.
    m->ClearAllEdges();
    EXPECT_EQ(c->edgeList(UIGradientMask::s_iEdgeLeft)->size(), 1u);  // its own lists

    // Emptied so that the message found below comes from the second build. A stop with one number
    // makes the whole build fail, and the message names the field.
    error.clear();
    EXPECT_EQ(build(R"({"m_lstLeft": [[0.2]]})", error), nullptr);
    EXPECT_NE(error.find("m_lstLeft"), std::string::npos) << error;
}

TEST_F(GradientMask, DisableRemovesEffectsAndRestoresMesh) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    auto* g = graphic({at(-50, -50), at(-50, 50), at(50, 50)});
    frame(0.016);
    EXPECT_GT(g->renderState()->vertexCount(), 3);
    mask->setEnabled(false);
    // The plain mesh comes back with a rebuild, so a frame is needed after disabling.
    frame(0.016);
    EXPECT_EQ(g->sceneObject()->get<UIGradientMaskEffect>(), nullptr);
    EXPECT_EQ(g->renderState()->vertexCount(), 3);
}

TEST_F(GradientMask, MarksRefreshThisPassAndTwoMore) {
    // A new mask starts with marks of its own; three frames use them up.
    frame(0.016);
    frame(0.016);
    frame(0.016);
    EXPECT_EQ(mask->m_iFollowFrame, 0);
    mask->MarkFadeDirty();
    frame(0.016);
    EXPECT_FALSE(mask->m_bFadeDirty);
    // The pass that handles the mark leaves two more to follow, which the next two frames count
    // down.
    EXPECT_EQ(mask->m_iFollowFrame, 2);
    frame(0.016);
    frame(0.016);
    EXPECT_EQ(mask->m_iFollowFrame, 0);
}

TEST_F(GradientMask, FollowsTheNearestLoopScrollViewsContent) {
    auto* viewObj = child("view", {100, 100});
    auto* loop = viewObj->add<UIExt::UILoopScrollRect>();
    auto* content = child("content", {100, 300}, viewObj->transform());
    loop->setContent(rt(content));
    auto* inner = child("inner", {100, 100}, viewObj->transform())->add<UIGradientMask>();
    // Four frames let the first marks run out, so that what follows is due to the scrolling.
    for (int i = 0; i < 4; ++i) frame(0.016);
    EXPECT_EQ(inner->m_iFollowFrame, 0);
    EXPECT_EQ(loop->m_OnValueChanged.count(), 1u);
    // Moving the content by code is caught on the next pass.
    rt(content)->setAnchoredPosition({0, 40});
    frame(0.016);
    EXPECT_EQ(inner->m_iFollowFrame, 2);
    for (int i = 0; i < 3; ++i) frame(0.016);
    loop->m_OnValueChanged.invoke({0, 0.5f});
    EXPECT_EQ(inner->m_iNeedUtCount, 3);
    EXPECT_TRUE(inner->m_bFadeDirty);
    inner->setEnabled(false);
    // The scroll view lives on, so a disabled mask has to take its listener off.
    EXPECT_EQ(loop->m_OnValueChanged.count(), 0u);
}

TEST_F(GradientMask, CaptureRecordsTheMeshBeforeTheFade) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    UiVertex grey = UiVertex::simple({-50, 50, 0}, {128, 128, 128, 255}, {0, 1});
    auto* g = graphic({at(-50, -50), grey, at(50, 50)});
    frame(0.016);
    auto* e = g->sceneObject()->get<UIGradientMaskEffect>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetCaptureMesh(), nullptr);
    engine::Quality::setLinearColorSpace(true);
    e->SetCapture(true);
    // The capture is taken while the mesh is rebuilt, so switching it on has to force a rebuild.
    EXPECT_TRUE(g->verticesDirty());
    EXPECT_EQ(e->GetCaptureMesh(), nullptr);  // not ready until the rebuild
    frame(0.016);
    auto mesh = e->GetCaptureMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "GradCapture");
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(mesh->colors.size(), 3u);
    EXPECT_EQ(mesh->colors[0].a, 255);  // unfaded
    EXPECT_EQ(mesh->colors[1].r, 55);   // gamma to linear
    EXPECT_EQ(mesh->uv[1].size(), 3u);
    EXPECT_GT(g->renderState()->vertexCount(), 3);  // what is drawn is still cut and faded
    e->SetCapture(false);
    EXPECT_FALSE(e->IsCapturing());
    EXPECT_EQ(e->GetCaptureMesh(), nullptr);
    // This is a static setting; left on, it would change the colours captured by later tests.
    engine::Quality::reset();
}

TEST_F(GradientMask, FinishedMeshEntryCutsFadesAndFlattens) {
    mask->AddPercentAlpha(UIGradientMask::s_iEdgeLeft, 0.2f, 128);
    auto* g = graphic({at(-50, -50), at(-50, 50), at(50, 50)});
    frame(0.016);
    auto* e = g->sceneObject()->get<UIGradientMaskEffect>();
    ASSERT_NE(e, nullptr);
    Mesh ramp;
    // The mesh has no colours and uneven depths; the result has to carry one colour per vertex and
    // lie flat at z 0.
    ramp.vertices = {{-50, -50, 5}, {-50, 50, -5}, {50, 50, 0}, {50, -50, 0}};
    ramp.setTriangles({0, 1, 2, 2, 3, 0});
    e->ModifyMesh(ramp);
    EXPECT_GT(ramp.vertexCount(), 4);
    ASSERT_EQ(ramp.colors.size(), static_cast<size_t>(ramp.vertexCount()));
    int clear = 0;
    for (int i = 0; i < ramp.vertexCount(); ++i)
        if (ramp.vertices[static_cast<size_t>(i)].x == -50) clear += ramp.colors[static_cast<size_t>(i)].a == 0;
    EXPECT_GT(clear, 0);  // a missing colour counts as opaque white, then the border fades it out
    EXPECT_FLOAT_EQ(ramp.bounds().center.z, 0);
    EXPECT_FLOAT_EQ(ramp.bounds().extents.z, 0);

    Mesh centre;
    centre.vertices = {{-10, -10, 0}, {-10, 10, 0}, {10, 10, 0}};
    centre.setTriangles({0, 1, 2});
    e->ModifyMesh(centre);
    EXPECT_EQ(centre.vertexCount(), 3);
    EXPECT_TRUE(centre.colors.empty());  // left alone
}

TEST_F(GradientMask, ParticleGraphicsFollowTheirBakes) {
    auto* obj = child("fx", {20, 20}, maskObj->transform());
    auto* particles = obj->add<UiParticleRenderer>();
    // Lets the marks from creation run out, otherwise the flags checked below could already be up.
    for (int i = 0; i < 4; ++i) frame(0.016);
    EXPECT_FALSE(mask->m_bStructureDirty);
    EXPECT_EQ(mask->m_iStructureFollow, 0);
    particles->raiseMeshBaked();
    // The marks are set inside the bake callback, without waiting for a frame.
    EXPECT_TRUE(mask->m_bStructureDirty);
    EXPECT_TRUE(mask->m_bFadeDirty);
    EXPECT_EQ(mask->m_iStructureFollow, 2);
    auto* e = obj->get<UIGradientMaskEffect>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IsBakeGraphic());
    frame(0.016);
    EXPECT_TRUE(e->RefreshParticleGraphic());
    EXPECT_TRUE(particles->verticesDirty());
    // A plain graphic has no particle graphic to refresh.
    auto* plain = graphic({at(-50, -50), at(-50, 50), at(50, 50)});
    frame(0.016);
    EXPECT_FALSE(plain->sceneObject()->get<UIGradientMaskEffect>()->RefreshParticleGraphic());
    EXPECT_FALSE(plain->sceneObject()->get<UIGradientMaskEffect>()->IsBakeGraphic());
}

}  // namespace
