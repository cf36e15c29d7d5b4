/*
 * Drives playback as a state machine of flags that moves on with each updateAll() pass.
 * openMedia(), play() and seek() record what is wanted; step() later opens the stream, advances
 * the time, has the frame decoded and sends the events. MediaControl is a view onto the same
 * player fields, so a change made through either shows in both at once. onEnable() and onDisable()
 * keep the list that updateAll() walks. Handlers may close, reopen or destroy the player, so
 * step() checks its state again before going on after an event.
 */
#include "engine/video/MediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/video/VideoClock.h"

namespace engine {

namespace {

// Non-finite input gives 0. The cap of 1e9 seconds makes at most 1e18 ns, which fits int64_t
// (about 9.2e18).
int64_t toNs(double seconds) {
    double t = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 1e9) : 0.0;
    return static_cast<int64_t>(std::llround(t * 1e9));
}

// Raw pointers without ownership: onDisable() and the destructor must take a player out, or
// updateAll() would reach a dead one.
std::vector<MediaPlayer*>& players() {
    static std::vector<MediaPlayer*> v;
    return v;
}

}  // namespace

const char* mediaErrorCodeName(MediaErrorCode code) {
    switch (code) {
        case MediaErrorCode::None: return "None";
        case MediaErrorCode::LoadFailed: return "LoadFailed";
        case MediaErrorCode::DecodeFailed: return "DecodeFailed";
    }
    return "Unknown";
}

const char* mediaEventTypeName(MediaEventType type) {
    switch (type) {
        case MediaEventType::MetaDataReady: return "MetaDataReady";
        case MediaEventType::ReadyToPlay: return "ReadyToPlay";
        case MediaEventType::Started: return "Started";
        case MediaEventType::FirstFrameReady: return "FirstFrameReady";
        case MediaEventType::FinishedPlaying: return "FinishedPlaying";
        case MediaEventType::Closing: return "Closing";
        case MediaEventType::Error: return "Error";
        case MediaEventType::StartedSeeking: return "StartedSeeking";
        case MediaEventType::FinishedSeeking: return "FinishedSeeking";
    }
    return "Unknown";
}

// ---- event channel ----

void MediaPlayerEvents::addListener(MediaEventHandler handler) {
    if (!handler || hasListener(handler)) return;
    handlers_.push_back(std::move(handler));
}

void MediaPlayerEvents::removeListener(const MediaEventHandler& handler) {
    // Erasing the first match is enough, since addListener() refuses duplicates.
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.sameAs(handler); });
    if (it != handlers_.end()) handlers_.erase(it);
}

bool MediaPlayerEvents::hasListener(const MediaEventHandler& handler) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.sameAs(handler); });
}

void MediaPlayerEvents::removeAllListeners() { handlers_.clear(); }

void MediaPlayerEvents::invoke(MediaPlayer* player, MediaEventType type, MediaErrorCode code) const {
    // Handlers may add or remove listeners, or destroy the player that owns this channel, so the
    // loop runs on a copy. A handler removed during an event still receives that event.
    auto snapshot = handlers_;
    for (const auto& h : snapshot) {
        try {
            h(player, type, code);
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("media player event handler failed: {}", e.what());
        }
    }
}

// ---- control ----

double MediaControl::currentTime() const { return static_cast<double>(player_.timeNs_) * 1e-9; }
double MediaControl::duration() const { return player_.duration(); }
bool MediaControl::canPlay() const { return player_.ready_; }
// Already true between play() and the Started event.
bool MediaControl::isPlaying() const { return player_.playing_ || player_.startPending_; }
bool MediaControl::isPaused() const { return player_.paused_; }
bool MediaControl::isFinished() const { return player_.finished_; }
bool MediaControl::isSeeking() const { return player_.seekPending_; }

// The new time can be read at once; the frame and FinishedSeeking wait for the next step().
// Without a known duration only the lower bound applies. Clearing finished_ lets play() go on from
// the target instead of restarting at 0.
void MediaControl::seek(double seconds) {
    if (!player_.ready_) return;
    double t = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds);
    double d = player_.duration();
    if (d > 0) t = std::min(t, d);
    player_.timeNs_ = toNs(t);
    player_.finished_ = false;
    player_.seekPending_ = true;
}

void MediaControl::seekToFrame(int64_t frame, float frameRate) {
    // A zero, negative or non-finite rate falls back to 30, so frame 45 then means 1.5 s.
    float rate = frameRate > 0 && std::isfinite(frameRate) ? frameRate : 30.0f;
    seek(static_cast<double>(std::max<int64_t>(0, frame)) / rate);
}

// ---- player ----

MediaPlayer::MediaPlayer() { installVideoClock(); }

// control_ and the playback state are left to their default initializers. Copying control_ would
// bind its reference to the other player.
MediaPlayer::MediaPlayer(const MediaPlayer& other)
    : Component(other),
      autoOpen(other.autoOpen),
      autoStart(other.autoStart),
      loop(other.loop),
      mediaSource(other.mediaSource),
      mediaPath(other.mediaPath),
      mediaReferences(other.mediaReferences),
      prepareFrames(other.prepareFrames),
      durationOverride_(other.durationOverride_) {}

MediaPlayer::~MediaPlayer() { std::erase(players(), this); }

MediaPath MediaPlayer::currentMediaPath() const {
    if (mediaSource == MediaSource::Path) return mediaPath;
    const std::string& platform = Platform::current().app.platform;
    if (auto it = mediaReferences.find(platform); it != mediaReferences.end()) return it->second;
    if (auto it = mediaReferences.find("default"); it != mediaReferences.end()) return it->second;
    return {};
}

std::string MediaPlayer::resolvePath(const MediaPath& p) {
    if (p.path.empty()) return {};
    const App& app = Platform::current().app;
    switch (p.pathType) {
        case MediaPathType::AbsolutePathOrURL: return p.path;
        case MediaPathType::RelativeToProjectFolder: return (app.sandbox() / p.path).string();
        case MediaPathType::RelativeToStreamingAssetsFolder: return (app.streamingFolder() / p.path).string();
        case MediaPathType::RelativeToDataFolder: return (app.dataFolder() / p.path).string();
        case MediaPathType::RelativeToPersistentDataFolder: return (app.persistentFolder() / p.path).string();
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return p.path;
}

std::string MediaPlayer::resolvedFullPath() const { return resolvePath(currentMediaPath()); }

bool MediaPlayer::openMedia(bool autoPlay) {
    MediaPath p = currentMediaPath();
    if (p.path.empty()) return false;
    return openMedia(p, autoPlay);
}

bool MediaPlayer::openMedia(const MediaPath& path, bool autoPlay) {
    if (path.path.empty()) return false;
    // Kept so that a later openMedia() without a path opens the same media; with Reference the
    // configured map stays as it is.
    if (mediaSource == MediaSource::Path) mediaPath = path;
    openPath_ = resolvePath(path);
    opened_ = true;
    opening_ = true;
    ready_ = playing_ = paused_ = finished_ = seekPending_ = startPending_ = false;
    autoPlayPending_ = autoPlay;
    timeNs_ = 0;
    media_ = VideoMedia{};
    stream_.close();
    shown_ = -1;
    // At least one frame later, even when prepareFrames is 0 or negative. Called at frame serial
    // 100 with prepareFrames 3, the open is due at 103.
    openDue_ = detail::timeState().frameSerial + std::max(1, prepareFrames);
    return true;
}

void MediaPlayer::closeMedia() {
    if (!opened_) return;
    // Sent before the reset, so handlers still get a control() and the last time.
    emit(MediaEventType::Closing);
    opened_ = opening_ = ready_ = playing_ = paused_ = finished_ = seekPending_ = startPending_ = false;
    autoPlayPending_ = false;
    timeNs_ = 0;
    media_ = VideoMedia{};
    stream_.close();
    shown_ = -1;
}

// Before the media is ready the request is kept in autoPlayPending_ and honoured by step() once
// the open completes. A finished player starts again from 0, a paused or stopped one from where it
// was.
void MediaPlayer::play() {
    if (!opened_) return;
    if (!ready_) {
        autoPlayPending_ = true;
        return;
    }
    if (playing_ || startPending_) return;
    if (finished_) {
        timeNs_ = 0;
        finished_ = false;
    }
    paused_ = false;
    startPending_ = true;
}

// Also cancels an auto-play still waiting for the open. paused_ is set only when playback was
// running or about to start.
void MediaPlayer::pause() {
    autoPlayPending_ = false;
    if (!ready_) return;
    if (playing_ || startPending_) paused_ = true;
    playing_ = startPending_ = false;
}

// Keeps the media open and the time where it is.
void MediaPlayer::stop() {
    autoPlayPending_ = false;
    playing_ = startPending_ = false;
    paused_ = false;
}

void MediaPlayer::rewind(bool pauseAfter) {
    if (!ready_) return;
    timeNs_ = 0;
    finished_ = false;
    if (pauseAfter) pause();
}

double MediaPlayer::duration() const {
    // A negative override, the default, means none is set; NaN fails the comparison too and gives
    // the file's length.
    if (durationOverride_ >= 0) return durationOverride_;
    return media_.length;
}

void MediaPlayer::emit(MediaEventType type, MediaErrorCode code) { events_.invoke(this, type, code); }

void MediaPlayer::presentCurrent() {
    // The 1e-6 makes up for rounding to nanoseconds: at 30 fps frame 1 is at 33333333 ns, which
    // gives 0.99999999 and would floor to frame 0.
    double f = media_.frameRate > 0 ? std::floor(static_cast<double>(timeNs_) * 1e-9 * media_.frameRate + 1e-6) : 0;
    // At the very end of a 10 s, 300-frame file the time gives frame 300, so it is held at 299.
    // Without a frame count, 9.0e15 keeps the cast to int64_t in range.
    double last = media_.frameCount > 0 ? std::min(static_cast<double>(media_.frameCount - 1), 9.0e15) : 9.0e15;
    int64_t frame = f >= 0 ? static_cast<int64_t>(std::min(f, last)) : 0;
    if (frame == shown_) return;
    shown_ = frame;
    stream_.present(frame, nullptr);
}

void MediaPlayer::onEnable() {
    if (std::find(players().begin(), players().end(), this) == players().end()) players().push_back(this);
    // Enabling again keeps a media that is already open.
    if (autoOpen && !opened_) openMedia(autoStart);
}

// Playback ends but media and time are kept, so after enabling again play() must be called to go
// on.
void MediaPlayer::onDisable() {
    playing_ = startPending_ = false;
    std::erase(players(), this);
}

void MediaPlayer::step() {
    // Lets the code after an event tell whether a handler destroyed the player. self has to be
    // tested before ready_, which is a member of that player.
    Ref<MediaPlayer> self(this);
    int64_t now = Time::unscaledTimeNs();
    if (opening_ && detail::timeState().frameSerial >= openDue_) {
        opening_ = false;
        auto media = stream_.openPath(openPath_);
        if (!media) {
            ENGINE_LOG_ERROR("media player '{}': {}", name(), media.error());
            autoPlayPending_ = false;
            emit(MediaEventType::Error, MediaErrorCode::LoadFailed);
            return;
        }
        media_ = *media;
        ready_ = true;
        emit(MediaEventType::MetaDataReady);
        // ready_ is false here when a handler closed the media or opened another; the remaining
        // events would belong to the old one.
        if (!self || !ready_) return;
        emit(MediaEventType::ReadyToPlay);
        if (!self || !ready_) return;
        presentCurrent();
        emit(MediaEventType::FirstFrameReady);
        if (!self || !ready_) return;
        if (autoPlayPending_) {
            autoPlayPending_ = false;
            // Only marks the start, so Started comes from the next step().
            play();
        }
        return;
    }
    if (!ready_) return;
    // Comes before the playing_ check, so a seek refreshes the picture of a paused player too.
    if (seekPending_) {
        seekPending_ = false;
        presentCurrent();
        emit(MediaEventType::FinishedSeeking);
        if (!self || !ready_) return;
    }
    if (startPending_) {
        startPending_ = false;
        playing_ = true;
        // Ticks count from here, so time spent paused or stopped is not added to the media time.
        lastTickNs_ = now;
        emit(MediaEventType::Started);
        return;
    }
    if (!playing_) return;
    timeNs_ += std::max<int64_t>(0, now - lastTickNs_);
    lastTickNs_ = now;
    // With 0 there is no known end, and the time runs on without finishing or wrapping.
    int64_t d = duration() > 0 ? toNs(duration()) : 0;
    bool finishedNow = false;
    if (d > 0 && timeNs_ >= d) {
        if (loop) {
            // Keeps the overshoot: 10.016 s in a 10 s loop goes on at 0.016 s, also when one long
            // tick spans several rounds.
            timeNs_ %= d;
        } else {
            timeNs_ = d;
            playing_ = false;
            finished_ = true;
            finishedNow = true;
        }
    }
    // Done before FinishedPlaying, so handlers find the last frame already presented.
    presentCurrent();
    if (finishedNow) emit(MediaEventType::FinishedPlaying);
}

void MediaPlayer::updateAll() {
    // Handlers may enable, disable or destroy players during the pass, which would invalidate
    // iterators into the list. Players enabled meanwhile wait for the next pass.
    std::vector<Ref<MediaPlayer>> live(players().begin(), players().end());
    for (auto& ref : live)
        if (MediaPlayer* p = ref.get(); p && p->isActiveAndEnabled()) p->step();
}

}  // namespace engine
