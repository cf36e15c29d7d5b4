/*
 * Drives a paged help panel: it opens and closes the panel with a sliding or scaling root and a
 * fading mask, moves its pages round in a closed loop, and writes pay values into labels. onCreate
 * finds the root and mask, init the pages and buttons, and show lays the pages out; initPrizeTexts
 * has to collect the labels before showPrizeInfo can fill them. canClick is the shared lock: show,
 * hide and move clear it, and a completion handler sets it again. Buttons and drags both end in
 * hide or move.
 */
#include "Game_Logic/SlotBaseOld/Slot_ExplainHelper_Old.h"

#include <cmath>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/DoTweenHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"

namespace {
// Gives null for a missing object or one without a rect transform. pageX then reads 0 and setPageX
// does nothing, so a missing page needs no check elsewhere.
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
void setPosY(engine::RectTransform* rt, float y) {
    engine::Vector3 p = rt->anchoredPosition3D();
    rt->setAnchoredPosition3D({p.x, y, p.z});
}
}  // namespace

void Slot_ExplainHelper_Old::onCreate() {
    rectTransform = dynamic_cast<engine::RectTransform*>(Utilities::TransformUtils::getChildTrans(sceneObject(), "root"));
    imgMask = Utilities::TransformUtils::getComponent<engine::Image>(sceneObject(), "mask");
    // 2 opens and closes by scaling the root, 1 by sliding it vertically.
    showType = 2;
}

void Slot_ExplainHelper_Old::init() {
    initPos();
    items = engine::Array<engine::Ref<engine::SceneObject>>(static_cast<size_t>(pageCount > 0 ? pageCount : 0));
    for (int32_t i = 0; i < pageCount; ++i) {
        engine::SceneObject* page = Utilities::TransformUtils::getChildObj(sceneObject(), "root/item_all/item" + std::to_string(i + 1));
        if (page) page->setActive(true);
        items[static_cast<size_t>(i)] = page;
    }
    auto wire = [this](const std::string& path, std::function<void()> onClick) -> engine::Button* {
        engine::Transform* t = transform()->find(path);
        engine::Button* b = t ? t->sceneObject()->get<engine::Button>() : nullptr;
        if (b) b->onClick.add(engine::lua::Callback<void()>(std::move(onClick)));
        return b;
    };
    btnReturn = wire("root/btn/return", [this] { onBtnReturn(); });
    if (!btnReturn) LogManager::getInst()->LogError("Slot_ExplainHelper_Old: no return button root/btn/return");
    btnLeft = wire("root/btn/left", [this] { onBtnLeft(true); });
    btnRight = wire("root/btn/right", [this] { onBtnRight(true); });
}

// Puts the panel into its closed state: mask transparent, root scaled to 0 or moved down by
// itemWidth. It also switches the object on; hide ends by switching it off, and show leaves that
// state alone.
void Slot_ExplainHelper_Old::initPos() {
    if (engine::Image* m = imgMask.get()) {
        engine::Color c = m->color();
        m->setColor({c.r, c.g, c.b, 0});
    }
    sceneObject()->setActive(true);
    if (engine::RectTransform* rt = rectTransform.get()) {
        if (showType == 2) rt->setLocalScale({0, 0, 0});
        else if (showType == 1) setPosY(rt, -static_cast<float>(itemWidth));
    }
}

// Starts a mask fade in place of any running one. Without a mask, done runs at once, so the lock
// is still released and the callback still fires, but before show or hide returns.
void Slot_ExplainHelper_Old::fadeMask(float to, float seconds, std::function<void()> done) {
    if (m_pMaskTween) m_pMaskTween->kill(false);
    m_pMaskTween = nullptr;
    if (!imgMask) {
        if (done) done();
        return;
    }
    m_pMaskTween = engine::tween::fade(imgMask.get(), to, seconds);
    m_pMaskTween->setIgnoreTimeScale(true);
    m_pMaskTween->onComplete(std::move(done));
}

void Slot_ExplainHelper_Old::show() {
    canClick = false;
    leftIndex = 0;
    rightIndex = pageCount - 1;
    // Lays the pages side by side: with an itemWidth of 1000 and 3 pages they stand at 0, 1000 and
    // 2000. leftIndex and rightIndex are the entries at the two ends of this strip.
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i)
        setPageX(items[static_cast<size_t>(i)], static_cast<float>(i) * static_cast<float>(itemWidth));
    if (showType != 1 && showType != 2) return;
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    // Handlers hold a reference instead of this, so one that runs after the component is gone does
    // nothing.
    engine::Ref<Slot_ExplainHelper_Old> self(this);
    if (engine::RectTransform* rt = rectTransform.get()) {
        if (showType == 2) {
            rt->setLocalScale({0, 0, 0});
            m_pRootTween = engine::tween::scale(rt, 1.0f, showDuration);
            m_pRootTween->setEase(engine::Ease::OutBack);
            m_pRootTween->onComplete([self] {
                if (auto* p = self.get(); p && p->rectTransform) p->rectTransform->setLocalScale({1, 1, 1});
            });
        } else {
            m_pRootTween = engine::tween::anchorPosY(rt, 0, showDuration);
            m_pRootTween->setEase(engine::Ease::OutQuart);
            m_pRootTween->onComplete([self] {
                if (auto* p = self.get(); p && p->rectTransform) setPosY(p->rectTransform.get(), 0);
            });
        }
    }
    // The mask fade, not the root animation, decides when opening is finished, so the lock is
    // released even without a root.
    fadeMask(1, showDuration, [self] {
        if (auto* p = self.get()) {
            p->canClick = true;
            p->callOnShowComplete();
        }
    });
}

void Slot_ExplainHelper_Old::hide() {
    canClick = false;
    if (showType == 2) {
        hide_2();
        return;
    }
    if (showType != 1) return;
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    engine::Ref<Slot_ExplainHelper_Old> self(this);
    if (engine::RectTransform* rt = rectTransform.get()) {
        m_pRootTween = engine::tween::anchorPosY(rt, -static_cast<float>(itemWidth), hideDuration);
        m_pRootTween->setEase(engine::Ease::OutQuart);
        m_pRootTween->onComplete([self] {
            if (auto* p = self.get(); p && p->rectTransform) setPosY(p->rectTransform.get(), -static_cast<float>(p->itemWidth));
        });
    }
    fadeMask(0, hideDuration, [self] {
        if (auto* p = self.get()) {
            p->sceneObject()->setActive(false);
            p->canClick = true;
            p->callOnHideComplete();
        }
    });
}

void Slot_ExplainHelper_Old::hide_2() {
    canClick = false;
    if (m_pRootTween) m_pRootTween->kill(false);
    m_pRootTween = nullptr;
    engine::Ref<Slot_ExplainHelper_Old> self(this);
    if (engine::RectTransform* rt = rectTransform.get()) {
        // The opening may have been stopped halfway, so the shrink starts from full size.
        rt->setLocalScale({1, 1, 1});
        m_pRootTween = engine::tween::scale(rt, 0.0f, hideDuration);
        m_pRootTween->setEase(engine::Ease::InBack);
        m_pRootTween->onComplete([self] {
            if (auto* p = self.get(); p && p->rectTransform) p->rectTransform->setLocalScale({0, 0, 0});
        });
    }
    fadeMask(0, hideDuration, [self] {
        if (auto* p = self.get()) {
            p->sceneObject()->setActive(false);
            p->canClick = true;
            p->callOnHideComplete();
        }
    });
}

void Slot_ExplainHelper_Old::callOnShowComplete() { slotold::call("Slot_ExplainHelper_Old.onShowComplete", onShowComplete); }
void Slot_ExplainHelper_Old::callOnHideComplete() { slotold::call("Slot_ExplainHelper_Old.onHideComplete", onHideComplete); }

void Slot_ExplainHelper_Old::onBtnReturn() {
    slotold::call("Slot_ExplainHelper_Old.onBtnReturnCallback", onBtnReturnCallback);
    if (canClick) hide();
}

// Drags pass false, so the button callback fires just for clicks. pageNum counts from 1 and wraps:
// left of page 1 comes pageCount, and onBtnRight goes from pageCount back to 1.
void Slot_ExplainHelper_Old::onBtnLeft(bool fromButton) {
    if (fromButton) slotold::call("Slot_ExplainHelper_Old.onBtnLeftCallback", onBtnLeftCallback);
    if (!canClick) return;
    if (--pageNum < 1) pageNum = pageCount;
    move(1);
}

void Slot_ExplainHelper_Old::onBtnRight(bool fromButton) {
    if (fromButton) slotold::call("Slot_ExplainHelper_Old.onBtnRightCallback", onBtnRightCallback);
    if (!canClick) return;
    if (++pageNum > pageCount) pageNum = 1;
    move(-1);
}

void Slot_ExplainHelper_Old::OnDrag(engine::Vector2 delta) {
    if (!canClick) return;
    const float d = static_cast<float>(dragIgnoreDistance);
    if (delta.x > d && bEnableTouchMove)
        onBtnLeft(false);
    else if (delta.x < -d && bEnableTouchMove)
        onBtnRight(false);
    else if (delta.y < -d && bEnableTouchHide)
        hide();
}

// Slides the strip by one page, -1 for the next and 1 for the previous one. With 3 pages of width
// 1000, two steps of -1 bring them to -2000, -1000 and 0. The third finds the first page at w * (1
// - 3) = -2000, sets it to 1000, and makes entry 1 the left end and entry 0 the right, so that
// page slides in at 0.
void Slot_ExplainHelper_Old::move(int32_t direct) {
    direction = direct;
    canClick = false;
    const float w = static_cast<float>(itemWidth);
    const int32_t n = pageCount;
    auto page = [this](int32_t i) -> engine::Ref<engine::SceneObject> {
        return i >= 0 && static_cast<size_t>(i) < items.size() ? items[static_cast<size_t>(i)] : engine::Ref<engine::SceneObject>();
    };
    // Only the page about to leave one end moves to the other, and only then do the ends change.
    if (direct < 1) {
        if (auto p = page(leftIndex); p && pageX(p) <= w * static_cast<float>(1 - n)) {
            setPageX(p, w);
            const int32_t old = leftIndex;
            leftIndex = old + 1 >= n ? 0 : old + 1;
            rightIndex = old;
        }
    } else if (auto p = page(rightIndex); p && pageX(p) >= w * static_cast<float>(n - 1)) {
        setPageX(p, -w);
        const int32_t old = rightIndex;
        leftIndex = old;
        rightIndex = old - 1 < 0 ? n - 1 : old - 1;
    }
    m_iLastMoveValue = 0;
    if (m_pTweener) m_pTweener->kill(false);
    // The tween gives the distance covered so far, while the pages stand at different places, so
    // each is moved by the difference. Values of 300, 700 and 1000 give steps of 300, 400 and 300.
    m_pTweener = Utilities::DoTweenHelper::Toi(0, direction * itemWidth, moveDuration, [this](int32_t v) {
        const int32_t step = v - m_iLastMoveValue;
        for (auto& p : items) setPageX(p, pageX(p) + static_cast<float>(step));
        m_iLastMoveValue = v;
    });
    m_pTweener->setEase(engine::Ease::OutQuart);
    engine::Ref<Slot_ExplainHelper_Old> self(this);
    m_pTweener->onComplete([self] {
        if (auto* p = self.get()) {
            // Released before the callback, so a script may start the next move from it.
            p->canClick = true;
            slotold::call("Slot_ExplainHelper_Old.onMoveEnd", p->onMoveEnd);
        }
    });
}

// ---- pay texts ----

void Slot_ExplainHelper_Old::initPrizeTexts(engine::Transform* parentTrans, const std::string& pathItem) {
    auto labelAt = [&](const std::string& node, const std::string& textName) -> engine::Label* {
        std::string p = pathItem + "/" + node + (textName.empty() ? std::string() : "/" + textName);
        engine::Transform* t = parentTrans ? parentTrans->find(p) : nullptr;
        engine::Label* l = t ? t->sceneObject()->get<engine::Label>() : nullptr;
        if (!l) LogManager::getInst()->LogError("Slot_ExplainHelper_Old: no pay text " + p);
        return l;
    };
    // Item nodes are numbered from 0 and mixed groups from 1. Items marked 1 get a label; the
    // others stay null.
    pPrizeTexts = Texts(static_cast<size_t>(iItemCount > 0 ? iItemCount : 0));
    for (int32_t i = 0; i < iItemCount; ++i)
        if (static_cast<size_t>(i) < iShowPrizeMarks.size() && iShowPrizeMarks[static_cast<size_t>(i)] == 1)
            pPrizeTexts[static_cast<size_t>(i)] = labelAt(sItemName + std::to_string(i), sItemTextName);
    pMixGroupPrizeTexts = Texts(static_cast<size_t>(iMixGroupCount > 0 ? iMixGroupCount : 0));
    for (int32_t g = 0; g < iMixGroupCount; ++g)
        pMixGroupPrizeTexts[static_cast<size_t>(g)] = labelAt(sMixGroupItemName + std::to_string(g + 1), sMixGroupItemTextName);
}

// Picks the number of decimals from the remainder of the division that prizeText does. With a
// divisor of 10, a prize of 25 leaves 5 and gets one decimal; 30 leaves 0 and gets none. A divisor
// of 0 also gives none.
std::string Slot_ExplainHelper_Old::getFormat(double prize) const {
    const double divisor = static_cast<double>(pPrizeMain ? pPrizeMain->m_iPrizeRate : 0) * iBetLine;
    const double r = divisor != 0 ? std::fmod(prize, divisor) : 0;
    return r > 9 ? "N2" : r > 0 ? "N1" : "N0";
}

void Slot_ExplainHelper_Old::appendLineTypePrefix(std::string& sb, int32_t i) const { sb += std::to_string(i + 1) + ":"; }

// Builds one line of text for each line type from 4 down to 2. With iShowPrizeType 2, a base of
// 500, iUnitBet 2, m_iPrizeRate 100 and iBetLine 5, v is 1000 and the text is X2. The evaluator
// and the divisors are not tested here; showPrizeInfo does that first.
std::string Slot_ExplainHelper_Old::prizeText(const std::function<int32_t(int32_t)>& basePrize) const {
    const Slot_PrizeMain_Old* P = pPrizeMain.get();
    std::string sb;
    for (int32_t lineType = 4; lineType >= 2; --lineType) {
        const double b = basePrize(lineType);
        const double v = iShowPrizeType == 2 ? b * iUnitBet : b;
        if (lineType != 4) sb += "\n";
        if (sItemTextName.empty()) appendLineTypePrefix(sb, lineType);
        sb += "X" + engine::formatNumber(v / P->m_iPrizeRate / iBetLine, getFormat(v));
    }
    return sb;
}

void Slot_ExplainHelper_Old::showPrizeInfo() {
    if (iShowPrizeType != 1 && iShowPrizeType != 2) return;
    const Slot_PrizeMain_Old* P = pPrizeMain.get();
    if (!P || P->m_iPrizeRate == 0 || iBetLine == 0) {
        LogManager::getInst()->LogError("Slot_ExplainHelper_Old.showPrizeInfo: no evaluator, prize rate or bet lines");
        return;
    }
    for (int32_t i = 0; i < iItemCount && static_cast<size_t>(i) < pPrizeTexts.size(); ++i) {
        if (static_cast<size_t>(i) >= iShowPrizeMarks.size() || iShowPrizeMarks[static_cast<size_t>(i)] != 1) continue;
        if (engine::Label* l = pPrizeTexts[static_cast<size_t>(i)].get())
            l->setText(prizeText([&](int32_t t) { return P->getItemLineBasePrize(i, t); }));
    }
    // The evaluator is asked for mixed groups from 1, while the label array counts from 0.
    for (int32_t g = 1; g <= iMixGroupCount && static_cast<size_t>(g - 1) < pMixGroupPrizeTexts.size(); ++g)
        if (engine::Label* l = pMixGroupPrizeTexts[static_cast<size_t>(g - 1)].get())
            l->setText(prizeText([&](int32_t t) { return P->getMixGroupLineBasePrize(g, t); }));
}
