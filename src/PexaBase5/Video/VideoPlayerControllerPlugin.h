#pragma once
// The clip controller over the plug-in media player: the same request and
// one-shot answer model as the engine-player controller, plus a finished
// callback, a loop switch and a Close that unloads the media after a short
// idle time. It plays the local clip cache's MP4 of the media path set on the
// player; without one it stays in the error state. Frames count at 30 per
// second of the player's time.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"
#include "engine/video/MediaPlayer.h"

class VideoPlayerControllerPlugin : public engine::Component {
public:
    enum class PlayStatus : int32_t { None = 0, Playing = 1, PlayingToFrame = 2 };
    using LuaFn = engine::lua::Callback<void(engine::MediaPlayer*)>;
    static constexpr int kIdleFrames = 3;

    engine::Ref<engine::MediaPlayer> mediaPlayer;
    engine::Ref<engine::MediaDisplay> displayView;
    bool m_bInited = false;
    PlayStatus m_ePlayStatus = PlayStatus::None;
    int32_t m_iPausedFrame = -1;
    int32_t m_iFromFrame = -1;
    bool m_bVideoError = false;
    bool m_bWaitPlayed = false;
    bool m_bWaitSeeked = false;
    bool m_bWaitPrepared = false;
    bool m_bCanUpdateFrame = false;
    bool m_bClosed = true;
    LuaFn onPreparedLua, onPlayedLua, onToFramePausedLua, onPlayedFinishedLua;
    std::string m_strClipName;
    engine::TaskHandle m_pIdleRoutine;
    std::string m_strOriginalMediaPath;
    std::string m_strPlayUrl;

    void TryInit();
    void SetPreparedCallback(LuaFn f);
    void SetPlayedCallback(LuaFn f);
    void SetToFramePausedCallback(LuaFn f);
    void SetPlayedFinishedCallback(LuaFn f);
    void Prepare();
    void Play();
    void PlayContinue();
    void PlayToFrame(int32_t iFrame);
    void PlayFromToFrame(int32_t iFromFrame, int32_t iToFrame);
    void Loop(bool bLoop);
    void Pause();
    void Stop();
    void Close();

    // Current time x 30, rounded down; -1 without a player or an opened media.
    int64_t GetFrame() const;
    bool IsPrepared() const;
    // The media path a cached file is bound as: relative to the persistent
    // data folder when it lies inside it, else absolute.
    static engine::MediaPath BuildMediaPath(const std::string& localFile);

    void onUpdate() override;
    void onDestroy() override;

private:
    void BindLocalFile();
    void OnMediaEvent(engine::MediaPlayer* p, engine::MediaEventType type, engine::MediaErrorCode code);
    void OnPrepareCompleted();
    void OnErrorReceived(const std::string& message);
    void OpenMedia();
    void StartPlay(PlayStatus status);
    void StopIdle();
    engine::Task IdleRoutine();
    void SetCallback(LuaFn& slot, LuaFn f, const char* where);
    void CallOnce(LuaFn& f, const char* where);
    void ShowDisplay(bool show);
    bool CanAct() const;

    engine::MediaEventHandler handler_;
};
