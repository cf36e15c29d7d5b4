/*
 * Checks QARV_SoundPlayerMain, which plays short effects and one background track through separate
 * audio sources. A replacement loader records the requested paths and hands out clips, so no real
 * assets are needed. Effects are throttled by path, while music changes by fading out, swapping
 * the clip and fading in over host frames. The player is reached through static calls and a shared
 * instance, so it is closed and reset after each test.
 */
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerMain.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

namespace {

using M = QARV_SoundPlayerMain;

class SoundPlayerMainTest : public ::testing::Test {
protected:
    SoundPlayerMainTest() {
        registerQARVBindings();
        SoundManager::reset();
        // Music settles at this volume when its fade factor reaches 1, which is where the 0.8 in
        // the tests comes from.
        engine::appPrefs().setFloat("sound_volume", 0.8f);
        M::Reset();
        M::loadAsset = [this](const std::string& path) -> engine::AssetPtr {
            loads.push_back(path);
            // Any path containing "missing" behaves like an asset that cannot be loaded.
            if (path.find("missing") != std::string::npos) return nullptr;
            return std::make_shared<engine::AudioClip>(path, 1.0f, 2, 44100);
        };
    }
    ~SoundPlayerMainTest() override {
        M::Close();
        M::Reset();
        // The loader captures the fixture and must not outlive it.
        M::loadAsset = nullptr;
        engine::appPrefs().deleteKey("sound_volume");
        SoundManager::reset();
    }
    static engine::AudioSource* bgm() { return M::Instance()->bgmSrc.get(); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::vector<std::string> loads;
};

TEST_F(SoundPlayerMainTest, EffectsFromTheMusicFolderAtMostEvery100Ms) {
    M::PlaySound("fish/sounds@hit");
    M::PlaySound("fish/sounds@hit");  // within 100 ms: dropped
    M::PlaySound("missing@x");
    // The repeated effect is requested from the loader again and only then dropped, so its path is
    // listed twice.
    EXPECT_EQ(loads, (std::vector<std::string>{"torvekby1/music/fish/sounds@hit", "torvekby1/music/fish/sounds@hit",
                                               "torvekby1/music/missing@x"}));
    M* self = M::Instance();
    EXPECT_EQ(self->sceneObject()->name(), "QARV_SoundPlayerMain");
    EXPECT_EQ(self->soundSrc->calls(), std::vector<std::string>{"PlayOneShot:torvekby1/music/fish/sounds@hit"});
    // Moves the recorded play time back by 150 ms instead of waiting. The key is the full path
    // including the folder prefix.
    M::soundTime["torvekby1/music/fish/sounds@hit"] -= 150;
    M::PlaySound("fish/sounds@hit");
    EXPECT_EQ(self->soundSrc->calls().size(), 2u);
}

TEST_F(SoundPlayerMainTest, MusicFadesInThenChangesThroughSilence) {
    M::PlayBGM("bgm/a", true);
    EXPECT_EQ(loads.back(), "by/music/bgm/a");
    EXPECT_EQ(log.count("play bgm: by/music/bgm/a"), 1);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0);
    host.stepFrames(10, 0.04);
    // Ten frames are 0.4 s, about half of a 0.8 s fade; the tolerance covers one frame, 0.04 / 0.8
    // = 0.05.
    EXPECT_NEAR(M::Instance()->tmpVolume, 0.5f, 0.051f);
    host.stepFrames(12, 0.04);
    EXPECT_FLOAT_EQ(M::Instance()->tmpVolume, 1);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.8f);
    EXPECT_TRUE(bgm()->loop);

    M::PlayBGM("bgm/b", false);
    EXPECT_EQ(bgm()->clip()->name(), "by/music/bgm/a");  // b waits for the fade out
    // 22 frames are 0.88 s, enough to fade a out and swap in b; the next 22 bring the volume back
    // up.
    host.stepFrames(22, 0.04);
    EXPECT_EQ(bgm()->clip()->name(), "by/music/bgm/b");
    EXPECT_FALSE(M::Instance()->nextClip);
    host.stepFrames(22, 0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.8f);
    EXPECT_TRUE(bgm()->isPlaying());
}

TEST_F(SoundPlayerMainTest, PauseSavesAndRestoresTheVolume) {
    M::PlayBGM("bgm/a", true);
    // One full second completes the fade-in, so the volume saved by the pause is 0.8.
    host.stepFrames(25, 0.04);
    M::SetBGMPause(true);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0);
    // During a pause tmpVolume holds the saved volume instead of the fade factor, and resuming
    // resets it to 0.
    EXPECT_FLOAT_EQ(M::Instance()->tmpVolume, 0.8f);
    M::SoundOn();  // nothing while paused
    EXPECT_FLOAT_EQ(bgm()->volume(), 0);
    M::SetBGMPause(false);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.8f);
    EXPECT_FLOAT_EQ(M::Instance()->tmpVolume, 0);
    M::SoundOn();
    // Once resumed, SoundOn sets full volume, not the 0.8 from the preferences.
    EXPECT_FLOAT_EQ(bgm()->volume(), 1);
}

}  // namespace
