#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Mp4Bytes.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A 0.5 s clip at 10 frames per second: frames 0..4.
std::shared_ptr<VideoClip> clipOf(double length = 0.5, double rate = 10) {
    return std::make_shared<VideoClip>("boss", "bundles/video/boss/boss.mp4", length, rate, SharedBytes{});
}

struct Trace {
    std::vector<std::string> events;
    void attach(VideoPlayer& p) {
        p.prepareCompleted.add([this](VideoPlayer*) { events.push_back("prepared"); });
        p.started.add([this](VideoPlayer*) { events.push_back("started"); });
        p.frameReady.add([this](VideoPlayer*, int64_t f) { events.push_back("frame " + std::to_string(f)); });
        p.seekCompleted.add([this](VideoPlayer* v) { events.push_back("seeked " + std::to_string(v->frame())); });
        p.errorReceived.add([this](VideoPlayer*, std::string m) { events.push_back("error " + m); });
        p.loopPointReached.add([this](VideoPlayer*) { events.push_back("loop point"); });
    }
};

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        obj = SceneObject::create("video");
        obj->setActive(false);
        player = obj->add<VideoPlayer>();
        player->playOnAwake = false;
        player->sendFrameReadyEvents = true;
        trace.attach(*player);
        obj->setActive(true);
    }
    void TearDown() override { log::setStderrEnabled(true); }

    EngineHost host;
    SceneObject* obj = nullptr;
    VideoPlayer* player = nullptr;
    Trace trace;
};

TEST_F(VideoPlayerTest, PreparedThenStartedThenFramesThenLoopPoint) {
    player->setClip(clipOf());
    player->play();  // prepares first
    EXPECT_FALSE(player->isPrepared());
    host.step(0.1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 5u);
    host.stepFrames(6, 0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"prepared", "started", "frame 0", "frame 1", "frame 2", "frame 3",
                                                      "frame 4", "loop point"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 4);  // the last frame stays
    host.stepFrames(3, 0.1);
    EXPECT_EQ(trace.events.size(), 8u);  // nothing more, no second prepared event
    player->prepare();
    host.step(0.1);
    EXPECT_EQ(trace.events.size(), 8u);
}

TEST_F(VideoPlayerTest, LoopingWrapsToFrameZeroAfterTheLoopPoint) {
    player->setClip(clipOf(0.3));
    player->isLooping = true;
    player->play();
    host.stepFrames(4, 0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"prepared", "started", "frame 0", "frame 1", "frame 2",
                                                      "loop point", "frame 0"}));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PrepareTakesItsFramesAndPauseDuringPrepareCancelsThePlay) {
    player->setClip(clipOf());
    player->prepareFrames = 3;
    player->play();
    host.stepFrames(2, 0.1);
    EXPECT_FALSE(player->isPrepared());
    player->pause();
    host.step(0.1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frame(), 0);
    host.stepFrames(2, 0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"prepared"}));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, SeeksClampToTheClipAndCompleteInTheNextPhase) {
    player->setFrame(3);  // not prepared: ignored
    EXPECT_EQ(player->frame(), -1);
    player->setClip(clipOf());
    player->prepare();
    host.step(0.1);
    struct Case {
        double time;
        int64_t frame;
        double expectTime;
        int64_t expectFrame;
    };
    for (const Case& c : {Case{99, -1, 0.5, 4}, Case{-3, -1, 0, 0}, Case{0.25, -1, 0.25, 2}, Case{-1, 1000, 0.4, 4},
                          Case{-1, -7, 0, 0}}) {
        if (c.frame == -1 && c.time != -1)
            player->setTime(c.time);
        else
            player->setFrame(c.frame);
        EXPECT_NEAR(player->time(), c.expectTime, 1e-9) << c.time << " " << c.frame;
        EXPECT_EQ(player->frame(), c.expectFrame) << c.time << " " << c.frame;
    }
    trace.events.clear();
    player->setFrame(2);
    EXPECT_TRUE(trace.events.empty());
    host.step(0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"seeked 2"}));
    player->play();
    host.stepFrames(2, 0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"seeked 2", "started", "frame 2", "frame 3"}));
}

TEST_F(VideoPlayerTest, StopUnpreparesAndPlayAfterTheEndStartsAgain) {
    player->setClip(clipOf(0.2));
    player->play();
    host.stepFrames(4, 0.1);
    EXPECT_FALSE(player->isPlaying());
    trace.events.clear();
    player->play();
    host.step(0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"started", "frame 0"}));
    player->stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->frame(), -1);
    EXPECT_EQ(player->frameCount(), 0u);
}

TEST_F(VideoPlayerTest, FramesWithoutSkippingAdvanceOneAPhase) {
    player->setClip(clipOf(1.0, 10));
    player->skipOnDrop = false;
    player->play();
    host.step(0.1);
    trace.events.clear();
    host.step(0.35);
    host.step(0.35);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"frame 1", "frame 2"}));
    EXPECT_NEAR(player->time(), 0.2, 1e-9);
}

TEST_F(VideoPlayerTest, FilesAreOpenedByTheirHeaderAndOtherFilesRaiseTheError) {
    testsupport::TempDir dir("video");
    auto write = [&](const std::string& name, const mp4test::Bytes& b) {
        auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return path;
    };
    player->setSource(VideoSource::Url);
    player->setUrl("file://" + write("arrival.mp4", mp4test::movie()));
    player->prepare();
    host.step(0.1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), 2.0);
    EXPECT_EQ(player->frameCount(), 48u);
    EXPECT_DOUBLE_EQ(player->frameRate(), 24.0);

    log::LogCapture capture;
    player->setUrl(write("notes.mp4", mp4test::Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '!'}));
    EXPECT_FALSE(player->isPrepared());  // a new source unprepares
    trace.events.clear();
    player->play();
    host.stepFrames(2, 0.1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"error not an MP4 file"}));
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(capture.count(log::Level::Error, "not an MP4 file"), 1u);
}

TEST_F(VideoPlayerTest, CopiesTakeTheSettingsButNoListenersAndStartUnprepared) {
    player->setClip(clipOf());
    player->isLooping = true;
    player->play();
    host.step(0.1);
    auto* copy = instantiate(*obj, nullptr, false)->get<VideoPlayer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPrepared());
    EXPECT_EQ(copy->clip(), player->clip());
    EXPECT_TRUE(copy->isLooping);
    EXPECT_EQ(copy->frame(), -1);
    trace.events.clear();
    copy->play();
    host.step(0.1);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"frame 1"}));  // the original's only
}

TEST_F(VideoPlayerTest, InjectedErrorsAndDisablingStop) {
    player->setClip(clipOf());
    player->play();
    host.stepFrames(2, 0.1);
    player->injectError("decoder lost");
    host.step(0.1);
    EXPECT_EQ(trace.events.back(), "error decoder lost");
    player->setEnabled(false);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->frame(), -1);
}

}  // namespace
