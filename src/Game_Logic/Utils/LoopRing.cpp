/*
 * Moves a ring of template copies one item size at a time. A button or a drag calls move, which
 * steps the page number, lets the derived class recycle objects in movePage and then starts a
 * tween whose values applyMove turns into shifts. canClick is false from the start of a step to
 * its end, and buttons and drags start no other step meanwhile. The ring has to be built and laid
 * out by buildRing and show before there is anything to move.
 */
#include "Game_Logic/Utils/LoopRing.h"

#include <cmath>

#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

using engine::SceneObject;

namespace UIExt {

int32_t LoopRing::step() const {
    if (arrangement == Arrangement::Horizontal) return itemWidth;
    if (arrangement == Arrangement::Vertical) return itemHeight;
    return 0;
}

int32_t LoopRing::wrap(int32_t i) const {
    const int32_t n = ringSize();
    if (n <= 0) return 0;
    // A C++ remainder takes the sign of the dividend: for n = 5, -1 gives -1, then 4 after adding
    // 5, and the outer remainder brings 3 + 5 = 8 back to 3.
    return ((i % n) + n) % n;
}

SceneObject* LoopRing::itemAt(int32_t i) const {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return nullptr;
    return items[static_cast<size_t>(i)].get();
}

float LoopRing::axisPos(int32_t i) const {
    SceneObject* o = itemAt(i);
    if (!o) return 0;
    engine::Vector3 p = o->transform()->localPosition();
    return arrangement == Arrangement::Vertical ? p.y : p.x;
}

void LoopRing::setAxisPos(int32_t i, float v) {
    SceneObject* o = itemAt(i);
    if (!o) return;
    engine::Vector3 p = o->transform()->localPosition();
    (arrangement == Arrangement::Vertical ? p.y : p.x) = v;
    o->transform()->setLocalPosition(p);
}

bool LoopRing::buildRing(int32_t count) {
    SceneObject* tpl = TemplateItem.get();
    if (!tpl) return false;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(tpl->transform())) {
        // A size of 0 means "take the template's"; the fraction is cut off because steps are whole
        // numbers.
        if (itemWidth == 0) itemWidth = static_cast<int32_t>(rt->rect().width);
        if (itemHeight == 0) itemHeight = static_cast<int32_t>(rt->rect().height);
    }
    items = Items();
    engine::Transform* parent = tpl->transform()->parent();
    for (int32_t i = 0; i < count; ++i) {
        SceneObject* copy = engine::instantiate(*tpl, parent, false);
        copy->setName(tpl->name() + std::to_string(i));
        copy->setActive(true);
        items.push_back(engine::Ref<SceneObject>(copy));
    }
    return true;
}

void LoopRing::show() {
    for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i) setAxisPos(i, static_cast<float>(slot(i)));
}

void LoopRing::hide() {
    for (auto& o : items)
        if (o) engine::destroy(o.get());
}

void LoopRing::writePager() {
    if (auto* t = pagerText.get()) t->setText(std::to_string(pageNum) + "/" + std::to_string(pageMaxNum));
}

void LoopRing::onAddPage() {
    // The callback runs on every press, even when a running step keeps the page from moving.
    if (onAddPageCallback) onAddPageCallback();
    if (canClick) move(-1);
}

void LoopRing::onMinusPage() {
    if (onMinusPageCallback) onMinusPageCallback();
    if (canClick) move(1);
}

// Does not test canClick itself; the button and drag handlers do that before calling. On page 5 of
// 5, a step to the next page gives 1 with loop set, and otherwise stays at 5 and frees canClick
// without moving anything.
void LoopRing::move(int32_t dir) {
    direction = dir < 1 ? -1 : 1;
    canClick = false;
    bool refused = false;
    if (direction < 0) {
        if (pageNum + 1 > pageMaxNum) {
            if (loop)
                pageNum = 1;
            else
                refused = true;
        } else {
            ++pageNum;
        }
    } else {
        if (pageNum - 1 < 1) {
            if (loop)
                pageNum = pageMaxNum;
            else
                refused = true;
        } else {
            --pageNum;
        }
    }
    writePager();
    if (refused || items.empty()) {
        canClick = true;
        return;
    }
    // Recycling comes before the tween, so that a recycled object is shifted along with the others
    // from its new place.
    movePage();
    animate();
}

void LoopRing::applyMove(int32_t value) {
    // The tween reports its distance from the start, so only the change is added: values 40 and
    // then 100 shift the objects by 40 and 60.
    const int32_t d = value - m_iLastMoveValue;
    if (d != 0)
        for (int32_t i = 0; i < static_cast<int32_t>(items.size()); ++i)
            setAxisPos(i, axisPos(i) + static_cast<float>(d));
    m_iLastMoveValue = value;
}

void LoopRing::animate() {
    m_iLastMoveValue = 0;
    const int32_t end = step() * direction;
    engine::Ref<LoopRing> self(this);
    m_pTweener = Utilities::GamePauseHelper::Toi(0, end, moveDuration, Utilities::DoTweenHelper::IntAction([self](int32_t v) {
                                                     if (LoopRing* r = self.get()) r->applyMove(v);
                                                 }));
    if (!m_pTweener) {
        applyMove(end);
        canClick = true;
        reportComplete();
        return;
    }
    m_pTweener->setEase(engine::Ease::OutQuart);
    // Replaces the helper's completion, which only re-reports the end value.
    m_pTweener->onComplete([self, end] {
        LoopRing* r = self.get();
        if (!r) return;
        // Adds whatever the last tween value left out, or nothing if it was already the end.
        // canClick is freed before reporting, so a step asked for from the report is not refused.
        r->applyMove(end);
        r->canClick = true;
        r->reportComplete();
    });
}

void LoopRing::onDrag(engine::PointerEvent& e) {
    if (!canClick) return;
    // Judges the delta of a single event, not the whole drag: with an ignore distance of 10, a
    // delta of 10 does nothing and -11 steps to the next page.
    const float d = arrangement == Arrangement::Vertical ? e.delta.y : e.delta.x;
    if (d > static_cast<float>(dragIgnoreDistance))
        move(1);
    else if (d < -static_cast<float>(dragIgnoreDistance))
        move(-1);
}

}  // namespace UIExt
