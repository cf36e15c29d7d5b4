/*
 * Polls the real-time clock on update and, once fLife has passed since fTimer, hides the object
 * and disables itself.
 */
#include "Game_Logic/By/Tools/By_AutoDisappear.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void By_AutoDisappear::onStart() { fTimer = engine::Time::realtimeSinceStartup(); }

void By_AutoDisappear::onUpdate() {
    if (engine::Time::realtimeSinceStartup() <= fTimer + fLife) return;
    sceneObject()->setActive(false);
    setEnabled(false);
}

// The new wait counts from this call, not from the later enabling.
void By_AutoDisappear::Rest() {
    fTimer = engine::Time::realtimeSinceStartup();
    setEnabled(false);
}
