#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// A 100x100 vertical view at the screen centre over a 100x300 content whose
// top starts at the view's top (anchored position 0 = scrolled to the top).
class ScrollViewMotion : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = rect("view", {100, 100});
        view->sceneObject()->add<Image>();
        sv = view->sceneObject()->add<ScrollView>();
        content = rect("content", {100, 300}, view);
        content->setAnchorMin({0.5f, 1});
        content->setAnchorMax({0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        sv->setContent(content);
        sv->horizontal = false;
        sv->onValueChanged.add([this](Vector2) { ++changes; });
        frame();
    }
    float y() const { return content->anchoredPosition().y; }
    // Press, start a drag 10 px down, then drag 50 px further (past the top edge).
    void pullDownBy50() {
        mouseTo(400, 300);
        press();
        frame();
        mouseTo(400, 290);
        frame();
        mouseTo(400, 240);
        frame();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollView* sv = nullptr;
    int changes = 0;
};

TEST_F(ScrollViewMotion, DragThenInertiaDecaysOnUnscaledTime) {
    mouseTo(400, 300);
    press();
    frame();
    // The drag begins past the 10 px threshold, from where the pointer is then.
    mouseTo(400, 320);
    frame();
    EXPECT_TRUE(sv->dragging());
    EXPECT_FLOAT_EQ(y(), 0);
    mouseTo(400, 340);
    frame();
    EXPECT_FLOAT_EQ(y(), 20);
    // dt x 10 = 1: the velocity is the last frame's motion per second.
    EXPECT_NEAR(sv->velocity().y, 200, 1e-3);
    release();
    Time::setTimeScale(0);  // views settle on unscaled time
    // velocity x= 0.135^0.1 per 0.1 s frame, position += velocity x 0.1
    const float want[] = {36.3706f, 49.7703f, 60.7384f, 69.716f, 77.0645f, 83.0794f};
    for (float w : want) {
        frame();
        EXPECT_NEAR(y(), w, 2e-3);
    }
    EXPECT_FALSE(sv->dragging());
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(sv->velocity().y, 0);  // below 1 it stops
    float rest = y();
    frame();
    EXPECT_EQ(y(), rest);
    EXPECT_GT(changes, 6);
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1 - rest / 200, 1e-4);
}

TEST_F(ScrollViewMotion, PulledPastTheEdgeGivesWayThenReturnsElastically) {
    pullDownBy50();
    // 50 past the top edge of a 100 tall view: RubberDelta = (1 - 1/1.275) x 100.
    EXPECT_NEAR(y(), -21.5686f, 1e-3);
    release();
    // smoothDamp towards the edge (smooth time 0.1), never past it.
    const float want[] = {-12.6874f, -3.2651f, -0.686f, -0.1311f, -0.0237f};
    for (float w : want) {
        frame();
        EXPECT_NEAR(y(), w, 2e-3);
    }
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_NEAR(y(), 0, 0.01);
    EXPECT_LE(y(), 0);
}

TEST_F(ScrollViewMotion, ClampedViewsStopAtTheEdgeAndWheelScrolls) {
    sv->movementType = MovementType::Clamped;
    pullDownBy50();
    EXPECT_FLOAT_EQ(y(), 0);
    release();
    frame();
    EXPECT_FLOAT_EQ(y(), 0);
    // Wheel: y negated, times the sensitivity.
    sv->scrollSensitivity = 3;
    UiInput::current().injectScroll({400, 300}, {0, -10});
    frame();
    EXPECT_FLOAT_EQ(y(), 30);
    UiInput::current().injectScroll({400, 300}, {0, -1000});
    frame();
    EXPECT_FLOAT_EQ(y(), 200);  // clamped at the bottom
    sv->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 100);
}

TEST(ScrollViewRubber, RubberDeltaTable) {
    struct Case {
        float over, view, want;
    };
    const Case cases[] = {{0, 100, 0}, {50, 100, 21.5686f}, {-50, 100, -21.5686f}, {100, 200, 43.1373f}, {10, 0, 0}};
    for (const Case& c : cases) EXPECT_NEAR(ScrollView::rubberDelta(c.over, c.view), c.want, 1e-3) << c.over;
}

}  // namespace
