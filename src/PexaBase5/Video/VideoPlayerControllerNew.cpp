/*
 * Carries a warm-up from StartWarmup to its closing report. StartWarmup takes a new token, starts
 * the timeout task and calls play(); the player's events then move CurrentWarmupState forward, and
 * the first frame starts the settle task. Success, timeout, player error and a throwing play() go
 * through Finish, while Cancel handles a stopped or replaced warm-up. Both set m_bWarmupFinished
 * before they touch the player, so whichever ending comes first shuts out the others. onCreate has
 * to subscribe first, since the first frame is learned only from the player's events.
 */
#include "PexaBase5/Video/VideoPlayerControllerNew.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCallbacks.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTarget.h"

namespace {

void info(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
    LogManager::getInst()->Log(text, at);
}
void error(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
    LogManager::getInst()->LogError(text, at);
}

// snprintf cuts text longer than 63 characters instead of writing past the buffer. fixed(3, 2)
// gives "3.00".
std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
const char* yes(bool b) { return b ? "True" : "False"; }

}  // namespace

const char* WarmupStateName(EWarmupState s) {
    switch (s) {
        case EWarmupState::WARMING: return "WARMING";
        case EWarmupState::STARTED: return "STARTED";
        case EWarmupState::FIRST_FRAME_READY: return "FIRST_FRAME_READY";
        case EWarmupState::SUCCEEDED: return "SUCCEEDED";
        case EWarmupState::FAILED: return "FAILED";
        case EWarmupState::TIMEOUT: return "TIMEOUT";
        case EWarmupState::CANCELLED: return "CANCELLED";
        default: return "IDLE";
    }
}

void VideoPlayerControllerNew::onCreate() {
    // A player already set in the field is kept; the lookup on the scene object is only the
    // fallback.
    if (!m_pVideoPlayer) m_pVideoPlayer = sceneObject()->get<engine::VideoPlayer>();
    engine::VideoPlayer* p = m_pVideoPlayer.get();
    if (!p) {
        error("[VideoPlayerControllerNew] VideoPlayer reference is null.");
        return;
    }
    // Each handler tests this Ref first, so an event does nothing once the Ref no longer holds a
    // controller. The handlers live in members because onDestroy must pass the same ones to
    // remove().
    engine::Ref<VideoPlayerControllerNew> self(this);
    hPrepared_ = [self](engine::VideoPlayer* v) {
        if (self) self->OnPrepared(v);
    };
    hStarted_ = [self](engine::VideoPlayer* v) {
        if (self) self->OnStarted(v);
    };
    hFrame_ = [self](engine::VideoPlayer* v, int64_t f) {
        if (self) self->OnFrameReady(v, f);
    };
    hError_ = [self](engine::VideoPlayer* v, std::string m) {
        if (self) self->OnError(v, m);
    };
    p->prepareCompleted.add(hPrepared_);
    p->started.add(hStarted_);
    p->frameReady.add(hFrame_);
    p->errorReceived.add(hError_);
    // Used for comparison only: onDestroy unsubscribes when m_pVideoPlayer still names this same
    // player.
    subscribed_ = p;
}

// The gate used by the event handlers, both tasks and Cancel. The state is needed besides the
// flag, because m_bWarmupFinished is also false before the first warm-up, when the state is IDLE.
bool VideoPlayerControllerNew::IsWarmingUp() const {
    return !m_bWarmupFinished && (CurrentWarmupState == EWarmupState::WARMING ||
                                  CurrentWarmupState == EWarmupState::STARTED ||
                                  CurrentWarmupState == EWarmupState::FIRST_FRAME_READY);
}

// Gives 0 before the first warm-up. The start time is not cleared at the end, so the value goes on
// growing; Finish and Cancel therefore read it once and report that one number.
float VideoPlayerControllerNew::Elapsed() const {
    if (!(m_fWarmupStartRealtime > 0)) return 0;
    return std::max(0.0f, engine::Time::realtimeSinceStartup() - m_fWarmupStartRealtime);
}

bool VideoPlayerControllerNew::TargetCreated() const {
    const engine::VideoPlayer* p = m_pVideoPlayer.get();
    return p && p->targetTexture && p->targetTexture->created();
}

void VideoPlayerControllerNew::AddWarmupFinishedCallback(FinishedFn onCallback) {
    if (!onCallback) return;
    // Removing first keeps a listener from being registered twice. It must come before std::move,
    // after which onCallback may no longer hold anything to compare.
    m_onWarmupFinished.remove(onCallback);
    m_onWarmupFinished.add(std::move(onCallback));
}

void VideoPlayerControllerNew::RemoveWarmupFinishedCallback(const FinishedFn& onCallback) {
    m_onWarmupFinished.remove(onCallback);
}

// Drops the two script result callbacks only; the forwarded event callbacks and the native
// listeners stay.
void VideoPlayerControllerNew::ClearWarmupCallbacks() {
    m_pOnWarmupSucceededLua.reset();
    m_pOnWarmupFailedLua.reset();
}

void VideoPlayerControllerNew::StartWarmup(float fTimeoutSeconds) {
    engine::VideoPlayer* p = m_pVideoPlayer.get();
    if (!p) {
        // Without a player the failure is reported at once with code 5 (FAILED) and 0 seconds. No
        // token is taken and no task is started.
        LastWarmupReason = "video_player_is_null";
        CurrentWarmupState = EWarmupState::FAILED;
        m_bWarmupFinished = true;
        error("[VideoWarmup] " + LastWarmupReason);
        // A copy, because the script callback may start another warm-up and overwrite
        // LastWarmupReason before the listeners are told.
        const std::string reason = LastWarmupReason;
        videocb::callKept("VideoWarmup failed callback", m_pOnWarmupFailedLua, static_cast<engine::VideoPlayer*>(nullptr),
                          int32_t(5), reason, 0.0f);
        m_onWarmupFinished.invoke(this, false, 5, reason, 0.0f);
        return;
    }
    // Native listeners hear of the replaced warm-up with code 7, the script's failed callback does
    // not. This must run before sendFrameReadyEvents is saved below, or the saved value would be
    // the true set by the old warm-up.
    if (IsWarmingUp()) Cancel("replaced_by_new_warmup", false);

    m_iWarmupToken = engine::wrapAdd32(m_iWarmupToken, 1);
    const int32_t token = m_iWarmupToken;
    m_bFirstFrameReceived = false;
    m_bWarmupFinished = false;
    m_fWarmupStartRealtime = engine::Time::realtimeSinceStartup();
    CurrentWarmupState = EWarmupState::WARMING;
    LastWarmupReason.clear();
    // A positive argument is used as given, even 0.05. Zero or less takes the default, held to at
    // least 0.1: a default of 3 gives 3, a default of 0 gives 0.1.
    const float timeout = fTimeoutSeconds > 0 ? fTimeoutSeconds : std::max(m_fDefaultWarmupTimeout, 0.1f);

    m_bPreviousSendFrameReadyEvents = p->sendFrameReadyEvents;
    m_bHasPreviousSendFrameReadyEvents = true;
    p->sendFrameReadyEvents = true;
    if (p->targetTexture && !p->targetTexture->created()) p->targetTexture->create();

    info("[VideoWarmup] Begin token=" + std::to_string(token) + ", timeout=" + fixed(timeout, 2) + "s, " +
         "url=" + p->url() + ", clip=" + (p->clip() ? p->clip()->name() : std::string("null")) + ", " +
         "isPrepared=" + yes(p->isPrepared()) + ", isPlaying=" + yes(p->isPlaying()) + ", " +
         "targetCreated=" + yes(TargetCreated()));
    // Started before play(), so a player that never sends an event is still given up, and Finish
    // can stop the task if play() throws.
    m_pWarmupTimeoutCoroutine = startTask(TimeoutTask(token, timeout));
    try {
        p->play();
    } catch (const std::exception& e) {
        Finish(token, false, EWarmupState::FAILED, std::string("play_exception: ") + e.what(), true);
    }
}

void VideoPlayerControllerNew::CancelWarmup() { Cancel("cancelled_by_lua", true); }

// Being prepared is no step of the warm-up, so the state is left alone.
void VideoPlayerControllerNew::OnPrepared(engine::VideoPlayer* p) {
    videocb::callKept("VideoWarmup prepared callback", m_pOnPreparedLua, p);
}

void VideoPlayerControllerNew::OnStarted(engine::VideoPlayer* p) {
    if (IsWarmingUp()) {
        CurrentWarmupState = EWarmupState::STARTED;
        info("[VideoWarmup] Started token=" + std::to_string(m_iWarmupToken) + ", " + "frame=" +
             std::to_string(p ? p->frame() : -1) + ", time=" + fixed(p ? p->time() : -1, 3) + ", " + "elapsed=" +
             fixed(Elapsed(), 3) + "s");
    }
    videocb::callKept("VideoWarmup started callback", m_pOnStartedLua, p);
}

void VideoPlayerControllerNew::OnFrameReady(engine::VideoPlayer* p, int64_t frame) {
    // Only the first frame starts the settle wait; later frames are just forwarded to the script.
    if (IsWarmingUp() && !m_bFirstFrameReceived) {
        m_bFirstFrameReceived = true;
        CurrentWarmupState = EWarmupState::FIRST_FRAME_READY;
        info("[VideoWarmup] FirstFrameReady token=" + std::to_string(m_iWarmupToken) + ", " + "frameIndex=" +
             std::to_string(frame) + ", playerFrame=" + std::to_string(p ? p->frame() : -1) + ", " + "time=" +
             fixed(p ? p->time() : -1, 3) + ", elapsed=" + fixed(Elapsed(), 3) + "s, " + "targetCreated=" +
             yes(TargetCreated()));
        if (isTaskRunning(m_pWarmupFinishCoroutine)) stopTask(m_pWarmupFinishCoroutine);
        m_pWarmupFinishCoroutine = {};
        const engine::TaskHandle h = startTask(SettleTask(m_iWarmupToken));
        // The handle is kept only while the task runs. With a settle time of 0 the task has no
        // wait and may reach Finish before startTask returns, which would leave a stale handle
        // here.
        if (isTaskRunning(h)) m_pWarmupFinishCoroutine = h;
    }
    videocb::callKept("VideoWarmup frame callback", m_pOnFrameReadyLua, p, frame);
}

void VideoPlayerControllerNew::OnError(engine::VideoPlayer* p, const std::string& message) {
    // Logged before Finish replaces the state. During a warm-up the script gets its failed
    // callback first and the error callback after it.
    error(std::string("[VideoPlayerControllerNew] Error state=") + WarmupStateName(CurrentWarmupState) + ", " +
          "token=" + std::to_string(m_iWarmupToken) + ", message=" + message);
    if (IsWarmingUp()) Finish(m_iWarmupToken, false, EWarmupState::FAILED, "error_received: " + message, true);
    videocb::callKept("VideoWarmup error callback", m_pOnErrorLua, p, message);
}

engine::Task VideoPlayerControllerNew::SettleTask(int32_t token) {
    // The field is public and can be set below 0 without the setter, hence the clamp.
    const float settle = std::max(0.0f, m_fSettleSecondsAfterStarted);
    if (settle > 0) co_await engine::realSeconds(settle);
    // The token rejects a warm-up started during the wait, IsWarmingUp one that has already ended.
    if (token == m_iWarmupToken && IsWarmingUp()) {
        m_pWarmupFinishCoroutine = {};  // ending by itself: not stopped from inside
        Finish(token, true, EWarmupState::SUCCEEDED, "first_frame_ready", false);
    }
}

engine::Task VideoPlayerControllerNew::TimeoutTask(int32_t token, float seconds) {
    co_await engine::realSeconds(seconds);
    if (token == m_iWarmupToken && IsWarmingUp()) {
        // Cleared so that StopTasks, called by Finish, does not stop the task that is running this
        // code.
        m_pWarmupTimeoutCoroutine = {};
        // The timeout also covers the settle time. With a timeout of 3 s, a settle time of 0.1 s
        // and the first frame at 2.95 s, success would come at 3.05 s, so the timeout wins and
        // gives the first reason.
        const char* reason = m_bFirstFrameReceived                            ? "first_frame_received_but_finish_timeout"
                             : CurrentWarmupState == EWarmupState::STARTED ? "started_but_no_frame"
                                                                           : "start_timeout";
        Finish(token, false, EWarmupState::TIMEOUT, reason, false);
    }
}

void VideoPlayerControllerNew::StopTasks() {
    if (isTaskRunning(m_pWarmupTimeoutCoroutine)) stopTask(m_pWarmupTimeoutCoroutine);
    if (isTaskRunning(m_pWarmupFinishCoroutine)) stopTask(m_pWarmupFinishCoroutine);
    m_pWarmupTimeoutCoroutine = {};
    m_pWarmupFinishCoroutine = {};
}

void VideoPlayerControllerNew::RestoreFrameReadyEvents() {
    engine::VideoPlayer* p = m_pVideoPlayer.get();
    if (p && m_bHasPreviousSendFrameReadyEvents) p->sendFrameReadyEvents = m_bPreviousSendFrameReadyEvents;
    // Dropped even when the player is gone, so one saved setting is put back at most once.
    m_bHasPreviousSendFrameReadyEvents = false;
}

void VideoPlayerControllerNew::Finish(int32_t token, bool succeeded, EWarmupState state, const std::string& reason,
                                      bool stopOnFail) {
    if (token != m_iWarmupToken || m_bWarmupFinished) return;
    // Set before the player and the callbacks are reached: an event raised by pause() or stop()
    // then finds no active warm-up, and a callback can start the next one without cancelling this
    // one again.
    m_bWarmupFinished = true;
    CurrentWarmupState = state;
    LastWarmupReason = reason;
    StopTasks();
    engine::VideoPlayer* p = m_pVideoPlayer.get();
    if (p) {
        RestoreFrameReadyEvents();
        if (succeeded) {
            if (m_bResetTimeToZeroAfterWarmup && p->canSetTime()) p->setTime(0);
            p->pause();
        } else if (stopOnFail) {
            // Errors and exceptions stop the player, a timeout only pauses it.
            p->stop();
        } else {
            p->pause();
        }
    }
    const float elapsed = Elapsed();
    info("[VideoWarmup] Finish token=" + std::to_string(token) + ", success=" + yes(succeeded) + ", " + "state=" +
         WarmupStateName(state) + ", reason=" + reason + ", " + "elapsed=" + fixed(elapsed, 3) + "s, frame=" +
         std::to_string(p ? p->frame() : -1) + ", " + "time=" + fixed(p ? p->time() : -1, 3) +
         ", targetCreated=" + yes(TargetCreated()));
    // The enum number is the result code: 4 goes to the succeeded callback, 5 and 6 to the failed
    // one, which also gets 7 from Cancel.
    const auto code = static_cast<int32_t>(state);
    if (succeeded) videocb::callKept("VideoWarmup succeeded callback", m_pOnWarmupSucceededLua, p, code, reason, elapsed);
    else videocb::callKept("VideoWarmup failed callback", m_pOnWarmupFailedLua, p, code, reason, elapsed);
    m_onWarmupFinished.invoke(this, succeeded, code, reason, elapsed);
}

void VideoPlayerControllerNew::Cancel(const std::string& reason, bool callLua) {
    // Outside a warm-up nothing happens, so a finished one is not reported a second time.
    if (!IsWarmingUp()) return;
    m_bWarmupFinished = true;
    CurrentWarmupState = EWarmupState::CANCELLED;
    LastWarmupReason = reason;
    StopTasks();
    engine::VideoPlayer* p = m_pVideoPlayer.get();
    if (p) {
        RestoreFrameReadyEvents();
        p->pause();
    }
    const float elapsed = Elapsed();
    info("[VideoWarmup] Cancel token=" + std::to_string(m_iWarmupToken) + ", reason=" + reason + ", elapsed=" +
         fixed(elapsed, 3) + "s");
    if (callLua) videocb::callKept("VideoWarmup failed callback", m_pOnWarmupFailedLua, p, int32_t(7), reason, elapsed);
    m_onWarmupFinished.invoke(this, false, 7, reason, elapsed);
}

void VideoPlayerControllerNew::onDestroy() {
    if (IsWarmingUp()) {
        CurrentWarmupState = EWarmupState::CANCELLED;
        LastWarmupReason = "controller_destroyed";
        m_bWarmupFinished = true;
        // Only the native listeners hear of the destruction; the script's failed callback is not
        // called and the player is not paused.
        m_onWarmupFinished.invoke(this, false, 7, LastWarmupReason, Elapsed());
    }
    m_bWarmupFinished = true;
    // A task that still resumed would find a different token and do nothing.
    m_iWarmupToken = engine::wrapAdd32(m_iWarmupToken, 1);
    StopTasks();
    if (engine::VideoPlayer* p = m_pVideoPlayer.get()) {
        RestoreFrameReadyEvents();
        if (p == subscribed_) {
            p->prepareCompleted.remove(hPrepared_);
            p->started.remove(hStarted_);
            p->frameReady.remove(hFrame_);
            p->errorReceived.remove(hError_);
        }
    }
    subscribed_ = nullptr;
    m_onWarmupFinished.clear();
    m_pOnPreparedLua.reset();
    m_pOnStartedLua.reset();
    m_pOnFrameReadyLua.reset();
    m_pOnErrorLua.reset();
    m_pOnWarmupSucceededLua.reset();
    m_pOnWarmupFailedLua.reset();
}
