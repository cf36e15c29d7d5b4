#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTarget.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoBackend.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/headless/HeadlessVideoBackend.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Writes one line per call into `log`, naming streams by their source; every
// open answers `media`, or fails with `failure` when it is set.
struct RecordingVideo : IVideoBackend {
    explicit RecordingVideo(Lines& l) : log(l) {}
    Lines& log;
    std::map<uint64_t, std::string> names;
    VideoMedia media{0.3, 10, 3};
    std::string failure;

    Result<VideoMedia> answer(uint64_t stream, const std::string& name, const char* kind) {
        names[stream] = name;
        log.push_back(std::string("open ") + kind + " " + name);
        if (!failure.empty()) return makeError(failure);
        return media;
    }
    Result<VideoMedia> openClip(uint64_t stream, const VideoClip& clip) override {
        return answer(stream, clip.name(), "clip");
    }
    Result<VideoMedia> openPath(uint64_t stream, const std::string& path) override {
        return answer(stream, path, "path");
    }
    void presentFrame(uint64_t stream, int64_t frame, RenderTarget* target) override {
        log.push_back("frame " + names[stream] + " " + std::to_string(frame) + (target ? " on " + target->name() : ""));
    }
    void close(uint64_t stream) override { log.push_back("close " + names[stream]); }
};

// A 0.5 s clip at 10 frames per second, as the clip itself says.
std::shared_ptr<VideoClip> clipOf(const char* name) {
    return std::make_shared<VideoClip>(name, std::string("bundles/video/") + name + ".mp4", 0.5, 10, SharedBytes{});
}

class VideoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setStderrEnabled(false);
        setVideoBackend(rec);
    }
    void TearDown() override {
        setVideoBackend(nullptr);
        log::setStderrEnabled(true);
    }
    VideoPlayer* player(const char* name) {
        auto* o = SceneObject::create(name);
        o->setActive(false);
        auto* p = o->add<VideoPlayer>();
        p->playOnAwake = false;
        o->setActive(true);
        return p;
    }
    Lines take() { return std::exchange(lines, {}); }

    Lines lines;
    std::shared_ptr<RecordingVideo> rec = std::make_shared<RecordingVideo>(lines);
    EngineHost host;
};

TEST_F(VideoBackendTest, VideoPlayerOpensOnPrepareDecodesEachShownFrameAndClosesOnStop) {
    auto* p = player("video");
    p->setClip(clipOf("boss"));
    p->renderMode = VideoRenderMode::RenderTexture;
    p->targetTexture = std::make_shared<RenderTarget>(RenderTargetDesc{16, 16}, "movie");
    p->play();
    EXPECT_TRUE(take().empty());  // opening waits for the video phase
    host.step(0.1);
    EXPECT_EQ(take(), (Lines{"open clip boss", "frame boss 0 on movie"}));  // frame-ready events are off
    EXPECT_EQ(p->frameCount(), 3u);  // the back end's answer, not the clip's own length
    host.stepFrames(3, 0.1);
    EXPECT_EQ(take(), (Lines{"frame boss 1 on movie", "frame boss 2 on movie"}));
    EXPECT_FALSE(p->isPlaying());
    p->stop();
    EXPECT_EQ(take(), (Lines{"close boss"}));
    p->stop();
    EXPECT_TRUE(take().empty());
}

TEST_F(VideoBackendTest, AFailedOpenHoldsNothingAndNewSourcesOrDestructionClose) {
    auto* p = player("video");
    std::vector<std::string> errors;
    p->errorReceived.add([&](VideoPlayer*, std::string m) { errors.push_back(m); });
    p->setSource(VideoSource::Url);
    p->setUrl("https://cdn.example/intro.mp4");
    rec->failure = "decoder lost";
    p->prepare();
    host.step(0.1);
    EXPECT_EQ(take(), (Lines{"open path https://cdn.example/intro.mp4"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"decoder lost"}));
    EXPECT_FALSE(p->isPrepared());
    p->stop();
    EXPECT_TRUE(take().empty());

    rec->failure.clear();
    p->setSource(VideoSource::VideoClip);
    p->setClip(clipOf("boss"));
    p->prepare();
    host.step(0.1);
    p->setClip(clipOf("intro"));
    p->prepare();
    host.step(0.1);
    EXPECT_EQ(take(), (Lines{"open clip boss", "close boss", "open clip intro"}));
    destroyNow(p->sceneObject());
    EXPECT_EQ(take(), (Lines{"close intro"}));
}

TEST_F(VideoBackendTest, MediaPlayerPresentsEachNewFrameBeforeTheEventThatReportsIt) {
    rec->media = VideoMedia{2.0, 10, 20};
    auto* o = SceneObject::create("media");
    o->setActive(false);
    auto* m = o->add<MediaPlayer>();
    m->autoOpen = false;
    m->events().addListener([this](MediaPlayer*, MediaEventType t, MediaErrorCode) { lines.push_back(mediaEventTypeName(t)); });
    o->setActive(true);
    m->openMedia(MediaPath{"/videos/intro.mp4", MediaPathType::AbsolutePathOrURL}, false);
    EXPECT_TRUE(take().empty());
    host.step(0.1);
    EXPECT_EQ(take(), (Lines{"open path /videos/intro.mp4", "MetaDataReady", "ReadyToPlay", "frame /videos/intro.mp4 0",
                             "FirstFrameReady"}));
    EXPECT_DOUBLE_EQ(m->duration(), 2.0);
    m->play();
    host.stepFrames(3, 0.1);
    EXPECT_EQ(take(), (Lines{"Started", "frame /videos/intro.mp4 1", "frame /videos/intro.mp4 2"}));
    m->control()->seek(1.55);
    host.step(0.1);
    EXPECT_EQ(take(), (Lines{"frame /videos/intro.mp4 15", "FinishedSeeking", "frame /videos/intro.mp4 16"}));
    m->closeMedia();
    EXPECT_EQ(take(), (Lines{"Closing", "close /videos/intro.mp4"}));
}

TEST(HeadlessVideoBackend, IsTheDefaultAndFollowsThePlayersFrames) {
    log::setStderrEnabled(false);
    EngineHost host;
    auto* headless = dynamic_cast<HeadlessVideoBackend*>(&videoBackend());
    ASSERT_NE(headless, nullptr);
    auto* o = SceneObject::create("video");
    o->setActive(false);
    auto* p = o->add<VideoPlayer>();
    p->playOnAwake = false;
    o->setActive(true);
    p->setClip(clipOf("boss"));
    p->play();
    host.stepFrames(3, 0.1);
    ASSERT_EQ(headless->streams().size(), 1u);
    EXPECT_EQ(p->frameCount(), 5u);  // the clip's metadata, read by the headless back end
    EXPECT_EQ(headless->streams().begin()->second, p->frame());
    EXPECT_EQ(p->frame(), 2);
    p->stop();
    EXPECT_TRUE(headless->streams().empty());
    log::setStderrEnabled(true);
}

}  // namespace
