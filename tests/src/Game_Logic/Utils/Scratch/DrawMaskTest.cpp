/*
 * Drives DrawMask with simulated mouse input and checks what lands in its render target. The
 * fixture builds two orthographic cameras and an inactive brush; makeMask adds the component and
 * gives the paint camera a fresh target, and the press, move and release helpers each run one
 * frame, so the component meets one pointer change at a time. Tests then read the target's pixels,
 * the stamp objects below the paint camera, or counters raised by the callbacks. The expected
 * pixel counts depend on the scales chosen in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/Utils/DrawMask.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::Camera;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Screen pixels map to world units / 10 through the main camera, and the
// paint camera maps world units to pixels of its 80x60 target one to one.
class DrawMaskTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* mainObj = SceneObject::create("MainCamera");
        mainObj->setTag("MainCamera");
        mainObj->transform()->setPosition({40, 30, -10});
        auto* main = mainObj->add<Camera>();
        main->orthographic = true;
        // The size is half the visible height, so 60 world units fill the screen's 600 pixels:
        // screen (100, 300) becomes world (10, 30).
        main->orthographicSize = 30;

        paintObj = SceneObject::create("PaintCamera");
        paintObj->transform()->setPosition({40, 30, -10});
        paint = paintObj->add<Camera>();
        paint->orthographic = true;
        paint->orthographicSize = 30;
        // Without clearing, each frame's stamps add to what the target already holds. A clearing
        // camera would wipe a stroke on the next frame and the repeated pixel counts would fail.
        paint->clearFlags = engine::CameraClearFlags::Nothing;

        brush = SceneObject::create("brush");
        auto* sr = brush->add<engine::SpriteRenderer>();
        auto tex = std::make_shared<engine::Texture>("dot", 100, 100);
        // 100 pixels at 100 per unit make the sprite one world unit wide, so a stamp's scale is
        // also its width in target pixels.
        sr->sprite = std::make_shared<engine::Sprite>("dot", tex, engine::AssetRect{0, 0, 100, 100}, 0.5f, 0.5f, 100.0f);
        sr->color = Color::red();
        // Kept inactive so that only its copies are drawn; the brush itself could otherwise add
        // red pixels to the counts.
        brush->setActive(false);
    }

    DrawMask* makeMask(int w, int h, float radius = 4) {
        auto* m = paintObj->add<DrawMask>();
        m->camera = engine::Ref<Camera>(paint);
        m->brush = engine::Ref<SceneObject>(brush);
        m->radius = radius;
        // Needs the camera assigned above, as it returns null without one. Each call replaces the
        // fixture's target, so the pixel helpers look at the newest mask.
        target = m->setCameraTexture(w, h);
        return m;
    }
    void pressAt(float x, float y) {
        mouseTo(x, y);
        press();
        frame();
    }
    void moveTo(float x, float y) {
        mouseTo(x, y);
        frame();
    }
    void releaseHere() {
        release();
        frame();
    }
    int redPixels() const { return target->countPixels(Color::red()); }
    // Writes straight into the target, bypassing camera and brush. The row at the upper bound is
    // left out, so (5, 10) fills rows 5 to 9.
    void paintRows(int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < target->width(); ++x) target->setPixel(x, y, Color::red());
    }
    // Includes idle stamps as well as visible ones, since both stay children of the paint camera's
    // object.
    std::set<std::string> stampNames() const {
        std::set<std::string> out;
        for (engine::Transform* c : paintObj->transform()->children()) out.insert(c->sceneObject()->name());
        return out;
    }

    SceneObject* paintObj = nullptr;
    Camera* paint = nullptr;
    SceneObject* brush = nullptr;
    std::shared_ptr<engine::RenderTarget> target;
};

// The curve is quadratic with start as its control point: (1-t)^2 * mid + 2t(1-t) * start + t^2 *
// end. n segments give n + 1 points, and counts below one are raised to one segment, hence two
// points for 0 and -3.
TEST(DrawMaskPath, PiecesRunFromMidToEndBendingTowardsStart) {
    DrawMask m;
    const Vector2 s{0, 0}, mid{4, 8}, e{8, 0};
    struct Case {
        int segments;
        size_t points;
    } cases[] = {{1, 2}, {4, 5}, {0, 2}, {-3, 2}};
    for (const Case& c : cases) {
        auto pts = m.Beizier(s, mid, e, c.segments);
        ASSERT_EQ(pts.size(), c.points) << c.segments;
        EXPECT_EQ(pts.front(), mid);
        EXPECT_EQ(pts.back(), e);
    }
    // t = 0.5: mid/4 + start/2 + end/4.
    auto two = m.Beizier(s, mid, e, 2);
    // With mid (4, 8), start (0, 0) and end (8, 0), x is 4/4 + 0 + 8/4 = 3 and y is 8/4 = 2.
    EXPECT_NEAR(two[1].x, 3, 1e-5f);
    EXPECT_NEAR(two[1].y, 2, 1e-5f);
    // A zero spacing from a script must not ask for billions of points.
    EXPECT_LE(m.Beizier(s, mid, e, 2000000000).size(), 8193u);
}

TEST_F(DrawMaskTest, StrokePaintsAlongItsPathAndKeepsTwentyIdleStamps) {
    DrawMask* m = makeMask(80, 60);
    int drawn = 0;
    m->drawing = [&](DrawMask* sender, Vector3) {
        EXPECT_EQ(sender, m);
        ++drawn;
    };
    pressAt(100, 300);
    // The press only opens the stroke; paint appears once the pointer has moved.
    EXPECT_EQ(redPixels(), 0);
    // 200 px at a spacing of 4: 51 stamps from world x 10 to 30 at y 30, each 4 px wide.
    moveTo(300, 300);
    // The callback reports the path piece as a whole: one call for 51 stamps.
    EXPECT_EQ(drawn, 1);
    // The outermost stamps, centred on x 10 and 30, reach 2 px further to each side, so columns 8
    // to 31 are red, 24 of them, over rows 28 to 31.
    EXPECT_EQ(redPixels(), 24 * 4);
    for (int x : {8, 31}) EXPECT_TRUE(target->pixel(x, 28).equalsExactly(Color::red())) << x;
    for (int x : {7, 32}) EXPECT_FALSE(target->pixel(x, 28).equalsExactly(Color::red())) << x;
    EXPECT_FALSE(target->pixel(20, 27).equalsExactly(Color::red()));
    EXPECT_EQ(m->activeBrushCount(), 0u);
    EXPECT_EQ(m->pooledBrushes(), DrawMask::kMaxPooledBrushes);
    frame();
    // Of the 51 stamps 20 stay as idle children and the other 31 are gone.
    EXPECT_EQ(paintObj->transform()->childCount(), 20);
    for (engine::Transform* c : paintObj->transform()->children()) EXPECT_FALSE(c->sceneObject()->activeSelf());
    // The target keeps the strokes: the camera never clears it.
    frame();
    EXPECT_EQ(redPixels(), 24 * 4);
}

TEST_F(DrawMaskTest, SurplusStampsOfOneFrameAreDestroyedAndThePoolIsReused) {
    DrawMask* m = makeMask(80, 60, 1);
    pressAt(100, 300);
    moveTo(124.5f, 300);  // 24.5 px at spacing 1: 24 segments, 25 stamps, the surplus destroyed at frame end
    std::set<std::string> kept;
    // The 25 stamps are numbered 0 to 24; dropping the surplus five takes the lowest numbers and
    // leaves 5 to 24.
    for (int i = 5; i < 25; ++i) kept.insert("brushClone" + std::to_string(i));
    EXPECT_EQ(stampNames(), kept);
    EXPECT_EQ(m->pooledBrushes(), 20u);
    // The next piece takes idle stamps instead of copying the brush again.
    mouseTo(127, 300);
    // 2.5 px at spacing 1 make two segments and three stamps, well within the 20 idle ones. A new
    // copy that was kept would change the set of names.
    host.step(0.1);
    EXPECT_EQ(stampNames(), kept);
    EXPECT_EQ(m->pooledBrushes(), 20u);
}

TEST_F(DrawMaskTest, PointerThatNeverMovesHalfAPixelStampsNothing) {
    DrawMask* m = makeMask(80, 60);
    int starts = 0, ends = 0, drawn = 0;
    Vector3 startAt;
    m->onStartDraw = [&](DrawMask*, Vector3 w) {
        ++starts;
        startAt = w;
    };
    m->onEndDraw = [&](DrawMask*, Vector3) { ++ends; };
    m->drawing = [&](DrawMask*, Vector3) { ++drawn; };
    pressAt(100, 300);
    // Each step is 0.4 px, though the ten together cover 4 px. Distance is taken from the
    // pointer's previous position, which moves along even when a step is too small; measured from
    // the press, the second step would already be 0.8 px and draw.
    for (int i = 1; i <= 10; ++i) moveTo(100 + 0.4f * static_cast<float>(i), 300);
    releaseHere();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(drawn, 0);
    EXPECT_NEAR(startAt.x, 10, 1e-4f);
    EXPECT_NEAR(startAt.y, 30, 1e-4f);
    // The reported point lies on the plane z = 0 although the camera stands at z = -10.
    EXPECT_EQ(startAt.z, 0);
    EXPECT_EQ(redPixels(), 0);
    EXPECT_EQ(paintObj->transform()->childCount(), 0);
}

// Rows painted by hand on a 10x10 target; shares read the last column and row
// out but divide by the whole area, so a full target reads 0.81.
TEST_F(DrawMaskTest, SharesAndTheCallbacksTheyFire) {
    // The split is the border's height as a fraction of the target, and each part is divided by
    // its own area. Rows 5 to 9 at split 0.5 count 4 rows of 9 columns: 36/100 of the whole and
    // 36/50 of the upper part. A single row gives 9/75 above a split of 0.25 and 9/35 below one of
    // 0.35.
    struct Case {
        float split;
        int rowFrom, rowTo;
        float whole, upper, lower;
        bool over, oneOver, anotherOver;
    } cases[] = {
        {1, 0, 10, 0.81f, 0, 0, true, false, false},
        {1, 0, 5, 0.45f, 0, 0, false, false, false},
        {0.5f, 5, 10, 0.36f, 0.72f, 0, false, true, false},
        {0.5f, 0, 5, 0.45f, 0, 0.72f, false, false, true},
        // The upper part starts at round(2.5) = 2, halves to even.
        {0.25f, 2, 3, 0.09f, 0.12f, 0, false, true, false},
        // ... and at round(3.5) = 4; the lower part ends below 3.5 - 1.
        {0.35f, 3, 4, 0.09f, 0, 0, false, false, false},
        {0.35f, 2, 3, 0.09f, 0, 9.0f / 35.0f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "split " << c.split << " rows " << c.rowFrom << ".." << c.rowTo);
        DrawMask* m = makeMask(10, 10);
        m->m_fSpiltPercent = c.split;
        m->m_fOverPercent = 0.8f;
        m->m_fOneOverPercent = 0.1f;
        m->m_fAnotherOverPercent = 0.1f;
        paintRows(c.rowFrom, c.rowTo);
        EXPECT_NEAR(m->wholeShare(), c.whole, 1e-6f);
        // The table's part shares are not compared at split 1, but the part callbacks must still
        // stay silent there.
        if (c.split < 1) {
            EXPECT_NEAR(m->upperShare(), c.upper, 1e-6f);
            EXPECT_NEAR(m->lowerShare(), c.lower, 1e-6f);
        }
        int over = 0, oneOver = 0, anotherOver = 0;
        m->onOverDraw = [&](DrawMask*, Vector3) { ++over; };
        m->onOneOverDraw = [&](DrawMask*, Vector3) { ++oneOver; };
        m->onAnotherOverDraw = [&](DrawMask*, Vector3) { ++anotherOver; };
        // Pressing and releasing on one spot stamps nothing, so the mask measures exactly what
        // paintRows left.
        pressAt(400, 300);
        releaseHere();
        EXPECT_EQ(over, c.over ? 1 : 0);
        EXPECT_EQ(oneOver, c.oneOver ? 1 : 0);
        EXPECT_EQ(anotherOver, c.anotherOver ? 1 : 0);
        // Removed before the next case adds another DrawMask to the same object; otherwise both
        // would answer the next press, and this one's callbacks would refer to counters that no
        // longer exist.
        engine::destroyNow(m);
    }
}

TEST_F(DrawMaskTest, ThresholdCallbacksFireOnceUntilSetAgain) {
    DrawMask* m = makeMask(10, 10);
    m->m_fOverPercent = 0.8f;
    paintRows(0, 10);
    int over = 0;
    auto count = [&](DrawMask*, Vector3) { ++over; };
    m->onOverDraw = count;
    for (int stroke = 0; stroke < 2; ++stroke) {
        pressAt(400, 300);
        releaseHere();
    }
    // The share is still 0.81 on the second stroke, so only the used-up callback keeps the count
    // at 1.
    EXPECT_EQ(over, 1);
    m->onOverDraw = count;
    pressAt(400, 300);
    releaseHere();
    EXPECT_EQ(over, 2);
    // A handler may arm the next one-shot itself.
    m->onOverDraw = [&](DrawMask* d, Vector3) {
        ++over;
        // This works only if the slot is emptied before the handler runs; clearing it afterwards
        // would drop the new handler and the total would stop at 3.
        d->onOverDraw = count;
    };
    for (int stroke = 0; stroke < 2; ++stroke) {
        pressAt(400, 300);
        releaseHere();
    }
    EXPECT_EQ(over, 4);
}

TEST_F(DrawMaskTest, WithoutTargetOrReadBackNothingIsMeasured) {
    auto* m = paintObj->add<DrawMask>();
    m->camera = engine::Ref<Camera>(paint);
    int fired = 0;
    m->onOverDraw = [&](DrawMask*, Vector3) { ++fired; };
    EXPECT_EQ(m->wholeShare(), 0);
    pressAt(400, 300);
    releaseHere();
    EXPECT_EQ(fired, 0);
    // A target set from elsewhere has no read-back copy either.
    paint->targetTexture = std::make_shared<engine::RenderTarget>(engine::RenderTargetDesc{10, 10});
    // The target is entirely red and still measures 0, because pixels are read through the copy
    // that setCameraTexture makes, and it has not been called here.
    paint->targetTexture->clear(Color::red());
    EXPECT_EQ(m->wholeShare(), 0);
}

TEST_F(DrawMaskTest, CameraTextureSizesAndTheReadBackCopy) {
    testsupport::LogCapture log;
    auto* m = paintObj->add<DrawMask>();
    EXPECT_EQ(m->setCameraTexture(64, 32), nullptr);  // no camera yet
    m->camera = engine::Ref<Camera>(paint);
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{9000, 10}}) EXPECT_EQ(m->setCameraTexture(w, h), nullptr) << w;
    // One error for the missing camera and one for each refused size: zero, negative and too
    // large.
    EXPECT_EQ(log.count(engine::log::Level::Error, "DrawMask.setCameraTexture"), 4);
    auto rt = m->setCameraTexture(64, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(paint->targetTexture, rt);
    EXPECT_EQ(rt->desc().depthBits, 0);
    EXPECT_EQ(rt->width(), 64);
    ASSERT_NE(m->readBackTexture(), nullptr);
    auto first = m->readBackTexture();
    auto second = m->setCameraTexture(16, 16);
    EXPECT_EQ(paint->targetTexture, second);
    EXPECT_EQ(m->readBackTexture(), first);  // made only when there is none
    EXPECT_EQ(first->width(), 64);
}

}  // namespace
