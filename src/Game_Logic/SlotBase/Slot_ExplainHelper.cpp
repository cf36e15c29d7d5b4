/*
 * Runs a rules popup from opening to closing and writes its prize texts. init wires the buttons
 * and collects the pages, show animates the root in, and hide animates it out and ends in endHide.
 * canClick is the shared gate: show, hide and move close it while they animate, and the button and
 * drag handlers test it before acting. The page count, width and durations must be set before
 * these calls, and initPrizeTexts must run before showPrizeInfo.
 */
#include "Game_Logic/SlotBase/Slot_ExplainHelper.h"

#include <algorithm>
#include <cmath>

#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/GamePauseHelper/PopupManager.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
void logError(const std::string& text) { LogManager::getInst()->LogError(text); }

// Null both for an empty reference and for a transform that is no RectTransform; pageX then gives
// 0 and setPageX does nothing, so callers need not check for missing pages.
engine::RectTransform* rectOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}
float pageX(const engine::Ref<engine::SceneObject>& o) {
    engine::RectTransform* rt = rectOf(o);
    return rt ? rt->anchoredPosition().x : 0.0f;
}
void setPageX(const engine::Ref<engine::SceneObject>& o, float x) {
    if (engine::RectTransform* rt = rectOf(o)) {
        engine::Vector3 p = rt->anchoredPosition3D();
        rt->setAnchoredPosition3D({x, p.y, p.z});
    }
}
}  // namespace

// ---- shared ----

void SlotExplainPages::onCreate() {
    if (engine::Transform* t = transform()->find("root")) rectTransform = dynamic_cast<engine::RectTransform*>(t);
    if (engine::Transform* t = transform()->find("mask")) imgMask = t->sceneObject()->get<engine::Image>();
    // Overwrites a showType set earlier, so another type has to be chosen after onCreate and
    // before init, which places the root by it.
    showType = 2;
}

engine::Button* SlotExplainPages::wire(const std::string& path, std::function<void()> onClick) {
    engine::Transform* t = transform()->find(path);
    engine::Button* b = t ? t->sceneObject()->get<engine::Button>() : nullptr;
    if (b) b->onClick.add(engine::lua::Callback<void()>(std::move(onClick)));
    return b;
}

void SlotExplainPages::init() {
    initPos();
    items = engine::Array<engine::Ref<engine::SceneObject>>(static_cast<size_t>(std::max(pageCount, 0)));
    for (int32_t i = 0; i < pageCount; ++i) {
        // Names count from 1 and the array from 0: item1 goes to items[0]. A missing page leaves
        // its entry empty, so the other pages keep their index.
        engine::Transform* t = transform()->find("root/item_all/item" + std::to_string(i + 1));
        if (!t) {
            logError("rules page: no page root/item_all/item" + std::to_string(i + 1));
            continue;
        }
        t->sceneObject()->setActive(true);
        items[static_cast<size_t>(i)] = t->sceneObject();
    }
    btnReturn = wire("root/btn/return", [this] { onBtnReturn(); });
    if (!btnReturn) logError("rules page: no return button root/btn/return");
}

void SlotExplainPages::initPos() {
    if (imgMask) {
        engine::Color c = imgMask->color();
        imgMask->setColor({c.r, c.g, c.b, 0});
    }
    sceneObject()->setActive(true);
    if (!rectTransform) return;
    // The closed state: shrunk to nothing for type 2, or lowered by itemWidth for type 1, from
    // where show slides it up.
    if (showType == 2) {
        rectTransform->setLocalScale({0, 0, 0});
    } else if (showType == 1) {
        engine::Vector3 p = rectTransform->anchoredPosition3D();
        rectTransform->setAnchoredPosition3D({p.x, -static_cast<float>(itemWidth), p.z});
    }
}

void SlotExplainPages::fadeMask(float to, float seconds) {
    if (m_pMaskTween) m_pMaskTween->kill(false);
    m_pMaskTween = nullptr;
    if (!imgMask) return;
    m_pMaskTween = engine::tween::fade(imgMask.get(), to, seconds);
    // Keeps the fade running when the time scale is zero, as it may be while a popup pauses the
    // game.
    m_pMaskTween->setIgnoreTimeScale(true);
}

void SlotExplainPages::show() {
    // Registered here and released in callOnHideComplete; a way of closing that skipped endHide
    // would leave the popup registered.
    Utilities::PopupManager::show(sceneObject(), true);
    canClick = false;
    leftIndex = 0;
    rightIndex = pageCount - 1;
    // A page number still in range is kept, so the carousel reopens on its last page. The indexes
    // above are reset because placePages lays the pages out in array order again.
    if (pageNum < 1 || pageNum > pageCount) pageNum = 1;
    placePages();
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    fadeMask(1, showDuration);
    engine::Ref<SlotExplainPages> self(this);
    // Sets the exact end state, then clears the tween and opens the gate before onShowComplete, so
    // that callback may call hide at once. Types other than 1 and 2 have no animation and run this
    // directly inside show.
    auto done = [self] {
        auto* p = self.get();
        if (!p) return;
        if (p->rectTransform) {
            if (p->showType == 2) {
                p->rectTransform->setLocalScale({p->fRootScale, p->fRootScale, p->fRootScale});
            } else if (p->showType == 1) {
                engine::Vector3 v = p->rectTransform->anchoredPosition3D();
                p->rectTransform->setAnchoredPosition3D({v.x, 0, v.z});
            }
        }
        p->m_pRootTween = nullptr;
        p->canClick = true;
        p->callOnShowComplete();
    };
    if (rectTransform && (showType == 2 || showType == 1)) {
        if (showType == 2) {
            rectTransform->setLocalScale({0, 0, 0});
            m_pRootTween = engine::tween::scale(rectTransform.get(), fRootScale, showDuration);
            m_pRootTween->setEase(engine::Ease::OutBack);
        } else {
            m_pRootTween = engine::tween::anchorPosY(rectTransform.get(), 0, showDuration);
            m_pRootTween->setEase(engine::Ease::OutQuart);
        }
        m_pRootTween->onComplete(done);
    } else {
        done();
    }
}

void SlotExplainPages::hide() {
    canClick = false;
    if (showType == 2) {
        hide_2();
        return;
    }
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    fadeMask(0, hideDuration);
    if (showType == 1 && rectTransform) {
        // Lasts 0.06 longer than the mask fade, so the mask is gone before endHide switches the
        // object off: 0.36 against 0.30 for a hideDuration of 0.3.
        m_pRootTween = engine::tween::anchorPosY(rectTransform.get(), -static_cast<float>(itemWidth), hideDuration + 0.06f);
        m_pRootTween->setEase(engine::Ease::OutQuart);
        engine::Ref<SlotExplainPages> self(this);
        m_pRootTween->onComplete([self] {
            if (auto* p = self.get()) p->endHide();
        });
        return;
    }
    endHide();
}

void SlotExplainPages::hide_2() {
    canClick = false;
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    fadeMask(0, hideDuration);
    if (!rectTransform) {
        endHide();
        return;
    }
    rectTransform->setLocalScale({fRootScale, fRootScale, fRootScale});
    m_pRootTween = engine::tween::scale(rectTransform.get(), 0.0f, hideDuration + 0.06f);
    m_pRootTween->setEase(engine::Ease::InBack);
    engine::Ref<SlotExplainPages> self(this);
    m_pRootTween->onComplete([self] {
        if (auto* p = self.get()) p->endHide();
    });
}

void SlotExplainPages::endHide() {
    m_pRootTween = nullptr;
    if (rectTransform) {
        if (showType == 1) {
            engine::Vector3 v = rectTransform->anchoredPosition3D();
            rectTransform->setAnchoredPosition3D({v.x, -static_cast<float>(itemWidth), v.z});
        } else {
            rectTransform->setLocalScale({0, 0, 0});
        }
    }
    // Switched off before the callbacks, so onHideComplete finds a closed popup and can call show
    // again without being undone afterwards.
    sceneObject()->setActive(false);
    canClick = true;
    callOnHideComplete();
}

void SlotExplainPages::callOnHideComplete() {
    Utilities::PopupManager::hide(sceneObject());
    if (onHideComplete) onHideComplete();
}

// A callback replaces the default click sound, and it runs even while an animation blocks closing.
void SlotExplainPages::onBtnReturn() {
    if (onBtnReturnCallback) onBtnReturnCallback();
    else SoundManager::getInst()->playEffect("lobby/sounds/sounds@point");
    if (canClick) hide();
}

void SlotExplainPages::move(int32_t direct) {
    direction = direct;
    canClick = false;
    const float w = static_cast<float>(itemWidth);
    if (direct < 1) {
        // Before a step to the left, the leftmost page moves to the right end if it is as far out
        // as it can be. With 3 pages of width 800 that is -1600: page 0 jumps to 800 and becomes
        // rightIndex, and leftIndex goes to 1. In a nearer position a neighbour already waits on
        // the right.
        if (static_cast<size_t>(leftIndex) < items.size() &&
            pageX(items[static_cast<size_t>(leftIndex)]) <= w * static_cast<float>(1 - pageCount)) {
            setPageX(items[static_cast<size_t>(leftIndex)], w);
            const int32_t old = leftIndex;
            rightIndex = old;
            leftIndex = old + 1 >= pageCount ? 0 : old + 1;
        }
    } else if (static_cast<size_t>(rightIndex) < items.size() &&
               pageX(items[static_cast<size_t>(rightIndex)]) >= w * static_cast<float>(pageCount - 1)) {
        // The mirror case: with the same sizes, a rightmost page at 1600 jumps to -800. With no
        // pages rightIndex is -1, which becomes a huge size_t and fails the bounds check.
        setPageX(items[static_cast<size_t>(rightIndex)], -w);
        const int32_t old = rightIndex;
        leftIndex = old;
        rightIndex = old - 1 < 0 ? pageCount - 1 : old - 1;
    }
    m_iLastMoveValue = 0;
    if (m_pTweener) m_pTweener->kill(false);
    m_pTweener = Utilities::DoTweenHelper::Toi(0, direct * itemWidth, moveDuration, [this](int32_t v) {
        // The tween reports the distance covered so far, so pages move by the difference from the
        // last report. For width 800 and direct -1, reports of -300 and -520 give steps of -300
        // and -220.
        const int32_t step = v - m_iLastMoveValue;
        for (auto& page : items) setPageX(page, pageX(page) + static_cast<float>(step));
        m_iLastMoveValue = v;
    });
    m_pTweener->setEase(engine::Ease::OutQuart);
    engine::Ref<SlotExplainPages> self(this);
    m_pTweener->onComplete([self] {
        auto* p = self.get();
        if (!p) return;
        p->canClick = true;
        if (p->onMoveEnd) p->onMoveEnd();
    });
}

// ---- paytable ----

void SlotExplainPages::initPrizeTexts(engine::Transform* parent, const std::string& path) {
    // With an empty textName the label is sought on the slot object itself. A failed lookup is
    // logged and leaves null, which showPrizeInfo skips.
    auto labelAt = [&](const std::string& slot, const std::string& textName) -> engine::Label* {
        std::string p = path + "/" + slot + (textName.empty() ? std::string() : "/" + textName);
        engine::Transform* t = parent ? parent->find(p) : nullptr;
        engine::Label* l = t ? t->sceneObject()->get<engine::Label>() : nullptr;
        if (!l) logError("rules page: no paytable text " + p);
        return l;
    };
    pPrizeTexts = Texts(static_cast<size_t>(std::max(iItemCount, 0)));
    for (int32_t s = 0; s < iItemCount; ++s)
        if (static_cast<size_t>(s) < iShowPrizeMarks.size() && iShowPrizeMarks[static_cast<size_t>(s)] == 1)
            pPrizeTexts[static_cast<size_t>(s)] = labelAt(sItemName + std::to_string(s), sItemTextName);
    pMixGroupPrizeTexts = Texts(static_cast<size_t>(std::max(iMixGroupCount, 0)));
    // Groups count from 1 in names and in the evaluator calls but from 0 in the array, so group 1
    // goes to entry 0.
    for (int32_t g = 1; g <= iMixGroupCount; ++g)
        pMixGroupPrizeTexts[static_cast<size_t>(g - 1)] = labelAt(sMixGroupItemName + std::to_string(g), sMixGroupItemTextName);
}

std::string SlotExplainPages::prizeValueText(int64_t raw, int64_t divisor) {
    // Hundredths of the value, rounded; their non-zero digits choose the format.
    const long double share = static_cast<long double>(raw % divisor) / static_cast<long double>(divisor);
    // A share of 0.999 rounds to 100 hundredths, which the remainder turns into 0: raw 25999 at
    // divisor 1000 gets N0 and shows 26, not 26.0.
    const int64_t hundredths = std::llround(share * 100.0L) % 100;
    // The last digit is tested first: 5 hundredths need two decimals, 50 need one (raw 2550 at 100
    // gives 25.5) and 0 need none.
    const char* format = hundredths % 10 != 0 ? "N2" : hundredths != 0 ? "N1" : "N0";
    return engine::formatNumber(static_cast<double>(raw) / static_cast<double>(divisor), format);
}

std::string SlotExplainPages::prizeLines(const std::function<int32_t(int32_t)>& basePrize, bool showCount) const {
    const Slot_PrizeMain* P = pPrizeMain.get();
    const int32_t cols = P->m_iColCount;
    const int64_t divisor = static_cast<int64_t>(P->m_iPrizeRate) * iBetLine;
    std::string text;
    // Highest count first; basePrize takes the count less one, so 5 columns ask for 4, 3, 2, 1.
    // For type 2, a base of 500 at unit bet 50 gives raw 25000; rate 100 and 20 lines make the
    // divisor 2000 and the value 12.5.
    for (int32_t a = cols; a >= 2; --a) {
        const int64_t base = basePrize(a - 1);
        const int64_t raw = iShowPrizeType == 2 ? static_cast<int64_t>(iUnitBet) * base : base;
        if (raw <= 0) continue;
        if (a != cols) text += "\n";
        if (showCount) text += std::to_string(a) + ":  ";
        text += szPrefix + prizeValueText(raw, divisor);
    }
    return text;
}

void SlotExplainPages::showPrizeInfo() {
    if (iShowPrizeType != 1 && iShowPrizeType != 2) return;
    const Slot_PrizeMain* P = pPrizeMain.get();
    if (!P) {
        logError("rules page: showPrizeInfo without an evaluator");
        return;
    }
    // Their product is the divisor in prizeLines, so a zero here would become a division by zero.
    if (P->m_iPrizeRate <= 0 || iBetLine <= 0) {
        logError("rules page: prize rate " + std::to_string(P->m_iPrizeRate) + " or bet lines " + std::to_string(iBetLine) +
                 " is not a divisor");
        return;
    }
    for (int32_t s = 0; s < iItemCount && static_cast<size_t>(s) < pPrizeTexts.size(); ++s) {
        if (static_cast<size_t>(s) >= iShowPrizeMarks.size() || iShowPrizeMarks[static_cast<size_t>(s)] != 1) continue;
        engine::Label* l = pPrizeTexts[static_cast<size_t>(s)].get();
        if (!l) continue;
        l->setText(prizeLines([&](int32_t i) { return P->getItemLineBasePrize(s, i); },
                              sItemTextName.empty() || bShowLineNum));
    }
    for (int32_t g = 1; g <= iMixGroupCount && static_cast<size_t>(g - 1) < pMixGroupPrizeTexts.size(); ++g) {
        engine::Label* l = pMixGroupPrizeTexts[static_cast<size_t>(g - 1)].get();
        if (!l) continue;
        l->setText(prizeLines([&](int32_t i) { return P->getMixGroupLineBasePrize(g, i); },
                              sMixGroupItemTextName.empty() || bShowLineNum));
    }
}

// ---- carousel ----

void Slot_ExplainHelper::init() {
    SlotExplainPages::init();
    btnLeft = wire("root/btn/left", [this] { onBtnLeft(); });
    btnRight = wire("root/btn/right", [this] { onBtnRight(); });
}

// Puts the current page at 0 and the others beside it: with pageNum 2 and width 800, three pages
// stand at -800, 0 and 800.
void Slot_ExplainHelper::placePages() {
    for (int32_t i = 0; i < pageCount && static_cast<size_t>(i) < items.size(); ++i)
        setPageX(items[static_cast<size_t>(i)], static_cast<float>(itemWidth) * static_cast<float>(i - pageNum + 1));
}

void Slot_ExplainHelper::previousPage() {
    pageNum = pageNum - 1 < 1 ? pageCount : pageNum - 1;
    move(1);
}

void Slot_ExplainHelper::nextPage() {
    pageNum = pageNum + 1 > pageCount ? 1 : pageNum + 1;
    move(-1);
}

// The callback runs on every press, the page turn only when the gate is open.
void Slot_ExplainHelper::onBtnLeft() {
    if (onBtnLeftCallback) onBtnLeftCallback();
    if (canClick) previousPage();
}

void Slot_ExplainHelper::onBtnRight() {
    if (onBtnRightCallback) onBtnRightCallback();
    if (canClick) nextPage();
}

void Slot_ExplainHelper::OnDrag(engine::Vector2 d) {
    if (!canClick) return;
    const float ignore = static_cast<float>(dragIgnoreDistance);
    // Sideways is tested before closing: with an ignore distance of 20, a delta of (30, -40) turns
    // the page and can close the popup only if bEnableTouchMove is off.
    if (d.x > ignore && bEnableTouchMove) {
        if (onDragLeftCallback) onDragLeftCallback();
        previousPage();
    } else if (d.x < -ignore && bEnableTouchMove) {
        if (onDragRightCallback) onDragRightCallback();
        nextPage();
    } else if (d.y < -ignore && bEnableTouchHide) {
        hide();
    }
}

// ---- tabs ----

void Slot_ExplainHelper1::init() {
    SlotExplainPages::init();
    const size_t n = static_cast<size_t>(std::max(pageCount, 0));
    btnPage = engine::Array<engine::Ref<engine::Button>>(n);
    btnActiveObj = engine::Array<engine::Ref<engine::SceneObject>>(n);
    btnInactiveObj = engine::Array<engine::Ref<engine::SceneObject>>(n);
    for (int32_t i = 0; i < pageCount; ++i) {
        // Tabs count from 0 and pages from 1, so tab p0 opens item1. Only btn gets a click
        // handler; btn2 takes its place while the tab is open.
        const std::string tab = "root/tag/p" + std::to_string(i);
        const RuleDirection dir = i == 0 ? RuleDirection::LEFT : RuleDirection::RIGHT;
        btnPage[static_cast<size_t>(i)] = wire(tab + "/btn", [this, dir, i] { onBtnPage(dir, i); });
        engine::Transform* off = transform()->find(tab + "/btn");
        engine::Transform* on = transform()->find(tab + "/btn2");
        if (!off || !on) logError("rules page: tab " + tab + " lacks btn or btn2");
        if (off) btnInactiveObj[static_cast<size_t>(i)] = off->sceneObject();
        if (on) btnActiveObj[static_cast<size_t>(i)] = on->sceneObject();
    }
    selectPage(0);
}

void Slot_ExplainHelper1::placePages() {
    // The pages share one spot and selectPage decides which is seen, so the open tab survives
    // closing and reopening.
    for (auto& page : items) setPageX(page, 0);
}

void Slot_ExplainHelper1::onBtnPage(RuleDirection dir, int32_t page) {
    if (dir == RuleDirection::RIGHT && onBtnRightCallback) onBtnRightCallback();
    if (dir == RuleDirection::LEFT && onBtnLeftCallback) onBtnLeftCallback();
    if (canClick) selectPage(page);
}

void Slot_ExplainHelper1::selectPage(int32_t page) {
    // An index outside the range would switch every page off and mark no tab as open. Entries are
    // tested one by one because init leaves them empty for missing objects.
    for (int32_t k = 0; k < pageCount; ++k) {
        const size_t at = static_cast<size_t>(k);
        if (at < items.size() && items[at]) items[at]->setActive(k == page);
        if (at < btnActiveObj.size() && btnActiveObj[at]) btnActiveObj[at]->setActive(k == page);
        if (at < btnInactiveObj.size() && btnInactiveObj[at]) btnInactiveObj[at]->setActive(k != page);
    }
    canClick = true;
}
