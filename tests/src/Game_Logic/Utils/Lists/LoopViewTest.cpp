/*
 * Tests two looping views that show many pages with a few objects: UILoopItemView keeps a row of
 * visible slots with spare objects beside it, and UILoopPageView turns a ring with one page in
 * view. A step changes the page number at once, moves an object that has left the row round to the
 * entering side, and then slides the row with a tween. The tests read x positions by object index
 * and run settle() between steps, since the item view refuses a new step while one is running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game_Logic/Utils/LoopViewBindings.h"
#include "Game_Logic/Utils/UILoopItemView.h"
#include "Game_Logic/Utils/UILoopPageView.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using UIExt::UILoopItemView;
using UIExt::UILoopPageView;

namespace {

class LoopViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerLoopViewBindings();
        // Pause state is static and would otherwise carry over from tests that ran earlier.
        Utilities::GamePauseHelper::clear();
        holder = rect("Ring", {400, 100})->sceneObject();
        tpl = rect("Item", {100, 100}, holder->transform())->sceneObject();
    }
    // Frames past the end of a step's tween (a frame adds at most 1/3 s).
    void settle() {
        for (int i = 0; i < 3; ++i) frame(0.2);
    }
    // Positions are listed by object index, not by slot, so a recycled object shows up as a jump
    // in its own column. Rounding absorbs the small float error left by the tween.
    template <class V>
    std::vector<int> xs(V* v) {
        std::vector<int> out;
        for (auto& o : v->items) out.push_back(static_cast<int>(std::lround(o->transform()->localPosition().x)));
        return out;
    }
    int indexOf(const engine::Array<engine::Ref<SceneObject>>& items, SceneObject* o) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].get() == o) return static_cast<int>(i);
        return -1;
    }
    // Leaves init to the caller, so a test can still change settings after the view is added. The
    // callbacks record into starts and completes, where completes always holds a null middle.
    UILoopItemView* itemView(int count = 5, int show = 3) {
        auto* v = holder->add<UILoopItemView>();
        v->TemplateItem = tpl;
        v->itemCount = count;
        v->showCount = show;
        v->pageMaxNum = 10;
        v->moveDuration = 0.5f;
        v->onPageMoveStart = UILoopItemView::MoveCallback(
            [this](int32_t page, SceneObject* in, SceneObject* mid, SceneObject*) { starts.push_back({page, in, mid}); });
        v->onPageMoveComplete = UILoopItemView::MoveCallback(
            [this](int32_t page, SceneObject* in, SceneObject*, SceneObject*) { completes.push_back({page, in, nullptr}); });
        return v;
    }
    struct Report {
        int page;
        SceneObject* in;
        SceneObject* mid;
    };

    SceneObject* holder = nullptr;
    SceneObject* tpl = nullptr;
    std::vector<Report> starts, completes;
};

TEST_F(LoopViewTest, ItemViewStepsForwardAndBack) {
    UILoopItemView* v = itemView();
    v->init(1);
    ASSERT_EQ(v->items.size(), 5u);
    EXPECT_EQ(v->items[3]->name(), "Item3");
    EXPECT_FALSE(tpl->activeSelf());
    // Slots lie 100 apart and the three visible ones are at 0, 100 and 200, so objects 0 and 4
    // wait as spares on either side and object 2 is in the middle.
    EXPECT_EQ(xs(v), (std::vector<int>{-100, 0, 100, 200, 300}));
    EXPECT_EQ(v->m_iMiddleItemIndex, 2);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].mid, v->items[2].get());  // the object in the middle slot

    v->onAddPage();
    EXPECT_FALSE(v->canClick);
    EXPECT_EQ(xs(v), (std::vector<int>{400, 0, 100, 200, 300}));  // recycled before the tween
    EXPECT_EQ(v->m_iMiddleItemIndex, 3);
    EXPECT_EQ(indexOf(v->items, starts.back().in), 4);
    EXPECT_EQ(starts.back().page, 2);
    // At half time the ease-out has covered 1 - 0.5^4 = 0.9375 of the 100 wide step, so object 4
    // stands near 300 - 93.75 = 206.25.
    frame(0.25);  // half the time: the quartic ease-out is past nine tenths of the way
    int x4 = xs(v)[4];
    EXPECT_GT(x4, 200);
    EXPECT_LE(x4, 210);
    v->onAddPage();  // refused while stepping
    EXPECT_EQ(v->pageNum, 2);
    settle();
    EXPECT_EQ(xs(v), (std::vector<int>{300, -100, 0, 100, 200}));
    EXPECT_TRUE(v->canClick);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(indexOf(v->items, completes[0].in), 4);

    v->onMinusPage();
    EXPECT_EQ(v->pageNum, 1);
    EXPECT_EQ(indexOf(v->items, starts.back().in), 1);  // ends in the first slot
    EXPECT_EQ(v->m_iMiddleItemIndex, 2);
    settle();
    EXPECT_EQ(xs(v), (std::vector<int>{-100, 0, 100, 200, 300}));
}

TEST_F(LoopViewTest, ItemViewWithManySpareObjectsReportsTheObjectsInTheSlots) {
    UILoopItemView* v = itemView(7, 3);
    v->init(1);
    // Objects are looked up by their position after each step, so the check holds wherever the
    // ring of seven has turned to.
    for (int step = 0; step < 6; ++step) {
        v->onAddPage();
        settle();
        // after the step: the entering object stands in the last visible slot, the middle one in the middle
        const auto at = xs(v);
        EXPECT_EQ(at[static_cast<size_t>(indexOf(v->items, starts.back().in))], 200) << step;
        EXPECT_EQ(at[static_cast<size_t>(indexOf(v->items, starts.back().mid))], 100) << step;
    }
}

// A refused init builds no items and logs one message, so three refusals leave three.
TEST_F(LoopViewTest, ItemViewInitRefusesBadSettings) {
    testsupport::LogCapture log;
    const std::pair<int, int> cases[] = {{2, 1}, {5, 0}, {5, 6}};
    for (auto [count, page] : cases) {
        auto* v = itemView(count, 0);
        v->init(page);
        EXPECT_TRUE(v->items.empty()) << count << " " << page;
        // Removes the refused view so that the next case starts with a holder that carries none.
        engine::destroyNow(v);
    }
    EXPECT_EQ(log.count("UILoopItemView.init"), 3);
}

TEST_F(LoopViewTest, StopsAtTheLastPageWithoutLoop) {
    UILoopItemView* v = itemView();
    auto* pager = rect("Pager", {100, 20})->sceneObject()->add<engine::Label>();
    v->pagerText = pager;
    v->loop = false;
    v->pageMaxNum = 2;
    v->init(2);
    EXPECT_EQ(pager->text(), "2/2");
    // At the last page without looping the step is dropped entirely: page, positions and canClick
    // stay as they were. With loop on, the same step wraps from page 2 to 1, and the pager text
    // changes without waiting for the tween.
    v->onAddPage();
    EXPECT_EQ(v->pageNum, 2);
    EXPECT_TRUE(v->canClick);
    EXPECT_EQ(xs(v), (std::vector<int>{-100, 0, 100, 200, 300}));
    v->loop = true;
    v->move(0);  // 0 counts as next
    EXPECT_EQ(v->pageNum, 1);
    EXPECT_EQ(pager->text(), "1/2");
}

TEST_F(LoopViewTest, PageViewBuildsItselfAndTurnsTheRing) {
    // The view builds its ring when it becomes active, so the holder is off while the settings are
    // filled in.
    holder->setActive(false);
    auto* v = holder->add<UILoopPageView>();
    v->TemplateItem = tpl;
    v->pageCount = 3;
    v->pageMaxNum = 5;
    std::vector<SceneObject*> shown;
    v->onPageMoveComplete =
        UILoopPageView::MoveCallback([&](int32_t, SceneObject* page) { shown.push_back(page); });
    holder->setActive(true);  // created now: the ring at page 1
    ASSERT_EQ(v->items.size(), 3u);
    EXPECT_EQ(xs(v), (std::vector<int>{0, 100, 200}));
    SceneObject* first = v->items[0].get();
    v->onAddPage();
    settle();
    v->onAddPage();
    settle();
    EXPECT_EQ(xs(v), (std::vector<int>{-200, -100, 0}));
    // Object 0 has gone out to -200 after two steps. It jumps to 100, the entering side, and then
    // slides into view at 0 with the others.
    v->onAddPage();
    EXPECT_EQ(xs(v)[0], 100);  // moved from -200 before the tween
    settle();
    EXPECT_EQ(xs(v), (std::vector<int>{0, -200, -100}));  // the first page object back in the visible slot
    // Object index and page number run separately: after three steps the index has wrapped round
    // three objects to 0, while the page has gone from 1 to 4 of 5.
    EXPECT_EQ(v->m_iCurrItemIndex, 0);
    EXPECT_EQ(v->pageNum, 4);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], first);
}

TEST_F(LoopViewTest, DragStepsPastTheIgnoreDistance) {
    UILoopItemView* v = itemView();
    v->dragIgnoreDistance = 10;
    v->init(3);
    engine::PointerEvent e;
    // A delta of 5 is within the ignored 10 and does nothing. Dragging left by 11 goes to the next
    // page, and dragging right by 11 goes back.
    e.delta = {5, 0};
    v->onDrag(e);
    EXPECT_EQ(v->pageNum, 3);
    e.delta = {-11, 0};
    v->onDrag(e);
    EXPECT_EQ(v->pageNum, 4);
    // Without this the second drag would be refused, because the first step would still be moving.
    settle();
    e.delta = {11, 0};
    v->onDrag(e);
    EXPECT_EQ(v->pageNum, 3);
}

}  // namespace
