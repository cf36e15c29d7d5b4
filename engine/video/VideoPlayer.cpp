/*
 * Runs the playback state machine of the video player. Calls such as play() and setFrame() record
 * flags and positions, and step() later turns them into opened streams, shown frames and events.
 * One step takes a pending error first, then a due prepare, a seek, a start, and last the advance
 * of time. Enabled players sit in one static list, which onEnable and onDisable maintain and
 * updateAll walks. An event handler may stop or destroy the player, so step() looks at its state
 * again before it goes on.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/video/VideoClock.h"

namespace engine {

namespace {

std::vector<VideoPlayer*>& players() {
    static std::vector<VideoPlayer*> v;
    return v;
}

}  // namespace

VideoPlayer::VideoPlayer() { installVideoClock(); }

// A new setting has to be added to this list too, or a copy silently gets its header default.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      waitForFirstFrame(other.waitForFirstFrame),
      sendFrameReadyEvents(other.sendFrameReadyEvents),
      skipOnDrop(other.skipOnDrop),
      isLooping(other.isLooping),
      renderMode(other.renderMode),
      audioOutputMode(other.audioOutputMode),
      timeUpdateMode(other.timeUpdateMode),
      targetTexture(other.targetTexture),
      prepareFrames(other.prepareFrames),
      source_(other.source_),
      clipOwned_(other.clipOwned_),
      clip_(other.clip_),
      url_(other.url_),
      speed_(other.speed_) {}

VideoPlayer::~VideoPlayer() { std::erase(players(), this); }

void VideoPlayer::setSource(VideoSource s) {
    if (s == source_) return;
    source_ = s;
    unprepare();
}

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    // Only a live clip set again is ignored. Null goes through and unprepares, even when no clip
    // was set.
    if (clip.get() == clip_.get() && clip_) return;
    clipOwned_ = std::move(clip);
    clip_ = clipOwned_.get();
    unprepare();
}

void VideoPlayer::setUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    unprepare();
}

void VideoPlayer::setPlaybackSpeed(float speed) { speed_ = std::isnan(speed) ? 0.0f : std::max(0.0f, speed); }

RenderTarget* VideoPlayer::texture() const {
    return renderMode == VideoRenderMode::RenderTexture ? targetTexture.get() : nullptr;
}

// Leaves pendingError_ alone, so an error injected before a stop() is still sent when the player
// is next stepped.
void VideoPlayer::unprepare() {
    prepared_ = preparing_ = wantPlay_ = startPending_ = playing_ = paused_ = seekPending_ = false;
    timeNs_ = 0;
    frame_ = -1;
    shown_ = -1;
    media_ = VideoMedia{};
    stream_.close();
}

int64_t VideoPlayer::clockNs() const {
    return timeUpdateMode == VideoTimeUpdateMode::GameTime ? Time::timeNs() : Time::unscaledTimeNs();
}

int64_t VideoPlayer::lengthNs() const {
    double len = media_.length;
    // Returns 0 for an unknown length, so callers test for > 0 before comparing. The cap of 1e9
    // seconds keeps the product at 1e18, inside int64_t.
    return std::isfinite(len) && len > 0 ? static_cast<int64_t>(std::llround(std::min(len, 1e9) * 1e9)) : 0;
}

int64_t VideoPlayer::frameAt(int64_t ns) const {
    if (media_.frameRate <= 0) return 0;
    // The small addend makes up for times rounded down to whole nanoseconds: at 30 fps frame 1 is
    // stored as 33333333 ns, which gives 0.99999999 and would otherwise floor to frame 0.
    double f = std::floor(static_cast<double>(ns) * 1e-9 * media_.frameRate + 1e-6);
    int64_t last = media_.frameCount > 0 ? static_cast<int64_t>(media_.frameCount) - 1 : INT64_MAX / 2;
    // Written as a negation so that NaN also ends up at frame 0.
    if (!(f >= 0)) return 0;
    return f >= static_cast<double>(last) ? last : static_cast<int64_t>(f);
}

// Both fields are set before the event, so a handler reads the new frame, and a seek it makes is
// not overwritten.
void VideoPlayer::showFrame(int64_t f) {
    shown_ = f;
    frame_ = f;
    stream_.present(f, texture());
    if (sendFrameReadyEvents) frameReady(this, f);
}

void VideoPlayer::prepare() {
    if (prepared_ || preparing_) return;
    preparing_ = true;
    // Counted in frame starts: called between frames, the next frame is the first.
    prepareDue_ = detail::timeState().frameSerial + std::max(1, prepareFrames);
}

void VideoPlayer::play() {
    paused_ = false;
    if (!prepared_) {
        wantPlay_ = true;
        prepare();
        return;
    }
    if (playing_ || startPending_) return;
    // Resetting frame_ matters as well as the time, because the start in step() shows frame_.
    if (lengthNs() > 0 && timeNs_ >= lengthNs()) {  // finished: play again from the start
        timeNs_ = 0;
        frame_ = 0;
    }
    startPending_ = true;
}

void VideoPlayer::pause() {
    wantPlay_ = false;
    // A player still preparing does not count as paused; its prepare goes on but no longer leads
    // to a start.
    paused_ = prepared_;
    playing_ = false;
    startPending_ = false;
}

void VideoPlayer::stop() { unprepare(); }

void VideoPlayer::setFrame(int64_t f) {
    if (!prepared_) return;
    int64_t last = media_.frameCount > 0 ? static_cast<int64_t>(media_.frameCount) - 1 : 0;
    if (media_.frameCount == 0 && media_.length <= 0) last = std::max<int64_t>(f, 0);  // unknown length
    // With 60 frames at 30 fps, frame 100 becomes 59 and the time 1966666667 ns.
    frame_ = std::clamp<int64_t>(f, 0, last);
    double t = media_.frameRate > 0 ? static_cast<double>(frame_) / media_.frameRate : 0;
    timeNs_ = static_cast<int64_t>(std::llround(std::min(t, 1e9) * 1e9));
    if (lengthNs() > 0) timeNs_ = std::min(timeNs_, lengthNs());
    seekPending_ = true;
}

void VideoPlayer::setTime(double seconds) {
    if (!prepared_) return;
    double t = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e9);
    timeNs_ = static_cast<int64_t>(std::llround(t * 1e9));
    if (lengthNs() > 0) timeNs_ = std::min(timeNs_, lengthNs());
    frame_ = frameAt(timeNs_);
    seekPending_ = true;
}

void VideoPlayer::injectError(std::string message) { pendingError_ = message.empty() ? "video error" : std::move(message); }

void VideoPlayer::onEnable() {
    // Copies (instantiate) arrive with the original's fields: look the list up, trust no flag.
    if (std::find(players().begin(), players().end(), this) == players().end()) players().push_back(this);
    if (playOnAwake) play();
}

void VideoPlayer::onDisable() {
    stop();
    std::erase(players(), this);
}

void VideoPlayer::step() {
    // Turns null if a handler destroys the player, so self is tested before any member is read
    // after an event.
    Ref<VideoPlayer> self(this);
    int64_t now = clockNs();
    if (!pendingError_.empty()) {
        // Taken out and cleared before the event, so an error the handler injects is kept for the
        // next step.
        std::string message = std::move(pendingError_);
        pendingError_.clear();
        unprepare();  // a player in error cannot go on
        errorReceived(this, message);
        return;
    }
    if (preparing_ && detail::timeState().frameSerial >= prepareDue_) {
        // Cleared before opening, so after a failure prepare() can be called again.
        preparing_ = false;
        Result<VideoMedia> media = source_ == VideoSource::Url ? stream_.openPath(url_)
                                   : clip()                    ? stream_.openClip(*clip())
                                                               : Result<VideoMedia>(makeError("no clip set"));
        if (!media) {
            wantPlay_ = false;
            ENGINE_LOG_ERROR("video player '{}': {}", name(), media.error());
            errorReceived(this, media.error());
            return;
        }
        media_ = *media;
        // The state is complete before the event: a handler may call play() or seek at once, and
        // both are handled further down in this same step.
        prepared_ = true;
        timeNs_ = 0;
        frame_ = 0;
        shown_ = -1;
        prepareCompleted(this);
        if (!self || !prepared_) return;
        if (wantPlay_) {
            wantPlay_ = false;
            startPending_ = true;
        }
    }
    if (!prepared_) return;
    if (seekPending_) {
        seekPending_ = false;
        seekCompleted(this);
        if (!self || !prepared_) return;
        if (playing_) {
            // Restarts the time count at the seek, so the delta below is 0 and the new position is
            // not moved on in this step.
            lastTickNs_ = now;
            showFrame(frame_);
            if (!self) return;
        }
    }
    if (startPending_) {
        startPending_ = false;
        playing_ = true;
        lastTickNs_ = now;
        started(this);
        // A handler that pauses here keeps the first frame from being shown.
        if (!self || !playing_) return;
        showFrame(frame_);
        return;
    }
    if (!playing_) return;
    // The clock can lie behind the last tick, for instance after timeUpdateMode switches to the
    // other clock; time then stands still for one step.
    int64_t delta = std::max<int64_t>(0, now - lastTickNs_);
    lastTickNs_ = now;
    // Normal speed skips the rounding and adds the exact delta. At 1.5, 16000000 ns become
    // 24000000; at 0 the step ends below.
    if (speed_ != 1.0f) delta = static_cast<int64_t>(std::llround(static_cast<double>(delta) * std::min(speed_, 100.0f)));
    if (delta <= 0) return;
    timeNs_ += delta;
    int64_t f = frameAt(timeNs_);
    if (!skipOnDrop && f > shown_ + 1 && media_.frameRate > 0) {
        // If frame 10 is shown and the time already says 14, frame 11 is shown and the time goes
        // back to 366666667 ns at 30 fps.
        f = shown_ + 1;
        timeNs_ = static_cast<int64_t>(std::llround(static_cast<double>(f) / media_.frameRate * 1e9));
    }
    if (f != shown_) {
        showFrame(f);
        if (!self || !playing_) return;
    }
    if (lengthNs() > 0 && timeNs_ >= lengthNs()) {
        loopPointReached(this);
        if (!self || !playing_) return;
        if (isLooping) {
            // Time past the end is dropped, not carried into the next round.
            timeNs_ = 0;
            frame_ = 0;
            shown_ = -1;
            showFrame(0);
        } else {
            timeNs_ = lengthNs();
            playing_ = false;
        }
    }
}

void VideoPlayer::updateAll() {
    // Works on a copy, since handlers may change the list during the walk. Players enabled
    // meanwhile wait for the next call; destroyed or disabled ones are skipped.
    std::vector<Ref<VideoPlayer>> live(players().begin(), players().end());
    for (auto& ref : live) {
        VideoPlayer* p = ref.get();
        if (!p || !p->isActiveAndEnabled()) continue;
        try {
            p->step();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("video player '{}' event handler failed: {}", p->name(), e.what());
        }
    }
}

}  // namespace engine
