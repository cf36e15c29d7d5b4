#pragma once
// VideoPlayer: the engine's video player, a state machine stepped by the frame
// clock (Phase::Media). Nothing is decoded or drawn; the player keeps what game
// code reads back and sends its events at fixed points:
//
// - prepare() opens the source (through the video back end, VideoBackend.h,
//   which also decodes every frame the player shows) and completes in the video
//   phase `prepareFrames` frames later (default 1, never in the calling
//   frame): isPrepared, frame 0, time 0, then prepareCompleted. A source that
//   cannot be opened (missing file, not MP4) sends errorReceived instead. A
//   prepared (or preparing) player ignores prepare(): no second event.
// - play() prepares first when needed. Once prepared, the next video phase
//   sends started and then frameReady for the frame play starts from; later
//   phases advance time by the frame time x playbackSpeed and send frameReady
//   for each newly shown frame (with skipOnDrop off, at most one frame per
//   phase, time following the frame). frameReady is sent only while
//   sendFrameReadyEvents is on.
// - When time reaches the length, loopPointReached is sent (looping or not);
//   a looping player wraps to frame 0, a non-looping one stops playing and
//   keeps its last frame. A source of unknown length plays until stopped.
// - Setting frame or time seeks: clamped to the clip (frames 0..frameCount-1,
//   time 0..length), read back at once, seekCompleted in the next video phase
//   (with a frameReady there while playing). Ignored while not prepared.
// - pause() holds the time (during a prepare it cancels the pending play);
//   stop() unprepares: frame -1, time 0, not playing.
// - Time runs on unscaled time unless timeUpdateMode is GameTime.
// - playOnAwake plays when the player is enabled; disabling stops it.
// - injectError(message) sends errorReceived in the next video phase (tests);
//   like any error it leaves the player unprepared.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/video/VideoBackend.h"

namespace engine {

class RenderTarget;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
enum class VideoTimeUpdateMode { GameTime = 1, UnscaledGameTime = 2 };

class VideoPlayer : public Component {
public:
    VideoPlayer();
    // A copy (instantiate) takes the settings and the source: no listeners, not prepared.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    // ---- source (changing it unprepares the player) ----
    VideoSource source() const { return source_; }
    void setSource(VideoSource s);
    VideoClip* clip() const { return clip_.get(); }
    void setClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return url_; }
    void setUrl(std::string url);

    // ---- settings ----
    bool playOnAwake = true;
    bool waitForFirstFrame = true;
    bool sendFrameReadyEvents = false;
    bool skipOnDrop = true;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::UnscaledGameTime;
    std::shared_ptr<RenderTarget> targetTexture;
    // Frames a prepare takes (at least 1).
    int prepareFrames = 1;
    float playbackSpeed() const { return speed_; }
    void setPlaybackSpeed(float speed);  // negative and NaN count as 0
    // The texture frames go to: the target texture in RenderTexture mode, else null.
    RenderTarget* texture() const;

    // ---- state ----
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ || startPending_; }
    bool isPaused() const { return paused_; }
    bool canSetTime() const { return prepared_; }
    double time() const { return static_cast<double>(timeNs_) * 1e-9; }
    void setTime(double seconds);
    int64_t frame() const { return frame_; }
    void setFrame(int64_t frame);
    uint64_t frameCount() const { return prepared_ ? media_.frameCount : 0; }
    double frameRate() const { return prepared_ ? media_.frameRate : 0; }
    double length() const { return prepared_ ? media_.length : 0; }

    void prepare();
    void play();
    void pause();
    void stop();
    void injectError(std::string message);

    // ---- events (the player is the first argument) ----
    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*, int64_t> frameReady;
    Event<VideoPlayer*> seekCompleted;
    Event<VideoPlayer*, std::string> errorReceived;
    Event<VideoPlayer*> loopPointReached;

    void onEnable() override;
    void onDisable() override;

    // Steps every live player (the video-phase hook; tests may call it).
    static void updateAll();

private:
    void step();
    void unprepare();
    int64_t clockNs() const;
    int64_t frameAt(int64_t ns) const;
    int64_t lengthNs() const;
    void showFrame(int64_t f);

    VideoSource source_ = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clipOwned_;
    Ref<VideoClip> clip_;
    std::string url_;
    float speed_ = 1;

    VideoMedia media_;
    VideoStream stream_;
    bool prepared_ = false;
    bool preparing_ = false;
    int64_t prepareDue_ = 0;
    bool wantPlay_ = false;
    bool startPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool seekPending_ = false;
    std::string pendingError_;
    int64_t timeNs_ = 0;  // integer, so sums of frame times are exact
    int64_t frame_ = -1;
    int64_t shown_ = -1;
    int64_t lastTickNs_ = 0;
};

}  // namespace engine
