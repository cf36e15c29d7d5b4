/*
 * Declares the state of a show and the virtual steps that subclasses override to adapt it. The
 * listener member turns timeline events into the On... hooks, and Step ties delayed actions to the
 * generation number, so a show that has ended leaves none of its actions behind. The timeline
 * object is held from loading until RecycleTimeLineObj, and the skip overlay has its own lifetime,
 * bound to the fade task.
 */
#pragma once
// The older timeline perform fish: the same queued life as the newer form, but
// it drives the timeline director itself, returns the timeline object to the
// pool, holds the fish and cannon sounds behind the boss-death music while it
// performs, and lets a spectator skip the show through a fade.
#include <memory>
#include <string>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/TimelineCtrl/QARV_FishTimelineController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"
#include "engine/core/Task.h"

namespace engine {
class TimelinePlayer;
class Image;
}  // namespace engine

class QARV_TimeLinePerformFish : public QARV_SpecialAnimatedFish {
public:
    // Seconds for each half of the fade, so a full skip is black-in and black-out of 0.5 s each,
    // in unscaled time.
    static constexpr float TimelineSkipFadeDuration = 0.5f;
    static constexpr float kShowPerformDelay = 2.0f;

    QARV_TimeLinePerformFish();
    ~QARV_TimeLinePerformFish() override;

    engine::Ref<engine::SceneObject> UIMask;
    engine::Vector3 DeadPosition;
    // When true, the end of the show unlocks the music and moves on to the next boss track after
    // 1.5 s.
    bool bEffectFishMusic = true;
    int32_t m_iRadius = 1000;
    bool m_isShowOldSpecialBossComePanel = true;
    // Bursts since the last start event; separate from m_iBehaveIndex, which Dead resets.
    int32_t mCurExplosionTimes = 0;
    engine::Ref<engine::SceneObject> m_TimeLineObj;
    engine::Ref<engine::TimelinePlayer> m_pTimeLinePlayable;
    engine::Ref<engine::SceneObject> m_CameraShakeObj;
    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> m_TimeLineJumpHandler;
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> m_TimeLineEventHandler;
    std::string mBgmName;
    std::string mTimeLineName;
    // Stays set after the show; finished or not is read from the entry itself.
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;
    // Root of the skip button. RecycleTimeLineObj destroys it together with the show.
    engine::Ref<engine::SceneObject> m_RuntimeTimelineSkipRoot;
    engine::Ref<engine::SceneObject> mTimelineSkipFadeOverlayRoot;
    engine::TaskHandle mTimelineSkipFadeCoroutine;
    // The component that owns the fade task; the handle is only meaningful together with it.
    engine::Ref<engine::Component> mTimelineSkipFadeCoroutineRunner;
    bool m_timelinePerformSkipUsed = false;
    // Number of the current run of steps. It is raised when a show starts, is skipped or ends at
    // once.
    int32_t m_TimelineBgCleanupGeneration = 0;

    // The pointer leads to a member, so it is valid only as long as the fish.
    virtual ITimeLinePerformResource* TimeLinePerformResource() { return &_resource; }
    // Null by default and handed to ApplyJumpFlow as it is; a subclass returns a flow to pick
    // jumps by wave count.
    virtual ITimeLinePerformJumpFlow* TimeLinePerformJumpFlow() { return nullptr; }
    virtual bool EnablePerformSkipButton() { return false; }
    virtual void OnShowPerform();
    virtual void HideFishObj();
    virtual void DelayShowPanel();
    virtual void LoadTimeLine();
    virtual void SetTimeLineObj();
    virtual void SetTimeLineHandler();
    virtual void SetJumpFlow();
    virtual void SetFishInfoToTimeLine() {}
    virtual void SetSendEvent();
    virtual void PlayTimeLine();
    virtual void PlayDeadGold() {}
    virtual void SetGoldPosition() {}
    virtual void OnShowPanel();
    virtual void OnHidePanel();
    virtual void OnExplodingGold();
    virtual void OnLastPerform() {}
    virtual void OnPerformStart() {}
    virtual void OnPerformEnd();
    virtual void RecycleTimeLineObj();
    virtual void ShowUIEff();
    virtual void ShowFishPanel();
    virtual void HideFishPanel();
    virtual void FadeAnimationEvent(bool show);
    virtual void ShowBgMaskPanel(bool show);
    // When false, the UI effect is switched on and off directly instead of fading.
    virtual bool UIMaskFadeAnimation() { return true; }
    // When false, both the UI effect and the screen mask are left out, at the start and at the
    // end.
    virtual bool ShowSpecialUI() { return true; }
    virtual float SetDelayShowPanel();
    virtual bool CheckPosCanExplosion() { return true; }

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    using QARV_SpecialAnimatedFish::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void KillEntity() override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    // True from a successful load until recycling, so not while the fish is still waiting in the
    // queue.
    bool IsPerforming() override { return bool(m_TimeLineObj); }
    void DeadUpdate() override {}
    bool GetIfNeedDeadScaleEff() override { return false; }
    void Destory() override;
    void OnPlaySwimAnim() override;
    void OnPlayStandbyAnim() override;

    void PopTimeLineDeadEvent();
    void PrepareTimeLine();
    void SetTimeLineDeadEnd();
    void SerialExplosion();
    void OnSkipTimelinePerformClicked(bool playFadeMask);
    void ResetTimelinePerformSkipState();
    void DestroyTimelineSkipFadeOverlay();
    void DestroyTimelineSkipFadeOverlayIfIdle();
    void BeginSettlementAudioBlock();
    void EndSettlementAudioBlock();
    void TryShowPerformSkipButtonAfterPlay();
    void CompleteTimelineSkipPerform();
    engine::Image* CreateTimelineSkipFadeOverlay();

protected:
    // Runs `f` after `seconds` unless the generation has moved on. A step queued at generation 3
    // is dropped when a skip has raised the number to 4 before its time comes. `f` is copied, so
    // it must not hold references to locals.
    template <class F>
    void Step(float seconds, F f) {
        const int32_t generation = m_TimelineBgCleanupGeneration;
        Later(seconds, [this, generation, f] {
            if (generation == m_TimelineBgCleanupGeneration) f();
        });
    }
    engine::Task SkipTask();
    bool SkipTaskRunning() const;
    void EndAtOnce();
    // Keeps a reference to this fish and cannot be copied, so the fish cannot be copied either.
    QARV_PerformFishShow::TimelineFishListener _events{*this};
    // True between BeginSettlementAudioBlock and EndSettlementAudioBlock.
    bool _audioBlocked = false;

private:
    DefaultTimeLinePerformResource _resource;
};
