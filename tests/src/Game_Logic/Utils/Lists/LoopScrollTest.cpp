/*
 * Drives a UILoopScrollRect and a UIList in loop mode as a pair: the view decides which rows
 * exist, from itemTypeStart up to but not including itemTypeEnd, and the list supplies the cells
 * and calls the LoopSetData listener to bind each one. Most tests set a row count, call
 * RefillCells to build the first screenful, and then move the content directly or through
 * velocity, drag or wheel input. The fixture records the bound row indexes and the ids of the
 * cells used, which reveals binding order and reuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DrivenRects.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using UIExt::EventTriggerType;
using UIExt::UIList;
using UIExt::UILoopScrollRect;

namespace {

// A 300 x 450 view over a vertical loop list of 300 x 100 cells.
class LoopScrollTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIList::registerType();
        RectTransform* viewRt = rect("View", {300, 450});
        view = viewRt->sceneObject()->add<UILoopScrollRect>();
        view->setViewport(viewRt);
        content = rect("Content", {300, 0}, viewRt);
        // With anchors and pivot at the top left, anchored y is 0 when the content's top meets the
        // view's top. It grows as the content moves up, and a negative y means it was pulled below
        // the top.
        content->setAnchorMin({0, 1});
        content->setAnchorMax({0, 1});
        content->setPivot({0, 1});
        list = content->sceneObject()->add<UIList>();
        list->IsLoopMode = true;
        list->TemplateItem = rect("Cell", {300, 100})->sceneObject();
        list->cellWidth = 300;
        list->cellHeight = 100;
        view->setContent(content);
        // Indexes go into a vector because their order matters; ids go into a set, so its size is
        // the number of distinct cell objects ever bound.
        list->RegListener(EventTriggerType::LoopSetData,
                          UIList::ScriptSetData([this](UIList*, SceneObject* cell, int32_t index) {
                              bound.push_back(index);
                              cells.insert(cell->instanceId());
                          }));
        // The tests rely on the link in both directions, so a failure here stops the test before
        // it can give misleading results.
        ASSERT_EQ(list->loopScrollRect(), view);
        ASSERT_EQ(view->uilist.get(), list);
    }
    // Writes the count and nothing more; cells appear once a refill, a refresh or a frame acts on
    // it.
    void rows(int n) { list->LoopModeCount = n; }

    UILoopScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    UIList* list = nullptr;
    std::vector<int> bound;
    std::set<int64_t> cells;
};

// A 450 view over 100 high rows needs five of them. When too few rows follow the start, the range
// is pulled back to end at 100 and the result says by how much: 98 becomes 95 and returns 3. A
// start of 500 is first limited to the last row, 99, and so returns 4.
TEST_F(LoopScrollTest, RefillTable) {
    rows(100);
    struct Case {
        int start, result, first, end;
    };
    const Case cases[] = {{95, 0, 95, 100}, {98, 3, 95, 100}, {500, 4, 95, 100}, {0, 0, 0, 5}, {40, 0, 40, 45}};
    for (const auto& c : cases) {
        bound.clear();
        EXPECT_EQ(view->RefillCells(c.start), c.result) << c.start;
        EXPECT_EQ(view->itemTypeStart, c.first) << c.start;
        EXPECT_EQ(view->itemTypeEnd, c.end) << c.start;
        EXPECT_EQ(list->GetItemCount(), c.end - c.first) << c.start;
        ASSERT_FALSE(bound.empty());
        // Rows are bound in ascending order, from the first live one to the one just before the
        // exclusive end.
        EXPECT_EQ(bound.front(), c.first);
        EXPECT_EQ(bound.back(), c.end - 1);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    }
}

TEST_F(LoopScrollTest, RefillAtTheEndCountsFromTheFarEndWhenReversed) {
    rows(100);
    view->reverseDirection = true;
    view->RefillCells(0);  // s = 100: the last lines
    EXPECT_EQ(view->itemTypeStart, 95);
}

// Each step returns the size of the line it added or removed, and 0 when it refuses. Five of the
// seven rows are live at first, so two additions reach the end of the data.
TEST_F(LoopScrollTest, StepsRefuseAtTheEnds) {
    rows(7);
    view->RefillCells(0);  // 0..4 live
    EXPECT_EQ(view->NewItemAtStart(), 0);      // nothing before row 0
    EXPECT_EQ(view->DeleteItemAtEnd(), 0);     // the first line is live
    EXPECT_FLOAT_EQ(view->NewItemAtEnd(), 100);
    EXPECT_FLOAT_EQ(view->NewItemAtEnd(), 100);
    EXPECT_EQ(view->itemTypeEnd, 7);
    EXPECT_EQ(view->NewItemAtEnd(), 0);        // end of data
    EXPECT_EQ(view->DeleteItemAtStart(), 0);   // the last row is live
    EXPECT_EQ(view->itemTypeStart, 0);
    EXPECT_EQ(list->GetItemCount(), 7);
}

// Dropping a 100 high line above the view would make the remaining rows jump, so the content is
// moved back by the same amount, from 250 to 150. Adding the line again undoes this exactly.
TEST_F(LoopScrollTest, RemovingAtTheStartShiftsTheContentBack) {
    rows(100);
    view->RefillCells(0);
    content->setAnchoredPosition({0, 250});
    EXPECT_FLOAT_EQ(view->DeleteItemAtStart(), 100);
    EXPECT_EQ(view->itemTypeStart, 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(view->NewItemAtStart(), 100);
    EXPECT_EQ(view->itemTypeStart, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250);
}

TEST_F(LoopScrollTest, ALineLargerThanTheThresholdRaisesIt) {
    rows(100);
    // Less than one line of 100, so the threshold has to be raised; it ends a tenth above the line
    // size, at 110.
    view->threshold = 50;
    view->RefillCells(0);
    view->UpdateBounds(false);
    // These are copies, so shifting the content box below does not alter the bounds the view
    // keeps.
    UILoopScrollRect::Bounds viewBox = view->m_ViewBounds;
    UILoopScrollRect::Bounds contentBox = view->m_ContentBounds;
    contentBox.center.y += 1000;  // the content far above: a line is owed at the end
    EXPECT_TRUE(view->UtItems(viewBox, contentBox));
    EXPECT_FLOAT_EQ(view->threshold, 110);
}

// The results follow (1 - 1 / (d * 0.55 / size + 1)) * size with the sign of the pull. A pull of
// 100 in a 450 view gives 49.01, and one of 450 gives just 159.68, so resistance grows with
// distance. A view of size 0 gives 0.
TEST_F(LoopScrollTest, RubberDeltaTable) {
    const float cases[][3] = {{0, 450, 0}, {100, 450, 49.00990099f}, {-100, 450, -49.00990099f}, {450, 0, 0},
                              {450, 450, 159.6774194f}};
    for (const auto& c : cases) EXPECT_NEAR(UILoopScrollRect::RubberDelta(c[0], c[1]), c[2], 1e-3) << c[0];
}

TEST_F(LoopScrollTest, InertiaRunsOnUnscaledTimeAtTimeScaleZero) {
    rows(100);
    view->RefillCells(0);
    frame(0.1);
    engine::Time::setTimeScale(0);
    view->setVelocity({0, 1000});
    frame(0.1);
    // The velocity decays before it is applied: 1000 * 0.135^0.1 is about 818.5, which moves the
    // content about 81.9 in 0.1 s. The view's bottom then lies near 532, so a sixth row is needed.
    const float v = 1000 * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(view->velocity().y, v, 0.01);
    EXPECT_NEAR(content->anchoredPosition().y, v * 0.1f, 0.01);
    EXPECT_GT(view->itemTypeEnd, 5);  // the view recycled while it moved
}

TEST_F(LoopScrollTest, ElasticEdgeReturnsAndClampedStops) {
    rows(100);
    view->RefillCells(0);
    frame(0.1);
    content->setAnchoredPosition({0, -100});  // pulled down past the top
    // Three seconds in small steps, enough for the elastic pull to bring the content back to
    // within half a unit.
    for (int i = 0; i < 60; ++i) frame(0.05);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
    view->m_MovementType = UILoopScrollRect::MovementType::Clamped;
    // Points past the top at a speed that would carry the content far out in a single frame, yet
    // clamped movement holds it at 0.
    view->setVelocity({0, -2000});
    frame(0.05);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
}

TEST_F(LoopScrollTest, DragFollowsThePointerAndGivesWayPastTheTop) {
    rows(100);
    view->RefillCells(0);
    frame(0.02);
    // The content is set back to 0 in each round because the round before ends with it pulled past
    // the top.
    for (float scale : {1.0f, 2.0f}) {
        view->rubberScale = scale;
        content->setAnchoredPosition({0, 0});
        engine::PointerEvent e;
        e.button = engine::PointerButton::Left;
        e.position = {400, 300};  // the view's centre on the overlay canvas
        view->onInitializePotentialDrag(e);
        view->onBeginDrag(e);
        e.position = {400, 340};
        view->onDrag(e);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, 40);
        // The offset is measured from where the drag began, not from the last event: 200 - 300 =
        // -100. Past the edge it shrinks to 49.01 and is multiplied by rubberScale, which gives
        // about -98.02 in the second round.
        e.position = {400, 200};  // 100 past the top
        view->onDrag(e);
        EXPECT_NEAR(content->anchoredPosition().y, -scale * 49.0099f, 1e-3) << scale;
        view->onEndDrag(e);
        EXPECT_FALSE(view->m_Dragging);
    }
}

TEST_F(LoopScrollTest, WheelScrollsTheViewAxisOnly) {
    rows(100);
    view->RefillCells(0);
    view->m_ScrollSensitivity = 10;
    engine::PointerEvent e;
    e.scrollDelta = {0, -3};
    view->onScroll(e);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);
    // The two axes differ in sign: -3 upright moved the content by +30, while -5 sideways moves it
    // by -50, from 30 to -20. The wheel may thus leave the content past the top, and onScroll does
    // not correct it.
    e.scrollDelta = {-5, 1};  // the larger sideways turn counts for a vertical view
    view->onScroll(e);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -20);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

// Without rows there is no range to divide by, so both axes report the middle and a write leaves
// the content where it is.
TEST_F(LoopScrollTest, EmptyViewReadsHalfAndIgnoresWrites) {
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.5f);
    view->setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

// The position is relative to the full data and not to the five live rows. A hundred rows make
// 10000, less the 450 view leaves 9550 to scroll, and row 95 with an offset of 50 is 9500 + 50,
// exactly the end.
TEST_F(LoopScrollTest, NormalizedPositionCountsTheRowsNotAlive) {
    rows(100);
    view->RefillCells(0);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4);
    view->RefillCells(95);
    content->setAnchoredPosition({0, 50});  // the last row's bottom on the view's bottom
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(LoopScrollTest, ScrollingAThousandRowsReusesTheFirstScreenful) {
    rows(1000);
    list->SetListLoopModeCount(1000);
    for (int i = 0; i < 5; ++i) frame(0.02);  // the view fills itself
    const size_t firstScreen = cells.size();
    EXPECT_GE(firstScreen, 5u);
    int steps = 0;
    // The step limit ends the loop if recycling stalls; at 40 a frame the trip takes about 2500
    // steps.
    while (view->itemTypeEnd < 1000 && steps++ < 10000) {
        // The position is read again on each pass because recycling a line shifts the content; a
        // running total kept here would drift away from it.
        view->SetContentAnchoredPosition(content->anchoredPosition() + Vector2(0, 40));
        frame(0.02);
    }
    EXPECT_EQ(view->itemTypeEnd, 1000);
    EXPECT_EQ(bound.back(), 999);
    EXPECT_LE(cells.size(), firstScreen + 2);
    EXPECT_LE(list->GetItemCount(), 8);
    // and back to the top
    steps = 0;
    while (view->itemTypeStart > 0 && steps++ < 10000) {
        view->SetContentAnchoredPosition(content->anchoredPosition() - Vector2(0, 40));
        frame(0.02);
    }
    EXPECT_EQ(view->itemTypeStart, 0);
    EXPECT_LE(cells.size(), firstScreen + 2);
}

TEST_F(LoopScrollTest, SizedCellsRefillFromTheTemplateSize) {
    list->arrangement = UIList::Arrangement::HorizontalAutoCellSize;
    rows(50);
    view->RefillCells(10);
    EXPECT_EQ(view->itemTypeStart, 10);
    EXPECT_EQ(view->itemTypeEnd, 15);  // 450 / 100 rounded up
    // Without a template there is no size to divide the view by, so the refill reports a line size
    // of 0 instead of building rows.
    list->TemplateItem = nullptr;
    testsupport::LogCapture log;
    view->RefillCells(10);
    EXPECT_EQ(log.count("line size 0"), 1);
}

TEST_F(LoopScrollTest, ScriptValueChangedListenerGetsTheView) {
    rows(100);
    view->RefillCells(0);
    int calls = 0;
    view->RegListener(EventTriggerType::LoopScrollRectValueChanged,
                      UILoopScrollRect::ScriptFn([&](UILoopScrollRect* v) { calls += v == view ? 1 : 100; }));
    frame(0.05);
    content->setAnchoredPosition({0, 30});
    frame(0.05);
    EXPECT_GE(calls, 1);
    EXPECT_LT(calls, 100);
}

// The range starts at 20, so reading 0 and 0 afterwards shows that it was reset and not merely
// emptied.
TEST_F(LoopScrollTest, RemovingLoopModeIdlesEverything) {
    rows(100);
    view->RefillCells(20);
    list->RemoveListLoopMode();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(view->itemTypeStart, 0);
    EXPECT_EQ(view->itemTypeEnd, 0);
    EXPECT_EQ(list->GetListLoopModeCount(), 0);
    EXPECT_EQ(list->SetListItemInMaskCenter(3), -1);  // no row to show
}

TEST_F(LoopScrollTest, AScrollbarThatShowsTakesRoomFromTheViewport) {
    RectTransform* box = rect("Box", {300, 450});
    auto* v2 = box->sceneObject()->add<UILoopScrollRect>();
    RectTransform* port = rect("Viewport", {300, 450}, box);
    content->transform()->setParent(port, false);
    RectTransform* barRt = rect("Bar", {20, 450}, box);
    auto* bar = barRt->sceneObject()->add<engine::Scrollbar>();
    // The first view lets go of the content before the list is tied to v2 by hand, through
    // parentLoopScrollRect on one side and uilist on the other.
    view->setContent(nullptr);
    list->parentLoopScrollRect = v2;
    v2->uilist = list;
    v2->setContent(content);
    v2->setViewport(port);
    v2->setVerticalScrollbar(bar);
    v2->m_VerticalScrollbarVisibility = UILoopScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport;
    v2->m_VerticalScrollbarSpacing = 5;
    rows(100);
    v2->RefillCells(0);
    frame(0.02);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(box);
    // The viewport gives up the bar's width of 20 plus the spacing of 5.
    EXPECT_FLOAT_EQ(port->sizeDelta().x, -25);
    EXPECT_TRUE(engine::DrivenRectTracker::drivenProperties(*port) & engine::kDrivenSizeDeltaX);
    EXPECT_TRUE(barRt->sceneObject()->activeSelf());
    EXPECT_GT(bar->size(), 0);
    EXPECT_LT(bar->size(), 0.1f);  // five live rows of a hundred
    // Two rows are 200 high and fit into 450, so there is nothing to scroll and the bar hides,
    // giving its room back to the viewport.
    rows(2);
    v2->RefreshCells();
    frame(0.02);
    frame(0.02);
    EXPECT_FALSE(barRt->sceneObject()->activeSelf());
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(box);
    EXPECT_FLOAT_EQ(port->sizeDelta().x, 0);
    // Deactivating the view must also release its hold on the viewport's driven properties.
    box->sceneObject()->setActive(false);
    EXPECT_EQ(engine::DrivenRectTracker::drivenProperties(*port), 0u);
}

}  // namespace
