/*
 * Checks where rects end up in the world, from anchors, pivots and size deltas up to nested
 * transforms, screen points and canvas scaling. The expected numbers are worked out by hand from
 * parent size and anchor position. Rect geometry is read straight after the setters, without a
 * frame in between, whereas the screen scaler only acts when the host is stepped. World corners
 * are indexed from the bottom left by way of the top left to the top right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

using namespace engine;

namespace {

// Compares by component with a tolerance of a thousandth, and names the table row or corner in the
// failure message.
void expectNear(Vector3 got, Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

class RectGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        // Platform state is global, so a screen size set by one test would otherwise carry over
        // into the next.
        Platform::reset();
        registerUiBindings();
    }
    RectTransform* make(const char* name, RectTransform* parent) {
        // The cast succeeds because createWith gives the object a RectTransform as its transform.
        // A null parent makes a root.
        return dynamic_cast<RectTransform*>(SceneObject::createWith<RectTransform>(name, parent)->transform());
    }
    EngineHost host;
};

// A 400 x 200 parent whose pivot sits at its centre, at the world origin.
TEST_F(RectGeometry, AnchorsAndPivotsGiveWorldCorners) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector3 bottomLeft, topRight;
    };
    // The pivot is placed at the anchor point plus the anchored position, and the size is the
    // anchored span plus the size delta. For the top-right row the pivot is at (200, 100) + (-5,
    // -5) = (195, 95), and 40 x 30 extends down and left to (155, 65). In the last row the width
    // is 400 - 100 = 300, starting at -200 + 50 = -150.
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 0}, {50, 25, 0}},
        {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 0}, {110, 70, 0}},
        {"anchored to top-right corner", {1, 1}, {1, 1}, {1, 1}, {40, 30}, {-5, -5}, {155, 65, 0}, {195, 95, 0}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 0}, {200, 100, 0}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 0}, {190, 80, 0}},
        {"horizontal stretch at bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {-200, -90, 0}, {200, -60, 0}},
        {"stretch, off-centre pivot", {0, 0}, {1, 1}, {0, 1}, {-100, 0}, {50, 0}, {-150, -100, 0}, {150, 100, 0}},
    };
    RectTransform* parent = make("parent", nullptr);
    parent->setSizeDelta({400, 200});
    for (const Case& c : cases) {
        // A new child for each row, so no setting carries over from the row before.
        RectTransform* r = make(c.what, parent);
        r->setAnchorMin(c.anchorMin);
        r->setAnchorMax(c.anchorMax);
        r->setPivot(c.pivot);
        r->setSizeDelta(c.sizeDelta);
        r->setAnchoredPosition(c.anchoredPosition);
        auto w = r->worldCorners();
        expectNear(w[0], c.bottomLeft, c.what);
        expectNear(w[2], c.topRight, c.what);
        expectNear(w[1], Vector3(c.bottomLeft.x, c.topRight.y, 0), c.what);
    }
}

TEST_F(RectGeometry, ParentResizeKeepsAnchoredPositionAndOffsetsRoundTrip) {
    RectTransform* parent = make("parent", nullptr);
    parent->setSizeDelta({400, 200});
    RectTransform* child = make("child", parent);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({1, 1});
    // Offsets run from each anchor to the matching corner. The size delta is their difference,
    // (-30 - 10, -40 - 20) = (-40, -60), which leaves 360 x 140 of the 400 x 200 parent.
    child->setOffsetMin({10, 20});
    child->setOffsetMax({-30, -40});
    EXPECT_TRUE(child->sizeDelta() == Vector2(-40, -60));
    EXPECT_TRUE(child->rect().size() == Vector2(360, 140));
    EXPECT_TRUE(child->offsetMin() == Vector2(10, 20));
    EXPECT_TRUE(child->offsetMax() == Vector2(-30, -40));

    RectTransform* corner = make("corner", parent);
    corner->setAnchorMin({1, 1});
    corner->setAnchorMax({1, 1});
    corner->setAnchoredPosition({-10, -10});
    // The top-right anchor moves from (200, 100) to (400, 200). The anchored position stays, so
    // the world position becomes (390, 190), while the stretched child grows to 800 - 40 by 400 -
    // 60.
    parent->setSizeDelta({800, 400});
    EXPECT_TRUE(corner->anchoredPosition() == Vector2(-10, -10));
    expectNear(corner->position(), {390, 190, 0}, "corner follows the grown parent");
    EXPECT_TRUE(child->rect().size() == Vector2(760, 340));

    // Writing the local position moves the anchored position instead.
    corner->setLocalPosition({0, 0, 5});
    EXPECT_TRUE(corner->anchoredPosition() == Vector2(-400, -200));
    EXPECT_TRUE(corner->anchoredPosition3D() == Vector3(-400, -200, 5));

    corner->setSizeWithCurrentAnchors(RectAxis::Horizontal, 70);
    EXPECT_FLOAT_EQ(corner->rect().width, 70);
    // The anchors already span the parent's height of 400, so a height of 100 needs a size delta
    // of 100 - 400 = -300. With point anchors, as on the corner, the size delta is the size
    // itself.
    child->setSizeWithCurrentAnchors(RectAxis::Vertical, 100);
    EXPECT_FLOAT_EQ(child->rect().height, 100);
    EXPECT_FLOAT_EQ(child->sizeDelta().y, -300);
}

TEST_F(RectGeometry, NestedScaleAndRotationReachWorldCorners) {
    RectTransform* parent = make("parent", nullptr);
    parent->setSizeDelta({200, 200});
    parent->setLocalScale({2, 2, 1});
    parent->setLocalPosition({100, 0, 0});
    RectTransform* child = make("child", parent);
    child->setSizeDelta({10, 20});
    child->setLocalEulerAngles({0, 0, 90});
    auto w = child->worldCorners();
    // Rotating +90 about z takes the local bottom-left (-5, -10) to (10, -5), doubled.
    expectNear(w[0], {120, -10, 0}, "bottom-left");
    // The local top-right (5, 10) turns to (-10, 5), doubles to (-20, 10) and moves by the
    // parent's 100 to (80, 10).
    expectNear(w[2], {80, 10, 0}, "top-right");
}

TEST_F(RectGeometry, ScreenPointToLocalPoint) {
    Platform::current().screen.setSize(800, 600);
    SceneObject* canvasObj = SceneObject::createWith<RectTransform>("Canvas");
    Canvas* canvas = canvasObj->add<Canvas>();
    RectTransform* item = make("item", canvas->rectTransform());
    item->setSizeDelta({100, 100});
    item->setAnchoredPosition({50, 0});
    Vector2 local;
    // The item's centre is at 400 + 50 = 450 on the screen, so (460, 310) is (10, 10) from its
    // pivot. The canvas is still an overlay here, so no camera is passed.
    ASSERT_TRUE(RectUtil::screenPointToLocalPointInRectangle(*item, {460, 310}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    EXPECT_TRUE(RectUtil::rectangleContainsScreenPoint(*item, {460, 310}));
    // 150 px left of the centre, while the item reaches only 50 px to each side.
    EXPECT_FALSE(RectUtil::rectangleContainsScreenPoint(*item, {300, 310}));

    // Seen edge-on the plane never meets the ray.
    item->setLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectUtil::screenPointToLocalPointInRectangle(*item, {460, 310}, nullptr, local));

    // Through a perspective camera looking at a canvas placed in front of it.
    SceneObject* camObj = SceneObject::create("cam");
    Camera* cam = camObj->add<Camera>();
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->planeDistance = 10;
    canvas->setWorldCamera(cam);
    // The edge-on rotation has to be undone first, or the camera's ray would miss the plane as
    // well.
    item->setLocalEulerAngles({0, 0, 0});
    item->setAnchoredPosition({0, 0});
    // The item is now centred on the screen, and a canvas unit still matches one screen pixel, so
    // the pixel offset (20, -30) comes back as the local point.
    ASSERT_TRUE(RectUtil::screenPointToLocalPointInRectangle(*item, {400 + 20, 300 - 30}, cam, local));
    EXPECT_NEAR(local.x, 20, 1e-2f);
    EXPECT_NEAR(local.y, -30, 1e-2f);
    // The camera stays at the origin, so a plane distance of 10 puts the canvas at z = 10.
    expectNear(canvas->transform()->position(), {0, 0, 10}, "canvas plane");
}

TEST_F(RectGeometry, OverlayCanvasScalesForReferenceResolution) {
    struct Case {
        int w, h;
        ScreenMatchMode mode;
        float match;
        float factor;
    };
    // Match 0 uses the width ratio alone and match 1 the height ratio alone. At 1440 x 1080 the
    // ratios are 0.75 and 1: Expand takes the smaller one and Shrink the larger.
    const Case cases[] = {
        {1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {1280, 720, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f / 3.0f},
        {3840, 2160, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2.0f},
        // 2400 x 1080: width ratio 1.25, height ratio 1; 2^(lerp(log2 1.25, 0, 0.5)) = sqrt(1.25).
        {2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},
        {2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.25f},
        {1440, 1080, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
        {1440, 1080, ScreenMatchMode::Expand, 0, 0.75f},
        {1440, 1080, ScreenMatchMode::Shrink, 0, 1.0f},
    };
    SceneObject* obj = SceneObject::createWith<RectTransform>("Canvas");
    Canvas* canvas = obj->add<Canvas>();
    ScreenScaler* scaler = obj->add<ScreenScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    for (const Case& c : cases) {
        Platform::current().screen.setSize(c.w, c.h);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // The new screen size and mode reach the canvas during the step, not on assignment.
        host.step(0.016);
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << what;
        RectTransform* rt = canvas->rectTransform();
        // The rect is measured in canvas units: 1280 pixels at a factor of 2/3 give the reference
        // width of 1920. The world corners below stay in screen pixels.
        EXPECT_NEAR(rt->rect().width, c.w / c.factor, 1e-2f) << what;
        auto corners = rt->worldCorners();
        expectNear(corners[0], {0, 0, 0}, what);
        expectNear(corners[2], {static_cast<float>(c.w), static_cast<float>(c.h), 0}, what);
    }
    // In this mode the reference resolution plays no part, and the scaler's own factor is passed
    // on unchanged although the screen is still 1440 x 1080.
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.5f;
    host.step(0.016);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST_F(RectGeometry, NestedCanvasAndGroups) {
    SceneObject* root = SceneObject::createWith<RectTransform>("Canvas");
    Canvas* rootCanvas = root->add<Canvas>();
    rootCanvas->setSortingOrder(3);
    rootCanvas->setScaleFactor(2);
    SceneObject* inner = SceneObject::createWith<RectTransform>("inner", root->transform());
    Canvas* innerCanvas = inner->add<Canvas>();
    innerCanvas->setSortingOrder(9);
    EXPECT_FALSE(innerCanvas->isRootCanvas());
    EXPECT_EQ(innerCanvas->rootCanvas(), rootCanvas);
    // A nested canvas reports its root's order, even though it was given 9 itself. Its own value
    // is kept and shows once overrideSorting is set.
    EXPECT_EQ(innerCanvas->sortingOrder(), 3);
    innerCanvas->overrideSorting = true;
    EXPECT_EQ(innerCanvas->sortingOrder(), 9);
    EXPECT_FLOAT_EQ(innerCanvas->scaleFactor(), 2);

    SceneObject* leaf = SceneObject::createWith<RectTransform>("leaf", inner->transform());
    root->add<UiGroup>()->alpha = 0.5f;
    UiGroup* mid = inner->add<UiGroup>();
    mid->alpha = 0.5f;
    mid->interactable = false;
    // Alphas multiply up the parent chain: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(UiGroup::effectiveAlpha(*leaf), 0.25f);
    EXPECT_FALSE(UiGroup::allowsInteraction(*leaf));
    // A group's flag acts on its own object and downwards, so the root above it stays interactive.
    EXPECT_TRUE(UiGroup::allowsInteraction(*root));
    // Cuts the chain at this group, so its own 0.5 counts and the root's does not.
    mid->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(UiGroup::effectiveAlpha(*leaf), 0.5f);
}

}  // namespace
