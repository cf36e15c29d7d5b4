/*
 * Sends the configured trigger on enable; start looks up an animator only if none was assigned.
 */
#include "Game_Logic/Zupp/Zupp_AniHelper.h"

#include "engine/core/SceneObject.h"

void Zupp_AniHelper::onStart() {
    if (!animator) animator = sceneObject()->get<engine::StateAnimator>();
}

void Zupp_AniHelper::onEnable() {
    if (!enableTrigger.empty() && animator) animator->setTrigger(enableTrigger);
}
