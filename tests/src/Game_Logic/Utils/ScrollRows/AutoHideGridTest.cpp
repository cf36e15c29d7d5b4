/*
 * Checks how a grid inside a scroll view switches its cells off once they leave the view. The
 * fixture builds a view, its content and a row or column of cells by hand, then moves the content
 * and fires the scroll event itself, so the hiding component reacts at once and no frame has to
 * pass. Tests that build this grid add the component after the cells exist, since it notes the
 * cells and their places when it wakes and judges later moves against that list. The helpers then
 * read back which icons or cells are still active, as sets of cell numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game_Logic/Utils/AutoHideGridLayoutGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// A 200 x 300 view at the screen centre; its content hangs from the view's
// top-left corner, cells of 200 x 100 one spacing of 10 apart, each holding
// an "icon" and a "merge_bg".
class AutoHideGridTest : public uitest::UiFixture {
protected:
    void build(bool vertical, int cells) {
        view = rect("View", {200, 300});
        scroll = view->sceneObject()->add<engine::ScrollView>();
        scroll->vertical = vertical;
        scroll->horizontal = !vertical;
        content = rect("Content", {vertical ? 200.0f : 1400.0f, vertical ? 700.0f : 100.0f}, view);
        // With anchors and pivot at the top-left corner, the content's anchored position is its
        // scroll offset: at y = 25 the view shows the content from 25 to 325 below its top, and at
        // x = -205 from 205 to 405 along it.
        for (auto set : {&RectTransform::setAnchorMin, &RectTransform::setAnchorMax, &RectTransform::setPivot})
            (content->*set)({0, 1});
        content->setAnchoredPosition({0, 0});
        auto* grid = content->sceneObject()->add<engine::GridLayoutGroup>();
        grid->setCellSize({200, 100});
        grid->setSpacing({10, 10});
        for (int i = 0; i < cells; ++i) addCell(vertical, i);
    }
    RectTransform* addCell(bool vertical, int i) {
        RectTransform* cell = rect(("cell" + std::to_string(i)).c_str(), {200, 100}, content);
        cell->setAnchorMin({0, 1});
        cell->setAnchorMax({0, 1});
        // Half a cell in, then one cell plus spacing per step: cell 3 is centred 50 + 330 = 380
        // down and spans 330 to 430. In a horizontal row it is centred at 730 and spans 630 to
        // 830.
        cell->setAnchoredPosition(vertical ? Vector2(100, -50 - 110.0f * static_cast<float>(i))
                                           : Vector2(100 + 210.0f * static_cast<float>(i), -50));
        rect("icon", {10, 10}, cell);
        rect("merge_bg", {10, 10}, cell);
        cellRects.push_back(cell);
        return cell;
    }
    void scrollContentTo(Vector2 p) {
        content->setAnchoredPosition(p);
        // Fired by hand and after the move, so the handler judges the cells by the new offset.
        scroll->onValueChanged.invoke(scroll->normalizedPosition());
    }
    // Reads the icon's own flag, so an inactive cell whose icon was left on still counts; together
    // with activeCells() this tells the two ways of hiding apart.
    std::set<int> withIcons() const {
        std::set<int> out;
        for (size_t i = 0; i < cellRects.size(); ++i)
            if (cellRects[i]->find("icon")->sceneObject()->activeSelf()) out.insert(static_cast<int>(i));
        return out;
    }
    std::set<int> activeCells() const {
        std::set<int> out;
        for (size_t i = 0; i < cellRects.size(); ++i)
            if (cellRects[i]->sceneObject()->activeSelf()) out.insert(static_cast<int>(i));
        return out;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollView* scroll = nullptr;
    std::vector<RectTransform*> cellRects;
};

TEST_F(AutoHideGridTest, VerticalViewHidesTheContentsOfCellsOutOfSight) {
    build(true, 6);
    auto* hide = content->sceneObject()->add<AutoHideGridLayoutGroup>();
    EXPECT_EQ(hide->cellCount(), 6u);
    struct Case {
        float contentY;
        std::set<int> shown;
    } cases[] = {
        {0, {0, 1, 2}},
        // Cell 3's top is 5 below the view but within one spacing of it.
        {25, {0, 1, 2, 3}},
        {390, {3, 4, 5}},
    };
    // One grid goes through the rows in turn, so cells must come back as well as vanish: from 25
    // to 390, cells 0 to 2 lose their icons while 4 and 5 regain theirs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentY);
        scrollContentTo({0, c.contentY});
        EXPECT_EQ(withIcons(), c.shown);
        EXPECT_EQ(activeCells().size(), 6u);  // the layout keeps its cells
        for (RectTransform* cell : cellRects) EXPECT_TRUE(cell->find("merge_bg")->sceneObject()->activeSelf());
    }
}

TEST_F(AutoHideGridTest, HorizontalViewCanHideTheCellsThemselves) {
    build(false, 5);
    // Set before it wakes, as a template would.
    content->sceneObject()->setActive(false);
    auto* hide = content->sceneObject()->add<AutoHideGridLayoutGroup>();
    // With this flag the cells' own objects are switched, which is why activeCells() is read here
    // instead of the icons.
    hide->defaultDisableSelf = true;
    content->sceneObject()->setActive(true);
    struct Case {
        float contentX;
        std::set<int> shown;
    } cases[] = {{0, {0, 1}}, {-205, {1}}, {-210, {1, 2}}, {-640, {3, 4}}};
    // The spacing counts at the far end: at -210 the view ends at 410 and cell 2 starts at 420,
    // exactly 10 on, and is shown; at -205 it is 15 on and hidden. The near end gives no such
    // slack: cell 0 ends at 200, 5 before the view's start at 205, and is hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentX);
        scrollContentTo({c.contentX, 0});
        EXPECT_EQ(activeCells(), c.shown);
    }
}

TEST_F(AutoHideGridTest, TheHandlerSeesEveryCellInOrderUntilCleared) {
    build(true, 4);
    auto* hide = content->sceneObject()->add<AutoHideGridLayoutGroup>();
    std::vector<std::pair<std::string, bool>> seen;
    hide->onShow = [&](RectTransform* cell, bool visible) { seen.emplace_back(cell->sceneObject()->name(), visible); };
    // Cell 3 starts 330 down, 30 below the view's end and so beyond the spacing of 10, which makes
    // it the one reported as false.
    hide->ScrollCallback2();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                        {"cell0", true}, {"cell1", true}, {"cell2", true}, {"cell3", false}}));
    seen.clear();
    // Clear() must take the listener off the scroll event and also leave a direct callback with
    // nothing to report.
    hide->Clear();
    scrollContentTo({0, 100});
    hide->ScrollCallback({0, 0});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(scroll->onValueChanged.count(), 0u);
}

TEST_F(AutoHideGridTest, CellsArePlacedWhereTheListWasLastRebuilt) {
    build(true, 4);
    auto* hide = content->sceneObject()->add<AutoHideGridLayoutGroup>();
    // Cell 3 moved up by hand: still judged where it was until the list is rebuilt.
    cellRects[3]->setAnchoredPosition({100, -160});
    // Cell 3 now covers 110 to 210, inside the view, but its stored place is still 330 to 430.
    scrollContentTo({0, 0});
    EXPECT_EQ(withIcons(), (std::set<int>{0, 1, 2}));
    hide->SomethingChange();
    scrollContentTo({0, 0});
    EXPECT_EQ(withIcons(), (std::set<int>{0, 1, 2, 3}));
    // A new cell joins when the content's rect changes size.
    addCell(true, 4)->setAnchoredPosition({100, -270});
    // Adding a child does not refresh the list: the count stays at 4 until the content's height
    // goes from 700 to 800.
    EXPECT_EQ(hide->cellCount(), 4u);
    content->setSizeDelta({200, 800});
    EXPECT_EQ(hide->cellCount(), 5u);
    scrollContentTo({0, 0});
    EXPECT_TRUE(withIcons().count(4));
}

TEST_F(AutoHideGridTest, WithoutAScrollViewNothingIsFollowed) {
    testsupport::LogCapture log;
    RectTransform* plain = rect("Plain", {200, 300});
    RectTransform* c = rect("Content", {200, 300}, plain);
    c->sceneObject()->add<engine::GridLayoutGroup>();
    rect("cell", {200, 100}, c);
    // The missing view is reported once, on adding the component, and later callbacks pass over
    // the cell that is there.
    auto* hide = c->sceneObject()->add<AutoHideGridLayoutGroup>();
    EXPECT_EQ(log.count(engine::log::Level::Error, "no scroll view"), 1);
    int seen = 0;
    hide->onShow = [&](RectTransform*, bool) { ++seen; };
    hide->ScrollCallback({0, 0});
    hide->ScrollCallback2();
    EXPECT_EQ(seen, 0);
}

TEST(AutoHideGridDefaults, TheDefaultHandlerSparesMergeChildren) {
    engine::EngineHost host;
    auto* cell = engine::SceneObject::createWith<RectTransform>("cell");
    auto* merge = engine::SceneObject::create("merge_only", cell->transform());
    // The default handlers are called directly, with no grid: the first leaves the child named
    // merge_only and the cell itself alone, the second switches the cell.
    AutoHideGridLayoutGroup::defaultOnShow(dynamic_cast<RectTransform*>(cell->transform()), false);
    EXPECT_TRUE(merge->activeSelf());
    EXPECT_TRUE(cell->activeSelf());
    AutoHideGridLayoutGroup::defaultOnShowSelf(dynamic_cast<RectTransform*>(cell->transform()), false);
    EXPECT_FALSE(cell->activeSelf());
}

}  // namespace
