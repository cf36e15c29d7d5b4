/*
 * Runs a fish's death show as a timeline that waits its turn in a queue and can be cut short by a
 * skip. Dead queues the show, PopTimeLineDeadEvent starts it, and DeadUpdate then counts frames
 * and fires explosions, panels and effects at set frame numbers. The timeline's last frame and a
 * completed skip both lead to EndShow, which tears the show down and marks the queue entry
 * finished. A skip is open only to spectators, by button or automatically, and pays through the
 * skip helper. The button, fade and mask callbacks hold a weak token from Alive and test it before
 * touching the fish.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/PerformQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "Game_Logic/QARV/Global/Util/ShakeTransform.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_PerformFishShow.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Show = QARV_PerformFishShow;
using FS = FishStatus;

namespace {

LogManager& log() { return *LogManager::getInst(); }

bool contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

void QARV_DeathEffectFish::SetAnimSpeed(float speed) {
    if (QARV_FishAnimManage* m = QARV_FishContain::m_animManage.get()) m->ChangeSpeed(this, speed);
}

bool QARV_DeathEffectFish::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    QARV_SpecialAnimatedFish::SetFishInfo(info, parentObj);
    mCurExplosionTimes = 0;
    ResetDeathEffectPerformSkipState();
    return true;
}

void QARV_DeathEffectFish::Dead(bool bMan, int64_t money, int32_t iDeadDelay) {
    // Swimming runs at m_fAniSpeed, so the speed is put back to normal before the death begins.
    SetAnimSpeed(1);
    QARV_SpecialAnimatedFish::Dead(bMan, money, iDeadDelay);
    m_iBehaveIndex = 0;
    // Keeps DeadUpdate from counting until the queue starts this show; otherwise frames would be
    // used up while it is still waiting.
    bWaitPerformQueue = true;
    // The first callback starts the show when its turn comes, and the second ends it from the
    // queue's side.
    m_PerformQueueEvent = Show::QueueDeathShow(*this, Alive(), [this] { PopTimeLineDeadEvent(); }, [this] {
        // EndShow sets this status, so a show that has already ended is not torn down twice.
        if (m_fishStatus == FS::FISH_DESTROY_STATUS) return;
        // With the event gone, SetTimeLineDeadEnd inside EndShow does nothing, so the queue is not
        // told to finish an event it is already ending.
        m_PerformQueueEvent.reset();
        EndShow();
    });
}

void QARV_DeathEffectFish::PopTimeLineDeadEvent() {
    ResetDeathEffectPerformSkipState();
    bombCount = 0;
    bWaitPerformQueue = false;
    // Until EndShow clears this, HandleAddFreezeStatus, Frozen and PauseAnim do nothing, so a
    // freeze or pause cannot stop the show midway.
    bLockOneFrame = true;
    m_iRandomBombCount = performBombCount;
    PlayDead();
    SetTimeFrame();
    ShowUIEff();
}

void QARV_DeathEffectFish::ShowUIEff() {
    // The delay already includes one frame when there is a shake and is 0 when there is none, so
    // the extra term makes the wait at least one frame either way.
    Later(GetDeathEffectAutoSkipDelaySeconds() + (GetShakeTransform() ? 0 : kFrameSeconds), [this] {
        if (ShowSpecialUI()) {
            // The mask is taken once and kept for later calls; it may still be null, in which case
            // the show goes on without it.
            if (!UIMask) UIMask = Show::TakeUIMask(m_iFishType);
            if (UIMask) {
                UIMask->setActive(true);
                if (UIMaskFadeAnimation()) ShowFadeAnimationEvent();
            }
        }
        TryRegisterDeathEffectPerformSkip();
    });
}

void QARV_DeathEffectFish::DeadUpdate() {
    // The counter does not advance while the show is queued or blocked, so no frame number is
    // passed over in that time.
    if (bWaitPerformQueue || ShouldBlockDeadUpdateForSkip()) return;
    const int32_t frame = ++m_iCurDeadTime;
    // The checks down to the bomb list return on a match, so when two of them share a frame number
    // only the earlier one acts. A number that is both finalBombFrame and a bomb frame runs
    // PlayFinalEff alone.
    if (frame == HidePanelFram) {
        EndShow();
        return;
    }
    if (frame == ShowPanelFrame) {
        ShowBgMaskPanel();
        OnSpecialBossComePanelShow();
        // A further attempt after the one in ShowUIEff. An existing button is reused, and an
        // automatic request still pending is left as it is.
        TryRegisterDeathEffectPerformSkip();
        return;
    }
    if (frame == finalBombFrame) {
        PlayFinalEff();
        return;
    }
    if (contains(m_arrFishDeadTempFrameIndex, frame)) {
        SerialExplosion();
        ++mCurExplosionTimes;
        return;
    }
    if (auto it = std::find(m_arrBombTempFrameIndex.begin(), m_arrBombTempFrameIndex.end(), frame);
        it != m_arrBombTempFrameIndex.end()) {
        // The position in the list decides the effect, not the frame number. With bomb frames 20,
        // 40 and 60, frame 20 plays the first effect and opens the bomb panel, and frame 40 calls
        // PlayLoopEff(1).
        const auto i = static_cast<int32_t>(it - m_arrBombTempFrameIndex.begin());
        if (i == 0) {
            PlayFirstEff();
            QARV_FishAccountPanelManager::ShowBombPanel(m_iFishType, m_iMainID);
        } else {
            PlayLoopEff(i);
        }
        return;
    }
    // These do not return: equal entries all run, and ToCenter can still follow in the same frame.
    for (size_t i = 0; i < m_arrCustomFrameIndex.size(); ++i)
        if (m_arrCustomFrameIndex[i] == frame) OnEnterCustomFrame(static_cast<int32_t>(i));
    if (frame == ShowModelFrame) ToCenter();
}

void QARV_DeathEffectFish::EndShow() {
    DestroyDeathEffectSkipButton();
    HideFishPanel();
    // Set before the queue entry is finished, so if the queue answers with its end callback, that
    // callback sees the status and returns.
    m_fishStatus = FS::FISH_DESTROY_STATUS;
    FinishEff();
    Show::HoldShots(false);
    SetTimeLineDeadEnd();
    bLockOneFrame = false;
    Destory();
}

void QARV_DeathEffectFish::SerialExplosion() {
    ++bombCount;
    QARV_FishContain* fishes = QARV_FishContain::m_instance;
    PerformFishInfo* info = fishes ? fishes->GetPerformFishInfo(m_iMainID) : nullptr;
    const std::string type = std::to_string(m_iFishType);
    if (!info) {
        log().LogError("Error Empty SpecialFishInfo For DeathEffectFish FishType " + type + " ...");
        return;
    }
    const auto& n = info->notice;
    const int32_t total = static_cast<int32_t>(n.iTotalBet);
    // The first value is the number of explosion steps; an empty list counts as 0, so no step is
    // shown.
    const int32_t steps = n.iFishValues1.size() > 0 ? n.iFishValues1[0] : 0;
    ++m_iBehaveIndex;
    log().Log("Check SpecialFishInfo For DeathEffectFish FishType " + type + " ..." + std::to_string(total) + " ..." +
              std::to_string(n.iShotBet) + " .." + std::to_string(m_iBehaveIndex) + " / " + std::to_string(steps) +
              " ..." + std::to_string(n.iPercentIndex));
    // The step index grows on each call that finds a record, even past the end. With 3 steps,
    // calls 1 to 3 play and a fourth returns here. Dead sets it back to 0.
    if (steps < m_iBehaveIndex) return;
    QARV_FishAccountPanelManager::PlayFakeBombAnim(m_iFishType, m_iMainID, n.iShotBet, total, m_iBehaveIndex, steps,
                                                   m_iDeadPos, true, n.iPercentIndex);
    QARV_SoundPlayerNew::PlayAudioItem("common/sounds@perform_bomb_A_M1");
}

void QARV_DeathEffectFish::ShowBgMaskPanel() {
    if (!ShowSpecialUI()) return;
    // The mask component is looked up once and kept. If the camera or the component is not found,
    // the next call searches again.
    if (!m_mask) {
        engine::Camera* camera = nullptr;
        // MASK_TYPE_FISH takes the background container's camera; other types take the one on the
        // object named MainCamera.
        if (m_eMaskType == EffectFishMaskType::MASK_TYPE_FISH) {
            QARV_GameContain* game = QARV_GameContain::Instance();
            auto* bg = game ? dynamic_cast<QARV_BackGroundContain*>(game->m_bgContain.get()) : nullptr;
            camera = bg ? bg->threeCamera.get() : nullptr;
        } else if (engine::SceneObject* main = engine::SceneObject::find("MainCamera")) {
            camera = main->get<engine::Camera>();
        }
        if (camera) m_mask = camera->sceneObject()->get<Common::Util::AddScreenMask>();
    }
    if (m_mask) m_mask->Show();
}

void QARV_DeathEffectFish::HideBgMask() {
    if (m_mask) m_mask->Hide();
}

void QARV_DeathEffectFish::HideFishPanel() {
    if (ShowSpecialUI()) {
        if (UIMask) {
            if (UIMaskFadeAnimation())
                HideFadeAnimationEvent();
            else
                UIMask->setActive(false);
        }
        // The background mask is hidden half a second later than the panel. The fish may be gone
        // by then, so the callback checks the token before using it.
        std::weak_ptr<void> alive = Alive();
        if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
            timers->AddEvent(
                [this, alive] {
                    if (alive.lock()) HideBgMask();
                },
                0.5f, 1, false);
    }
    if (bEffectFishMusic) {
        _performerFishShowMusic.clear();
        // This callback uses no member of the fish, so it needs no token and the music changes
        // even if the fish is gone.
        if (QARV_TimerManager* timers = QARV_TimerManager::GetInstance())
            timers->AddEvent([] { QARV_SoundPlayerNew::PlayNextBossMusic(); }, 1.5f, 1, false);
    }
    if (QARV_GameContain* game = QARV_GameContain::Instance()) game->HideAddScreenMask();
}

void QARV_DeathEffectFish::ShowFadeAnimationEvent() { Show::FadeMask(UIMask.get(), true); }

void QARV_DeathEffectFish::HideFadeAnimationEvent() { Show::FadeMask(UIMask.get(), false); }

void QARV_DeathEffectFish::HandleAddFreezeStatus() {
    if (!bLockOneFrame) QARV_SpecialAnimatedFish::HandleAddFreezeStatus();
}

void QARV_DeathEffectFish::Frozen(int32_t remainFrames) {
    if (!bLockOneFrame) QARV_SpecialAnimatedFish::Frozen(remainFrames);
}

void QARV_DeathEffectFish::PauseAnim() {
    if (!bLockOneFrame) QARV_SpecialAnimatedFish::PauseAnim();
}

void QARV_DeathEffectFish::OnPlaySwimAnim() {
    SetAnimSpeed(m_fAniSpeed);
    QARV_SpecialAnimatedFish::OnPlaySwimAnim();
}

void QARV_DeathEffectFish::OnPlayStandbyAnim() {
    // Stand-by clips play at speed 1 whatever the swim speed is; OnPlaySwimAnim puts m_fAniSpeed
    // back.
    SetAnimSpeed(1);
    QARV_SpecialAnimatedFish::OnPlayStandbyAnim();
}

void QARV_DeathEffectFish::Destory() {
    DestroyDeathEffectSkipButton();
    // A clicked skip gets here through EndShow in the middle of its own fade. The overlay is then
    // left for the fade task, which still has to fade it out.
    DestroyDeathEffectSkipFadeOverlayIfIdle();
    QARV_SpecialAnimatedFish::Destory();
}

void QARV_DeathEffectFish::SetTimeLineDeadEnd() {
    if (m_PerformQueueEvent) m_PerformQueueEvent->SetEventFinish(true);
}

void QARV_DeathEffectFish::HandDropAdvance() {
    bombCount = 0;
    m_iRandomBombCount = performBombCount;
}

// ---------------------------------------------------------------- skipping

void QARV_DeathEffectFish::TryRegisterDeathEffectPerformSkip() {
    if (!EnableDeathEffectPerformSkip() || !Show::GameRuns() || m_deathEffectPerformSkipUsed) return;
    // The killer's own show is not skippable, so only spectators get past this line.
    if (QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(m_iDeadPos)) return;
    // An automatic skip needs no button, so the request replaces it.
    if (QARV_PerformFishSkipHelper::ShouldAutoSkipSpectatorPerform(m_iDeadPos)) {
        RequestDeathEffectAutoSkipAfterShake();
        return;
    }
    engine::Transform* parent = QARV_PerformFishSkipHelper::GetSkipButtonUiRootParent();
    if (!parent) return;
    std::weak_ptr<void> alive = Alive();
    engine::SceneObject* button =
        QARV_PerformFishSkipHelper::EnsureFishgameSkipButton(parent, m_RuntimeDeathEffectSkipRoot, [this, alive] {
            if (alive.lock()) OnDeathEffectPerformSkipClicked(true);
        });
    if (button) button->setActive(true);
}

// A shake of 0.5 seconds gives 0.5 plus one frame, so the skip comes after the shake has ended.
// Without a body or a shake the result is 0.
float QARV_DeathEffectFish::GetDeathEffectAutoSkipDelaySeconds() {
    ShakeTransform* shake = m_pFishBodyInfo ? GetShakeTransform() : nullptr;
    return shake ? shake->_time + kFrameSeconds : 0.0f;
}

void QARV_DeathEffectFish::RequestDeathEffectAutoSkipAfterShake() {
    if (m_deathEffectAutoSkipPending) return;
    // The cleanup hook runs at once, while the settlement and teardown wait for the shake.
    CancelDeathEffectPerform();
    m_deathEffectAutoSkipPending = true;
    // Each reset raises the generation. A request made at 4 finds 5 after a reset and returns
    // without skipping, so it cannot end a show that began later.
    const uint32_t generation = m_deathEffectAutoSkipGeneration;
    Later(GetDeathEffectAutoSkipDelaySeconds(), [this, generation] {
        m_deathEffectAutoSkipPending = false;
        if (generation != m_deathEffectAutoSkipGeneration) {
            m_deathEffectPerformCancelled = false;
            return;
        }
        if (m_deathEffectPerformSkipUsed) return;
        if (EnableDeathEffectPerformSkip() && Show::GameRuns()) {
            OnDeathEffectPerformSkipClicked(false);
            return;
        }
        HandleAutoSkipCallbackAbort();
    });
}

// The flag lets the cleanup hook run once per show: an automatic skip comes through here when it
// is requested and again when its timer fires.
void QARV_DeathEffectFish::CancelDeathEffectPerform() {
    if (m_deathEffectPerformCancelled) return;
    m_deathEffectPerformCancelled = true;
    OnDeathEffectPerformSkipCleanup();
}

void QARV_DeathEffectFish::OnDeathEffectPerformSkipClicked(bool playFadeMask) {
    if (m_deathEffectPerformSkipUsed) return;
    // Checked again at the moment of the skip, because the player at the seat may have changed
    // since the button was made or the timer set.
    if (QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(m_iDeadPos)) {
        HandleAutoSkipCallbackAbort();
        return;
    }
    // Set before the cleanup and the fade, so a second click or a late timer returns at the top.
    m_deathEffectPerformSkipUsed = true;
    CancelDeathEffectPerform();
    DestroyDeathEffectSkipButton();
    // Only a click asks for the fade. An automatic skip, or a click with no runner to carry the
    // task, completes within this call.
    engine::Component* runner = playFadeMask ? GetDeathEffectSkipCoroutineRunner() : nullptr;
    if (!runner) {
        CompleteDeathEffectSkipPerform();
        return;
    }
    mDeathEffectSkipFadeCoroutineRunner = engine::Ref<engine::Component>(runner);
    mDeathEffectSkipFadeCoroutine = runner->startTask(CoSkipDeathEffectPerformAfterFade());
}

engine::Component* QARV_DeathEffectFish::GetDeathEffectSkipCoroutineRunner() { return Show::SkipRunner(); }

void QARV_DeathEffectFish::CompleteDeathEffectSkipPerform() {
    QARV_PerformFishSkipHelper::UnblockFishComingIfAny();
    // Has to come before the panels are hidden: hiding them drops the perform record, and the win
    // is worked out from it. The payment itself follows after a delay that depends on the fish
    // type.
    QARV_PerformFishSkipHelper::ApplyDirectDialSettlementFromPerformInfo(
        m_iMainID, QARV_PerformFishSkipHelper::GetSkipSettlementDialDelaySecondsForFishType(m_iFishType));
    QARV_PerformFishSkipHelper::HidePerformAccountPanels(m_iFishType, m_iMainID);
    EndShow();
}

bool QARV_DeathEffectFish::SkipFadeRunning() const {
    return mDeathEffectSkipFadeCoroutineRunner &&
           mDeathEffectSkipFadeCoroutineRunner->isTaskRunning(mDeathEffectSkipFadeCoroutine);
}

engine::Task QARV_DeathEffectFish::CoSkipDeathEffectPerformAfterFade() {
    // The task runs on another component: it outlives the fish's show, not the object.
    std::weak_ptr<void> alive = Alive();
    // Runs however the task ends, early return and exception included, so the overlay does not
    // stay on the screen while the fish exists.
    auto finally = engine::scopeGuard([this, alive] {
        if (!alive.lock()) return;
        DestroyDeathEffectSkipFadeOverlay();
        mDeathEffectSkipFadeCoroutine = {};
    });
    // The overlay first fades in to full alpha, so the show is torn down behind it and is not seen
    // to break off.
    co_await CoFadeDeathEffectSkipOverlay(DeathEffectSkipFadeDuration, 0, 1);
    // The fish can be destroyed while the task is suspended, so the token is tested after the wait
    // and before any member is used.
    if (!alive.lock()) co_return;
    try {
        CompleteDeathEffectSkipPerform();
    } catch (const std::exception& e) {
        log().LogError("DeathEffectFish skip perform failed fishType=" + std::to_string(m_iFishType) + ": " + e.what());
        // The exception may come before or after EndShow set the status, so the teardown is done
        // here only if it is still open. The queue entry and the lock are released in both cases;
        // otherwise the queue would keep an unfinished event.
        if (m_fishStatus != FS::FISH_DESTROY_STATUS) {
            SetFishBodyVisible(false);
            m_fishStatus = FS::FISH_DESTROY_STATUS;
            FinishEff();
            Show::HoldShots(false);
            Destory();
        }
        SetTimeLineDeadEnd();
        bLockOneFrame = false;
    }
    if (!alive.lock()) co_return;
    // Gets the overlay again after the teardown and sets it to full alpha, so the fade out starts
    // from 1 without a jump.
    if (engine::Image* img = CreateDeathEffectSkipFadeOverlay()) {
        engine::Color c = img->color();
        c.a = 1;
        img->setColor(c);
    }
    co_await CoFadeDeathEffectSkipOverlay(DeathEffectSkipFadeDuration, 1, 0);
}

engine::Task QARV_DeathEffectFish::CoFadeDeathEffectSkipOverlay(float duration, float startAlpha, float endAlpha) {
    return Show::FadeSkipOverlay(mDeathEffectSkipFadeOverlayRoot, "DeathEffectSkipFadeOverlay", duration, startAlpha,
                                 endAlpha);
}

engine::Image* QARV_DeathEffectFish::CreateDeathEffectSkipFadeOverlay() {
    return Show::SkipOverlayImage(mDeathEffectSkipFadeOverlayRoot, "DeathEffectSkipFadeOverlay");
}

void QARV_DeathEffectFish::ResetDeathEffectPerformSkipState() {
    m_deathEffectPerformSkipUsed = false;
    m_deathEffectAutoSkipPending = false;
    m_deathEffectPerformCancelled = false;
    // Makes automatic requests from before the reset stale, since their timers are not cancelled
    // here.
    ++m_deathEffectAutoSkipGeneration;
    DestroyDeathEffectSkipButton();
    DestroyDeathEffectSkipFadeOverlayIfIdle();
}

void QARV_DeathEffectFish::DestroyDeathEffectSkipButton() {
    if (m_RuntimeDeathEffectSkipRoot) engine::destroy(m_RuntimeDeathEffectSkipRoot.get());
    // An empty reference makes the next EnsureFishgameSkipButton call build a new button.
    m_RuntimeDeathEffectSkipRoot = {};
}

void QARV_DeathEffectFish::DestroyDeathEffectSkipFadeOverlay() {
    Show::DestroySkipOverlay(mDeathEffectSkipFadeOverlayRoot);
    // Without a runner SkipFadeRunning reports false, so later idle checks no longer see a fade.
    mDeathEffectSkipFadeCoroutineRunner = {};
}

// While a fade runs, the task's own guard removes the overlay; taking it away here would cut the
// fade off.
void QARV_DeathEffectFish::DestroyDeathEffectSkipFadeOverlayIfIdle() {
    if (!SkipFadeRunning()) DestroyDeathEffectSkipFadeOverlay();
}
