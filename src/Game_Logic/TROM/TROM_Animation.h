#pragma once
// Plays the TROM title's character on a skeleton drawn in the UI: one
// animation or a list in turn on track 0, optionally back to the looping idle.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Color.h"
#include "engine/core/Value.h"

class TROM_Animation : public engine::Component {
public:
    engine::Ref<engine::UiSkeletonPlayer> skeletonAnimation;
    std::string idleAnimationName = "idle";
    float mixValue = 1;  // default cross-fade, seconds; shared by all skeletons of the data

    void onStart() override { skeletonAnimation = sceneObject()->get<engine::UiSkeletonPlayer>(); }
    void Init();
    void SetMix(float mix);
    void PlayAnimationList(const engine::Array<std::string>& animationNames, bool returnToIdle);
    void PlayAnimation(const std::string& animationName, bool returnToIdle);
    void PlayIdleAnimation();
    // The UI renderer's colour.
    void SetColor(engine::Color colour);
};
