/*
 * Plays named animations on track 0 of the skeleton player found on the same object. Init has to
 * run first, since the play calls do nothing without a player. One-shot animations can be followed
 * by the looping idle animation, which is queued behind them.
 */
#include "Game_Logic/QZ/QZ_Animation.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"

void QZ_Animation::Init() {
    skeletonAnimation = sceneObject()->get<engine::SkeletonPlayer>();
    // Sends the stored value through SetMix so that it reaches the skeleton data.
    SetMix(mixValue);
}

void QZ_Animation::SetMix(float mix) {
    mixValue = mix;
    if (engine::SkeletonPlayer* s = skeletonAnimation.get())
        if (const auto& data = s->skeletonData()) data->defaultMix = mix;
}

void QZ_Animation::PlayAnimationList(const engine::Array<std::string>& animationNames, bool returnToIdle) {
    // Checked before the player, so an empty list throws even when there is no skeleton.
    if (animationNames.empty()) throw std::out_of_range("QZ_Animation.PlayAnimationList: no animation names");
    engine::SkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    s->setAnimation(0, animationNames[0], false);
    // The first name replaces what is playing and the others queue behind it: two names with
    // returnToIdle play once each, then idle loops.
    for (size_t i = 1; i < animationNames.size(); ++i) s->addAnimation(0, animationNames[i], false, 0);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void QZ_Animation::PlayAnimation(const std::string& animationName, bool returnToIdle) {
    engine::SkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    // Off and on again: the skeleton starts from its first frame.
    s->setEnabled(false);
    s->setEnabled(true);
    s->setAnimation(0, animationName, false);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void QZ_Animation::PlayIdleAnimation() {
    if (engine::SkeletonPlayer* s = skeletonAnimation.get()) s->setAnimation(0, idleAnimationName, true);
}
