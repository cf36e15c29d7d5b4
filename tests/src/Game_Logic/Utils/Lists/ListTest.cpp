/*
 * Checks a UIList from the outside: item naming and pooling, reconciliation, cell layout, fly-in,
 * clip priority and scrolling inside a mask. The fixture builds a 10 by 10 list with one 100 by 50
 * template, and tests add items and then call Reposition or let frame() run the pending layout.
 * Outcomes are read from item positions and active flags as well as from the list's own state,
 * such as mReposition and m_tryAddIndex. Raw pointers are compared to prove that an object was
 * reused, while engine::Ref handles show that one was destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/UIExt/UIList.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using UIExt::UIList;
using A = UIList::Arrangement;

namespace {

class ListTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIList::registerType();
        listRect = rect("List", {10, 10});
        list = listRect->sceneObject()->add<UIList>();
        list->TemplateItem = tpl("Cell", {100, 50});
    }
    SceneObject* tpl(const char* name, Vector2 size) { return rect(name, size)->sceneObject(); }
    // The index must be below GetItemCount: GetItemByIndex gives null outside that range and the
    // result is dereferenced here unchecked.
    RectTransform* rtAt(int i) { return dynamic_cast<RectTransform*>(list->GetItemByIndex(i)->transform()); }
    Vector2 posAt(int i) { return rtAt(i)->anchoredPosition(); }
    // Names come in list order, so comparing the whole vector checks both the numbering and the
    // place of each item.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int i = 0; i < list->GetItemCount(); ++i) out.push_back(list->GetItemByIndex(i)->name());
        return out;
    }
    void fill(int n) {
        for (int i = 0; i < n; ++i) list->AddUIListItem();
    }

    RectTransform* listRect = nullptr;
    UIList* list = nullptr;
};

TEST(ListNames, TemplateNameReadBack) {
    // A suffix is cut when it is an underscore followed by digits alone with some text before it.
    // Cell_12a and Cell_ therefore stay whole, _12 stays because nothing would be left of the
    // name, and A_B_7 loses just its last part.
    const std::pair<const char*, const char*> cases[] = {
        {"Cell_12", "Cell"}, {"Cell_12a", "Cell_12a"}, {"_12", "_12"}, {"Cell_", "Cell_"},
        {"Cell", "Cell"},    {"A_B_7", "A_B"},         {"Cell_007", "Cell"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(UIList::GetRecycledItemTemplateName(in), out) << in;
}

// The counter is not reset by idling, and a reused object gets a new name. The first two items
// take 1001 and 1002, so the same two objects come back as 1003 and 1004, in the order in which
// they were first added.
TEST_F(ListTest, NamesCountOnAndIdleObjectsAreReusedOldestFirst) {
    SceneObject* first = list->AddUIListItem();
    SceneObject* second = list->AddUIListItem();
    EXPECT_EQ(first->name(), "Cell_1001");
    // The template is hidden once items are made from it, so it does not show up beside its own
    // copies.
    EXPECT_FALSE(list->TemplateItem->activeSelf());
    list->IdleAll();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->AddUIListItem(), first);
    EXPECT_EQ(list->AddUIListItem(), second);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cell_1003", "Cell_1004"}));
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(ListTest, MultiTemplatesTakeOnlyTheirOwnIdleItems) {
    list->TemplateItem = nullptr;
    list->MultiTemplateItem = {tpl("A", {10, 10}), tpl("B", {10, 10})};
    SceneObject* a = list->AddMultiItem("A");
    list->AddMultiItem("B");
    // Puts a into the pool while the B item stays live. The next request for B must build a new
    // object, and the one for A at the front must bring a back at index 0.
    list->IdleItemByIndex(0);
    EXPECT_NE(list->AddMultiItem("B"), a);
    EXPECT_EQ(list->AddMultiItemFront("A"), a);
    EXPECT_EQ(list->GetItemByIndex(0), a);
    EXPECT_EQ(list->AddMultiItem("missing"), nullptr);
    EXPECT_EQ(list->AddUIListItem(), nullptr);  // no single template
}

TEST_F(ListTest, OutOfRangeIndexesDoNothing) {
    fill(2);
    // With two items these are one below the range, the first index past the end, and one far
    // beyond it.
    for (int bad : {-1, 2, 1000}) {
        list->IdleItemByIndex(bad);
        list->RemoveItemByIndex(bad);
        EXPECT_EQ(list->GetItemByIndex(bad), nullptr);
    }
    list->RemoveItem(nullptr);
    // The template is a live object but not an item of the list, so the call must leave the count
    // at 2.
    list->RemoveItem(list->TemplateItem.get());
    EXPECT_EQ(list->GetItemCount(), 2);
    // A plain list hands the index back unchanged even when no such item exists; a loop list
    // without rows answers -1 instead.
    EXPECT_EQ(list->SetListItemInMaskCenter(7), 7);
}

TEST_F(ListTest, RemovalsDestroyAtOnce) {
    fill(3);
    // The handles turn false when their object is destroyed, so the checks never touch a dead
    // object as a raw pointer would.
    engine::Ref<SceneObject> a(list->GetItemByIndex(0)), b(list->GetItemByIndex(1));
    list->RemoveItemByIndex(0);
    EXPECT_FALSE(a);
    // The first removal moved the old second item down to index 0, so this call puts b in the pool
    // before RemoveAll runs.
    list->IdleItemByIndex(0);
    list->RemoveAll();
    EXPECT_FALSE(b);  // idle items go too
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_TRUE(list->listIdleItem.empty());
}

// The live items are A, B, A. The first request for A matches index 0 and returns a1; the second
// meets B at index 1, so a new A is inserted there and B moves to 2. Ending the pass destroys what
// lies behind the cursor, here B and the old second A, and sets the cursor back to 0. That second
// A is not searched for, although its template would have matched.
TEST_F(ListTest, ReconciliationKeepsMatchesInsertsBeforeMismatchesAndDropsTheRest) {
    list->TemplateItem = nullptr;
    list->MultiTemplateItem = {tpl("A", {10, 10}), tpl("B", {10, 10})};
    SceneObject* a1 = list->AddMultiItem("A");
    engine::Ref<SceneObject> b(list->AddMultiItem("B"));
    engine::Ref<SceneObject> a2(list->AddMultiItem("A"));
    SceneObject* idle = list->AddMultiItem("A");
    // Leaves a fitting A in the pool, so that the later check can tell a newly built object from a
    // pooled one.
    list->IdleItemByIndex(3);

    EXPECT_EQ(list->TryAddMultiItem("A"), a1);
    SceneObject* fresh = list->TryAddMultiItem("A");
    EXPECT_NE(fresh, idle);  // never from the pool
    EXPECT_EQ(list->GetItemByIndex(1), fresh);
    EXPECT_EQ(list->GetItemByIndex(2), b.get());
    list->EndTryAddUIListItem();
    EXPECT_FALSE(b);
    EXPECT_FALSE(a2);
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->m_tryAddIndex, 0);
}

// One row of the layout table. Positions are anchored positions in item order, with y falling as
// lines go down; size is compared with both the preferred size and the list's own rect. The sized
// rows pass 0 for cw and ch because there the 100 by 50 items supply the cell size.
struct LayoutCase {
    const char* what;
    A arrangement;
    int perLine, items;
    float cw, ch;
    int sw, sh;
    bool lineReverse, colReverse;
    std::vector<Vector2> positions;  // the first ones
    Vector2 size;
};

// In the grid of 7, cells lie 100 + 10 apart across and 50 + 5 apart down, so item 6 opens the
// third line at (0, -110). Gaps count between cells and not after the last one: 3 * 100 + 2 * 10 =
// 320 wide and 3 * 50 + 2 * 5 = 160 high.
TEST_F(ListTest, LayoutTable) {
    // Centred rows grow outwards from the middle, right before left. Three cells give 0, 100,
    // -100, while an even count straddles the middle, so four give -50, 50, -150, 150. Mirroring
    // lines swaps which line comes first, and mirroring cells swaps the order inside each line.
    const LayoutCase cases[] = {
        {"grid of 7", A::Horizontal, 3, 7, 100, 50, 10, 5, false, false,
         {{0, 0}, {110, 0}, {220, 0}, {0, -55}, {110, -55}, {220, -55}, {0, -110}}, {320, 160}},
        {"columns", A::Vertical, 2, 3, 100, 50, 10, 5, false, false, {{0, 0}, {0, -55}, {110, 0}}, {210, 105}},
        {"one line across", A::Horizontal, 0, 3, 100, 50, 0, 0, false, false, {{0, 0}, {100, 0}, {200, 0}}, {300, 50}},
        {"one line down", A::Vertical, 0, 3, 100, 50, 0, 0, false, false, {{0, 0}, {0, -50}, {0, -100}}, {100, 150}},
        {"centre 3", A::HorizontalCenter, 3, 3, 100, 50, 0, 0, false, false, {{0, 0}, {100, 0}, {-100, 0}}, {300, 50}},
        {"centre 4", A::HorizontalCenter, 0, 4, 100, 50, 0, 0, false, false,
         {{-50, 0}, {50, 0}, {-150, 0}, {150, 0}}, {400, 50}},
        {"centre column 3", A::VerticalCenter, 0, 3, 100, 50, 0, 0, false, false, {{0, 0}, {0, -50}, {0, 50}}, {100, 150}},
        {"empty", A::Horizontal, 3, 0, 100, 50, 10, 5, false, false, {}, {0, 0}},
        {"rows mirrored", A::Horizontal, 2, 4, 100, 50, 0, 0, true, false,
         {{0, -50}, {100, -50}, {0, 0}, {100, 0}}, {200, 100}},
        {"cells mirrored", A::Horizontal, 2, 4, 100, 50, 0, 0, false, true,
         {{100, 0}, {0, 0}, {100, -50}, {0, -50}}, {200, 100}},
        {"sized flow", A::HorizontalAutoCellSize, 2, 3, 0, 0, 10, 5, false, false,
         {{0, 0}, {110, 0}, {0, -55}}, {210, 105}},
        {"sized columns", A::VerticalAutoCellSize, 2, 3, 0, 0, 10, 5, false, false,
         {{0, 0}, {0, -55}, {110, 0}}, {210, 105}},
    };
    for (const auto& c : cases) {
        // One list serves the whole table, so items from the row before must go and each setting
        // below is written again.
        list->RemoveAll();
        list->arrangement = c.arrangement;
        list->maxPerLine = c.perLine;
        list->cellWidth = c.cw;
        list->cellHeight = c.ch;
        list->SpaceWidth = c.sw;
        list->SpaceHeight = c.sh;
        list->PerLineReverse = c.lineReverse;
        list->PerColReverse = c.colReverse;
        fill(c.items);
        list->Reposition();
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_FLOAT_EQ(posAt(static_cast<int>(i)).x, c.positions[i].x) << c.what << " item " << i;
            EXPECT_FLOAT_EQ(posAt(static_cast<int>(i)).y, c.positions[i].y) << c.what << " item " << i;
        }
        EXPECT_FLOAT_EQ(list->preferredWidth(), c.size.x) << c.what;
        EXPECT_FLOAT_EQ(list->preferredHeight(), c.size.y) << c.what;
        // Reposition also resizes the list's rect to the laid-out size, which for the empty row
        // means shrinking to 0 by 0.
        EXPECT_FLOAT_EQ(listRect->rect().width, c.size.x) << c.what;
        EXPECT_FLOAT_EQ(listRect->rect().height, c.size.y) << c.what;
    }
}

// Under CellSnap a hand-set position survives Reposition, and the rect keeps its initial width of
// 10 instead of growing to fit the items.
TEST_F(ListTest, CellSnapMovesNothing) {
    list->arrangement = A::CellSnap;
    fill(2);
    rtAt(1)->setAnchoredPosition({37, -3});
    list->Reposition();
    EXPECT_EQ(posAt(1), Vector2(37, -3));
    EXPECT_FLOAT_EQ(listRect->rect().width, 10);
}

// Adding items just raises mReposition; the next frame does the layout, clears the flag and
// disables the component. A later change has to enable it again, or the new layout would not run.
TEST_F(ListTest, LayoutRunsOnTheNextFrameAndAnIdleListSleeps) {
    list->arrangement = A::Horizontal;
    list->maxPerLine = 3;
    list->cellWidth = 100;
    list->cellHeight = 50;
    fill(4);
    EXPECT_TRUE(list->mReposition);
    frame();
    EXPECT_FALSE(list->mReposition);
    EXPECT_EQ(posAt(3), Vector2(0, -50));
    EXPECT_FALSE(list->enabled());
    list->IdleItemByIndex(0);
    EXPECT_TRUE(list->enabled());
    // A layout element stays enabled so the engine's layout keeps reading it.
    list->IsLayoutElement = true;
    frame();
    frame();
    EXPECT_TRUE(list->enabled());
    // Three items are left after one was idled, so they fill a single line of 3 * 100 by 50.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::getPreferredHeight(*listRect), 50);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::getPreferredWidth(*listRect), 300);
}

TEST_F(ListTest, HiddenItemsTakeNoCellUnlessAsked) {
    list->maxPerLine = 0;
    list->cellWidth = 100;
    fill(3);
    // The middle item is switched off but stays in the list. While hideInactive is on, item 2
    // moves up into the second cell at x = 100; with it off, the gap is kept and item 2 stands at
    // 200.
    list->GetItemByIndex(1)->setActive(false);
    list->Reposition();
    EXPECT_FLOAT_EQ(posAt(2).x, 100);
    list->hideInactive = false;
    list->Reposition();
    EXPECT_FLOAT_EQ(posAt(2).x, 200);
}

TEST_F(ListTest, AllChildrenSortedByName) {
    list->RepositionAllChildren = true;
    list->sorting = UIList::Sorting::Alphabetic;
    list->maxPerLine = 0;
    list->cellWidth = 10;
    // These children are not made by the list's add calls, so it is RepositionAllChildren that
    // brings them into the layout. They are created in reverse order so that sorting has something
    // to change.
    rect("b", {5, 5}, listRect);
    rect("a", {5, 5}, listRect);
    list->Reposition();
    auto kids = list->GetChildList();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0]->sceneObject()->name(), "a");
    EXPECT_FLOAT_EQ(kids[1]->anchoredPosition().x, 10);
}

// FlyIn hides the items and then shows one per delay. At 0.25 s a frame and a delay of 0.5 s, the
// first appears on the first frame and another on every second frame after it, which gives 1, 1,
// 2, 2, 3 and then no change.
TEST_F(ListTest, FlyInRevealsOneItemPerDelayOnGameTime) {
    fill(3);
    // Runs the layout that fill left pending, so that it does not mix with the fly-in frames.
    frame();
    list->FlyIn("", "", 0.5f);
    EXPECT_FALSE(list->GetItemByIndex(0)->activeSelf());
    std::string seen;
    for (int f = 0; f < 8; ++f) {
        frame(0.25);
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += list->GetItemByIndex(i)->activeSelf() ? 1 : 0;
        seen += static_cast<char>('0' + shown);
    }
    EXPECT_EQ(seen, "11223333");
    EXPECT_EQ(list->m_iFlyIndex, 3);
    EXPECT_FALSE(list->enabled());
}

TEST_F(ListTest, AddingEndsAFlyInAndShowsEverything) {
    fill(2);
    list->FlyIn("", "", 1.0f);
    list->AddUIListItem();
    // A start time of 0 marks that no fly-in is running, so later frames have nothing left to
    // reveal.
    EXPECT_EQ(list->m_fStarTime, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->GetItemByIndex(i)->activeSelf());
}

TEST_F(ListTest, ThePriorityOfTwoClipsDecidesWhichOneShows) {
    // Hides the fixture's fill(int) inside this test. The curve is constant over the whole second,
    // so fillAmount tells at any moment which clip has the upper hand.
    auto fill = [](const char* name, float v) {
        auto c = std::make_shared<engine::ClipData>();
        c->name = name;
        c->length = 1;
        c->curves.push_back({"", "Image", "fillAmount", engine::Curve::constant(v)});
        return c;
    };
    struct Case {
        int glowPriority, dimPriority;
        float shown;
    };
    // Glow is played first, dim second. Dim plays on the default layer before it
    // takes its priority, so it stops a glow still on that layer.
    const Case cases[] = {{1, 0, 0.8f}, {2, 1, 0.8f}, {1, 2, 0.2f}, {0, 1, 0.2f}, {0, 0, 0.2f}};
    for (const Case& c : cases) {
        // Each case gets a new object, so no clip or layer from the case before can affect it.
        auto* item = rect("item", {10, 10})->sceneObject();
        auto* image = item->add<engine::Image>();
        auto* clips = item->add<engine::ClipPlayer>();
        clips->playAutomatically = false;
        clips->addClip(fill("glow", 0.8f));
        clips->addClip(fill("dim", 0.2f));
        UIList::PlayAnimation(item, "glow", c.glowPriority);
        UIList::PlayAnimation(item, "dim", c.dimPriority);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.shown) << c.glowPriority << c.dimPriority;  // sampled at once
        frame(0.1);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.shown) << c.glowPriority << c.dimPriority;
        // A glow with its own priority keeps playing even when it is covered: with priorities 1
        // and 2 the image shows 0.2 from dim while glow still runs.
        EXPECT_EQ(clips->isPlaying("glow"), c.glowPriority != 0) << c.glowPriority << c.dimPriority;
    }
}

TEST_F(ListTest, ScrollsAnItemToTheStartOfTheMask) {
    RectTransform* mask = rect("Mask", {100, 200});
    mask->sceneObject()->add<engine::RectClipper>();
    listRect->transform()->setParent(mask, false);
    list->maxPerLine = 1;
    list->cellHeight = 50;
    fill(10);  // 500 high in a 200 mask
    list->Reposition();
    // Item 2 starts at 2 * 50 = 100. Item 9 starts at 450, but the list can move no further than
    // 500 - 200 = 300 before its end would leave the mask.
    const std::pair<int, float> cases[] = {{0, 0}, {2, 100}, {9, 300}};
    for (auto [index, y] : cases) {
        EXPECT_EQ(list->SetListItemInMaskCenter(index), index);
        EXPECT_FLOAT_EQ(list->GetPosY(), y) << index;
    }
}

}  // namespace
