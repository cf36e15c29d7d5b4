// The plug-in media player's controller: the cached file it binds, frames at
// 30 per second, the seek rule, finished and loop, and the idle close.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "PexaBase5/Video/VideoPlayerControllerPlugin.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Status = VideoPlayerControllerPlugin::PlayStatus;

// Gives each test its own sandbox with a real MP4 in it, outside the persistent folder, so that
// binding has to go through a cached copy. Members are destroyed after the destructor body, which
// has by then dropped the lambda that captures this fixture.
class VideoPlugin : public ::testing::Test {
protected:
    VideoPlugin() {
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        // The sandbox has to be set before the persistent folder is read, since that folder is
        // derived from it.
        engine::Platform::reset().setSandbox(dir.path());
        persistent = engine::Platform::current().app.persistentFolder().generic_string();
        fs::create_directories(persistent + "/assets");
        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [this] { return persistent + "/assets"; };
        VideoLocalFile::ResetForTests();
        // A 4 s clip the cache copies into its folder under the persistent data folder.
        source = dir.str() + "/game/intro.mp4";
        fs::create_directories(dir.str() + "/game");
        // The 4 s make 120 frames at 30 per second, which leaves room for the targets 30 and 60
        // used below.
        const videotest::Mp4Bytes mp4 = videotest::simpleMp4(1000, 4000, 96);
        std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(mp4.data()), std::streamsize(mp4.size()));
        obj = engine::SceneObject::create("video");
        player = obj->add<engine::MediaPlayer>();
        player->mediaPath = {source, engine::MediaPathType::AbsolutePathOrURL};
        display = obj->add<engine::MediaDisplay>();
        ctrl = obj->add<VideoPlayerControllerPlugin>();
    }
    ~VideoPlugin() override {
        VideoCandidates::s_env = {};
        VideoLocalFile::ResetForTests();
    }
    VideoPlayerControllerPlugin::LuaFn rec(const std::string& name) {
        // The frame comes from the controller and not from the player passed in, so a name@-1
        // entry shows what GetFrame answers in the error state.
        return [this, name](engine::MediaPlayer*) { calls.push_back(name + "@" + std::to_string(ctrl->GetFrame())); };
    }
    // The callbacks are set after TryInit on purpose: if set-up failed, each setter answers at
    // once, and the test without a cached file counts on those four answers.
    void init() {
        ctrl->TryInit();
        ctrl->SetPreparedCallback(rec("prepared"));
        ctrl->SetPlayedCallback(rec("played"));
        ctrl->SetToFramePausedCallback(rec("paused"));
        ctrl->SetPlayedFinishedCallback(rec("finished"));
    }
    void frames(int n, double dt = 0.1) { host.stepFrames(n, dt); }
    // Prepared and held at `frame`.
    void preparedAt(int64_t frame) {
        ctrl->Prepare();
        frames(2);
        // The seek goes to the player's control directly, past the controller, so it leaves no
        // request or wait flag in the controller.
        player->control()->seekToFrame(frame);
        frames(1);
        // Forgets the prepared answer, so a test sees only what its own request brings.
        calls.clear();
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::EngineHost host;
    std::string persistent, source;
    engine::SceneObject* obj = nullptr;
    engine::MediaPlayer* player = nullptr;
    engine::MediaDisplay* display = nullptr;
    VideoPlayerControllerPlugin* ctrl = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(VideoPlugin, CachedFilesAreBoundRelativeToThePersistentFolder) {
    std::string upper = persistent;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The same folder in capitals and with backslashes: the prefix is matched without regard to
    // case or slash direction, and the rest comes out with forward slashes.
    std::string back = upper + "/vp_local/x.mp4";
    std::replace(back.begin(), back.end(), '/', '\\');
    struct Case {
        std::string file;
        engine::MediaPath expected;
    };
    // Only a file below the folder becomes relative. The folder itself, with or without trailing
    // slashes, leaves no relative part and is kept as an absolute path, just like a file
    // elsewhere.
    for (const Case& c : {Case{back, {"vp_local/x.mp4", engine::MediaPathType::RelativeToPersistentDataFolder}},
                          Case{persistent, {persistent, engine::MediaPathType::AbsolutePathOrURL}},
                          Case{persistent + "//", {persistent + "//", engine::MediaPathType::AbsolutePathOrURL}},
                          Case{"/elsewhere/x.mp4", {"/elsewhere/x.mp4", engine::MediaPathType::AbsolutePathOrURL}}}) {
        EXPECT_EQ(VideoPlayerControllerPlugin::BuildMediaPath(c.file), c.expected) << c.file;
    }

    init();
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(display->enabled());
    EXPECT_FALSE(player->autoOpen);
    EXPECT_EQ(player->mediaPath.pathType, engine::MediaPathType::RelativeToPersistentDataFolder);
    // The bound file is the cache's copy, named after the stem of the source, and no longer the
    // source itself.
    EXPECT_EQ(player->mediaPath.path.rfind("vp_local/intro_", 0), 0u) << player->mediaPath.path;
    EXPECT_TRUE(fs::exists(player->resolvedFullPath()));
    EXPECT_EQ(ctrl->m_strOriginalMediaPath, source);
    EXPECT_EQ(ctrl->m_strClipName, player->resolvedFullPath());
    EXPECT_FALSE(ctrl->m_bVideoError);
}

// A failed lookup puts the controller in its error state during TryInit, so nobody is left waiting
// for a player that has nothing to open.
TEST_F(VideoPlugin, WithoutACachedFileEveryRequestAnswersAtOnce) {
    player->mediaPath = {dir.str() + "/missing.mp4", engine::MediaPathType::AbsolutePathOrURL};
    init();
    EXPECT_TRUE(ctrl->m_bVideoError);
    EXPECT_EQ(log.count("VideoPlayer local file failed: " + dir.str() + "/missing.mp4"), 1);
    // The order is that of the setters in init(), each answering as it is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"prepared@-1", "played@-1", "paused@-1", "finished@-1"}));
    EXPECT_FALSE(ctrl->onPlayedLua);
    ctrl->Play();
    // Play leaves no wait behind in the error state, as no later frame could end it.
    EXPECT_FALSE(ctrl->m_bWaitPlayed);
}

TEST_F(VideoPlugin, PlayOpensTheMediaAndAnswersOnTheFirstPoll) {
    init();
    ctrl->Play();
    EXPECT_TRUE(obj->activeSelf());
    // The object is shown at once, but opening the media takes engine steps, so the request first
    // waits for the prepare.
    EXPECT_TRUE(ctrl->m_bWaitPrepared);
    frames(3);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "prepared@0");
    EXPECT_EQ(calls[1].rfind("played@", 0), 0u);
    EXPECT_TRUE(display->enabled());
    EXPECT_EQ(log.count("VideoPlayer OnFirstFrameReady: " + ctrl->m_strClipName), 1);
}

// Play starts from frame 0 and seeks only when the current frame is two or more away. At frame 1
// the distance is 1 and it plays on; at frame 2 it is 2 and it goes back first.
TEST_F(VideoPlugin, PlayAtFrameOnePlaysOnAndAtFrameTwoSeeksBack) {
    init();
    preparedAt(1);
    ctrl->Play();
    EXPECT_FALSE(ctrl->m_bWaitSeeked) << "|1 - 0| < 2";
    EXPECT_TRUE(player->control()->isPlaying() || player->isReady());
    // Ends the first request, so that the second Play is taken as a new one.
    ctrl->Pause();
    preparedAt(2);
    ctrl->Play();
    EXPECT_TRUE(ctrl->m_bWaitSeeked);
    // The picture is off while the seek is outstanding.
    EXPECT_FALSE(display->enabled());
    frames(1);
    EXPECT_FALSE(ctrl->m_bWaitSeeked);
    EXPECT_EQ(log.count("VideoPlayer OnSeekCompleted: m_bWaitPlayed"), 1);
    frames(2);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind("played@", 0), 0u);
}

TEST_F(VideoPlugin, PlayToFrameSixtyPausesAtTwoSeconds) {
    init();
    ctrl->PlayToFrame(60);
    // At most 80 steps of 0.05 s, or 4 s in all. The loop ends on the step that brings the third
    // answer, so the checks below see the player as it was paused.
    for (int i = 0; i < 80 && calls.size() < 3; ++i) frames(1, 0.05);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], "paused@60");
    // Frame 60 at 30 per second is 2.0 s. The tight tolerance shows that the pause lands on the
    // target and not up to a step of 0.05 s behind it.
    EXPECT_NEAR(player->control()->currentTime(), 2.0, 1e-6);
    EXPECT_TRUE(player->control()->isPaused());
    EXPECT_EQ(ctrl->m_iPausedFrame, -1);
}

TEST_F(VideoPlugin, FinishedCallbackAndLoop) {
    init();
    ctrl->Loop(true);
    EXPECT_TRUE(player->loop);
    // Looping is turned off again so that the play below reaches a real end.
    ctrl->Loop(false);
    ctrl->Play();
    // Fifty steps of 0.1 s make 5 s, enough for the 4 s clip to end and report it once.
    frames(50);
    EXPECT_EQ(log.count("VideoPlayer OnPlayedFinished"), 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind("finished@", 0), 0u);
}

// Close turns the picture off at once but puts off the costly part: the media is unloaded after
// three idle steps and the object is hidden after three more. A request in between cancels both.
TEST_F(VideoPlugin, CloseUnloadsAfterThreeIdleFramesUnlessARequestComes) {
    init();
    ctrl->Play();
    frames(3);
    ctrl->Close();
    EXPECT_TRUE(ctrl->m_bClosed);
    EXPECT_FALSE(display->enabled());
    frames(2);
    ctrl->Play();  // within three frames: the media stays
    // Six steps would have been enough for both the unload and the hiding if the Play had not
    // cancelled them.
    frames(6);
    EXPECT_TRUE(player->isOpened());
    EXPECT_TRUE(obj->activeSelf());

    ctrl->Close();
    frames(3);
    EXPECT_FALSE(player->isOpened()) << "unloaded after three frames";
    EXPECT_TRUE(obj->activeSelf());
    frames(3);
    EXPECT_FALSE(obj->activeSelf()) << "hidden three frames later";
}

// With the controller disabled, Close does not rely on later steps: the unload and the hiding are
// both done when the call returns.
TEST_F(VideoPlugin, CloseWhileTheControllerIsDisabledUnloadsAtOnce) {
    init();
    ctrl->Play();
    frames(3);
    ctrl->setEnabled(false);
    ctrl->Close();
    EXPECT_FALSE(player->isOpened());
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(VideoPlugin, PauseWithNothingAskedStillPausesAndLogs) {
    init();
    preparedAt(0);
    ctrl->Pause();
    EXPECT_EQ(log.count("VideoPlayer Pause: " + ctrl->m_strClipName), 1);
    ctrl->PlayToFrame(30);
    frames(1);
    // The media is closed on the player itself, behind the controller's back; IsPrepared reflects
    // that, so it does not rest on an earlier prepare alone.
    player->closeMedia();
    EXPECT_FALSE(ctrl->IsPrepared());
}
