// The older rules pages: the wrapping carousel, input refused while animating,
// the drag threshold, opening and closing, and the pay texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Game_Logic/SlotBaseOld/Slot_ExplainHelper_Old.h"
#include "SlotOldFixture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Label.h"

namespace slotoldtest {
namespace {

class SlotExplainHelperOldTest : public SlotOldTest {
protected:
    // The bindings are registered before any test builds its objects.
    SlotExplainHelperOldTest() {
        engine::registerUiBindings();
        engine::registerTweenBindings();
    }
    // Objects get a RectTransform because xs() casts each page's transform to that type without a
    // check. Without a parent the object becomes a root.
    static engine::SceneObject* ui(const std::string& name, engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::createWith<engine::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    // Builds the smallest tree the pages work with. The buttons, the mask and the page items are
    // never assigned here, so they are found through these object names; renaming one breaks the
    // lookup. Page objects are numbered from 1, like pageNum, while the items array starts at 0.
    Slot_ExplainHelper_Old* helper(int pages = 3) {
        auto* obj = ui("rules");
        auto* root = ui("root", obj);
        ui("mask", obj)->add<engine::Image>();
        auto* all = ui("item_all", root);
        for (int i = 1; i <= pages; ++i) ui("item" + std::to_string(i), all);
        auto* btn = ui("btn", root);
        for (const char* b : {"return", "left", "right"}) ui(b, btn)->add<engine::Button>();
        auto* h = obj->add<Slot_ExplainHelper_Old>();
        h->pageCount = pages;
        h->itemWidth = 600;
        h->showDuration = h->hideDuration = 0.2f;
        h->moveDuration = 0.3f;
        h->dragIgnoreDistance = 20;
        h->pageNum = 1;
        h->onBtnRightCallback = [this] { calls.push_back("right"); };
        h->onBtnLeftCallback = [this] { calls.push_back("left"); };
        h->onShowComplete = [this] { calls.push_back("shown"); };
        h->onHideComplete = [this] { calls.push_back("hidden"); };
        h->init();
        return h;
    }
    // canClick turns true again when an animation ends. The limit of 200 steps, about 3.3 s
    // against animations of 0.3 s at most, lets a stuck animation end in a failed expectation
    // instead of an endless loop.
    void settle(Slot_ExplainHelper_Old* h) {
        for (int i = 0; i < 200 && !h->canClick; ++i) host.step(1.0 / 60);
    }
    // Rounding removes the small float error a tween may leave, so positions can be compared
    // exactly.
    static std::vector<float> xs(Slot_ExplainHelper_Old* h) {
        std::vector<float> out;
        for (auto& p : h->items) out.push_back(std::round(static_cast<engine::RectTransform*>(p->transform())->anchoredPosition().x));
        return out;
    }
    static void press(const engine::Ref<engine::Button>& b) { b->onClick.invoke(); }
    std::vector<std::string> calls;
};

// Page width is 600. Three steps forward wrap 1, 2, 3 back to 1, with the pages already passed
// lying to the left at -600 and -1200. One step back from page 1 wraps to page 3.
TEST_F(SlotExplainHelperOldTest, ForwardRoundTripAndBackWrap) {
    auto* h = helper();
    h->show();
    EXPECT_FALSE(h->canClick);
    settle(h);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_EQ(h->rectTransform->localScale().x, 1.0f);
    for (int i = 0; i < 3; ++i) {
        press(h->btnRight);
        settle(h);
    }
    EXPECT_EQ(h->pageNum, 1);
    std::vector<float> at = xs(h);
    EXPECT_EQ(at[0], 0);  // page 1 in view, the others a page apart
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<float>{-1200, -600, 0}));
    press(h->btnLeft);
    settle(h);
    EXPECT_EQ(h->pageNum, 3);
    EXPECT_EQ(xs(h)[2], 0);
    EXPECT_EQ(h->direction, 1);
}

// With a single page, the page that leaves is also the one that enters, so it has to end at 0
// again and not one width away.
TEST_F(SlotExplainHelperOldTest, OnePageTurnsAroundIntoView) {
    auto* h = helper(1);
    h->show();
    settle(h);
    press(h->btnRight);
    settle(h);
    EXPECT_EQ(xs(h), std::vector<float>{0});
    EXPECT_EQ(h->pageNum, 1);
}

// pageNum changes as soon as the button is pressed, not when the turn ends. The second press lands
// mid-turn: its callback still runs, but the page stays at 2.
TEST_F(SlotExplainHelperOldTest, ClicksWhileTurningOnlyFireTheirCallback) {
    auto* h = helper();
    h->show();
    settle(h);
    press(h->btnRight);
    press(h->btnRight);
    EXPECT_EQ(h->pageNum, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "right", "right"}));
}

// A drag must be longer than dragIgnoreDistance: 20 does nothing, 21 turns the page. Dragging left
// goes forward with direction -1. A downward drag closes the pages only while bEnableTouchHide is
// set.
TEST_F(SlotExplainHelperOldTest, DragThresholdAndDirections) {
    auto* h = helper();
    h->show();
    settle(h);
    h->OnDrag({20, 0});
    EXPECT_TRUE(h->canClick);  // exactly the distance: nothing
    h->OnDrag({-21, -50});     // sideways wins over downward
    EXPECT_EQ(h->pageNum, 2);
    EXPECT_EQ(h->direction, -1);
    settle(h);
    h->bEnableTouchHide = false;
    h->OnDrag({0, -50});
    // canClick still being true shows that no closing animation was started.
    EXPECT_TRUE(h->canClick);
    h->bEnableTouchHide = true;
    h->OnDrag({0, -50});
    settle(h);
    EXPECT_FALSE(h->sceneObject()->activeSelf());
    EXPECT_EQ(calls.back(), "hidden");
    EXPECT_EQ(h->rectTransform->localScale().x, 0.0f);
}

TEST_F(SlotExplainHelperOldTest, SlideOpensAndClosesFromBelow) {
    auto* h = helper();
    h->showType = 1;
    // helper() has already run init() with the default show type, so the start position must be
    // set again after switching to the slide.
    h->initPos();
    EXPECT_EQ(h->rectTransform->anchoredPosition().y, -600);
    h->show();
    settle(h);
    EXPECT_EQ(h->rectTransform->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(h->imgMask->color().a, 1);
    press(h->btnReturn);
    settle(h);
    EXPECT_EQ(h->rectTransform->anchoredPosition().y, -600);
    EXPECT_FALSE(h->sceneObject()->activeSelf());
}

TEST_F(SlotExplainHelperOldTest, PayTexts) {
    auto* h = helper();
    auto* p = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
    p->m_iPrizeRate = 100;
    // The index is the line type, and the text shows it plus one: 1000 at index 4 reads "5:". The
    // zeros at 0 and 1 produce no line.
    const SlotIntArray row{0, 0, 50, 250, 1000};  // line types 2, 3 and 4
    p->m_iItemPrizes = SlotIntTable(std::vector<SlotIntArray>{row, row});
    p->m_iMixPrizes = SlotIntTable(std::vector<SlotIntArray>{row});
    auto* holder = ui("holder");
    auto* texts = ui("texts", holder);
    // The numbering differs: "item1" belongs to item index 1, but "group1" belongs to mix group
    // index 0. Item 0 has mark 0 in iShowPrizeMarks and gets no text.
    for (const char* n : {"item1", "group1"}) ui("text", ui(n, texts))->add<engine::Label>();
    h->pPrizeMain = p;
    h->iItemCount = 2;
    h->iMixGroupCount = 1;
    h->iShowPrizeMarks = SlotIntArray{0, 1};
    h->initPrizeTexts(holder->transform(), "texts");
    ASSERT_TRUE(h->pPrizeTexts[1]);
    EXPECT_FALSE(h->pPrizeTexts[0]);
    ASSERT_TRUE(h->pMixGroupPrizeTexts[0]);
    // Type 1 divides by the prize rate: 250 / 100 = 2.50. Type 2 also multiplies by the unit bet
    // of 10: 250 / 100 x 10 = 25, here without the counts. Type 0 writes nothing.
    struct Case { int type; std::string textName; std::string expected; } cases[] = {
        {0, "", ""},
        {1, "", "5:X10\n4:X2.50\n3:X0.50"},
        {2, "text", "X100\nX25\nX5"},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that text left by the previous one cannot satisfy the check.
        h->pPrizeTexts[1]->setText("");
        h->pMixGroupPrizeTexts[0]->setText("");
        h->iShowPrizeType = c.type;
        h->iUnitBet = 10;
        h->sItemTextName = c.textName;
        h->showPrizeInfo();
        EXPECT_EQ(h->pPrizeTexts[1]->text(), c.expected) << c.type;
        EXPECT_EQ(h->pMixGroupPrizeTexts[0]->text(), c.expected) << c.type;
    }
    EXPECT_EQ(h->getFormat(1000), "N0");
    EXPECT_EQ(h->getFormat(1005), "N1");
    EXPECT_EQ(h->getFormat(1010), "N2");
    h->initPrizeTexts(holder->transform(), "none");
    EXPECT_GT(logs.count("no pay text none/item1/"), 0);
}

}  // namespace
}  // namespace slotoldtest
