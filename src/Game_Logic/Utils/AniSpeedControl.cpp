/*
 * Writes the wanted speed to every clip at start, and again whenever it differs from the speed
 * last applied by more than 0.001.
 */
#include "Game_Logic/Utils/AniSpeedControl.h"

#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"

void AniSpeedControl::onStart() { apply(); }

void AniSpeedControl::onUpdate() {
    if (std::fabs(m_fAniSetSpeed - m_fAniUseSpeed) > 0.001f) apply();
}

void AniSpeedControl::apply() {
    // Without a clip player there is nothing to keep at speed.
    auto* player = sceneObject()->getInChildren<engine::ClipPlayer>();
    // Leaves m_fAniUseSpeed alone, so with a wanted speed of 2 and 1 last applied, onUpdate tries
    // again each frame until clips turn up.
    if (!player || player->clipCount() == 0) return;
    for (int i = 0; i < player->clipCount(); ++i) player->stateAt(i)->speed = m_fAniSetSpeed;
    m_fAniUseSpeed = m_fAniSetSpeed;
}
