/*
 * Collects the animating components below its object once and passes each pause change on to them,
 * using the shared group helpers for animators, clips and skeletons and its own loops for
 * particles and delays.
 */
#include "Game_Logic/Utils/EffectPauseManager.h"

#include "Game_Logic/Utils/EffectGroups.h"

namespace Utilities {

// Inactive descendants are not gathered, so one activated later runs on through a pause unless it
// is put in a list.
void EffectPauseManager::onCreate() {
    const engine::SceneObject& root = *sceneObject();
    m_pAnimators = effect::gather<engine::StateAnimator>(root);
    m_pAnimations = effect::gather<engine::ClipPlayer>(root);
    m_pSkeletonGraphics = effect::gather<engine::UiSkeletonPlayer>(root);
    m_pSkeletonAnimations = effect::gatherSceneSkeletons(root);
    m_pParticleSystems = effect::gather<engine::ParticleEmitter>(root);
    m_pDelays = effect::gather<Delay>(root);
}

void EffectPauseManager::setPause(bool value) {
    _pause = value;
    effect::pauseAnimators(m_pAnimators, value);
    effect::pauseAnimations(m_pAnimations, value);
    effect::freezeGraphics(m_pSkeletonGraphics, value);
    effect::pauseSceneSkeletons(m_pSkeletonAnimations, value);
    // Entries can outlive their objects, hence the check before each call.
    for (const auto& ps : m_pParticleSystems) {
        if (!ps) continue;
        if (value)
            ps->pause(true);
        else
            ps->play(true);
    }
    for (const auto& d : m_pDelays)
        if (d) d->setPause(value);
}

}  // namespace Utilities
