/*
 * Exposes the video and media player classes, with their enums and events, to scripts under fixed
 * string names. registerVideoBindings is the entry point: it runs the core, asset and render
 * registrations, installs the video clock, then runs the two local register functions inside a
 * named run-once block. Members are bound either straight to a C++ member or through a small
 * lambda where a type has to change or a null control has to be handled. The ValueConv
 * specialization sits above the binding includes because a template specialization must be
 * declared before anything instantiates it.
 */
#include "engine/video/Bindings.h"

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"

namespace engine {
// Fixtures hand assets over as object values owned by their cache or bundle;
// the player holds a Ref beside the (empty) share.
template <>
struct ValueConv<std::shared_ptr<VideoClip>> {
    // Builds the share with the aliasing constructor from an empty shared_ptr: get() returns the
    // clip, but there is no control block, so use_count() is 0 and dropping the last copy deletes
    // nothing. The share therefore doesn't keep the clip alive, and something else must hold it
    // for as long as the pointer is used.
    static std::shared_ptr<VideoClip> from(const Value& v) {
        VideoClip* clip = ValueConv<VideoClip*>::from(v);
        return std::shared_ptr<VideoClip>(std::shared_ptr<void>(), clip);
    }
    // Passes only the raw pointer on, so a clip that goes through from() and back keeps its
    // identity.
    static Value to(const std::shared_ptr<VideoClip>& v) { return Value(v.get()); }
};
}  // namespace engine

#include "engine/assets/Bindings.h"
#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bindings.h"
#include "engine/render/RenderTarget.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoClock.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {

// Names given here are what scripts see, so renaming one breaks its users even though the C++
// still compiles. An enumerator added to one of these enums needs its own value() entry to be
// reachable by name.
void registerVideoPlayer() {
    reg::Enum<VideoSource>("VideoSource").value("VideoClip", VideoSource::VideoClip).value("Url", VideoSource::Url);
    reg::Enum<VideoRenderMode>("VideoRenderMode")
        .value("CameraFarPlane", VideoRenderMode::CameraFarPlane)
        .value("CameraNearPlane", VideoRenderMode::CameraNearPlane)
        .value("RenderTexture", VideoRenderMode::RenderTexture)
        .value("MaterialOverride", VideoRenderMode::MaterialOverride)
        .value("APIOnly", VideoRenderMode::APIOnly);
    reg::Enum<VideoAudioOutputMode>("VideoAudioOutputMode")
        .value("None", VideoAudioOutputMode::None)
        .value("AudioSource", VideoAudioOutputMode::AudioSource)
        .value("Direct", VideoAudioOutputMode::Direct)
        .value("APIOnly", VideoAudioOutputMode::APIOnly);
    reg::Enum<VideoTimeUpdateMode>("VideoTimeUpdateMode")
        .value("GameTime", VideoTimeUpdateMode::GameTime)
        .value("UnscaledGameTime", VideoTimeUpdateMode::UnscaledGameTime);
    // Entries made with prop go through the getter and setter, while field entries point at the
    // data member itself, so a script write to isLooping or renderMode runs no VideoPlayer code
    // and is seen only when the player next reads it. A prop given a getter alone, such as texture
    // or length, has no setter to call. The playback state, time and frame entries carry no
    // reg::serialized flag, unlike the configuration ones. frameCount is cast to int64_t so that
    // scripts get a signed number.
    reg::Class<VideoPlayer>("VideoPlayer")
        .base<Component>()
        .prop("source", &VideoPlayer::source, &VideoPlayer::setSource, reg::serialized)
        .prop("clip", &VideoPlayer::clip, &VideoPlayer::setClip, reg::serialized)
        .prop("url", &VideoPlayer::url, &VideoPlayer::setUrl, reg::serialized)
        .field("playOnAwake", &VideoPlayer::playOnAwake, reg::serialized)
        .field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame, reg::serialized)
        .field("sendFrameReadyEvents", &VideoPlayer::sendFrameReadyEvents, reg::serialized)
        .field("skipOnDrop", &VideoPlayer::skipOnDrop, reg::serialized)
        .field("isLooping", &VideoPlayer::isLooping, reg::serialized)
        .field("renderMode", &VideoPlayer::renderMode, reg::serialized)
        .field("audioOutputMode", &VideoPlayer::audioOutputMode, reg::serialized)
        .field("timeUpdateMode", &VideoPlayer::timeUpdateMode, reg::serialized)
        .field("targetTexture", &VideoPlayer::targetTexture)
        .field("prepareFrames", &VideoPlayer::prepareFrames, reg::serialized)
        .prop("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::setPlaybackSpeed, reg::serialized)
        .prop("texture", &VideoPlayer::texture)
        .prop("isPrepared", &VideoPlayer::isPrepared)
        .prop("isPlaying", &VideoPlayer::isPlaying)
        .prop("isPaused", &VideoPlayer::isPaused)
        .prop("canSetTime", &VideoPlayer::canSetTime)
        .prop("time", &VideoPlayer::time, &VideoPlayer::setTime)
        .prop("frame", &VideoPlayer::frame, &VideoPlayer::setFrame)
        .prop("frameCount", [](const VideoPlayer& p) { return static_cast<int64_t>(p.frameCount()); })
        .prop("frameRate", &VideoPlayer::frameRate)
        .prop("length", &VideoPlayer::length)
        .method("Prepare", &VideoPlayer::prepare)
        .method("Play", &VideoPlayer::play)
        .method("Pause", &VideoPlayer::pause)
        .method("Stop", &VideoPlayer::stop)
        .event("prepareCompleted", &VideoPlayer::prepareCompleted)
        .event("started", &VideoPlayer::started)
        .event("frameReady", &VideoPlayer::frameReady)
        .event("seekCompleted", &VideoPlayer::seekCompleted)
        .event("errorReceived", &VideoPlayer::errorReceived)
        .event("loopPointReached", &VideoPlayer::loopPointReached);
    // Component types are registered a second time by name, apart from the class description
    // above; MediaPlayer and MediaDisplay below follow the same pattern.
    registerComponentType<VideoPlayer>("VideoPlayer");
}

void registerMediaPlayer() {
    reg::Enum<MediaPathType>("MediaPathType")
        .value("AbsolutePathOrURL", MediaPathType::AbsolutePathOrURL)
        .value("RelativeToProjectFolder", MediaPathType::RelativeToProjectFolder)
        .value("RelativeToStreamingAssetsFolder", MediaPathType::RelativeToStreamingAssetsFolder)
        .value("RelativeToDataFolder", MediaPathType::RelativeToDataFolder)
        .value("RelativeToPersistentDataFolder", MediaPathType::RelativeToPersistentDataFolder);
    reg::Enum<MediaSource>("MediaSource").value("Reference", MediaSource::Reference).value("Path", MediaSource::Path);
    reg::Enum<MediaEventType>("MediaEventType")
        .value("MetaDataReady", MediaEventType::MetaDataReady)
        .value("ReadyToPlay", MediaEventType::ReadyToPlay)
        .value("Started", MediaEventType::Started)
        .value("FirstFrameReady", MediaEventType::FirstFrameReady)
        .value("FinishedPlaying", MediaEventType::FinishedPlaying)
        .value("Closing", MediaEventType::Closing)
        .value("Error", MediaEventType::Error)
        .value("StartedSeeking", MediaEventType::StartedSeeking)
        .value("FinishedSeeking", MediaEventType::FinishedSeeking);
    reg::Enum<MediaErrorCode>("MediaErrorCode")
        .value("None", MediaErrorCode::None)
        .value("LoadFailed", MediaErrorCode::LoadFailed)
        .value("DecodeFailed", MediaErrorCode::DecodeFailed);
    // A plain value type with a default constructor: scripts create an empty one and fill in path
    // and pathType.
    reg::Class<MediaPath>("MediaPath")
        .ctor<>()
        .field("path", &MediaPath::path)
        .field("pathType", &MediaPath::pathType);
    // The currentTime, canPlay, isFinished and isPlaying lambdas call control() first, because it
    // can be null. They then yield 0.0 or false, so a script can poll them without checking for a
    // control itself. OpenMedia is registered twice under one name: the short form takes only
    // autoPlay, the long one also takes a path type and a path.
    reg::Class<MediaPlayer>("MediaPlayer")
        .base<Component>()
        .field("autoOpen", &MediaPlayer::autoOpen, reg::serialized)
        .field("autoStart", &MediaPlayer::autoStart, reg::serialized)
        .field("loop", &MediaPlayer::loop, reg::serialized)
        .field("mediaSource", &MediaPlayer::mediaSource, reg::serialized)
        .field("mediaPath", &MediaPlayer::mediaPath)
        .field("prepareFrames", &MediaPlayer::prepareFrames, reg::serialized)
        .prop("resolvedFullPath", &MediaPlayer::resolvedFullPath)
        .prop("isOpened", &MediaPlayer::isOpened)
        .prop("duration", &MediaPlayer::duration)
        .prop("currentTime", [](MediaPlayer& p) { return p.control() ? p.control()->currentTime() : 0.0; })
        .prop("canPlay", [](MediaPlayer& p) { return p.control() && p.control()->canPlay(); })
        .prop("isFinished", [](MediaPlayer& p) { return p.control() && p.control()->isFinished(); })
        .prop("isPlaying", [](MediaPlayer& p) { return p.control() && p.control()->isPlaying(); })
        .method("OpenMedia", [](MediaPlayer& p, bool autoPlay) { return p.openMedia(autoPlay); })
        .method("OpenMedia", [](MediaPlayer& p, MediaPathType type, const std::string& path, bool autoPlay) {
            // The braces fill MediaPath in the order path, type, the reverse of the order in which
            // the script passes them.
            return p.openMedia(MediaPath{path, type}, autoPlay);
        })
        .method("CloseMedia", &MediaPlayer::closeMedia)
        .method("Play", &MediaPlayer::play)
        .method("Pause", &MediaPlayer::pause)
        .method("Stop", &MediaPlayer::stop)
        .method("Rewind", &MediaPlayer::rewind)
        .method("SeekToFrame",
                [](MediaPlayer& p, int64_t frame) {
                    // With no control the seek is dropped silently; the script gets neither an
                    // error nor a return value.
                    if (p.control()) p.control()->seekToFrame(frame);
                })
        .method("AddEventListener", [](MediaPlayer& p, MediaEventHandler h) { p.events().addListener(std::move(h)); })
        .method("RemoveEventListener", [](MediaPlayer& p, MediaEventHandler h) { p.events().removeListener(h); })
        .staticMethod("ErrorCodeName", [](MediaErrorCode c) { return std::string(mediaErrorCodeName(c)); });
    // Only the base class is bound, so scripts get the Component members and none specific to
    // MediaDisplay.
    reg::Class<MediaDisplay>("MediaDisplay").base<Component>();
    registerComponentType<MediaPlayer>("MediaPlayer");
    registerComponentType<MediaDisplay>("MediaDisplay");
}

}  // namespace

// The three registrations this module builds on come first, since the classes below name Component
// as their base and use asset and render types. These calls and the clock installation stand
// outside the run-once block, so they execute on every call to this function.
void registerVideoBindings() {
    registerCoreBindings();
    registerAssetBindings();
    registerRenderBindings();
    installVideoClock();
    // The string is the key of the block, so another module that reused it would collide with this
    // one.
    reg::runOnce("engine.video", [] {
        registerVideoPlayer();
        registerMediaPlayer();
    });
}

}  // namespace engine
