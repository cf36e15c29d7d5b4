#pragma once
// The engine-player controller with frame targets: scripts ask for a prepare,
// a play, a play that pauses at a frame or a play between two frames, and get
// one answer each through one-shot callbacks. A play asked for while the
// object is hidden shows the object and runs on the next drawn frame. After a
// player error every pending and every newly set callback is answered at once.
// The clip plays from the older local clip cache's file when it has one.
//
// Pause and Stop also drop a play still waiting for its next-frame step, so a
// video the script stopped never starts afterwards.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

class VideoPlayerControllerOfficial : public engine::Component {
public:
    enum class PlayStatus : int32_t { None = 0, Playing = 1, PlayingToFrame = 2 };
    using LuaFn = engine::lua::Callback<void(engine::VideoPlayer*)>;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::TextureImage> rawImage;
    bool m_bInited = false;
    PlayStatus m_ePlayStatus = PlayStatus::None;
    int32_t m_iPausedFrame = -1;
    int32_t m_iFromFrame = -1;
    bool m_bVideoError = false;
    bool m_bWaitPlayed = false;
    LuaFn onPreparedLua, onPlayedLua, onToFramePausedLua;
    std::function<void()> m_pNextFrameAction;
    engine::Ref<engine::VideoClip> m_pAndroidBoundClip;
    std::string m_strAndroidPlayUrl;

    void TryInit();
    void SetPreparedCallback(LuaFn f);
    void SetPlayedCallback(LuaFn f);
    void SetToFramePausedCallback(LuaFn f);
    void Prepare();
    void Play();
    void PlayContinue();
    void PlayToFrame(int32_t iFrame);
    void PlayFromToFrame(int32_t iFromFrame, int32_t iToFrame);
    void Pause();
    void Stop();

    static const char* StatusName(PlayStatus s);

    void onUpdate() override;
    void onDestroy() override;

private:
    void BindLocalFile();
    void Defer(std::function<void()> step);
    void StartPlayStep(const std::string& line, PlayStatus status);
    void PlayNow();
    void OnPrepareCompleted(engine::VideoPlayer* p);
    void OnFrameReady(engine::VideoPlayer* p, int64_t frame);
    void OnSeekCompleted(engine::VideoPlayer* p);
    void OnErrorReceived(engine::VideoPlayer* p, const std::string& message);
    void InvokeStatusCallbacks();
    void CallOnce(LuaFn& f, const char* where);
    bool CanAct() const;
    void ShowDisplay(bool show);
    std::string ClipName() const;

    engine::VideoPlayer* subscribed_ = nullptr;
    engine::lua::Callback<void(engine::VideoPlayer*)> hPrepared_, hSeek_;
    engine::lua::Callback<void(engine::VideoPlayer*, int64_t)> hFrame_;
    engine::lua::Callback<void(engine::VideoPlayer*, std::string)> hError_;
};
