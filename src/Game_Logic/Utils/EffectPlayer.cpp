/*
 * Drives all players below an effect's object as one unit, from groups gathered at creation. Play,
 * stop and reset reach only the three groups that have such calls of their own, while a pause goes
 * to all seven.
 */
#include "Game_Logic/Utils/EffectPlayer.h"

#include "Game_Logic/Utils/EffectGroups.h"

namespace Utilities {

void EffectPlayer::onCreate() {
    const engine::SceneObject& root = *sceneObject();
    m_pAnimators = effect::gather<engine::StateAnimator>(root);
    m_pAnimations = effect::gather<engine::ClipPlayer>(root);
    m_pSpriteAnims = effect::gather<RawImagePlayer>(root);
    m_pSpinPlayers = effect::gather<SkeletonGraphicPlayer>(root);
    m_pSpinAniPlayers = effect::gather<SkeletonAnimationPlayer>(root);
    m_pSkeletonGraphics = effect::gather<engine::UiSkeletonPlayer>(root);
    // Scene skeletons leave out the UI ones, which already have their own group and would
    // otherwise be paused in two ways.
    m_pSkeletonAnimations = effect::gatherSceneSkeletons(root);
}

namespace {

// Skips references whose player is gone, so the callers' lambdas can take a plain reference.
template <class T, class F>
void each(const EffectPlayer::Group<T>& group, F f) {
    for (const auto& p : group)
        if (p) f(*p);
}

}  // namespace

void EffectPlayer::play() {
    each(m_pSpriteAnims, [](RawImagePlayer& p) { p.play(); });
    each(m_pSpinPlayers, [](SkeletonGraphicPlayer& p) { p.play(); });
    each(m_pSpinAniPlayers, [](SkeletonAnimationPlayer& p) { p.play(); });
}

void EffectPlayer::stop() {
    each(m_pSpriteAnims, [](RawImagePlayer& p) { p.stop(); });
    each(m_pSpinPlayers, [](SkeletonGraphicPlayer& p) { p.stop(); });
    each(m_pSpinAniPlayers, [](SkeletonAnimationPlayer& p) { p.stop(); });
}

void EffectPlayer::reset() {
    each(m_pSpriteAnims, [](RawImagePlayer& p) { p.reset(); });
    each(m_pSpinPlayers, [](SkeletonGraphicPlayer& p) { p.reset(); });
    each(m_pSpinAniPlayers, [](SkeletonAnimationPlayer& p) { p.reset(); });
}

// Switches the object this component sits on, and with it the whole tree below.
void EffectPlayer::show(bool bShow) { sceneObject()->setActive(bShow); }

// Animators, clips and bare skeletons are handled by the shared helpers, which set fixed values;
// the wrapping players get the value through their own setPause.
void EffectPlayer::setPause(bool value) {
    _pause = value;
    effect::pauseAnimators(m_pAnimators, value);
    effect::pauseAnimations(m_pAnimations, value);
    each(m_pSpriteAnims, [value](RawImagePlayer& p) { p.setPause(value); });
    each(m_pSpinPlayers, [value](SkeletonGraphicPlayer& p) { p.setPause(value); });
    each(m_pSpinAniPlayers, [value](SkeletonAnimationPlayer& p) { p.setPause(value); });
    effect::freezeGraphics(m_pSkeletonGraphics, value);
    effect::pauseSceneSkeletons(m_pSkeletonAnimations, value);
}

}  // namespace Utilities
