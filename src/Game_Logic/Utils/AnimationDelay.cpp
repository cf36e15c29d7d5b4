#include "Game_Logic/Utils/AnimationDelay.h"

#include "engine/core/SceneObject.h"

void AnimationDelay::onStart() { startTask(restart(_DelayTime)); }

// Ends with the component's object: deactivation stops the routine.
engine::Task AnimationDelay::restart(float delay) {
    co_await engine::seconds(delay);
    for (auto& obj : _ObjAnimation) {
        if (!obj) continue;
        obj->setActive(false);
        obj->setActive(true);
    }
    if (_IsLoop) startTask(restart(_DelayTime));
}
