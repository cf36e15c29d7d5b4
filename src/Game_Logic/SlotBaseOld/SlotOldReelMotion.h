#pragma once
// Motion steps shared by the older reels and the special board's cells: the
// eased upward pull before a spin and the eased bounce back after the overshoot.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace slotold {

// A float tween from 0 to `distance` over `seconds` with out-quad easing, bound
// to `target`; `onValue` gets each value, `onDone` runs when it completes.
engine::TweenPtr backPullTween(engine::SceneObject* target, float distance, float seconds,
                               std::function<void(float)> onValue, std::function<void()> onDone);
// A running tween is completed (its completion runs) and forgotten.
void finishTween(engine::TweenPtr& tween);

// The bounce back: the clock advances by dt and is held at `duration`; the
// bounce covers out x (1 - (1 - p)^2) of progress p. Returns the upward move
// since the previous frame; `done` once progress reached 1.
struct Rebound {
    float time = 0;      // clock
    float progress = 0;  // 0 .. 1
    float distance = 0;  // covered now
    float last = 0;      // covered at the previous frame

    // A speed of 0 or less gives a zero duration: the bounce settles in its first frame.
    static float durationFor(float outDistance, float speed) { return speed > 0 ? outDistance / speed : 0.0f; }
    float step(float dt, float outDistance, float duration, bool& done);
};

}  // namespace slotold
