#pragma once
// A special fish whose death is a timeline performance: queued at death, at
// its turn it hides its body, takes its death timeline from the pool, writes
// its identity into the timeline's events, plays it through the performance
// instance with the settlement panel, follows the gold bursts up to the
// server's waves and ends on the end event. While it swims it keeps its own
// swim timeline in step with the logic frames after a background pause.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/ITimeLinePerformJumpFlow.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/TimelineCtrl/QARV_FishTimelineController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_AnimatedPerformFish.h"
#include "engine/core/Task.h"

class PlayableInstance;

class QARV_TimeLinePerformFishNew : public QARV_SpecialAnimatedFish {
public:
    using TextEvent = Vellu_Qorb::Events::EventTypes::FishTextEvent;
    static constexpr float BACKGROUND_DETECT_THRESHOLD = 1.0f;
    static constexpr float TIMELINE_SYNC_INTERVAL = 0.5f;
    static constexpr float DESTROY_FPS_THRESHOLD = 25;
    static constexpr float DESTROY_FORCE_TIMEOUT = 180;
    static constexpr float DESTROY_CHECK_INTERVAL = 0.5f;
    static constexpr int32_t TIMELINE_END_EXIT_BUFFER = 1;
    static constexpr float kShowPerformDelay = 1.6f;

    QARV_TimeLinePerformFishNew();
    ~QARV_TimeLinePerformFishNew() override;

    engine::Ref<engine::SceneObject> UIMask;
    engine::Vector3 DeadPosition;
    bool bEffectFishMusic = true;
    int32_t m_iRadius = 1000;
    bool m_isShowOldSpecialBossComePanel = true;
    int32_t mCurExplosionTimes = 0;
    engine::Ref<engine::SceneObject> m_TimeLineObj;
    engine::Ref<PlayableInstance> m_pPlayableInstance;
    engine::Ref<engine::SceneObject> m_CameraShakeObj;
    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> m_TimeLineJumpHandler;
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> m_TimeLineEventHandler;
    std::string mBgmName;
    std::string mTimeLineName;
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;
    int32_t m_TimelineBgCleanupGeneration = 0;
    float m_lastNormalUpdateRealTime = 0;
    float m_backgroundResumeTargetFrame = 0;
    float m_lastTimelineSyncRealTime = 0;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, float>> m_PendingDestroyList;
    engine::TaskHandle m_DeferredDestroyCoroutine;
    bool m_deferredDestroyRunning = false;

    virtual ITimeLinePerformResource* TimeLinePerformResource() { return &_resource; }
    virtual ITimeLinePerformJumpFlow* TimeLinePerformJumpFlow() { return nullptr; }
    virtual void OnFishTimelineAllJumpsCompleted();
    virtual void BossPerformStartSoundSettings() {}
    virtual void BossPerformEndSoundSettings() {}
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
    virtual void PlayDeadGold() { SetGoldPosition(); }
    virtual void SetGoldPosition();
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
    virtual bool UIMaskFadeAnimation() { return true; }
    virtual bool ShowSpecialUI() { return true; }
    virtual float SetDelayShowPanel();
    virtual bool CheckPosCanExplosion() { return true; }

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    using QARV_SpecialAnimatedFish::Dead;
    void Dead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void KillEntity() override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void NormalUpdate() override;
    void DeadUpdate() override {}
    bool GetIfNeedDeadScaleEff() override { return false; }
    void Destory() override;
    void OnPlaySwimAnim() override;
    void OnPlayStandbyAnim() override;

    void OverrideExistFramesByJumpDuration();
    void FastForwardFishTimeline(float elapsedFrames);
    void InvalidateDelayedPerformCallbacks() { ++m_TimelineBgCleanupGeneration; }
    void SetTimeLineDeadEnd();
    void AddFakeGold(int32_t mainId, int32_t curBombIndex, int32_t goldBombNum);
    std::string GetTimeLineAssetPoolKey();
    void PopTimeLineDeadEvent();
    void SerialExplosion();
    void OnPlayableReleased();
    void ForceDestroyAllPending();

protected:
    // Runs f after `seconds` (unscaled) unless the fish is gone or a new turn
    // (or an invalidation) came in between.
    template <class F>
    void Step(float seconds, F f) {
        const int32_t generation = m_TimelineBgCleanupGeneration;
        Later(seconds, [this, generation, f] {
            if (generation == m_TimelineBgCleanupGeneration) f();
        });
    }
    void SetAnimSpeed(float speed);
    void Listen(bool on);
    bool Matches(const TextEvent& e) const { return CheckData(e.fishType, e.mainid, e.subid); }
    virtual void ListenExtra(bool) {}
    // The show cannot go on (no timeline object, the queue let go): end it now.
    void EndAtOnce();
    void DestroyPass();
    engine::Task DeferredDestroy();
    QARV_PerformFishShow::TimelineFishListener _events{*this};

private:
    DefaultTimeLinePerformResource _resource;
};
