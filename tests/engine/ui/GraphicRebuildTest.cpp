/*
 * Drives whole frames through EngineHost::step and checks what the canvas pass does and in which
 * order: layout, clipping, mesh rebuild, then the will-render event. Probe components append
 * entries to one shared list as they are called, so a test clears the list, steps a frame and
 * compares the list with the expected sequence. Other cases read the vertices, cull flag or clip
 * rect that the frame left in a graphic's render state. The plain text cases need no host and call
 * the layout builder directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"

using namespace engine;

namespace {

// Written by the probes and by handlers the tests add. SetUp empties it, and a test empties it
// again right before the frame it wants to look at.
std::vector<std::string> g_order;

// Logs every stage it is called with, so a single registration shows up as layout0, layout1,
// layout2 and then layoutComplete.
struct LayoutProbe : Component, CanvasElement {
    void rebuild(CanvasStage s) override { g_order.push_back("layout" + std::to_string(static_cast<int>(s))); }
    void layoutComplete() override { g_order.push_back("layoutComplete"); }
    Transform* elementTransform() const override { return transform(); }
};

// Records its name at the Layout stage and runs onLayout, if set, right after.
struct NamedProbe : Component, CanvasElement {
    std::string name;
    std::function<void()> onLayout;
    void rebuild(CanvasStage s) override {
        // A pass calls rebuild for several stages; without this filter one registration would log
        // the name several times.
        if (s != CanvasStage::Layout) return;
        g_order.push_back(name);
        // The name is already in the list here, so whatever the callback unregisters cannot take
        // this entry back.
        if (onLayout) onLayout();
    }
    Transform* elementTransform() const override { return transform(); }
};

struct ClipProbe : RectClipper {
    // Logs first and still calls clipNow, so the logging does not replace the frame's real
    // clipping.
    void performClipping() override {
        g_order.push_back("clip");
        clipNow();
    }
};

// Keeps only the first triangle of each quad and records what it saw.
struct HalfQuads : MeshEffect {
    std::vector<UiVertex> seen;
    using MeshEffect::modifyMesh;
    // Reads the mesh as a flat triangle stream, six vertices per quad, and writes back the first
    // three of each six. One quad thus leaves with 3 vertices, the count the frame test expects in
    // the render state. Only whole groups of six are taken, so an empty stream stays empty.
    void modifyMesh(UiMeshBuilder& b) override {
        g_order.push_back("modify");
        // The frame test expects exactly 6 entries after its second frame, so it relies on seen
        // holding the latest stream only.
        b.getUiVertexStream(seen);
        std::vector<UiVertex> kept;
        for (size_t i = 0; i + 6 <= seen.size(); i += 6) kept.insert(kept.end(), seen.begin() + i, seen.begin() + i + 3);
        b.setUiVertexTriangleStream(kept);
    }
};

class GraphicRebuild : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::reset();
        Platform::current().screen.setSize(800, 600);
        registerUiBindings();
        g_order.clear();
        canvasObj = SceneObject::createWith<RectTransform>("Canvas");
        canvas = canvasObj->add<Canvas>();
    }
    // Handlers a case adds capture its locals: they must not outlive it.
    void TearDown() override { Canvas::willRenderCanvases().clear(); }
    SceneObject* child(const char* name, Transform* parent = nullptr) {
        return SceneObject::createWith<RectTransform>(name, parent ? parent : canvasObj->transform());
    }
    // Built with the fixture, so it already exists when SetUp creates the canvas and is destroyed
    // only after TearDown.
    EngineHost host;
    SceneObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
};

// One frame settles the scene, then one layout element and one graphic are made dirty, so the next
// frame logs the full sequence exactly once.
TEST_F(GraphicRebuild, OneFrameRunsLayoutClippingRebuildThenWillRender) {
    SceneObject* mask = child("mask");
    mask->add<ClipProbe>();
    SceneObject* item = child("item", mask->transform());
    auto* rt = dynamic_cast<RectTransform*>(item->transform());
    rt->setSizeDelta({40, 20});
    Image* img = item->add<Image>();
    auto* fx = item->add<HalfQuads>();
    LayoutProbe* probe = child("probe")->add<LayoutProbe>();
    int willRender = 0;
    Canvas::willRenderCanvases().add([&] {
        g_order.push_back("willRender");
        ++willRender;
    });
    img->onMeshRebuilt.add([] { g_order.push_back("rebuilt"); });
    // Absorbs the work caused by creating the objects. What it logs is thrown away, so that only
    // the two changes below count.
    host.step(0.016);
    g_order.clear();

    CanvasUpdate::registerLayoutRebuild(probe);
    // A colour change alone has to rebuild the mesh, which is why modify and rebuilt are expected
    // and the stream must carry red.
    img->setColor(Color::red());
    host.step(0.016);
    // All layout stages and their completion come before clipping, and the modifier runs before
    // the rebuilt event, so listeners of that event get the mesh after modification.
    const std::vector<std::string> want = {"layout0", "layout1", "layout2", "layoutComplete", "clip",
                                           "modify",  "rebuilt", "willRender"};
    EXPECT_EQ(g_order, want);

    // The modifier saw one quad as two triangles (0,1,2) (2,3,0) over the rect.
    ASSERT_EQ(fx->seen.size(), 6u);
    EXPECT_TRUE(fx->seen[0].position == Vector3(-20, -10, 0));
    EXPECT_TRUE(fx->seen[1].position == Vector3(-20, 10, 0));
    EXPECT_TRUE(fx->seen[2].position == Vector3(20, 10, 0));
    // Entry 5 closes the second triangle and so repeats corner 0, the bottom-left.
    EXPECT_TRUE(fx->seen[5].position == Vector3(-20, -10, 0));
    EXPECT_EQ(fx->seen[0].color, Color32(255, 0, 0, 255));
    // The render state keeps what the modifier left: one triangle, 3 of the 6 vertices it saw.
    EXPECT_EQ(img->renderState()->vertexCount(), 3);

    // Nothing dirty: the next frame rebuilds nothing.
    g_order.clear();
    host.step(0.016);
    // Clipping and the will-render event run on an idle frame too. The layout entries are gone
    // because a registration lasts for one pass only.
    EXPECT_EQ(g_order, (std::vector<std::string>{"clip", "willRender"}));

    // The finished-mesh entry runs the same modifier.
    Mesh mesh;
    img->rebuildInto(mesh);
    // The size counts indices, not triangles: 3 is one triangle, where the unmodified quad would
    // give 6.
    EXPECT_EQ(mesh.triangles().size(), 3u);
}

// Covers the order of the layout queue, repeated requests, and changes asked for while the queue
// is being worked through.
TEST_F(GraphicRebuild, LayoutQueueKeepsParentsFirstAndSurvivesUnregisterDuringPass) {
    host.step(0.016);
    auto probe = [](SceneObject* o, const char* name) {
        auto* p = o->add<NamedProbe>();
        p->name = name;
        return p;
    };
    SceneObject* top = child("top");
    // The probe-less mid object puts deep one level below a and b. Relative to top the depths are
    // 0 for top, 1 for a and b, 2 for deep.
    NamedProbe* deep = probe(child("deep", child("mid", top->transform())->transform()), "deep");
    NamedProbe* a = probe(child("a", top->transform()), "a");
    NamedProbe* b = probe(child("b", top->transform()), "b");
    NamedProbe* root = probe(top, "top");

    // Deeper ones later, equal depths in the order asked; asking twice keeps one entry.
    for (NamedProbe* p : {deep, b, a, root, b, deep}) EXPECT_TRUE(CanvasUpdate::registerLayoutRebuild(p));
    g_order.clear();
    host.step(0.016);
    // Asked as deep, b, a, top, b, deep. Depth moves top to the front and deep to the end, b stays
    // ahead of a because it was asked first, and the repeats returned true without adding entries.
    EXPECT_EQ(g_order, (std::vector<std::string>{"top", "b", "a", "deep"}));

    // While layouts rebuild: asking is refused, and one unregistered later in the pass is skipped.
    bool refused = false;
    b->onLayout = [&] {
        // root is not queued in this pass while a still is, so refusal is checked for a new
        // element as well as for a waiting one.
        refused = !CanvasUpdate::registerLayoutRebuild(root) && !CanvasUpdate::registerLayoutRebuild(a);
        CanvasUpdate::unregister(a);
        CanvasUpdate::unregister(deep);
    };
    // b has the same depth as a and is asked first, so its callback runs before the turn of the
    // two it removes.
    for (NamedProbe* p : {b, a, deep}) CanvasUpdate::registerLayoutRebuild(p);
    g_order.clear();
    host.step(0.016);
    EXPECT_TRUE(refused);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b"}));

    // Unregistered then asked again: queued once more, in the new order.
    b->onLayout = nullptr;
    CanvasUpdate::registerLayoutRebuild(a);
    CanvasUpdate::registerLayoutRebuild(b);
    CanvasUpdate::unregister(a);
    CanvasUpdate::registerLayoutRebuild(a);
    CanvasUpdate::registerLayoutRebuild(deep);
    g_order.clear();
    host.step(0.016);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b", "a", "deep"}));
}

// The mask covers -50 to 50 around its centre. The outside item is 10 wide at x 300, so it spans
// 295 to 305 and misses the mask entirely.
TEST_F(GraphicRebuild, ClipperCullsGraphicsOutsideItsRect) {
    SceneObject* mask = child("mask");
    auto* mrt = dynamic_cast<RectTransform*>(mask->transform());
    mrt->setSizeDelta({100, 100});
    RectClipper* clip = mask->add<RectClipper>();
    SceneObject* inside = child("inside", mask->transform());
    SceneObject* outside = child("outside", mask->transform());
    dynamic_cast<RectTransform*>(inside->transform())->setSizeDelta({10, 10});
    auto* ort = dynamic_cast<RectTransform*>(outside->transform());
    ort->setSizeDelta({10, 10});
    ort->setAnchoredPosition({300, 0});
    Image* a = inside->add<Image>();
    Image* b = outside->add<Image>();
    // Both images are in the mask's list as soon as they are added, before any frame has run.
    EXPECT_EQ(clip->clippables().size(), 2u);
    host.step(0.016);
    EXPECT_FALSE(a->renderState()->cull);
    EXPECT_TRUE(b->renderState()->cull);
    EXPECT_TRUE(a->renderState()->hasClipRect);
    Rect r = a->renderState()->clipRect;
    EXPECT_FLOAT_EQ(r.width, 100);
    // Only the position changes, no image property, yet the next frame has to clear the cull flag.
    ort->setAnchoredPosition({0, 0});
    host.step(0.016);
    EXPECT_FALSE(b->renderState()->cull);
    // Takes effect without a frame: the list is emptied and image a no longer points back to the
    // clipper.
    clip->setEnabled(false);
    EXPECT_TRUE(clip->clippables().empty());
    EXPECT_EQ(a->clipper(), nullptr);
}

// The rect spans x -50 to 50. A fill of 0.25 keeps 25 units: -50 to -25 from the left, or 25 to 50
// once the origin is 1.
TEST_F(GraphicRebuild, FilledImageCutsItsQuad) {
    SceneObject* item = child("bar");
    dynamic_cast<RectTransform*>(item->transform())->setSizeDelta({100, 10});
    Image* img = item->add<Image>();
    img->setType(ImageType::Filled);
    img->setFillMethod(FillMethod::Horizontal);
    img->setFillAmount(0.25f);
    host.step(0.016);
    // Refers into the render state, so it is read only before the next frame; later checks fetch
    // the vertices anew.
    auto& v = img->renderState()->vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].position.x, -50, 1e-4f);
    EXPECT_NEAR(v[2].position.x, -25, 1e-4f);
    img->setFillOrigin(1);
    host.step(0.016);
    EXPECT_NEAR(img->renderState()->vertices[0].position.x, 25, 1e-4f);
    // An empty fill must give no quad at all, not one of zero width.
    img->setFillAmount(0);
    host.step(0.016);
    EXPECT_EQ(img->renderState()->vertexCount(), 0);
    // The setter clamps at once, without a frame: 7 reads back as 1.
    img->setFillAmount(7);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST(TextLayoutTest, PreferredSizesAndGlyphCounts) {
    struct Case {
        const char* text;
        // Lines wrap here. At 60 the two words split at the space; at 35 a single word has to
        // break inside, three letters of 10 per line, so eight letters make 3 + 3 + 2.
        float width;  // rect width
        // Spaces, line breaks and recognised tags are not counted. An unknown tag is plain text,
        // so its nine characters are.
        int visible;
        // A trailing line break opens one more empty line, which also adds a full 24 to the
        // height.
        int lines;
        // Widest line without wrapping. In the last case the size tag leaves the advance
        // unchanged: 10 for x, 10 for the space and 90 for the unknown tag give 110.
        float preferredWidth;
    };
    // Size 20: ASCII advance 10, other 20, line height 24.
    const Case cases[] = {
        {"abc", 1000, 3, 1, 30},
        {"a b", 1000, 2, 1, 30},
        {"<b>ab</b><color=#ff0000>c</color>", 1000, 3, 1, 30},
        {"中文", 1000, 2, 1, 40},
        {"hello world", 60, 10, 2, 110},
        {"a\nbb\n", 1000, 3, 3, 20},
        {"abcdefgh", 35, 8, 3, 80},
        {"<size=40>x</size> <unknown>", 1000, 10, 1, 110},
    };
    for (const Case& c : cases) {
        TextSettings s;
        s.fontSize = 20;
        s.extents = Rect(0, -100, c.width, 100);
        s.verticalOverflow = VerticalWrap::Overflow;
        TextLayout L = TextLayout::build(c.text, s);
        EXPECT_EQ(L.visibleCount, c.visible) << c.text;
        EXPECT_EQ(static_cast<int>(L.lines.size()), c.lines) << c.text;
        EXPECT_FLOAT_EQ(L.height, 24.0f * c.lines) << c.text;
        // Only this setting changes for the second build; it turns wrapping off, so the width is
        // the text's own and not limited by the rect.
        s.horizontalOverflow = HorizontalWrap::Overflow;
        EXPECT_FLOAT_EQ(TextLayout::build(c.text, s).width, c.preferredWidth) << c.text;
    }
}

TEST_F(GraphicRebuild, LabelQuadsFollowTheGlyphModel) {
    SceneObject* obj = child("label");
    auto* rt = dynamic_cast<RectTransform*>(obj->transform());
    rt->setSizeDelta({200, 50});
    // With the pivot at the top-left, x grows from 0 to the right and y runs negative downwards,
    // which the positions below rely on.
    rt->setPivot({0, 1});
    Label* label = obj->add<Label>();
    label->setFontSize(10);
    // Neither the tags nor the space give a quad, but the space still moves the next glyph on by
    // 5.
    label->setText("<i>a</i> _");
    host.step(0.016);
    auto& v = label->renderState()->vertices;
    // Two visible glyphs ("a" and "_") -> two quads, 6 stream vertices each.
    ASSERT_EQ(v.size(), 12u);
    // Line height 12, baseline = top - 1 - 8 = -9; "a" spans 8 above to 2 below.
    EXPECT_TRUE(v[0].position == Vector3(0, -1, 0));   // top-left
    EXPECT_TRUE(v[1].position == Vector3(5, -1, 0));   // top-right
    EXPECT_TRUE(v[2].position == Vector3(5, -11, 0));  // bottom-right
    EXPECT_TRUE(v[4].position == Vector3(0, -11, 0));  // bottom-left (second triangle)
    // "_" after the space: x = 10, 1 tall just below the baseline.
    EXPECT_TRUE(v[6].position == Vector3(10, -9, 0));
    // Entry 8 is the second quad's third vertex, 6 + 2, its bottom-right corner.
    EXPECT_TRUE(v[8].position == Vector3(15, -10, 0));
    // Three advances of 5, the space included. The 200x50 rect plays no part in the preferred
    // size.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 15);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 12);

    // A scale factor of 2 lays out in pixels and scales back: same canvas units.
    canvas->setScaleFactor(2);
    // Asks for the rebuild explicitly, so that the check reads a mesh made at the new factor and
    // not the old one.
    label->setVerticesDirty();
    host.step(0.016);
    EXPECT_TRUE(label->renderState()->vertices[1].position == Vector3(5, -1, 0));
}

}  // namespace

namespace {

// A rate of 8 per second over two steps of 0.125 gives one particle per step, 2 in all. With speed
// 0 they stay where they start, so the quad corners are known.
TEST_F(GraphicRebuild, UiParticlesBakeOneQuadPerParticleAndNotify) {
    SceneObject* obj = child("sparks");
    auto* fx = obj->add<ParticleEmitter>();
    fx->rateOverTime = 8;
    fx->startSpeed = 0;
    fx->startSize = 4;
    auto* ui = obj->add<UiParticleRenderer>();
    std::vector<int> baked;
    // The event is static and the handler captures a local by reference, so the test must clear it
    // before it ends; TearDown clears only the will-render event.
    UiParticleRenderer::meshBaked().add([&](UiParticleRenderer* r) { baked.push_back(r->bakedQuads()); });
    host.step(0.125);
    host.step(0.125);
    EXPECT_EQ(ui->bakedQuads(), 2);
    EXPECT_EQ(ui->renderState()->vertexCount(), 2 * 6);
    // Particles sit at the emitter: a 4 wide quad around the origin.
    EXPECT_TRUE(ui->renderState()->vertices[0].position == Vector3(-2, -2, 0));
    EXPECT_EQ(baked.back(), 2);
    // Removes the live particles as well as stopping new ones. The next frame then has to bake an
    // empty mesh rather than keep the two old quads.
    fx->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    host.step(0.125);
    EXPECT_EQ(ui->bakedQuads(), 0);
    EXPECT_EQ(ui->renderState()->vertexCount(), 0);
    UiParticleRenderer::meshBaked().clear();
}

}  // namespace
