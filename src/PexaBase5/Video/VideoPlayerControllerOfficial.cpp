/*
 * Turns each request into a step that Defer runs at once or leaves for onUpdate, and lets the
 * player's events finish it. TryInit must come first: before it the play calls are ignored and
 * Prepare is answered straight away. A play request records its start frame and sets
 * m_bWaitPlayed; preparing or seeking leads to play(), and OnFrameReady shows the picture, answers
 * the script and clears the flag. m_pNextFrameAction holds a single step, shared by requests and
 * event handlers, so a newer step replaces an older one.
 */
#include "PexaBase5/Video/VideoPlayerControllerOfficial.h"

#include "PexaBase5/Video/VideoCallbacks.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoAndroidLocalFile.h"
#include "engine/core/SceneObject.h"

namespace {

// Each line keeps its own call site, so one chatty step does not silence the others.
void say(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
    LogManager::getInst()->LogError(text, at);
}

}  // namespace

const char* VideoPlayerControllerOfficial::StatusName(PlayStatus s) {
    switch (s) {
        case PlayStatus::Playing: return "Playing";
        case PlayStatus::PlayingToFrame: return "PlayingToFrame";
        default: return "None";
    }
}

// Reads the player's own clip only, so the name is empty when the player has none, whatever
// m_pAndroidBoundClip holds.
std::string VideoPlayerControllerOfficial::ClipName() const {
    const engine::VideoPlayer* p = videoPlayer.get();
    return p && p->clip() ? p->clip()->name() : std::string();
}

void VideoPlayerControllerOfficial::ShowDisplay(bool show) {
    if (engine::TextureImage* img = rawImage.get()) img->setEnabled(show);
}

// The slot is passed by reference, so callOnce works on the member itself and not on a copy.
void VideoPlayerControllerOfficial::CallOnce(LuaFn& f, const char* where) {
    videocb::callOnce(where, f, videoPlayer.get());
}

void VideoPlayerControllerOfficial::TryInit() {
    if (m_bInited) return;
    // Set before the lookups, so a missing player or image is not looked for again by a later
    // call.
    m_bInited = true;
    videoPlayer = sceneObject()->get<engine::VideoPlayer>();
    rawImage = sceneObject()->get<engine::TextureImage>();
    // With the object hidden, the first request goes through the waiting branch of Defer.
    sceneObject()->setActive(false);
    ShowDisplay(false);
    engine::VideoPlayer* player = videoPlayer.get();
    if (player) player->setEnabled(true);
    setEnabled(true);
    if (player) {
        engine::Ref<VideoPlayerControllerOfficial> self(this);
        hPrepared_ = [self](engine::VideoPlayer* p) {
            if (self) self->OnPrepareCompleted(p);
        };
        hFrame_ = [self](engine::VideoPlayer* p, int64_t frame) {
            if (self) self->OnFrameReady(p, frame);
        };
        hSeek_ = [self](engine::VideoPlayer* p) {
            if (self) self->OnSeekCompleted(p);
        };
        hError_ = [self](engine::VideoPlayer* p, std::string message) {
            if (self) self->OnErrorReceived(p, message);
        };
        player->prepareCompleted.add(hPrepared_);
        player->frameReady.add(hFrame_);
        player->seekCompleted.add(hSeek_);
        player->errorReceived.add(hError_);
        subscribed_ = player;
        player->playOnAwake = false;
        player->waitForFirstFrame = true;
        // OnFrameReady checks the target frame and is the one place that turns the display on, so
        // without these events a play would be neither shown nor answered.
        player->sendFrameReadyEvents = true;
    }
    BindLocalFile();
}

void VideoPlayerControllerOfficial::BindLocalFile() {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    // The clip bound earlier stands in when the player itself reports none.
    engine::VideoClip* clip = player->clip() ? player->clip() : m_pAndroidBoundClip.get();
    if (!clip) return;
    if (!m_strAndroidPlayUrl.empty() && player->source() == engine::VideoSource::Url &&
        player->url() == m_strAndroidPlayUrl && m_pAndroidBoundClip.get() == clip)
        return;
    const std::string path = VideoAndroidLocalFile::GetLocalFilePath(clip);
    // The player keeps its present source and m_bVideoError stays as it was, so this failure alone
    // does not block later requests.
    if (path.empty()) {
        say("VideoPlayer local file failed: " + clip->name() + " original=" + clip->originalPath());
        return;
    }
    player->setSource(engine::VideoSource::Url);
    player->setUrl(path);
    m_pAndroidBoundClip = clip;
    m_strAndroidPlayUrl = path;
    say("VideoPlayer use local file: " + path);
}

void VideoPlayerControllerOfficial::Defer(std::function<void()> step) {
    engine::SceneObject* obj = sceneObject();
    if (!obj->activeInHierarchy()) {
        // Stored before the object is activated, so the first update after that finds the step.
        // Under an inactive parent the step waits until updates run.
        m_pNextFrameAction = std::move(step);
        obj->setActive(true);
        return;
    }
    // A visible object runs the new step now and drops a waiting one. If Prepare activates a
    // hidden object and Play follows at once, Prepare's step is dropped; nothing is lost, since
    // StartPlayStep prepares the player itself.
    m_pNextFrameAction = nullptr;
    step();
}

void VideoPlayerControllerOfficial::onUpdate() {
    if (!m_pNextFrameAction) return;
    // Taken out and the slot cleared before the call, because the step may cause a new step to be
    // stored, and clearing afterwards would wipe that one.
    const std::function<void()> step = std::move(m_pNextFrameAction);
    m_pNextFrameAction = nullptr;
    step();
}

void VideoPlayerControllerOfficial::SetPreparedCallback(LuaFn f) {
    onPreparedLua = std::move(f);
    if (m_bVideoError) videocb::callKept("VideoPlayer onPreparedLua", onPreparedLua, videoPlayer.get());
}

void VideoPlayerControllerOfficial::SetPlayedCallback(LuaFn f) {
    onPlayedLua = std::move(f);
    if (m_bVideoError) CallOnce(onPlayedLua, "VideoPlayer onPlayedLua");
}

void VideoPlayerControllerOfficial::SetToFramePausedCallback(LuaFn f) {
    // The log line must come before std::move, which may leave f empty.
    say(std::string("VideoPlayer SetToFramePausedCallback:") + (f ? "function" : "null"));
    onToFramePausedLua = std::move(f);
    if (m_bVideoError) CallOnce(onToFramePausedLua, "VideoPlayer onToFramePausedLua");
}

void VideoPlayerControllerOfficial::Prepare() {
    // Answered at once, so a script waiting for the prepared callback is not left hanging.
    if (m_bVideoError || !m_bInited) {
        CallOnce(onPreparedLua, "VideoPlayer onPreparedLua");
        return;
    }
    Defer([this] {
        say("VideoPlayer Prepare: " + ClipName());
        m_ePlayStatus = PlayStatus::None;
        ShowDisplay(false);
        if (engine::VideoPlayer* p = videoPlayer.get(); p && !p->isPrepared()) p->prepare();
    });
}

// Takes one of three ways. A prepared player already on the start frame plays now. A prepared one
// elsewhere seeks, and OnSeekCompleted queues the play. An unprepared one prepares, and
// OnPrepareCompleted queues the play without a seek: PlayFromToFrame(50, 80) then runs from where
// the player stands, hidden until frame 50 arrives.
void VideoPlayerControllerOfficial::StartPlayStep(const std::string& line, PlayStatus status) {
    say(line);
    m_ePlayStatus = status;
    engine::VideoPlayer* p = videoPlayer.get();
    if (!p) return;
    if (p->isPrepared()) {
        if (p->frame() == m_iFromFrame) {
            p->play();
        } else {
            ShowDisplay(false);
            p->pause();
            p->setFrame(m_iFromFrame);
        }
    } else {
        ShowDisplay(false);
        p->prepare();
    }
}

void VideoPlayerControllerOfficial::Play() {
    // m_bWaitPlayed refuses another play until this one's start frame has arrived or Pause or Stop
    // has cleared it.
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    m_bWaitPlayed = true;
    m_iFromFrame = 1;
    Defer([this] { StartPlayStep("VideoPlayer Play: " + ClipName(), PlayStatus::Playing); });
}

void VideoPlayerControllerOfficial::PlayToFrame(int32_t iFrame) {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    m_bWaitPlayed = true;
    // Targets below 2 all become 1: -5, 0 and 1 give 1, while 24 stays 24.
    m_iPausedFrame = iFrame < 2 ? 1 : iFrame;
    m_iFromFrame = 1;
    Defer([this] {
        StartPlayStep("VideoPlayer PlayToFrame: " + std::to_string(m_iPausedFrame) + " clip:" + ClipName(),
                      PlayStatus::PlayingToFrame);
    });
}

void VideoPlayerControllerOfficial::PlayFromToFrame(int32_t iFromFrame, int32_t iToFrame) {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    m_bWaitPlayed = true;
    m_iPausedFrame = std::max(iToFrame, 1);
    // The start is never after the target and never below 1: (10, 40) stays as it is, (40, 10)
    // starts and pauses at 10, and (-3, 0) gives 1 for both.
    m_iFromFrame = std::max(std::min(iFromFrame, iToFrame), 1);
    Defer([this] {
        StartPlayStep("VideoPlayer PlayFromToFrame: " + std::to_string(m_iFromFrame) + " to " +
                          std::to_string(m_iPausedFrame) + " clip:" + ClipName(),
                      PlayStatus::PlayingToFrame);
    });
}

void VideoPlayerControllerOfficial::PlayContinue() {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    // m_iFromFrame keeps the value of the last request and there is no seek. After
    // PlayFromToFrame(10, 40), a frame 41 is already past 10 and ends the wait at once.
    m_bWaitPlayed = true;
    Defer([this] {
        say("VideoPlayer PlayContinue: " + ClipName());
        m_ePlayStatus = PlayStatus::Playing;
        engine::VideoPlayer* p = videoPlayer.get();
        if (!p) return;
        if (p->isPrepared()) {
            p->play();
        } else {
            ShowDisplay(false);
            p->prepare();
        }
    });
}

// The status stays PlayingToFrame after the target frame has paused the player, so Stop still
// works then.
bool VideoPlayerControllerOfficial::CanAct() const {
    // A play still waiting for its next-frame step counts as asked for.
    return m_bInited && sceneObject()->activeInHierarchy() &&
           (m_ePlayStatus != PlayStatus::None || static_cast<bool>(m_pNextFrameAction));
}

void VideoPlayerControllerOfficial::Pause() {
    if (!CanAct()) return;
    say("VideoPlayer Pause: " + ClipName());
    // With the flag and the status cleared, a seek or prepare that completes later queues no play.
    // The callback slots are untouched, so an unanswered played callback waits for the next play.
    m_bWaitPlayed = false;
    m_ePlayStatus = PlayStatus::None;
    m_pNextFrameAction = nullptr;
    if (engine::VideoPlayer* p = videoPlayer.get()) p->pause();
}

void VideoPlayerControllerOfficial::Stop() {
    if (!CanAct()) return;
    say("VideoPlayer Stop: " + ClipName());
    m_bWaitPlayed = false;
    m_ePlayStatus = PlayStatus::None;
    ShowDisplay(false);
    m_pNextFrameAction = nullptr;
    if (engine::VideoPlayer* p = videoPlayer.get()) {
        p->pause();
        // This seek also ends in OnSeekCompleted, which ignores it while m_bWaitPlayed is false.
        p->setFrame(0);
    }
}

void VideoPlayerControllerOfficial::OnPrepareCompleted(engine::VideoPlayer* p) {
    say(std::string("VideoPlayer OnPrepareCompleted: m_ePlayStatus=") + StatusName(m_ePlayStatus) +
        " frame:" + std::to_string(p ? p->frame() : -1) + " clip:" + ClipName());
    videocb::callKept("VideoPlayer onPreparedLua", onPreparedLua, p);
    // Tested after the script callback, so a play or pause asked for inside it counts. The play()
    // itself is left to the next update instead of running inside the event.
    if (m_ePlayStatus != PlayStatus::None)
        m_pNextFrameAction = [this] {
            if (engine::VideoPlayer* v = videoPlayer.get()) v->play();
        };
}

void VideoPlayerControllerOfficial::OnFrameReady(engine::VideoPlayer* p, int64_t frame) {
    // The test is "at or past", because frames can be skipped: with target 24 and events for 22,
    // 23 and 26, the pause comes at 26.
    if (m_ePlayStatus == PlayStatus::PlayingToFrame && m_iPausedFrame >= 0 && frame >= m_iPausedFrame) {
        // Marks the target as used, so it fires once. It is cleared before the callback, which may
        // set a new target.
        m_iPausedFrame = -1;
        if (p) p->pause();
        CallOnce(onToFramePausedLua, "VideoPlayer onToFramePausedLua");
        say(std::string("VideoPlayer OnFrameReady1: m_ePlayStatus=") + StatusName(m_ePlayStatus) +
            " frame:" + std::to_string(frame) + " clip:" + ClipName());
    }
    if (m_bWaitPlayed && frame >= m_iFromFrame) {
        say(std::string("VideoPlayer OnFrameReady: m_ePlayStatus=") + StatusName(m_ePlayStatus) +
            " frame:" + std::to_string(frame) + " clip:" + ClipName());
        // Cleared before the callback, since a play asked for inside it would otherwise be
        // refused.
        m_bWaitPlayed = false;
        ShowDisplay(true);
        CallOnce(onPlayedLua, "VideoPlayer onPlayedLua");
    }
}

void VideoPlayerControllerOfficial::OnSeekCompleted(engine::VideoPlayer*) {
    if (!m_bWaitPlayed) return;
    m_pNextFrameAction = [this] {
        say("VideoPlayer OnSeekCompleted: " + ClipName());
        if (engine::VideoPlayer* v = videoPlayer.get()) v->play();
    };
}

void VideoPlayerControllerOfficial::OnErrorReceived(engine::VideoPlayer*, const std::string& message) {
    if (message.empty() || m_bVideoError) return;
    // No method here clears this flag. From now on plays are ignored, and Prepare and the callback
    // setters answer at once.
    m_bVideoError = true;
    say("VideoPlayer error: " + message);
    InvokeStatusCallbacks();
}

void VideoPlayerControllerOfficial::InvokeStatusCallbacks() {
    say(std::string("VideoPlayer InvokeStatusCallbacks: ") + StatusName(m_ePlayStatus));
    if (m_ePlayStatus == PlayStatus::PlayingToFrame) {
        // A play to a frame gets one answer: the paused callback if set, otherwise the played one.
        LuaFn* f = onToFramePausedLua ? &onToFramePausedLua : onPlayedLua ? &onPlayedLua : nullptr;
        if (f) {
            if (engine::VideoPlayer* p = videoPlayer.get()) p->pause();
            CallOnce(*f, "VideoPlayer status callback");
        }
    }
    if (m_ePlayStatus == PlayStatus::Playing) CallOnce(onPlayedLua, "VideoPlayer onPlayedLua");
}

void VideoPlayerControllerOfficial::onDestroy() {
    // subscribed_ is a raw pointer, so it is used only while the reference still yields the same
    // player.
    if (subscribed_ && videoPlayer.get() == subscribed_) {
        subscribed_->prepareCompleted.remove(hPrepared_);
        subscribed_->frameReady.remove(hFrame_);
        subscribed_->seekCompleted.remove(hSeek_);
        subscribed_->errorReceived.remove(hError_);
    }
    subscribed_ = nullptr;
    onPreparedLua.reset();
    onPlayedLua.reset();
    onToFramePausedLua.reset();
    m_pAndroidBoundClip = nullptr;
    m_strAndroidPlayUrl.clear();
}
