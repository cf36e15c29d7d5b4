/*
 * Lays the death show out as a chain of virtual steps, so a fish type changes its show by
 * overriding single steps while the base keeps their order. The steps share the timeline object,
 * its player and two handlers, which stay null until they have been found. Listening, the queue
 * entry and the music lock each have a member that records them, and teardown reads those members.
 * An instance has to be owned by a shared_ptr, since its delayed steps reach it through
 * weak_from_this.
 */
#pragma once
// Plays a timeline fish's death as its death timeline: queued so that one
// performance runs at a time, with the special-fish overlay, the background
// mask and the performance music, bombs on the settlement panel up to the
// number the server granted, and everything handed back at the end event or
// when the queue lets go of the entry some other way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/Child/CommonJumpFlow/QARV_JumpFlowCommonStyle.h"
#include "Game_Logic/QARV/Global/Util/QueueData.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/TimelineFishEntity.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class AudioSource;
class SceneObject;
class TimelinePlayer;
}  // namespace engine
namespace Common::Util::Timeline {
class TimeLineEventHandler;
class TimeLineJumpHandler;
}  // namespace Common::Util::Timeline
class PerformQueueManager;

class ITimeLinePerformResource {
public:
    virtual ~ITimeLinePerformResource() = default;
    virtual engine::SceneObject* GetTimeLineObj(QARV_FishBase* fish) = 0;
    virtual engine::SceneObject* GetTimeLineObj(int32_t fishType) = 0;
    virtual const std::string& GetTimeLineAssetKey() const = 0;
};

// Finds a death-timeline object by fish type in the game container's pool.
class DefaultTimeLinePerformResource : public ITimeLinePerformResource {
public:
    // Set by each lookup and emptied when nothing is found, so GetTimeLineAssetKey is useful only
    // after a successful GetTimeLineObj.
    std::string _timeLineObjName;
    engine::SceneObject* GetTimeLineObj(QARV_FishBase* fish) override;
    engine::SceneObject* GetTimeLineObj(int32_t fishType) override;
    const std::string& GetTimeLineAssetKey() const override { return _timeLineObjName; }
};

class IFishTimelineController {
public:
    virtual ~IFishTimelineController() = default;
    virtual void AddEventListener() = 0;
    virtual void RemoveEventListener() = 0;
    virtual void LoadTimeLine() = 0;
    virtual void PrepareTimeLine() = 0;
    virtual void SetTimeLineHandler() = 0;
    virtual void SetTimeLineObj() = 0;
    virtual void SetJumpFlow() = 0;
    virtual void SetSendEvent() = 0;
};

class QARV_FishTimelineController : public IFishTimelineController,
                                    public ITimelineFishComponent,
                                    public std::enable_shared_from_this<QARV_FishTimelineController> {
public:
    using TextEvent = Vellu_Qorb::Events::EventTypes::FishTextEvent;

    explicit QARV_FishTimelineController(int32_t fishType);
    ~QARV_FishTimelineController() override;

    engine::Ref<engine::SceneObject> UIMask;
    // On loan from the game container under mTimeLineName; RecycleTimeLineObj gives it back and
    // clears it. The playing steps take null as nothing to play.
    engine::Ref<engine::SceneObject> m_TimeLineObj;
    engine::Ref<engine::TimelinePlayer> m_pTimeLinePlayable;
    TimelineFishEntity* _fishEntity = nullptr;  // cleared by OnDestroy
    bool m_isShowOldSpecialBossComePanel = true;
    engine::Vector3 DeadPosition;
    engine::Ref<engine::SceneObject> m_CameraShakeObj;
    float m_fDefaultPerformBgmVolume = 1;
    float m_fSrcPerormBgm1Volume = 0, m_fSrcPerormBgm2Volume = 0;
    // When off, no intro, loop or end music plays and no lock is taken. BombCrabTimeLineController
    // turns it off just for the length of its HideFishPanel call.
    bool bEffectFishMusic = true;
    bool bIsNeedShowScrorePanel = true;
    // Refilled by each successful LoadTimeLine but not emptied on recycling, so an entry has to be
    // tested before use.
    std::vector<engine::Ref<engine::AudioSource>> m_AudioSource;
    bool bNeedHideAimIcon = false;
    int32_t m_iRadius = 1000;
    // Explosion events since the perform-start event. The limit on bombs is checked against
    // m_iBehaveIndex instead.
    int32_t mCurExplosionTimes = 0;
    engine::Ref<Common::Util::Timeline::TimeLineJumpHandler> m_TimeLineJumpHandler;
    engine::Ref<Common::Util::Timeline::TimeLineEventHandler> m_TimeLineEventHandler;
    // Also shows that the music is still running: empty means the show has ended.
    std::string mBgmName;
    // Used both to fetch and to return the timeline object, so it must not change while
    // m_TimeLineObj is out.
    std::string mTimeLineName;
    // Null until OnFishDead registers an entry, and again once the queue has dropped that entry
    // unfinished.
    std::shared_ptr<PerformQueueData> m_PerformQueueEvent;
    // Bombs asked for since the fish died; it can run past the number granted, and the extra ones
    // are not shown.
    int32_t m_iBehaveIndex = 0;
    int32_t m_iFishType = 0;

    ITimeLinePerformResource* TimeLinePerformResource() { return &_resource; }
    virtual ITimeLinePerformJumpFlow* TimeLinePerformJumpFlow() { return nullptr; }

    // IFishTimelineController
    void AddEventListener() override;
    // More than the reverse of AddEventListener: it also finishes the queue entry.
    void RemoveEventListener() override;
    void LoadTimeLine() override;
    void PrepareTimeLine() override;
    void SetTimeLineHandler() override;
    void SetTimeLineObj() override;
    void SetJumpFlow() override;
    void SetSendEvent() override;

    // ITimelineFishComponent
    void OnTimelineFishResetInfo(TimelineFishEntity* entity, QARV_FishGeneralInfo&) override { _fishEntity = entity; }
    void OnFishLoaded() override {}
    void OnLogicUpdate() override {}
    void OnMonoUpdate() override {}
    void OnDestroy() override;
    void OnFishDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;

    virtual void HideFishObj();
    virtual void PlayDeadGold() { SetGoldPosition(); }
    virtual void SetGoldPosition();
    // True leaves the hiding to FadeAnimationEvent, which takes 1 s; false hides the overlay at
    // once.
    virtual bool UIMaskFadeAnimation() { return true; }
    virtual void FadeAnimationEvent(bool show);
    virtual void HideFishPanel();
    virtual void DelayShowPanel();
    virtual void ShowUIEff();
    // Seconds from the start of the show to OnShowPanel; the overlay comes up to 0.5 s earlier.
    virtual float SetDelayShowPanel() { return 0; }
    virtual void OnShowPanel();
    virtual void SetFishInfoToTimeLine() {}
    virtual void PlayTimeLine();
    virtual void OnShowPerform();
    virtual bool ShowSpecialUI() { return true; }
    virtual void ShowFishPanel();
    virtual void ShowBgMaskPanel(bool show);
    virtual bool CheckPosCanExplosion() { return true; }
    virtual void OnReceiveExplodingGoldEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishGoldBoomEvent& e);
    virtual void OnExplodingGold();
    virtual void OnLastPerform();
    virtual void OnPerformStart() {}
    virtual void OnPerformEnd();
    virtual void OnHidePanel() { HideFishPanel(); }
    virtual void RecycleTimeLineObj();

    void PopTimeLineDeadEvent();
    void SetTimeLineDeadEnd();
    void SetAudioVolume(float volume);
    bool CheckData(const std::string& fishType, const std::string& mainId, const std::string& subId) const;
    void SerialExplosion();
    void OnReceivePerformStartEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishPerformStartEvent& e);
    void OnReceivePerformEndEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishPerformEndEvent& e);
    void OnReceiveLastPerformEvent(const Vellu_Qorb::Events::EventTypes::TimeLineFishLastPerformEvent& e);
    void OnFishResetInfo() {}
    void RestorePerformBgmVolume() {}

    // The queue that serialises the death performances (on the game container).
    static PerformQueueManager* PerformQueue();
    bool IsBgmLocked() const { return _bgmLockHeld; }

protected:
    bool Matches(const TextEvent& e) const { return CheckData(e.fishType, e.mainid, e.subid); }
    // An override has to call the base version, which alone updates _listening, and must register
    // its own events only when that state changes.
    virtual void Listen(bool on);
    // Undoes what a started show holds when its entry leaves the queue unfinished.
    void OnQueueEntryEnd(QueueEndReason reason);
    FishEntityData Identity() const;
    bool _listening = false;
    bool _shown = false;        // started: overlay, mask and shot hold may be up
    bool _bgmLockHeld = false;  // our share of the performance-music lock

private:
    DefaultTimeLinePerformResource _resource;
};

// The bomb crab's death timeline: plays at once, without the queue, and
// shakes its bomb on the timeline's word.
class BombCrabTimeLineController : public QARV_FishTimelineController {
public:
    explicit BombCrabTimeLineController(int32_t fishType);

    // Kept as a member because TimeLinePerformJumpFlow hands out its address.
    QARV_JumpFlowCommonStyle _jumpFlow{JUMPFLOWSTYLE::OneLoopWithOneFixedAppearClip, 2};
    // Screen position of the crab's root at death, passed from OnFishDead to LoadTimeLine.
    engine::Vector3 _screenPos;

    ITimeLinePerformJumpFlow* TimeLinePerformJumpFlow() override { return &_jumpFlow; }
    void OnFishDead(bool bMan, int64_t iExtraMoney, int32_t iDeadDelay) override;
    void LoadTimeLine() override;
    void OnShowPanel() override;
    void SetTimeLineObj() override;
    void PlayTimeLine() override;
    // Turns off both the overlay and the background mask, so ShowUIEff and ShowBgMaskPanel return
    // without effect.
    bool ShowSpecialUI() override { return false; }
    void ShowFishPanel() override;
    void OnPerformStart() override;
    void OnExplodingGold() override;
    void HideFishPanel() override;
    void AddMyCustomGoldProp(IFishEntity*, int64_t, int32_t, engine::Vector3, bool) {}
    void OnReceiveTimeLineShakeBombToExplodeEvent(
        const Vellu_Qorb::Events::EventTypes::TimeLineShakeBombToExplodeEvent& e);

protected:
    void Listen(bool on) override;
};
