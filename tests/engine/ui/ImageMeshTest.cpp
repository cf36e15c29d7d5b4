/*
 * Checks the geometry an image produces for its filled, sliced and tiled types, asking for it
 * directly instead of stepping frames. The fixture puts the pivot at the bottom-left of a 100x100
 * rect, so positions run from 0 to 100 and compare with plain numbers. Each case sets properties,
 * builds a mesh through the probe and inspects its vertices, indices and texture coordinates. Two
 * helpers reduce a mesh to the area it covers and to its bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Calls onPopulateMesh on a new builder each time, so a result holds nothing from an earlier build
// and no frame has to run in between.
struct ImageProbe : Image {
    UiMeshBuilder build() {
        UiMeshBuilder b;
        onPopulateMesh(b);
        return b;
    }
};

// Tangent of 22.5 degrees, about 0.414. A quarter of a 90 degree sweep turns by that angle, and
// its cut meets the far side of a square at this fraction of the side.
const float kTan22 = std::tan(3.14159265f / 8);

class ImageMesh : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::reset();
        Platform::current().screen.setSize(800, 600);
        registerUiBindings();
        canvasObj = SceneObject::createWith<RectTransform>("Canvas");
        canvasObj->add<Canvas>();
        auto* obj = SceneObject::createWith<RectTransform>("img", canvasObj->transform());
        auto* rt = dynamic_cast<RectTransform*>(obj->transform());
        rt->setPivot({0, 0});
        rt->setSizeDelta({100, 100});
        img = obj->add<ImageProbe>();
        // With 64 pixels a side, pixel p of the texture lies at coordinate p / 64. The radial
        // tests set no sprite at all.
        tex = Texture::placeholder("t", 64, 64);
    }
    // The rect is in texture pixels. The border reads left, bottom, right, top, as the nine-slice
    // numbers show.
    std::shared_ptr<Sprite> sprite(AssetRect r, Vector4 border = {}) {
        auto s = std::make_shared<Sprite>("s", tex, r);
        s->setBorder(border);
        return s;
    }
    void size(float w, float h) { dynamic_cast<RectTransform*>(img->transform())->setSizeDelta({w, h}); }

    EngineHost host;
    SceneObject* canvasObj = nullptr;
    ImageProbe* img = nullptr;
    std::shared_ptr<Texture> tex;
};

// Sum of the quads' areas (four vertices each, either winding) over the rect's.
float coveredShare(const UiMeshBuilder& b, float rectArea) {
    const auto& v = b.vertices();
    float sum = 0;
    for (size_t q = 0; q + 4 <= v.size(); q += 4) {
        float a = 0;
        for (size_t k = 0; k < 4; ++k) {
            const Vector3 p = v[q + k].position, n = v[q + (k + 1) % 4].position;
            // Shoelace formula: the four terms add up to twice the signed area. A quad with two
            // equal corners simply counts as its triangle, which the quarter fills rely on.
            a += p.x * n.y - n.x * p.y;
        }
        sum += std::fabs(a) / 2;
    }
    return sum / rectArea;
}

Rect boundsOf(const UiMeshBuilder& b) {
    // Starts as an inverted box that the first vertex replaces, so the result means something only
    // for a mesh with at least one vertex.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : b.vertices()) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::minMaxRect(x0, y0, x1, y1);
}

}  // namespace

// Builds all 12 cases with every origin and both directions. The share covered must depend on
// neither.
TEST_F(ImageMesh, RadialFillsGiveOneQuadPerPartWithAShare) {
    struct Case {
        FillMethod method;
        float amount;
        // Four per part reached: Radial90 has one part, Radial180 two halves, Radial360 four
        // quarters, and an unreached part adds nothing. Radial360 at 0.5 reaches two quarters,
        // hence 8.
        int verts;
        float share;  // of the rect's area
    };
    // The cut leaves a triangle with legs 1 and 0.414, an area of about 0.207 and not 0.25, since
    // the fill amount measures the angle and not the area.
    const float tri = kTan22 / 2;  // 22.5 degrees of a unit square
    const Case cases[] = {
        {FillMethod::Radial90, 0, 0, 0},        {FillMethod::Radial90, 0.25f, 4, tri},
        {FillMethod::Radial90, 0.5f, 4, 0.5f},  {FillMethod::Radial90, 1, 4, 1},
        {FillMethod::Radial180, 0, 0, 0},       {FillMethod::Radial180, 0.25f, 4, 0.25f},
        {FillMethod::Radial180, 0.5f, 4, 0.5f}, {FillMethod::Radial180, 1, 8, 1},
        {FillMethod::Radial360, 0, 0, 0},       {FillMethod::Radial360, 0.25f, 4, 0.25f},
        {FillMethod::Radial360, 0.5f, 8, 0.5f}, {FillMethod::Radial360, 1, 16, 1},
    };
    img->setType(ImageType::Filled);
    for (const Case& c : cases)
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false}) {
                img->setFillMethod(c.method);
                img->setFillOrigin(origin);
                img->setFillClockwise(cw);
                img->setFillAmount(c.amount);
                const UiMeshBuilder b = img->build();
                const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " amount " +
                                         std::to_string(c.amount) + " origin " + std::to_string(origin) +
                                         (cw ? " cw" : " ccw");
                EXPECT_EQ(b.currentVertCount(), c.verts) << what;
                EXPECT_EQ(b.currentIndexCount(), c.verts / 4 * 6) << what;
                EXPECT_NEAR(coveredShare(b, 100 * 100), c.share, 1e-4) << what;
                // Cutting must crop the picture, not squeeze it: a vertex cut at x 41.4 has to
                // carry u 0.414.
                for (const auto& v : b.vertices()) {
                    EXPECT_TRUE(v.position.x >= -1e-3f && v.position.x <= 100.001f) << what;
                    EXPECT_TRUE(v.position.y >= -1e-3f && v.position.y <= 100.001f) << what;
                    // uv follows the position over the whole sprite.
                    EXPECT_NEAR(v.uv0.x, v.position.x / 100, 1e-5) << what;
                    EXPECT_NEAR(v.uv0.y, v.position.y / 100, 1e-5) << what;
                }
            }
}

// Areas alone cannot tell a sweep from the wrong corner or side, so this test pins the exact
// positions.
TEST_F(ImageMesh, RadialSweepStartsAtItsOrigin) {
    img->setType(ImageType::Filled);
    // Distance along the 100 long far side at which the cut lands, about 41.4.
    const float t = kTan22 * 100;
    // Radial 90 at a quarter: pivot corner, the start edge's far corner, the cut.
    struct Corner {
        // For Radial90 the numbers walk the corners clockwise from the bottom-left: (0,0),
        // (0,100), (100,100), (100,0).
        int origin;
        bool cw;
        // From origin 0 a clockwise sweep starts along the left edge, so the second point is
        // (0,100) and the cut lands on the top side; counter-clockwise it starts along the bottom.
        Vector2 pts[3];
    };
    const Corner quarter[] = {
        {0, true, {{0, 0}, {0, 100}, {t, 100}}},
        {1, true, {{0, 100}, {100, 100}, {100, 100 - t}}},
        {2, true, {{100, 100}, {100, 0}, {100 - t, 0}}},
        {3, true, {{100, 0}, {0, 0}, {0, t}}},
        {0, false, {{0, 0}, {100, 0}, {100, t}}},
        {2, false, {{100, 100}, {0, 100}, {0, 100 - t}}},
    };
    img->setFillMethod(FillMethod::Radial90);
    img->setFillAmount(0.25f);
    for (const Corner& c : quarter) {
        img->setFillOrigin(c.origin);
        img->setFillClockwise(c.cw);
        const UiMeshBuilder b = img->build();
        ASSERT_EQ(b.currentVertCount(), 4);
        for (int k = 0; k < 4; ++k) {
            // The triangle is stored as a quad whose last two vertices coincide, so vertex 3 is
            // compared with the third point again.
            const Vector2 want = c.pts[std::min(k, 2)];
            EXPECT_NEAR(b.vertices()[k].position.x, want.x, 1e-3) << c.origin << " vertex " << k;
            EXPECT_NEAR(b.vertices()[k].position.y, want.y, 1e-3) << c.origin << " vertex " << k;
        }
    }
    // Radial 180 at a half and 360 at a quarter fill exactly the first part.
    struct Part {
        FillMethod method;
        float amount;
        // Here the number means a side, and its meaning depends on the method. 0 is the bottom and
        // 2 the top for both, but 1 is the left for Radial180 and the right for Radial360, and 3
        // is the opposite side.
        int origin;
        bool cw;
        Rect part;
    };
    const Part parts[] = {
        {FillMethod::Radial180, 0.5f, 0, true, {0, 0, 50, 100}},   {FillMethod::Radial180, 0.5f, 0, false, {50, 0, 50, 100}},
        {FillMethod::Radial180, 0.5f, 1, true, {0, 50, 100, 50}},  {FillMethod::Radial180, 0.5f, 2, true, {50, 0, 50, 100}},
        {FillMethod::Radial180, 0.5f, 3, true, {0, 0, 100, 50}},   {FillMethod::Radial180, 0.5f, 3, false, {0, 50, 100, 50}},
        {FillMethod::Radial360, 0.25f, 0, true, {0, 0, 50, 50}},   {FillMethod::Radial360, 0.25f, 0, false, {50, 0, 50, 50}},
        {FillMethod::Radial360, 0.25f, 1, true, {50, 0, 50, 50}},  {FillMethod::Radial360, 0.25f, 2, true, {50, 50, 50, 50}},
        {FillMethod::Radial360, 0.25f, 3, true, {0, 50, 50, 50}},  {FillMethod::Radial360, 0.25f, 2, false, {0, 50, 50, 50}},
    };
    for (const Part& p : parts) {
        img->setFillMethod(p.method);
        img->setFillOrigin(p.origin);
        img->setFillClockwise(p.cw);
        img->setFillAmount(p.amount);
        const UiMeshBuilder b = img->build();
        ASSERT_EQ(b.currentVertCount(), 4);
        // A completely filled part is an upright rectangle, so its bounds describe it in full.
        const Rect got = boundsOf(b);
        EXPECT_NEAR(got.x, p.part.x, 1e-3) << p.origin << (p.cw ? " cw" : " ccw");
        EXPECT_NEAR(got.y, p.part.y, 1e-3) << p.origin << (p.cw ? " cw" : " ccw");
        EXPECT_NEAR(got.width, p.part.width, 1e-3) << p.origin;
        EXPECT_NEAR(got.height, p.part.height, 1e-3) << p.origin;
    }
}

TEST_F(ImageMesh, NineSliceHasSixteenCornersFromTheSpriteBorder) {
    img->setSprite(sprite({0, 0, 64, 64}, {8, 4, 12, 16}));
    img->setType(ImageType::Sliced);
    // Borders keep their size while the middle stretches: the inner lines lie at 8 and 100 - 12 =
    // 88 across, at 4 and 100 - 16 = 84 upwards.
    const float xs[4] = {0, 8, 88, 100}, ys[4] = {0, 4, 84, 100};
    // The same border measured in the texture: 64 - 12 = 52 and 64 - 16 = 48 pixels.
    const float us[4] = {0, 8 / 64.0f, 52 / 64.0f, 1}, vs[4] = {0, 4 / 64.0f, 48 / 64.0f, 1};
    UiMeshBuilder b = img->build();
    ASSERT_EQ(b.currentVertCount(), 16);
    EXPECT_EQ(b.currentIndexCount(), 9 * 6);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Vertices are stored row by row from the bottom, and neighbouring cells share them:
            // 16 serve all nine cells.
            const UiVertex& v = b.vertices()[static_cast<size_t>(j * 4 + i)];
            EXPECT_FLOAT_EQ(v.position.x, xs[i]) << i << "," << j;
            EXPECT_FLOAT_EQ(v.position.y, ys[j]) << i << "," << j;
            EXPECT_FLOAT_EQ(v.uv0.x, us[i]) << i << "," << j;
            EXPECT_FLOAT_EQ(v.uv0.y, vs[j]) << i << "," << j;
        }
    // Drops only the six indices of the centre cell; its corners stay because the cells around it
    // use them.
    img->setFillCenter(false);
    b = img->build();
    EXPECT_EQ(b.currentVertCount(), 16);
    EXPECT_EQ(b.currentIndexCount(), 8 * 6);
    const auto& idx = b.indices();
    for (size_t t = 0; t + 3 <= idx.size(); t += 3) {  // no triangle spans the centre cell
        std::vector<int> tri{idx[t], idx[t + 1], idx[t + 2]};
        // Sorting makes winding and starting corner irrelevant. The centre cell has corners 5, 6,
        // 9 and 10, so these two sets are its halves along the diagonal from 5 to 10.
        std::sort(tri.begin(), tri.end());
        EXPECT_FALSE(tri == std::vector<int>({5, 9, 10}) || tri == std::vector<int>({5, 6, 10})) << t;
    }

    // Borders wider than the rect shrink in proportion.
    size(10, 10);
    // Left 8 and right 12 need 20 but have 10, so they halve to 4 and 6 and both inner lines meet
    // at x 4. Vertically 4 and 16 halve to 2 and 8 and meet at y 2. The middle collapses, yet all
    // 16 vertices remain.
    b = img->build();
    ASSERT_EQ(b.currentVertCount(), 16);
    EXPECT_FLOAT_EQ(b.vertices()[1].position.x, 4);
    EXPECT_FLOAT_EQ(b.vertices()[2].position.x, 4);
    EXPECT_FLOAT_EQ(b.vertices()[4].position.y, 2);
    EXPECT_FLOAT_EQ(b.vertices()[8].position.y, 2);

    // No border: a simple quad.
    img->setSprite(sprite({0, 0, 64, 64}));
    EXPECT_EQ(img->build().currentVertCount(), 4);
}

TEST_F(ImageMesh, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    img->setSprite(sprite({0, 0, 32, 32}));  // half the texture
    img->setType(ImageType::Tiled);
    UiMeshBuilder b = img->build();
    // 100 / 32: three whole columns and a cut one, the same for rows.
    ASSERT_EQ(b.currentVertCount(), 16 * 4);
    const UiVertex* last = &b.vertices()[15 * 4];  // the top-right tile: bottom-left, top-left, top-right, bottom-right
    EXPECT_FLOAT_EQ(last[0].position.x, 96);
    EXPECT_FLOAT_EQ(last[2].position.x, 100);
    EXPECT_FLOAT_EQ(last[2].position.y, 100);
    // The last tile is 100 - 96 = 4 wide and shows 4 of the sprite's 32 pixels. As the sprite
    // covers half the texture, that is 0.5 * 4 / 32 = 0.0625.
    EXPECT_FLOAT_EQ(last[2].uv0.x, 0.5f * 4 / 32);
    EXPECT_FLOAT_EQ(last[2].uv0.y, 0.5f * 4 / 32);
    EXPECT_FLOAT_EQ(b.vertices()[2].uv0.x, 0.5f);  // a whole tile spans the sprite

    // With a border: one tile per corner, edges tiled along their length.
    img->setSprite(sprite({0, 0, 64, 64}, {16, 16, 16, 16}));
    b = img->build();
    // Inner tile 32 over an inner 68: three per edge, 3 x 3 in the centre.
    EXPECT_EQ(b.currentVertCount(), (4 + 4 * 3 + 9) * 4);
    img->setFillCenter(false);
    EXPECT_EQ(img->build().currentVertCount(), (4 + 4 * 3) * 4);

    // A tiny sprite over a large rect: the tile count is capped.
    log::LogCapture logs;
    img->setSprite(sprite({0, 0, 1, 1}));
    // One unit per tile would need 2000 x 2000, four million tiles.
    size(2000, 2000);
    // The centre fill is still switched off from the step above; a sprite without a border is
    // tiled all the same.
    b = img->build();
    EXPECT_LE(b.currentVertCount(), Image::kMaxTiles * 4);
    // More than half of the allowed tiles must remain, so falling back to a single stretched quad
    // would fail.
    EXPECT_GT(b.currentVertCount(), Image::kMaxTiles * 2);
    EXPECT_TRUE(logs.contains("tiles exceed"));
    // The limit must not be met by stopping early: the tiles still reach the full extent of the
    // rect.
    const Rect covered = boundsOf(b);
    EXPECT_FLOAT_EQ(covered.width, 2000);
    EXPECT_FLOAT_EQ(covered.height, 2000);
}

TEST_F(ImageMesh, BadRectsBuildNothing) {
    img->setType(ImageType::Tiled);
    img->setSprite(sprite({0, 0, 8, 8}));
    // NaN compares false with every number, so a check such as width <= 0 does not catch it by
    // itself.
    size(std::nanf(""), 10);
    EXPECT_EQ(img->build().currentVertCount(), 0);
    size(-10, 10);
    EXPECT_EQ(img->build().currentVertCount(), 0);
}
