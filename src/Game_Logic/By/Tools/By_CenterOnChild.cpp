/*
 * Waits for a dragged scroll list to slow down, then tweens its content so the nearest child is
 * centred. The drag handlers and onUpdate share the flag active: a drag clears it, the end of the
 * drag sets it, and onUpdate clears it again when it starts the slide, so one drag leads to at
 * most one slide.
 */
#include "Game_Logic/By/Tools/By_CenterOnChild.h"

#include <cmath>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

void By_CenterOnChild::onStart() {
    auto* view = sceneObject()->get<engine::ScrollView>();
    if (!view) {
        LogManager::getInst()->LogError("no ScrollRect component found!!!");
        engine::destroy(this);
        return;
    }
    scroll = engine::Ref<engine::ScrollView>(view);
    content = engine::Ref<engine::Transform>(view->content());
}

void By_CenterOnChild::killMove() {
    if (moveTweener && moveTweener->isActive()) moveTweener->kill(false);
    moveTweener.reset();
}

// Stops a running slide, so that the tween and the drag don't both move the content.
void By_CenterOnChild::onDrag(engine::PointerEvent&) {
    killMove();
    active = false;
}

void By_CenterOnChild::onEndDrag(engine::PointerEvent&) {
    active = true;
    if (onStartCallback) onStartCallback();
}

void By_CenterOnChild::onUpdate() {
    if (!active) return;
    engine::ScrollView* view = scroll.get();
    engine::Transform* list = content.get();
    if (!view || !list) return;
    if (std::abs(view->velocity().x) > kSettleSpeed) return;
    active = false;
    // Leftover scroll speed would pull against the tween.
    view->setVelocity({0, 0});
    engine::Transform* child = FindClosestChild();
    if (!child) return;
    // Content at world x -100 with the nearest child at 30 gives -130, the local x that puts the
    // child on 0 when the content's parent sits unscaled at x 0.
    const float target = list->position().x - child->position().x;
    engine::Ref<engine::Transform> ref(list);
    killMove();
    moveTweener = engine::Tweens::to<float>(
        [ref] { return ref.get() ? ref->localPosition().x : 0.0f; },
        [ref](float x) {
            if (engine::Transform* t = ref.get()) {
                engine::Vector3 p = t->localPosition();
                p.x = x;
                t->setLocalPosition(p);
            }
        },
        target, kMoveSeconds);
    moveTweener->setTarget(list);
    engine::Ref<By_CenterOnChild> self(this);
    moveTweener->onComplete([self] {
        if (By_CenterOnChild* s = self.get())
            if (s->onFinished) s->onFinished(s->centerIndex);
    });
}

// Also stores the winner's index in centerIndex, which onFinished later receives. On equal
// distances the earlier child wins; an empty list leaves centerIndex as it was.
engine::Transform* By_CenterOnChild::FindClosestChild() {
    engine::Transform* list = content.get();
    if (!list || list->childCount() == 0) return nullptr;
    engine::Transform* best = nullptr;
    float bestDist = 0;
    int32_t index = 0;
    for (engine::Transform* c : list->children()) {
        const float d = std::abs(c->position().x);
        if (!best || d < bestDist) {
            best = c;
            bestDist = d;
            centerIndex = index;
        }
        ++index;
    }
    return best;
}

int32_t By_CenterOnChild::GetCurNextIndex(int32_t direction) {
    engine::Transform* list = content.get();
    const int32_t count = list ? list->childCount() : 0;
    int32_t best = -1;
    float bestDist = 0;
    for (int32_t i = 0; i < count; ++i) {
        const float x = list->getChild(i)->position().x;
        // With children at -200, 50 and 300, direction -1 yields index 0 and direction 1 yields
        // index 1. A child exactly at 0 counts for both sides, and other directions filter
        // nothing.
        if ((direction == -1 && x > 0) || (direction == 1 && x < 0)) continue;
        const float d = std::abs(x);
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (best >= 0) return best;
    // Reached when no child lies on the requested side, so the answer is the end of the list in
    // that direction.
    if (direction == -1) return 0;
    if (direction == 1) return count - 1;
    return -1;
}

void By_CenterOnChild::AbortMove() {
    active = false;
    if (engine::ScrollView* view = scroll.get())
        if (std::abs(view->velocity().x) > kSettleSpeed) view->setVelocity({0, 0});
    if (moveTweener && moveTweener->isPlaying()) moveTweener->kill(false);
}
