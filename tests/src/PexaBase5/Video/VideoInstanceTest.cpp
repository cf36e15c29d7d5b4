// The fishing game's clip handle and builder, the render-texture helper and HSV.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "support/LogCapture.h"

using namespace QMXR::Fish::Video;

namespace {

// Stands in for the boss-arrival player on the template: records what it is asked.
class RecordingVideoPlayer : public engine::Component, public IVideoPlayer {
public:
    // Static because the template loader creates the component, so a test has no object to hand a
    // list to before Init runs. Null switches recording off.
    static inline std::vector<std::string>* calls = nullptr;
    void Init(const VideoData& d) override { note("Init " + d.VideoClipName); }
    void Play() override { note("Play"); }
    void Pause() override { note("Pause"); }
    void Resume() override { note("Resume"); }
    bool Release() override {
        // A second Release adds no "destroy" entry but still answers true. The flag is written
        // after engine::destroy, so this relies on the object outliving that call.
        if (!released_) {
            note("destroy");
            engine::destroy(sceneObject());
        }
        released_ = true;
        return true;
    }
    void SetSortingLayerAndSortingOrder(const std::string& layer, int32_t order) override {
        note("Sort " + layer + " " + std::to_string(order));
    }

private:
    static void note(const std::string& s) {
        if (calls) calls->push_back(s);
    }
    bool released_ = false;
};

class VideoInstanceTest : public ::testing::Test {
protected:
    VideoInstanceTest() {
        LogManager::getInst()->SetLogEnable(true);
        // GoogleTest builds a new fixture for each test, so the type registration goes through
        // runOnce under a fixed key.
        engine::reg::runOnce("test.RecordingVideoPlayer", [] {
            engine::reg::Class<RecordingVideoPlayer>("RecordingVideoPlayer").base<engine::Component>();
        });
        RecordingVideoPlayer::calls = &calls;
        // The type string must equal the name registered above, or the template cannot resolve the
        // component.
        const std::string json = R"({"format": "template/1", "root": {"name": "BY_VideoPlayer",
            "components": [{"type": "RecordingVideoPlayer"}]}})";
        std::string error;
        pfb = engine::Template::parse("BY_VideoPlayer", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                      error);
        EXPECT_TRUE(pfb) << error;
        VideoGameHooks::gamePath = [] { return std::string("fish/qarv"); };
        // Serves the template for one path, the gamePath value followed by
        // "/game/video/BY_VideoPlayer", and null for others. A test can therefore simulate a
        // missing template by changing gamePath alone.
        VideoGameHooks::load = [this](const std::string& path) -> engine::AssetPtr {
            loads.push_back(path);
            return path == "fish/qarv/game/video/BY_VideoPlayer" ? pfb : nullptr;
        };
    }
    // The load hook captures this and the recorder points into the fixture, so both must be
    // cleared before the members go away.
    ~VideoInstanceTest() override {
        RecordingVideoPlayer::calls = nullptr;
        VideoGameHooks::gamePath = nullptr;
        VideoGameHooks::load = nullptr;
    }
    testsupport::LogCapture log;
    engine::EngineHost host;
    std::shared_ptr<engine::Template> pfb;
    std::vector<std::string> calls, loads;
};

}  // namespace

TEST_F(VideoInstanceTest, BuilderDefaults) {
    VideoInstance::Builder b;
    // A reference into the builder, not a copy: the setters chained further down are checked
    // through the same d.
    const VideoData& d = b.data();
    EXPECT_FALSE(d.Loop);
    EXPECT_FALSE(d.AutoRelease);
    EXPECT_FLOAT_EQ(d.FadeInDuration, 0.2f);
    EXPECT_FLOAT_EQ(d.FadeOutDuration, 0.2f);
    EXPECT_TRUE(d.CanSkip);
    EXPECT_FALSE(d.ShowSkipSettingToggle);
    EXPECT_FALSE(d.SkipOnDrop);
    EXPECT_TRUE(d.AudioPath.empty());
    EXPECT_FALSE(d.OnVideoPlayFinished);
    b.Loop(true).CanSkip(false).AudioPath("boss_in").FadeInDuration(0.5f);
    EXPECT_TRUE(d.Loop);
    EXPECT_FALSE(d.CanSkip);
    EXPECT_EQ(d.AudioPath, "boss_in");
    EXPECT_FLOAT_EQ(d.FadeInDuration, 0.5f);
}

TEST_F(VideoInstanceTest, BuildMakesThePlayerFromTheTemplateAndReleaseIsIdempotent) {
    auto instance = VideoInstance::Builder().VideoClipName("boss").Build();
    EXPECT_EQ(loads, (std::vector<std::string>{"fish/qarv/game/video/BY_VideoPlayer"}));
    ASSERT_NE(instance->player(), nullptr);
    // IVideoPlayer and Component are unrelated bases of the recorder, so reaching the scene object
    // takes a cross-cast with dynamic_cast.
    EXPECT_EQ(dynamic_cast<engine::Component*>(instance->player())->sceneObject()->name(), "VideoInstance[boss]");
    EXPECT_EQ(log.count("VideoInstance: VideoInstance[boss]"), 1);
    instance->Play();
    instance->Pause();
    instance->Resume();
    instance->SetSortingLayerAndSortingOrder("UI", 7);
    EXPECT_TRUE(instance->Release());
    EXPECT_TRUE(instance->Release());
    // One "destroy" for two Release calls. The Play that follows must leave the count at six, so a
    // released handle no longer forwards calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"Init boss", "Play", "Pause", "Resume", "Sort UI 7", "destroy"}));
    instance->Play();
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(VideoInstanceTest, WithoutATemplateNothingPlaysAndReleaseIsTrue) {
    // Replaces the fixture's path, so the load hook sees a path it does not know and returns null.
    VideoGameHooks::gamePath = [] { return std::string("elsewhere"); };
    auto instance = VideoInstance::Builder().VideoClipName("boss").Build();
    EXPECT_EQ(instance->player(), nullptr);
    instance->Play();
    EXPECT_TRUE(instance->Release());
    EXPECT_TRUE(calls.empty());
}

TEST_F(VideoInstanceTest, APlayerThatDestroyedItselfIsNotCalled) {
    auto instance = VideoInstance::Builder().VideoClipName("boss").Build();
    // Destroys the object behind the handle's back, without Release. The handle has to notice this
    // itself: neither Play nor Release may reach the recorder, which leaves just the Init entry.
    engine::destroyNow(dynamic_cast<engine::Component*>(instance->player())->sceneObject());
    instance->Play();
    EXPECT_TRUE(instance->Release());
    EXPECT_EQ(calls, (std::vector<std::string>{"Init boss"}));
}

TEST_F(VideoInstanceTest, RenderTextureHelperAndHsv) {
    auto* obj = engine::SceneObject::create("v");
    auto* player = obj->add<engine::VideoPlayer>();
    std::shared_ptr<engine::RenderTarget> rt;
    VideoPlayerExtension::CreateAndSetRenderTexture(player, rt, "intro");
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->width(), 1920);
    EXPECT_EQ(rt->height(), 1080);
    EXPECT_EQ(rt->desc().depthBits, 0);
    EXPECT_EQ(rt->name(), "videoRT[intro]");
    EXPECT_EQ(player->renderMode, engine::VideoRenderMode::RenderTexture);
    EXPECT_EQ(player->targetTexture, rt);
    // Returns the target to the shared pool, after the last check that reads it.
    engine::RenderTargetPool::main().releaseTemporary(rt);

    // V is the largest channel and is not clamped to 1: here V = 2 and S = (2 - 0.5) / 2 = 0.75,
    // so green comes back as 2 * (1 - 0.75) = 0.5. Alpha is not carried, so 0.3 returns as 1.
    const HSV hdr(engine::Color(2.0f, 0.5f, 0.5f, 0.3f));
    EXPECT_FLOAT_EQ(hdr.V, 2.0f);
    const engine::Color back = hdr.ToRGB();
    EXPECT_NEAR(back.r, 2.0f, 1e-5);
    EXPECT_NEAR(back.g, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(back.a, 1.0f);
}
