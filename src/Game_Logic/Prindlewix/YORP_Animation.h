#pragma once
// The YORP title's skeletal animation players, called by animation name: the
// UI one loops its animation, the scene one plays it once; both restart the
// skeleton so that the animation begins at its first frame.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class YORP_Animation : public engine::Component {
public:
    engine::Ref<engine::UiSkeletonPlayer> skeletonAnimation;

    void onStart() override { Init(); }
    void Init();
    void PlayAnimation(const std::string& animationName);
    void SetColor(float col_r, float col_g, float col_b, float col_a);
};

class YORP_Ske_Animation : public engine::Component {
public:
    engine::Ref<engine::SkeletonPlayer> skeletonAnimation;

    void onStart() override { Init(); }
    void Init();
    void PlayAnimation(const std::string& animationName);
    void SetDefaultMix(float mixValue);
};
