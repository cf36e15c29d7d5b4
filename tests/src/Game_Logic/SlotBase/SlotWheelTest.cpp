// Both wheels: idle start, two-stage stop of the old wheel, the new wheel's
// speed-up, second-pass stop, bounce and rest on the pitch grid.
#include <cmath>

#include "Game_Logic/SlotBase/Slot_SingleWheel.h"
#include "WidgetFixture.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

// Drives both wheel classes with items 100 units apart, so positions and speeds can be worked out
// by hand at 30 fps.
class SlotWheelTest : public WidgetTest {
protected:
    SlotWheelTest() {
        tmpl = uiObject("tmpl");
        static_cast<engine::RectTransform*>(tmpl->transform())->setSizeDelta({100, 100});
    }
    static engine::RectTransform* rt(const SlotWheelItems& items, int i) {
        return static_cast<engine::RectTransform*>(items[static_cast<size_t>(i)]->transform());
    }
    // Six items one pitch apart along the axis: a strip of 600.
    SlotWheelAction lay(bool vertical) {
        // The axis is captured by value because the returned callback runs later, during the
        // wheel's init.
        return [vertical](SlotWheelItems items) {
            for (size_t i = 0; i < items.size(); ++i) {
                float p = 100.0f * static_cast<float>(i);
                rt(items, static_cast<int>(i))->setAnchoredPosition(vertical ? engine::Vector2{0, p} : engine::Vector2{p, 0});
            }
        };
    }
    Slot_NewSingleWheel* newWheel() {
        auto* w = uiObject("wheel")->add<Slot_NewSingleWheel>();
        w->fStartSpd = 300;
        w->fNormalSpd = 1500;
        w->fRollSpdUp = 300;
        w->fStopSpd = 600;
        w->fItemHeight = 100;
        w->fRollBounceDistance = 0.3f;
        w->fRollBounceSpd = 300;
        // The range from -100 to 500 spans 600, the length of six items at a pitch of 100.
        w->m_fMinY = -100;
        w->m_fMoveMax = 500;
        w->onInitRoll = lay(true);
        w->onStartBack = [this](SlotWheelItems) { add("back"); };
        w->onEndRoll = [this](SlotWheelItems) { add("end"); };
        return w;
    }
    static bool onGrid(const SlotWheelItems& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            float y = rt(items, static_cast<int>(i))->anchoredPosition().y;
            // The tolerance is a thousandth of a pitch, or 0.1 units. It absorbs float error but
            // still catches a strip resting between two grid lines.
            if (std::fabs(y / 100.0f - std::round(y / 100.0f)) > 1e-3f) return false;
        }
        return true;
    }

    engine::SceneObject* tmpl = nullptr;
};

TEST_F(SlotWheelTest, OldWheelIdlesAtOnceAndStopsInTwoStages) {
    auto* w = uiObject("wheel")->add<Slot_SingleWheel>();
    // Speeds are units per second. At 30 fps, 30 moves the strip 1 unit a frame, 900 moves it 30
    // and 150 moves it 5.
    w->rollslowSpd = 30;
    w->rollMoveSpd = 900;
    w->rollStopSpd = 150;
    // The limits are the reverse of the new wheel's, since this strip travels towards larger x.
    w->m_fMinY = 500;
    w->m_fMoveMax = -100;
    w->onInitRoll = lay(false);
    w->onEndRoll = [this](SlotWheelItems) { add("end"); };
    w->init(tmpl, 1, 6);
    ASSERT_EQ(w->m_pItems.size(), 6u);
    EXPECT_EQ(w->m_pItems[3]->name(), "roll_3");
    frames(1);
    EXPECT_FLOAT_EQ(rt(w->m_pItems, 0)->anchoredPosition().x, 0) << "the first frame moves by 0";
    frames(1);
    EXPECT_NEAR(rt(w->m_pItems, 0)->anchoredPosition().x, 1, 1e-4);
    w->startRoll();
    frames(3);
    w->m_iStopIndex = 2;
    w->m_fStopValue = 300;
    // Item numbers count from 1, so this stops m_pItems[0]. The target 250 lies off the 100-unit
    // pitch, which shows that the old wheel does not snap to a grid.
    w->stopRoll(1, 250);
    int f = runUntil([&] { return w->m_iRollerState == 6; });
    EXPECT_LT(f, 30);
    float before = rt(w->m_pItems, 0)->anchoredPosition().x;
    frames(1);
    // State 6 has been reached, yet this frame still moves 900 / 30 = 30 units; the stop speed
    // takes effect later.
    EXPECT_NEAR(rt(w->m_pItems, 0)->anchoredPosition().x - before, 30, 1e-3) << "still the spinning speed";
    runUntil([&] { return has("end"); });
    EXPECT_FALSE(w->m_bUtRolling);
    EXPECT_GE(rt(w->m_pItems, 0)->anchoredPosition().x, 250);
    // The last frames move 5 units each, so the item can pass 250 by less than 5.
    EXPECT_LT(rt(w->m_pItems, 0)->anchoredPosition().x, 255) << "no overshoot: it rests where the last frame left it";
    for (int i = 0; i < 6; ++i) EXPECT_LT(rt(w->m_pItems, i)->anchoredPosition().x, 500);
}

TEST_F(SlotWheelTest, NewWheelWaitsForASpeedThenRestsOnTheGrid) {
    Slot_NewSingleWheel* w = newWheel();
    w->init(tmpl, 1, 6);
    // Going from 300 to 1500 in increments of 300 takes (1500 - 300) / 300 = 4 increments.
    EXPECT_EQ(w->m_iRollSpdUpCount, 4);
    frames(5);
    EXPECT_TRUE(onGrid(w->m_pItems));
    EXPECT_FLOAT_EQ(rt(w->m_pItems, 0)->anchoredPosition().y, 0) << "no speed until started";
    w->startRoll();
    frames(20);
    w->stopRoll(3, 200);
    runUntil([&] { return has("end"); });
    // The whole trace is compared, so a repeated callback or a swapped order fails as well.
    EXPECT_EQ(events, (std::vector<std::string>{"back", "end"}));
    EXPECT_EQ(w->m_iRollerState, 6);
    EXPECT_TRUE(onGrid(w->m_pItems));
    // The target was met exactly on a grid line with a whole pitch counted
    // since the last one, so the strip rests that pitch above it.
    EXPECT_FLOAT_EQ(rt(w->m_pItems, 2)->anchoredPosition().y, 300);
}

TEST_F(SlotWheelTest, NewWheelStopWaitsForTheSecondPassWhenStillFast) {
    Slot_NewSingleWheel* w = newWheel();
    w->m_bSpdDown = true;
    w->fRollSpdDown = 60;
    w->fStopSpdLimit = 1000;
    int wraps = 0;
    w->onStartEndRoll = [&wraps](SlotWheelItems) { ++wraps; };
    w->init(tmpl, 1, 6);
    w->startRoll();
    frames(10);
    w->stopRoll(1, 300);
    // The division is exact here: 900 / 60 = 15.
    EXPECT_EQ(w->m_iRollSpdDownCount, 15);  // ceil((1500 - 600) / 60)
    int fastPasses = 0;
    bool wasIn = false;
    for (int f = 0; f < 600 && !has("end"); ++f) {
        frames(1);
        float y = rt(w->m_pItems, 0)->anchoredPosition().y;
        // The window is the last pitch before the target of 300, entered while the wheel is
        // spinning above its stop speed of 600. At full speed the item moves 50 units a frame and
        // stays inside for several frames, so wasIn makes one pass count once.
        bool in = w->m_iRollerState == 3 && y >= 200 && y <= 300 && w->fRealSpd > 600;
        if (in && !wasIn) ++fastPasses;
        wasIn = in;
    }
    EXPECT_GE(fastPasses, 1);
    EXPECT_TRUE(has("end"));
    EXPECT_TRUE(onGrid(w->m_pItems));
    // Here the item rests on the target itself, not a pitch above it as in the previous test.
    EXPECT_FLOAT_EQ(rt(w->m_pItems, 0)->anchoredPosition().y, 300);
    EXPECT_GE(wraps, 1) << "wraps at stop speed during the slow-down are reported";
}

TEST_F(SlotWheelTest, ItemNumbersOutsideTheStripAreRefused) {
    Slot_NewSingleWheel* w = newWheel();
    w->init(tmpl, 2, 3);
    w->startRoll();
    // Two times three items make six, numbered from 1. The values cover both ends just outside the
    // range and a negative number; a refused call leaves the wheel spinning in state 2.
    for (int n : {0, 7, -1}) {
        w->stopRoll(n, 0);
        EXPECT_EQ(w->m_iRollerState, 2) << n;
    }
    EXPECT_EQ(logs.count(engine::log::Level::Error, "outside 1..6"), 3);
}

TEST_F(SlotWheelTest, PauseHoldsTheBounce) {
    Slot_NewSingleWheel* w = newWheel();
    w->init(tmpl, 1, 6);
    w->startRoll();
    frames(10);
    w->stopRoll(2, 100);
    runUntil([&] { return has("back"); });
    // The back callback marks the start of the bounce, so the pause falls inside it. Thirty frames
    // are a full second in which end must not arrive.
    w->setPause(true);
    frames(30);
    EXPECT_FALSE(has("end"));
    w->setPause(false);
    runUntil([&] { return has("end"); });
    EXPECT_TRUE(onGrid(w->m_pItems));
}

TEST_F(SlotWheelTest, ScriptsDriveTheWheels) {
    Slot_NewSingleWheel* w = newWheel();
    testsupport::ScriptHost lua;
    lua.set("w", engine::Value(w));
    lua.set("tmpl", engine::Value(tmpl));
    // Assigning onInitRoll from Lua replaces the layout callback set by newWheel(). The callback
    // runs inside init, so n already holds 2 * 2 = 4, and startRoll sets state 2 before a frame
    // has passed.
    ASSERT_TRUE(lua.run(R"(
        n = 0
        w.onInitRoll = function(items) n = #items end
        w:init(tmpl, 2, 2)
        w:startRoll()
    )"));
    EXPECT_EQ(lua.global("n").asInt(), 4);
    EXPECT_EQ(w->m_iRollerState, 2);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
