/*
 * Each stage announces itself by setting a status on the fish when it is entered. The two screen
 * stages then start an animation, add up drawn-frame time, and set the following status once the
 * animation's length has passed. Without an animator controller that length is 0, so the first
 * drawn frame is enough.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/StateMachine/FishStateVariants.h"

#include "Game_Logic/QARV/Global/Config/FishBaseConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/IFishAnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void TimeLineFishStateDead::OnEnter() {
    _fish->SetRendererState(FishRendererStates::Normal);
    _fish->SetStatus(FishStatus::DEAD_FISH_STATUS);
    PauseTrack(true);
    _fishID = _fish->GetFishEntityData().FishID;
    QARV_SoundPlayerNew::PlayEffectWithGroup("sounds@boss_dead_expo", ESoundGroup::FishCommon);
    if (IsShowFish(_fishID)) {
        StartShake();
        UnpauseAnimator();
    }
}

void TimeLineFishStateDead::GoldBurst() {
    // In any other game state the burst is skipped whole: the fish is not marked dead and its
    // object stays active.
    if (QARV_GlobalData::iFishGameState != 1) return;
    _isDead = true;
    if (engine::SceneObject* o = BoundObject()) o->setActive(false);
    PlaceGoldBurstEffect();
}

float FishStateEnterScreenAnim::AppearDuration() const {
    return _animatorController ? _animatorController->GetAppearAnimDuration(_animatorController->CurrentAnimIndex())
                               : 0.0f;
}

void FishStateEnterScreenAnim::OnEnter() {
    _fish->SetStatus(FishStatus::ENTER_SCREEN_STATUS);
    _animatorController = Component<IFishAnimatorController>();
    if (_animatorController) _animatorController->PlayAppearAnim();
    const auto* row = FishRow(_fish->GetFishEntityData().FishID);
    const float delay = row ? row->DelayCreateTime : 0;
    // A fish met late on its track skips the entrance. With an appear length of 2 s and a row
    // delay of 1 s, 3 track seconds go straight to normal, while 2.5 play the animation. A missing
    // row counts as no delay.
    if (TrackSeconds() >= AppearDuration() + delay) {
        if (_animatorController) _animatorController->SkipAppearAnim();
        _fish->SetStatus(FishStatus::NORMAL_FISH_STATUS);
    }
}

void FishStateEnterScreenAnim::OnMonoUpdate() {
    _currentTime += engine::Time::deltaTime();
    // The time is cleared in OnExit, not in OnEnter, and the status is set again each drawn frame
    // until the node is left.
    if (_currentTime >= AppearDuration()) _fish->SetStatus(FishStatus::NORMAL_FISH_STATUS);
}

void FishStateLeaveScreenAnim::OnEnter() {
    _fish->SetStatus(FishStatus::FISH_OUT_BOARD_STATUS);
    _animatorController = Component<IFishAnimatorController>();
    if (_animatorController) _animatorController->PlayLeaveAnim();
}

void FishStateLeaveScreenAnim::OnMonoUpdate() {
    _currentTime += engine::Time::deltaTime();
    const float leave =
        _animatorController ? _animatorController->GetLeaveAnimDuration(_animatorController->CurrentAnimIndex()) : 0.0f;
    if (_currentTime >= leave) _fish->SetStatus(FishStatus::FISH_DESTROY_STATUS);
}
