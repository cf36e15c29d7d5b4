/*
 * Creates a clip player from a template and passes playback calls on to it through a handle that
 * can turn null. The Builder fills the record of one shared VideoInstance, and Build runs Init,
 * which instantiates the template and hands the record to the player component found on it. Play,
 * Pause, Resume and the sorting call look the player up anew, so they do nothing while there is
 * none. The last functions give an engine player its render texture and convert colours to and
 * from HSV.
 */
#include "PexaBase5/Video/VideoInstance.h"

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace QMXR::Fish::Video {

IVideoPlayer* VideoInstance::player() const { return dynamic_cast<IVideoPlayer*>(_videoPlayer.get()); }

void VideoInstance::Init() {
    const std::string path = VideoGameHooks::GamePath() + "/game/video/BY_VideoPlayer";
    const engine::AssetPtr asset = VideoGameHooks::Load(path);
    const auto* pfb = dynamic_cast<const engine::Template*>(asset.get());
    // A failed load leaves the handle null; Build still returns the instance, its playback calls
    // then do nothing and Release returns true.
    if (!pfb) return;
    engine::SceneObject* obj = engine::instantiateTemplate(*pfb);
    if (!obj) return;
    obj->setName("VideoInstance[" + _videoData.VideoClipName + "]");
    LogManager::getInst()->Log("VideoInstance: " + obj->name());
    IVideoPlayer* found = obj->get<IVideoPlayer>();
    if (!found) return;
    _videoPlayer = dynamic_cast<engine::Component*>(found);
    found->Init(_videoData);
}

void VideoInstance::Play() {
    if (IVideoPlayer* p = player()) p->Play();
}
void VideoInstance::Pause() {
    if (IVideoPlayer* p = player()) p->Pause();
}
void VideoInstance::Resume() {
    if (IVideoPlayer* p = player()) p->Resume();
}
void VideoInstance::SetSortingLayerAndSortingOrder(const std::string& sortingLayerName, int32_t sortingOrder) {
    if (IVideoPlayer* p = player()) p->SetSortingLayerAndSortingOrder(sortingLayerName, sortingOrder);
}

bool VideoInstance::Release() {
    IVideoPlayer* p = player();
    // Cleared before the player's own Release runs, so a call made from inside it finds no player,
    // and a second Release returns true without reaching the player.
    _videoPlayer = nullptr;
    return p ? p->Release() : true;
}

VideoInstance::Builder::Builder() : _instance(new VideoInstance()) {}

// The token Name serves as both setter and VideoData field, so the two must be spelled alike.
// RenderCameraForCanvas is written out below because it takes a raw pointer for a Ref field.
#define VIDEO_SETTER(Name, Type)                                        \
    VideoInstance::Builder& VideoInstance::Builder::Name(Type value) { \
        _instance->_videoData.Name = std::move(value);                  \
        return *this;                                                   \
    }
VIDEO_SETTER(VideoClipName, std::string)
VIDEO_SETTER(Loop, bool)
VIDEO_SETTER(AutoRelease, bool)
VIDEO_SETTER(FadeInDuration, float)
VIDEO_SETTER(FadeOutDuration, float)
VIDEO_SETTER(CanSkip, bool)
VIDEO_SETTER(ShowSkipSettingToggle, bool)
VIDEO_SETTER(CanClickWhenOpenFullScreenWindow, bool)
VIDEO_SETTER(SkipOnDrop, bool)
VIDEO_SETTER(OnVideoReady, std::function<void()>)
VIDEO_SETTER(OnVideoPlayFinished, std::function<void()>)
VIDEO_SETTER(OnVideoError, std::function<void()>)
VIDEO_SETTER(OnVideoSkipped, std::function<void()>)
VIDEO_SETTER(NeedStretchOnPad, bool)
VIDEO_SETTER(AudioPath, std::string)
#undef VIDEO_SETTER

VideoInstance::Builder& VideoInstance::Builder::RenderCameraForCanvas(engine::Camera* camera) {
    _instance->_videoData.RenderCameraForCanvas = camera;
    return *this;
}

std::shared_ptr<VideoInstance> VideoInstance::Builder::Build() {
    // The builder shares its instance with the caller, so use one builder per clip: another Build
    // would run Init again on that instance and replace its handle.
    _instance->Init();
    return _instance;
}

void VideoPlayerExtension::CreateAndSetRenderTexture(engine::VideoPlayer* videoPlayer,
                                                     std::shared_ptr<engine::RenderTarget>& renderTexture,
                                                     const std::string& videoName) {
    engine::RenderTargetDesc desc;
    desc.width = Width;
    desc.height = Height;
    desc.depthBits = 0;
    desc.format = DefaultGraphicsFormat;
    // Taken before the null check below, so the caller receives a texture to give back even when
    // there is no player.
    renderTexture = engine::RenderTargetPool::main().getTemporary(desc);
    renderTexture->setName("videoRT[" + videoName + "]");
    if (!videoPlayer) return;
    videoPlayer->renderMode = engine::VideoRenderMode::RenderTexture;
    videoPlayer->targetTexture = renderTexture;
}

HSV::HSV(engine::Color color) { engine::Color::rgbToHsv(color, H, S, V); }

engine::Color HSV::ToRGB() const { return engine::Color::hsvToRgb(H, S, V, true); }

}  // namespace QMXR::Fish::Video
