/*
 * Runs a carousel by recycling a fixed ring of objects. init builds the ring and records which
 * object stands in the middle; each movePage then works on the positions before the slide, moves
 * the outermost object to the other side if it is due, and reports the objects that will stand in
 * the entering and middle slots once the slide ends. leftIndex and rightIndex track the ends of
 * the ring, and reportComplete repeats the objects recorded by the last step.
 */
#include "Game_Logic/Utils/UILoopItemView.h"

#include <cmath>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::SceneObject;

namespace UIExt {

void UILoopItemView::init(int32_t page) {
    if (itemCount < 3 || page < 1 || page > itemCount || !TemplateItem) {
        LogManager::getInst()->LogError("UILoopItemView.init: refused page " + std::to_string(page) +
                                        " with itemCount " + std::to_string(itemCount) +
                                        (TemplateItem ? "" : " and no template"));
        return;
    }
    // Zero means one spare on each side: itemCount 5 shows 3.
    if (showCount == 0) showCount = itemCount - 2;
    buildRing(itemCount);
    m_currPageObj = items[0];
    show();
    if (TemplateItem->activeSelf()) TemplateItem->setActive(false);
    canClick = true;
    leftIndex = 0;
    rightIndex = itemCount - 1;
    pageNum = page;
    m_iNextItemIndex = 0;
    // With 5 items, 3 shown and step 100, the slots are -100 to 300, and index 2 stands at 100,
    // the middle slot.
    m_iMiddleItemIndex = (itemCount - 1) / 2;
    // Report the object really standing in the middle slot.
    if (int32_t at = objectAt(middleSlot(), 0); at >= 0) m_iMiddleItemIndex = at;
    m_middlePageObj = engine::Ref<SceneObject>(itemAt(m_iMiddleItemIndex));
    m_lastMiddlePageObj = engine::Ref<SceneObject>(itemAt(wrap(m_iMiddleItemIndex - 1)));
    writePager();
    reportStart();
    if (onPageInit) onPageInit(items);
}

void UILoopItemView::removeAllItems() {
    // The test reads i before decrementing it, so the unsigned index stops at 0 without wrapping.
    for (size_t i = items.size(); i-- > 0;)
        if (SceneObject* o = items[i].get()) engine::destroyNow(o);
    // Leaves itemCount empty entries, which objectAt skips.
    items = Items(static_cast<size_t>(std::max(0, itemCount)));
}

int32_t UILoopItemView::objectAt(int32_t pos, int32_t shift) const {
    // Rounding lets a position with a small float error still match its integer slot.
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i)
        if (itemAt(i) && std::lround(axisPos(i)) + shift == pos) return i;
    return -1;
}

void UILoopItemView::movePage() {
    const int32_t s = step(), spare = itemCount - showCount;
    if (direction < 0) {
        m_iMiddleItemIndex = wrap(m_iMiddleItemIndex + 1);
        // Must be read before the recycling below, which overwrites rightIndex.
        m_iNextItemIndex = rightIndex;
        // With 5 items, 3 shown and step 100, the left object at -100 meets the limit of -100 and
        // goes to 400; the slide then brings it to 300, just past the visible slots 0 to 200.
        if (axisPos(leftIndex) <= static_cast<float>((-s * spare) / 2)) {
            setAxisPos(leftIndex, static_cast<float>(s * showCount + s * (spare / 2)));
            rightIndex = leftIndex;
            leftIndex = wrap(leftIndex + 1);
        }
    } else {
        m_iMiddleItemIndex = wrap(m_iMiddleItemIndex - 1);
        m_iNextItemIndex = leftIndex;
        // The mirror case: with the same numbers the right object at 300 goes to -200 and slides
        // to -100.
        if (axisPos(rightIndex) >= static_cast<float>(s * showCount)) {
            setAxisPos(rightIndex, static_cast<float>(-s * (spare / 2 + 1)));
            leftIndex = rightIndex;
            rightIndex = wrap(rightIndex - 1);
        }
    }
    // With more than two spare objects the ring indices drift from the slots:
    // report the objects that really end in the entering and middle slots.
    const int32_t shift = s * direction;
    const int32_t enteringSlot = direction < 0 ? (showCount - 1) * s : 0;
    if (int32_t at = objectAt(enteringSlot, shift); at >= 0) m_iNextItemIndex = at;
    if (int32_t at = objectAt(middleSlot(), shift); at >= 0) m_iMiddleItemIndex = at;
    m_currPageObj = engine::Ref<SceneObject>(itemAt(m_iNextItemIndex));
    // Saved before the middle object is replaced, so the report carries both the old and the new
    // one.
    m_lastMiddlePageObj = m_middlePageObj;
    m_middlePageObj = engine::Ref<SceneObject>(itemAt(m_iMiddleItemIndex));
    reportStart();
}

void UILoopItemView::reportStart() {
    if (onPageMoveStart) onPageMoveStart(pageNum, m_currPageObj.get(), m_middlePageObj.get(), m_lastMiddlePageObj.get());
}

void UILoopItemView::reportComplete() {
    if (onPageMoveComplete)
        onPageMoveComplete(pageNum, m_currPageObj.get(), m_middlePageObj.get(), m_lastMiddlePageObj.get());
}

}  // namespace UIExt
