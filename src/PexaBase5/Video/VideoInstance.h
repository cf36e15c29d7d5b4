#pragma once
// The fishing game's full-screen clip toolkit: the playback record, the player
// interface, the handle the game code keeps and its fluent builder, the
// script helper that gives an engine player a render texture, and the colour
// record of the fades.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderTarget.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
class Camera;
}

namespace QMXR::Fish::Video {

struct VideoData {
    std::string VideoClipName;
    bool Loop = false;
    bool AutoRelease = false;
    float FadeInDuration = 0.2f;
    float FadeOutDuration = 0.2f;
    bool CanSkip = true;
    bool ShowSkipSettingToggle = false;
    bool CanClickWhenOpenFullScreenWindow = false;
    bool SkipOnDrop = false;
    std::function<void()> OnVideoPlayFinished;
    std::function<void()> OnVideoReady;
    std::function<void()> OnVideoError;
    std::function<void()> OnVideoSkipped;
    engine::Ref<engine::Camera> RenderCameraForCanvas;
    bool NeedStretchOnPad = false;
    std::string AudioPath;
};

class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;
    virtual void Init(const VideoData& videoData) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool Release() = 0;
    virtual void SetSortingLayerAndSortingOrder(const std::string& sortingLayerName, int32_t sortingOrder) = 0;
};

class VideoInstance {
public:
    class Builder;

    VideoData _videoData;

    void Play();
    void Pause();
    void Resume();
    bool Release();
    void SetSortingLayerAndSortingOrder(const std::string& sortingLayerName, int32_t sortingOrder);
    // The player, or null before Build, after Release or once its object is gone.
    IVideoPlayer* player() const;

private:
    VideoInstance() = default;
    void Init();
    // The player component; a handle, so a player that destroyed itself reads null.
    engine::Ref<engine::Component> _videoPlayer;
};

class VideoInstance::Builder {
public:
    Builder();
    Builder& VideoClipName(std::string videoName);
    Builder& Loop(bool loop);
    Builder& AutoRelease(bool autoRelease);
    Builder& FadeInDuration(float duration);
    Builder& FadeOutDuration(float duration);
    Builder& CanSkip(bool canSkip);
    Builder& ShowSkipSettingToggle(bool showSkipSettingToggle);
    Builder& CanClickWhenOpenFullScreenWindow(bool canClickWhenOpenFullScreenWindow);
    Builder& SkipOnDrop(bool skipOnDrop);
    Builder& OnVideoReady(std::function<void()> onVideoReady);
    Builder& OnVideoPlayFinished(std::function<void()> onVideoPlayFinished);
    Builder& OnVideoError(std::function<void()> onVideoError);
    Builder& OnVideoSkipped(std::function<void()> onVideoSkipped);
    Builder& RenderCameraForCanvas(engine::Camera* camera);
    Builder& NeedStretchOnPad(bool active);
    Builder& AudioPath(std::string audioPath);
    std::shared_ptr<VideoInstance> Build();
    const VideoData& data() const { return _instance->_videoData; }

private:
    std::shared_ptr<VideoInstance> _instance;
};

struct VideoPlayerExtension {
    static constexpr engine::RenderTextureFormat DefaultGraphicsFormat = engine::RenderTextureFormat::ARGB32;
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;
    // A temporary 1920 x 1080 texture without depth, named "videoRT[<name>]",
    // that the player renders into; the caller gives it back to the pool.
    static void CreateAndSetRenderTexture(engine::VideoPlayer* videoPlayer,
                                          std::shared_ptr<engine::RenderTarget>& renderTexture,
                                          const std::string& videoName);
};

struct HSV {
    float H = 0, S = 0, V = 0;
    HSV() = default;
    explicit HSV(engine::Color color);
    // Values above 1 are kept; alpha 1.
    engine::Color ToRGB() const;
};

}  // namespace QMXR::Fish::Video
