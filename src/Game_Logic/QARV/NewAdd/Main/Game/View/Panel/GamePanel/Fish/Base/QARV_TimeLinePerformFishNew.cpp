/*
 * Runs a fish's death show through the PlayableInstance in its timeline object, and keeps the
 * living fish's own timeline in step with its frame counter. After a long gap between updates
 * NormalUpdate lets FastForwardFishTimeline move the body's timeline to the matching clip. On
 * death Dead queues the show, PopTimeLineDeadEvent schedules its steps and loads the timeline, and
 * the end event or the instance's release callback leads to OnPerformEnd. RecycleTimeLineObj
 * destroys the timeline on a fast frame; on a slow one it goes to m_PendingDestroyList, which a
 * task or the end of the fish empties.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_TimeLinePerformFishNew.h"

#include <fmt/format.h>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineJumps.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Ev = Vellu_Qorb::Events;
namespace Show = QARV_PerformFishShow;
using Common::Util::Timeline::TimeLineEventHandler;
using Common::Util::Timeline::TimeLineJumpHandler;
using FS = FishStatus;

namespace {

LogManager& log() { return *LogManager::getInst(); }

float realNow() { return engine::Time::realtimeSinceStartup(); }

// Frame rate judged from the last frame alone: 0.02 s gives 50. A zero delta gives a huge rate, so
// it counts as a fast frame and does not divide by zero.
float fps() {
    const float dt = engine::Time::unscaledDeltaTime();
    return dt > 0 ? 1.0f / dt : 1e9f;
}

}  // namespace

QARV_TimeLinePerformFishNew::QARV_TimeLinePerformFishNew() {
    _events.onBoom = [this] { OnExplodingGold(); };
    _events.onStart = [this] {
        mCurExplosionTimes = 0;
        OnPerformStart();
    };
    _events.onEnd = [this] { OnPerformEnd(); };
    _events.onLast = [this] { OnLastPerform(); };
}

QARV_TimeLinePerformFishNew::~QARV_TimeLinePerformFishNew() {
    Listen(false);
    // The deferred task stops as soon as the fish is gone, so whatever still waits has to be
    // destroyed here.
    for (auto& [o, t] : m_PendingDestroyList)
        if (o) engine::destroy(o.get());
}

void QARV_TimeLinePerformFishNew::SetAnimSpeed(float speed) {
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, speed);
}

bool QARV_TimeLinePerformFishNew::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    QARV_SpecialAnimatedFish::SetFishInfo(info, parentObj);
    m_CameraShakeObj = nullptr;
    mCurExplosionTimes = 0;
    // Starts the gap measurement at setup; otherwise time from before this setup could pass for a
    // pause.
    m_lastNormalUpdateRealTime = realNow();
    m_backgroundResumeTargetFrame = 0;
    return true;
}

// ---------------------------------------------------------------- life and catch-up

void QARV_TimeLinePerformFishNew::OverrideExistFramesByJumpDuration() {
    // Lets the fish live as long as its swim timeline needs. Without a body or a jump handler the
    // frame count it already has stays.
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    auto* handler = body->getInChildren<TimeLineJumpHandler>(true);
    if (!handler) return;
    const double d = handler->GetTotalJumpDuration() + 5.0;
    if (d > 0) {
        // Life is counted at 20 frames a second, with 5 s added above: jumps of 40 s in total give
        // 45 s, so 900 frames.
        m_iExistFrames = static_cast<int32_t>(d * 20);
        log().Log(fmt::format("QARV_TimeLinePerformFishNew OverrideExistFramesByJumpDuration d={} frames={}", d,
                              m_iExistFrames));
    }
    // Cleared before the new callback is set, so a completion from an earlier run does not count
    // for this one.
    handler->ResetCompletionFlag();
    std::weak_ptr<void> alive = Alive();
    // The handler sits on the body object, so the callback checks that the fish still exists.
    handler->OnAllJumpsCompleted = [this, alive] {
        if (alive.lock()) OnFishTimelineAllJumpsCompleted();
    };
}

void QARV_TimeLinePerformFishNew::OnFishTimelineAllJumpsCompleted() {
    // Only ever shortens the life. With 900 frames granted and the counter at 700 when the last
    // jump ends, the fish leaves at 700 plus the buffer, or at 900 if that comes first.
    const int32_t next = static_cast<int32_t>(m_fNormalUtCountNum) + TIMELINE_END_EXIT_BUFFER;
    log().Log(fmt::format("OnFishTimelineAllJumpsCompleted frame={} exist={} new={}", m_fNormalUtCountNum,
                          m_iExistFrames, next));
    if (next < m_iExistFrames) m_iExistFrames = next;
}

// Looks for a gap in real time before the base update, then resyncs the timeline until the frame
// counter has caught up with the target.
void QARV_TimeLinePerformFishNew::NormalUpdate() {
    const float now = realNow();
    if (m_lastNormalUpdateRealTime > 0 && now - m_lastNormalUpdateRealTime > BACKGROUND_DETECT_THRESHOLD) {
        // The frame the fish should have reached: a 10 s gap beyond the threshold at frame 100
        // gives 10 * 20 + 100 = 300. It is capped at the end of life, as the counter need not go
        // further.
        m_backgroundResumeTargetFrame =
            std::min((now - m_lastNormalUpdateRealTime) * 20 + m_fNormalUtCountNum, float(m_iExistFrames));
        // Zero makes the first resync due at once instead of one interval later.
        m_lastTimelineSyncRealTime = 0;
    }
    m_lastNormalUpdateRealTime = now;
    QARV_SpecialAnimatedFish::NormalUpdate();
    if (m_backgroundResumeTargetFrame <= 0) return;
    // Read after the base update, so the timeline is set to the newest count.
    const float e = m_fNormalUtCountNum;
    const bool reached = m_backgroundResumeTargetFrame <= e;
    // The interval limits how often the timeline is evaluated while catching up; reaching the
    // target forces one last sync so that the final position is exact.
    if (now - m_lastTimelineSyncRealTime >= TIMELINE_SYNC_INTERVAL || reached) {
        m_lastTimelineSyncRealTime = now;
        FastForwardFishTimeline(e);
    }
    if (reached) m_backgroundResumeTargetFrame = 0;
}

// Turns a frame count into a clip of the jump list and a time in the timeline. It does nothing
// without a handler, a director, clip data or a list.
void QARV_TimeLinePerformFishNew::FastForwardFishTimeline(float elapsedFrames) {
    if (elapsedFrames <= 0) return;
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    auto* handler = body->getInChildren<TimeLineJumpHandler>(true);
    auto* director = body->getInChildren<engine::TimelinePlayer>(true);
    if (!handler || !director || handler->JumpClipDataDic.empty()) return;
    const auto& list = handler->GetJumpDataList();
    if (!list || list->empty()) return;
    // Elapsed seconds along the jumps as played, which is not the timeline's own time, since clips
    // can be jumped to in any order.
    const double s = double(elapsedFrames) / 20.0;
    const int32_t n = static_cast<int32_t>(list->size());
    int32_t index = 0;
    double acc = 0, time = 0;
    for (int32_t i = 0; i < n; ++i) {
        auto it = handler->JumpClipDataDic.find((*list)[size_t(i)].JumpName);
        if (it == handler->JumpClipDataDic.end()) continue;
        const auto& clip = it->second;
        // With clips of 4 s and 6 s, 140 frames are 7 s: the first clip ends before that, so the
        // second is taken at its StartTime plus 3 s. The comparison is strict, so exactly 4 s
        // already belongs to the second clip.
        if (acc + clip.Duration > s) {
            index = i;
            time = s - acc + clip.StartTime;
            break;
        }
        if (i == n - 1) time = clip.StartTime + clip.Duration;
        index = i + 1;
        acc += clip.Duration;
    }
    // The elapsed time lies beyond the whole list: stay on the last clip, 0.01 s before its end,
    // so the timeline is not put on the end itself.
    if (index >= n) {
        index = n - 1;
        auto it = handler->JumpClipDataDic.find(list->back().JumpName);
        if (it != handler->JumpClipDataDic.end()) time = it->second.EndTime - 0.01;
    }
    // Index and time are set together, so the handler's next jump goes on from the clip that is
    // showing.
    handler->CurrentIndex = index;
    director->setTime(time);
    // Applies the new time now instead of at the director's next update.
    director->evaluate();
    log().Log(fmt::format("FastForwardFishTimeline: elapsedFrames={}, elapsedSec={:.2f}, jumpIndex={}, directorTime={:.3f}",
                          elapsedFrames, s, index, time));
}

// ---------------------------------------------------------------- death and turn

void QARV_TimeLinePerformFishNew::Dead(bool bMan, int64_t money, int32_t iDeadDelay) {
    // A second kill of a fish whose show waits or plays would queue a second
    // show and leave the first one's entry open until the queue gives up.
    if (m_PerformQueueEvent && !m_PerformQueueEvent->isEventFinish()) {
        log().LogWarning(fmt::format("fish {} type {} died again while its show is queued: dropped", m_iMainID,
                                     m_iFishType));
        return;
    }
    // The show's delays follow the length of the death clip, so the clip has to run at normal
    // speed.
    SetAnimSpeed(1);
    QARV_SpecialAnimatedFish::Dead(bMan, money, iDeadDelay);
    m_iBehaveIndex = 0;
    m_PerformQueueEvent = Show::QueueDeathShow(*this, Alive(), [this] { PopTimeLineDeadEvent(); }, [this] {
        // The entry is already leaving the queue. Dropping it first keeps SetTimeLineDeadEnd,
        // reached through EndAtOnce, from finishing it again.
        m_PerformQueueEvent.reset();
        if (m_fishStatus != FS::FISH_DESTROY_STATUS) EndAtOnce();
    });
}

void QARV_TimeLinePerformFishNew::EndAtOnce() {
    InvalidateDelayedPerformCallbacks();
    RecycleTimeLineObj();
    RemoveEventListener();
    OnHidePanel();
}

void QARV_TimeLinePerformFishNew::PopTimeLineDeadEvent() {
    // Raised before any step is queued, so this show's steps belong to the new number.
    ++m_TimelineBgCleanupGeneration;
    AddEventListener();
    DelayShowPanel();
    HideFishObj();
    LoadTimeLine();
}

void QARV_TimeLinePerformFishNew::Listen(bool on) {
    // A repeated on or off changes nothing, so ListenExtra runs once for each real change and
    // cannot subscribe twice.
    if (on == _events.listening()) return;
    _events.Listen(on);
    ListenExtra(on);
}

void QARV_TimeLinePerformFishNew::AddEventListener() { Listen(true); }

void QARV_TimeLinePerformFishNew::RemoveEventListener() {
    SetTimeLineDeadEnd();
    Listen(false);
}

void QARV_TimeLinePerformFishNew::SetTimeLineDeadEnd() {
    if (m_PerformQueueEvent) m_PerformQueueEvent->SetEventFinish(true);
    // Dropped once finished, so a second call within the same ending does nothing and Dead can
    // queue a new show.
    m_PerformQueueEvent.reset();
}

// A death clip of 1.5 s gives 1.7 s: the body disappears at 1.5, the panel step runs at 1.7 and
// the UI effect starts at 1.2.
float QARV_TimeLinePerformFishNew::SetDelayShowPanel() { return Show::DeadClipLength(*this) + 0.2f; }

void QARV_TimeLinePerformFishNew::HideFishObj() {
    Step(Show::DeadClipLength(*this), [this] {
        SetFishBodyVisible(false);
        PlayDeadGold();
    });
}

void QARV_TimeLinePerformFishNew::SetGoldPosition() {
    engine::SceneObject* body = m_pFishBodyInfo.get();
    if (!body) return;
    const std::string name = std::to_string(m_iFishType);
    // Looks for the skinned mesh whose object is named after the fish type, such as "305", and
    // takes the first match. Without a match DeadPosition keeps its value.
    for (auto* r : body->getAllInChildren<engine::SkinnedMeshRenderer>(true))
        if (r->sceneObject()->name() == name) {
            DeadPosition = r->transform()->position();
            return;
        }
}

void QARV_TimeLinePerformFishNew::DelayShowPanel() {
    const float t = SetDelayShowPanel();
    Step(t, [this] { OnShowPanel(); });
    Step(std::max(0.0f, t - 0.5f), [this] { ShowUIEff(); });
}

std::string QARV_TimeLinePerformFishNew::GetTimeLineAssetPoolKey() {
    // A name set beforehand wins; otherwise the default is built here once and kept for later
    // calls.
    if (mTimeLineName.empty()) mTimeLineName = "eff_dead_" + std::to_string(m_iFishType) + "_timeline";
    return QARV_GlobalData::strGamePath + "/game/fish/prefab/" + mTimeLineName;
}

void QARV_TimeLinePerformFishNew::LoadTimeLine() {
    QARV_GameContain* game = QARV_GameContain::Instance();
    engine::SceneObject* o = game ? game->GetGameObject(GetTimeLineAssetPoolKey()) : nullptr;
    if (!o) {
        log().LogError("m_TimeLineObj is null  没有找到timeline物体");
        // Nothing would ever end the show: the bullets stay held and the queue waits.
        EndAtOnce();
        return;
    }
    m_TimeLineObj = o;
    o->setActive(true);
    o->setActive(false);
    m_pPlayableInstance = o->getInChildren<PlayableInstance>(true);
    if (!m_pPlayableInstance) {
        log().LogError(fmt::format("LoadTimeLine: no PlayableInstance in the timeline {}, fish {} fishType={}",
                                   GetTimeLineAssetPoolKey(), m_iMainID, m_iFishType));
        // Nothing would play the show nor end it: the queue would wait on it.
        EndAtOnce();
        return;
    }
    // Written before Play, so the instance knows from its first frame which fish it shows and
    // which seat made the kill.
    m_pPlayableInstance->m_iMainID = m_iMainID;
    m_pPlayableInstance->m_killerServerSeatIndex = m_iDeadPos;
    // Only big boss fish get the instance's own skip; for others the two flags are left as they
    // are.
    if (QARV_GameGlobalParam::IsBigBossFish(m_iFishType)) {
        m_pPlayableInstance->canSkip = true;
        m_pPlayableInstance->autoShowSkipBtn = true;
    }
}

void QARV_TimeLinePerformFishNew::OnShowPanel() {
    Step(kShowPerformDelay, [this] { OnShowPerform(); });
}

// The handlers are looked up before the jump flow and the identity are written to them, and all
// preparation is done before PlayTimeLine.
void QARV_TimeLinePerformFishNew::OnShowPerform() {
    BossPerformStartSoundSettings();
    SetTimeLineHandler();
    SetFishInfoToTimeLine();
    SetTimeLineObj();
    SetJumpFlow();
    SetSendEvent();
    PlayTimeLine();
    ShowBgMaskPanel(true);
    ShowFishPanel();
}

void QARV_TimeLinePerformFishNew::SetTimeLineHandler() {
    if (!m_TimeLineObj) return;
    // A failed lookup is logged and the steps go on; the release callback set in PlayTimeLine can
    // still end the show.
    if (!Show::FindTimelineHandlers(m_TimeLineObj.get(), m_TimeLineJumpHandler, m_TimeLineEventHandler))
        log().LogError("SetTimeLineHandler: m_TimeLineEventHandler 为 null，fishType=" + std::to_string(m_iFishType) +
                       "，TimeLine结算动画将无法播放");
}

void QARV_TimeLinePerformFishNew::SetTimeLineObj() {
    if (!m_TimeLineObj) return;
    m_TimeLineObj->transform()->setPosition({10000, 0, 0});
    // Binds the reaction tracks before playing, so that they reach the handlers from the first
    // frame.
    Show::BindReactions(m_TimeLineObj.get());
}

void QARV_TimeLinePerformFishNew::SetJumpFlow() {
    log().Log(fmt::format("SetJumpFlow bombCount={} performGold={} totalBet={} shotBet={}", performBombCount,
                          m_iPerformGold, m_iTotalBet, m_ShotBet));
    Show::ApplyJumpFlow(TimeLinePerformJumpFlow(), m_TimeLineJumpHandler.get(), performBombCount);
}

void QARV_TimeLinePerformFishNew::SetSendEvent() {
    if (m_TimeLineObj) Show::WriteIdentity(m_TimeLineEventHandler.get(), *this, true);
}

void QARV_TimeLinePerformFishNew::PlayTimeLine() {
    if (!Show::GameRuns() || !m_TimeLineObj) return;
    m_TimeLineObj->setActive(true);
    if (!m_pPlayableInstance) {
        log().LogError("PlayTimeLine: m_pPlayableInstance is null");
        return;
    }
    std::weak_ptr<void> alive = Alive();
    // The second way to the end, beside the timeline's end event. The instance may release after
    // the fish is gone, hence the check.
    m_pPlayableInstance->onReleaseCallback = [this, alive] {
        if (alive.lock()) OnPlayableReleased();
    };
    m_pPlayableInstance->Play(true);
}

void QARV_TimeLinePerformFishNew::ShowBgMaskPanel(bool show) {
    if (ShowSpecialUI()) Show::TimelineMask(m_TimeLineObj.get(), show, m_CameraShakeObj);
}

void QARV_TimeLinePerformFishNew::ShowFishPanel() { QARV_FishAccountPanelManager::ShowBombPanel(m_iFishType, m_iMainID); }

void QARV_TimeLinePerformFishNew::ShowUIEff() {
    if (!ShowSpecialUI()) return;
    if (!UIMask) UIMask = Show::TakeUIMask(m_iFishType);
    if (!UIMask) return;
    UIMask->setActive(true);
    if (UIMaskFadeAnimation()) FadeAnimationEvent(true);
}

void QARV_TimeLinePerformFishNew::FadeAnimationEvent(bool show) { Show::FadeMask(UIMask.get(), show); }

// ---------------------------------------------------------------- bursts and end

void QARV_TimeLinePerformFishNew::OnExplodingGold() {
    SerialExplosion();
    // Counted after the step, so SerialExplosion still sees the number of earlier bursts.
    ++mCurExplosionTimes;
}

void QARV_TimeLinePerformFishNew::SerialExplosion() { Show::TimelineBombStep(*this, m_iBehaveIndex); }

// Adds no gold itself; it only reports an index outside the wave values. With three values, 0 to 2
// pass and 3 is logged. The sign is tested first, as a negative index would turn into a huge
// size_t.
void QARV_TimeLinePerformFishNew::AddFakeGold(int32_t, int32_t curBombIndex, int32_t) {
    if (curBombIndex < 0 || size_t(curBombIndex) >= performPerTimeValues.size())
        log().LogError("FakeGold index out of range");
}

void QARV_TimeLinePerformFishNew::OnPerformEnd() {
    // Recycling comes first and clears the release callback, so the instance cannot start this
    // ending again.
    RecycleTimeLineObj();
    RemoveEventListener();
    OnHidePanel();
}

void QARV_TimeLinePerformFishNew::OnPlayableReleased() { OnPerformEnd(); }

void QARV_TimeLinePerformFishNew::OnHidePanel() {
    HideFishPanel();
    // Tells the cut callback of the queue entry that the fish has ended already.
    m_fishStatus = FS::FISH_DESTROY_STATUS;
    Destory();
}

void QARV_TimeLinePerformFishNew::HideFishPanel() {
    if (ShowSpecialUI()) {
        if (UIMask) {
            if (UIMaskFadeAnimation())
                FadeAnimationEvent(false);
            else
                UIMask->setActive(false);
        }
        // Leaves the screen mask up for half a second more while the UI effect is fading.
        Step(0.5f, [this] { ShowBgMaskPanel(false); });
    }
    if (bEffectFishMusic) {
        mBgmName.clear();
        BossPerformEndSoundSettings();
    }
    // Not tied to the UI or music conditions, so that every show gives the shots back.
    Show::HoldShots(false);
}

// ---------------------------------------------------------------- release

void QARV_TimeLinePerformFishNew::RecycleTimeLineObj() {
    if (m_pPlayableInstance) {
        // Cleared before the timeline goes, since destroying it could otherwise report a release
        // and run OnPerformEnd again.
        m_pPlayableInstance->onReleaseCallback = nullptr;
        m_pPlayableInstance = nullptr;
    }
    if (!m_TimeLineObj) return;
    // Destroying a timeline costs time, so it is done right away only when the last frame was
    // fast; otherwise the object is hidden and waits with the time it was put aside.
    if (fps() >= DESTROY_FPS_THRESHOLD) {
        engine::destroy(m_TimeLineObj.get());
    } else {
        m_TimeLineObj->setActive(false);
        m_PendingDestroyList.emplace_back(m_TimeLineObj, realNow());
        QARV_GameContain* game = QARV_GameContain::Instance();
        // One task serves the whole list. It runs on the game container; without one the objects
        // wait for ForceDestroyAllPending or the destructor.
        if (!m_deferredDestroyRunning && game) {
            m_deferredDestroyRunning = true;
            m_DeferredDestroyCoroutine = game->startTask(DeferredDestroy());
        }
    }
    m_TimeLineObj = nullptr;
}

engine::Task QARV_TimeLinePerformFishNew::DeferredDestroy() {
    std::weak_ptr<void> alive = Alive();
    // The fish is checked before the list, because the list is a member and gone with it. The
    // check is repeated after the wait for the same reason.
    while (alive.lock() && !m_PendingDestroyList.empty()) {
        co_await engine::realSeconds(DESTROY_CHECK_INTERVAL);
        if (!alive.lock()) co_return;
        DestroyPass();
    }
    if (!alive.lock()) co_return;
    // Lets the next slow release start a new task.
    m_deferredDestroyRunning = false;
    m_DeferredDestroyCoroutine = {};
}

void QARV_TimeLinePerformFishNew::DestroyPass() {
    const float now = realNow();
    const bool fast = fps() >= DESTROY_FPS_THRESHOLD;
    // Walks from the back, so an erase does not shift entries still to be visited.
    for (size_t k = m_PendingDestroyList.size(); k-- > 0;) {
        // Both names refer into the list entry, so the object has to be destroyed before the entry
        // is erased.
        auto& [o, since] = m_PendingDestroyList[k];
        if (!o) {
            m_PendingDestroyList.erase(m_PendingDestroyList.begin() + std::ptrdiff_t(k));
            continue;
        }
        // Waiting has a limit: an overdue object is destroyed even on a slow frame, and several
        // may go in one pass.
        if (now - since >= DESTROY_FORCE_TIMEOUT) {
            engine::destroy(o.get());
            m_PendingDestroyList.erase(m_PendingDestroyList.begin() + std::ptrdiff_t(k));
            log().Log(fmt::format("[TimeLineDestroyDeferred] 对象等待超过{}秒，强制销毁", DESTROY_FORCE_TIMEOUT));
            continue;
        }
        if (fast) {
            engine::destroy(o.get());
            m_PendingDestroyList.erase(m_PendingDestroyList.begin() + std::ptrdiff_t(k));
            // At most one object that is not overdue goes per pass, to spread the cost. With three
            // waiting on a fast frame, the newest goes and the other two stay for later passes.
            return;
        }
    }
}

void QARV_TimeLinePerformFishNew::ForceDestroyAllPending() {
    for (auto& [o, t] : m_PendingDestroyList)
        if (o) engine::destroy(o.get());
    m_PendingDestroyList.clear();
    // The list is empty now, so the waiting task has nothing left to do and is stopped.
    if (m_deferredDestroyRunning)
        if (QARV_GameContain* game = QARV_GameContain::Instance()) game->stopTask(m_DeferredDestroyCoroutine);
    m_deferredDestroyRunning = false;
    m_DeferredDestroyCoroutine = {};
}

void QARV_TimeLinePerformFishNew::KillEntity() {
    QARV_SpecialAnimatedFish::KillEntity();
    RecycleTimeLineObj();
    // Has to follow RecycleTimeLineObj, which on a slow frame has just put the timeline on the
    // pending list; the other way round it would be left waiting past the fish's end.
    ForceDestroyAllPending();
    RemoveEventListener();
}

void QARV_TimeLinePerformFishNew::Destory() {
    RecycleTimeLineObj();
    ForceDestroyAllPending();
    QARV_SpecialAnimatedFish::Destory();
    // Usually finds the entry finished and the events off already; it matters when the fish is
    // destroyed without a regular end of its show.
    RemoveEventListener();
}

// Swimming uses the fish's own animation speed, standby the normal speed of 1 with its effect
// shown.
void QARV_TimeLinePerformFishNew::OnPlaySwimAnim() {
    SetAnimSpeed(m_fAniSpeed);
    SetStandbyEffShow(false);
}

void QARV_TimeLinePerformFishNew::OnPlayStandbyAnim() {
    SetAnimSpeed(1);
    SetStandbyEffShow(true);
}
