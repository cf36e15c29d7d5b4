/*
 * Drives the pointer components with simulated mouse and touch input and checks which callbacks
 * fire. Time moves only through frame(), so the gaps between presses are exact and each case can
 * be worked out by hand. The first tests cover double clicks, plain press and release, and drags
 * reported in local coordinates. The later fixture nests one scroll view in another and calls the
 * drag handlers directly, to check which of the two views stays enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/ChildScrollView.h"
#include "Game_Logic/Utils/DragOnly.h"
#include "Game_Logic/Utils/MouseClick.h"
#include "Game_Logic/Utils/MouseListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFixture.h"

namespace {

class PointerListenerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
    }
    engine::Input& input() { return engine::Platform::current().input; }
    // A press and release at (x, y), then `gap` seconds until the next one.
    void click(float x, float y, double gap) {
        mouseTo(x, y);
        press();
        frame(0.05);
        release();
        // The 0.05 s for which the button is held is part of the gap, so gaps run from press to
        // press and must be larger than 0.05.
        frame(gap - 0.05);
    }
};

TEST_F(PointerListenerTest, DoubleClicksCountOnRealTimeInsideTheRectangle) {
    struct Case {
        std::vector<double> gaps;  // after each press
        std::vector<bool> inside;
        int fired;
    };
    // The limit for a pair lies between 0.4 and 0.6 s. In the fourth case the presses come at 0,
    // 0.6 and 1.0 s: the second is too late and becomes a new first, and the third completes it.
    // In the last case the outside press at 0.2 s is skipped, and the one at 0.4 s still pairs
    // with the first.
    const std::vector<Case> cases = {
        {{0.4, 0.4}, {true, true}, 1},
        {{0.6, 0.6}, {true, true}, 0},
        {{0.2, 0.2, 0.2}, {true, true, true}, 1},          // the count restarts after it fires
        {{0.6, 0.4, 0.4}, {true, true, true}, 1},          // a late second press counts as a first
        {{0.2, 0.2, 0.2}, {true, false, true}, 1},          // outside neither counts nor resets
    };
    for (const Case& c : cases) {
        // A fresh object per case, so that no half-finished double click carries over.
        auto* obj = engine::SceneObject::create("clicks");
        auto* mc = obj->add<MouseClick>();
        mc->g_vecLowerLeftPos = {100, 100, 0};
        mc->g_vecUpperRightPos = {300, 300, 0};
        int fired = 0;
        mc->onDoubleClick = [&] { ++fired; };
        frame();
        for (size_t i = 0; i < c.gaps.size(); ++i) click(c.inside[i] ? 200.0f : 500.0f, 200, c.gaps[i]);
        EXPECT_EQ(fired, c.fired) << c.gaps.size() << " presses, first gap " << c.gaps[0];
        EXPECT_EQ(mc->m_vecClickPos.x, c.inside.back() ? 200.0f : 500.0f);
        // The callback holds a reference to this round's counter, so the listener must be gone
        // before the next round presses again.
        engine::destroy(obj);
        frame();
    }
}

// Both corners start at (0, 0) and the bounds are inclusive, so a press at exactly the origin
// counts and one at (1, 0) does not.
TEST_F(PointerListenerTest, TheDefaultRectangleTakesOnlyTheOrigin) {
    auto* mc = engine::SceneObject::create("clicks")->add<MouseClick>();
    int fired = 0;
    mc->onDoubleClick = [&] { ++fired; };
    click(1, 0, 0.2);
    click(1, 0, 0.2);
    EXPECT_EQ(fired, 0);
    click(0, 0, 0.2);
    click(0, 0, 0.2);
    EXPECT_EQ(fired, 1);
}

TEST_F(PointerListenerTest, MouseAndFirstTouchPressAndRelease) {
    auto* ml = engine::SceneObject::create("listener")->add<MouseListener>();
    std::vector<std::string> got;
    ml->onMouseDown = [&] { got.push_back("down"); };
    ml->onMouseUp = [&] { got.push_back("up"); };
    press();
    frame();
    release();
    frame();
    // Only the first finger, id 3, is followed: finger 4 comes and goes in between without adding
    // a down or an up.
    input().beginTouch(3, 10, 10);
    frame();
    input().beginTouch(4, 20, 20);  // a second finger does not matter
    frame();
    input().endTouch(4);
    frame();
    input().endTouch(3);
    frame();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(PointerListenerTest, DragOnlyReportsLocalPointsWhenACallbackIsSet) {
    auto* area = rect("area", {200, 200});
    area->sceneObject()->add<engine::Image>();
    auto* drag = area->sceneObject()->add<DragOnly>();
    std::vector<std::string> got;
    std::vector<engine::Vector2> points;
    // The label is captured by value because the returned lambda outlives this call; the two
    // vectors are shared by reference.
    auto rec = [&](const char* what) {
        return [&, what](DragOnly* d, engine::PointerEvent* e, engine::Vector2 p) {
            EXPECT_EQ(d, drag);
            EXPECT_NE(e, nullptr);
            got.push_back(what);
            points.push_back(p);
        };
    };
    drag->onDragStart = rec("start");
    drag->onDragEnd = rec("end");  // no move callback: moves report nothing
    mouseTo(400, 300);
    frame();
    press();
    frame();
    mouseTo(420, 290);
    frame();
    mouseTo(450, 280);
    frame();
    release();
    frame();
    EXPECT_EQ(got, (std::vector<std::string>{"start", "end"}));
    // The area is centred on (400, 300), so a release at (450, 280) is (50, -20) in its own
    // coordinates.
    EXPECT_EQ(points.back(), (engine::Vector2{50, -20}));
    // The test sets no canvasRect, and the component ends up using its own rectangle.
    EXPECT_EQ(drag->canvasRect.get(), area);
}

class ChildScrollViewTest : public PointerListenerTest {
protected:
    void SetUp() override {
        PointerListenerTest::SetUp();
        auto* outerRt = rect("outer", {400, 400});
        outer = outerRt->sceneObject()->add<engine::ScrollView>();
        auto* innerRt = rect("inner", {300, 100}, outerRt);
        inner = innerRt->sceneObject()->add<engine::ScrollView>();
        child = innerRt->sceneObject()->add<ChildScrollView>();
        // The tests expect both scroll view references to be filled in already, so a frame passes
        // before they start.
        frame();
    }
    // Hands the child a bare event with only a delta, bypassing the pointer system and its drag
    // threshold.
    void dragBy(engine::Vector2 d) {
        engine::PointerEvent e;
        e.delta = d;
        child->onDrag(e);
    }
    engine::ScrollView* outer = nullptr;
    engine::ScrollView* inner = nullptr;
    ChildScrollView* child = nullptr;
};

TEST_F(ChildScrollViewTest, MostlyHorizontalMovesGoToTheInnerView) {
    EXPECT_EQ(child->anotherScrollRect.get(), outer);
    EXPECT_EQ(child->thisScrollRect.get(), inner);
    struct Case {
        engine::Vector2 delta;
        bool innerMoves;
    };
    // The inner view wins only if |x| is strictly greater than |y|: (-10, 3) goes to it, while the
    // ties (10, 10) and (0, 0) go to the outer view. Exactly one view is enabled after each move,
    // and the choice is made anew every time.
    for (const Case& c : std::vector<Case>{{{10, 3}, true}, {{3, 10}, false}, {{10, 10}, false}, {{-10, -10}, false},
                                           {{-10, 3}, true}, {{0, 0}, false}}) {
        dragBy(c.delta);
        EXPECT_EQ(inner->enabled(), c.innerMoves) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(outer->enabled(), !c.innerMoves) << c.delta.x << "," << c.delta.y;
    }
    engine::PointerEvent e;
    // The last case left the inner view disabled. The end of a drag must enable both, or one would
    // stay dead for the next gesture.
    child->onEndDrag(e);
    EXPECT_TRUE(inner->enabled());
    EXPECT_TRUE(outer->enabled());
}

// With no outer view to hand over to, the handlers must do nothing; disabling the only view would
// leave it unable to scroll.
TEST_F(ChildScrollViewTest, WithoutAnEnclosingViewNothingHappens) {
    auto* lone = rect("lone", {100, 100})->sceneObject();
    auto* view = lone->add<engine::ScrollView>();
    auto* c = lone->add<ChildScrollView>();
    frame();
    EXPECT_FALSE(c->anotherScrollRect);
    engine::PointerEvent e;
    e.delta = {10, 1};
    c->onBeginDrag(e);
    c->onDrag(e);
    c->onEndDrag(e);
    EXPECT_TRUE(view->enabled());
}

}  // namespace
