/*
 * Plays a generated two-second movie from a temporary folder and checks the player's events, times
 * and error reports. Opening, seeking and playback are requested by a call, but their events
 * mostly arrive during later host steps, so the tests advance the clock in steps of 0.1 s before
 * comparing. The fixture's handler turns its player's events into text lines in one shared list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Mp4Bytes.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/video/MediaPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        // Comes before the persistent folder is looked up, so the movie is written below the
        // temporary directory.
        Platform::current().setSandbox(dir.path());
        auto file = Platform::current().app.persistentFolder() / "video" / "intro.mp4";
        // An output stream creates the file but not its missing folders.
        std::filesystem::create_directories(file.parent_path());
        auto bytes = mp4test::movie();  // 2 s, 48 frames
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a player opens it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        obj = SceneObject::create("media");
        // Activation is what triggers auto-open, so the object stays inactive until autoOpen is
        // off and the handler is attached.
        obj->setActive(false);
        player = obj->add<MediaPlayer>();
        player->autoOpen = false;
        handler = [this](MediaPlayer*, MediaEventType t, MediaErrorCode c) {
            std::string line = mediaEventTypeName(t);
            // Only failures carry a code, so a normal event is just its name and an error reads
            // like "Error LoadFailed".
            if (c != MediaErrorCode::None) line += std::string(" ") + mediaErrorCodeName(c);
            events.push_back(line);
        };
        player->events().addListener(handler);
        player->events().addListener(handler);  // twice: no effect
        obj->setActive(true);
    }
    void TearDown() override { log::setStderrEnabled(true); }

    // Declared before the host and so destroyed after it: the folder outlives the engine that
    // reads from it.
    testsupport::TempDir dir{"media"};
    EngineHost host;
    SceneObject* obj = nullptr;
    MediaPlayer* player = nullptr;
    MediaEventHandler handler;
    std::vector<std::string> events;
};

TEST_F(MediaPlayerTest, OpensPlaysAndFinishesWithItsEventsInOrder) {
    EXPECT_EQ(player->control(), nullptr);
    EXPECT_TRUE(player->openMedia(MediaPath{"video/intro.mp4", MediaPathType::RelativeToPersistentDataFolder}, true));
    EXPECT_EQ(player->resolvedFullPath(), (Platform::current().app.persistentFolder() / "video/intro.mp4").string());
    ASSERT_NE(player->control(), nullptr);
    // Opening only starts the load; the media becomes playable in the next step.
    EXPECT_FALSE(player->control()->canPlay());
    host.step(0.1);
    EXPECT_TRUE(player->control()->canPlay());
    EXPECT_DOUBLE_EQ(player->duration(), 2.0);
    host.step(0.1);
    // 20 steps of 0.1 s cover the whole movie, and the time then rests at the duration.
    host.stepFrames(20, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "FirstFrameReady", "Started",
                                                "FinishedPlaying"}));
    EXPECT_TRUE(player->control()->isFinished());
    EXPECT_DOUBLE_EQ(player->control()->currentTime(), 2.0);
}

TEST_F(MediaPlayerTest, SeeksClampAndReportFinishedSeeking) {
    player->openMedia(MediaPath{"video/intro.mp4", MediaPathType::RelativeToPersistentDataFolder}, false);
    host.step(0.1);
    events.clear();
    player->control()->seekToFrame(30);  // 30 frames a second
    EXPECT_DOUBLE_EQ(player->control()->currentTime(), 1.0);
    // Beyond the last frame, so the position is held at the duration of 2 s, just as the negative
    // seek below is held at 0.
    player->control()->seekToFrame(600);
    EXPECT_DOUBLE_EQ(player->control()->currentTime(), 2.0);
    player->control()->seek(-5);
    EXPECT_DOUBLE_EQ(player->control()->currentTime(), 0.0);
    host.step(0.1);
    // The position changes at once, but the event waits for the step, and three seeks before one
    // step are reported together.
    EXPECT_EQ(events, (std::vector<std::string>{"FinishedSeeking"}));
    player->loop = true;
    player->play();
    host.stepFrames(26, 0.1);  // Started, then 2.5 s: wraps without an event
    EXPECT_EQ(events.back(), "Started");
    EXPECT_NEAR(player->control()->currentTime(), 0.5, 1e-9);
}

TEST_F(MediaPlayerTest, FilesThatAreNotMp4AndMissingFilesFailToLoad) {
    auto bad = Platform::current().app.persistentFolder() / "video" / "bad.mp4";
    std::ofstream(bad) << "<html>not a movie</html>";
    for (const char* name : {"video/bad.mp4", "video/missing.mp4"}) {
        events.clear();
        player->mediaPath = MediaPath{name, MediaPathType::RelativeToPersistentDataFolder};
        // True only says that the path was accepted. A missing or unreadable file shows up
        // afterwards as an error event.
        EXPECT_TRUE(player->openMedia(true));
        host.stepFrames(2, 0.1);
        EXPECT_EQ(events, (std::vector<std::string>{"Error LoadFailed"})) << name;
        EXPECT_FALSE(player->control()->canPlay());
    }
    // An empty path is refused at once, through the return value.
    EXPECT_FALSE(player->openMedia(MediaPath{}, true));
}

TEST_F(MediaPlayerTest, AutoOpenAutoStartCloseAndPlatformReferences) {
    auto* other = SceneObject::create("other");
    other->setActive(false);
    auto* p = other->add<MediaPlayer>();
    p->mediaSource = MediaSource::Reference;
    // Names a file that was not written, so the successful events below show that the "android"
    // entry was picked.
    p->mediaReferences["default"] = MediaPath{"nothing.mp4", MediaPathType::RelativeToPersistentDataFolder};
    p->mediaReferences["android"] = MediaPath{"video/intro.mp4", MediaPathType::RelativeToPersistentDataFolder};
    std::vector<std::string> seen;
    p->events().addListener([&](MediaPlayer*, MediaEventType t, MediaErrorCode) { seen.push_back(mediaEventTypeName(t)); });
    other->setActive(true);  // auto-open with auto-start
    host.stepFrames(2, 0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "FirstFrameReady", "Started"}));
    // The closing event is sent inside this call, without a step, and the control is gone
    // afterwards.
    p->closeMedia();
    EXPECT_EQ(seen.back(), "Closing");
    EXPECT_EQ(p->control(), nullptr);

    player->events().removeListener(handler);
    // One removal is enough, because adding the same handler twice in SetUp registered it once.
    EXPECT_EQ(player->events().listenerCount(), 0);
}

}  // namespace
