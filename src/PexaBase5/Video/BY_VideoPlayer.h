#pragma once
// The fishing game's full-screen clip player on its template: loads the clip
// from the game's bundles, renders it into a private texture on its own
// canvas, fades it in over a dark mask, plays its sound, offers skip and a
// per-user skip-all setting, fades out at the end and, when asked, destroys
// itself. Each of the four callbacks fires at most once. A fade of zero or
// negative length applies its end state at once.
#include <memory>
#include <string>

#include "PexaBase5/Video/VideoInstance.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

class BY_VideoPlayer : public engine::Component, public QMXR::Fish::Video::IVideoPlayer {
public:
    using VideoData = QMXR::Fish::Video::VideoData;
    static constexpr engine::RenderTextureFormat DefaultGraphicsFormat = engine::RenderTextureFormat::ARGB32;
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;
    static constexpr const char* kSkipAllKey = "SKIP_ALL_BOSS_COMING_";

    // Found on the template when not set: the player and the canvas on any
    // object of it, the raw image, the image of the child "mask", the button
    // and the toggle.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::TextureImage> _outputImage;
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::Button> _buttonSkip;
    engine::Ref<engine::Toggle> _toggleSkip;
    engine::Ref<engine::Canvas> _canvas;
    std::shared_ptr<engine::RenderTarget> _renderTexture;
    VideoData _videoData;
    bool _playFlag = false;
    bool _isError = false;
    bool _isRelease = false;
    std::string _videoAudioPath;

    void Init(const VideoData& videoData) override;
    void Play() override { _playFlag = true; }
    void Pause() override;
    void Resume() override;
    bool Release() override;
    void SetSortingLayerAndSortingOrder(const std::string& sortingLayerName, int32_t sortingOrder) override;
    void OnClickSkipButton();
    void OnToggleSettings(bool isOn);
    void TriggerFinishedEvent();

    static std::string SkipAllKey();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Task PlayTask();
    engine::Task FadeIn(float d);
    engine::Task FadeOut(float d);
    engine::Task ReleaseLater(float seconds);
    void OnLoopPointReached();
    void PlaySound();
    void StopSound();
    void Fire(std::function<void()>& callback, const char* where);

    engine::lua::Callback<void(engine::VideoPlayer*)> hLoop_;
    engine::lua::Callback<void()> hSkip_;
    engine::lua::Callback<void(bool)> hToggle_;
};
