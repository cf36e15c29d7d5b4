#pragma once
// Plays, stops, rewinds and pauses every player of an effect's object tree as
// one. The groups are gathered once when the component wakes (objects added or
// activated later only count when scripts set the arrays).
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Utils/RawImagePlayer.h"
#include "Game_Logic/Utils/SkeletonGraphicPlayer.h"
#include "PexaBase5/AnimationPlay/SkeletonAnimationPlayer.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Value.h"

namespace Utilities {

class EffectPlayer : public CustomBehaviour {
public:
    template <class T>
    using Group = engine::Array<engine::Ref<T>>;

    Group<engine::StateAnimator> m_pAnimators;
    Group<engine::ClipPlayer> m_pAnimations;
    Group<RawImagePlayer> m_pSpriteAnims;
    Group<SkeletonGraphicPlayer> m_pSpinPlayers;
    Group<SkeletonAnimationPlayer> m_pSpinAniPlayers;
    Group<engine::UiSkeletonPlayer> m_pSkeletonGraphics;
    Group<engine::SkeletonPlayer> m_pSkeletonAnimations;

    // Frame sheets and skeletal players only; animators and bare renderers are left alone.
    void play();
    void stop();
    void reset();
    void show(bool bShow);
    void setPause(bool value) override;

    void onCreate() override;
};

}  // namespace Utilities
