// The engine-player controllers: frame targets, the next-frame step, one-shot
// callbacks, the release after an error and the older cache's local file.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoAndroidLocalFile.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoPlayerController.h"
#include "PexaBase5/Video/VideoPlayerControllerOfficial.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Status = VideoPlayerControllerOfficial::PlayStatus;
// One engine step lasts as long as one frame of the 10 frames per second clip, so n steps move a
// running video about n frames.
constexpr double kFrame = 0.1;

// Holds a controller that is built but not initialised, so a test can still change the player or
// its clip before init(). The host is declared ahead of the object pointers because the
// constructor body creates the scene object inside a running engine.
class VideoOfficial : public ::testing::Test {
protected:
    VideoOfficial() {
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        VideoCandidates::s_env = {};
        // The lambda captures this fixture and reads dir at call time, so it may not outlive the
        // fixture; the destructor clears it while dir still exists.
        VideoCandidates::s_env.bundleRoot = [this] { return dir.str() + "/sd/assets"; };
        VideoAndroidLocalFile::ResetForTests();
        obj = engine::SceneObject::create("video");
        player = obj->add<engine::VideoPlayer>();
        // 1 s at 10 frames per second: frames 0..9.
        player->setClip(std::make_shared<engine::VideoClip>("boss", "Assets/Video/boss.mp4", 1.0, 10.0,
                                                            engine::SharedBytes{}));
        image = obj->add<engine::TextureImage>();
        ctrl = obj->add<VideoPlayerControllerOfficial>();
    }
    ~VideoOfficial() override {
        VideoCandidates::s_env = {};
        VideoAndroidLocalFile::ResetForTests();
    }
    // A callback that records its name and the frame it saw.
    VideoPlayerControllerOfficial::LuaFn rec(const std::string& name) {
        // The recorded number tells three cases apart: -9 means the callback got no player, -1 is
        // what the player reports after an error, and 0 or more is a real frame.
        return [this, name](engine::VideoPlayer* p) { calls.push_back(name + "@" + std::to_string(p ? p->frame() : -9)); };
    }
    // The callbacks go in before TryInit, so an answer given during set-up would be recorded too.
    // The played and paused ones are used up when they fire, so a test that asks twice sets them
    // again.
    void init() {
        ctrl->SetPreparedCallback(rec("prepared"));
        ctrl->SetPlayedCallback(rec("played"));
        ctrl->SetToFramePausedCallback(rec("paused"));
        ctrl->TryInit();
    }
    void frames(int n) { host.stepFrames(n, kFrame); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::EngineHost host;
    engine::SceneObject* obj = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::TextureImage* image = nullptr;
    VideoPlayerControllerOfficial* ctrl = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(VideoOfficial, TryInitHidesTheObjectAndSetsThePlayerUp) {
    // Starts from true so that the false below can only come from TryInit.
    player->playOnAwake = true;
    init();
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_TRUE(player->waitForFirstFrame);
    EXPECT_TRUE(player->sendFrameReadyEvents);
    // No cached file for this clip: it plays from the asset.
    EXPECT_EQ(log.count("VideoPlayer local file failed: boss original=Assets/Video/boss.mp4"), 1);
    EXPECT_EQ(player->source(), engine::VideoSource::VideoClip);
    // A second TryInit does nothing: the file lookup is not repeated, so the log count stays at 1.
    ctrl->TryInit();
    EXPECT_EQ(log.count("VideoPlayer local file failed"), 1);
}

// Both ends of a play are held to 1 or more, and the start never lies past the pause frame. A play
// from 50 to 20 starts and pauses at 20; for 3 to 0 the target rises to 1 and the start drops to
// it.
TEST_F(VideoOfficial, FrameTargetsAreClamped) {
    struct Case {
        std::function<void()> call;
        int32_t from, paused;
    };
    const std::vector<Case> cases = {
        {[&] { ctrl->PlayToFrame(0); }, 1, 1},          {[&] { ctrl->PlayToFrame(1); }, 1, 1},
        {[&] { ctrl->PlayToFrame(7); }, 1, 7},          {[&] { ctrl->PlayFromToFrame(50, 20); }, 20, 20},
        {[&] { ctrl->PlayFromToFrame(-5, 10); }, 1, 10}, {[&] { ctrl->PlayFromToFrame(3, 0); }, 1, 1},
    };
    init();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Drops the wait left by the case before, so that each call is taken as a new request. No
        // frame is stepped here: the clamped values are stored by the call itself.
        ctrl->m_bWaitPlayed = false;
        cases[i].call();
        EXPECT_EQ(ctrl->m_iFromFrame, cases[i].from) << i;
        EXPECT_EQ(ctrl->m_iPausedFrame, cases[i].paused) << i;
    }
}

// A play runs in two stages: the call shows the object and queues the rest, and the next engine
// step sets the status and writes the log line. The played answer waits until the video has
// reached frame 1, not frame 0.
TEST_F(VideoOfficial, PlayShowsTheObjectAndAnswersOnFrameOne) {
    init();
    ctrl->Play();
    EXPECT_TRUE(obj->activeSelf()) << "shown at once";
    EXPECT_EQ(ctrl->m_ePlayStatus, Status::None) << "the rest waits for the next frame";
    ctrl->Play();  // ignored: a play is outstanding
    frames(1);
    EXPECT_EQ(ctrl->m_ePlayStatus, Status::Playing);
    // One line for two calls shows that the second Play queued nothing.
    EXPECT_EQ(log.count("VideoPlayer Play: boss"), 1);
    frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepared@0", "played@1"}));
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(ctrl->m_bWaitPlayed);
    // The steps now add up to 17, or 1.7 s, which is longer than the 1 s clip, so running past the
    // end does not repeat an answer either.
    frames(12);
    EXPECT_EQ(calls.size(), 2u) << "each answer once";

    // A new prepare fires the prepared callback again: it stays set.
    ctrl->Stop();
    // Stop rewinds to frame 0, turns the picture off and resets the status.
    EXPECT_EQ(player->frame(), 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(ctrl->m_ePlayStatus, Status::None);
    ctrl->Stop();  // nothing asked for: nothing done, nothing logged
    EXPECT_EQ(log.count("VideoPlayer Stop"), 1);
}

// With 1 as the target, the pause and the played answer fall due on the same frame, which pins
// their order: paused first, then played.
TEST_F(VideoOfficial, PlayToFramePausesAtTheTargetAndAnswersItFirst) {
    init();
    ctrl->PlayToFrame(1);
    frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepared@0", "paused@1", "played@1"}));
    EXPECT_FALSE(player->isPlaying());
    // A pause frame of -1 means that no target is pending.
    EXPECT_EQ(ctrl->m_iPausedFrame, -1);
    EXPECT_EQ(ctrl->m_ePlayStatus, Status::PlayingToFrame) << "reaching the target leaves the status";

    calls.clear();
    // Both callbacks were used up by the first play, so the second one needs them again. The
    // prepared callback is still set but stays silent, since the player is already prepared.
    ctrl->SetPlayedCallback(rec("played"));
    ctrl->SetToFramePausedCallback(rec("paused"));
    ctrl->PlayFromToFrame(3, 6);  // prepared, at frame 1: seeks to 3 first
    frames(8);
    // The played answer waits for the seek to land: it reports 3, the requested start, and not
    // frame 1 where the player stood.
    EXPECT_EQ(calls, (std::vector<std::string>{"played@3", "paused@6"}));
    EXPECT_EQ(player->frame(), 6);
    EXPECT_EQ(log.count("VideoPlayer OnSeekCompleted: boss"), 1);
}

// Pause and Stop have to drop the queued next-frame action as well as the wait flag. If the action
// stayed, the following step would start a video the caller had just stopped.
TEST_F(VideoOfficial, PauseOrStopBeforeTheNextFrameStepKeepsTheVideoStopped) {
    init();
    for (bool stop : {false, true}) {
        ctrl->Play();
        ASSERT_TRUE(ctrl->m_pNextFrameAction);
        stop ? ctrl->Stop() : ctrl->Pause();
        EXPECT_FALSE(ctrl->m_pNextFrameAction) << stop;
        EXPECT_FALSE(ctrl->m_bWaitPlayed) << stop;
        frames(5);
        EXPECT_FALSE(player->isPlaying()) << stop;
        EXPECT_EQ(ctrl->m_ePlayStatus, Status::None) << stop;
        // Play has shown the object, so it is hidden again to give the second pass the same start
        // as the first.
        obj->setActive(false);
    }
    // Not even the prepared callback fired: preparing belongs to the queued action, which never
    // ran.
    EXPECT_TRUE(calls.empty());
    ctrl->Play();  // a new request is taken
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepared@0", "played@1"}));
}

// Once the player has failed, no frame will come to trigger an answer, so the controller releases
// its callers itself. Setting a callback in that state calls it on the spot.
TEST_F(VideoOfficial, AfterAnErrorEveryCallbackIsAnsweredAtOnce) {
    init();
    ctrl->Play();
    frames(1);
    player->injectError("decoder lost");
    frames(1);
    // The error arrives before the clip is prepared, and only the outstanding play is answered; -1
    // is the frame the failed player reports.
    EXPECT_EQ(calls, (std::vector<std::string>{"played@-1"}));
    EXPECT_TRUE(ctrl->m_bVideoError);
    EXPECT_EQ(log.count("VideoPlayer error: decoder lost"), 1);
    EXPECT_EQ(log.count("VideoPlayer InvokeStatusCallbacks: Playing"), 1);
    player->injectError("again");
    frames(1);
    EXPECT_EQ(log.count("VideoPlayer error"), 1) << "reported once";

    calls.clear();
    ctrl->SetPlayedCallback(rec("played"));
    ctrl->SetPreparedCallback(rec("prepared"));
    EXPECT_EQ(calls, (std::vector<std::string>{"played@-1", "prepared@-1"}));
    EXPECT_FALSE(ctrl->onPlayedLua) << "the played callback fires and clears";
    EXPECT_TRUE(ctrl->onPreparedLua) << "the prepared one fires and stays";
    ctrl->Play();
    ctrl->Prepare();  // answers once and clears
    ctrl->Prepare();
    // Two answers came from the setters and one from the first Prepare. Play adds none because its
    // callback is already cleared, and the second Prepare finds nothing left to call.
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(ctrl->onPreparedLua);
}

// Frame 8 is far off after one step, so the paused answer can only come from the error.
TEST_F(VideoOfficial, ATargetPlayInErrorReleasesTheTargetCallbackFirst) {
    init();
    ctrl->PlayToFrame(8);
    frames(1);
    player->injectError("gone");
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused@-1"}));
    EXPECT_TRUE(ctrl->onPlayedLua) << "only one of the two is taken";
}

// Without TryInit the controller holds no player, so Play is dropped without leaving a wait
// behind, while Prepare still answers its caller, passing null.
TEST_F(VideoOfficial, BeforeTryInitOnlyPrepareAnswers) {
    ctrl->SetPreparedCallback(rec("prepared"));
    ctrl->Play();
    ctrl->Prepare();
    EXPECT_EQ(calls, (std::vector<std::string>{"prepared@-9"})) << "no player found yet";
    EXPECT_FALSE(ctrl->m_bWaitPlayed);
}

// An exception from a callback stops at the controller: it is logged, the callback is cleared so
// that it cannot throw again, and playback goes on.
TEST_F(VideoOfficial, AFailingCallbackIsLoggedAndCleared) {
    init();
    ctrl->SetPlayedCallback([](engine::VideoPlayer*) { throw std::runtime_error("script broke"); });
    ctrl->Play();
    frames(5);
    EXPECT_EQ(log.count("exception: script broke"), 1);
    EXPECT_FALSE(ctrl->onPlayedLua);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoOfficial, TheOlderCachesLocalFileBecomesTheSource) {
    const std::string source = dir.str() + "/game/boss.mp4";
    std::filesystem::create_directories(dir.str() + "/game");
    // The duration of 1000 at 1000 units per second is 1 s, the same length the clip declares
    // below.
    const videotest::Mp4Bytes mp4 = videotest::simpleMp4(1000, 1000, 96);
    std::ofstream(source, std::ios::binary).write(reinterpret_cast<const char*>(mp4.data()), std::streamsize(mp4.size()));
    // The clip has to be replaced before init(), because TryInit is what looks for the local file
    // and picks the source.
    player->setClip(std::make_shared<engine::VideoClip>("boss", source, 1.0, 10.0, engine::SharedBytes{}));
    init();
    ASSERT_EQ(player->source(), engine::VideoSource::Url);
    EXPECT_TRUE(std::filesystem::exists(player->url()));
    EXPECT_NE(player->url().find("/vp_local/"), std::string::npos);
    EXPECT_EQ(log.count("VideoPlayer use local file: " + player->url()), 1);
    EXPECT_EQ(ctrl->m_strAndroidPlayUrl, player->url());
    ctrl->Play();
    frames(5);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "prepared@0");
    // Only the prefix is compared, as the exact frame of the played answer is left open here.
    EXPECT_EQ(calls[1].rfind("played@", 0), 0u);
}

// The plain controller passes the player's events straight on and keeps its callbacks, so each new
// play after a stop reports prepared and started again.
TEST(VideoPlain, EventsReachTheCallbacksWhichStaySet) {
    testsupport::LogCapture log;
    engine::EngineHost host;
    auto* obj = engine::SceneObject::create("video");
    // The object stays inactive until the callbacks are set, so no event can pass before someone
    // listens.
    obj->setActive(false);
    auto* player = obj->add<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->setClip(std::make_shared<engine::VideoClip>("c", "c.mp4", 0.3, 10.0, engine::SharedBytes{}));
    auto* ctrl = obj->add<VideoPlayerController>();
    std::vector<std::string> seen;
    ctrl->SetPreparedCallback([&](engine::VideoPlayer*) { seen.push_back("prepared"); });
    ctrl->SetStartedCallback([&](engine::VideoPlayer*) { seen.push_back("started"); });
    obj->setActive(true);
    player->play();
    // Five steps make 0.5 s, more than the 0.3 s clip needs.
    host.stepFrames(5, 0.1);
    player->stop();
    player->play();
    host.stepFrames(5, 0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"prepared", "started", "prepared", "started"}));
    // The callbacks refer to the local vector, so the object goes while that vector and the engine
    // host are still alive.
    engine::destroyNow(obj);
}
