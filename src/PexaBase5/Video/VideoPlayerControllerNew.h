#pragma once
// Warms an engine video player up before its clip is needed: starts it, waits
// for the started event and the first frame, lets it run a settle time, then
// pauses it at time 0. Each warm-up has a token and ends in exactly one result
// (succeeded, failed, timed out, cancelled) with a reason, reported to script
// callbacks and to native listeners; tasks of an older token do nothing.
// Waits run on unscaled real time. The player's prepared, started,
// frame-ready and error events are also forwarded to script callbacks.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/video/VideoPlayer.h"

enum class EWarmupState : int32_t {
    IDLE = 0,
    WARMING = 1,
    STARTED = 2,
    FIRST_FRAME_READY = 3,
    SUCCEEDED = 4,
    FAILED = 5,
    TIMEOUT = 6,
    CANCELLED = 7,
};
const char* WarmupStateName(EWarmupState s);

class VideoPlayerControllerNew : public engine::Component {
public:
    using PlayerFn = engine::lua::Callback<void(engine::VideoPlayer*)>;
    using FrameFn = engine::lua::Callback<void(engine::VideoPlayer*, int64_t)>;
    using ErrorFn = engine::lua::Callback<void(engine::VideoPlayer*, std::string)>;
    using ResultFn = engine::lua::Callback<void(engine::VideoPlayer*, int32_t, std::string, float)>;
    using FinishedFn = engine::lua::Callback<void(VideoPlayerControllerNew*, bool, int32_t, std::string, float)>;

    engine::Ref<engine::VideoPlayer> m_pVideoPlayer;
    float m_fDefaultWarmupTimeout = 3;
    float m_fSettleSecondsAfterStarted = 0.1f;
    bool m_bResetTimeToZeroAfterWarmup = true;
    PlayerFn m_pOnPreparedLua, m_pOnStartedLua;
    FrameFn m_pOnFrameReadyLua;
    ErrorFn m_pOnErrorLua;
    ResultFn m_pOnWarmupSucceededLua, m_pOnWarmupFailedLua;
    engine::TaskHandle m_pWarmupTimeoutCoroutine, m_pWarmupFinishCoroutine;
    engine::lua::Event<VideoPlayerControllerNew*, bool, int32_t, std::string, float> m_onWarmupFinished;
    int32_t m_iWarmupToken = 0;
    float m_fWarmupStartRealtime = 0;
    bool m_bFirstFrameReceived = false;
    bool m_bWarmupFinished = false;
    bool m_bPreviousSendFrameReadyEvents = false;
    bool m_bHasPreviousSendFrameReadyEvents = false;
    EWarmupState CurrentWarmupState = EWarmupState::IDLE;
    std::string LastWarmupReason;

    void StartWarmup(float fTimeoutSeconds);
    void CancelWarmup();
    bool IsWarmingUp() const;
    bool IsWarmupSucceeded() const { return CurrentWarmupState == EWarmupState::SUCCEEDED; }
    int32_t GetWarmupState() const { return static_cast<int32_t>(CurrentWarmupState); }
    const std::string& GetLastWarmupReason() const { return LastWarmupReason; }
    int32_t GetWarmupToken() const { return m_iWarmupToken; }
    void SetSettleSecondsAfterStarted(float fSeconds) { m_fSettleSecondsAfterStarted = fSeconds < 0 ? 0 : fSeconds; }
    float GetSettleSecondsAfterStarted() const { return m_fSettleSecondsAfterStarted; }
    void AddWarmupFinishedCallback(FinishedFn onCallback);
    void RemoveWarmupFinishedCallback(const FinishedFn& onCallback);
    void SetPreparedCallback(PlayerFn f) { m_pOnPreparedLua = std::move(f); }
    void SetStartedCallback(PlayerFn f) { m_pOnStartedLua = std::move(f); }
    void SetFrameReadyCallback(FrameFn f) { m_pOnFrameReadyLua = std::move(f); }
    void SetErrorCallback(ErrorFn f) { m_pOnErrorLua = std::move(f); }
    void SetWarmupSucceededCallback(ResultFn f) { m_pOnWarmupSucceededLua = std::move(f); }
    void SetWarmupFailedCallback(ResultFn f) { m_pOnWarmupFailedLua = std::move(f); }
    void ClearWarmupCallbacks();

    float Elapsed() const;

    void onCreate() override;
    void onDestroy() override;

private:
    void OnPrepared(engine::VideoPlayer* p);
    void OnStarted(engine::VideoPlayer* p);
    void OnFrameReady(engine::VideoPlayer* p, int64_t frame);
    void OnError(engine::VideoPlayer* p, const std::string& message);
    engine::Task SettleTask(int32_t token);
    engine::Task TimeoutTask(int32_t token, float seconds);
    void Finish(int32_t token, bool succeeded, EWarmupState state, const std::string& reason, bool stopOnFail);
    void Cancel(const std::string& reason, bool callLua);
    void StopTasks();
    void RestoreFrameReadyEvents();
    bool TargetCreated() const;

    engine::VideoPlayer* subscribed_ = nullptr;
    engine::lua::Callback<void(engine::VideoPlayer*)> hPrepared_, hStarted_;
    engine::lua::Callback<void(engine::VideoPlayer*, int64_t)> hFrame_;
    engine::lua::Callback<void(engine::VideoPlayer*, std::string)> hError_;
};
