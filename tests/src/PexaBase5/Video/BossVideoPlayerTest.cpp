// The fishing game's full-screen clip player: load, fades, sound, skip, the
// skip-all setting, the end of the clip and the release.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/BY_VideoPlayer.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

namespace {

// Seconds per simulated frame: 4 frames make 0.2 s and 40 make 2 s.
constexpr double kFrame = 0.05;

// Builds the object tree the player works on and routes its loading and sound hooks into lists, so
// a test can compare what was requested and in which order. Time moves only through frames() or
// the host, which keeps the fades repeatable.
class BossVideo : public ::testing::Test {
protected:
    BossVideo() {
        LogManager::getInst()->SetLogEnable(true);
        AppInfo::iUserId = 77;
        VideoGameHooks::gamePath = [] { return std::string("fish"); };
        // The callback runs inside the call, so loading is already over when Init returns. A path
        // other than the boss clip delivers null, which is how a missing clip is played out.
        VideoGameHooks::loadAsync = [this](const std::string& path, std::function<void(engine::AssetPtr)> done) {
            loads.push_back(path);
            done(path == "fish/game/video/boss" ? clip : nullptr);
        };
        VideoGameHooks::playEffect = [this](const std::string& p, bool loop) {
            sounds.push_back("play " + p + (loop ? " loop" : ""));
            return 1.0f;
        };
        VideoGameHooks::stopEffect = [this](const std::string& p) { sounds.push_back("stop " + p); };
        root = engine::SceneObject::create("BY_VideoPlayer");
        root->add<engine::VideoPlayer>();
        root->add<engine::Canvas>();
        out = engine::SceneObject::create("out", root->transform())->add<engine::TextureImage>();
        mask = engine::SceneObject::create("mask", root->transform())->add<engine::Image>();
        skip = engine::SceneObject::create("skip", root->transform())->add<engine::Button>();
        toggle = engine::SceneObject::create("toggle", root->transform())->add<engine::Toggle>();
        // Added last, once the other components and the named children are in place for it.
        player = root->add<BY_VideoPlayer>();
    }
    // The hooks capture this fixture and are global, so they must be cleared before it goes away.
    // The setting's key depends on the user id, which is why the key is deleted before the id
    // returns to 0.
    ~BossVideo() override {
        VideoGameHooks::gamePath = nullptr;
        VideoGameHooks::loadAsync = nullptr;
        VideoGameHooks::playEffect = nullptr;
        VideoGameHooks::stopEffect = nullptr;
        engine::appPrefs().deleteKey(BY_VideoPlayer::SkipAllKey());
        AppInfo::iUserId = 0;
    }
    // Gives a clip description whose callbacks only note their names. OnVideoSkipped is left
    // unset, and the skip test relies on that.
    QMXR::Fish::Video::VideoData data(const std::string& name = "Assets/Video/boss.mp4") {
        QMXR::Fish::Video::VideoData d;
        d.VideoClipName = name;
        d.AudioPath = "boss_sound";
        d.OnVideoReady = [this] { events.push_back("ready"); };
        d.OnVideoPlayFinished = [this] { events.push_back("finished"); };
        d.OnVideoError = [this] { events.push_back("error"); };
        return d;
    }
    void frames(int n) { host.stepFrames(n, kFrame); }

    testsupport::LogCapture log;
    engine::EngineHost host;
    std::shared_ptr<engine::VideoClip> clip =
        std::make_shared<engine::VideoClip>("boss", "boss.mp4", 1.0, 10.0, engine::SharedBytes{});
    engine::SceneObject* root = nullptr;
    engine::TextureImage* out = nullptr;
    engine::Image* mask = nullptr;
    engine::Button* skip = nullptr;
    engine::Toggle* toggle = nullptr;
    BY_VideoPlayer* player = nullptr;
    std::vector<std::string> loads, sounds, events;
};

}  // namespace

TEST_F(BossVideo, InitHidesEverythingAndLoadsTheClipByItsStem) {
    player->Init(data());
    // Folder and extension are stripped from "Assets/Video/boss.mp4", and the stem is placed under
    // the game's own video path.
    EXPECT_EQ(loads, (std::vector<std::string>{"fish/game/video/boss"}));
    EXPECT_FALSE(out->enabled());
    EXPECT_FALSE(mask->enabled());
    EXPECT_FALSE(skip->sceneObject()->activeSelf());
    EXPECT_FALSE(toggle->sceneObject()->activeSelf());
    // The picture starts as transparent black, so the fade has to raise both the colour and the
    // alpha; the next test checks both.
    EXPECT_EQ(out->color(), (engine::Color{0, 0, 0, 0}));
    ASSERT_TRUE(player->_renderTexture);
    EXPECT_EQ(player->_renderTexture->name(), "videoRT[Assets/Video/boss.mp4]");
    EXPECT_EQ(player->videoPlayer->targetTexture, player->_renderTexture);
    EXPECT_EQ(player->videoPlayer->clip(), clip.get());
    EXPECT_FALSE(player->videoPlayer->isLooping);
}

TEST_F(BossVideo, PlayFadesInThenShowsSkipAndTheEndFadesOutAndReleases) {
    auto d = data();
    d.AutoRelease = true;
    d.ShowSkipSettingToggle = true;
    player->Init(d);
    player->Play();
    frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"play boss_sound"}));
    frames(6);  // the 0.2 s fade is over
    EXPECT_NEAR(out->color().a, 1.0f, 1e-5);
    EXPECT_NEAR(out->color().r, 1.0f, 1e-5);
    EXPECT_NEAR(mask->color().a, 1.0f, 1e-5);
    EXPECT_TRUE(skip->sceneObject()->activeSelf());
    EXPECT_TRUE(toggle->sceneObject()->activeSelf());

    // The reference turns false once the object is destroyed. The raw root pointer can't tell, and
    // must not be used after that.
    engine::Ref<engine::SceneObject> alive(root);
    // Steps one frame at a time and stops on the frame that logs the loop point, so the release
    // delay below is counted from there. The limit of 40 frames keeps a clip that never ends from
    // hanging the test.
    for (int i = 0; i < 40 && log.count("VideoPlayerOnLoopPointReached") == 0; ++i) frames(1);
    ASSERT_EQ(log.count("VideoPlayerOnLoopPointReached"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "finished"}));
    EXPECT_EQ(sounds.back(), "stop boss_sound");
    EXPECT_FALSE(skip->sceneObject()->activeSelf());
    // The two checks sit on either side of the 1.2 s delay, 23 frames before it and 25 after, so a
    // shift of more than a frame or so in either direction fails.
    host.stepFrames(23, kFrame);  // 1.15 s after the loop point
    EXPECT_TRUE(alive);
    host.stepFrames(2, kFrame);  // 1.25 s
    EXPECT_FALSE(alive) << "released 1.2 s after the loop point";
}

TEST_F(BossVideo, AZeroFadeInShowsTheClipAtOnce) {
    auto d = data();
    // With no duration there is no interval to blend over, so the full picture and the skip button
    // have to appear without a fade running.
    d.FadeInDuration = 0;
    player->Init(d);
    player->Play();
    frames(5);
    EXPECT_NEAR(out->color().a, 1.0f, 1e-5);
    EXPECT_TRUE(skip->sceneObject()->activeSelf());
}

TEST_F(BossVideo, ALoopingClipOnlyLogsAtItsLoopPoint) {
    auto d = data();
    d.Loop = true;
    player->Init(d);
    player->Play();
    // Two seconds are enough to pass the loop point. It must not report the end, stop the sound or
    // halt playback, and the sound itself is started as looping too.
    frames(40);
    EXPECT_GE(log.count("VideoPlayerOnLoopPointReached"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"play boss_sound loop"}));
    EXPECT_TRUE(player->videoPlayer->isPlaying());
}

TEST_F(BossVideo, SkipFiresOneOfItsCallbacks) {
    // The first round leaves OnVideoSkipped unset, so a skip reports "finished"; the second sets
    // it, and "skipped" comes in its place, not in addition.
    for (bool withSkipped : {false, true}) {
        events.clear();
        auto* fresh = root;
        if (withSkipped) {
            // The first player is already released, so the second round needs a new one. Its
            // object has only a VideoPlayer and none of the named children, so Init and skipping
            // must also cope without them.
            engine::SceneObject* again = engine::SceneObject::create("BY2");
            again->add<engine::VideoPlayer>();
            fresh = again;
        }
        BY_VideoPlayer* p = withSkipped ? fresh->add<BY_VideoPlayer>() : player;
        auto d = data();
        if (withSkipped) d.OnVideoSkipped = [this] { events.push_back("skipped"); };
        p->Init(d);
        p->OnClickSkipButton();
        // A second click must add no event, since the list is expected to hold exactly one.
        p->OnClickSkipButton();
        EXPECT_EQ(events, (std::vector<std::string>{withSkipped ? "skipped" : "finished"}));
        EXPECT_TRUE(p->_isRelease);
        // Releasing again after the skip has already done so still returns true.
        EXPECT_TRUE(p->Release());
    }
}

TEST_F(BossVideo, TheToggleShowsAndStoresTheSkipAllSetting) {
    struct Case {
        int stored;
        bool on;
    };
    // Only a stored 1 switches the toggle on; 2 counts as off. Init reads the setting afresh each
    // time, even on the same player.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        engine::appPrefs().setInt("SKIP_ALL_BOSS_COMING_77", c.stored);
        player->Init(data());
        EXPECT_EQ(toggle->isOn(), c.on) << c.stored;
    }
    // The handler is called directly and must store the choice at once, under the key that ends in
    // the user's id, so users don't share the setting.
    player->OnToggleSettings(true);
    EXPECT_EQ(engine::appPrefs().getInt("SKIP_ALL_BOSS_COMING_77"), 1);
    player->OnToggleSettings(false);
    EXPECT_EQ(engine::appPrefs().getInt("SKIP_ALL_BOSS_COMING_77"), 0);
}

TEST_F(BossVideo, AMissingClipReportsTheErrorOnceAndReleases) {
    engine::Ref<engine::SceneObject> alive(root);
    // The name leads to a path the loading hook answers with null.
    player->Init(data("nothing"));
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"error"}));
    // The error is reported within the first frame and the object is gone by the fourth. The last
    // check makes sure that the release adds neither a second error nor a "finished".
    frames(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(events.size(), 1u);
}
