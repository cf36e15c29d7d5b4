#pragma once
// Plays the Zupp title's skeletal character animations on track 0, optionally
// falling back to the looping idle animation.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class Zupp_MaidAnimation : public engine::Component {
public:
    engine::Ref<engine::SkeletonPlayer> skeletonAnimation;
    std::string idleAnimationName = "idle";
    float mixValue = 0;

    void onStart() override;
    void SetMix(float mix);
    void PlayAnimationList(const engine::Array<std::string>& animationNames, bool returnToIdle);
    void PlayAnimation(const std::string& animationName, bool returnToIdle);
    void PlayIdleAnimation();
};
