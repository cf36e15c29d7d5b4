/*
 * Runs a fish's death show from the death call to the clean-up, driven by timers on one side and
 * timeline events on the other. In the base controller OnFishDead registers a queue entry, whose
 * turn calls PopTimeLineDeadEvent to listen, load the timeline and schedule OnShowPanel; 2 s after
 * that, OnShowPerform wires the handlers and plays it. Events that carry this fish's numbers then
 * set off the bombs and finally OnPerformEnd. Teardown can also come from OnQueueEntryEnd or
 * OnDestroy, so it clears the pointers and flags it has dealt with. BombCrabTimeLineController
 * skips the queue and the music and uses its own delays.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Gameplay/TimelineCtrl/QARV_FishTimelineController.h"

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/IFishAnimatorController.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/ITrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountBasePanel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Ev = Vellu_Qorb::Events;
using Common::Util::Timeline::TimeLineEventHandler;
using Common::Util::Timeline::TimeLineJumpHandler;

namespace {

LogManager& log() { return *LogManager::getInst(); }

void holdShots(bool hold) {
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("SetBullPause", hold);
}

bool gameRuns() { return QARV_GlobalData::iFishGameState == 1; }

// Later calls find the controller gone when the fish went first.
template <class F>
void later(const std::weak_ptr<QARV_FishTimelineController>& weak, float delay, F f) {
    // Only a weak pointer is captured, so a pending call does not keep the controller alive;
    // lock() holds it just while f runs.
    engine::Tweens::delayedCall(delay, [weak, f] {
        if (auto me = weak.lock()) f(*me);
    });
}

// Same contract as later(), but on the game's timer manager. Without a manager the step is
// dropped, not run at once.
template <class F>
void onTimer(const std::weak_ptr<QARV_FishTimelineController>& weak, float delay, F f) {
    if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
        timers->AddEvent(
            [weak, f] {
                if (auto me = weak.lock()) f(*me);
            },
            delay, 1, false);
}

}  // namespace

// ---- DefaultTimeLinePerformResource

engine::SceneObject* DefaultTimeLinePerformResource::GetTimeLineObj(QARV_FishBase* fish) {
    // A null fish becomes type 0, so the lookup goes on with the name eff_dead_0_timeline_prefab.
    return GetTimeLineObj(fish ? fish->m_iFishType : 0);
}

engine::SceneObject* DefaultTimeLinePerformResource::GetTimeLineObj(int32_t fishType) {
    _timeLineObjName = "eff_dead_" + std::to_string(fishType) + "_timeline_prefab";
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o = game ? game->GetGameObject(_timeLineObjName) : nullptr;
    if (!o) {
        // An empty key tells GetTimeLineAssetKey callers that the last lookup found nothing.
        _timeLineObjName.clear();
        log().LogError("没有找到eff_dead_" + std::to_string(fishType) + "_timeline_prefab物体");
        return nullptr;
    }
    // The object is handed out inactive; the caller has to activate it to show it.
    o->setActive(false);
    return o;
}

// ---- QARV_FishTimelineController

QARV_FishTimelineController::QARV_FishTimelineController(int32_t fishType) : m_iFishType(fishType) {}

QARV_FishTimelineController::~QARV_FishTimelineController() { Listen(false); }

// The queue component is added to the container's object on first use, so later calls share it.
// Without a game container the result is null and OnFishDead registers nothing.
PerformQueueManager* QARV_FishTimelineController::PerformQueue() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    if (!game) return nullptr;
    engine::SceneObject* o = game->sceneObject();
    auto* q = o->get<PerformQueueManager>();
    return q ? q : o->add<PerformQueueManager>();
}

FishEntityData QARV_FishTimelineController::Identity() const {
    return _fishEntity ? _fishEntity->GetFishEntityData() : FishEntityData{};
}

bool QARV_FishTimelineController::CheckData(const std::string& fishType, const std::string& mainId,
                                            const std::string& subId) const {
    // The numbers are compared as text and have to match exactly: fish 1595 with main id 12 and
    // sub id 0 accepts only "1595", "12" and "0". Outside game state 1 every event is refused, the
    // end event included.
    if (!gameRuns() || !_fishEntity) return false;
    FishEntityData d = Identity();
    return fishType == std::to_string(d.FishID) && mainId == std::to_string(d.MainID) &&
           subId == std::to_string(d.SubID);
}

void QARV_FishTimelineController::OnFishDead(bool, int64_t, int32_t) {
    if (_fishEntity) {
        // The body stops where it died, since the entry may wait in the queue for some time before
        // its show starts.
        if (auto* anim = _fishEntity->GetFishComponent<IFishAnimatorController>()) anim->SetIsPaused(true);
        if (auto* track = _fishEntity->GetFishComponent<ITrackUpdater>()) track->SetPause(true);
    }
    m_iBehaveIndex = 0;
    // weak_from_this yields an empty pointer when no shared_ptr owns the controller, and the
    // callbacks below would then do nothing. A strong capture would form a cycle, because the
    // controller also owns the entry that stores them.
    std::weak_ptr<QARV_FishTimelineController> weak = weak_from_this();
    const int32_t type = m_iFishType;
    m_PerformQueueEvent = std::make_shared<PerformQueueData>("PerformQueueEvent" + std::to_string(type), [weak, type] {
        log().Log("Event QARV_FishTimelineController executed fishType:" + std::to_string(type));
        if (auto me = weak.lock()) me->PopTimeLineDeadEvent();
    });
    m_PerformQueueEvent->onQueueEnd = [weak](QueueEndReason reason) {
        if (auto me = weak.lock()) me->OnQueueEntryEnd(reason);
    };
    if (PerformQueueManager* q = PerformQueue()) q->Register(m_PerformQueueEvent);
}

void QARV_FishTimelineController::OnQueueEntryEnd(QueueEndReason reason) {
    // A finished entry was marked so by our own RemoveEventListener, whose callers do the rest of
    // the teardown themselves.
    if (reason == QueueEndReason::Finished) return;
    // A time-out, an un-register or a clear: the end event will not come.
    log().LogWarning("QARV_FishTimelineController entry left the queue: " + std::string(QueueEndReasonName(reason)));
    // With the entry dropped, a later SetTimeLineDeadEnd has nothing left to finish.
    m_PerformQueueEvent.reset();
    RecycleTimeLineObj();
    Listen(false);
    // An entry removed while still waiting never started its show, so it must not play the end
    // music or touch the overlay.
    if (_shown) HideFishPanel();
}

// Listeners go up before anything can play. The panel and gold steps are only scheduled here,
// while the timeline is loaded within this call, well before OnShowPerform needs it.
void QARV_FishTimelineController::PopTimeLineDeadEvent() {
    _shown = true;
    AddEventListener();
    DelayShowPanel();
    HideFishObj();
    LoadTimeLine();
    PrepareTimeLine();
}

void QARV_FishTimelineController::PrepareTimeLine() {
    if (m_pTimeLinePlayable) m_pTimeLinePlayable->rebuildGraph();
}

void QARV_FishTimelineController::Listen(bool on) {
    // Repeated calls with the same state do nothing, so teardown paths may overlap without adding
    // or removing a listener twice.
    if (on == _listening) return;
    _listening = on;
    using ET = Ev::EventTypes;
    auto* self = this;
    // The Actions are built anew in each call, so adding and removing must name the same object
    // and method pairs. They carry a plain this pointer, so listening has to end before the
    // controller goes.
    Ev::Action<const ET::TimeLineFishGoldBoomEvent&> boom(self, &QARV_FishTimelineController::OnReceiveExplodingGoldEvent);
    Ev::Action<const ET::TimeLineFishPerformStartEvent&> start(self, &QARV_FishTimelineController::OnReceivePerformStartEvent);
    Ev::Action<const ET::TimeLineFishPerformEndEvent&> end(self, &QARV_FishTimelineController::OnReceivePerformEndEvent);
    Ev::Action<const ET::TimeLineFishLastPerformEvent&> last(self, &QARV_FishTimelineController::OnReceiveLastPerformEvent);
    if (on) {
        Ev::EventUtils::AddListener(boom);
        Ev::EventUtils::AddListener(start);
        Ev::EventUtils::AddListener(end);
        Ev::EventUtils::AddListener(last);
    } else {
        Ev::EventUtils::RemoveListener(boom);
        Ev::EventUtils::RemoveListener(start);
        Ev::EventUtils::RemoveListener(end);
        Ev::EventUtils::RemoveListener(last);
    }
}

void QARV_FishTimelineController::AddEventListener() { Listen(true); }

// Marks the queue entry finished before the listeners go, so calling this also gives up the show's
// turn in the queue.
void QARV_FishTimelineController::RemoveEventListener() {
    SetTimeLineDeadEnd();
    Listen(false);
}

void QARV_FishTimelineController::SetTimeLineDeadEnd() {
    // The bomb crab never registers an entry, so for it this does nothing.
    if (m_PerformQueueEvent) m_PerformQueueEvent->SetEventFinish(true);
}

void QARV_FishTimelineController::DelayShowPanel() {
    // The overlay leads the panel by half a second, but never starts below zero: a delay of 2
    // gives overlay 1.5 and panel 2, while 0.3 gives 0 and 0.3. The default 0 schedules both at 0.
    const float d = SetDelayShowPanel();
    std::weak_ptr<QARV_FishTimelineController> weak = weak_from_this();
    later(weak, d, [](QARV_FishTimelineController& me) { me.OnShowPanel(); });
    later(weak, d - 0.5f < 0 ? 0 : d - 0.5f, [](QARV_FishTimelineController& me) { me.ShowUIEff(); });
}

// Hides nothing itself; it schedules PlayDeadGold, which by default records DeadPosition.
void QARV_FishTimelineController::HideFishObj() {
    later(weak_from_this(), 0, [](QARV_FishTimelineController& me) { me.PlayDeadGold(); });
}

void QARV_FishTimelineController::SetGoldPosition() {
    engine::Transform* model = _fishEntity ? _fishEntity->GetPrefabNode() : nullptr;
    if (!model) return;
    const std::string name = std::to_string(m_iFishType);
    // The wanted renderer sits on an object named after the bare type number, such as "1595".
    // Without a match DeadPosition keeps its previous value.
    for (auto* r : model->sceneObject()->getAllInChildren<engine::SkinnedMeshRenderer>(true))
        if (r->sceneObject()->name() == name) {
            DeadPosition = r->transform()->position();
            return;
        }
}

void QARV_FishTimelineController::LoadTimeLine() {
    // A name set beforehand is kept. Otherwise type 1595 gives the game path followed by
    // /game/fish/prefab/eff_dead_1595_timeline.
    if (mTimeLineName.empty())
        mTimeLineName = QARV_GlobalData::strGamePath + "/game/fish/prefab/eff_dead_" + std::to_string(m_iFishType) +
                        "_timeline";
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o = game ? game->GetGameObject(mTimeLineName) : nullptr;
    if (!o) {
        log().LogError("m_TimeLineObj is null  没有找到timeline物体");
        return;
    }
    m_TimeLineObj = o;
    o->setActive(true);  // built once, then hidden
    o->setActive(false);
    m_pTimeLinePlayable = o->getInChildren<engine::TimelinePlayer>(true);
    // The panel manager keeps this player under the fish type until RecycleTimeLineObj removes it,
    // so the two calls have to stay paired.
    if (m_pTimeLinePlayable) QARV_FishAccountPanelManager::AddTimeLinePlayable(m_iFishType, m_pTimeLinePlayable.get());
    m_AudioSource.clear();
    for (auto* a : o->getAllInChildren<engine::AudioSource>(true)) m_AudioSource.emplace_back(a);
    // The timeline's own sources are only switched on or off: a sound volume of 0.3 gives them
    // 1.0, and 0 gives 0. The setting is read once, at load.
    SetAudioVolume(SoundManager::volume() > 0 ? 1.0f : 0.0f);
}

void QARV_FishTimelineController::SetAudioVolume(float volume) {
    for (auto& a : m_AudioSource)
        if (a) a->setVolume(volume);
}

void QARV_FishTimelineController::ShowUIEff() {
    if (!ShowSpecialUI()) return;
    // The overlay is fetched once and then kept in UIMask, so a later show reuses it.
    if (!UIMask) {
        UIMask = QARV_PerformFishShow::TakeUIMask(m_iFishType);
        if (!UIMask) return;
    }
    UIMask->setActive(true);
    if (UIMaskFadeAnimation()) FadeAnimationEvent(true);
}

void QARV_FishTimelineController::FadeAnimationEvent(bool show) {
    if (!UIMask) return;
    if (show) {
        if (!UIMask->activeSelf()) UIMask->setActive(true);
        return;
    }
    // The delayed call holds the overlay and not the controller, so the overlay is still hidden
    // when the controller is destroyed within that second.
    engine::Ref<engine::SceneObject> mask = UIMask;
    engine::Tweens::delayedCall(1.0f, [mask] {
        if (mask) mask->setActive(false);
    });
}

void QARV_FishTimelineController::OnShowPanel() {
    std::weak_ptr<QARV_FishTimelineController> weak = weak_from_this();
    // Scheduled ahead of the music test, so a fish without music still performs.
    later(weak, 2.0f, [](QARV_FishTimelineController& me) { me.OnShowPerform(); });
    if (!bEffectFishMusic) return;
    mBgmName = "common/sounds@showFishBgmStart";
    QARV_SoundPlayerNew::PlayPerformMusic(mBgmName, false);
    // Takes one share of the music lock; the flag notes that it is ours, so that it is handed back
    // just once by HideFishPanel or OnDestroy.
    QARV_SoundPlayerNew::LockPerformBgm();
    _bgmLockHeld = true;
    // The intro gives way to the looping track after 1 s, which is 1 s before OnShowPerform.
    onTimer(weak, 1.0f, [](QARV_FishTimelineController& me) {
        if (me.mBgmName.empty()) return;  // the show already ended
        QARV_SoundPlayerNew::StopMusic(1.0f);
        me.mBgmName = "common/sounds@showFishBgm_1";
        QARV_SoundPlayerNew::PlayPerformMusic(me.mBgmName, true);
    });
}

// The order matters: the handlers must be found before the jump flow and the fish numbers can be
// given to them, the graph is rebuilt once the jump flow is set, and playing comes after all of
// it. The settlement panel opens last.
void QARV_FishTimelineController::OnShowPerform() {
    if (!gameRuns()) return;
    SetTimeLineHandler();
    SetFishInfoToTimeLine();
    SetTimeLineObj();
    SetJumpFlow();
    PrepareTimeLine();
    SetSendEvent();
    PlayTimeLine();
    ShowBgMaskPanel(true);
    ShowFishPanel();
}

void QARV_FishTimelineController::SetTimeLineHandler() {
    QARV_PerformFishShow::FindTimelineHandlers(m_TimeLineObj.get(), m_TimeLineJumpHandler, m_TimeLineEventHandler);
}

void QARV_FishTimelineController::SetTimeLineObj() {
    // The stage is moved far along x. The bomb crab uses 20000, so its unqueued show and a queued
    // one stand 10000 units apart.
    if (m_TimeLineObj) m_TimeLineObj->transform()->setPosition({10000, 0, 0});
}

void QARV_FishTimelineController::SetJumpFlow() {
    if (!_fishEntity) return;
    // The base class passes a null flow here; a subclass supplies one through
    // TimeLinePerformJumpFlow.
    QARV_PerformFishShow::ApplyJumpFlow(TimeLinePerformJumpFlow(), m_TimeLineJumpHandler.get(), _fishEntity->performBombCount);
}

void QARV_FishTimelineController::SetSendEvent() {
    if (!gameRuns() || !m_TimeLineObj || !m_TimeLineEventHandler) return;
    FishEntityData d = Identity();
    // CheckData compares incoming events with these same three numbers, so they have to be written
    // before the timeline plays.
    m_TimeLineEventHandler->WriteFishIdentity(d.FishID, d.MainID, d.SubID);
}

void QARV_FishTimelineController::PlayTimeLine() {
    if (!gameRuns() || !m_TimeLineObj) return;
    // The object was left inactive by LoadTimeLine, so it is switched on before its player starts.
    m_TimeLineObj->setActive(true);
    if (m_pTimeLinePlayable) m_pTimeLinePlayable->play();
}

void QARV_FishTimelineController::ShowBgMaskPanel(bool show) {
    if (ShowSpecialUI()) QARV_PerformFishShow::TimelineMask(m_TimeLineObj.get(), show, m_CameraShakeObj);
}

void QARV_FishTimelineController::ShowFishPanel() {
    QARV_FishAccountPanelManager::ShowBombPanel(m_iFishType, Identity().MainID);
}

void QARV_FishTimelineController::OnReceiveExplodingGoldEvent(const Ev::EventTypes::TimeLineFishGoldBoomEvent& e) {
    if (Matches(e)) OnExplodingGold();
}

void QARV_FishTimelineController::OnReceivePerformStartEvent(const Ev::EventTypes::TimeLineFishPerformStartEvent& e) {
    if (!Matches(e)) return;
    // Only the event counter restarts here. m_iBehaveIndex, which limits the bombs, is reset in
    // OnFishDead, so a second start event does not grant more bombs.
    mCurExplosionTimes = 0;
    OnPerformStart();
}

void QARV_FishTimelineController::OnReceivePerformEndEvent(const Ev::EventTypes::TimeLineFishPerformEndEvent& e) {
    if (Matches(e)) OnPerformEnd();
}

void QARV_FishTimelineController::OnReceiveLastPerformEvent(const Ev::EventTypes::TimeLineFishLastPerformEvent& e) {
    if (Matches(e)) OnLastPerform();
}

void QARV_FishTimelineController::OnLastPerform() { log().Log("收到onLastPerform"); }

void QARV_FishTimelineController::OnExplodingGold() {
    // The counter below goes up even when SerialExplosion found no record or had no bomb left to
    // show.
    SerialExplosion();
    ++mCurExplosionTimes;
    log().Log("=====OnExplodingGold:" + std::to_string(mCurExplosionTimes) + "_" +
              std::to_string(_fishEntity ? _fishEntity->performBombCount : 0));
}

void QARV_FishTimelineController::SerialExplosion() {
    const int32_t mainId = Identity().MainID;
    QARV_FishContain* fishes = QARV_FishContain::m_instance;
    PerformFishInfo* info = fishes ? fishes->GetPerformFishInfo(mainId) : nullptr;
    const std::string type = std::to_string(m_iFishType);
    // Returning before the increment means an explosion without a record does not use up a bomb.
    if (!info) {
        log().LogError("Error Empty SpecialFishInfo For QARV_FishTimelineController FishType " + type + " ...");
        return;
    }
    const auto& n = info->notice;
    const int32_t total = int32_t(n.iTotalBet);
    const int64_t shotBet = n.iShotBet;
    const int32_t percent = n.iPercentIndex;
    // The first value is the number of bombs granted; an empty list counts as 0, so no bomb is
    // shown at all.
    const int32_t bombs = n.iFishValues1.size() > 0 ? n.iFishValues1[0] : 0;
    ++m_iBehaveIndex;
    log().Log("==QARV_FishTimelineController Check SpecialFishInfo For QARV_FishTimelineController FishType " + type +
              " ..." + std::to_string(total) + " ..." + std::to_string(shotBet) + " .." + std::to_string(m_iBehaveIndex) +
              " / " + std::to_string(bombs) + " ..." + std::to_string(percent));
    // The index was raised just before, so it starts at 1. With 3 bombs granted, events 1 to 3
    // play and the fourth gives 4 > 3 and stops here.
    if (m_iBehaveIndex > bombs) return;
    QARV_FishAccountPanelManager::PlayFakeBombAnim(m_iFishType, mainId, shotBet, total, m_iBehaveIndex, bombs,
                                                   _fishEntity ? _fishEntity->m_iLastPos : 0, true, percent);
    QARV_SoundPlayerNew::PlayAudioItem("common/sounds@perform_bomb_A_M1");
}

// The timeline goes back first, then RemoveEventListener finishes the queue entry. OnQueueEntryEnd
// ignores that reason, so the hiding is done from here.
void QARV_FishTimelineController::OnPerformEnd() {
    RecycleTimeLineObj();
    RemoveEventListener();
    OnHidePanel();
}

void QARV_FishTimelineController::HideFishPanel() {
    // Cleared first, so an entry that leaves the queue later does not hide the show a second time.
    _shown = false;
    if (ShowSpecialUI()) {
        if (UIMask) {
            if (UIMaskFadeAnimation())
                FadeAnimationEvent(false);
            else
                UIMask->setActive(false);
        }
        later(weak_from_this(), 0.5f, [](QARV_FishTimelineController& me) { me.ShowBgMaskPanel(false); });
    }
    log().Log(std::string("===============HideFishPanel========") + (bEffectFishMusic ? "True" : "False"));
    if (bEffectFishMusic) {
        QARV_SoundPlayerNew::PlayPerformMusic("common/sounds@showFishBgmEnd", false);
        if (_bgmLockHeld) {
            // The next boss music hands our lock back.
            _bgmLockHeld = false;
            if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
                timers->AddEvent([] { QARV_SoundPlayerNew::PlayNextBossMusic(); }, 1.5f, 1, false);
        }
        // The empty name stops the 1 s timer from OnShowPanel, which would otherwise start the
        // loop over the end music.
        mBgmName.clear();
    }
    // Shots are let go for every fish, with or without overlay and music.
    holdShots(false);
}

void QARV_FishTimelineController::RecycleTimeLineObj() {
    // The player belongs to the timeline object, so the panel manager has to forget it before the
    // object is returned. Both pointers end up null, which makes a second call harmless.
    if (m_pTimeLinePlayable) {
        QARV_FishAccountPanelManager::RemoveTimeLinePlayable(m_iFishType, m_pTimeLinePlayable.get());
        m_pTimeLinePlayable = nullptr;
    }
    if (m_TimeLineObj) {
        if (QARV_GameContain* game = QARV_GameContain::Instance())
            game->ReturnGameObject(mTimeLineName, m_TimeLineObj.get(), true);
        m_TimeLineObj = nullptr;
    }
}

void QARV_FishTimelineController::OnDestroy() {
    // Only a lock we still hold is ours to release.
    if (bEffectFishMusic && _bgmLockHeld) {
        _bgmLockHeld = false;
        QARV_SoundPlayerNew::UnlockPerformBgm();
    }
    // A fish destroyed in mid-show must still finish its entry, or the queue would go on waiting
    // for an end event that nobody hears.
    RemoveEventListener();
    RecycleTimeLineObj();
    // Delayed steps may still run on a controller that outlives its fish; from here on they see no
    // entity, and Identity returns default values.
    _fishEntity = nullptr;
}

// ---- BombCrabTimeLineController

BombCrabTimeLineController::BombCrabTimeLineController(int32_t fishType) : QARV_FishTimelineController(fishType) {}

void BombCrabTimeLineController::Listen(bool on) {
    // Read before the base call, which changes _listening. Read afterwards it would equal on every
    // time, and the shake listener would never be added.
    const bool was = _listening;
    QARV_FishTimelineController::Listen(on);
    if (was == on) return;
    Ev::Action<const Ev::EventTypes::TimeLineShakeBombToExplodeEvent&> shake(
        this, &BombCrabTimeLineController::OnReceiveTimeLineShakeBombToExplodeEvent);
    if (on)
        Ev::EventUtils::AddListener(shake);
    else
        Ev::EventUtils::RemoveListener(shake);
}

void BombCrabTimeLineController::OnFishDead(bool, int64_t, int32_t) {
    if (_fishEntity) {
        engine::Transform* model = _fishEntity->GetPrefabNode();
        engine::Transform* root = model ? model->find("root") : nullptr;
        QARV_GameContain* game = QARV_GameContain::Instance();
        // Taken now, while the model still stands where it died; LoadTimeLine uses it below to
        // place the bomb. Without a root node or camera the earlier value stays.
        if (root && game && game->m_fishCamera) _screenPos = game->m_fishCamera->worldToScreenPoint(root->position());
        if (auto* anim = _fishEntity->GetFishComponent<IFishAnimatorController>()) anim->SetIsPaused(true);
    }
    // Drops listeners left from an earlier death before adding them again. No queue entry exists
    // here, so the show starts at once and no queue time-out can end it.
    RemoveEventListener();
    AddEventListener();
    m_iBehaveIndex = 0;
    DelayShowPanel();
    HideFishObj();
    LoadTimeLine();
    PrepareTimeLine();
}

void BombCrabTimeLineController::LoadTimeLine() {
    QARV_FishTimelineController::LoadTimeLine();
    if (!m_TimeLineObj) return;
    engine::Transform* bomb = m_TimeLineObj->transform()->find("1595_dead/1/2");
    engine::Transform* cam = m_TimeLineObj->transform()->find("1595_dead/Camera");
    engine::Camera* camera = cam ? cam->sceneObject()->get<engine::Camera>() : nullptr;
    // Converting through the timeline's own camera puts the bomb at the screen spot where the crab
    // died. SetTimeLineObj later moves the whole object, bomb and camera together, so the spot on
    // screen holds.
    if (bomb && camera) bomb->setPosition(camera->screenToWorldPoint(_screenPos));
}

// Replaces the base step without calling it, so neither the intro music nor the music lock is
// taken.
void BombCrabTimeLineController::OnShowPanel() {
    onTimer(weak_from_this(), 2.5f, [](QARV_FishTimelineController& me) { me.OnShowPerform(); });
}

void BombCrabTimeLineController::SetTimeLineObj() {
    if (m_TimeLineObj) m_TimeLineObj->transform()->setPosition({20000, 0, 0});
}

void BombCrabTimeLineController::PlayTimeLine() {
    // Comes on top of the 2.5 s from OnShowPanel, so the timeline starts about 4 s after it, while
    // the panel is already open at 2.5 s. The object is tested again because it may have been
    // recycled during the wait.
    onTimer(weak_from_this(), 1.5f, [](QARV_FishTimelineController& me) {
        if (!me.m_TimeLineObj) return;
        me.m_TimeLineObj->setActive(true);
        if (auto* director = me.m_TimeLineObj->getInChildren<engine::TimelinePlayer>(true)) director->play();
    });
}

void BombCrabTimeLineController::ShowFishPanel() {
    QARV_FishAccountPanelManager::ShowBombCrabPanel(m_iFishType, Identity().MainID, true);
}

void BombCrabTimeLineController::OnPerformStart() {
    if (!m_TimeLineObj) return;
    engine::Transform* bomb = m_TimeLineObj->transform()->find("1595_dead/1/2");
    if (!bomb) return;
    engine::Ref<engine::Transform> t(bomb);
    // Slides the bomb from the crab's screen spot to its local origin in 1.5 s. The tween holds
    // only the transform, and both callbacks cope with it being gone.
    engine::Tweens::to<engine::Vector3>(
        [t] { return t ? t->localPosition() : engine::Vector3{}; },
        [t](engine::Vector3 v) {
            if (t) t->setLocalPosition(v);
        },
        engine::Vector3{}, 1.5f);
}

void BombCrabTimeLineController::OnExplodingGold() {
    SerialExplosion();
    // Besides the base counting, the shared record moves on by one for each explosion, after
    // SerialExplosion has read it.
    if (QARV_FishContain* fishes = QARV_FishContain::m_instance)
        if (PerformFishInfo* info = fishes->GetPerformFishInfo(Identity().MainID)) ++info->fishPerformIndex;
    ++mCurExplosionTimes;
}

void BombCrabTimeLineController::HideFishPanel() {
    const bool music = bEffectFishMusic;
    // The crab never started the music, so the base must not play the end track. The flag is put
    // back afterwards, and the base still lets the shots go.
    bEffectFishMusic = false;
    QARV_FishTimelineController::HideFishPanel();
    bEffectFishMusic = music;
}

void BombCrabTimeLineController::OnReceiveTimeLineShakeBombToExplodeEvent(
    const Ev::EventTypes::TimeLineShakeBombToExplodeEvent& e) {
    if (!Matches(e) || !m_TimeLineObj) return;
    if (auto* shake = m_TimeLineObj->getInChildren<ShakeTransform>(true)) shake->Begin();
}

void QARV_FishAccountPanelManager::ShowBombCrabPanel(int32_t fishType, int32_t mainId, bool showDial) {
    if (auto* panel = GetPanel<QARV_BombCrabAccountPanel>(fishType, mainId, true)) {
        // Set before ShowUI so that the panel already has the choice when it opens.
        panel->bNeedShowZhuanpan = showDial;
        panel->ShowUI();
    }
}
