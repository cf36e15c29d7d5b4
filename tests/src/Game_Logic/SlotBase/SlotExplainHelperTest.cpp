// Rules pages: the wrapping carousel, input refused while animating, the drag
// threshold, tabs keeping pageNum, the game-pausing popup and the paytable.
#include "Game_Logic/SlotBase/Slot_ExplainHelper.h"
#include "PexaBase5/GamePauseHelper/PopupManager.h"
#include "WidgetFixture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ScriptHost.h"

namespace slottest {
namespace {

class SlotExplainHelperTest : public WidgetTest {
protected:
    // Shown pages register with the static PopupManager. Clearing it keeps one case's paused state
    // out of the next.
    ~SlotExplainHelperTest() override { Utilities::PopupManager::clear(); }

    // The page layout: root with three pages, buttons, tabs and a backdrop.
    engine::SceneObject* layout(bool tabs) {
        auto* obj = uiObject("rules");
        auto* root = uiObject("root", obj->transform());
        uiObject("mask", obj->transform())->add<engine::Image>();
        auto* all = uiObject("item_all", root->transform());
        // Page nodes are numbered from 1, while the tab nodes below are numbered from 0: p0
        // belongs to item1.
        for (int i = 1; i <= 3; ++i) uiObject("item" + std::to_string(i), all->transform());
        auto* btn = uiObject("btn", root->transform());
        for (const char* b : {"return", "left", "right"}) uiObject(b, btn->transform())->add<engine::Button>();
        if (tabs) {
            auto* tag = uiObject("tag", root->transform());
            for (int i = 0; i < 3; ++i) {
                auto* p = uiObject("p" + std::to_string(i), tag->transform());
                // Each tab has two looks, btn and btn2, of which one is visible at a time
                // depending on whether the tab is selected.
                uiObject("btn", p->transform())->add<engine::Button>();
                uiObject("btn2", p->transform());
            }
        }
        return obj;
    }
    template <class T>
    T* helper(bool tabs) {
        T* h = layout(tabs)->add<T>();
        // The sizes and durations have to be in place before init() at the end. The later numbers
        // rest on them: pages stand 600 apart, and a drag must exceed 20 to count.
        h->pageCount = 3;
        h->itemWidth = 600;
        h->showDuration = 0.2f;
        h->hideDuration = 0.2f;
        h->moveDuration = 0.3f;
        h->dragIgnoreDistance = 20;
        h->onBtnRightCallback = [this] { add("right"); };
        h->onBtnLeftCallback = [this] { add("left"); };
        h->init();
        return h;
    }
    // The page whose x is 0.
    static int shownPage(SlotExplainPages* h) {
        // Gives the page number from 1, to compare with pageNum, or 0 when no page rests at the
        // centre, as in the middle of a move. The half-unit tolerance absorbs rounding in the
        // animation.
        for (size_t i = 0; i < h->items.size(); ++i) {
            auto* rt = static_cast<engine::RectTransform*>(h->items[i]->transform());
            if (std::fabs(rt->anchoredPosition().x) < 0.5f) return static_cast<int>(i) + 1;
        }
        return 0;
    }
    static void press(engine::Button* b) { b->onClick.invoke(); }
};

TEST_F(SlotExplainHelperTest, ThreeRightPressesShowPagesTwoThreeOneWithoutGaps) {
    auto* h = helper<Slot_ExplainHelper>(false);
    h->show();
    // The page counts as pausing the game as soon as show() is called, before the opening
    // animation has finished.
    EXPECT_TRUE(Utilities::PopupManager::checkContainsPauseGame(h->sceneObject()));
    // canClick turns true again when an animation ends. Each step waits for it, since a press made
    // earlier would not turn the page.
    runUntil([&] { return h->canClick; });
    EXPECT_EQ(h->rectTransform->localScale().x, 1.0f);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        press(h->btnRight.get());
        runUntil([&] { return h->canClick; });
        seen.push_back(shownPage(h));
        // Whatever page is shown, the three sorted positions must be exactly 600 apart. This
        // proves that the wrap moves a page round to the other side, so that the next move in
        // either direction has a neighbour to bring in.
        std::vector<float> xs;
        for (auto& p : h->items) xs.push_back(static_cast<engine::RectTransform*>(p->transform())->anchoredPosition().x);
        std::sort(xs.begin(), xs.end());
        EXPECT_FLOAT_EQ(xs[1] - xs[0], 600) << i;
        EXPECT_FLOAT_EQ(xs[2] - xs[1], 600) << i;
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(h->pageNum, 1);
    // A left press from page 1 wraps the other way, to page 3.
    press(h->btnLeft.get());
    runUntil([&] { return h->canClick; });
    EXPECT_EQ(shownPage(h), 3);
    EXPECT_EQ(h->pageNum, 3);
}

TEST_F(SlotExplainHelperTest, PressesDuringAnimationsRunCallbacksButDoNotPage) {
    auto* h = helper<Slot_ExplainHelper>(false);
    h->show();
    // Still opening: the button callback runs, but neither the press nor the drag changes the
    // page.
    press(h->btnRight.get());
    h->OnDrag({-100, 0});
    EXPECT_EQ(h->pageNum, 1) << "opening";
    runUntil([&] { return h->canClick; });
    press(h->btnRight.get());
    // Two frames are far less than the 0.3 move, so the second press and the drag land in the
    // middle of it.
    frames(2);
    press(h->btnRight.get());
    h->OnDrag({-100, 0});
    runUntil([&] { return h->canClick; });
    EXPECT_EQ(h->pageNum, 2) << "one move only";
    // Three presses give three callbacks, though only one of them turned the page. The drags add
    // nothing here.
    EXPECT_EQ(events, (std::vector<std::string>{"right", "right", "right"}));
    h->hide();
    // Closing blocks paging just as opening does. The object is switched off and leaves
    // PopupManager only when the closing animation is over.
    press(h->btnLeft.get());
    EXPECT_EQ(h->pageNum, 2);
    runUntil([&] { return !h->sceneObject()->activeSelf(); });
    EXPECT_FALSE(Utilities::PopupManager::checkContains(h->sceneObject()));
}

TEST_F(SlotExplainHelperTest, DragsPageOnlyPastTheThresholdAndDragDownCloses) {
    auto* h = helper<Slot_ExplainHelper>(false);
    int dragLeft = 0, hidden = 0;
    h->onDragLeftCallback = [&dragLeft] { ++dragLeft; };
    h->onHideComplete = [&hidden] { ++hidden; };
    h->show();
    runUntil([&] { return h->canClick; });
    // The threshold is strict: 20 is ignored on both axes and 21 acts.
    h->OnDrag({20, 0});
    h->OnDrag({0, -20});
    EXPECT_TRUE(h->canClick) << "exactly the ignore distance does nothing";
    EXPECT_EQ(h->pageNum, 1);
    // A drag to the right brings in the previous page, so page 1 wraps to page 3 and the left
    // callback is the one that runs.
    h->OnDrag({21, 0});
    EXPECT_EQ(dragLeft, 1);
    runUntil([&] { return h->canClick; });
    EXPECT_EQ(h->pageNum, 3);
    // This switch stops sideways paging only. The downward drag of 21 below still closes the page.
    h->bEnableTouchMove = false;
    h->OnDrag({50, 0});
    EXPECT_TRUE(h->canClick);
    h->OnDrag({0, -21});
    runUntil([&] { return hidden == 1; });
    EXPECT_FALSE(h->sceneObject()->activeSelf());
    EXPECT_EQ(h->rectTransform->localScale().x, 0.0f);
}

TEST_F(SlotExplainHelperTest, SlideOpenAndTabsKeepThePageNumber) {
    auto* h = helper<Slot_ExplainHelper1>(true);
    // After init the first tab shows its active look and the others their inactive one.
    EXPECT_TRUE(h->btnActiveObj[0]->activeSelf());
    EXPECT_FALSE(h->btnInactiveObj[0]->activeSelf());
    EXPECT_TRUE(h->btnInactiveObj[1]->activeSelf());
    h->showType = 1;
    // With showType 1 the panel starts at y -600 and show() slides it up to 0, where the other
    // cases scale it open instead.
    h->initPos();
    EXPECT_FLOAT_EQ(h->rectTransform->anchoredPosition().y, -600);
    h->show();
    runUntil([&] { return h->canClick; });
    EXPECT_FLOAT_EQ(h->rectTransform->anchoredPosition().y, 0);
    // A tab switches the page objects on and off in place of sliding them. pageNum stays 1, so
    // code that needs the visible page in tab mode can't rely on it.
    press(h->btnPage[2].get());
    EXPECT_TRUE(h->items[2]->activeSelf());
    EXPECT_FALSE(h->items[0]->activeSelf());
    EXPECT_TRUE(h->btnActiveObj[2]->activeSelf());
    EXPECT_FALSE(h->btnInactiveObj[2]->activeSelf());
    EXPECT_EQ(h->pageNum, 1);
    h->onBtnPage1();
    // Tabs reuse the arrow callbacks by direction: going from the first to the third reports
    // right, going back reports left.
    EXPECT_EQ(events, (std::vector<std::string>{"right", "left"}));
    EXPECT_TRUE(h->items[0]->activeSelf());
    h->OnDrag({-100, 0});
    EXPECT_TRUE(h->items[0]->activeSelf()) << "tabs do not drag";
}

class SlotPaytableTest : public SlotExplainHelperTest {
protected:
    Slot_PrizeMain* evaluator(int cols) {
        auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
        p->m_iColCount = cols;
        p->m_iPrizeRate = 100;
        p->m_iItemCount = 3;
        // One row per symbol, where index n - 1 holds the raw prize for n of a kind. With the rate
        // of 100, the first row reads 5 for two, 10 for three, 25 for four and nothing for five.
        p->m_iItemPrizes = SlotIntTable(std::vector<SlotIntArray>{ints({0, 500, 1000, 2500, 0}), ints({0, 0, 2505, 2550, 2510}),
                                                                  ints({0, 0, 0, 0, 0})});
        p->m_iMixPrizes = SlotIntTable(std::vector<SlotIntArray>{ints({0, 0, 1000, 0, 123456700})});
        return p;
    }
    Slot_ExplainHelper* page(Slot_PrizeMain* p) {
        auto* h = helper<Slot_ExplainHelper>(false);
        auto* table = uiObject("table", h->transform());
        // Builds the nodes initPrizeTexts looks up under "table": item0 to item2 for the symbols
        // and group1 for the mix group, which counts from 1.
        for (int s = 0; s < 3; ++s) uiObject("text", uiObject("item" + std::to_string(s), table->transform())->transform())->add<engine::Label>();
        uiObject("text", uiObject("group1", table->transform())->transform())->add<engine::Label>();
        h->iItemCount = 3;
        h->iMixGroupCount = 1;
        h->iShowPrizeMarks = ints({1, 1, 1});
        h->pPrizeMain = p;
        h->iShowPrizeType = 1;
        h->initPrizeTexts(h->transform(), "table");
        return h;
    }
};

TEST_F(SlotPaytableTest, LinesForEachCountSkippingZeroPrizes) {
    auto* h = page(evaluator(5));
    h->bShowLineNum = true;
    h->showPrizeInfo();
    // Lines run from the highest count down. The break is put before each line below the
    // five-symbol one, so it remains even when that first line is skipped.
    EXPECT_EQ(h->pPrizeTexts[0]->text(), "\n4:  25\n3:  10\n2:  5") << "a zero 5-symbol prize starts with a break";
    EXPECT_EQ(h->pPrizeTexts[2]->text(), "");
    h->bShowLineNum = false;
    h->sItemTextName = "";
    h->szPrefix = "x";
    for (int s = 0; s < 3; ++s) h->transform()->find("table/item" + std::to_string(s))->sceneObject()->add<engine::Label>();
    // The labels now sit on the items themselves, so they have to be looked up again before the
    // texts are written.
    h->initPrizeTexts(h->transform(), "table");
    h->showPrizeInfo();
    EXPECT_EQ(h->pPrizeTexts[1]->text(), "5:  x25.1\n4:  x25.5\n3:  x25.05");
    // The mix row has prizes only at indexes 4 and 2: 123456700 / 100 with thousands separators,
    // then 1000 / 100.
    EXPECT_EQ(h->pMixGroupPrizeTexts[0]->text(), "x1,234,567\nx10");
}

TEST_F(SlotPaytableTest, DecimalsFollowTheRemaindersDigits) {
    // At most two decimals are kept, rounded, and trailing zeros go. 2505 / 100 leaves 5, which
    // must read as 05 and not 5; 2505 / 1000 is 2.505 and becomes 2.51; 2999 / 1000 rounds up to a
    // plain 3.
    struct Case { int64_t raw, divisor; const char* text; };
    for (Case c : {Case{2500, 100, "25"}, Case{2505, 100, "25.05"}, Case{2550, 100, "25.5"}, Case{2510, 100, "25.1"},
                   Case{123456789, 100, "1,234,567.89"}, Case{2505, 1000, "2.51"}, Case{2999, 1000, "3"}, Case{7, 3, "2.33"}})
        EXPECT_EQ(SlotExplainPages::prizeValueText(c.raw, c.divisor), c.text) << c.raw << "/" << c.divisor;
}

TEST_F(SlotPaytableTest, UnitBetTypeAndBadDivisors) {
    // Three columns list only three and two of a kind, although the prize row has five entries.
    Slot_PrizeMain* p = evaluator(3);
    auto* h = page(p);
    h->iShowPrizeType = 2;
    h->iUnitBet = 4;
    h->iBetLine = 2;
    h->showPrizeInfo();
    EXPECT_EQ(h->pPrizeTexts[0]->text(), "20\n10");  // 4 x 1000 / 100 / 2, 4 x 500 / 100 / 2
    // A rate of 0 can't divide, so the old text is left alone. The error is logged once for the
    // whole refresh, not once per symbol.
    p->m_iPrizeRate = 0;
    h->pPrizeTexts[0]->setText("kept");
    h->showPrizeInfo();
    EXPECT_EQ(h->pPrizeTexts[0]->text(), "kept");
    EXPECT_EQ(logs.count(engine::log::Level::Error, "is not a divisor"), 1);
}

TEST_F(SlotExplainHelperTest, ScriptsOpenAndPage) {
    auto* h = helper<Slot_ExplainHelper>(false);
    testsupport::ScriptHost lua;
    lua.set("h", engine::Value(h));
    ASSERT_TRUE(lua.run(R"(
        h.onShowComplete = function() opened = true end
        h:show()
        n = h.pageCount
    )"));
    runUntil([&] { return h->canClick; });
    // OnDrag() without an argument must be accepted from script and do no harm.
    ASSERT_TRUE(lua.run("h:onBtnRight() h:OnDrag()"));
    EXPECT_TRUE(lua.global("opened").truthy());
    EXPECT_EQ(lua.global("n").asInt(), 3);
    lua.lua->close();
}

}  // namespace
}  // namespace slottest
