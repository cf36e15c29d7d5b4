#pragma once
// Pauses and resumes every animating component of its object tree, and
// follows the game-wide pause (it registers itself there when made). The
// groups are gathered once when the component wakes.
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "PexaBase5/Delay.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Value.h"
#include "engine/render/Particles.h"

namespace Utilities {

class EffectPauseManager : public GamePauseBaseBehaviour {
public:
    template <class T>
    using Group = engine::Array<engine::Ref<T>>;

    Group<engine::StateAnimator> m_pAnimators;
    Group<engine::ClipPlayer> m_pAnimations;
    Group<engine::UiSkeletonPlayer> m_pSkeletonGraphics;
    Group<engine::SkeletonPlayer> m_pSkeletonAnimations;
    Group<engine::ParticleEmitter> m_pParticleSystems;
    Group<Delay> m_pDelays;

    void setPause(bool value) override;

    void onCreate() override;
};

}  // namespace Utilities
