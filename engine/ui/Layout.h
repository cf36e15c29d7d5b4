#pragma once
// Layout: elements report sizes, controllers place rect transforms.
//
// A layout element gives min, preferred and flexible sizes per axis (-1 =
// no opinion). For one object, LayoutUtility takes, among its enabled
// elements, the answer of the highest priority that has one (the largest at
// equal priority); preferred is never below min. Images and labels are
// elements (priority 0), LayoutElement overrides them (priority 1 by default).
//
// A rebuild (queued by LayoutRebuilder::markLayoutForRebuild, run in the
// canvas update's layout stage) works from the layout root, the topmost
// ancestor chain of enabled layout groups, in four passes:
//   calculate horizontal inputs (children before parents),
//   set horizontal layout (parents before children; self controllers such as
//   ContentSizeFitter before groups),
//   calculate vertical inputs, set vertical layout.
// Groups place their active children that do not ignore layout by anchoring
// them to the parent's top-left and setting inset and size per axis.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/DrivenRects.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

namespace LayoutUtility {
// axis 0 = horizontal, 1 = vertical.
float getMinSize(const RectTransform& rect, int axis);
float getPreferredSize(const RectTransform& rect, int axis);
float getFlexibleSize(const RectTransform& rect, int axis);
inline float getMinWidth(const RectTransform& r) { return getMinSize(r, 0); }
inline float getPreferredWidth(const RectTransform& r) { return getPreferredSize(r, 0); }
inline float getMinHeight(const RectTransform& r) { return getMinSize(r, 1); }
inline float getPreferredHeight(const RectTransform& r) { return getPreferredSize(r, 1); }
}  // namespace LayoutUtility

// Overrides the sizes of its object; can take the object out of its group's layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool v);
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void setMinWidth(float v) { set(minWidth_, v); }
    void setPreferredWidth(float v) { set(preferredWidth_, v); }
    void setFlexibleWidth(float v) { set(flexibleWidth_, v); }
    void setMinHeight(float v) { set(minHeight_, v); }
    void setPreferredHeight(float v) { set(preferredHeight_, v); }
    void setFlexibleHeight(float v) { set(flexibleHeight_, v); }
    void setLayoutPriority(int v);

    void onEnable() override { setDirty(); }
    void onDisable() override { setDirty(); }

private:
    void set(float& field, float v);
    void setDirty();
    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Base of the groups: padding, alignment and the layout inputs it computed.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a);

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    // Active children with a rect that do not ignore layout, in sibling order
    // (as of the last horizontal input pass).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void setDirty();

    // What this group drives on its children (anchors, position and, when
    // controlled, size, per axis).
    const DrivenRectTracker& tracker() const { return tracker_; }

    void onEnable() override { setDirty(); }
    void onDisable() override {
        tracker_.clear();
        setDirty();
    }
    void onRectChanged() override;

protected:
    void setLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float getStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float getAlignmentOnAxis(int axis) const;
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child to the top-left on `axis` and places it (size < 0 keeps its size).
    void setChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1) const;
    template <class T>
    void setProperty(T& field, T v) {
        if (field == v) return;
        field = v;
        setDirty();
    }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

    mutable DrivenRectTracker tracker_;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { setProperty(spacing_, s); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void setChildForceExpandWidth(bool v) { setProperty(forceExpand_[0], v); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandHeight(bool v) { setProperty(forceExpand_[1], v); }
    bool childControlWidth() const { return control_[0]; }
    void setChildControlWidth(bool v) { setProperty(control_[0], v); }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlHeight(bool v) { setProperty(control_[1], v); }
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool v) { setProperty(reverse_, v); }

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override { calcAlongAxis(1, false); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, false); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override { calcAlongAxis(1, true); }
    void setLayoutHorizontal() override { setChildrenAlongAxis(0, true); }
    void setLayoutVertical() override { setChildrenAlongAxis(1, true); }
};

// Cells of one size; the start corner is 0 upper-left, 1 upper-right,
// 2 lower-left, 3 lower-right.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 v);
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 v);
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { setProperty(startCorner_, c); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis a) { setProperty(startAxis_, a); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { setProperty(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void setConstraintCount(int n) { setProperty(constraintCount_, n < 1 ? 1 : n); }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override {}
    // Places every cell (both axes).
    void setLayoutVertical() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Sizes its own rect to the min or preferred size of its object's elements.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return fit_[0]; }
    void setHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void setVerticalFit(FitMode m);

    void setLayoutHorizontal() override { fitAxis(0); }
    void setLayoutVertical() override { fitAxis(1); }
    void setDirty();

    void onEnable() override { setDirty(); }
    void onDisable() override {
        tracker_.clear();
        setDirty();
    }
    void onRectChanged() override { setDirty(); }

private:
    void fitAxis(int axis);
    DrivenRectTracker tracker_;
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

class LayoutRebuilder {
public:
    // Queues a rebuild from the layout root above `rect` (nothing when no
    // layout controller is involved; ignored while layouts rebuild).
    static void markLayoutForRebuild(RectTransform* rect);
    // Runs the four passes from `rect` now.
    static void forceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
