/*
 * Drives the character's skeleton player on track 0 through a reference that onStart or Init looks
 * up on the same object. Without a player, the play calls do nothing.
 */
#include "Game_Logic/TROM/TROM_Animation.h"

#include <stdexcept>

#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/core/SceneObject.h"

void TROM_Animation::Init() {
    skeletonAnimation = sceneObject()->get<engine::UiSkeletonPlayer>();
    // Applies the stored mix to the skeleton data, which onStart does not do.
    SetMix(mixValue);
}

void TROM_Animation::SetMix(float mix) {
    // Kept even when there is no player yet, so a later Init applies it.
    mixValue = mix;
    if (engine::UiSkeletonPlayer* s = skeletonAnimation.get())
        if (const auto& data = s->skeletonData()) data->defaultMix = mix;
}

void TROM_Animation::PlayAnimationList(const engine::Array<std::string>& animationNames, bool returnToIdle) {
    // Checked before the player, so an empty list throws even when there is no skeleton.
    if (animationNames.empty()) throw std::out_of_range("TROM_Animation.PlayAnimationList: no animation names");
    engine::UiSkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    // The first name replaces what track 0 is playing and the rest queue behind it: {"win",
    // "wave"} with returnToIdle plays win once, wave once, then idle in a loop.
    s->setAnimation(0, animationNames[0], false);
    for (size_t i = 1; i < animationNames.size(); ++i) s->addAnimation(0, animationNames[i], false, 0);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void TROM_Animation::PlayAnimation(const std::string& animationName, bool returnToIdle) {
    engine::UiSkeletonPlayer* s = skeletonAnimation.get();
    if (!s) return;
    // Off and on again: the skeleton starts from its first frame.
    s->setEnabled(false);
    s->setEnabled(true);
    s->setAnimation(0, animationName, false);
    if (returnToIdle) s->addAnimation(0, idleAnimationName, true, 0);
}

void TROM_Animation::PlayIdleAnimation() {
    if (engine::UiSkeletonPlayer* s = skeletonAnimation.get()) s->setAnimation(0, idleAnimationName, true);
}

// Prefers the UI graphic's colour; the player's tint is set just when the object has no such
// graphic.
void TROM_Animation::SetColor(engine::Color colour) {
    if (auto* g = sceneObject()->get<engine::UiSkeletonGraphic>()) {
        g->setColor(colour);
        return;
    }
    if (engine::UiSkeletonPlayer* s = skeletonAnimation.get()) s->tint = colour;
}
