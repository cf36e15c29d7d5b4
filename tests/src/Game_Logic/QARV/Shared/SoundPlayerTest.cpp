/*
 * Plays effects and music through the static calls of QARV_SoundPlayer and reads the outcome from
 * its two audio sources, one for effects and one for music. Clips come from a map in the fixture
 * through the loadAsset hook, so paths are resolved in memory. Time moves on through host.step,
 * and the volumes and play counts are read between steps.
 */
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/ScriptHost.h"

namespace {

using S = QARV_SoundPlayer;

class QARVSoundPlayerTest : public ::testing::Test {
protected:
    QARVSoundPlayerTest() {
        registerQARVBindings();
        engine::WallClock::setEpochUnixMs(1'700'000'000'000);
        engine::WallClock::setZoneOffsetMinutes(0);
        SoundManager::setVolume(1);
        for (const char* name : {"eff", "a", "b"}) {
            // The key holds the folder too, so a play of "eff" finds its clip when the player asks
            // for "torvekby1/music/eff". A name outside these three gets null from the hook.
            clips["torvekby1/music/" + std::string(name)] = std::make_shared<engine::AudioClip>(name, 30.0f, 2, 44100);
        }
        S::loadAsset = [this](const std::string& path) -> engine::AssetPtr {
            auto it = clips.find(path);
            return it == clips.end() ? nullptr : it->second;
        };
    }
    ~QARVSoundPlayerTest() override {
        // The hook is static and its lambda captures this fixture, so it has to be emptied before
        // the clips map goes away.
        S::loadAsset = {};
        engine::WallClock::useSystem();
    }
    engine::AudioSource* bgm() { return S::Instance()->bgmSrc.get(); }
    engine::AudioSource* effects() { return S::Instance()->soundSrc.get(); }

    engine::EngineHost host;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
};

TEST_F(QARVSoundPlayerTest, OnePlayerThatSurvivesScenes) {
    S* p = S::Instance();
    EXPECT_EQ(S::Instance(), p);
    EXPECT_EQ(engine::SceneObject::find("QARV_SoundPlayer"), p->sceneObject());
    EXPECT_TRUE(p->sceneObject()->keptAcrossScenes());
    EXPECT_NE(p->soundSrc.get(), p->bgmSrc.get());
    S::Close();
    host.step(0.01);
    EXPECT_NE(S::Instance(), nullptr);  // made again
}

TEST_F(QARVSoundPlayerTest, RepeatGuardPerPath) {
    S::PlaySound("eff");
    host.step(0.05);
    S::PlaySound("eff");  // 50 ms later: dropped
    EXPECT_EQ(effects()->oneShotCount(), 1);
    host.step(0.1);
    S::PlaySound("eff");  // 150 ms after the first
    EXPECT_EQ(effects()->oneShotCount(), 2);
    S::PlaySound("missing");
    EXPECT_EQ(effects()->oneShotCount(), 2);
    // The failed load of "missing" left no time entry behind; the one entry belongs to "eff".
    EXPECT_EQ(S::soundTime.size(), 1u);
    SoundManager::setVolume(0);
    // 0.5 s is longer than the 0.15 s gap that was enough above, so the volume of 0 is what drops
    // this play, not the repeat guard.
    host.step(0.5);
    S::PlaySound("eff");  // sound off
    EXPECT_EQ(effects()->oneShotCount(), 2);
    SoundManager::setVolume(1);
}

TEST_F(QARVSoundPlayerTest, MusicFadesOutThenIn) {
    S::PlayBGM("a", true);
    EXPECT_TRUE(bgm()->isPlaying());
    EXPECT_TRUE(bgm()->loop);
    EXPECT_NEAR(bgm()->volume(), 0.05f, 1e-5);  // the first step runs at once
    // A frame adds 0.05, so ten give 0.05 + 0.5 = 0.55. Ten more would reach 1.05, and the volume
    // has to stop at 1.
    host.stepFrames(10, 0.04);
    EXPECT_NEAR(bgm()->volume(), 0.55f, 1e-4);
    host.stepFrames(10, 0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);

    S::PlayBGM("b", false);
    EXPECT_EQ(bgm()->clip()->name(), "a");
    // The fade out also takes its first step at once: 1 - 11 * 0.05 = 0.45 after ten frames. Nine
    // more reach 0, where the clip is swapped.
    host.stepFrames(10, 0.04);
    EXPECT_EQ(bgm()->clip()->name(), "a");
    EXPECT_NEAR(bgm()->volume(), 0.45f, 1e-4);
    host.stepFrames(9, 0.04);  // 0.76 s: faded out, the next music starts
    EXPECT_EQ(bgm()->clip()->name(), "b");
    EXPECT_FALSE(bgm()->loop);
    host.stepFrames(20, 0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);
    EXPECT_EQ(S::Instance()->nextClip, nullptr);
}

TEST_F(QARVSoundPlayerTest, PauseKeepsTheFirstSavedVolume) {
    S::PlayBGM("a", true);
    // Lets the fade in finish, so that it can't overwrite the 0.7 set by hand.
    host.stepFrames(25, 0.04);
    bgm()->setVolume(0.7f);
    S::SetBGMPause(true);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    // The source is at 0 by now; saving it again would lose the 0.7 that the resume needs.
    S::SetBGMPause(true);
    EXPECT_FLOAT_EQ(S::Instance()->tmpVolume, 0.7f);
    S::SoundOn();  // paused: untouched
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    S::SetBGMPause(false);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.7f);
    EXPECT_FLOAT_EQ(S::Instance()->tmpVolume, 0.0f);
    S::SoundOn();
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);
}

TEST_F(QARVSoundPlayerTest, Scripts) {
    testsupport::ScriptHost lua;
    ASSERT_TRUE(lua.run(R"(
        QARV_SoundPlayer.PlayBGM("a", true)
        QARV_SoundPlayer.SetBGMPause(true)
        paused = QARV_SoundPlayer.Instance.bPauseBGM
        QARV_SoundPlayer.PlaySound("eff", false)
    )"));
    EXPECT_TRUE(lua.global("paused").asBool());
    // The music is still paused here, so a pause does not hold back effects.
    EXPECT_EQ(effects()->oneShotCount(), 1);
}

}  // namespace
