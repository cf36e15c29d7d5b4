/*
 * With fLife 3 and a start at 10, the first update past 13 destroys the object.
 */
#include "Game_Logic/Utils/AutoDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void AutoDestroy::onStart() { fTimer = engine::Time::realtimeSinceStartup(); }

void AutoDestroy::onUpdate() {
    if (engine::Time::realtimeSinceStartup() > fTimer + fLife) engine::destroy(sceneObject());
}
