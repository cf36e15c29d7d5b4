/*
 * Drives track 0 of the skeleton player found on the same object at start. While that reference is
 * null, the play methods do nothing and SetMix only stores its value.
 */
#include "Game_Logic/Zupp/Zupp_MaidAnimation.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

void Zupp_MaidAnimation::onStart() { skeletonAnimation = sceneObject()->get<engine::SkeletonPlayer>(); }

void Zupp_MaidAnimation::SetMix(float mix) {
    mixValue = mix;
    if (engine::SkeletonPlayer* s = skeletonAnimation.get())
        if (const auto& data = s->skeletonData()) data->defaultMix = mix;
}

void Zupp_MaidAnimation::PlayAnimationList(const engine::Array<std::string>& animationNames, bool returnToIdle) {
    engine::SkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    if (animationNames.empty()) {
        LogManager::getInst()->LogError("Zupp_MaidAnimation.PlayAnimationList: no animation names");
        return;
    }
    s->setAnimation(0, animationNames[0], false);
    // Names are queued in array order behind the first. With "a", "b" and returnToIdle the track
    // gets a, b and then idle, the only entry that loops.
    for (size_t i = 1; i < animationNames.size(); ++i) s->addAnimation(0, animationNames[i], false, 0);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void Zupp_MaidAnimation::PlayAnimation(const std::string& animationName, bool returnToIdle) {
    engine::SkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    // The player is switched off and on before the animation is set, so the new animation is given
    // to an enabled player. PlayAnimationList does not do this.
    s->setEnabled(false);
    s->setEnabled(true);
    s->setAnimation(0, animationName, false);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void Zupp_MaidAnimation::PlayIdleAnimation() {
    if (engine::SkeletonPlayer* s = skeletonAnimation.get()) s->setAnimation(0, idleAnimationName, true);
}
