/*
 * Shows one page from a ring whose objects are recycled only when the next slide needs one. init
 * places item 0 in the visible slot, and each movePage first moves an end object across if the
 * ring has run out on that side, then advances the current index and reports that page before it
 * slides in.
 */
#include "Game_Logic/Utils/UILoopPageView.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::SceneObject;

namespace UIExt {

// pageCount and TemplateItem must be set by now, or init refuses and no ring is built.
void UILoopPageView::onCreate() { init(1); }

void UILoopPageView::init(int32_t page) {
    if (pageCount < 1 || !TemplateItem) {
        LogManager::getInst()->LogError("UILoopPageView.init: refused with pageCount " + std::to_string(pageCount) +
                                        (TemplateItem ? "" : " and no template"));
        return;
    }
    buildRing(pageCount);
    // Item 0 stands at position 0 whatever page is given; the page only sets the number reported.
    m_currPageObj = items[0];
    show();
    if (TemplateItem->activeSelf()) TemplateItem->setActive(false);
    canClick = true;
    leftIndex = 0;
    rightIndex = pageCount - 1;
    pageNum = page;
    m_iCurrItemIndex = 0;
    writePager();
    if (onPageMoveStart) onPageMoveStart(pageNum, m_currPageObj.get());
}

void UILoopPageView::movePage() {
    const int32_t s = step();
    if (direction < 0) {
        // With 3 pages and step 100 the limit is -200. The first two steps from the start move
        // nothing across; on the third the left object at -200 goes to 100 and slides to 0.
        if (axisPos(leftIndex) <= static_cast<float>(s * (1 - pageCount))) {
            setAxisPos(leftIndex, static_cast<float>(s));
            rightIndex = leftIndex;
            leftIndex = wrap(leftIndex + 1);
        }
        m_iCurrItemIndex = wrap(m_iCurrItemIndex + 1);
    } else {
        // Going back from the start, the last object at 200 is due at once: it goes to -100 and
        // slides to 0.
        if (axisPos(rightIndex) >= static_cast<float>(s * (pageCount - 1))) {
            setAxisPos(rightIndex, static_cast<float>(-s));
            leftIndex = rightIndex;
            rightIndex = wrap(rightIndex - 1);
        }
        m_iCurrItemIndex = wrap(m_iCurrItemIndex - 1);
    }
    m_currPageObj = engine::Ref<SceneObject>(itemAt(m_iCurrItemIndex));
    if (onPageMoveStart) onPageMoveStart(pageNum, m_currPageObj.get());
}

void UILoopPageView::reportComplete() {
    if (onPageMoveComplete) onPageMoveComplete(pageNum, m_currPageObj.get());
}

}  // namespace UIExt
