#include "Game_Logic/SlotBaseOld/SlotOldReelMotion.h"

#include <utility>

#include "PexaBase5/DoTweenHelper.h"
#include "engine/tween/Ease.h"

namespace slotold {

engine::TweenPtr backPullTween(engine::SceneObject* target, float distance, float seconds,
                               std::function<void(float)> onValue, std::function<void()> onDone) {
    engine::TweenPtr t = Utilities::DoTweenHelper::Tof(0, distance, seconds, std::move(onValue));
    t->setEase(engine::Ease::OutQuad);
    if (target) t->setTarget(target);
    t->onComplete(std::move(onDone));
    return t;
}

void finishTween(engine::TweenPtr& tween) {
    if (!tween) return;
    engine::TweenPtr t = tween;
    if (t->isActive()) t->complete(true);
    if (tween == t) tween.reset();
}

float Rebound::step(float dt, float outDistance, float duration, bool& done) {
    time += dt;
    done = time >= duration;
    if (done) time = duration;
    progress = done ? 1.0f : time / duration;
    distance = outDistance * (1 - (1 - progress) * (1 - progress));
    const float up = distance - last;
    last = distance;
    return up;
}

}  // namespace slotold
