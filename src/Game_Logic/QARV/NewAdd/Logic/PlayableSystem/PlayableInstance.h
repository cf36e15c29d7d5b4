/*
 * Declares the component that holds the state of one show: the segments and clips found in the
 * timeline, the playing list with its index, the number sources, the kill records, the panels and
 * the task handles for release and skip. The main id has to be set before the records are first
 * read, because they are looked up by it and then kept. Play and AutoPlay share one flag that lets
 * a single show start, while mPlayState follows the settlement separately. The event factory is
 * defined after the class, where the segment header has been included.
 */
#pragma once
// The root of one special fish's death performance: it discovers the
// timeline's segments and event clips once, builds the list of segments this
// kill plays, plays it segment by segment while the director runs, and ticks
// the triggered events and data modifiers after each frame's updates.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/FishDeadContextData.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PerformFishRecords.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableClip.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataSource.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/FishGameplayProcess.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Image;
}
class PlayableEventFinish;
class PlayableEvent;
class PlayableSegment;
class PlayableEventPlaySound;
class PlayableDataAnimationModifier;

class PlayableInstance : public FishBehaviour {
public:
    // The type decides how much of the result is used: fillFromResult takes burst values and
    // CalculatePerformIndex picks a bet level for Perform alone.
    enum class EFishType : int32_t {
        Perform = 0,
        UIFish = 1,
        RisingFish = 2,
        SeniorFish = 3,
        SpecialFish = 4,
        UniversalFish = 5
    };
    enum class EPlayState : int32_t { Playing = 0, Ending = 1, EndFinish = 2 };
    using SegmentList = std::vector<engine::Ref<PlayableSegment>>;
    using EventList = std::vector<engine::Ref<PlayableEvent>>;

    static inline engine::Ref<PlayableInstance> CurrentInstance;
    // Installed by the fish container.
    static inline PerformFishRecordSource s_records;
    // Next depth slot, from 0 to kSlots - 1, shared by the performances so that consecutive ones
    // are placed apart.
    static inline int32_t s_Index = 0;
    static constexpr int32_t kSlots = 5;
    static constexpr float kSlotDepth = 1000;
    static constexpr float BigBossSkipFadeDuration = 0.5f;

    engine::Ref<FishGameplayProcess> mGameplayProcess;
    std::string curBGMName;
    EFishType fishType = EFishType::Perform;
    engine::Ref<engine::Camera> worldCamera;
    // May be left empty in the template; setUpCameras then borrows the UI manager's camera, which
    // this performance does not own.
    engine::Ref<engine::Camera> uiCamera;
    bool changeUICameraPosOnAwake = true;
    // First choice of parent for loaded panels when the caller names none. preparePanels also
    // makes sure that it has a screen scaler.
    engine::Ref<engine::Transform> uiRootSlot;
    engine::Ref<engine::Transform> performFish;
    int32_t highGoldValue = 1000;
    bool fixUICameraSize = true;
    bool canSkip = false;
    bool autoShowSkipBtn = false;
    bool needAutoPlayBgm = true;
    bool dropPropFromDeadPos = false;
    bool doNotCheckEndSegment = false;
    std::function<void()> onReleaseCallback;
    bool isSkipped = false;
    int32_t m_iMainID = 0;
    // Used while there is no perform record; -1 means that the seat is not known.
    int32_t m_killerServerSeatIndex = -1;
    // Both records are fetched on first use and shared from then on. Null means not fetched yet or
    // not available, so go through performFishInfoRecord and specialFishInfoRecord instead of
    // reading these directly.
    std::shared_ptr<SpecialFishInfo> specialFishInfo;
    std::shared_ptr<PerformFishInfo> performFishInfo;
    int64_t dragonKillTransLeftAddGoldValue = 0;
    int64_t curDisplayGold = 0;
    std::string mCurString;
    // Each source has a running and a total value. Scores are counted in bet multiples and become
    // money through ScoreToUIGold.
    PlayableDataSource dataScore, dataMulti, dataCombo, dataWave, dataRandMulti, dataCustom1, dataCustom2;
    // Empty until FishDeadContext is called, since its construction needs this instance.
    std::optional<FishDeadContextData> _fishDeadContext;
    engine::Ref<engine::TimelinePlayer> mPlayableDirector;
    std::vector<engine::Ref<PlayableEventPlaySound>> mSoundList;
    // The segments found in the timeline, sorted by begin time once Init has run.
    // mPlayingSegmentList refers to the same segments in playing order and may name one of them
    // several times.
    SegmentList mSegmentList;
    SegmentList mPlayingSegmentList;
    SegmentList m_tempConditionRemoveList;
    // Shared ownership, because discoverTrack hands each clip to its events as well. Clips made by
    // CreateEvent are not entered here.
    std::vector<std::shared_ptr<PlayableClip>> mClipList;
    // Position in mPlayingSegmentList. It may lie outside the list, for example at 0 while the
    // list is empty; GetCurrentSegment then gives null.
    int32_t mPlayingSegmentIndex = 0;
    // Thresholds for CalculatePerformIndex, smallest first; with an empty list the index is 0.
    std::vector<int32_t> betLevels;
    int32_t mPerformIndex = 0;
    bool mInited = false;
    EPlayState mPlayState = EPlayState::Playing;
    bool mSettledOnRelease = false;
    // Set by Play and AutoPlay and cleared by neither, so one instance starts one show.
    bool mHasPlayed = false;
    SegmentList m_tempSegRemoveList;
    EventList mPlayingEventList;
    // Scratch of the tick: one kept list (a pool cycling through a deque reallocates its blocks).
    EventList m_tempDestroyEventList;
    bool mForceSelfTrue = false;
    std::vector<engine::Ref<PlayableDataAnimationModifier>> mDataModifierList;
    // Modifiers waiting to leave mDataModifierList; UpdataDataModifier empties this after its
    // update pass.
    std::vector<engine::Ref<PlayableDataAnimationModifier>> mDataModifierRemoveList;
    // Set together with mCustomBgmName when Play finds a background sound; both keep their values
    // when needAutoPlayBgm is off.
    bool mContainsBgmPlayEvent = false;
    std::string mCustomBgmName;
    engine::Ref<PlayablePanel> skipPanel;
    std::vector<engine::Ref<PlayablePanel>> mAttachToPlayerPanelList;
    // Holds the current panel of each type. An entry may be empty or its panel switched off, so
    // look at the reference and not just at the key.
    std::map<PlayablePanel::EPanelType, engine::Ref<PlayablePanel>> mPanelList;
    engine::Ref<PlayablePanelScoreBoard> mCurScoreBoard;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    static constexpr const char* FishgameSkipButtonPrefabRelPath = "/newby/game/ui/fishgame_btnskip";
    engine::Ref<engine::SceneObject> mSkipFadeOverlayRoot;
    engine::TaskHandle mSkipFadeCoroutine;
    engine::Ref<engine::Component> mSkipFadeCoroutineRunner;
    double mShowTurntableTime = 0;
    bool mTurntableShown = false;  // real time may still read 0 at the first frame
    engine::TaskHandle mCoRelease;
    engine::Ref<engine::Component> mCoReleaseRunner;
    engine::Ref<engine::SceneObject> m_RuntimeSkipButtonRoot;
    engine::Ref<engine::Transform> mDebugTurntableSlot;
    // Seconds the result-panel script's show lasts when it does not say.
    static constexpr float kResultPanelDefaultDuration = 6;

    // The spectator's skip button of a skippable show.
    virtual void ShowSkipBtn();
    void HideSkipBtn();
    // A killer never skips their own show.
    void SkipPerform(bool playFadeMask);
    // Starts the settlement once (while Playing).
    void DoFinish(PlayablePanel::EPanelType panelType, PlayablePanel* customPanel, bool useProgramHide,
                  bool enablePanelScale, float scaleToValue, float offsetY);
    void ReleaseImmediate();
    void _Release();
    void ShowTurntable();
    bool IsSelfPerform();
    void FixFinishEventBeginTime();
    void JumpToFinishEvent();
    void BeginSettlementAudioBlock();
    void EndSettlementAudioBlock();
    static bool NeedSettlementAudioBlock(int32_t fishType);
    engine::Transform* GetSettlementAudioWhitelistRoot();
    void HidePerformPanelsForDirectDial();
    void OnStopAudio();
    engine::Transform* debugTurntableSlot() const { return mDebugTurntableSlot.get(); }
    void onDestroy() override;

    void Init();
    // Null process: the end of the show destroys nothing here.
    void Play(bool clear, FishGameplayProcess* gameplayProcess = nullptr);
    void AutoPlay();
    void PlayCurrentSegment();
    void PlaySegment(std::string_view name);
    void OnSegmentPlayFinished(PlayableSegment* segment);
    // Waits (on the current instance, else here) for the settlement, then releases.
    void Release();

    bool HasPlayed() const { return mHasPlayed; }
    EPlayState playState() const { return mPlayState; }
    // Already true in Ending, so it tells that the settlement has begun and not that it is over.
    bool IsPlayFinish() const { return mPlayState != EPlayState::Playing; }
    // Nothing finished the last show: its release settled it.
    bool SettledOnRelease() const { return mSettledOnRelease; }
    const SegmentList& segmentList() const { return mSegmentList; }
    const SegmentList& playingSegmentList() const { return mPlayingSegmentList; }
    const std::vector<std::shared_ptr<PlayableClip>>& clipList() const { return mClipList; }
    int32_t playingSegmentIndex() const { return mPlayingSegmentIndex; }
    int32_t PerformIndex() const { return mPerformIndex; }
    engine::TimelinePlayer* director();

    PlayableSegment* GetCurrentSegment() const;
    PlayableSegment* GetNextSegment() const;
    bool IsCurrentLastLoop(int32_t type) const;
    PlayableSegment* FindSegment(int32_t segmentType, std::string_view name = {}) const;
    PlayableSegment* FindSegmentByName(std::string_view name) const;
    PlayableSegment* FindSegmentByTime(double time) const;
    // Searches the segments chosen for this show, whereas the other Find methods search the ones
    // discovered in the timeline.
    PlayableSegment* FindPlayingSegment(int32_t segmentType) const;
    int32_t GetPlayingSegmentCount(int32_t segmentType) const;
    void ClearPlayingSegment();
    void AddAllToPlayingSegment();
    void AddPlayingSegment(PlayableSegment* segment);
    PlayableSegment* AddPlayingSegmentByType(int32_t t, int32_t loopCount);
    // Positions are clamped to the list.
    void InsertPlayingSegment(int32_t index, PlayableSegment* seg);
    void InsertPlayingSegmentList(int32_t index, const std::vector<PlayableSegment*>& segList);
    void InsertStartPlayingSegment();
    void InsertLoopPlayingSegment(int32_t loopCount);
    void RemoveFromPlayingSegment(PlayableSegment* seg);
    void RemoveSubPlayingSegment(int32_t segmentType, int32_t subType);
    void RemoveConditionFalseSegments();

    PlayableDataSource* GetDataSource(int32_t dataType);
    int64_t GetCurData(int32_t dataType);
    int64_t GetTotalData(int32_t dataType);

    void AddPlayingEvent(PlayableEvent* ent);
    void RemovePlayingEvent(PlayableEvent* ent);
    // T needs a kKindName and the members of PlayableEvent that the body uses; a type without them
    // fails to compile.
    template <class T>
    T* CreateEvent(double duration);

    void AddDataModifier(PlayableDataAnimationModifier* modifier);
    void RemoveDataModifier(PlayableDataAnimationModifier* modifier);
    void UpdataDataModifier();

    void CalculatePerformIndex();
    // The dead fish's default auto-fire position; zero without its record or entity.
    engine::Vector3 GetFishDiePos();
    static void DisableCameraPostProcessing(engine::Camera* camera);

    // Panels by type. Templates load through the resource loader; a panel that
    // cannot be loaded gives none.
    PlayablePanel* GetPanel(PlayablePanel::EPanelType panelType);
    PlayablePanel* LoadPanel(const std::string& panelKey, engine::Transform* loadSlot = nullptr);
    PlayablePanel* LoadPanelCheckExist(PlayablePanel::EPanelType panelType, const std::string& panelKey,
                                       engine::Transform* loadSlot = nullptr);
    void SetPanel(PlayablePanel* panel);
    void HidePanel(PlayablePanel::EPanelType panelType);
    PlayablePanelScoreBoard* curScoreBoard();
    void AddAttachToPlayerPanel(PlayablePanel* panel);
    void RemoveAllAttachToPlayerPanels();
    void SetForceSelfTrue() { mForceSelfTrue = true; }
    // Sets Perform whatever the type was before; nothing is worked out from the fish.
    void RefreshFishTypeEnum() { fishType = EFishType::Perform; }
    int32_t MainID() const { return m_iMainID; }
    // Belongs before the first use of a record: changing the id later does not drop the records
    // already kept.
    void setMainID(int32_t id) { m_iMainID = id; }
    // Has no effect on ResolveKillerServerSeatIndex once a perform record is available.
    void SetKillerServerSeatIndex(int32_t serverSeatIndex) { m_killerServerSeatIndex = serverSeatIndex; }
    const std::string& curString() const { return mCurString; }
    void setCurString(std::string s) { mCurString = std::move(s); }

    // Money and result views. Money is 64-bit: the notice's unsigned total
    // multiple and 64-bit shot bet are kept whole.
    PerformFishInfo* performFishInfoRecord();
    SpecialFishInfo* specialFishInfoRecord();
    FishDeadContextData& FishDeadContext();
    int32_t ResolveKillerServerSeatIndex();
    int32_t playerIndex();
    int64_t totalBet();
    int64_t shotBet();
    int64_t totalGold();
    // The overloads differ in rounding: this one keeps the score whole, the double one cuts off
    // its fraction first. A plain int converts equally well to both, so such a call is ambiguous
    // and needs a cast to int64_t.
    int64_t ScoreToUIGold(int64_t score);
    int64_t ScoreToUIGold(double score);

private:
    void discoverTrack(int track);
    void resetRunningValues();
    void fillFromResult();
    void appendEndSegment();
    void beginPlayback();
    void BeginPlayOrDeferredAutoSkip();
    engine::Task deferredStart();
    engine::Task settlement(PlayablePanel::EPanelType panelType, engine::Ref<PlayablePanel> customPanel,
                            bool enablePanelScale, float scaleToValue, float offsetY);
    engine::Task releaseTask(bool ownRunner);
    engine::Task skipFade();
    engine::Task fadeStep(float duration, float startAlpha, float endAlpha);
    engine::Image* fadeOverlayImage();
    void destroyFadeOverlay();
    void completeSkip();
    void ensureSkipButton();
    void settle();
    PlayableEventFinish* finishEvent();
    void preparePanels();
    void setUpCameras();
    void tickEvents();
    // Gives an insertion position, so the result may equal the list's size and must not be used to
    // read an entry.
    int32_t clampedIndex(int32_t index) const;
};

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"

// Builds at run time what discoverTrack reads from the timeline: an object with an event and a
// clip that describes when it runs. The object is a child of the performance with a neutral local
// transform. This function does not switch it on, so the caller can still set the event's fields
// before activating it.
template <class T>
T* PlayableInstance::CreateEvent(double duration) {
    engine::SceneObject* obj = engine::SceneObject::create(T::kKindName, transform());
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalRotation(engine::Quaternion::identity());
    obj->transform()->setLocalScale({1, 1, 1});
    // Switched off before the component is added, so that the event is not enabled while it has no
    // clip yet.
    obj->setActive(false);
    T* ent = obj->add<T>();
    auto clip = std::make_shared<PlayableClip>();
    clip->localBeginTime = 0;
    clip->duration = duration;
    clip->refGameObject = engine::Ref<engine::SceneObject>(obj);
    // Ties the event to the segment playing now; the reference is empty when the index lies
    // outside the playing list.
    clip->parentSegment = engine::Ref<PlayableSegment>(GetCurrentSegment());
    for (auto* e : obj->getAllInChildren<PlayableEvent>(true)) clip->eventList.emplace_back(e);
    clip->isSegment = false;
    engine::TimelinePlayer* d = director();
    // The clip starts at the director's present time: created at 12.5 with a duration of 2, it
    // covers 12.5 to 14.5. Without a director it starts at 0.
    clip->beginTime = d ? d->time() : 0;
    // Assigned before OnPlayableInstanceInit, so that the event has its timing and parent segment
    // at hand there.
    ent->currentClip = clip;
    ent->OnPlayableInstanceInit();
    return ent;
}
