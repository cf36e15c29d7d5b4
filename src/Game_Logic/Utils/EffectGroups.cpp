/*
 * Applies a pause or resume to lists of animating components, skipping references that are empty
 * by then, and picks out the skeletons drawn in the scene.
 */
#include "Game_Logic/Utils/EffectGroups.h"

#include "Game_Logic/Utils/AnimationPlayer.h"

namespace Utilities::effect {

// A search for the base type also returns the UI players, which are paused through their freeze
// flag instead, so they are filtered out here.
engine::Array<engine::Ref<engine::SkeletonPlayer>> gatherSceneSkeletons(const engine::SceneObject& root) {
    engine::Array<engine::Ref<engine::SkeletonPlayer>> out;
    for (engine::SkeletonPlayer* p : root.getAllInChildren<engine::SkeletonPlayer>(false))
        if (!dynamic_cast<engine::UiSkeletonPlayer*>(p)) out.push_back(p);
    return out;
}

// Resuming writes 1 rather than an earlier speed, so a custom speed does not survive a pause.
void pauseAnimators(const engine::Array<engine::Ref<engine::StateAnimator>>& list, bool pause) {
    for (const auto& a : list)
        if (a) a->speed = pause ? 0.0f : 1.0f;
}

void pauseAnimations(const engine::Array<engine::Ref<engine::ClipPlayer>>& list, bool pause) {
    for (const auto& a : list) AnimationPlayer::SetAnimationPause(a.get(), "", pause);
}

void freezeGraphics(const engine::Array<engine::Ref<engine::UiSkeletonPlayer>>& list, bool pause) {
    for (const auto& g : list)
        if (g) g->freeze = pause;
}

void pauseSceneSkeletons(const engine::Array<engine::Ref<engine::SkeletonPlayer>>& list, bool pause) {
    for (const auto& s : list)
        if (s) s->timeScale = pause ? 0.0f : 1.0f;
}

}  // namespace Utilities::effect
