/*
 * Sends hand-made pointer events to a drag pad and checks what it records and which callbacks it
 * fires. The fixture gives the pad a shifted root, so expected vectors are screen points less
 * (100, 50), and logs plain callbacks in one list and drag movements in another. Time moves only
 * when a test steps the host, which makes the recorded press and release times exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Duko/Duko_Drag.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;

class DukoDrag : public ::testing::Test {
protected:
    DukoDrag() {
        root = engine::SceneObject::createWith<engine::RectTransform>("root")->get<engine::RectTransform>();
        root->setPosition({100, 50, 0});  // local points are the screen points less this
        drag = engine::SceneObject::createWith<engine::RectTransform>("pad")->add<Duko_Drag>();
        drag->init(root, nullptr);
        drag->onCallbackDown = [this] { calls.push_back("down"); };
        drag->onCallbackDrag = [this](Vector2 m) { deltas.push_back(m); };
        drag->onCallbackUp = [this] { calls.push_back("up"); };
        drag->onCallbackEnd = [this] { calls.push_back("end"); };
    }
    static engine::PointerEvent at(float x, float y) {
        engine::PointerEvent e;
        e.position = {x, y};
        return e;
    }
    engine::EngineHost host;
    engine::RectTransform* root = nullptr;
    Duko_Drag* drag = nullptr;
    std::vector<std::string> calls;
    std::vector<Vector2> deltas;
};

TEST_F(DukoDrag, TapRecordsPressAndReleaseWithoutDragCallback) {
    // Moves the clock off zero, so a start time that was never written would show.
    host.step(0.5);
    auto e = at(110, 70);
    drag->onPointerDown(e);
    EXPECT_TRUE(drag->bDrag);
    EXPECT_FLOAT_EQ(drag->timeStart, 0.5f);
    EXPECT_EQ(drag->vectorStart, Vector2(10, 20));
    EXPECT_EQ(drag->vectorCurrent0, Vector2(10, 20));
    host.step(0.25);
    e = at(112, 71);
    // The end event comes before the release, and the callback order must match. No onDrag ran, so
    // the end point (12, 21) comes from this event itself.
    drag->onEndDrag(e);
    drag->onPointerUp(e);
    EXPECT_FALSE(drag->bDrag);
    EXPECT_FLOAT_EQ(drag->timeEnd, 0.75f);
    EXPECT_EQ(drag->vectorEnd, Vector2(12, 21));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "end", "up"}));
    EXPECT_TRUE(deltas.empty());
}

TEST_F(DukoDrag, ThreeDragsSumToLastPositionLessStart) {
    auto e = at(100, 50);
    drag->onPointerDown(e);
    // In local terms the pointer goes (0,0), (3,4), (-10,10), (-5,-9). Steps of (3,4), (-13,6) and
    // (5,-19) add up to the last point less the start.
    for (auto p : {Vector2(103, 54), Vector2(90, 60), Vector2(95, 41)}) {
        e = at(p.x, p.y);
        drag->onDrag(e);
    }
    ASSERT_EQ(deltas.size(), 3u);
    Vector2 sum{};
    for (auto d : deltas) sum = sum + d;
    EXPECT_EQ(sum, drag->vectorCurrent - drag->vectorStart);
    EXPECT_EQ(drag->vectorEnd, Vector2(-5, -9));
    EXPECT_EQ(drag->vectorCurrent0, drag->vectorCurrent);
}

TEST_F(DukoDrag, IdleEventsChangeNothingButUpStillCallsBack) {
    auto e = at(150, 150);
    // No press came first, so drag and end must neither call back nor store a point; the release
    // callback does not depend on a press.
    drag->onDrag(e);
    drag->onEndDrag(e);
    drag->checkDoEnd(&e);
    drag->onPointerUp(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(drag->vectorEnd, Vector2(0, 0));
    EXPECT_EQ(drag->vectorCurrent, Vector2(0, 0));
    EXPECT_FLOAT_EQ(drag->timeEnd, 0.f);
}

TEST_F(DukoDrag, SecondPressRestartsTheRecordWithoutEnd) {
    auto e = at(110, 60);
    drag->onPointerDown(e);
    e = at(130, 80);
    drag->onDrag(e);
    host.step(1.0);
    e = at(200, 100);
    // Pressed again with no release between: the local point (100, 50) must replace all four
    // vectors, the dragged ones included, and no "end" is reported for the first press.
    drag->onPointerDown(e);
    EXPECT_FLOAT_EQ(drag->timeStart, 1.0f);
    for (auto v : {drag->vectorStart, drag->vectorEnd, drag->vectorCurrent0, drag->vectorCurrent})
        EXPECT_EQ(v, Vector2(100, 50));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "down"}));
}

TEST_F(DukoDrag, ScriptCallsWithoutEventReadZero) {
    // Without an event the point is a plain zero. Converting screen (0, 0) would have given (-100,
    // -50).
    drag->pointerDown(nullptr);
    drag->checkDoEnd(nullptr);
    EXPECT_EQ(drag->vectorEnd, Vector2(0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "end"}));
}

}  // namespace
