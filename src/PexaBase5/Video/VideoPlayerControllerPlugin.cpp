/*
 * Plays a media file through a player that reports time instead of frames, so onUpdate polls
 * GetFrame to find the start and target frames. A play request sets m_bWaitPlayed and the status,
 * then StartPlay plays, seeks or opens the media; OnMediaEvent carries on when the player is ready
 * or the seek is done. The wait flags keep onUpdate from judging a position that is not valid yet.
 * Close ends in IdleRoutine, which releases the media some frames later, and each new prepare or
 * play request stops that routine first. TryInit must run before the requests.
 */
#include "PexaBase5/Video/VideoPlayerControllerPlugin.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "PexaBase5/Video/VideoCallbacks.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"

namespace {

// Normal progress goes through the error log here too, so an entry does not by itself mean a
// failure.
void say(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
    LogManager::getInst()->LogError(text, at);
}

const char* statusName(VideoPlayerControllerPlugin::PlayStatus s) {
    switch (s) {
        case VideoPlayerControllerPlugin::PlayStatus::Playing: return "Playing";
        case VideoPlayerControllerPlugin::PlayStatus::PlayingToFrame: return "PlayingToFrame";
        default: return "None";
    }
}

// Gives both paths the same separators, so that BuildMediaPath can compare them as text.
std::string slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

int64_t VideoPlayerControllerPlugin::GetFrame() const {
    engine::MediaPlayer* p = mediaPlayer.get();
    engine::MediaControl* c = p ? p->control() : nullptr;
    if (!c) return -1;
    // Frames are counted at a fixed 30 per unit of currentTime(), whatever the clip's own rate:
    // 1.5 gives 45 and 0.99 gives 29.
    return static_cast<int64_t>(std::floor(c->currentTime() * 30.0));
}

bool VideoPlayerControllerPlugin::IsPrepared() const {
    engine::MediaPlayer* p = mediaPlayer.get();
    engine::MediaControl* c = p ? p->control() : nullptr;
    // Close leaves the media open until IdleRoutine closes it, so canPlay() may still hold.
    // Testing m_bClosed makes a play in that time go through OpenMedia, which also adds the event
    // listener again.
    return c && c->canPlay() && !m_bClosed;
}

void VideoPlayerControllerPlugin::ShowDisplay(bool show) {
    if (engine::MediaDisplay* d = displayView.get()) d->setEnabled(show);
}

void VideoPlayerControllerPlugin::CallOnce(LuaFn& f, const char* where) {
    videocb::callOnce(where, f, mediaPlayer.get());
}

void VideoPlayerControllerPlugin::SetCallback(LuaFn& slot, LuaFn f, const char* where) {
    slot = std::move(f);
    // After an error no event will answer a new callback, so it is answered on the spot.
    if (m_bVideoError) CallOnce(slot, where);
}

void VideoPlayerControllerPlugin::SetPreparedCallback(LuaFn f) {
    SetCallback(onPreparedLua, std::move(f), "VideoPlayer onPreparedLua");
}
void VideoPlayerControllerPlugin::SetPlayedCallback(LuaFn f) {
    SetCallback(onPlayedLua, std::move(f), "VideoPlayer onPlayedLua");
}
void VideoPlayerControllerPlugin::SetToFramePausedCallback(LuaFn f) {
    SetCallback(onToFramePausedLua, std::move(f), "VideoPlayer onToFramePausedLua");
}
void VideoPlayerControllerPlugin::SetPlayedFinishedCallback(LuaFn f) {
    SetCallback(onPlayedFinishedLua, std::move(f), "VideoPlayer onPlayedFinishedLua");
}

void VideoPlayerControllerPlugin::TryInit() {
    if (m_bInited) return;
    m_bInited = true;
    mediaPlayer = sceneObject()->get<engine::MediaPlayer>();
    displayView = sceneObject()->get<engine::MediaDisplay>();
    engine::MediaPlayer* p = mediaPlayer.get();
    if (p) {
        // Opening and starting are left to OpenMedia and the play calls, so both are switched off
        // before the object is shown again.
        p->autoOpen = false;
        p->autoStart = false;
    }
    sceneObject()->setActive(false);
    ShowDisplay(false);
    if (p) p->setEnabled(true);
    setEnabled(true);
    engine::Ref<VideoPlayerControllerPlugin> self(this);
    // Kept in a member because Close and onDestroy must hand the same listener to removeListener.
    handler_ = [self](engine::MediaPlayer* mp, engine::MediaEventType type, engine::MediaErrorCode code) {
        if (self) self->OnMediaEvent(mp, type, code);
    };
    if (p) p->events().addListener(handler_);
    BindLocalFile();
}

// A file whose path starts with the persistent folder becomes relative to it: with the folder
// /data/files, /data/files/video/a.mp4 gives video/a.mp4. Other paths stay whole.
engine::MediaPath VideoPlayerControllerPlugin::BuildMediaPath(const std::string& localFile) {
    const std::string path = slashes(localFile);
    const std::string persistent = slashes(engine::Platform::current().app.persistentFolder().generic_string());
    if (!persistent.empty() && path.size() >= persistent.size() &&
        VideoKeys::EqualsIgnoreCase(path.substr(0, persistent.size()), persistent)) {
        std::string rest = path.substr(persistent.size());
        // Strips the leading slashes. If nothing else is left, the rest is empty and the whole
        // path is used below.
        rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
        if (!rest.empty()) return {rest, engine::MediaPathType::RelativeToPersistentDataFolder};
    }
    return {path, engine::MediaPathType::AbsolutePathOrURL};
}

void VideoPlayerControllerPlugin::BindLocalFile() {
    engine::MediaPlayer* p = mediaPlayer.get();
    if (!p) return;
    // The original path is remembered once, because mediaPath is overwritten below and would later
    // give the local file instead. The player's own path comes before the reference for the
    // current platform.
    if (m_strOriginalMediaPath.empty()) {
        if (!p->mediaPath.path.empty()) {
            m_strOriginalMediaPath = p->mediaPath.path;
        } else if (auto it = p->mediaReferences.find(engine::Platform::current().app.platform);
                   it != p->mediaReferences.end()) {
            m_strOriginalMediaPath = it->second.path;
        }
    }
    if (m_strOriginalMediaPath.empty()) return;
    const std::string local = VideoLocalFile::GetLocalFilePath(m_strOriginalMediaPath);
    std::error_code ec;
    // This overload reports a file system failure through ec instead of throwing, and the failure
    // then counts as a missing file.
    if (local.empty() || !std::filesystem::is_regular_file(local, ec)) {
        say("VideoPlayer local file failed: " + m_strOriginalMediaPath);
        // Set without OnErrorReceived, so no callback runs here; plays are ignored from now on and
        // callbacks set later are answered at once.
        m_bVideoError = true;
        return;
    }
    const engine::MediaPath media = BuildMediaPath(local);
    if (!m_strPlayUrl.empty() && p->mediaSource == engine::MediaSource::Path && p->mediaPath == media) return;
    p->mediaSource = engine::MediaSource::Path;
    p->mediaPath = media;
    m_strPlayUrl = media.path;
    m_strClipName = p->resolvedFullPath();
}

void VideoPlayerControllerPlugin::OnMediaEvent(engine::MediaPlayer*, engine::MediaEventType type,
                                               engine::MediaErrorCode code) {
    switch (type) {
        case engine::MediaEventType::ReadyToPlay: OnPrepareCompleted(); break;
        case engine::MediaEventType::FirstFrameReady:
            say("VideoPlayer OnFirstFrameReady: " + m_strClipName);
            // Opens the polling in onUpdate, which OpenMedia had shut until the new media has a
            // frame.
            m_bCanUpdateFrame = true;
            break;
        case engine::MediaEventType::FinishedPlaying:
            say("VideoPlayer OnPlayedFinished: " + m_strClipName);
            CallOnce(onPlayedFinishedLua, "VideoPlayer onPlayedFinishedLua");
            break;
        case engine::MediaEventType::Error:
            if (code != engine::MediaErrorCode::None) OnErrorReceived(engine::mediaErrorCodeName(code));
            break;
        case engine::MediaEventType::FinishedSeeking:
            // Cleared for each finished seek, but play() follows only while a play is waiting; the
            // seek to 0 made by Stop starts nothing.
            m_bWaitSeeked = false;
            if (m_bWaitPlayed) {
                say("VideoPlayer OnSeekCompleted: m_bWaitPlayed");
                if (engine::MediaPlayer* p = mediaPlayer.get()) p->play();
            }
            break;
        default: break;
    }
}

void VideoPlayerControllerPlugin::OnPrepareCompleted() {
    m_bWaitPrepared = false;
    say(std::string("VideoPlayer OnPrepareCompleted: m_ePlayStatus=") + statusName(m_ePlayStatus) +
        " frame:" + std::to_string(GetFrame()) + " clip:" + m_strClipName);
    CallOnce(onPreparedLua, "VideoPlayer onPreparedLua");
    // Tested after the callback, so a play asked for inside it counts. There is no seek to
    // m_iFromFrame: a clip that had to be opened first stays hidden until polling reaches that
    // frame.
    if (m_ePlayStatus != PlayStatus::None)
        if (engine::MediaPlayer* p = mediaPlayer.get()) p->play();
}

void VideoPlayerControllerPlugin::onUpdate() {
    // While a seek is under way the player may still report its old position. Going back from
    // frame 60 to play 10 to 20, a reading of 60 would pass for the target 20 and pause at once.
    if (m_bWaitSeeked || m_bWaitPrepared || m_bClosed || !m_bCanUpdateFrame) return;
    const int64_t n = GetFrame();
    // Polling can step over a frame, hence "at or past" and not "equal".
    if (m_ePlayStatus == PlayStatus::PlayingToFrame && m_iPausedFrame >= 0 && n >= m_iPausedFrame) {
        // Uses the target up before the callback, which may set a new one.
        m_iPausedFrame = -1;
        if (engine::MediaPlayer* p = mediaPlayer.get()) p->pause();
        say(std::string("VideoPlayer OnFrameReady1: m_ePlayStatus=") + statusName(m_ePlayStatus) +
            " frame:" + std::to_string(n) + " clip:" + m_strClipName);
        CallOnce(onToFramePausedLua, "VideoPlayer onToFramePausedLua");
    }
    if (m_bWaitPlayed && n >= m_iFromFrame) {
        say(std::string("VideoPlayer OnFrameReady: m_ePlayStatus=") + statusName(m_ePlayStatus) +
            " frame:" + std::to_string(n) + " clip:" + m_strClipName);
        // Cleared first, so the played callback can ask for the next play.
        m_bWaitPlayed = false;
        ShowDisplay(true);
        CallOnce(onPlayedLua, "VideoPlayer onPlayedLua");
    }
}

void VideoPlayerControllerPlugin::OpenMedia() {
    engine::MediaPlayer* p = mediaPlayer.get();
    if (!p) return;
    // Close removed the listener, so it has to be back before openMedia or the ready event would
    // be missed.
    p->events().addListener(handler_);
    // The flags are set before openMedia, so an event raised during the call is not overwritten
    // afterwards.
    m_bWaitPrepared = true;
    ShowDisplay(false);
    m_bCanUpdateFrame = false;
    m_bClosed = false;
    p->openMedia(false);
}

void VideoPlayerControllerPlugin::Prepare() {
    if (m_bVideoError || !m_bInited) {
        CallOnce(onPreparedLua, "VideoPlayer onPreparedLua");
        return;
    }
    // A closing routine still running would close the media and hide the object under the new
    // request.
    StopIdle();
    sceneObject()->setActive(true);
    m_ePlayStatus = PlayStatus::None;
    if (!IsPrepared()) OpenMedia();
}

void VideoPlayerControllerPlugin::StartPlay(PlayStatus status) {
    sceneObject()->setActive(true);
    // Set before the media is opened, because OnPrepareCompleted plays only when the status is not
    // None.
    m_ePlayStatus = status;
    engine::MediaPlayer* p = mediaPlayer.get();
    if (!IsPrepared()) {
        OpenMedia();
        return;
    }
    // One frame of difference counts as being there, as the frame is rounded down from a time: for
    // start frame 10, positions 9 to 11 play at once and 12 seeks. p needs no null test, since
    // IsPrepared has shown that player and control exist.
    if (std::llabs(GetFrame() - m_iFromFrame) < 2) {
        p->play();
    } else {
        // Must precede the seek, whose finished event clears it.
        m_bWaitSeeked = true;
        ShowDisplay(false);
        p->pause();
        p->control()->seekToFrame(m_iFromFrame);
    }
}

void VideoPlayerControllerPlugin::Play() {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    StopIdle();
    m_bWaitPlayed = true;
    m_iFromFrame = 0;
    StartPlay(PlayStatus::Playing);
}

void VideoPlayerControllerPlugin::PlayToFrame(int32_t iFrame) {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    StopIdle();
    m_bWaitPlayed = true;
    // The target is at least 1, while the start below is 0, so the target always lies after the
    // start.
    m_iPausedFrame = iFrame < 2 ? 1 : iFrame;
    m_iFromFrame = 0;
    say("VideoPlayer PlayToFrame: " + std::to_string(m_iPausedFrame) + " clip:" + m_strClipName);
    StartPlay(PlayStatus::PlayingToFrame);
}

void VideoPlayerControllerPlugin::PlayFromToFrame(int32_t iFromFrame, int32_t iToFrame) {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    StopIdle();
    m_bWaitPlayed = true;
    m_iPausedFrame = std::max(iToFrame, 1);
    // With (90, 30) both start and target become 30; one update can then pause, call the paused
    // callback and after it the played one.
    m_iFromFrame = std::max(std::min(iFromFrame, iToFrame), 1);
    StartPlay(PlayStatus::PlayingToFrame);
}

void VideoPlayerControllerPlugin::PlayContinue() {
    if (m_bVideoError || m_bWaitPlayed || !m_bInited) return;
    StopIdle();
    m_bWaitPlayed = true;
    sceneObject()->setActive(true);
    m_ePlayStatus = PlayStatus::Playing;
    // No seek is made and m_iFromFrame keeps its last value, so playback goes on from the present
    // position.
    if (IsPrepared()) mediaPlayer->play();
    else OpenMedia();
}

// Before TryInit the value is ignored and not remembered.
void VideoPlayerControllerPlugin::Loop(bool bLoop) {
    if (m_bInited)
        if (engine::MediaPlayer* p = mediaPlayer.get()) p->loop = bLoop;
}

bool VideoPlayerControllerPlugin::CanAct() const { return m_bInited && sceneObject()->activeSelf(); }

void VideoPlayerControllerPlugin::Pause() {
    if (!CanAct()) return;
    say("VideoPlayer Pause: " + m_strClipName);
    // With the flag and the status cleared, a seek or an opening that finishes later does not
    // start playback.
    m_bWaitPlayed = false;
    m_ePlayStatus = PlayStatus::None;
    if (engine::MediaPlayer* p = mediaPlayer.get()) p->pause();
}

void VideoPlayerControllerPlugin::Stop() {
    if (!CanAct()) return;
    say("VideoPlayer Stop: " + m_strClipName);
    m_bWaitPlayed = false;
    m_ePlayStatus = PlayStatus::None;
    ShowDisplay(false);
    if (engine::MediaPlayer* p = mediaPlayer.get()) {
        p->stop();
        if (engine::MediaControl* c = p->control()) c->seekToFrame(0);
    }
}

void VideoPlayerControllerPlugin::Close() {
    if (!CanAct()) return;
    say("VideoPlayer Close: " + m_strClipName);
    // The listener is removed below, so no event will clear these waits; they have to be reset by
    // hand.
    m_bWaitPlayed = m_bWaitSeeked = m_bWaitPrepared = m_bCanUpdateFrame = false;
    m_bClosed = true;
    m_ePlayStatus = PlayStatus::None;
    m_iPausedFrame = -1;
    ShowDisplay(false);
    engine::MediaPlayer* p = mediaPlayer.get();
    if (p) {
        p->pause();
        p->events().removeListener(handler_);
    }
    // The object stays active during the idle wait, so Close can be called again; the old routine
    // is stopped and the count starts anew.
    StopIdle();
    if (!sceneObject()->activeSelf()) return;
    // The object's own switch can be on while this component is not running. The routine is not
    // started then; closing and hiding are done here at once.
    if (!isActiveAndEnabled()) {
        if (p) p->closeMedia();
        sceneObject()->setActive(false);
        return;
    }
    m_pIdleRoutine = startTask(IdleRoutine());
}

// Waits kIdleFrames frames, closes the media, waits as many again and then hides the object. The
// status is tested after each wait, so a play that has begun is not cut off.
engine::Task VideoPlayerControllerPlugin::IdleRoutine() {
    for (int i = 0; i < kIdleFrames; ++i) co_await engine::endOfFrame();
    if (m_ePlayStatus != PlayStatus::None) co_return;
    if (engine::MediaPlayer* p = mediaPlayer.get()) p->closeMedia();
    for (int i = 0; i < kIdleFrames; ++i) co_await engine::endOfFrame();
    // Cleared before the object is hidden, so a StopIdle caused by that finds nothing to stop
    // while the routine ends by itself.
    m_pIdleRoutine = {};
    if (m_ePlayStatus == PlayStatus::None) {
        ShowDisplay(false);
        sceneObject()->setActive(false);
    }
}

void VideoPlayerControllerPlugin::StopIdle() {
    if (isTaskRunning(m_pIdleRoutine)) stopTask(m_pIdleRoutine);
    m_pIdleRoutine = {};
}

void VideoPlayerControllerPlugin::OnErrorReceived(const std::string& message) {
    // Only the first error is handled, since no method here clears m_bVideoError.
    if (message.empty() || m_bVideoError) return;
    m_bVideoError = true;
    say("VideoPlayer error: " + message);
    say(std::string("VideoPlayer InvokeStatusCallbacks: ") + statusName(m_ePlayStatus));
    if (m_ePlayStatus == PlayStatus::PlayingToFrame) {
        // One answer per request: the paused callback if set, otherwise the played one. The
        // pointer leads to the slot itself, which CallOnce takes by reference.
        LuaFn* f = onToFramePausedLua ? &onToFramePausedLua : onPlayedLua ? &onPlayedLua : nullptr;
        if (f) {
            if (engine::MediaPlayer* p = mediaPlayer.get()) p->pause();
            CallOnce(*f, "VideoPlayer status callback");
        }
    }
    if (m_ePlayStatus == PlayStatus::Playing) CallOnce(onPlayedLua, "VideoPlayer onPlayedLua");
}

void VideoPlayerControllerPlugin::onDestroy() {
    // The idle routine uses the player and the scene object, so it is stopped before the rest is
    // taken down.
    StopIdle();
    if (engine::MediaPlayer* p = mediaPlayer.get()) p->events().removeListener(handler_);
    onPreparedLua.reset();
    onPlayedLua.reset();
    onToFramePausedLua.reset();
    onPlayedFinishedLua.reset();
    m_strClipName.clear();
    m_strOriginalMediaPath.clear();
    m_strPlayUrl.clear();
}
