/*
 * Compares real time with the stamp taken in onStart or Rest; the first update past fLife switches
 * off both the component and its object.
 */
#include "Game_Logic/RIZoda1/Tools/RiZoda1_AutoDisappear.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void RiZoda1_AutoDisappear::onStart() { fTimer = engine::Time::realtimeSinceStartup(); }

void RiZoda1_AutoDisappear::onUpdate() {
    if (engine::Time::realtimeSinceStartup() <= fTimer + fLife) return;
    setEnabled(false);
    sceneObject()->setActive(false);
}

void RiZoda1_AutoDisappear::Rest() {
    fTimer = engine::Time::realtimeSinceStartup();
    setEnabled(false);
}
