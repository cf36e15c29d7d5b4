/*
 * Turns the end of a drag into one snap: dragging clears `active` and kills a running tween, the
 * end of the drag sets it, and onUpdate waits for the scroll speed to fall before it picks a child
 * and starts the tween. Scripts can enter the same path through the public drag methods. The
 * content, the view and the component are held by Ref, because the tween can outlive them.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_CenterOnChild.h"

#include <cmath>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

void RiZoda1_CenterOnChild::onStart() {
    engine::ScrollView* view = sceneObject()->get<engine::ScrollView>();
    if (!view) {
        LogManager::getInst()->LogError("no ScrollRect component found!!!");
        engine::destroy(this);
        return;
    }
    scroll = view;
    content = view->content();
}

void RiZoda1_CenterOnChild::killTween() {
    if (moveTweener) moveTweener->kill(false);
    moveTweener = nullptr;
}

void RiZoda1_CenterOnChild::dragStarted() {
    killTween();
    active = false;
}

void RiZoda1_CenterOnChild::dragEnded() {
    active = true;
    if (onStartCallback) onStartCallback();
}

void RiZoda1_CenterOnChild::onDrag(engine::PointerEvent&) { dragStarted(); }
void RiZoda1_CenterOnChild::onEndDrag(engine::PointerEvent&) { dragEnded(); }

// Children at -200, 50 and 300 give index 0 for -1, and index 1 for both 1 and 0. A child at
// exactly 0 qualifies in both directions, and on equal distance the lower index wins. Without
// children, -1 still returns 0, so check the count before using that index.
int32_t RiZoda1_CenterOnChild::GetCurNextIndex(int32_t dir) const {
    engine::RectTransform* c = content.get();
    const int32_t n = c ? c->childCount() : 0;
    int32_t best = -1;
    float bestDistance = 0;
    for (int32_t i = 0; i < n; ++i) {
        const float x = c->getChild(i)->position().x;
        if ((dir == -1 && x > 0) || (dir == 1 && x < 0)) continue;
        const float d = std::fabs(x);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best >= 0) return best;
    if (dir == -1) return 0;
    if (dir == 1) return n - 1;
    return -1;
}

int32_t RiZoda1_CenterOnChild::FindClosestChild() {
    const int32_t index = GetCurNextIndex(0);
    // A failed search keeps the previous centerIndex.
    if (index >= 0) centerIndex = index;
    return index;
}

void RiZoda1_CenterOnChild::AbortMove() {
    // Cleared first, so that onUpdate cannot start a new snap after the abort.
    active = false;
    if (engine::ScrollView* view = scroll.get(); view && std::fabs(view->velocity().x) > kSnapSpeed)
        view->stopMovement();
    if (moveTweener && moveTweener->isPlaying()) killTween();
}

void RiZoda1_CenterOnChild::onUpdate() {
    engine::ScrollView* view = scroll.get();
    engine::RectTransform* c = content.get();
    if (!active || !view || !c) return;
    if (std::fabs(view->velocity().x) > kSnapSpeed) return;
    // Cleared before the snap starts, so each drag end leads to at most one snap; stopping the
    // view then keeps leftover scroll speed from working against the tween.
    active = false;
    view->stopMovement();
    const int32_t index = FindClosestChild();
    if (index < 0) return;  // no children: no snap, no call
    const float target = c->position().x - c->getChild(index)->position().x;
    engine::Ref<engine::RectTransform> moved(c);
    engine::Ref<RiZoda1_CenterOnChild> self(this);
    killTween();
    moveTweener = engine::Tweens::to<float>(
        [moved] { return moved ? moved->localPosition().x : 0.0f; },
        [moved](float x) {
            if (!moved) return;
            engine::Vector3 p = moved->localPosition();
            p.x = x;
            moved->setLocalPosition(p);
        },
        target, kSnapTime);
    moveTweener->onComplete([self] {
        RiZoda1_CenterOnChild* me = self.get();
        if (!me || !me->onFinished) return;
        try {
            // centerIndex is read when the tween ends, not when it starts. An exception from the
            // callback is logged here and does not reach the tween code.
            me->onFinished(me->centerIndex);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("CenterOnChild onFinished: ") + e.what());
        }
    });
}
