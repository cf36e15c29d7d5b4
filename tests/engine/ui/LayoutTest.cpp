/*
 * Runs the layout groups and the content size fitter on rect transforms and checks where things
 * end up after a frame. The group tests share a 200x50 parent with three children whose preferred
 * sizes come from layout elements; they set group properties, call frame() and read the edges back
 * in the parent's space. Some also query the tracker of driven properties, which shows what a
 * group has taken over and whether it lets go when a child or the group itself drops out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

class LayoutGroups : public uitest::UiFixture {
protected:
    // Three children with preferred widths 10, 20, 30 (heights 5) under a 200x50 group.
    template <class G>
    G* groupWithChildren() {
        // The rect is centred on the parent's origin, x -100 to 100 and y -25 to 25, which all
        // expected edges build on.
        parent = rect("group", {200, 50});
        G* g = parent->sceneObject()->add<G>();
        for (int i = 0; i < 3; ++i) {
            // 7 differs from each preferred size, so a width of 7 after a frame shows that the
            // group left the size alone.
            RectTransform* c = rect("item", {7, 7}, parent);
            auto* le = c->sceneObject()->add<LayoutElement>();
            le->setPreferredWidth(10.0f * static_cast<float>(i + 1));
            le->setPreferredHeight(5);
            kids.push_back(c);
        }
        return g;
    }
    // x of the left edge and the width, in the parent's rect space.
    float left(int i) const {
        RectTransform* c = kids[static_cast<size_t>(i)];
        // localPosition is where the pivot sits; adding the rect's own xMin gives the left edge
        // for whatever pivot the child has.
        return c->localPosition().x + c->rect().xMin();
    }
    float top(int i) const {
        RectTransform* c = kids[static_cast<size_t>(i)];
        return c->localPosition().y + c->rect().yMax();
    }
    float width(int i) const { return kids[static_cast<size_t>(i)]->rect().width; }
    float height(int i) const { return kids[static_cast<size_t>(i)]->rect().height; }

    RectTransform* parent = nullptr;
    std::vector<RectTransform*> kids;
};

TEST_F(LayoutGroups, HorizontalGroupTable) {
    struct Case {
        bool controlWidth, forceExpand;
        TextAnchor align;
        // First case: 190 less two gaps and 60 preferred leaves 120, so 40 more each gives 50, 60,
        // 70. The first child starts at -100 + 4 = -96, the next at -96 + 50 + 5 = -41, the last
        // at -41 + 60 + 5 = 24.
        float lefts[3], widths[3];
        // Controlled children state no minimum, so only padding and gaps count: 10 + 10 = 20.
        // Uncontrolled ones count with their own 7 each, giving 21 + 20 = 41 for both values.
        float minWidth, preferredWidth;
    };
    // Group: 200 wide, padding left 4 right 6, spacing 5 -> inner 190, preferred 4+60+10+6 = 80.
    const Case cases[] = {
        // Preferred widths, surplus 120 spread evenly by the forced flexible 1 each.
        {true, true, TextAnchor::UpperLeft, {-96, -41, 24}, {50, 60, 70}, 20, 80},
        // No flexibility: preferred widths, placed by the alignment.
        {true, false, TextAnchor::UpperLeft, {-96, -81, -56}, {10, 20, 30}, 20, 80},
        {true, false, TextAnchor::UpperRight, {24, 39, 64}, {10, 20, 30}, 20, 80},
        {true, false, TextAnchor::MiddleCenter, {-36, -21, 4}, {10, 20, 30}, 20, 80},
        // Sizes not controlled: children keep 7 and sit in their cells.
        {false, false, TextAnchor::UpperLeft, {-96, -84, -72}, {7, 7, 7}, 41, 41},
    };
    auto* g = groupWithChildren<HorizontalLayoutGroup>();
    g->setPadding({4, 6, 2, 3});
    g->setSpacing(5);
    g->setChildControlHeight(false);
    g->setChildForceExpandHeight(false);
    for (const Case& c : cases) {
        // Undoes the sizes the previous case wrote; the uncontrolled case would otherwise take 10,
        // 20 and 30 as the children's own widths.
        for (RectTransform* k : kids) k->setSizeDelta({7, 7});
        g->setChildControlWidth(c.controlWidth);
        g->setChildForceExpandWidth(c.forceExpand);
        g->setChildAlignment(c.align);
        frame();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(left(i), c.lefts[i], 1e-3) << static_cast<int>(c.align) << " child " << i;
            EXPECT_NEAR(width(i), c.widths[i], 1e-3) << static_cast<int>(c.align) << " child " << i;
        }
        EXPECT_FLOAT_EQ(g->minWidth(), c.minWidth);
        EXPECT_FLOAT_EQ(g->preferredWidth(), c.preferredWidth);
    }
}

TEST_F(LayoutGroups, VerticalGroupStacksFromTheTopAndSkipsIgnoredChildren) {
    auto* g = groupWithChildren<VerticalLayoutGroup>();
    g->setSpacing(2);
    g->setChildForceExpandHeight(false);
    g->setChildForceExpandWidth(false);
    kids[1]->sceneObject()->get<LayoutElement>()->setIgnoreLayout(true);
    frame();
    // Parent top is +25; children 0 and 2 stack: 25..20, 18..13.
    EXPECT_NEAR(top(0), 25, 1e-4);
    EXPECT_NEAR(top(2), 18, 1e-4);
    EXPECT_NEAR(height(2), 5, 1e-4);
    EXPECT_NEAR(width(2), 30, 1e-4);
    // The ignored child adds neither its height nor a gap: 5 + 2 + 5 = 12.
    EXPECT_FLOAT_EQ(g->preferredHeight(), 12);
    // The group records what it drives; an ignored child is left alone.
    const uint32_t placed = kDrivenAnchoredPositionX | kDrivenAnchoredPositionY | kDrivenAnchorMinX |
                            kDrivenAnchorMinY | kDrivenAnchorMaxX | kDrivenAnchorMaxY | kDrivenSizeDeltaX |
                            kDrivenSizeDeltaY;
    EXPECT_EQ(DrivenRectTracker::drivenProperties(*kids[0]), placed);
    EXPECT_EQ(DrivenRectTracker::drivenProperties(*kids[1]), kDrivenNone);
    ASSERT_EQ(DrivenRectTracker::driversOf(*kids[2]).size(), 1u);
    EXPECT_EQ(DrivenRectTracker::driversOf(*kids[2])[0], g);
    // An inactive child leaves the layout too.
    kids[0]->sceneObject()->setActive(false);
    LayoutRebuilder::markLayoutForRebuild(parent);
    frame();
    EXPECT_NEAR(top(2), 25, 1e-4);
    EXPECT_EQ(DrivenRectTracker::drivenProperties(*kids[0]), kDrivenNone);  // inactive: released
    // Disabling the group releases its children at once, with no frame in between.
    g->setEnabled(false);
    EXPECT_EQ(DrivenRectTracker::drivenProperties(*kids[2]), kDrivenNone);
}

TEST_F(LayoutGroups, GridFillsRowsFromTheStartCorner) {
    auto* g = groupWithChildren<GridLayoutGroup>();
    // These two have no layout element; the grid gives every child the cell size, whatever it
    // prefers.
    for (int i = 0; i < 2; ++i) kids.push_back(rect("more", {7, 7}, parent));
    LayoutRebuilder::markLayoutForRebuild(parent);
    g->setCellSize({40, 20});
    g->setSpacing({10, 5});
    g->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->setConstraintCount(2);
    frame();
    // Columns at x -100 and -50, rows at y 25, 0, -25.
    const float lefts[] = {-100, -50, -100, -50, -100};
    const float tops[] = {25, 25, 0, 0, -25};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(left(i), lefts[i], 1e-4) << i;
        EXPECT_NEAR(top(i), tops[i], 1e-4) << i;
        EXPECT_NEAR(width(i), 40, 1e-4);
    }
    // Two columns need 2 * 40 + 10 = 90. Five children make three rows, 3 * 20 + 2 * 5 = 70, which
    // is more than the parent's 50, so the last row hangs below its bottom edge.
    EXPECT_FLOAT_EQ(g->preferredWidth(), 90);
    EXPECT_FLOAT_EQ(g->preferredHeight(), 70);
    g->setStartCorner(GridLayoutGroup::Corner::UpperRight);
    frame();
    // Only the order inside the block flips. The block itself stays at the left, so child 0 lands
    // at -50 and not at the parent's right edge.
    EXPECT_NEAR(left(0), -50, 1e-4);
    EXPECT_NEAR(left(1), -100, 1e-4);
}

TEST_F(LayoutGroups, FitterSizesALabelToItsText) {
    RectTransform* r = rect("label", {10, 10});
    auto* label = r->sceneObject()->add<Label>();
    label->setFontSize(20);
    auto* fit = r->sceneObject()->add<ContentSizeFitter>();
    fit->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    label->setText("abcd");
    frame();
    // ASCII advance 0.5 x 20, line height 1.2 x 20.
    EXPECT_FLOAT_EQ(r->rect().width, 40);
    EXPECT_FLOAT_EQ(r->rect().height, 24);
    // The fitter drives the size alone; anchors and position stay free, unlike for the children of
    // a group.
    EXPECT_EQ(DrivenRectTracker::drivenProperties(*r), kDrivenSizeDeltaX | kDrivenSizeDeltaY);
    label->setText("abcd\nef");
    frame();
    // The widest line is still the first, so the width stays 40 while the second line doubles the
    // height.
    EXPECT_FLOAT_EQ(r->rect().width, 40);
    EXPECT_FLOAT_EQ(r->rect().height, 48);
    // A layout element of higher priority wins over the label.
    auto* le = r->sceneObject()->add<LayoutElement>();
    // The text alone still asks for 40, so a width of 99 can only come from this element.
    le->setPreferredWidth(99);
    frame();
    EXPECT_FLOAT_EQ(r->rect().width, 99);
}

}  // namespace
