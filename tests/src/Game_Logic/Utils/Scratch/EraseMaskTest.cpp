/*
 * Scratches an EraseMask picture and checks how many pixels lose their alpha, when the erased
 * share is reported and when the scratching ends. makeMask wires a template picture, a mask image
 * and the camera to the component, hooks the fixture's counters to its callbacks and runs Init.
 * Tests then call the pointer methods directly, since touches take effect at once, and step frames
 * to let the periodic share check run. One test sends real pointer events through the UI instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "Game_Logic/Utils/EraseMask.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using engine::Vector2;

namespace {

// Alpha is the low byte, so erasing this colour gives 0x33669900: the same colour with alpha zero.
constexpr uint32_t kOpaque = 0x336699FFu;

// Screen pixels are world units (the main camera); the mask image sits at the
// canvas centre, one unit per pixel.
class EraseMaskTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* camObj = SceneObject::create("MainCamera");
        camObj->setTag("MainCamera");
        camObj->transform()->setPosition({400, 300, -10});
        cam = camObj->add<engine::Camera>();
        cam->orthographic = true;
        // Half the visible height: 600 units cover 600 pixels, so a screen point and its world
        // point share x and y.
        cam->orthographicSize = 300;
    }

    // A w x h picture, opaque except where `clear` says.
    EraseMask* makeMask(int w, int h, bool (*clear)(int, int) = nullptr) {
        picture = std::make_shared<engine::Texture>("picture", w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture->setPixel(x, y, clear && clear(x, y) ? 0x33669900u : kOpaque);
        auto* templ = rect("template", {static_cast<float>(w), static_cast<float>(h)})->sceneObject()->add<engine::TextureImage>();
        templ->setTexture(picture);
        maskObj = rect("mask", {static_cast<float>(w), static_cast<float>(h)})->sceneObject();
        image = maskObj->add<engine::TextureImage>();
        // Starts hidden, so a test can tell that Init is what shows it.
        maskObj->setActive(false);
        auto* m = maskObj->add<EraseMask>();
        m->g_caMainCamera = engine::Ref<engine::Camera>(cam);
        m->g_rImgTemplete = engine::Ref<engine::TextureImage>(templ);
        m->g_rImgMask = engine::Ref<engine::TextureImage>(image);
        m->onStartErase = [this] { ++starts; };
        m->onEndErase = [this] { ++ends; };
        m->onEraseChange = [this] { ++changes; };
        // Runs last because it copies the template into the mask image; without the references
        // assigned above it logs an error and leaves nothing to scratch.
        m->Init();
        width = w;
        height = h;
        return m;
    }
    // The screen point at the centre of pixel (x, y) of the mask.
    Vector2 at(int x, int y) const {
        // In a 100 x 100 mask, whose left edge is at x = 350, pixel (50, 50) lies at 400 - 50 + 50
        // + 0.5 = 400.5 across and 300.5 up. The added half keeps the point off the border between
        // two pixels.
        return {400.0f - static_cast<float>(width / 2) + static_cast<float>(x) + 0.5f,
                300.0f - static_cast<float>(height / 2) + static_cast<float>(y) + 0.5f};
    }
    uint32_t maskPixel(const EraseMask* m, int x, int y) const { return m->maskTexture()->pixel(x, y); }

    engine::Camera* cam = nullptr;
    std::shared_ptr<engine::Texture> picture;
    SceneObject* maskObj = nullptr;
    engine::TextureImage* image = nullptr;
    int width = 0, height = 0;
    int starts = 0, ends = 0, changes = 0;
};

TEST_F(EraseMaskTest, InitShowsAWritableCopyOfThePicture) {
    EraseMask* m = makeMask(40, 20, [](int x, int) { return x == 0; });
    EXPECT_TRUE(maskObj->activeSelf());
    ASSERT_NE(m->maskTexture(), nullptr);
    EXPECT_NE(m->maskTexture(), picture);
    EXPECT_EQ(image->texture(), m->maskTexture());
    // 40 x 20 pixels, including the 20 transparent ones in column 0. Those belong to the total but
    // do not count as erased.
    EXPECT_EQ(m->pixelCount(), 800);
    EXPECT_EQ(m->erasedPixels(), 0);
    EXPECT_EQ(maskPixel(m, 0, 0), 0x33669900u);
    EXPECT_EQ(maskPixel(m, 39, 19), kOpaque);
    m->g_iBrushSize = 3;
    m->OnPointerDown(at(20, 10));
    EXPECT_EQ(picture->pixel(20, 10), kOpaque);  // the template stays whole
    EXPECT_EQ(maskPixel(m, 20, 10), 0x33669900u);  // colour kept, alpha gone
}

TEST_F(EraseMaskTest, EachTouchClearsADiscClippedToThePicture) {
    // The brush size acts as a radius: a pixel is cleared when dx^2 + dy^2 <= r^2. Radius 2 covers
    // 13 pixels; in the corner only the 6 with dx and dy >= 0 remain, and at column 99 the 4 to
    // the right fall away, leaving 9. INT_MAX also demands that squaring the radius does not
    // overflow.
    struct Case {
        int brush;
        Vector2 point;  // in mask pixels (+0.5 centres)
        float erased;
    } cases[] = {
        {0, {50, 50}, 1},
        {2, {50, 50}, 13},
        {2, {0, 0}, 6},        // only the quarter inside
        {2, {99, 50}, 9},      // the half inside
        {INT_MAX, {10, 90}, 10000},  // the whole picture, at the cost of the picture
        {-1, {50, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brush " << c.brush << " at " << c.point.x << "," << c.point.y);
        starts = 0;
        EraseMask* m = makeMask(100, 100);
        m->g_iBrushSize = c.brush;
        Vector2 p = at(static_cast<int>(c.point.x), static_cast<int>(c.point.y));
        m->OnPointerDown(p);
        EXPECT_EQ(m->erasedPixels(), c.erased);
        m->OnPointerDown(p);  // an erased spot adds nothing
        EXPECT_EQ(m->erasedPixels(), c.erased);
        // Two touches make one start. Brush -1 starts too although it clears nothing: it is the
        // touch inside the picture that counts.
        EXPECT_EQ(starts, 1);
        // The old mask goes before the next case puts another one at the same canvas centre.
        engine::destroyNow(maskObj);
    }
}

TEST_F(EraseMaskTest, TouchesOutsideThePictureAreIgnored) {
    EraseMask* m = makeMask(100, 100);
    // The picture spans x 350 to 450 and y 250 to 350, so these points lie 10 px beyond its left,
    // top, right and bottom edges.
    for (Vector2 p : {Vector2{340, 300}, Vector2{400, 360}, Vector2{460, 300}, Vector2{400, 240}}) m->OnPointerDown(p);
    EXPECT_EQ(m->erasedPixels(), 0);
    EXPECT_FALSE(m->started());
    EXPECT_EQ(starts, 0);
    frame();
    EXPECT_EQ(changes, 0);
}

// 100 pixels, each touch clears one: 80 leave the scratching on, 81 end it.
TEST_F(EraseMaskTest, EightyHundredthsGoOnEightyOneEnd) {
    EraseMask* m = makeMask(10, 10);
    m->g_iBrushSize = 0;
    // The remainder and quotient walk through rows 0 to 7 one pixel at a time. No pixel is touched
    // twice, so exactly 80 are erased.
    for (int i = 0; i < 80; ++i) m->OnPointerDown(at(i % 10, i / 10));
    frame();
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.80);
    // Reaching the limit is not enough; the share has to pass it.
    EXPECT_FALSE(m->ended());
    EXPECT_TRUE(maskObj->activeSelf());
    EXPECT_EQ(changes, 1);
    m->OnPointerDown(at(0, 8));
    host.stepFrames(5, 0.1);  // the next check, half a second after the first
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.81);
    EXPECT_DOUBLE_EQ(m->g_dLastErasedRate, 0.81);
    EXPECT_TRUE(m->ended());
    EXPECT_FALSE(maskObj->activeSelf());
    EXPECT_EQ(ends, 1);
    // The check that ends the scratching updates both rates but calls onEndErase and not
    // onEraseChange, so this count stays at 1.
    EXPECT_EQ(changes, 1);
    // Ended: touches are ignored and the check has stopped.
    m->OnPointerDown(at(5, 9));
    host.stepFrames(10, 0.5);
    EXPECT_EQ(m->erasedPixels(), 81);
    EXPECT_EQ(ends, 1);
}

TEST_F(EraseMaskTest, TheShareIsCheckedAtOnceThenEveryPeriodAndReportedWhenItMoves) {
    EraseMask* m = makeMask(10, 10);
    m->g_iBrushSize = 0;
    m->g_fCheckPercentTime = 0.5f;
    m->OnPointerDown(at(0, 0));
    // The first check does not wait for a period; it runs on the first frame after the touch.
    frame(0.1);
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.01);
    EXPECT_EQ(changes, 1);
    m->OnPointerDown(at(1, 0));
    for (int i = 0; i < 3; ++i) frame(0.1);  // 0.4 s: not due yet
    EXPECT_EQ(changes, 1);
    // Brings the wait to the 0.5 s period, so the second pixel is noticed now.
    frame(0.2);
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.02);
    EXPECT_DOUBLE_EQ(m->g_dLastErasedRate, 0.02);
    EXPECT_EQ(changes, 2);
    host.stepFrames(10, 0.1);  // unchanged shares are not reported
    EXPECT_EQ(changes, 2);
}

TEST_F(EraseMaskTest, TransparentPixelsKeepTheShareBelowOne) {
    EraseMask* m = makeMask(10, 10, [](int x, int) { return x == 9; });
    m->g_fRate = 1;
    m->g_iBrushSize = 100;
    // Radius 100 covers the whole picture, but only the 90 opaque pixels count. The share divides
    // by all 100, so it stops at 0.9 and can never pass a limit of 1.
    m->OnPointerDown(at(5, 5));
    EXPECT_EQ(m->erasedPixels(), 90);
    host.stepFrames(4, 0.5);
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.9);
    EXPECT_FALSE(m->ended());
    EXPECT_EQ(changes, 1);
}

TEST_F(EraseMaskTest, DragsEraseAlongPathPiecesOfBoundedSegments) {
    struct Case {
        // Values below one still give one segment, so 0 behaves like 1 and only the two ends are
        // cleared.
        int maxSegments;
        float erased;  // distinct pixels under the piece's points, the press included
    } cases[] = {{0, 2}, {1, 2}, {8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSegments);
        EraseMask* m = makeMask(100, 100);
        m->g_iBrushSize = 0;
        m->g_iMaxSegments = c.maxSegments;
        // 41 px at a spacing of 12: 3 segments when allowed, from the last point to the pointer.
        m->OnPointerDown({360, 300.5f});
        m->OnDrag({360, 300.5f});
        // The first drag set the last point, which here is both start and control point, so x =
        // 360 + 41 * t^2. Three segments give 360, 364.6, 378.2 and 401, which are columns 10, 14,
        // 28 and 51; column 10 was already cleared by the press.
        m->OnDrag({401, 300.5f});
        EXPECT_EQ(m->erasedPixels(), c.erased);
        if (c.maxSegments == 8) {
            // The inner samples at t = 1/3 and 2/3 land on columns 14 and 28.
            EXPECT_EQ(maskPixel(m, 14, 50) & 0xFFu, 0u);
            EXPECT_EQ(maskPixel(m, 28, 50) & 0xFFu, 0u);
        }
        engine::destroyNow(maskObj);
    }
}

TEST_F(EraseMaskTest, SmallDragsAndNewStrokesOnlyMoveTheLastPoint) {
    EraseMask* m = makeMask(100, 100);
    m->g_iBrushSize = 0;
    // The first drag of a stroke only records its point and clears nothing.
    m->OnDrag({360, 300});
    m->OnDrag({360.8f, 300});  // within g_fDistance
    EXPECT_EQ(m->erasedPixels(), 0);
    m->OnDrag({380, 300});
    // The 19.2 px from the last point hold only one spacing of 12, so the piece is a single
    // segment and clears its ends, columns 10 and 30.
    EXPECT_EQ(m->erasedPixels(), 2);
    // Lifting the pointer forgets the last point; otherwise the next drag would erase along the 40
    // px from 380 to 420.
    m->OnPointerUp({380, 300});
    m->OnDrag({420, 300});  // a new stroke starts afresh
    EXPECT_EQ(m->erasedPixels(), 2);
}

TEST_F(EraseMaskTest, EndingByHandStopsTheScratchingUntilInitRunsAgain) {
    EraseMask* m = makeMask(10, 10);
    m->g_iBrushSize = 1;
    m->OnPointerDown(at(5, 5));
    frame();
    // Stopping the check marks the scratching as ended but neither hides the mask nor calls
    // onEndErase; HandleEnd does both.
    m->StopCheckPercent();
    EXPECT_TRUE(m->ended());
    EXPECT_TRUE(maskObj->activeSelf());
    EXPECT_EQ(ends, 0);
    m->HandleEnd();
    EXPECT_FALSE(maskObj->activeSelf());
    EXPECT_EQ(ends, 1);
    m->OnPointerDown(at(1, 1));
    // Radius 1 clears a pixel and its four neighbours, so 5 is the first touch alone and the one
    // after the end added nothing.
    EXPECT_EQ(m->erasedPixels(), 5);
    // A restart shows a fresh copy; the reported shares stay until the next check.
    m->Init();
    EXPECT_TRUE(maskObj->activeSelf());
    EXPECT_EQ(m->erasedPixels(), 0);
    EXPECT_DOUBLE_EQ(m->g_dErasedRate, 0.05);
    m->OnPointerDown(at(1, 1));
    EXPECT_EQ(m->erasedPixels(), 5);
    // Init also resets the started state, so the first touch after it reports a start again.
    EXPECT_EQ(starts, 2);
    frame();
    EXPECT_EQ(changes, 1);  // 0.05 again: no change
}

TEST_F(EraseMaskTest, PointerEventsOnTheMaskScratch) {
    EraseMask* m = makeMask(100, 100);
    m->g_iBrushSize = 0;
    mouseTo(400.5f, 300.5f);
    press();
    frame();
    EXPECT_EQ(m->erasedPixels(), 1);
    mouseTo(420.5f, 300.5f);  // the drag begins: first point of the stroke
    frame();
    mouseTo(430.5f, 300.5f);
    frame();
    // One pixel from the press and two from the ends of the 10 px piece, which is shorter than one
    // spacing. Its columns are 420.5 - 350, so 70, and 80.
    EXPECT_EQ(m->erasedPixels(), 3);
    EXPECT_EQ(maskPixel(m, 70, 50) & 0xFFu, 0u);
    EXPECT_EQ(maskPixel(m, 80, 50) & 0xFFu, 0u);
    release();
    frame();
}

TEST_F(EraseMaskTest, AFailingScriptHandlerIsLoggedAndTheScratchingGoesOn) {
    testsupport::LogCapture log;
    EraseMask* m = makeMask(10, 10);
    m->g_iBrushSize = 0;
    m->onEraseChange = [this] {
        ++changes;
        throw std::runtime_error("handler broke");
    };
    m->OnPointerDown(at(0, 0));
    frame();
    m->OnPointerDown(at(1, 0));
    host.stepFrames(5, 0.1);
    EXPECT_EQ(changes, 2);
    // The share is recorded even though the handler threw; if it were not, later checks would keep
    // reporting the same value.
    EXPECT_DOUBLE_EQ(m->g_dLastErasedRate, 0.02);
    EXPECT_EQ(log.count(engine::log::Level::Error, "EraseMask.onEraseChange exception: handler broke"), 2);
}

TEST_F(EraseMaskTest, MissingPicturesAreReportedNotScratched) {
    testsupport::LogCapture log;
    auto* obj = SceneObject::create("lonely");
    auto* m = obj->add<EraseMask>();
    // No camera, template or mask image has been assigned.
    m->Init();
    EXPECT_EQ(log.count(engine::log::Level::Error, "EraseMask.Init"), 1);
    m->OnPointerDown({400, 300});
    m->OnDrag({400, 300});
    m->OnDrag({450, 300});
    // Has no mask image to hide here, yet must still mark the scratching as ended.
    m->HandleEnd();
    EXPECT_EQ(m->erasedPixels(), 0);
    EXPECT_TRUE(m->ended());
}

}  // namespace
