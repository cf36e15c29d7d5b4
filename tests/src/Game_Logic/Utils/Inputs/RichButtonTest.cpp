/*
 * Drives a RichButton through press, hold, release and drag, and compares the order of its
 * callbacks with expected lists. The fixture hooks the callbacks so that each appends its name to
 * one shared event list, with drag offsets kept beside it. The tests also follow the scale effect,
 * the forwarding of drags to a scroll view, and the step callback of MyButton. Time advances in
 * frames of kDt, so guards and hold times can be counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/ButtonBindings.h"
#include "Game_Logic/Utils/MyButton.h"
#include "Game_Logic/Utils/RichButton.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace {

// Records the drag events a scroll view would get.
class DragSink : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Borrowed from the test and used unchecked, so it must be set before the first drag. Pointing
    // it at the fixture's list puts sink and button events in one order.
    std::vector<std::string>* log = nullptr;
    void onBeginDrag(engine::PointerEvent&) override { log->push_back("sink:begin"); }
    void onDrag(engine::PointerEvent&) override { log->push_back("sink:drag"); }
    void onEndDrag(engine::PointerEvent&) override { log->push_back("sink:end"); }
};

// A 100x50 button centred on the 800x600 screen, driven through the mouse.
class RichButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerButtonBindings();
        obj = rect("rich", {100, 50})->sceneObject();
        obj->add<engine::Image>();
        btn = obj->add<RichButton>();
        // The first pair is spelled out to fix the element type of the braced list. Each lambda
        // keeps its own string copy of the name, since it runs long after this loop.
        for (auto [name, cb] : {std::pair{"down", &btn->onPointDown}, {"click", &btn->onPoint},
                                {"up", &btn->onPointUp}, {"long", &btn->onPress}})
            *cb = [this, name = std::string(name)](RichButton* b) {
                EXPECT_EQ(b, btn);
                events.push_back(name);
            };
        for (auto [name, cb] : {std::pair{"right", &btn->onDragRight}, {"left", &btn->onDragLeft},
                                {"upward", &btn->onDragUp}, {"downward", &btn->onDragDown}, {"end", &btn->onDragEnd}})
            *cb = [this, name = std::string(name)](RichButton*, engine::Vector2 d) {
                events.push_back(name);
                offsets.push_back(d);
            };
        mouseTo(400, 300);
        frame(kDt);
    }
    void tap() {
        press();
        frame(kDt);
        release();
        frame(kDt);
    }
    void settle() {
        // Eight frames make 0.4 s, enough for the scale tween to finish.
        for (int i = 0; i < 8; ++i) frame(kDt);
    }
    // Press, move past the drag threshold to (412, 300), then to `to`, release.
    void dragTo(engine::Vector2 to) {
        press();
        frame(kDt);
        // This move only gets the drag started. Offsets are measured from (412, 300), not from the
        // press at (400, 300).
        mouseTo(412, 300);
        frame(kDt);
        mouseTo(to.x, to.y);
        frame(kDt);
        release();
        frame(kDt);
    }
    float scale() const { return obj->transform()->localScale().x; }

    static constexpr double kDt = 0.05;
    engine::SceneObject* obj = nullptr;
    RichButton* btn = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Vector2> offsets;
};

TEST_F(RichButtonTest, PressesInsideTheGuardAreIgnored) {
    EXPECT_FLOAT_EQ(btn->longPressTime(), 2.0f);
    tap();  // pressed at T
    frame(kDt);
    tap();  // T + 0.2: inside the guard
    frame(kDt);
    // This press comes 0.15 s after the refused one and still passes, so a refused press does not
    // restart the guard.
    tap();  // T + 0.35: accepted
    // The guarded press's release still reports a release; the click was taken by the first.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up", "up", "down", "click", "up"}));
}

TEST_F(RichButtonTest, WithoutTheGuardEveryPressCounts) {
    btn->EventRepeatAvoid = false;
    tap();
    tap();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up", "down", "click", "up"}));
}

TEST_F(RichButtonTest, AHoldLongPressesAndCancelsTheClick) {
    press();
    // 42 frames of 0.05 s are just over the 2 s long-press time. The long press takes the place of
    // the click, while the release is still reported.
    for (int i = 0; i < 42; ++i) frame(kDt);  // 2.1 s
    release();
    frame(kDt);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "long", "up"}));
    EXPECT_FALSE(btn->isPressed());
}

TEST_F(RichButtonTest, PressScalesUpAndReleaseRestores) {
    press();
    settle();
    EXPECT_FLOAT_EQ(scale(), 1.05f);
    release();
    settle();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(RichButtonTest, ADraggedReleaseKeepsThePressedScaleUntilThePointerLeaves) {
    // (442, 290) is still inside the button, which spans 350 to 450 by 275 to 325, so the pointer
    // has not left it at the release. A drag ends with "end" and gives neither a click nor an up.
    dragTo({442, 290});
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "right", "downward", "end"}));
    EXPECT_FLOAT_EQ(scale(), 1.05f);
    mouseTo(10, 10);
    settle();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(RichButtonTest, DisablingRestoresTheScaleAtOnce) {
    dragTo({442, 290});
    settle();
    // Disabling has to undo the scale by itself, since the pointer never leaves the button here.
    obj->setActive(false);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(RichButtonTest, DragDirectionsFireInOrderWithTheTotalOffset) {
    struct Case {
        engine::Vector2 to;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{442, 290}, {"right", "downward", "end"}},  // (30, -10)
        {{382, 300}, {"left", "end"}},
        {{412, 330}, {"upward", "end"}},
    };
    // The cases press again in quick succession, which the guard would otherwise refuse.
    btn->EventRepeatAvoid = false;
    for (const Case& c : cases) {
        events.clear();
        offsets.clear();
        dragTo(c.to);
        events.erase(events.begin());  // the press
        EXPECT_EQ(events, c.expected);
        // For (442, 290) this is (30, -10): positive x is right and negative y is downward. An
        // axis with no movement reports nothing, so (382, 300) gives only "left".
        const engine::Vector2 d{c.to.x - 412, c.to.y - 300};
        for (auto o : offsets) EXPECT_EQ(o, d);
        // Back to the centre, since the next dragTo presses wherever the pointer is.
        mouseTo(400, 300);
        frame(kDt);
    }
}

TEST_F(RichButtonTest, ANonInteractableButtonReportsOnlyDrags) {
    btn->setInteractable(false);
    tap();
    settle();
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // A long pause, so the repeat guard plays no part in what the drag reports.
    frame(1);
    dragTo({442, 290});
    EXPECT_EQ(events, (std::vector<std::string>{"right", "downward", "end"}));
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(RichButtonTest, DragsPassToTheLoopViewUnlessMovesAreDisabled) {
    auto* sink = rect("sink", {10, 10})->sceneObject()->add<DragSink>();
    sink->log = &events;
    // The button gets the sink as a plain component, and it is reached through the drag handler
    // interfaces it implements.
    btn->mLoopScroll = engine::Ref<engine::Component>(sink);
    std::vector<engine::Vector2> local;
    engine::Vector2 last;
    btn->onDragCb = [&](RichButton*, engine::Vector2, engine::Vector2 fromStart, engine::Vector2 point) {
        events.push_back("move");
        local.push_back(point);
        last = fromStart;
    };
    btn->onDragEnd = nullptr;
    // Measured in the canvas: the button itself grows while pressed.
    btn->canvasRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(canvasObj->transform()));
    // With these callbacks and onDragEnd empty, the list shows just the moves and what the sink
    // receives, and the button has to cope with callbacks that are not set.
    btn->onDragRight = btn->onDragDown = nullptr;
    dragTo({442, 290});
    // The threshold move drags too, then the move to the end point.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "sink:begin", "move", "sink:drag", "move", "sink:drag",
                                                "sink:end"}));
    // The two points have different origins: the offset runs from the drag's start at x 412,
    // giving 30, and the local point from the canvas centre at x 400, giving 42.
    EXPECT_EQ(last, (engine::Vector2{30, -10}));
    EXPECT_EQ(local.back(), (engine::Vector2{42, -10}));  // from the centre of the screen
    events.clear();
    // Only the moves are withheld from the sink. Begin and end still reach it as a pair, and the
    // button's own move callback keeps running.
    btn->disableScroll = true;
    frame(1);
    dragTo({442, 290});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "sink:begin", "move", "move", "sink:end"}));
}

TEST_F(RichButtonTest, TheUserNumberIsKept) {
    btn->SetUserDataNumber(7.25);
    EXPECT_DOUBLE_EQ(btn->GetUserDataNumber(), 7.25);
}

// MyButton with only a step callback, held 3.1 s: steps at 2.5 s and 3.0 s, none at release.
TEST_F(RichButtonTest, MyButtonStepsFromTheHoldsEnd) {
    auto* mineObj = rect("mine", {100, 50})->sceneObject();
    mineObj->add<engine::Image>();
    auto* mine = mineObj->add<MyButton>();
    // Both buttons sit at the centre of the screen, so the fixture's own is switched off to let
    // the press reach this one.
    obj->setActive(false);
    mine->setDoOneTime(0.5f);
    const double start = engine::Time::timeAsDouble();
    std::vector<double> steps;
    mine->doOnLongPress = [&](engine::SceneObject*, bool) { steps.push_back(engine::Time::timeAsDouble() - start); };
    press();
    // 62 frames make 3.1 s. The hold ends at 2 s and steps follow every 0.5 s, at 2.5 and 3.0; the
    // next would come at 3.5, after the release.
    for (int i = 0; i < 62; ++i) frame(kDt);
    release();
    frame(kDt);
    ASSERT_EQ(steps.size(), 2u);
    // The tolerance is one frame plus a little, because a step can only fire on a frame.
    EXPECT_NEAR(steps[0], 2.5, 0.051);
    EXPECT_NEAR(steps[1], 3.0, 0.051);
}

}  // namespace
