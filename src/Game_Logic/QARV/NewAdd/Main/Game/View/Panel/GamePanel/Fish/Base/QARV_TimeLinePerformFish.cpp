/*
 * Plays a killed fish's death show as a timeline that waits its turn in the performance queue.
 * Dead makes the queue entry; at its turn PopTimeLineDeadEvent subscribes to the events, schedules
 * the delayed steps and loads the timeline, which OnShowPerform later plays. The show ends through
 * the timeline's end event, a skip, or EndAtOnce when loading fails or the queue drops the entry;
 * these paths meet in OnHidePanel and Destory and mark the queue entry finished. Delayed steps
 * carry m_TimelineBgCleanupGeneration and lapse once it has moved on.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFish.h"

#include <exception>

#include <fmt/format.h>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Show = QARV_PerformFishShow;
using FS = FishStatus;

namespace {
LogManager& log() { return *LogManager::getInst(); }
}  // namespace

QARV_TimeLinePerformFish::QARV_TimeLinePerformFish() {
    // The callbacks capture a bare `this`, so they may run only while the fish lives; the
    // destructor stops the listener for that reason.
    _events.onBoom = [this] { OnExplodingGold(); };
    _events.onStart = [this] {
        // The burst count restarts with the timeline's start event, before the subclass hook, so
        // OnPerformStart sees 0.
        mCurExplosionTimes = 0;
        OnPerformStart();
    };
    _events.onEnd = [this] { OnPerformEnd(); };
    _events.onLast = [this] { OnLastPerform(); };
}

QARV_TimeLinePerformFish::~QARV_TimeLinePerformFish() {
    _events.Listen(false);
    // A fish destroyed in the middle of its show has not been through Destory, so the muted sound
    // groups are given back here.
    if (_audioBlocked) EndSettlementAudioBlock();
}

bool QARV_TimeLinePerformFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    QARV_SpecialAnimatedFish::SetFishInfo(info, parentObj);
    m_CameraShakeObj = nullptr;
    mCurExplosionTimes = 0;
    ResetTimelinePerformSkipState();
    return true;
}

// Runs at setup and again when the show's turn comes, so each show can be skipped once. An overlay
// whose fade task is still running is left to that task.
void QARV_TimeLinePerformFish::ResetTimelinePerformSkipState() {
    m_timelinePerformSkipUsed = false;
    m_RuntimeTimelineSkipRoot = nullptr;
    DestroyTimelineSkipFadeOverlayIfIdle();
}

void QARV_TimeLinePerformFish::Dead(bool bMan, int64_t money, int32_t iDeadDelay) {
    // A second kill while its show is queued would queue another and leave
    // this one's entry open until the queue gives up.
    if (m_PerformQueueEvent && !m_PerformQueueEvent->isEventFinish()) {
        log().LogWarning(fmt::format("fish {} type {} died again while its show is queued: dropped", m_iMainID,
                                     m_iFishType));
        return;
    }
    // The steps of the show are timed by the length of the death clip, which matches the picture
    // only at speed 1; swimming may have left another speed.
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, 1);
    QARV_SpecialAnimatedFish::Dead(bMan, money, iDeadDelay);
    // Reset before the entry is queued, so the first gold burst of this show starts from step 0.
    m_iBehaveIndex = 0;
    m_PerformQueueEvent = Show::QueueDeathShow(*this, Alive(), [this] { PopTimeLineDeadEvent(); }, [this] {
        // The entry can be cut after the fish has already ended; the status check keeps the ending
        // from running a second time.
        if (m_fishStatus != FS::FISH_DESTROY_STATUS) EndAtOnce();
    });
}

// Ends a show that cannot go on. The number is raised first, so steps queued earlier lapse, while
// the step that HideFishPanel queues further down takes the new number.
void QARV_TimeLinePerformFish::EndAtOnce() {
    ++m_TimelineBgCleanupGeneration;
    RecycleTimeLineObj();
    RemoveEventListener();
    OnHidePanel();
}

void QARV_TimeLinePerformFish::PopTimeLineDeadEvent() {
    ResetTimelinePerformSkipState();
    // Has to come before DelayShowPanel and HideFishObj, because Step notes the number when it is
    // queued; raised afterwards it would void this show's own steps.
    ++m_TimelineBgCleanupGeneration;
    AddEventListener();
    DelayShowPanel();
    HideFishObj();
    // On failure this calls EndAtOnce, which undoes the subscription and voids the steps queued
    // just above.
    LoadTimeLine();
    if (m_fishStatus == FS::FISH_DESTROY_STATUS) return;  // ended at once: no show to hear
    // Begun only after a successful load: a failed one has already run Destory, and with it the
    // release of the block, so the sounds would stay muted after the show was over.
    BeginSettlementAudioBlock();
    PrepareTimeLine();
}

// The mutes and the lock are static calls on the sound player and reach beyond this fish, so each
// block needs its EndSettlementAudioBlock. The flag makes the two pair up: a repeated begin or end
// does nothing.
void QARV_TimeLinePerformFish::BeginSettlementAudioBlock() {
    if (_audioBlocked) return;
    _audioBlocked = true;
    QARV_SoundPlayerNew::MuteGroup(ESoundGroup::FishCommon, true);
    QARV_SoundPlayerNew::MuteGroup(ESoundGroup::Cannon, true);
    QARV_SoundPlayerNew::ForceStopBossMusic(true);
    QARV_SoundPlayerNew::PlayBossMusic(0, true);
    QARV_SoundPlayerNew::LockPerformBgm();
}

void QARV_TimeLinePerformFish::EndSettlementAudioBlock() {
    if (!_audioBlocked) return;
    _audioBlocked = false;
    QARV_SoundPlayerNew::MuteGroup(ESoundGroup::FishCommon, false);
    QARV_SoundPlayerNew::MuteGroup(ESoundGroup::Cannon, false);
    QARV_SoundPlayerNew::UnlockPerformBgm();
}

void QARV_TimeLinePerformFish::PrepareTimeLine() {
    // Called once after loading and again in OnShowPerform, when the handlers and the jump list
    // are in place and the timeline is about to play.
    if (m_pTimeLinePlayable) m_pTimeLinePlayable->rebuildGraph();
}

void QARV_TimeLinePerformFish::AddEventListener() { _events.Listen(true); }

void QARV_TimeLinePerformFish::RemoveEventListener() {
    // Closing the entry belongs to unsubscribing, so a path that stops listening also lets the
    // queue know the show is over. One ending can come here twice, since OnPerformEnd leads on to
    // Destory.
    SetTimeLineDeadEnd();
    _events.Listen(false);
}

void QARV_TimeLinePerformFish::SetTimeLineDeadEnd() {
    // The pointer is kept after the entry is finished, which is why Dead asks isEventFinish and
    // does not test the pointer alone.
    if (m_PerformQueueEvent) m_PerformQueueEvent->SetEventFinish(true);
}

// Seconds from the show's turn to OnShowPanel. A death clip of 2.0 s gives 2.2 s: the body is
// hidden at 2.0, the panel step runs at 2.2 and the performance starts at 4.2, after
// kShowPerformDelay.
float QARV_TimeLinePerformFish::SetDelayShowPanel() { return Show::DeadClipLength(*this) + 0.2f; }

void QARV_TimeLinePerformFish::HideFishObj() {
    Step(Show::DeadClipLength(*this), [this] {
        SetFishBodyVisible(false);
        PlayDeadGold();
    });
}

void QARV_TimeLinePerformFish::DelayShowPanel() {
    const float t = SetDelayShowPanel();
    Step(t, [this] { OnShowPanel(); });
    // The UI effect starts half a second ahead of the panel step, as long as its fade-in: at 1.7 s
    // for a delay of 2.2 s. A clip under 0.3 s would make the time negative, hence the floor at 0.
    Step(std::max(0.0f, t - 0.5f), [this] { ShowUIEff(); });
}

void QARV_TimeLinePerformFish::LoadTimeLine() {
    // Filled in once and then kept; type 123 gives "eff_dead_123_timeline". RecycleTimeLineObj
    // builds the pool key from the same name, so it must not change while the object is out.
    if (mTimeLineName.empty()) mTimeLineName = "eff_dead_" + std::to_string(m_iFishType) + "_timeline";
    QARV_GameContain* game = QARV_GameContain::Instance();
    const std::string key = QARV_GlobalData::strGamePath + "/game/fish/prefab/" + mTimeLineName;
    engine::SceneObject* o = game ? game->GetGameObject(key) : nullptr;
    if (!o) {
        log().LogError("m_TimeLineObj is null  没有找到timeline物体");
        EndAtOnce();  // nothing would end the show
        return;
    }
    m_TimeLineObj = o;
    o->setActive(true);
    // Left switched off until PlayTimeLine, which comes several seconds later.
    o->setActive(false);
    m_pTimeLinePlayable = o->getInChildren<engine::TimelinePlayer>(true);
    if (!m_pTimeLinePlayable) {
        log().LogError(fmt::format("LoadTimeLine: no timeline director in {}, fish {} fishType={}", key, m_iMainID,
                                   m_iFishType));
        // Not back to the pool, where it would fail every later show; and
        // nothing would play this one nor end it.
        m_TimeLineObj = nullptr;
        engine::destroy(o);
        EndAtOnce();
        return;
    }
    // Paired with RemoveTimeLinePlayable in RecycleTimeLineObj, which needs the same fish type and
    // director.
    QARV_FishAccountPanelManager::AddTimeLinePlayable(m_iFishType, m_pTimeLinePlayable.get());
}

void QARV_TimeLinePerformFish::OnShowPanel() {
    Step(kShowPerformDelay, [this] { OnShowPerform(); });
}

void QARV_TimeLinePerformFish::OnShowPerform() {
    // The order matters: SetJumpFlow and SetSendEvent work on the handlers found here, and the
    // jump list and the fish's identity must be in place before PlayTimeLine.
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

void QARV_TimeLinePerformFish::SetTimeLineHandler() {
    Show::FindTimelineHandlers(m_TimeLineObj.get(), m_TimeLineJumpHandler, m_TimeLineEventHandler);
}

void QARV_TimeLinePerformFish::SetTimeLineObj() {
    if (m_TimeLineObj) m_TimeLineObj->transform()->setPosition({10000, 0, 0});
}

void QARV_TimeLinePerformFish::SetJumpFlow() {
    Show::ApplyJumpFlow(TimeLinePerformJumpFlow(), m_TimeLineJumpHandler.get(), performBombCount);
}

void QARV_TimeLinePerformFish::SetSendEvent() {
    // The listener takes only events that carry this fish's identity, so the handler has to know
    // it before the timeline sends its first one.
    if (m_TimeLineObj) Show::WriteIdentity(m_TimeLineEventHandler.get(), *this, false);
}

void QARV_TimeLinePerformFish::PlayTimeLine() {
    if (!Show::GameRuns() || !m_TimeLineObj) return;
    m_TimeLineObj->setActive(true);
    if (m_pTimeLinePlayable) m_pTimeLinePlayable->play();
    // Comes after play, because an automatic skip may end the whole show within this call.
    TryShowPerformSkipButtonAfterPlay();
}

void QARV_TimeLinePerformFish::ShowBgMaskPanel(bool show) {
    if (ShowSpecialUI()) Show::TimelineMask(m_TimeLineObj.get(), show, m_CameraShakeObj);
}

void QARV_TimeLinePerformFish::ShowFishPanel() { QARV_FishAccountPanelManager::ShowBombPanel(m_iFishType, m_iMainID); }

void QARV_TimeLinePerformFish::ShowUIEff() {
    if (!ShowSpecialUI()) return;
    // Taken once and kept in UIMask; a later call shows the same object again.
    if (!UIMask) UIMask = Show::TakeUIMask(m_iFishType);
    if (!UIMask) return;
    UIMask->setActive(true);
    if (UIMaskFadeAnimation()) FadeAnimationEvent(true);
}

void QARV_TimeLinePerformFish::FadeAnimationEvent(bool show) { Show::FadeMask(UIMask.get(), show); }

void QARV_TimeLinePerformFish::OnExplodingGold() {
    // The step runs before the count goes up, so during the first burst mCurExplosionTimes is
    // still 0.
    SerialExplosion();
    ++mCurExplosionTimes;
}

void QARV_TimeLinePerformFish::SerialExplosion() { Show::TimelineBombStep(*this, m_iBehaveIndex); }

void QARV_TimeLinePerformFish::OnPerformEnd() {
    // Recycling empties m_TimeLineObj, so IsPerforming is already false when the panel is hidden
    // and the fish destroyed.
    RecycleTimeLineObj();
    RemoveEventListener();
    OnHidePanel();
}

void QARV_TimeLinePerformFish::OnHidePanel() {
    HideFishPanel();
    // Set before Destory, so that a cut of the queue entry arriving from now on finds the fish
    // ended and leaves it alone.
    m_fishStatus = FS::FISH_DESTROY_STATUS;
    Destory();
}

void QARV_TimeLinePerformFish::HideFishPanel() {
    if (ShowSpecialUI()) {
        if (UIMask) {
            if (UIMaskFadeAnimation())
                FadeAnimationEvent(false);
            else
                UIMask->setActive(false);
        }
        Step(0.5f, [this] { ShowBgMaskPanel(false); });
    }
    if (bEffectFishMusic) {
        // The music goes through the timer manager and the lambda captures nothing, because the
        // fish is destroyed right after this and may be gone when the 1.5 s are over.
        if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
            timers->AddEvent(
                [] {
                    QARV_SoundPlayerNew::UnlockPerformBgm();
                    QARV_SoundPlayerNew::PlayNextBossMusic();
                },
                1.5f, 1, false);
        mBgmName.clear();
    }
    // Outside both conditions, so shots are released for a fish without special UI or music too.
    Show::HoldShots(false);
}

void QARV_TimeLinePerformFish::RecycleTimeLineObj() {
    // Several endings call this, some twice in a row. Each part clears its reference once it is
    // done, so a repeated call finds nothing left to release.
    if (m_RuntimeTimelineSkipRoot) engine::destroy(m_RuntimeTimelineSkipRoot.get());
    m_RuntimeTimelineSkipRoot = nullptr;
    if (m_pTimeLinePlayable) {
        QARV_FishAccountPanelManager::RemoveTimeLinePlayable(m_iFishType, m_pTimeLinePlayable.get());
        m_pTimeLinePlayable = nullptr;
    }
    if (m_TimeLineObj) {
        if (QARV_GameContain* game = QARV_GameContain::Instance())
            game->ReturnGameObject(QARV_GlobalData::strGamePath + "/game/fish/prefab/" + mTimeLineName,
                                   m_TimeLineObj.get(), true);
        m_TimeLineObj = nullptr;
    }
}

// ---------------------------------------------------------------- skipping

void QARV_TimeLinePerformFish::TryShowPerformSkipButtonAfterPlay() {
    // The hook is off by default, so only a subclass that turns it on gets a skip, be it by button
    // or automatic.
    if (!EnablePerformSkipButton() || !Show::GameRuns() || !m_TimeLineObj || m_timelinePerformSkipUsed) return;
    if (QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(m_iDeadPos)) return;
    // An automatic skip for a spectator settles at once, without the black fade and without making
    // a button.
    if (QARV_PerformFishSkipHelper::ShouldAutoSkipSpectatorPerform(m_iDeadPos)) {
        OnSkipTimelinePerformClicked(false);
        return;
    }
    std::weak_ptr<void> alive = Alive();
    engine::SceneObject* button = QARV_PerformFishSkipHelper::EnsureFishgameSkipButton(
        m_TimeLineObj->transform(), m_RuntimeTimelineSkipRoot, [this, alive] {
            // The button belongs to the UI and not to the fish, so a click first checks that the
            // fish still exists.
            if (alive.lock()) OnSkipTimelinePerformClicked(true);
        });
    if (button) button->setActive(true);
}

void QARV_TimeLinePerformFish::OnSkipTimelinePerformClicked(bool playFadeMask) {
    if (m_timelinePerformSkipUsed || QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(m_iDeadPos)) return;
    // Set before anything is torn down, so a second click during the fade is ignored.
    m_timelinePerformSkipUsed = true;
    // Steps still waiting, such as a delayed part of the show, must not run into the fade.
    ++m_TimelineBgCleanupGeneration;
    if (m_RuntimeTimelineSkipRoot) engine::destroy(m_RuntimeTimelineSkipRoot.get());
    m_RuntimeTimelineSkipRoot = nullptr;
    // The fade runs on the container or the performance instance, because it goes on after
    // CompleteTimelineSkipPerform has destroyed the fish's show. With no fade wanted or no runner,
    // the settlement is done directly.
    engine::Component* runner = playFadeMask ? Show::SkipRunner() : nullptr;
    if (!runner) {
        CompleteTimelineSkipPerform();
        return;
    }
    mTimelineSkipFadeCoroutineRunner = engine::Ref<engine::Component>(runner);
    mTimelineSkipFadeCoroutine = runner->startTask(SkipTask());
}

engine::Task QARV_TimeLinePerformFish::SkipTask() {
    std::weak_ptr<void> alive = Alive();
    // Cleans up on every way out of the task. It touches members only if the fish still exists,
    // which is also checked again after each wait below.
    auto finally = engine::scopeGuard([this, alive] {
        if (!alive.lock()) return;
        DestroyTimelineSkipFadeOverlay();
        mTimelineSkipFadeCoroutine = {};
    });
    // Fades to black first, so that the settlement and the removal of the timeline happen behind a
    // covered screen.
    co_await Show::FadeSkipOverlay(mTimelineSkipFadeOverlayRoot, "TimelineSkipFadeOverlay", TimelineSkipFadeDuration, 0, 1);
    if (!alive.lock()) co_return;
    try {
        // This reaches Destory while the task runs; SkipTaskRunning is true then, so the overlay
        // stays up for the fade back.
        CompleteTimelineSkipPerform();
    } catch (const std::exception& e) {
        log().LogError(std::string("QARV_TimeLinePerformFish skip failed: ") + e.what());
        // After an exception the entry is still marked finished, so the queue does not wait on a
        // show that has stopped.
        SetTimeLineDeadEnd();
    }
    if (!alive.lock()) co_return;
    // Finds the overlay or makes it again and sets it fully black, so the fade back starts from 1
    // without a jump.
    if (engine::Image* img = CreateTimelineSkipFadeOverlay()) {
        engine::Color c = img->color();
        c.a = 1;
        img->setColor(c);
    }
    co_await Show::FadeSkipOverlay(mTimelineSkipFadeOverlayRoot, "TimelineSkipFadeOverlay", TimelineSkipFadeDuration, 1, 0);
}

engine::Image* QARV_TimeLinePerformFish::CreateTimelineSkipFadeOverlay() {
    return Show::SkipOverlayImage(mTimelineSkipFadeOverlayRoot, "TimelineSkipFadeOverlay");
}

void QARV_TimeLinePerformFish::CompleteTimelineSkipPerform() {
    // Stopped before settling, so the timeline sends no further bursts while the gold is dialled
    // straight to its result.
    if (m_pTimeLinePlayable && m_pTimeLinePlayable->state() == engine::PlayState::Playing) m_pTimeLinePlayable->stop();
    QARV_PerformFishSkipHelper::ApplyDirectDialSettlementFromPerformInfo(
        m_iMainID, QARV_PerformFishSkipHelper::GetSkipSettlementDialDelaySecondsForFishType(m_iFishType));
    QARV_PerformFishSkipHelper::HidePerformAccountPanels(m_iFishType, m_iMainID);
    // Called directly and not as a delayed step, and before RecycleTimeLineObj, because
    // TimelineMask works on the timeline object that is about to be returned.
    ShowBgMaskPanel(false);
    RecycleTimeLineObj();
    m_RuntimeTimelineSkipRoot = nullptr;
    RemoveEventListener();
    OnHidePanel();
}

// False without a runner, so a fish that has not been skipped counts as idle.
bool QARV_TimeLinePerformFish::SkipTaskRunning() const {
    return mTimelineSkipFadeCoroutineRunner &&
           mTimelineSkipFadeCoroutineRunner->isTaskRunning(mTimelineSkipFadeCoroutine);
}

void QARV_TimeLinePerformFish::DestroyTimelineSkipFadeOverlay() {
    Show::DestroySkipOverlay(mTimelineSkipFadeOverlayRoot);
    // Dropping the runner also makes SkipTaskRunning false.
    mTimelineSkipFadeCoroutineRunner = {};
}

void QARV_TimeLinePerformFish::DestroyTimelineSkipFadeOverlayIfIdle() {
    if (!SkipTaskRunning()) DestroyTimelineSkipFadeOverlay();
}

void QARV_TimeLinePerformFish::Destory() {
    // Gives the muted sounds back for every ending that comes through here; without a block begun
    // it does nothing.
    EndSettlementAudioBlock();
    DestroyTimelineSkipFadeOverlayIfIdle();
    RecycleTimeLineObj();
    QARV_SpecialAnimatedFish::Destory();
    RemoveEventListener();
}

void QARV_TimeLinePerformFish::KillEntity() {
    QARV_SpecialAnimatedFish::KillEntity();
    // A fade in progress keeps its overlay, and its task removes it when done.
    DestroyTimelineSkipFadeOverlayIfIdle();
    RecycleTimeLineObj();
    RemoveEventListener();
}

// Swimming runs at the fish's own speed with the standby effect off; OnPlayStandbyAnim goes back
// to speed 1 and turns the effect on.
void QARV_TimeLinePerformFish::OnPlaySwimAnim() {
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, m_fAniSpeed);
    SetStandbyEffShow(false);
}

void QARV_TimeLinePerformFish::OnPlayStandbyAnim() {
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, 1);
    SetStandbyEffShow(true);
}
