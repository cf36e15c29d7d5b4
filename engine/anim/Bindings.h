#pragma once
// Script surface of the animation players and assets (AnimationClip,
// AnimatorController, Timeline, SkeletonData, ClipPlayer, StateAnimator,
// AnimatorStateInfo, StateBehaviour, TimelinePlayer, SkeletonPlayer,
// SkeletonEntry), their template names, the asset kinds and the animation
// phase. Idempotent.
namespace engine {
void registerAnimBindings();
}
