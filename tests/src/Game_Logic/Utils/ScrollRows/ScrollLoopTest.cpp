/*
 * Checks a row that shows many logical cells with a few real ones by carrying cells from one end
 * to the other as it scrolls. makeRow() sets the row up and runs a frame, in which the row sizes
 * and places itself; scrollTo() then moves the content and fires the view's event, and the row
 * shifts cells within that call. Reports are collected in shows as a logical position and a child
 * index, and cellXs() gives the cells' centres in child order, which stays fixed while their order
 * on screen rotates.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game_Logic/Lobby/Lb_ScrollRect.h"
#include "Game_Logic/Utils/ScrollLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

using Shows = std::vector<std::pair<int, int>>;

// A 720-wide lobby scroll view holding the row, with cells of 200 x 100.
class ScrollLoopTest : public uitest::UiFixture {
protected:
    ScrollLoop* makeRow(int cells, int count, float showPos, int width = 200) {
        RectTransform* view = rect("Scroll", {720, 100});
        scroll = view->sceneObject()->add<Lb_ScrollRect>();
        row = rect("Row", {100, 100}, view);
        for (int i = 0; i < cells; ++i) cellRects.push_back(rect("cell", {200, 100}, row));
        auto* loop = row->sceneObject()->add<ScrollLoop>();
        // The cells must exist and the fields must be set before frame() below, because the row
        // starts in that frame; a handler set later would miss the first reports.
        loop->ceilWidth = width;
        loop->ceilHeight = 100;
        loop->count = count;
        loop->showPos = showPos;
        loop->onShow = [this](int pos, int child) { shows.emplace_back(pos, child); };
        frame();
        return loop;
    }
    // The content moved to x with the view's velocity of that sign.
    void scrollTo(float x, float velocity) {
        row->setAnchoredPosition({x, 0});
        // The tests pass a sign that matches the move, negative for content going left. It has to
        // be in place before the event, which the row handles at once.
        scroll->setVelocity({velocity, 0});
        scroll->onValueChanged.invoke(scroll->normalizedPosition());
    }
    std::vector<float> cellXs() const {
        std::vector<float> xs;
        for (RectTransform* c : cellRects) xs.push_back(c->anchoredPosition().x);
        return xs;
    }

    Lb_ScrollRect* scroll = nullptr;
    RectTransform* row = nullptr;
    std::vector<RectTransform*> cellRects;
    Shows shows;
};

TEST_F(ScrollLoopTest, StartsWideEnoughForEveryCellAtItsShowPosition) {
    ScrollLoop* loop = makeRow(5, 10, 0.5f);
    // Ten cells of 200 plus 30 make 2030, which leaves 15 at each end: logical cell n is centred
    // at 115 + 200n, so cell 5 is at 1115 and cell 9 at 1915. Half of 2030 gives the content's
    // -1015.
    EXPECT_EQ(loop->totalWidthOf(), 2030);
    EXPECT_EQ(row->sizeDelta(), Vector2(2030, 100));
    EXPECT_EQ(row->anchoredPosition(), Vector2(-1015, 0));
    EXPECT_EQ(loop->firstCeilPosOf(), 5);
    EXPECT_EQ(cellXs(), (std::vector<float>{1115, 1315, 1515, 1715, 1915}));
    for (RectTransform* c : cellRects) EXPECT_EQ(c->anchoredPosition().y, -50);
    EXPECT_EQ(shows, (Shows{{5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}}));
    EXPECT_EQ(loop->leftxOf(), 1115);
    EXPECT_EQ(loop->rightxOf(), 1915);
}

TEST_F(ScrollLoopTest, ContentMovingLeftCarriesTheFirstCellsToTheRightEnd) {
    ScrollLoop* loop = makeRow(5, 10, 0);
    ASSERT_EQ(cellXs(), (std::vector<float>{115, 315, 515, 715, 915}));
    shows.clear();
    scrollTo(-300, -1);  // 300 is not past 115 + 915 - 720
    EXPECT_TRUE(shows.empty());
    // A cell moves once the offset passes the last centre + 115 - 720, that is, once the view's
    // right edge runs beyond the last cell and its margin. 320 passes 310, so child 0 goes to 915
    // + 200 = 1115; the next limit, 510, is not reached.
    scrollTo(-320, -1);
    EXPECT_EQ(cellXs(), (std::vector<float>{1115, 315, 515, 715, 915}));
    EXPECT_EQ(shows, (Shows{{1, 0}}));
    // A larger step moves as many cells as it needs; each is reported with
    // the row's new first position, not with its own.
    shows.clear();
    // 720 passes 510 and 710 but not 910, so children 1 and 2 move. Child 3 is then leftmost and
    // child 2 rightmost, which is what the two indices follow.
    scrollTo(-720, -1);
    EXPECT_EQ(cellXs(), (std::vector<float>{1115, 1315, 1515, 715, 915}));
    EXPECT_EQ(shows, (Shows{{2, 1}, {3, 2}}));
    EXPECT_EQ(loop->firstIndexOf(), 3);
    EXPECT_EQ(loop->lastIndexOf(), 2);
    EXPECT_EQ(loop->leftxOf(), 715);
    EXPECT_EQ(loop->rightxOf(), 1515);
}

TEST_F(ScrollLoopTest, ContentMovingRightCarriesTheLastCellsToTheLeftEnd) {
    ScrollLoop* loop = makeRow(5, 10, 0.5f);
    shows.clear();
    scrollTo(-1000, 1);  // not before 1115 - 115
    EXPECT_TRUE(shows.empty());
    // Going right, the limit is the first centre - 115: 900 is below 1000, so child 4 goes to 1115
    // - 200 = 915 and becomes the first; 900 is not below the next limit, 800.
    scrollTo(-900, 1);
    EXPECT_EQ(cellXs(), (std::vector<float>{1115, 1315, 1515, 1715, 915}));
    EXPECT_EQ(shows, (Shows{{4, 4}}));
    EXPECT_EQ(loop->firstIndexOf(), 4);
    EXPECT_EQ(loop->lastIndexOf(), 3);
    // Back to the row's start: the last index wraps from the first child to the last one.
    shows.clear();
    // 150 is below 800, 600, 400 and 200 in turn, so four cells move.
    scrollTo(-150, 1);
    EXPECT_EQ(cellXs(), (std::vector<float>{115, 315, 515, 715, 915}));
    EXPECT_EQ(shows, (Shows{{3, 3}, {2, 2}, {1, 1}, {0, 0}}));
    EXPECT_EQ(loop->firstIndexOf(), 0);
    EXPECT_EQ(loop->lastIndexOf(), 4);
}

TEST_F(ScrollLoopTest, TheRowStopsAtItsLastLogicalCell) {
    // The cells already reach logical cell 9; pulling on past the end moves nothing.
    makeRow(5, 10, 0.5f);
    shows.clear();
    // 1400 is past the limit of 1915 + 115 - 720 = 1310, so it is the end of the logical cells
    // that holds the row here, not the distance.
    scrollTo(-1400, -1);
    EXPECT_TRUE(shows.empty());
    EXPECT_EQ(cellXs(), (std::vector<float>{1115, 1315, 1515, 1715, 1915}));
}

TEST_F(ScrollLoopTest, AFarJumpMovesAtMostTheCapPerChange) {
    testsupport::LogCapture log;
    ScrollLoop* loop = makeRow(3, 1000000, 0, 1);
    shows.clear();
    // Cells one wide need a move for each unit scrolled, far more than the cap allows. The first
    // position starts at 0 and rises by one per move, so it ends equal to the cap.
    scrollTo(-900000, -1);
    EXPECT_EQ(static_cast<int>(shows.size()), ScrollLoop::kMaxMovesPerChange);
    EXPECT_EQ(loop->firstCeilPosOf(), ScrollLoop::kMaxMovesPerChange);
    EXPECT_EQ(log.count(engine::log::Level::Warning, "moves capped"), 1);
}

TEST_F(ScrollLoopTest, RowsThatCannotLoopAreReportedAndLeftAlone) {
    struct Case {
        const char* what;
        bool withView;
        int cells, width, count;
    } cases[] = {
        {"no scroll view", false, 3, 200, 10},
        {"no cells", true, 0, 200, 10},
        {"zero width", true, 3, 0, 10},
        {"too wide", true, 3, 200, 20000000},
    };
    // Rows from earlier cases stay in the scene while the log capture is new each time, so a
    // refused row that reported again on a later frame would spoil the next count. The "too wide"
    // row would need 200 x 20000000 = 4000000000, more than a 32-bit int holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LogCapture log;
        RectTransform* parent = c.withView ? rect("Scroll", {720, 100}) : rect("Plain", {720, 100});
        Lb_ScrollRect* view = c.withView ? parent->sceneObject()->add<Lb_ScrollRect>() : nullptr;
        RectTransform* r = rect("Row", {100, 100}, parent);
        for (int i = 0; i < c.cells; ++i) rect("cell", {200, 100}, r);
        auto* loop = r->sceneObject()->add<ScrollLoop>();
        loop->ceilWidth = c.width;
        loop->count = c.count;
        int reported = 0;
        loop->onShow = [&](int, int) { ++reported; };
        frame();
        EXPECT_EQ(log.count(engine::log::Level::Error, "ScrollLoop"), 1);
        EXPECT_EQ(r->sizeDelta(), Vector2(100, 100));
        if (view) {
            // Far enough left to make a working row move cells, so silence here shows that the
            // refused one does not follow the view.
            view->setVelocity({-1, 0});
            r->setAnchoredPosition({-5000, 0});
            view->onValueChanged.invoke(Vector2());
        }
        EXPECT_EQ(reported, 0);
    }
}

}  // namespace
