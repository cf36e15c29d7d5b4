/*
 * Plays skeletal animations by name on a UI or a scene skeleton. Init looks the player up on the
 * component's own object and keeps a reference already set; the play and colour calls repeat it,
 * so they also work before onStart.
 */
#include "Game_Logic/Prindlewix/YORP_Animation.h"

#include "engine/core/SceneObject.h"

namespace {
// Off and on again: the skeleton starts the next animation from its first frame.
void restart(engine::SkeletonPlayer& s) {
    s.setEnabled(false);
    s.setEnabled(true);
}
}  // namespace

void YORP_Animation::Init() {
    if (!skeletonAnimation) skeletonAnimation = sceneObject()->get<engine::UiSkeletonPlayer>();
}

void YORP_Animation::PlayAnimation(const std::string& animationName) {
    Init();
    if (engine::UiSkeletonPlayer* s = skeletonAnimation.get()) {
        restart(*s);
        s->setAnimation(0, animationName, true);
    }
}

void YORP_Animation::SetColor(float col_r, float col_g, float col_b, float col_a) {
    Init();
    if (engine::UiSkeletonPlayer* s = skeletonAnimation.get()) s->tint = {col_r, col_g, col_b, col_a};
}

void YORP_Ske_Animation::Init() {
    if (!skeletonAnimation) skeletonAnimation = sceneObject()->get<engine::SkeletonPlayer>();
}

void YORP_Ske_Animation::PlayAnimation(const std::string& animationName) {
    Init();
    if (engine::SkeletonPlayer* s = skeletonAnimation.get()) {
        restart(*s);
        s->setAnimation(0, animationName, false);
    }
}

// Does not look the player up itself: until Init has run or the field is set, the call changes
// nothing.
void YORP_Ske_Animation::SetDefaultMix(float mixValue) {
    if (engine::SkeletonPlayer* s = skeletonAnimation.get())
        if (const auto& data = s->skeletonData()) data->defaultMix = mixValue;
}
