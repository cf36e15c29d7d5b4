/*
 * Supplies the pull-back tween and the per-frame bounce arithmetic for reel movement, with the
 * tween work passed on to SingleReelStrip.
 */
#include "Game_Logic/SlotBaseOld/SlotOldReelMotion.h"

#include <utility>

#include "Game_Logic/Utils/SingleReelStrip.h"

namespace slotold {

engine::TweenPtr backPullTween(engine::SceneObject* target, float distance, float seconds,
                               std::function<void(float)> onValue, std::function<void()> onDone) {
    return SingleReelStrip::pullTween(target, distance, seconds, std::move(onValue), std::move(onDone));
}

void finishTween(engine::TweenPtr& tween) { SingleReelStrip::finishTween(tween); }

// With outDistance 40, duration 0.2 and two steps of 0.1, progress 0.5 covers 30 and returns 30,
// then progress 1 covers 40 and returns 10.
float Rebound::step(float dt, float outDistance, float duration, bool& done) {
    time += dt;
    done = time >= duration;
    if (done) time = duration;
    // Taking 1 when done also avoids dividing by a zero duration.
    progress = done ? 1.0f : time / duration;
    distance = outDistance * (1 - (1 - progress) * (1 - progress));
    const float up = distance - last;
    last = distance;
    return up;
}

}  // namespace slotold
