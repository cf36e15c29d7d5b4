/*
 * Slides a horizontal strip of adverts one page at a time by tweening its anchored x. Swipes, the
 * flip timer and play() all enter through movePage, which either starts a tween or, at the end of
 * the strip, reverses direction. Both outcomes reach onComplete, which arms the next timer, so the
 * flipping keeps itself going. The page maths needs a positive preferedWidth.
 */
#include "Game_Logic/Lobby/Lb_AdScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"

void Lb_AdScroller::onCreate() {
    engine::Tweens::attachToHost();
    if (engine::Transform* t = transform()->find("list")) content = dynamic_cast<engine::RectTransform*>(t);
}

void Lb_AdScroller::onDestroy() {
    if (m_pMoveTw) m_pMoveTw->kill();
    m_pMoveTw.reset();
}

void Lb_AdScroller::insertItem(const std::shared_ptr<Bs_AdConfigItem>& item) {
    if (!item) return;
    auto& list = listConfigItems.vec();
    for (const auto& a : list)
        if (a && a->sSpriteName == item->sSpriteName) return;
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const auto& a) { return a && a->iDisplayOrder > item->iDisplayOrder; });
    list.insert(at, item);
}

void Lb_AdScroller::dropItem(const std::string& adName) {
    auto& list = listConfigItems.vec();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a && a->sSpriteName == adName; });
    if (it != list.end()) list.erase(it);
    // Removing the last page pulls the index back onto the new last one; an emptied list leaves
    // -1.
    if (iShowIndex >= static_cast<int32_t>(list.size())) iShowIndex = static_cast<int32_t>(list.size()) - 1;
}

void Lb_AdScroller::utAdIndex() {
    engine::RectTransform* c = content.get();
    if (!c || preferedWidth <= 0.0f) return;
    float x = c->anchoredPosition().x;
    float w = c->rect().width;
    // The 0.001 absorbs float error just short of a page edge: with preferedWidth 300, x =
    // -599.9995 still gives index 2, and a width of 1500 gives a total of 5.
    iShowIndex = -static_cast<int32_t>(std::trunc((x - 0.001f) / preferedWidth));
    iTotalIndex = static_cast<int32_t>(std::trunc((w + 0.001f) / preferedWidth));
}

void Lb_AdScroller::movePage(int32_t p) {
    if (onStartMove) onStartMove(p);
    if (m_pMoveTw) m_pMoveTw->kill();
    m_pMoveTw.reset();
    utAdIndex();
    engine::RectTransform* c = content.get();
    bool atEnd = true;
    float target = 0.0f;
    if (c && preferedWidth > 0.0f) {
        int32_t s = iShowIndex;
        float x = c->anchoredPosition().x;
        float w = c->rect().width;
        if (p >= 1 && x <= -0.05f) {
            atEnd = false;
            // From index 2 with pages of 300, p = 1 targets -300 (index 1) and p = -1 targets -900
            // (index 3).
            target = s <= 0 ? 0.0f : preferedWidth * static_cast<float>(1 - s);
        } else if (p < 0 && x + w >= preferedWidth + 0.05f) {
            atEnd = false;
            target = -preferedWidth * static_cast<float>(std::min(s + 1, iTotalIndex));
        }
        if (!atEnd) {
            float seconds = velocity > 0.0f ? std::fabs(target - x) / velocity : 0.0f;
            engine::Ref<Lb_AdScroller> self(this);
            m_pMoveTw = engine::tween::anchorPosX(c, target, seconds);
            m_pMoveTw->onComplete([self] {
                if (Lb_AdScroller* a = self.get()) a->onComplete();
            });
            // A flip already pending must not fire during this slide; onComplete arms a new one.
            cancelInvoke("delayFlip");
            return;
        }
    }
    // No room to move: turn round and wait another flipInterval. Direction 0 arms nothing.
    if (direction == 0) return;
    direction = -direction;
    onComplete();
}

void Lb_AdScroller::onComplete() {
    if (m_pMoveTw) m_pMoveTw->kill();
    m_pMoveTw.reset();
    cancelInvoke("delayFlip");
    invoke("delayFlip", flipInterval);
    utAdIndex();
    if (onAdIndegd) onAdIndegd(iShowIndex);
}

void Lb_AdScroller::delayFlip() {
    velocity = 500.0f;
    if (direction > 0)
        movePage(1);
    else if (direction < 0)
        movePage(-1);
}

void Lb_AdScroller::OnDrag(engine::PointerEvent& e) {
    // One drag sends many events; those arriving during a slide are dropped.
    if (m_pMoveTw && m_pMoveTw->isActive()) return;
    velocity = 1500.0f;
    if (e.delta.x > 0)
        movePage(1);
    else if (e.delta.x < 0)
        movePage(-1);
}

void Lb_AdScroller::play() {
    direction = 1;
    movePage(1);
}
