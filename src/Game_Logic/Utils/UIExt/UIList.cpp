/*
 * Keeps a list of item objects cloned from templates and places them in rows, columns or centred
 * lines. Changes to listItem go through requestLayout, which sets mReposition and enables the
 * component; the next onUpdate runs Reposition, which places the items, sizes the container and
 * notifies the masks. Unless IsLayoutElement is set, the component switches itself off when no
 * work is left. Retired items wait in listIdleItem for addFrom to reuse, and a fly-in reveals
 * items over time from the same onUpdate. In loop mode the list is linked with a UILoopScrollRect
 * among its parents.
 */
#include "Game_Logic/Utils/UIExt/UIList.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/Utils/UIExt/UIFastMask.h"
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UILoopScrollRect.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Particles.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClipper.h"
#include "engine/ui/ScrollView.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

namespace UIExt {

namespace {

RectTransform* rectOf(SceneObject* o) { return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr; }

bool hasComponentNamed(SceneObject* o, std::string_view type) {
    for (size_t i = 0; i < o->componentCount(); ++i)
        if (auto* c = o->componentAt(i); c && c->typeName() == type) return true;
    return false;
}

// The script data component belongs to the scripts' UI layer; it is added by
// name so the list works (without it) where that layer is not registered.
void ensureUIData(SceneObject* item) {
    if (engine::isComponentType("UIData") && !hasComponentNamed(item, "UIData")) item->add("UIData");
}

void hideIfActive(SceneObject* o) {
    if (o && o->activeSelf()) o->setActive(false);
}

// Preferred size when asked and available, else the rect's size.
Vector2 measure(RectTransform* rt, bool preferLayout) {
    if (preferLayout)
        for (size_t i = 0; i < rt->sceneObject()->componentCount(); ++i)
            if (dynamic_cast<engine::ILayoutElement*>(rt->sceneObject()->componentAt(i)))
                return {engine::LayoutUtility::getPreferredWidth(*rt), engine::LayoutUtility::getPreferredHeight(*rt)};
    return rt->rect().size();
}

// With both anchors and the pivot on one point, anchoredPosition runs from that point of the
// parent to the same point of the item: (0, 1) for top left, (0.5, 0.5) for centre.
void placeTopLeftOrCentre(RectTransform* rt, Vector2 v) {
    rt->setAnchorMin(v);
    rt->setAnchorMax(v);
    rt->setPivot(v);
}

}  // namespace

// The vertical arrangements fill a column downwards and start the next one to its right, so once
// maxPerLine wraps them it is the width that grows. verticalScroll is the counterpart for rows.
bool UIList::horizontalScroll() const {
    return arrangement == Arrangement::Vertical || arrangement == Arrangement::VerticalCenter ||
           arrangement == Arrangement::VerticalAutoCellSize;
}
bool UIList::verticalScroll() const {
    return arrangement == Arrangement::Horizontal || arrangement == Arrangement::HorizontalCenter ||
           arrangement == Arrangement::HorizontalAutoCellSize;
}

// Undoes the naming of prepareItem by cutting the last separator and the digits after it. A name
// with no separator, nothing before it, or a non-digit after it is returned unchanged.
std::string UIList::GetRecycledItemTemplateName(const std::string& name) {
    size_t at = name.rfind(RecycledItemIdSeparator);
    if (at == std::string::npos || at == 0 || at + 1 >= name.size()) return name;
    for (size_t i = at + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return name;
    return name.substr(0, at);
}

// ---- life cycle ----

void UIList::onCreate() {
    rectTrans = engine::Ref<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    hideTemplates();
    // Called for its side effect of linking the scroll rectangle and this list to each other.
    if (IsLoopMode) loopScrollRect();
}

void UIList::onStart() {
    // The masks are looked up before Reposition, which has to notify them. References already
    // assigned are kept.
    if (!fastMask) fastMask = engine::Ref<UIFastMask>(sceneObject()->getInParent<UIFastMask>(true));
    if (!gradientMask) gradientMask = engine::Ref<UIGradientMask>(sceneObject()->getInParent<UIGradientMask>(true));
    if (mReposition) Reposition();
}

void UIList::onUpdate() {
    if (mReposition) {
        Reposition();
        if (auto* r = rectTrans.get()) engine::LayoutRebuilder::markLayoutForRebuild(r);
    }
    // Without a fly-in, or with its last item shown, nothing is left to do per frame;
    // requestLayout and FlyIn enable the component again. The rest of this call still runs.
    if (!IsLayoutElement && (m_fStarTime == 0 || m_iFlyIndex == GetItemCount())) setEnabled(false);
    // IdleAll retires items without hiding them, so they are hidden here. Items reused before this
    // point have left the idle list and are spared an off and on switch.
    for (auto& idle : listIdleItem) hideIfActive(idle.get());
    advanceFlyIn();
}

void UIList::onDestroy() {
    onLoopSetData.reset();
    m_luaFunction.reset();
}

void UIList::hideTemplates() {
    hideIfActive(TemplateItem.get());
    for (auto& t : MultiTemplateItem) hideIfActive(t.get());
}

UILoopScrollRect* UIList::loopScrollRect() {
    if (!IsLoopMode) return nullptr;
    // Searches from the parent upwards, so a scroll rectangle on the list's own object is not
    // picked. The result is cached; while none is found, each call in loop mode tries again.
    if (!parentLoopScrollRect && sceneObject()) {
        engine::Transform* up = transform() ? transform()->parent() : nullptr;
        if (auto* v = up ? up->sceneObject()->getInParent<UILoopScrollRect>(true) : nullptr) {
            parentLoopScrollRect = engine::Ref<UILoopScrollRect>(v);
            v->uilist = engine::Ref<UIList>(this);
        }
    }
    return parentLoopScrollRect.get();
}

// ---- creation ----

SceneObject* UIList::takeIdle(const std::string& templateName, bool anyTemplate) {
    // Takes the first spare item that fits and drops references to destroyed objects on the way.
    // With anyTemplate the name is ignored.
    for (auto it = listIdleItem.begin(); it != listIdleItem.end();) {
        SceneObject* o = it->get();
        if (!o) {
            it = listIdleItem.erase(it);  // destroyed from outside
            continue;
        }
        if (anyTemplate || GetRecycledItemTemplateName(o->name()) == templateName) {
            listIdleItem.erase(it);
            return o;
        }
        ++it;
    }
    return nullptr;
}

// Callers raise uid first, so a uid of 5 gives the suffix 1005. The template part of the name is
// what takeIdle and tryAdd match later. Activation comes last, once parent and name are in place.
void UIList::prepareItem(SceneObject* item, const std::string& templateName) {
    ensureUIData(item);
    item->transform()->setParent(transform(), false);
    item->setName(templateName + RecycledItemIdSeparator + std::to_string(uid + 1000));
    item->setActive(true);
}

SceneObject* UIList::addFrom(SceneObject* tpl, Place place, bool anyIdle) {
    if (!tpl) return nullptr;
    ++uid;
    hideIfActive(tpl);
    SceneObject* item = takeIdle(tpl->name(), anyIdle);
    if (!item) item = engine::instantiate(*tpl);
    prepareItem(item, tpl->name());
    engine::Ref<RectTransform> rt(rectOf(item));
    if (place == Place::Front)
        listItem.insert(listItem.begin(), rt);
    else
        listItem.push_back(rt);
    requestLayout();
    // Runs after the insertion, so a fly-in cut short treats the new item like the others.
    StopFlyIn();
    return item;
}

// One template serves these two methods, so any idle item will do and is renamed on reuse; the
// multi-template variants must match by name.
SceneObject* UIList::AddUIListItem() { return addFrom(TemplateItem.get(), Place::Back, true); }
SceneObject* UIList::AddUIListItemFront() { return addFrom(TemplateItem.get(), Place::Front, true); }
SceneObject* UIList::AddMultiItem(const std::string& name) {
    return addFrom(GetMultiTemplateItem(name), Place::Back, false);
}
SceneObject* UIList::AddMultiItemFront(const std::string& name) {
    SceneObject* item = addFrom(GetMultiTemplateItem(name), Place::Front, false);
    if (item) markMaskStructure();
    return item;
}

SceneObject* UIList::GetMultiTemplateItem(const std::string& name) const {
    for (auto& t : MultiTemplateItem)
        if (t && t->name() == name) return t.get();
    return nullptr;
}

// One step of a refill pass that keeps fitting items. With a list of A, B and requests for A, C,
// the first call returns A, the second finds B in the way and inserts C before it, and
// EndTryAddUIListItem then destroys B. Idle items are not used here.
SceneObject* UIList::tryAdd(SceneObject* tpl) {
    if (!tpl) return nullptr;
    StopFlyIn();
    // The cursor moves on whether the item is reused or created; a null template has already
    // returned and leaves it in place.
    int32_t at = m_tryAddIndex++;
    if (at >= 0 && at < GetItemCount()) {
        RectTransform* rt = listItem[static_cast<size_t>(at)].get();
        if (rt && GetRecycledItemTemplateName(rt->sceneObject()->name()) == tpl->name()) return rt->sceneObject();
    }
    ++uid;
    hideIfActive(tpl);
    SceneObject* item = engine::instantiate(*tpl);
    prepareItem(item, tpl->name());
    size_t pos = static_cast<size_t>(std::clamp(at, 0, GetItemCount()));
    listItem.insert(listItem.begin() + static_cast<std::ptrdiff_t>(pos), engine::Ref<RectTransform>(rectOf(item)));
    requestLayout();
    return item;
}

SceneObject* UIList::TryAddUIListItem() { return tryAdd(TemplateItem.get()); }
SceneObject* UIList::TryAddMultiItem(const std::string& name) { return tryAdd(GetMultiTemplateItem(name)); }

// Closes the pass: items from the cursor on were not asked for and are destroyed. The reset to 0
// lets the next pass start at the front. Called without a preceding TryAdd step, this empties the
// list.
void UIList::EndTryAddUIListItem() {
    size_t from = static_cast<size_t>(std::clamp(m_tryAddIndex, 0, GetItemCount()));
    for (size_t i = from; i < listItem.size(); ++i)
        if (auto* rt = listItem[i].get()) engine::destroyNow(rt->sceneObject());
    listItem.erase(listItem.begin() + static_cast<std::ptrdiff_t>(from), listItem.end());
    requestLayout();
    m_tryAddIndex = 0;
}

// ---- removal ----

void UIList::IdleItemByIndex(int32_t index) {
    if (index < 0 || index >= GetItemCount()) return;
    auto it = listItem.begin() + index;
    if (RectTransform* rt = it->get()) {
        SceneObject* o = rt->sceneObject();
        hideIfActive(o);
        listIdleItem.emplace_back(o);
    }
    listItem.erase(it);
    requestLayout();
}

void UIList::IdleAll() {
    for (auto& r : listItem)
        if (RectTransform* rt = r.get()) listIdleItem.emplace_back(rt->sceneObject());
    listItem.clear();
    requestLayout();
}

// Searches listItem, so an idle item or a foreign object is left alone. The entry is erased before
// the object is destroyed, so code run by the destruction does not meet it in the list.
void UIList::RemoveItem(SceneObject* obj) {
    if (!obj) return;
    for (auto it = listItem.begin(); it != listItem.end(); ++it)
        if (it->get() && (*it)->sceneObject() == obj) {
            listItem.erase(it);
            engine::destroyNow(obj);
            requestLayout();
            return;
        }
}

void UIList::RemoveItemByIndex(int32_t index) {
    if (index < 0 || index >= GetItemCount()) return;
    auto it = listItem.begin() + index;
    SceneObject* o = it->get() ? (*it)->sceneObject() : nullptr;
    listItem.erase(it);
    if (o) engine::destroyNow(o);
    requestLayout();
}

void UIList::RemoveAll() {
    // Both lists are moved out and cleared first, so code run by the destruction sees empty lists
    // instead of half-destroyed entries.
    auto items = std::move(listItem);
    auto idle = std::move(listIdleItem);
    listItem.clear();
    listIdleItem.clear();
    for (auto& r : items)
        if (r) engine::destroyNow(r->sceneObject());
    for (auto& o : idle)
        if (o) engine::destroyNow(o.get());
    requestLayout();
}

SceneObject* UIList::GetItemByIndex(int32_t index) const {
    if (index < 0 || index >= GetItemCount()) return nullptr;
    RectTransform* rt = listItem[static_cast<size_t>(index)].get();
    return rt ? rt->sceneObject() : nullptr;
}

// Compares characters, not numbers. The 1000 added to uid gives suffixes an equal length for a
// while, so 1009 sorts before 1010, but 10000 sorts before 9999.
int UIList::SortByName(RectTransform* a, RectTransform* b) {
    return a->sceneObject()->name().compare(b->sceneObject()->name());
}
int UIList::SortHorizontal(RectTransform* a, RectTransform* b) {
    float x = a->localPosition().x, y = b->localPosition().x;
    return x < y ? -1 : (x > y ? 1 : 0);
}
// Larger y comes first: y points up, so the topmost item leads.
int UIList::SortVertical(RectTransform* a, RectTransform* b) {
    float x = a->localPosition().y, y = b->localPosition().y;
    return x > y ? -1 : (x < y ? 1 : 0);
}

// Works from the transform's children, not from listItem, so objects parented here by other means
// take part. With hideInactive off, that includes hidden idle items still under this transform.
std::vector<RectTransform*> UIList::GetChildList() const {
    std::vector<RectTransform*> out;
    for (engine::Transform* c : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (!rt || (hideInactive && !rt->sceneObject()->activeSelf())) continue;
        out.push_back(rt);
    }
    if (sorting == Sorting::None || arrangement == Arrangement::CellSnap) return out;
    auto by = [&](int (*cmp)(RectTransform*, RectTransform*)) {
        // Stable, so items that compare equal keep their child order.
        std::stable_sort(out.begin(), out.end(), [cmp](RectTransform* a, RectTransform* b) { return cmp(a, b) < 0; });
    };
    switch (sorting) {
        case Sorting::Alphabetic: by(&SortByName); break;
        case Sorting::Horizontal: by(&SortHorizontal); break;
        case Sorting::Vertical: by(&SortVertical); break;
        case Sorting::Custom:
            // The callback wins over the Sort method, which is called through a cast because this
            // method is const.
            if (onCustomSort)
                std::stable_sort(out.begin(), out.end(),
                                 [this](RectTransform* a, RectTransform* b) { return onCustomSort(a, b) < 0; });
            else
                const_cast<UIList*>(this)->Sort(out);
            break;
        default: break;
    }
    return out;
}

// ---- layout ----

void UIList::requestLayout() {
    // The flag alone is not enough: onUpdate, which acts on it, does not run while the component
    // is disabled.
    mReposition = true;
    setEnabled(true);
}

void UIList::SetListReposition(bool immediately) {
    requestLayout();
    // The immediate run clears the flag when it has a rect to work on; the component stays enabled
    // until a later onUpdate turns it off.
    if (immediately) Reposition();
}

void UIList::setRepositionNow(bool on) {
    if (on) requestLayout();
}

std::vector<RectTransform*> UIList::layoutList() const {
    if (RepositionAllChildren) return GetChildList();
    std::vector<RectTransform*> out;
    for (auto& r : listItem)
        if (RectTransform* rt = r.get(); rt && (!hideInactive || rt->sceneObject()->activeSelf())) out.push_back(rt);
    return out;
}

void UIList::Reposition() {
    ResetPosition(layoutList());
    if (auto* m = fastMask.get()) m->SetNeedUt();
    if (auto* g = gradientMask.get()) {
        g->SetNeedUt();
        g->MarkStructureDirty();
    }
}

void UIList::ResetPosition(const std::vector<RectTransform*>& items) {
    RectTransform* self = rectTrans.get();
    if (!self) return;
    // Cleared after the null check, so without a rect the request stays pending.
    mReposition = false;
    if (arrangement == Arrangement::CellSnap) return;
    if (arrangement == Arrangement::HorizontalAutoCellSize || arrangement == Arrangement::VerticalAutoCellSize)
        layoutAuto(items);
    else
        layoutFixed(items);
    // The size is set before mirror, which reads the resulting rect to find the far edges.
    self->setSizeWithCurrentAnchors(engine::RectAxis::Horizontal, m_preferredWidth);
    self->setSizeWithCurrentAnchors(engine::RectAxis::Vertical, m_preferredHeight);
    mirror(items);
}

// col counts places within a line and row counts lines, whichever way the lines run. a and b are
// the distances from one cell to the next, gap included.
void UIList::layoutFixed(const std::vector<RectTransform*>& items) {
    const bool centred = arrangement == Arrangement::HorizontalCenter || arrangement == Arrangement::VerticalCenter;
    const float a = cellWidth + static_cast<float>(SpaceWidth);
    const float b = cellHeight + static_cast<float>(SpaceHeight);
    const int n = static_cast<int>(items.size());
    int col = 0, row = 0, maxCol = 0, maxRow = 0;
    for (int i = 0; i < n; ++i) {
        RectTransform* rt = items[static_cast<size_t>(i)];
        placeTopLeftOrCentre(rt, centred ? Vector2(0.5f, 0.5f) : Vector2(0, 1));
        int lineCount = n;
        // Items in the current line, as the last one may be short. With 7 items and 3 per line,
        // row 2 has 7 - 6 = 1.
        if (maxPerLine > 0) lineCount = (n - row * maxPerLine) >= maxPerLine ? maxPerLine : n - row * maxPerLine;
        // Centred lines grow outwards from the middle. For col 0, 1, 2, 3 the product k * side is
        // -0.5, 0.5, -1.5, 1.5; a line with an odd count is moved by half a step, so three items
        // stand at 0, a and -a.
        const float k = static_cast<float>(col % 2 == 0 ? col + 1 : col);
        const float side = col % 2 == 0 ? -0.5f : 0.5f;
        const bool oddLine = lineCount % 2 == 1;
        Vector2 p;
        switch (arrangement) {
            case Arrangement::Horizontal: p = {static_cast<float>(col) * a, -static_cast<float>(row) * b}; break;
            case Arrangement::Vertical: p = {static_cast<float>(row) * a, -static_cast<float>(col) * b}; break;
            case Arrangement::HorizontalCenter:
                p = {k * a * side + (oddLine ? 0.5f * a : 0), -static_cast<float>(row) * b};
                break;
            default:  // VerticalCenter
                // The sign is turned because y points up: in a line with an odd count col 0 sits
                // in the middle, col 1 below it and col 2 above.
                p = {static_cast<float>(row) * a, -k * b * side - (oddLine ? 0.5f * b : 0)};
                break;
        }
        rt->setAnchoredPosition(p);
        maxCol = std::max(maxCol, col);
        maxRow = std::max(maxRow, row);
        // A maxPerLine below 1 means one line without end.
        if (col + 1 < maxPerLine || maxPerLine < 1) {
            ++col;
        } else {
            col = 0;
            ++row;
        }
    }
    // An empty list has size zero; the formula below would still yield one cell.
    if (n == 0) {
        m_preferredWidth = m_preferredHeight = 0;
        return;
    }
    const bool rows = arrangement == Arrangement::Horizontal || arrangement == Arrangement::HorizontalCenter;
    const int across = rows ? maxCol : maxRow, down = rows ? maxRow : maxCol;
    // There is one gap fewer than there are cells: three columns of 100 with a gap of 10 make 320.
    m_preferredWidth = cellWidth * static_cast<float>(across + 1) + static_cast<float>(SpaceWidth * across);
    m_preferredHeight = cellHeight * static_cast<float>(down + 1) + static_cast<float>(SpaceHeight * down);
}

// x and y are where the next item goes, E is the thickness of the current line, W and H the extent
// so far. y runs negative downwards, so subtracting it adds the height already used.
void UIList::layoutAuto(const std::vector<RectTransform*>& items) {
    const bool flowRight = arrangement == Arrangement::HorizontalAutoCellSize;
    float x = 0, y = 0, W = 0, H = 0, E = 0;
    const size_t n = items.size();
    // Counts from 1 so that the remainder is 0 on the last item of a line; the final item opens no
    // new line.
    for (size_t i = 1; i <= n; ++i) {
        RectTransform* rt = items[i - 1];
        placeTopLeftOrCentre(rt, {0, 1});
        rt->setAnchoredPosition({x, y});
        Vector2 s = measure(rt, RepositionWithLayoutElement);
        const bool lineEnd = maxPerLine >= 1 && i % static_cast<size_t>(maxPerLine) == 0 && i != n;
        if (flowRight) {
            // Items of 50 by 20 and 30 by 40 with SpaceWidth 5 put the second at x 55 and make W
            // 85. The line becomes 40 thick, and the next one starts below that plus SpaceHeight.
            E = std::max(E, s.y);
            H = std::max(H, E - y);
            W = std::max(W, x + s.x);
            if (lineEnd) {
                y -= E + static_cast<float>(SpaceHeight);
                x = 0;
                E = 0;
            } else {
                x += s.x + static_cast<float>(SpaceWidth);
            }
        } else {
            // The same scheme turned: the widest item sets the line thickness and the items stack
            // downwards.
            E = std::max(E, s.x);
            W = std::max(W, x + E);
            H = std::max(H, s.y - y);
            if (lineEnd) {
                x += E + static_cast<float>(SpaceWidth);
                y = 0;
                E = 0;
            } else {
                y -= s.y + static_cast<float>(SpaceHeight);
            }
        }
    }
    m_preferredWidth = W;
    m_preferredHeight = H;
}

void UIList::mirror(const std::vector<RectTransform*>& items) {
    if (!PerLineReverse && !PerColReverse) return;
    const float W = rectTrans->rect().width, H = rectTrans->rect().height;
    // Fixed rows are 0, fixed columns 1, automatic rows 5 and automatic columns 6. PerLineReverse
    // flips the order of the lines and PerColReverse the order within a line, so the axis depends
    // on the kind. Fixed kinds flip by the cell size, automatic ones by the item's own size.
    const int kind = arrangement == Arrangement::Horizontal || arrangement == Arrangement::HorizontalCenter ? 0
                     : arrangement == Arrangement::Vertical || arrangement == Arrangement::VerticalCenter ? 1
                     : arrangement == Arrangement::HorizontalAutoCellSize                                 ? 5
                                                                                                           : 6;
    auto flipY = [&](RectTransform* rt, float h) {
        Vector2 p = rt->anchoredPosition();
        // With H 300 and h 100, y 0 becomes -200 and -200 becomes 0: top and bottom trade places
        // for an item placed by its top left corner.
        rt->setAnchoredPosition({p.x, h - H - p.y});
    };
    auto flipX = [&](RectTransform* rt, float w) {
        Vector2 p = rt->anchoredPosition();
        rt->setAnchoredPosition({W - p.x - w, p.y});
    };
    for (RectTransform* rt : items) {
        Vector2 s = rt->rect().size();
        if (PerLineReverse) {
            if (kind == 0) flipY(rt, cellHeight);
            else if (kind == 1) flipX(rt, cellWidth);
            else if (kind == 5) flipY(rt, s.y);
            else flipX(rt, s.x);
        }
        if (PerColReverse) {
            if (kind == 0) flipX(rt, cellWidth);
            else if (kind == 1) flipY(rt, cellHeight);
            else if (kind == 5) flipX(rt, s.x);
            else flipY(rt, s.y);
        }
    }
}

void UIList::SetItemWidth(const std::string& templateName, float width) {
    // Alters the template, so items already created keep their width. The name counts only when no
    // TemplateItem is assigned.
    SceneObject* t = TemplateItem ? TemplateItem.get() : GetMultiTemplateItem(templateName);
    if (RectTransform* rt = rectOf(t)) rt->setSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
}

void UIList::SetPos(float x, float y) {
    if (auto* r = rectTrans.get()) r->setAnchoredPosition({x, y});
}
float UIList::GetPosX() const { return rectTrans ? rectTrans->anchoredPosition().x : 0; }
float UIList::GetPosY() const { return rectTrans ? rectTrans->anchoredPosition().y : 0; }

// ---- scrolling into the mask ----

int32_t UIList::SetListItemInMaskCenter(int32_t index) {
    // In loop mode the index that RefillCells returns replaces the requested one, and the caller
    // gets it back.
    if (UILoopScrollRect* loop = loopScrollRect()) index = loop->RefillCells(index);
    SceneObject* item = GetItemByIndex(index);
    RectTransform* self = rectTrans.get();
    if (!item || !self) return index;
    auto* mask = item->getInParent<engine::RectClipper>(true);
    RectTransform* maskRect = mask ? dynamic_cast<RectTransform*>(mask->transform()) : nullptr;
    RectTransform* rt = rectOf(item);
    if (!maskRect || !rt) return index;
    if (horizontalScroll()) {
        float p = rt->anchoredPosition().x, W = self->rect().width, M = maskRect->rect().width;
        // Brings the item to the left edge of the mask but stops at the end of the content: with W
        // 1000 and M 300, p 250 gives 250 while p 900 gives 700. The container then moves left by
        // that amount.
        float offset = p >= M - W ? (p < 0 ? 0 : std::min(p, W - M)) : (W < M ? 0 : p);
        self->setAnchoredPosition({-offset, self->anchoredPosition().y});
    } else {
        float y = rt->anchoredPosition().y, d = -y, H = self->rect().height, M = maskRect->rect().height;
        // Items lie at negative y, so d is the distance from the top, and a positive offset moves
        // the container up.
        float offset = d >= M - H ? (y > 0 ? 0 : std::min(d, H - M)) : (H < M ? 0 : d);
        self->setAnchoredPosition({self->anchoredPosition().x, offset});
    }
    // A scroll still in motion would carry the container away from the new position.
    if (UILoopScrollRect* loop = loopScrollRect())
        loop->StopMovement();
    else if (auto* sv = item->getInParent<engine::ScrollView>(true))
        sv->stopMovement();
    return index;
}

void UIList::SetListItemInMaskCenterHorizontal(int32_t index) {
    SceneObject* item = GetItemByIndex(index);
    RectTransform* self = rectTrans.get();
    if (!item || !self) return;
    auto* mask = item->getInParent<engine::RectClipper>(true);
    RectTransform* maskRect = mask ? dynamic_cast<RectTransform*>(mask->transform()) : nullptr;
    RectTransform* rt = rectOf(item);
    if (!maskRect || !rt) return;
    float p = rt->anchoredPosition().x, W = self->rect().width, M = maskRect->rect().width;
    // Puts the item's middle on the mask's middle, for an item placed by its left edge: p 500, M
    // 300 and a width of 100 give 500 - 100 = 400, leaving the item from 100 to 200 in the mask.
    float c = p - (M * 0.5f - rt->rect().width * 0.5f);
    float offset = p >= M - W ? (c < 0 ? 0 : std::min(c, W - M)) : (W < M ? 0 : c);
    self->setAnchoredPosition({-offset, self->anchoredPosition().y});
    if (auto* sv = item->getInParent<engine::ScrollView>(true)) sv->stopMovement();
}

// ---- fly-in and animation helpers ----

void UIList::markMaskStructure() {
    if (auto* g = gradientMask.get()) g->MarkStructureDirty();
}

void UIList::FlyIn(const std::string& action, const std::string& effectPath, float delay) {
    // Laid out while the items are still shown; with hideInactive set, those hidden below would be
    // left out.
    Reposition();
    FlyInAction = action;
    FlyInEffectObj = effectPath;
    FlyInCD = delay;
    m_fStarTime = engine::Time::time();
    // Game time 0 is the "no fly-in" mark; a fly-in started then counts from just after it.
    if (m_fStarTime == 0) m_fStarTime = 1e-6f;
    m_iFlyIndex = 0;
    for (auto& r : listItem)
        if (r) hideIfActive(r->sceneObject());
    setEnabled(true);
}

void UIList::advanceFlyIn() {
    if (m_fStarTime <= 0) return;
    const float since = engine::Time::time() - m_fStarTime;
    bool shown = false;
    const int n = GetItemCount();
    int i = m_iFlyIndex;
    for (; i < n; ++i) {
        // Item i waits until more than i * FlyInCD has passed: at 0.1, item 3 appears after 0.3. A
        // long frame can release several at once, and the next call resumes from m_iFlyIndex.
        if (!(since > FlyInCD * static_cast<float>(i))) break;
        shown = true;
        RectTransform* rt = listItem[static_cast<size_t>(i)].get();
        if (!rt) continue;
        SceneObject* o = rt->sceneObject();
        o->setActive(true);
        if (auto* clips = o->get<engine::ClipPlayer>()) clips->play(FlyInAction);
        if (auto* an = o->get<engine::StateAnimator>()) an->play(FlyInAction, 0, 0);
        if (auto* fx = o->transform()->find(FlyInEffectObj)) fx->sceneObject()->setActive(true);
        ReplayParticle(o);
        PlayAnimator(o, FlyInAction);
        PlayAnimation(o, FlyInAction, 0);
    }
    m_iFlyIndex = i;
    // Marked once per call, however many items appeared.
    if (shown) markMaskStructure();
}

void UIList::StopFlyIn() {
    // m_fStarTime stays set after the last item has appeared, so the first addition afterwards
    // still gets past this check, stops the clips and hides the effects. Without a fly-in nothing
    // happens, which lets addFrom and tryAdd call this freely.
    if (m_fStarTime == 0) return;
    m_fStarTime = 0;
    m_iFlyIndex = 0;
    for (auto& r : listItem) {
        if (!r) continue;
        SceneObject* o = r->sceneObject();
        // Items still waiting for their turn must not stay hidden.
        o->setActive(true);
        if (auto* clips = o->get<engine::ClipPlayer>()) clips->stop();
        if (!FlyInEffectObj.empty())
            if (auto* fx = o->transform()->find(FlyInEffectObj)) fx->sceneObject()->setActive(false);
    }
    markMaskStructure();
}

void UIList::ReplayParticle(SceneObject* obj) {
    if (!obj) return;
    for (auto* p : obj->getAllInChildren<engine::ParticleEmitter>(true)) {
        // Nested emitters are in this list themselves, so each is stopped and restarted on its
        // own.
        p->stop(false);
        p->play(false);
    }
}

void UIList::PlayAnimator(SceneObject* obj, const std::string& state) {
    auto* an = obj ? obj->get<engine::StateAnimator>() : nullptr;
    if (!an || !an->isActiveAndEnabled() || !an->controller()) return;
    // Undoes StopAnimator, which freezes the animator by setting its speed to 0.
    an->speed = 1;
    // An empty name restarts the current state of layer 0 from its beginning.
    if (state.empty())
        an->play(an->currentStateInfo(0).fullPathHash, 0, 0);
    else
        an->play(state, 0, 0);
}

void UIList::StopAnimator(SceneObject* obj) {
    if (auto* an = obj ? obj->get<engine::StateAnimator>() : nullptr) an->speed = 0;
}

void UIList::PlayAnimation(SceneObject* obj, const std::string& clip, int32_t priority) {
    auto* clips = obj ? obj->get<engine::ClipPlayer>() : nullptr;
    if (!clips) return;
    if (clip.empty()) {
        clips->play();
        return;
    }
    // The priority is the clip's layer: a clip of a higher one wins the fields both drive.
    if (clips->play(clip))
        if (auto* s = clips->state(clip)) {
            // Rewound and sampled at once, so the first pose shows without waiting for the next
            // update.
            s->time = 0;
            s->layer = priority;
            clips->sample();
        }
}

void UIList::StopAnimation(SceneObject* obj, const std::string& clip, bool reset) {
    auto* clips = obj ? obj->get<engine::ClipPlayer>() : nullptr;
    if (!clips) return;
    if (clip.empty()) {
        clips->stop();
        return;
    }
    // The rewind and sample come before the stop, so the object is put into the clip's first pose.
    // With an empty name reset has no effect.
    if (reset)
        if (auto* s = clips->state(clip)) {
            s->time = 0;
            clips->sample();
        }
    clips->stop(clip);
}

// ---- loop mode ----

void UIList::RegListener(EventTriggerType kind, ScriptSetData fn) {
    // The callback is hooked up while no script function is set; later registrations just replace
    // m_luaFunction, which OnLoopSetItemData reads at the time of the call.
    if (kind == EventTriggerType::LoopSetData && !m_luaFunction)
        onLoopSetData = OnLoopSetData([this](SceneObject* item, int32_t index) { OnLoopSetItemData(item, index); });
    m_luaFunction = std::move(fn);
}

void UIList::OnLoopSetItemData(SceneObject* item, int32_t index) {
    if (!m_luaFunction) return;
    // A script function can become invalid while the list still holds it; such a call is skipped.
    if (m_luaFunction.isScript() && !m_luaFunction.script()->valid()) return;
    m_luaFunction(this, item, index);
}

void UIList::SetListLoopModeCount(int32_t count) {
    LoopModeCount = count;
    if (UILoopScrollRect* loop = loopScrollRect()) loop->RefreshCells();
}

void UIList::AddListLoopMode(int32_t count) {
    // Summed in 64 bits and clamped, so 2147483647 plus 1 stays 2147483647 instead of overflowing.
    // Unlike SetListLoopModeCount, this does not refresh the cells.
    int64_t sum = static_cast<int64_t>(LoopModeCount) + count;
    LoopModeCount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void UIList::RemoveListLoopMode() {
    // The items go to the idle list before the scroll rectangle clears its cells, so they can be
    // reused later.
    IdleAll();
    LoopModeCount = 0;
    if (UILoopScrollRect* loop = loopScrollRect()) loop->ClearCells();
}

int32_t UIList::GetListLoopStartIndex() const {
    // Reads the cached reference and does not search for one; until loopScrollRect has made the
    // link, the result is 0.
    auto* loop = parentLoopScrollRect.get();
    return IsLoopMode && loop ? loop->itemTypeStart : 0;
}
int32_t UIList::GetListLoopEndIndex() const {
    auto* loop = parentLoopScrollRect.get();
    return IsLoopMode && loop ? loop->itemTypeEnd : 0;
}

}  // namespace UIExt
