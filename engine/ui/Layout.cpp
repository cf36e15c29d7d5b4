/*
 * Sizes and places UI rects by running registered layout components over a tree, first for width
 * and then for height. Setters and rect changes reach LayoutRebuilder, which finds the topmost
 * group affected and queues one rebuilder for it; when the canvas reaches its layout stage,
 * performLayout runs from that root. An axis has two passes: inputs are gathered children first,
 * then controllers set sizes and positions from the root down. Groups depend on this order,
 * because the horizontal input pass fills the child list and the totals saved for an axis are read
 * when its children are placed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Works on interfaces as well as component classes, since the dynamic_cast can cross from
// Component to an unrelated base. Disabled, inactive and soon-to-be-destroyed components are left
// out, so turning a component off removes its effect on layout. Results keep component order.
template <class T>
std::vector<T*> enabledOf(const SceneObject& obj) {
    std::vector<T*> out;
    for (size_t i = 0; i < obj.componentCount(); ++i) {
        Component* c = obj.componentAt(i);
        if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

bool hasGroup(const SceneObject& obj) { return !enabledOf<ILayoutGroup>(obj).empty(); }

// One enabled ignorer answering true is enough, whatever the others say.
bool ignoresLayout(const SceneObject& obj) {
    for (ILayoutIgnorer* i : enabledOf<ILayoutIgnorer>(obj))
        if (i->ignoreLayout()) return true;
    return false;
}

// The highest-priority answer (>= 0), the largest at equal priority.
float propertyOf(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
    // A rect without a scene object has no components to ask, so the caller's fallback stands.
    if (!rect.sceneObject()) return fallback;
    float best = fallback;
    int bestPriority = INT_MIN;
    for (ILayoutElement* e : enabledOf<ILayoutElement>(*rect.sceneObject())) {
        float v = (e->*get)();
        // A negative value means the element has no opinion. It is skipped before its priority is
        // looked at, so a high-priority element answering -1 does not hide a lower one answering
        // 40.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

// Inactive children and children without a RectTransform take no space. Children that ignore
// layout are still returned; LayoutGroup filters those itself, so their own subtrees are still
// visited by the control pass.
std::vector<RectTransform*> rectChildrenOf(const Transform& t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t.children())
        if (auto* r = dynamic_cast<RectTransform*>(c))
            if (r->sceneObject() && r->sceneObject()->activeInHierarchy()) out.push_back(r);
    return out;
}

void calculateInputs(RectTransform& rect, bool vertical) {
    SceneObject* obj = rect.sceneObject();
    // Inactive subtrees are skipped, so their elements keep the inputs of their last calculation.
    if (!obj || !obj->activeInHierarchy()) return;
    // Children first: a group's inputs are made of its children's sizes.
    if (hasGroup(*obj))
        for (RectTransform* c : rectChildrenOf(rect)) calculateInputs(*c, vertical);
    for (ILayoutElement* e : enabledOf<ILayoutElement>(*obj)) {
        if (vertical)
            e->calculateLayoutInputVertical();
        else
            e->calculateLayoutInputHorizontal();
    }
}

// Declared ahead because controlLayout and controlAll call each other while descending.
void controlAll(RectTransform& rect, bool vertical);

void controlLayout(RectTransform& rect, bool vertical) {
    SceneObject* obj = rect.sceneObject();
    if (!obj || !obj->activeInHierarchy()) return;
    auto controllers = enabledOf<ILayoutController>(*obj);
    if (controllers.empty()) return;
    // Self controllers resize their own rect, so they must run before groups on the same object,
    // which place children inside that size. The partition is stable, so component order holds
    // within both halves.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return dynamic_cast<ILayoutSelfController*>(c) != nullptr; });
    for (ILayoutController* c : controllers) {
        if (vertical)
            c->setLayoutVertical();
        else
            c->setLayoutHorizontal();
    }
    // Children come after their parent's controllers, as those may have just changed the
    // children's sizes.
    for (RectTransform* c : rectChildrenOf(rect)) controlAll(*c, vertical);
}

void controlAll(RectTransform& rect, bool vertical) {
    // Controllers may sit anywhere below a root without a group of its own
    // (a fitter on a child), so every descendant is visited.
    SceneObject* obj = rect.sceneObject();
    if (!obj || !obj->activeInHierarchy()) return;
    // controlLayout continues the descent itself, hence the return; falling through would visit
    // the children twice.
    if (!enabledOf<ILayoutController>(*obj).empty()) {
        controlLayout(rect, vertical);
        return;
    }
    for (RectTransform* c : rectChildrenOf(rect)) controlAll(*c, vertical);
}

void calculateAll(RectTransform& rect, bool vertical) {
    SceneObject* obj = rect.sceneObject();
    if (!obj || !obj->activeInHierarchy()) return;
    // Below a group, calculateInputs does the descent; without one, the search for layout elements
    // continues here. Either way children are calculated before the rect itself.
    if (!hasGroup(*obj))
        for (RectTransform* c : rectChildrenOf(rect)) calculateAll(*c, vertical);
    calculateInputs(rect, vertical);
}

// Width must be settled before height is calculated, because heights can depend on it: a wrapping
// Label's preferred height and a flexible grid's row count both use the current width. Merging the
// two axes would calculate heights from stale widths.
void performLayout(RectTransform& root) {
    calculateAll(root, false);
    controlAll(root, false);
    calculateAll(root, true);
    controlAll(root, true);
}

// Queue entry for one layout root. It acts in the Layout stage and does nothing in others, and the
// root is looked up again at that point, so a root that has gone since queuing is skipped.
class Rebuilder : public CanvasElement {
public:
    explicit Rebuilder(RectTransform* r) : root(r) {}
    void rebuild(CanvasStage stage) override {
        if (stage != CanvasStage::Layout) return;
        if (RectTransform* r = root.get()) performLayout(*r);
    }
    Transform* elementTransform() const override { return root.get(); }
    Ref<RectTransform> root;
};

// Owns the rebuilders, keyed by the root's instance id, so marking the same root repeatedly hands
// the same element to CanvasUpdate.
std::unordered_map<uint64_t, std::unique_ptr<Rebuilder>>& rebuilders() {
    static std::unordered_map<uint64_t, std::unique_ptr<Rebuilder>> m;
    return m;
}

}  // namespace

// ---- LayoutUtility ----

float LayoutUtility::getMinSize(const RectTransform& rect, int axis) {
    return propertyOf(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, int axis) {
    // Minimum and preferred may come from different components, so the preferred size is raised to
    // the minimum: min 50 with preferred 30 gives 50.
    float min = getMinSize(rect, axis);
    float pref = propertyOf(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    return std::max(min, pref);
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, int axis) {
    return propertyOf(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

// ---- LayoutRebuilder ----

void LayoutRebuilder::markLayoutForRebuild(RectTransform* rect) {
    // Marks made during a layout rebuild are dropped; otherwise the rect changes made by layout
    // itself would queue further rebuilds.
    if (!rect || !rect->sceneObject() || CanvasUpdate::isRebuildingLayout()) return;
    RectTransform* root = rect;
    // Climbs while the direct parent has an enabled group, because a child's size can change the
    // size of each group above it. The first parent without a group ends the climb, even if there
    // is another group higher up.
    for (Transform* p = rect->parent(); p; p = p->parent()) {
        auto* pr = dynamic_cast<RectTransform*>(p);
        if (!pr || !pr->sceneObject() || !hasGroup(*pr->sceneObject())) break;
        root = pr;
    }
    // With no group above and no controller on the rect itself, there is nothing to lay out.
    if (root == rect && enabledOf<ILayoutController>(*rect->sceneObject()).empty()) return;
    auto& m = rebuilders();
    // Entries whose root no longer exists are dropped here, which keeps the map from growing as UI
    // objects come and go.
    std::erase_if(m, [](auto& kv) { return !kv.second->root; });
    auto& slot = m[root->instanceId()];
    if (!slot) slot = std::make_unique<Rebuilder>(root);
    CanvasUpdate::registerLayoutRebuild(slot.get());
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
    // Runs at once without the queue and starts at the given rect; unlike marking, it does not
    // climb to parent groups.
    if (rect) performLayout(*rect);
}

// ---- LayoutElement ----

void LayoutElement::set(float& field, float v) {
    // An unchanged value must not queue a rebuild, so setting the same size each frame costs
    // nothing in layout.
    if (field == v) return;
    field = v;
    setDirty();
}

void LayoutElement::setIgnoreLayout(bool v) {
    if (ignoreLayout_ == v) return;
    ignoreLayout_ = v;
    setDirty();
}

void LayoutElement::setLayoutPriority(int v) {
    if (layoutPriority_ == v) return;
    layoutPriority_ = v;
    setDirty();
}

void LayoutElement::setDirty() {
    // The cast gives null on a plain Transform, which markLayoutForRebuild ignores.
    LayoutRebuilder::markLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::setDirty() { LayoutRebuilder::markLayoutForRebuild(rectTransform()); }

void LayoutGroup::onRectChanged() { setDirty(); }

void LayoutGroup::setPadding(RectOffset p) {
    if (p.left == padding_.left && p.right == padding_.right && p.top == padding_.top && p.bottom == padding_.bottom)
        return;
    padding_ = p;
    setDirty();
}

void LayoutGroup::setChildAlignment(TextAnchor a) { setProperty(childAlignment_, a); }

// Rebuilds the child list that the later steps of both axes reuse, so it must run before them and
// before any derived calculation. Clearing the tracker releases the properties driven last time;
// setChildAlongAxis claims them again for children still in the group.
void LayoutGroup::calculateLayoutInputHorizontal() {
    rectChildren_.clear();
    tracker_.clear();
    if (RectTransform* rt = rectTransform())
        for (RectTransform* c : rectChildrenOf(*rt))
            if (!ignoresLayout(*c->sceneObject())) rectChildren_.push_back(c);
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::getAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Takes the content size without padding and adds the padding itself. With width 200, padding 10
// on both sides, content 60 and centre alignment, the surplus is 200 - 80 = 120 and the start is
// 10 + 60 = 70. Content that is too large gives a negative surplus, so centred content spills over
// both sides.
float LayoutGroup::getStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rt ? rt->rect().size()[axis] : 0;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * getAlignmentOnAxis(axis);
}

// Position is measured from the left or top edge, so y offsets grow downward. A negative size
// means the child keeps its own size: sizeDelta is then not marked as driven and its current value
// is passed back in.
void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    uint32_t driven = axis == 0 ? kDrivenAnchoredPositionX | kDrivenAnchorMinX | kDrivenAnchorMaxX
                                : kDrivenAnchoredPositionY | kDrivenAnchorMinY | kDrivenAnchorMaxY;
    if (size >= 0) driven |= axis == 0 ? kDrivenSizeDeltaX : kDrivenSizeDeltaY;
    tracker_.add(this, &child, driven);
    if (size < 0) size = child.sizeDelta()[axis];
    child.setInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

// ---- horizontal and vertical groups ----

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!control_[axis]) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::getMinSize(child, axis);
        preferred = LayoutUtility::getPreferredSize(child, axis);
        flexible = LayoutUtility::getFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size and are
    // aligned inside it.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float tMin = pad, tPref = pad, tFlex = 0;
    // True on the cross axis: the vertical axis of a horizontal group, or the horizontal axis of a
    // vertical one. There the largest child decides, while along the main axis sizes add up.
    bool alongOther = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        childSizes(*c, axis, mn, pf, fx);
        if (alongOther) {
            tMin = std::max(mn + pad, tMin);
            tPref = std::max(pf + pad, tPref);
            tFlex = std::max(fx, tFlex);
        } else {
            tMin += mn + spacing_;
            tPref += pf + spacing_;
            tFlex += fx;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off. Padding 10 in total,
    // children of 30 and 50 and spacing 5 give 10 + 35 + 55 - 5 = 95. An empty group added no gap
    // and is left with its padding.
    if (!alongOther && !kids.empty()) {
        tMin -= spacing_;
        tPref -= spacing_;
    }
    tPref = std::max(tMin, tPref);
    setLayoutInputForAxis(tMin, tPref, tFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = rt->rect().size()[axis];
    float alignment = getAlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // A copy, so reversing does not disturb the cached child order.
    std::vector<RectTransform*> kids = rectChildren();
    if (reverse_) std::reverse(kids.begin(), kids.end());
    if (alongOther) {
        float inner = size - pad;
        for (RectTransform* c : kids) {
            float mn, pf, fx;
            childSizes(*c, axis, mn, pf, fx);
            // A child without flexibility stops at its preferred size, while a flexible one may
            // fill the space inside the padding. With 100 inside, min 20 and preferred 60, the
            // result is 60, or 100 if flexible.
            float required = math::clamp(inner, mn, fx > 0 ? size : pf);
            float start = getStartOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(*c, axis, start, required);
            } else {
                float inCell = (required - c->sizeDelta()[axis]) * alignment;
                setChildAlongAxis(*c, axis, start + inCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0;
    float surplus = size - totalPreferred(axis);
    // Space beyond the preferred total is shared by flexible weight. If no child is flexible, the
    // whole row or column is shifted by the alignment instead; pad is subtracted there because
    // getStartOffset adds it again.
    if (surplus > 0) {
        if (totalFlexible(axis) == 0)
            pos = getStartOffset(axis, totalPreferred(axis) - pad);
        else
            flexMultiplier = surplus / totalFlexible(axis);
    }
    // Between the minimum and preferred totals, children grow by the same fraction. With totals
    // 100 and 200 and a size of 150 the fraction is 0.5, so a child of 20 to 80 gets 50. Below the
    // minimum it stays 0 and the children overflow. The check avoids dividing by zero when the
    // totals match.
    float minMaxLerp = 0;
    if (totalMin(axis) != totalPreferred(axis))
        minMaxLerp = math::clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        childSizes(*c, axis, mn, pf, fx);
        float childSize = math::lerp(mn, pf, minMaxLerp) + fx * flexMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float inCell = (childSize - c->sizeDelta()[axis]) * alignment;
            setChildAlongAxis(*c, axis, pos + inCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still uses
        // up its share.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    // The base call must come first, as it refreshes the child list that calcAlongAxis sums.
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
}

// ---- grid ----

void GridLayoutGroup::setCellSize(Vector2 v) {
    if (cellSize_.equalsExactly(v)) return;
    cellSize_ = v;
    setDirty();
}

void GridLayoutGroup::setSpacing(Vector2 v) {
    if (spacing_.equalsExactly(v)) return;
    spacing_ = v;
    setDirty();
}

namespace {
// Rounds up, so a partly filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. A
// divisor of zero or less returns the count instead of dividing.
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 7 children have a root of about 2.65, so 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    float step = cellSize_.x + spacing_.x;
    // One spacing is taken off because n cells have n - 1 gaps. With cells of 100, spacing 10,
    // padding 20 and 3 columns this is 20 + 330 - 10 = 340. The flexible input is -1, the value
    // propertyOf treats as no opinion.
    setLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - spacing_.x,
                          pad + step * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = ceilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        float step = cellSize_.x + spacing_.x;
        // One spacing is added to the width because the last cell needs no gap after it: (340 - 20
        // + 10) / 110 fits 3. The extra 0.001 keeps float rounding from losing a column that fits
        // exactly. At least one cell goes in a row, and a step of zero or less puts all children
        // in one.
        int perRow = step <= 0 ? std::max(1, count)
                               : std::max(1, static_cast<int>(std::floor(
                                                 (width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) / step)));
        minRows = ceilDiv(count, perRow);
    }
    float space = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    setLayoutInputForAxis(space, space, -1, 1);
}

// Places children on both axes in this one step, since a flexible grid needs the rect's width and
// height to know how many cells fit.
void GridLayoutGroup::setLayoutVertical() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto& kids = rectChildren();
    int count = static_cast<int>(kids.size());
    if (count == 0) return;
    Vector2 size = rt->rect().size();
    auto fit = [&](int axis) {
        float step = cellSize_[axis] + spacing_[axis];
        float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        if (step <= 0) return count;
        return std::max(1, static_cast<int>(std::floor((size[axis] - pad + spacing_[axis] + 0.001f) / step)));
    };
    int cellsX, cellsY;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = count > cellsX ? ceilDiv(count, cellsX) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = count > cellsY ? ceilDiv(count, cellsY) : 1;
    } else {
        cellsX = fit(0);
        cellsY = fit(1);
    }
    // The remainder picks the right side and the quotient the bottom, so 3 starts at the lower
    // right and mirrors both indexes in the loop below.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = cellsX;
        // Counts the cells really used, so alignment centres the children and not empty columns:
        // room for 5 columns with 3 children gives 3. Mirroring from the far corner uses these
        // counts too.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, ceilDiv(count, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, ceilDiv(count, perMain));
    }
    Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    Vector2 start(getStartOffset(0, required.x), getStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // Child 5 with 3 cells per line lands in column 2, row 1 when filling horizontally, and in
        // column 1, row 2 when filling vertically.
        int px = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        setChildAlongAxis(*kids[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        setChildAlongAxis(*kids[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::setHorizontalFit(FitMode m) {
    if (fit_[0] == m) return;
    fit_[0] = m;
    setDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode m) {
    if (fit_[1] == m) return;
    fit_[1] = m;
    setDirty();
}

void ContentSizeFitter::setDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::markLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void ContentSizeFitter::fitAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Cleared on the horizontal call only, so the vertical call adds to what that one claimed. It
    // happens before the early return, so a fitter switched to Unconstrained lets go of the size
    // it drove.
    if (axis == 0) tracker_.clear();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    tracker_.add(this, rt, axis == 0 ? kDrivenSizeDeltaX : kDrivenSizeDeltaY);
    // Reads the inputs calculated just before on this axis, so a group or text on the same object
    // decides the size.
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::getMinSize(*rt, axis)
                                                : LayoutUtility::getPreferredSize(*rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace engine
