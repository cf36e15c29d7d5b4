/*
 * Drives a scroll view over a long list while keeping cells alive for just a window of the data,
 * the half-open index range from itemTypeStart to itemTypeEnd. Input handlers, scrollbars and the
 * late update move the content; UpdateBounds then measures view and content in the view's local
 * space, and UtItems adds or idles a line at either end. Adding or idling a line at the end the
 * list is laid out from shifts the content back, so visible cells stay put. Positions and
 * scrollbar sizes are estimated from the live cells' average size. Nearly everything depends on
 * list(): without a linked loop list the count is 0 and neither axis scrolls.
 */
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/UIExt/UIList.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace UIExt {

namespace {

bool differs(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() >= 9.99999944e-11f; }
bool differs(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z >= 9.99999944e-11f;
}
bool boxMoved(const UILoopScrollRect::Bounds& a, const UILoopScrollRect::Bounds& b) {
    return differs(a.center, b.center) || differs(a.extents, b.extents);
}
// Rounds up to whole lines: 7 items at 3 per line give 3 lines, and zero or negative counts give
// 0. The divisor must be positive, which perLine() ensures.
int32_t ceilDiv(int32_t a, int32_t b) { return a <= 0 ? 0 : (a + b - 1) / b; }
RectTransform* rectOf(SceneObject* o) { return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr; }

}  // namespace

// ---- settings ----

RectTransform* UILoopScrollRect::viewRect() const {
    // With no viewport assigned, the component's own rect serves as the view.
    if (RectTransform* v = m_Viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void UILoopScrollRect::setViewport(RectTransform* v) {
    m_Viewport = engine::Ref<RectTransform>(v);
    if (auto* self = dynamic_cast<RectTransform*>(transform())) engine::LayoutRebuilder::markLayoutForRebuild(self);
}

void UILoopScrollRect::setHorizontalScrollbar(engine::Scrollbar* s) {
    // The old bar must lose the listener before the reference is replaced, or it would go on
    // scrolling this view. One callback object is created on first use and kept, because removal
    // needs the same one that was added.
    if (auto* old = m_HorizontalScrollbar.get(); old && hListener_) old->onValueChanged.remove(hListener_);
    m_HorizontalScrollbar = engine::Ref<engine::Scrollbar>(s);
    if (!hListener_) hListener_ = engine::Callback<void(float)>([this](float v) { SetNormalizedPosition(v, 0); });
    if (s) s->onValueChanged.add(hListener_);
    if (auto* self = dynamic_cast<RectTransform*>(transform())) engine::LayoutRebuilder::markLayoutForRebuild(self);
}

void UILoopScrollRect::setVerticalScrollbar(engine::Scrollbar* s) {
    if (auto* old = m_VerticalScrollbar.get(); old && vListener_) old->onValueChanged.remove(vListener_);
    m_VerticalScrollbar = engine::Ref<engine::Scrollbar>(s);
    if (!vListener_) vListener_ = engine::Callback<void(float)>([this](float v) { SetNormalizedPosition(v, 1); });
    if (s) s->onValueChanged.add(vListener_);
    if (auto* self = dynamic_cast<RectTransform*>(transform())) engine::LayoutRebuilder::markLayoutForRebuild(self);
}

UIList* UILoopScrollRect::list() const {
    if (UIList* l = uilist.get()) return l;
    // The list links itself when it is created in loop mode; one set up later is found here.
    if (RectTransform* c = m_Content.get())
        if (auto* l = c->sceneObject()->get<UIList>(); l && l->IsLoopMode) return l->loopScrollRect() == this ? l : nullptr;
    return nullptr;
}

// The count lives in the list, not here, so a change to LoopModeCount takes effect at the next
// call.
int32_t UILoopScrollRect::totalCount() const {
    UIList* l = list();
    return l ? l->LoopModeCount : 0;
}

// False without a list. CalculateOffset then returns zero and SetContentAnchoredPosition pins the
// axis, so an unlinked view does not move.
bool UILoopScrollRect::horizontal() const {
    UIList* l = list();
    return l && l->horizontalScroll();
}
bool UILoopScrollRect::vertical() const {
    UIList* l = list();
    return l && l->verticalScroll();
}

int32_t UILoopScrollRect::perLine() const {
    UIList* l = list();
    // A loop list with every item on one line recycles one cell at a time.
    return l && l->maxPerLine > 0 ? l->maxPerLine : 1;
}

// ---- line sizes ----

float UILoopScrollRect::GetSize(RectTransform* cell) const {
    // Length of one line along the scroll direction. Fixed arrangements ignore the cell, which
    // lets RefillCells pass null; sized arrangements need a cell and give 0 without one. The other
    // arrangements give 0 as well.
    UIList* l = list();
    if (!l) return 0;
    using A = UIList::Arrangement;
    switch (l->arrangement) {
        case A::Horizontal: return l->cellHeight + static_cast<float>(l->SpaceHeight);
        case A::Vertical: return l->cellWidth + static_cast<float>(l->SpaceWidth);
        case A::HorizontalAutoCellSize: return cell ? engine::LayoutUtility::getPreferredHeight(*cell) : 0;
        case A::VerticalAutoCellSize: return cell ? engine::LayoutUtility::getPreferredWidth(*cell) : 0;
        default: return 0;
    }
}

// Turns a line length into the content move that hides a line added at the front. A new 100-unit
// row on top pushes the rest down by 100, so the content goes up by {0, 100}; a new column pushes
// right, so it goes left by {-100, 0}.
Vector2 UILoopScrollRect::GetVector(float s) const {
    UIList* l = list();
    if (!l) return {};
    using A = UIList::Arrangement;
    switch (l->arrangement) {
        case A::Horizontal:
        case A::HorizontalAutoCellSize: return {0, s};
        case A::Vertical:
        case A::VerticalAutoCellSize: return {-s, 0};
        default: return {};
    }
}

void UILoopScrollRect::shift(Vector2 v) {
    RectTransform* c = m_Content.get();
    if (!c || (v.x == 0 && v.y == 0)) return;
    c->setAnchoredPosition(c->anchoredPosition() + v);
    // The previous position and the drag origin move along with the content. Otherwise the late
    // update would read the shift as speed, and the next drag event would pull the content back by
    // one line.
    m_PrevPosition += v;
    m_ContentStartPosition += v;
}

void UILoopScrollRect::setData(SceneObject* cell, int32_t index) {
    UIList* l = list();
    if (l && cell && l->onLoopSetData) l->onLoopSetData(cell, index);
}

// ---- the four steps ----

float UILoopScrollRect::NewItemAtEnd() {
    UIList* l = list();
    const int32_t n = totalCount(), p = perLine();
    if (!l || (n >= 0 && itemTypeEnd >= n)) return 0;
    float size = 0;
    // Completes a partly filled last line first: with 3 per line, 7 live cells get 2 more and 6
    // live cells get a full line of 3.
    const int32_t add = p - (l->GetItemCount() % p);
    for (int32_t i = 0; i < add; ++i) {
        SceneObject* cell = l->AddUIListItem();
        if (!cell) break;
        setData(cell, itemTypeEnd);
        // Laid out after each cell, so that sizes and the later content measurement include it.
        l->Reposition();
        size = std::max(size, GetSize(rectOf(cell)));
        ++itemTypeEnd;
        if (itemTypeEnd >= n) break;
    }
    // In reverse direction, growth at the end is what displaces the visible cells, so the
    // compensation happens here rather than in NewItemAtStart.
    if (reverseDirection) shift(GetVector(size) * -1.0f);
    return size;
}

float UILoopScrollRect::DeleteItemAtEnd() {
    UIList* l = list();
    const int32_t n = totalCount(), p = perLine();
    // Nothing is taken from the end while the window still starts within the first line.
    if (!l || (n >= 0 && itemTypeStart < p) || l->GetItemCount() == 0) return 0;
    float size = 0;
    for (int32_t i = 0; i < p; ++i) {
        int32_t last = l->GetItemCount() - 1;
        // Measured before idling: lines of varying size shift by what they held.
        size = std::max(size, GetSize(rectOf(l->GetItemByIndex(last))));
        l->IdleItemByIndex(last);
        l->Reposition();
        --itemTypeEnd;
        // Stops at a line boundary, so a short last line goes alone: with 3 per line and an end
        // index of 8, items 7 and 6 are idled and the end becomes 6.
        if (itemTypeEnd % p == 0 || l->GetItemCount() == 0) break;
    }
    if (reverseDirection) shift(GetVector(size));
    return size;
}

float UILoopScrollRect::NewItemAtStart() {
    UIList* l = list();
    const int32_t n = totalCount(), p = perLine();
    // Needs a whole line of data before the window, which keeps the start index from going below
    // zero.
    if (!l || (n >= 0 && itemTypeStart - p < 0)) return 0;
    float size = 0;
    for (int32_t i = 0; i < p; ++i) {
        // Walks backwards because each cell is put in front of the previous one: from start 6 with
        // 3 per line, items 5, 4 and 3 are added and end up in ascending order.
        --itemTypeStart;
        if (itemTypeStart < n) {
            SceneObject* cell = l->AddUIListItemFront();
            if (!cell) break;
            setData(cell, itemTypeStart);
            l->Reposition();
            size = std::max(size, GetSize(rectOf(cell)));
        }
    }
    if (!reverseDirection) shift(GetVector(size));
    return size;
}

float UILoopScrollRect::DeleteItemAtStart() {
    UIList* l = list();
    const int32_t n = totalCount(), p = perLine();
    // Keeps the front line while the window ends at the last item or one short of it.
    if (!l || (n >= 0 && itemTypeEnd >= n - 1) || l->GetItemCount() == 0) return 0;
    float size = 0;
    for (int32_t i = 0; i < p; ++i) {
        size = std::max(size, GetSize(rectOf(l->GetItemByIndex(0))));
        l->IdleItemByIndex(0);
        l->Reposition();
        ++itemTypeStart;
        if (l->GetItemCount() == 0) break;
    }
    // The remaining cells close up towards the front, so the content moves the opposite way by the
    // size of the removed line.
    if (!reverseDirection) shift(GetVector(size) * -1.0f);
    return size;
}

// Makes at most one add or delete step per end in each call, so a large jump is filled over
// several calls. Returns true if some step reported a size, which tells UpdateBounds to measure
// the content again.
bool UILoopScrollRect::UtItems(const Bounds& view, const Bounds& content) {
    UIList* l = list();
    if (!l) return false;
    using A = UIList::Arrangement;
    float changed = 0;
    auto added = [&](float s) {
        // The delete threshold grows to 1.1 times the largest line added. With 100-unit lines, a
        // line goes once more than 110 units are hidden, leaving over 10 spare, so the add test
        // does not bring it straight back.
        if (s > threshold) threshold = s * 1.1f;
        changed = std::max(changed, s);
    };
    // Taken once, before any step, so the tests for both ends use the same bounds even if the
    // first step changes the list.
    const Vector3 vmin = view.min(), vmax = view.max(), cmin = content.min(), cmax = content.max();
    if (l->arrangement == A::Horizontal || l->arrangement == A::HorizontalAutoCellSize) {
        // Rows run downwards, so the lower edge is the data's end and the upper edge its start.
        // The one-unit margin adds a row just before a gap would show.
        if (vmin.y < cmin.y + 1)
            added(NewItemAtEnd());
        else if (vmin.y > cmin.y + threshold)
            changed = std::max(changed, DeleteItemAtEnd());
        if (vmax.y > cmax.y - 1)
            added(NewItemAtStart());
        else if (vmax.y < cmax.y - threshold)
            changed = std::max(changed, DeleteItemAtStart());
    } else if (l->arrangement == A::Vertical || l->arrangement == A::VerticalAutoCellSize) {
        // Columns run to the right here, so the right edge is the end and the left edge the start.
        if (vmax.x > cmax.x)
            added(NewItemAtEnd());
        else if (vmax.x < cmax.x - threshold)
            changed = std::max(changed, DeleteItemAtEnd());
        if (vmin.x < cmin.x)
            added(NewItemAtStart());
        else if (vmin.x > cmin.x + threshold)
            changed = std::max(changed, DeleteItemAtStart());
    }
    return changed > 0;
}

// ---- refill, refresh, clear ----

int32_t UILoopScrollRect::visibleLinesFor(float lineSize) const {
    UIList* l = list();
    RectTransform* vp = m_Viewport.get() ? m_Viewport.get() : viewRect();
    if (!l || !vp) return 0;
    if (!(lineSize > 0)) {
        // Sized cells give no line size before they exist: measure the template.
        if (RectTransform* t = rectOf(l->TemplateItem.get())) {
            if (l->arrangement == UIList::Arrangement::HorizontalAutoCellSize)
                lineSize = t->rect().height + static_cast<float>(l->SpaceHeight);
            else if (l->arrangement == UIList::Arrangement::VerticalAutoCellSize)
                lineSize = t->rect().width + static_cast<float>(l->SpaceWidth);
        }
    }
    // Written as a negated comparison so that a NaN size also ends here instead of reaching the
    // division.
    if (!(lineSize > 0)) {
        if (horizontal() || vertical())
            LogManager::getInst()->LogWarning("UILoopScrollRect " + name() + ": line size 0, refilling no lines");
        return 0;
    }
    const float extent = vertical() ? vp->rect().height : (horizontal() ? vp->rect().width : 0);
    // Rounded up so the view is covered: 450 units with 100-unit lines need 5 lines.
    return static_cast<int32_t>(std::ceil(extent / lineSize));
}

// Gives the live cells new data in order, counting itemTypeEnd up from where the caller set it, so
// callers must first set it equal to itemTypeStart. Cells beyond the item count are idled. The
// flag decides whether a negative count keeps the cells (true) or idles them all (false).
void UILoopScrollRect::rebindLiveCells(bool checkNonNegative) {
    UIList* l = list();
    const int32_t n = totalCount();
    for (int32_t i = 0; i < l->GetItemCount();) {
        if ((!checkNonNegative || n >= 0) && itemTypeEnd >= n) {
            l->IdleItemByIndex(i);
            // The index stays where it is, since idling takes the cell out and the next one moves
            // into its place.
            continue;
        }
        setData(l->GetItemByIndex(i), itemTypeEnd);
        ++itemTypeEnd;
        ++i;
    }
}

// Moves the window so that startIndex is in it, reusing live cells before adding more. Returns the
// requested item's offset from the first live cell, or -1 when the list is empty and startIndex is
// not negative.
int32_t UILoopScrollRect::RefillCells(int32_t startIndex) {
    UIList* l = list();
    if (!l) return 0;
    StopMovement();
    const int32_t n = totalCount(), p = perLine();
    const int32_t i = std::min(startIndex, n - 1);
    const int32_t s = reverseDirection ? n - i : i;
    const int32_t startLine = s / p;
    const int32_t totalLines = ceilDiv(n, p);
    const int32_t visibleLines = visibleLinesFor(GetSize(nullptr));
    const int32_t firstLine = std::max(0, std::min(totalLines - visibleLines, startLine));
    itemTypeStart = itemTypeEnd = firstLine * p;
    const int32_t result = i - itemTypeStart;
    rebindLiveCells(true);
    // Computed in 64 bits so that a large start plus a full screen cannot overflow before it is
    // capped at the item count.
    const int64_t want = std::min<int64_t>(static_cast<int64_t>(itemTypeStart) + static_cast<int64_t>(p) * visibleLines, n);
    while (itemTypeEnd < want) {
        SceneObject* cell = l->AddUIListItem();
        if (!cell) break;
        setData(cell, itemTypeEnd);
        ++itemTypeEnd;
    }
    // One layout after the whole batch is enough here, because no cell is measured in between.
    l->Reposition();
    if (RectTransform* c = m_Content.get()) {
        Vector2 pos = c->anchoredPosition();
        using A = UIList::Arrangement;
        if (l->arrangement == A::Horizontal || l->arrangement == A::HorizontalAutoCellSize)
            c->setAnchoredPosition({0, pos.y});
        else
            c->setAnchoredPosition({pos.x, 0});
    }
    return result;
}

// Rebinds the visible window to current data without moving the content. Use it when item data
// changed; RefillCells is the one that picks a new start.
void UILoopScrollRect::RefreshCells() {
    UIList* l = list();
    if (!l || !isActiveAndEnabled()) return;
    const int32_t n = totalCount(), p = perLine();
    itemTypeEnd = itemTypeStart;
    rebindLiveCells(false);
    // Rounds the bound cells up to full lines, capped at the count: from start 6 with 7 cells at 3
    // per line, the target is 15, so two more are added if the data has them.
    const int64_t want = std::min<int64_t>(
        static_cast<int64_t>(itemTypeStart) + static_cast<int64_t>(p) * ceilDiv(itemTypeEnd - itemTypeStart, p), n);
    while (itemTypeEnd < want) {
        SceneObject* cell = l->AddUIListItem();
        if (!cell) break;
        setData(cell, itemTypeEnd);
        ++itemTypeEnd;
    }
}

// Resets only the index window. The cells stay in the list, and the next RefillCells binds them
// again.
void UILoopScrollRect::ClearCells() { itemTypeStart = itemTypeEnd = 0; }

void UILoopScrollRect::RegListener(EventTriggerType kind, ScriptFn fn) {
    // The bridge listener is added when no script function is held yet; replacing one function
    // with another reuses it, so the event does not reach the script twice.
    if (kind == EventTriggerType::LoopScrollRectValueChanged && !m_luaFunction) {
        scriptListener_ = engine::Callback<void(Vector2)>([this](Vector2 p) { OnScrollRectValueChanged(p); });
        m_OnValueChanged.add(scriptListener_);
    }
    m_luaFunction = std::move(fn);
}

void UILoopScrollRect::OnScrollRectValueChanged(Vector2 /*position*/) {
    if (!m_luaFunction) return;
    // A script function can outlive its script state, so it is checked before the call.
    if (m_luaFunction.isScript() && !m_luaFunction.script()->valid()) return;
    m_luaFunction(this);
}

// ---- bounds and motion ----

void UILoopScrollRect::UpdateBounds(bool updateItems) {
    RectTransform* vr = viewRect();
    RectTransform* c = m_Content.get();
    if (!vr) return;
    // Centre and half size of the view, in its own local space; content corners are converted into
    // that space below so the two boxes compare directly.
    engine::Rect r = vr->rect();
    m_ViewBounds = {{r.center().x, r.center().y, 0}, {r.width * 0.5f, r.height * 0.5f, 0}};
    if (!c) {
        m_ContentBounds = {};
        return;
    }
    auto measureContent = [&] {
        m_Corners = c->worldCorners();
        Vector3 mn(INFINITY, INFINITY, INFINITY), mx(-INFINITY, -INFINITY, -INFINITY);
        for (const Vector3& w : m_Corners) {
            Vector3 q = vr->inverseTransformPoint(w);
            mn = {std::min(mn.x, q.x), std::min(mn.y, q.y), std::min(mn.z, q.z)};
            mx = {std::max(mx.x, q.x), std::max(mx.y, q.y), std::max(mx.z, q.z)};
        }
        m_ContentBounds = {(mn + mx) * 0.5f, (mx - mn) * 0.5f};
    };
    measureContent();
    // Cells are laid out as they are added, so one new measure sees them.
    if (updateItems && UtItems(m_ViewBounds, m_ContentBounds)) measureContent();
    // Content smaller than the view is widened to the view's size, so that it rests without
    // overscroll. The pivot picks the edge that stays: with a 400 view, 300 content and pivot 0,
    // the centre moves by +50 and the left edge keeps its place.
    Vector3 size = m_ContentBounds.size(), center = m_ContentBounds.center;
    Vector3 excess = m_ViewBounds.size() - size;
    Vector2 pivot = c->pivot();
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size().y;
    }
    m_ContentBounds = {center, size * 0.5f};
}

// Gives the correction that brings the content, after a move by d, back to the view's edge. With a
// view from 0 to 400 and content from 0 to 1000, a move of +30 opens a gap on the left and returns
// -30. Because UpdateBounds makes the content at least as large as the view, both edges of an axis
// cannot be open at once.
Vector2 UILoopScrollRect::CalculateOffset(Vector2 d) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Vector3 cmin = m_ContentBounds.min(), cmax = m_ContentBounds.max();
    const Vector3 vmin = m_ViewBounds.min(), vmax = m_ViewBounds.max();
    if (horizontal()) {
        if (cmin.x + d.x > vmin.x)
            offset.x = vmin.x - (cmin.x + d.x);
        else if (cmax.x + d.x < vmax.x)
            offset.x = vmax.x - (cmax.x + d.x);
    }
    if (vertical()) {
        if (cmax.y + d.y < vmax.y)
            offset.y = vmax.y - (cmax.y + d.y);
        else if (cmin.y + d.y > vmin.y)
            offset.y = vmin.y - (cmin.y + d.y);
    }
    return offset;
}

float UILoopScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize == 0) return 0;
    float sign = over > 0 ? 1.0f : (over < 0 ? -1.0f : 0.0f);
    // Resistance grows with distance and the result stays below the view size: 100 units past the
    // edge of a 400 view come out as about 48.
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

void UILoopScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = m_Content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A locked axis keeps its current value, so callers may pass a full two-axis position.
    if (!horizontal()) position.x = cur.x;
    if (!vertical()) position.y = cur.y;
    if (differs(position, cur)) {
        c->setAnchoredPosition(position);
        // The move may have uncovered space, so cells are recycled at once rather than on the next
        // frame.
        UpdateBounds(true);
    }
}

void UILoopScrollRect::ensureLayout() {
    // Rects follow their values at once here, so a missing pass is done in place.
    if (!m_HasRebuiltLayout && !engine::CanvasUpdate::isRebuildingLayout()) {
        rebuild(engine::CanvasStage::PreLayout);
        rebuild(engine::CanvasStage::PostLayout);
    }
}

void UILoopScrollRect::onInitializePotentialDrag(engine::PointerEvent& e) {
    if (e.button != engine::PointerButton::Left) return;
    // Pressing on a coasting list stops it, even if no drag follows.
    m_Velocity = {};
}

void UILoopScrollRect::onBeginDrag(engine::PointerEvent& e) {
    if (e.button != engine::PointerButton::Left || !isActiveAndEnabled() || !m_Content) return;
    RectTransform* vr = viewRect();
    if (!vr) return;
    UpdateBounds(false);
    // Cleared first so that a failed conversion does not leave the cursor of an earlier drag.
    m_PointerStartLocalCursor = {};
    engine::RectUtil::screenPointToLocalPointInRectangle(*vr, e.position, e.pressEventCamera.get(),
                                                         m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void UILoopScrollRect::onEndDrag(engine::PointerEvent& e) {
    if (e.button != engine::PointerButton::Left) return;
    // The velocity is kept, and the late update carries it on as inertia.
    m_Dragging = false;
}

void UILoopScrollRect::onDrag(engine::PointerEvent& e) {
    if (!m_Dragging || e.button != engine::PointerButton::Left || !isActiveAndEnabled() || !m_Content) return;
    RectTransform* vr = viewRect();
    Vector2 local;
    if (!vr || !engine::RectUtil::screenPointToLocalPointInRectangle(*vr, e.position, e.pressEventCamera.get(), local))
        return;
    UpdateBounds(false);
    // Worked out from the start of the drag rather than from the last event, so small errors do
    // not add up.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // First puts the content exactly at the edge; elastic mode then lets it out again by the
    // damped distance. The offset points back into the view, hence the subtraction.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberScale * RubberDelta(offset.x, m_ViewBounds.size().x);
        if (offset.y != 0) position.y -= rubberScale * RubberDelta(offset.y, m_ViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void UILoopScrollRect::onScroll(engine::PointerEvent& e) {
    if (!isActiveAndEnabled() || !m_Content) return;
    ensureLayout();
    UpdateBounds(false);
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical() && !horizontal()) {
        // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel
        // also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal() && !vertical()) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Just clamped mode is corrected here; an elastic list may overshoot and is pulled back by the
    // late update.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds(false);
}

// Per-frame step: recycle cells, apply spring or inertia, sample the drag speed, then report
// changes. It uses unscaled time, so scrolling goes on while the game's time is slowed or stopped.
void UILoopScrollRect::onLateUpdate() {
    RectTransform* c = m_Content.get();
    if (!c) return;
    ensureLayout();
    UpdateScrollbarVisibility();
    UpdateBounds(true);
    const float dt = engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // A zero step would divide by zero in the drag speed below.
    if (dt > 0) {
        if (!m_Dragging && (differs(offset, {}) || differs(m_Velocity, {}))) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (m_MovementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = m_Velocity[a];
                    position[a] = engine::math::smoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a],
                                                           speed, m_Elasticity, dt);
                    m_Velocity[a] = speed;
                } else if (m_Inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: a rate
                    // of 0.25 over half a second halves the speed. Below 1 unit per second it is
                    // cut to 0, so the list comes to rest.
                    m_Velocity[a] *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(m_Velocity[a]) < 1) m_Velocity[a] = 0;
                    position[a] += m_Velocity[a] * dt;
                } else {
                    m_Velocity[a] = 0;
                }
            }
            if (differs(m_Velocity, {})) {
                if (m_MovementType == MovementType::Clamped) {
                    offset = CalculateOffset(position - c->anchoredPosition());
                    position += offset;
                }
                SetContentAnchoredPosition(position);
            }
        }
        if (m_Dragging && m_Inertia) {
            Vector2 moved = (c->anchoredPosition() - m_PrevPosition) * (1.0f / dt);
            // Smooths the release speed: at 60 frames per second each frame contributes about a
            // sixth, and frames of 0.1 s or longer replace the old value entirely.
            m_Velocity = Vector2::lerp(m_Velocity, moved, engine::math::clamp01(dt * 10));
        }
    }
    if (boxMoved(m_ViewBounds, m_PrevViewBounds) || boxMoved(m_ContentBounds, m_PrevContentBounds) ||
        differs(c->anchoredPosition(), m_PrevPosition)) {
        UpdateScrollbars(offset);
        m_OnValueChanged.invoke(normalizedPosition());
        // Stored after the listeners have run, so a move made by a listener counts as already seen
        // and does not by itself raise the event again next frame.
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = c->anchoredPosition();
    }
}

// ---- positions ----

float UILoopScrollRect::elementSize() const {
    const int32_t live = itemTypeEnd - itemTypeStart;
    if (live <= 0) return 0;
    const float extent = horizontal() ? m_ContentBounds.size().x : m_ContentBounds.size().y;
    return extent / static_cast<float>(live);
}

float UILoopScrollRect::horizontalNormalizedPosition() const {
    const int32_t n = totalCount();
    if (n <= 0 || itemTypeStart >= itemTypeEnd) return 0.5f;
    const_cast<UILoopScrollRect*>(this)->UpdateBounds(false);
    const float e = elementSize(), T = e * static_cast<float>(n);
    // Where the left edge would be if all items existed. With content at -50, 100 per item and a
    // start index of 3 it is -350; for 20 items in a 400 view from 0, the result is 350 / 1600,
    // about 0.22.
    const float offset = m_ContentBounds.min().x - e * static_cast<float>(itemTypeStart);
    const float vw = m_ViewBounds.size().x, vmin = m_ViewBounds.min().x;
    // When everything fits there is no scroll range to divide by, so the answer is one end or the
    // other.
    if (T <= vw) return vmin > offset ? 1.0f : 0.0f;
    return (vmin - offset) / (T - vw);
}

float UILoopScrollRect::verticalNormalizedPosition() const {
    const int32_t n = totalCount();
    if (n <= 0 || itemTypeStart >= itemTypeEnd) return 0.5f;
    const_cast<UILoopScrollRect*>(this)->UpdateBounds(false);
    const float e = elementSize(), T = e * static_cast<float>(n);
    // The first item is at the top, so the hidden part is added above the content. The value runs
    // from 0 at the top to 1 at the bottom.
    const float offset = m_ContentBounds.max().y + e * static_cast<float>(itemTypeStart);
    const float vh = m_ViewBounds.size().y, vmax = m_ViewBounds.max().y;
    if (T <= vh) return offset > vmax ? 1.0f : 0.0f;
    return (offset - vmax) / (T - vh);
}

Vector2 UILoopScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void UILoopScrollRect::setNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Inverse of the two position getters: finds where the estimated full list must lie for the value
// and moves the content by the difference. Does nothing when no cells are live.
void UILoopScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = m_Content.get();
    const int32_t n = totalCount();
    if (!c || n <= 0 || itemTypeStart >= itemTypeEnd) return;
    ensureLayout();
    UpdateBounds(false);
    const float e = elementSize(), T = e * static_cast<float>(n);
    Vector3 local = c->localPosition();
    float target;
    if (axis == 0) {
        const float offset = m_ContentBounds.min().x - e * static_cast<float>(itemTypeStart);
        target = local.x + m_ViewBounds.min().x - value * (T - m_ViewBounds.size().x) - offset;
    } else {
        const float offset = m_ContentBounds.max().y + e * static_cast<float>(itemTypeStart);
        target = local.y - (offset - value * (T - m_ViewBounds.size().y) - m_ViewBounds.max().y);
    }
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        c->setLocalPosition(local);
        // Remaining speed on this axis is dropped, or inertia would carry the content away from
        // the requested position.
        m_Velocity[axis] = 0;
        UpdateBounds(true);
    }
}

void UILoopScrollRect::UpdateScrollbars(Vector2 offset) {
    const int32_t n = totalCount();
    const float live = static_cast<float>(itemTypeEnd - itemTypeStart);
    auto sizeOf = [&](int axis) {
        const float cs = m_ContentBounds.size()[axis];
        if (cs <= 0 || n <= 0) return 1.0f;
        // Visible share of the live cells times their share of all items: a 400 view over 600 of
        // content with 6 of 30 items live gives about 0.13. Overscroll is subtracted, so the
        // handle shrinks while the list is pulled past its edge.
        return engine::math::clamp01((m_ViewBounds.size()[axis] - std::fabs(offset[axis])) / cs * live /
                                     static_cast<float>(n));
    };
    if (auto* h = m_HorizontalScrollbar.get()) {
        h->setSize(sizeOf(0));
        // Set without notifying, because the bar's listener would otherwise call
        // SetNormalizedPosition and move the content again.
        h->setValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (auto* v = m_VerticalScrollbar.get()) {
        v->setSize(sizeOf(1));
        v->setValueWithoutNotify(verticalNormalizedPosition());
    }
}

void UILoopScrollRect::UpdateScrollbarVisibility() {
    auto apply = [](engine::Scrollbar* bar, ScrollbarVisibility vis, bool needed) {
        if (!bar || vis == ScrollbarVisibility::Permanent) return;
        if (bar->sceneObject()->activeSelf() != needed) bar->sceneObject()->setActive(needed);
    };
    apply(m_HorizontalScrollbar.get(), m_HorizontalScrollbarVisibility, hScrollingNeeded());
    apply(m_VerticalScrollbar.get(), m_VerticalScrollbarVisibility, vScrollingNeeded());
}

bool UILoopScrollRect::hScrollingNeeded() const {
    // The content box is at least as large as the view, so fitting content compares equal; the
    // slack absorbs rounding.
    return m_ContentBounds.size().x > m_ViewBounds.size().x + 0.01f;
}
bool UILoopScrollRect::vScrollingNeeded() const {
    return m_ContentBounds.size().y > m_ViewBounds.size().y + 0.01f;
}

void UILoopScrollRect::UpdateCachedData() {
    engine::Transform* self = transform();
    RectTransform* vr = viewRect();
    auto barRect = [](engine::Scrollbar* b) {
        return b ? dynamic_cast<RectTransform*>(b->transform()) : nullptr;
    };
    RectTransform* hr = barRect(m_HorizontalScrollbar.get());
    RectTransform* vbr = barRect(m_VerticalScrollbar.get());
    // The viewport is resized for the bars only if it and the existing bars are direct children. A
    // view that falls back to its own rect fails this test, so it does not resize itself.
    const bool viewIsChild = vr && vr->parent() == self;
    const bool hIsChild = !hr || hr->parent() == self;
    const bool vIsChild = !vbr || vbr->parent() == self;
    const bool allChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand = allChildren && hr && m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allChildren && vbr && m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = hr ? hr->rect().height : 0;
    m_VSliderWidth = vbr ? vbr->rect().width : 0;
}

void UILoopScrollRect::refreshViewAndContent() { UpdateBounds(false); }

void UILoopScrollRect::setLayoutHorizontal() {
    // Releases the rects driven by the previous pass before deciding again which ones to drive.
    m_Tracker.clear();
    UpdateCachedData();
    RectTransform* vr = viewRect();
    if (!vr || (!m_HSliderExpand && !m_VSliderExpand)) return;
    // The viewport fills the view, less the room of each scrollbar that shows.
    m_Tracker.add(this, vr,
                  engine::kDrivenAnchorMinX | engine::kDrivenAnchorMinY | engine::kDrivenAnchorMaxX |
                      engine::kDrivenAnchorMaxY | engine::kDrivenSizeDeltaX | engine::kDrivenSizeDeltaY |
                      engine::kDrivenAnchoredPositionX | engine::kDrivenAnchoredPositionY);
    vr->setAnchorMin({0, 0});
    vr->setAnchorMax({1, 1});
    vr->setSizeDelta({0, 0});
    vr->setAnchoredPosition({0, 0});
    refreshViewAndContent();
    // The vertical bar is tested first, at full size. Narrowing the view can make the horizontal
    // bar necessary, so the bounds are measured again before that test.
    if (m_VSliderExpand && vScrollingNeeded()) {
        vr->setSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), vr->sizeDelta().y});
        refreshViewAndContent();
    }
    if (m_HSliderExpand && hScrollingNeeded()) {
        vr->setSizeDelta({vr->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        refreshViewAndContent();
    }
    // The horizontal bar may have taken the height that made the content fit: 295 units fit a view
    // of 300 but not the 280 left by a 20-unit bar. The zero width delta shows that the vertical
    // bar has not been allowed for yet.
    if (m_VSliderExpand && vScrollingNeeded() && vr->sizeDelta().x == 0 && vr->sizeDelta().y < 0)
        vr->setSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), vr->sizeDelta().y});
}

void UILoopScrollRect::setLayoutVertical() {
    UpdateScrollbarLayout();
    refreshViewAndContent();
}

// Stretches each bar along its side and shortens it by the other bar's thickness and spacing when
// that one is needed, so the two do not overlap in the corner.
void UILoopScrollRect::UpdateScrollbarLayout() {
    if (m_VSliderExpand && m_HorizontalScrollbar)
        if (auto* hr = dynamic_cast<RectTransform*>(m_HorizontalScrollbar->transform())) {
            m_Tracker.add(this, hr,
                          engine::kDrivenAnchorMinX | engine::kDrivenAnchorMaxX | engine::kDrivenSizeDeltaX |
                              engine::kDrivenAnchoredPositionX);
            hr->setAnchorMin({0, hr->anchorMin().y});
            hr->setAnchorMax({1, hr->anchorMax().y});
            hr->setAnchoredPosition({0, hr->anchoredPosition().y});
            const float w = vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0;
            hr->setSizeDelta({w, hr->sizeDelta().y});
        }
    if (m_HSliderExpand && m_VerticalScrollbar)
        if (auto* vbr = dynamic_cast<RectTransform*>(m_VerticalScrollbar->transform())) {
            m_Tracker.add(this, vbr,
                          engine::kDrivenAnchorMinY | engine::kDrivenAnchorMaxY | engine::kDrivenSizeDeltaY |
                              engine::kDrivenAnchoredPositionY);
            vbr->setAnchorMin({vbr->anchorMin().x, 0});
            vbr->setAnchorMax({vbr->anchorMax().x, 1});
            vbr->setAnchoredPosition({vbr->anchoredPosition().x, 0});
            const float h = hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0;
            vbr->setSizeDelta({vbr->sizeDelta().x, h});
        }
}

void UILoopScrollRect::rebuild(engine::CanvasStage stage) {
    if (stage == engine::CanvasStage::PreLayout) UpdateCachedData();
    if (stage == engine::CanvasStage::PostLayout) {
        // Measures without recycling, so no cells are added or idled in the middle of a layout
        // pass. The values stored below become the baseline for the next late update, which then
        // does not report the first layout as a scroll.
        UpdateBounds(false);
        UpdateScrollbars({});
        if (RectTransform* c = m_Content.get()) m_PrevPosition = c->anchoredPosition();
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_HasRebuiltLayout = true;
    }
}

// ---- life cycle ----

void UILoopScrollRect::onEnable() {
    engine::CanvasUpdate::registerLayoutRebuild(this);
    if (auto* h = m_HorizontalScrollbar.get(); h && hListener_) {
        // Removed before being added, since the setter may already have attached it and a second
        // copy would handle each change twice.
        h->onValueChanged.remove(hListener_);
        h->onValueChanged.add(hListener_);
    }
    if (auto* v = m_VerticalScrollbar.get(); v && vListener_) {
        v->onValueChanged.remove(vListener_);
        v->onValueChanged.add(vListener_);
    }
}

void UILoopScrollRect::onDisable() {
    if (auto* h = m_HorizontalScrollbar.get(); h && hListener_) h->onValueChanged.remove(hListener_);
    if (auto* v = m_VerticalScrollbar.get(); v && vListener_) v->onValueChanged.remove(vListener_);
    engine::CanvasUpdate::unregister(this);
    // Makes ensureLayout run the layout steps again after the view is re-enabled, if the canvas
    // has not done so by then.
    m_HasRebuiltLayout = false;
    m_Tracker.clear();
    m_Velocity = {};
    m_Dragging = false;
    if (auto* self = dynamic_cast<RectTransform*>(transform())) engine::LayoutRebuilder::markLayoutForRebuild(self);
}

void UILoopScrollRect::onDestroy() {
    engine::CanvasUpdate::unregister(this);
    // Lets go of the script function; a late change event then returns early in
    // OnScrollRectValueChanged.
    m_luaFunction.reset();
}

}  // namespace UIExt
