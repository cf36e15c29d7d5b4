#pragma once
// MediaPlayer: the second video back end (a plug-in style player with its own
// event channel), stepped by the frame clock in Phase::Media like VideoPlayer.
//
// - The media is a path (text + kind) or, with mediaSource Reference, the
//   reference of the current platform (App::platform, else "default").
//   resolvedFullPath() gives the file: relative kinds are joined to the app's
//   folder of that kind; AbsolutePathOrURL is taken as it is.
// - openMedia() opens the file through the video back end (VideoBackend.h,
//   which also decodes the frames shown) and completes in the video phase
//   `prepareFrames` frames later: events MetaDataReady, ReadyToPlay and
//   FirstFrameReady in that order, then, when asked to auto-play, Started in
//   the next phase. A file that is missing or not MP4 sends Error with
//   LoadFailed instead. control() is null until a media is opened.
// - play() starts (Started next phase); time then runs on unscaled time; at
//   the duration a non-looping player stops with FinishedPlaying, a looping
//   one wraps (no event). The duration is the file's, or setDuration's.
// - control()->seekToFrame(f) (30 frames per second unless told otherwise)
//   and seek(seconds) clamp to 0..duration; FinishedSeeking follows in the
//   next video phase.
// - Registering the same handler twice on the event channel has no effect.
// - autoOpen opens the configured media when the player is enabled (autoStart
//   then plays it); closeMedia() sends Closing at once and drops the media.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/video/VideoBackend.h"

namespace engine {

class MediaPlayer;

enum class MediaPathType {
    AbsolutePathOrURL = 0,
    RelativeToProjectFolder = 1,
    RelativeToStreamingAssetsFolder = 2,
    RelativeToDataFolder = 3,
    RelativeToPersistentDataFolder = 4,
};

struct MediaPath {
    std::string path;
    MediaPathType pathType = MediaPathType::RelativeToStreamingAssetsFolder;
    bool operator==(const MediaPath&) const = default;
};

enum class MediaSource { Reference = 0, Path = 1 };

enum class MediaEventType {
    MetaDataReady = 0,
    ReadyToPlay = 1,
    Started = 2,
    FirstFrameReady = 3,
    FinishedPlaying = 4,
    Closing = 5,
    Error = 6,
    StartedSeeking = 7,
    FinishedSeeking = 8,
};

enum class MediaErrorCode { None = 0, LoadFailed = 100, DecodeFailed = 200 };
const char* mediaErrorCodeName(MediaErrorCode code);
const char* mediaEventTypeName(MediaEventType type);

using MediaEventHandler = Callback<void(MediaPlayer*, MediaEventType, MediaErrorCode)>;

// The event channel: handlers in add order, each at most once.
class MediaPlayerEvents {
public:
    void addListener(MediaEventHandler handler);
    void removeListener(const MediaEventHandler& handler);
    bool hasListener(const MediaEventHandler& handler) const;
    void removeAllListeners();
    int listenerCount() const { return static_cast<int>(handlers_.size()); }
    void invoke(MediaPlayer* player, MediaEventType type, MediaErrorCode code) const;

private:
    std::vector<MediaEventHandler> handlers_;
};

// The playback control of an opened media.
class MediaControl {
public:
    explicit MediaControl(MediaPlayer& player) : player_(player) {}
    double currentTime() const;
    double duration() const;
    bool canPlay() const;
    bool isPlaying() const;
    bool isPaused() const;
    bool isFinished() const;
    bool isSeeking() const;
    void seek(double seconds);
    void seekToFrame(int64_t frame, float frameRate = 30.0f);

private:
    MediaPlayer& player_;
};

class MediaPlayer : public Component {
public:
    MediaPlayer();
    // A copy takes the settings only: no media, no handlers.
    MediaPlayer(const MediaPlayer& other);
    ~MediaPlayer() override;

    bool autoOpen = true;
    bool autoStart = true;
    bool loop = false;
    MediaSource mediaSource = MediaSource::Path;
    MediaPath mediaPath;
    // Per platform ("android", "ios", ... or "default").
    std::map<std::string, MediaPath> mediaReferences;
    int prepareFrames = 1;

    // The path the configured source stands for (empty when none).
    MediaPath currentMediaPath() const;
    std::string resolvedFullPath() const;
    static std::string resolvePath(const MediaPath& path);

    // Opens the configured media; false (nothing changes) when it names none.
    bool openMedia(bool autoPlay = true);
    bool openMedia(const MediaPath& path, bool autoPlay = true);
    void closeMedia();
    void play();
    void pause();
    void stop();
    void rewind(bool pause);

    MediaControl* control() { return opened_ ? &control_ : nullptr; }
    MediaPlayerEvents& events() { return events_; }
    // A set duration wins over the file's (files without a header).
    void setDuration(double seconds) { durationOverride_ = seconds; }
    double duration() const;
    bool isOpened() const { return opened_; }
    bool isReady() const { return ready_; }

    void onEnable() override;
    void onDisable() override;

    static void updateAll();

private:
    friend class MediaControl;
    void step();
    void emit(MediaEventType type, MediaErrorCode code = MediaErrorCode::None);
    // Has the back end decode the frame at the current time when it is a new one.
    void presentCurrent();

    MediaPlayerEvents events_;
    MediaControl control_{*this};
    VideoMedia media_;
    VideoStream stream_;
    int64_t shown_ = -1;
    double durationOverride_ = -1;
    bool opened_ = false;
    bool opening_ = false;
    int64_t openDue_ = 0;
    std::string openPath_;
    bool ready_ = false;
    bool startPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool seekPending_ = false;
    bool autoPlayPending_ = false;
    int64_t timeNs_ = 0;  // integer, so sums of frame times are exact
    int64_t lastTickNs_ = 0;
};

// The UI display of a media player: shows its frames while enabled (state only).
class MediaDisplay : public Component {
public:
    Ref<MediaPlayer> player;
};

}  // namespace engine
