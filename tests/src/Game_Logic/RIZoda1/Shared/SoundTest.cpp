// The second fishing game's sound player and three-channel music manager on
// the manual clock, with headless audio sources.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_MusicManage.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "support/ScriptHost.h"
#include "support/TempDir.h"

namespace {

using S = RiZoda1_SoundPlayer;
using M = RiZoda1_MusicManage;

// Both players are static and load through one replaceable loader. The fixture supplies the clips,
// counts the loads per path and clears the static state again, so that no test hears the music or
// the switch of another.
class RiZoda1Sound : public ::testing::Test {
protected:
    RiZoda1Sound() {
        engine::Platform::reset().setSandbox(sandbox.path());
        registerRiZoda1ShellBindings();
        RiZoda1_GlobalData::values = {};
        RiZoda1_GlobalData::strGamePath = "rz";
        SoundManager::setVolume(1);
        for (const char* name : {"eff", "other", "a", "b", "c", "bg/sounds@bgm_4", "bg/sounds@bgm_5", "bg/sounds@bgm_6",
                                 "bg/sounds@bgm_8", "bg/sounds@bgm_9", "bg/sounds@gold_fish", "bg/sounds@gold_miner"})
            clips["rz/music/" + std::string(name)] = std::make_shared<engine::AudioClip>(name, 30.0f, 2, 44100);
        // The sound player looks for its names below "rz/music/", while the music manager takes a
        // path as it is given. These clips are for the manager, so they carry their full path.
        clips["fish/hit"] = std::make_shared<engine::AudioClip>("hit", 1.0f, 1, 8000);
        clips["fish/bg"] = std::make_shared<engine::AudioClip>("bg", 60.0f, 1, 8000);
        clips["fish/text"] = std::make_shared<engine::TextAsset>("text", engine::ByteBuffer{});
        RiZoda1_AssetLoader::loadSync = [this](const std::string& path) -> engine::AssetPtr {
            // Counted before the lookup, so attempts on unknown paths are counted as well.
            ++loads[path];
            auto it = clips.find(path);
            return it == clips.end() ? nullptr : it->second;
        };
    }
    ~RiZoda1Sound() override {
        S::Close();
        // The repeat guard's times are static too; left in place, they could make the next test's
        // first effect count as a repeat.
        S::soundTime.clear();
        M::Reset();
        RiZoda1_AssetLoader::loadSync = {};
        RiZoda1_AssetLoader::g_pLoader.reset();
        RiZoda1_GlobalData::values = {};
    }
    engine::AudioSource* bgm() { return S::Instance()->bgmSrc.get(); }
    engine::AudioSource* effects() { return S::Instance()->soundSrc.get(); }

    testsupport::TempDir sandbox{"rizoda1_sound"};
    engine::EngineHost host;
    std::map<std::string, engine::AssetPtr> clips;
    std::map<std::string, int> loads;
};

TEST_F(RiZoda1Sound, AnEffectRepeatsOnlyAfter100Ms) {
    S::PlaySound("eff");
    host.step(0.099);
    S::PlaySound("eff");  // 99 ms: dropped, the guard keeps its time
    EXPECT_EQ(effects()->oneShotCount(), 1);
    // Now 150 ms have passed since the first play. Had the dropped call renewed the time, only 51
    // ms would count and this one would be dropped too.
    host.step(0.051);
    S::PlaySound("eff");  // 150 ms after the first
    EXPECT_EQ(effects()->oneShotCount(), 2);
    S::PlaySound("other");  // another effect plays at once
    EXPECT_EQ(effects()->oneShotCount(), 3);
    // The last "eff" played at 150 ms, so this call comes at 250 ms. The guard lets a gap of
    // exactly 100 ms through.
    host.step(0.1);
    S::PlaySound("eff");  // exactly 100 ms
    EXPECT_EQ(effects()->oneShotCount(), 4);
    // A clip that cannot be loaded leaves no time in the guard.
    S::PlaySound("missing");
    EXPECT_EQ(S::soundTime.count("rz/music/missing"), 0u);
    // The wall clock set back changes nothing: the guard runs on a monotonic clock.
    engine::WallClock::setEpochUnixMs(1'000);
    host.step(0.1);
    S::PlaySound("eff");
    EXPECT_EQ(effects()->oneShotCount(), 5);
    engine::WallClock::useSystem();
    S::StopSound();
    EXPECT_EQ(effects()->oneShotCount(), 0);
}

TEST_F(RiZoda1Sound, MusicFadesInThenCrossFades) {
    S::PlayBGM("a", true);
    EXPECT_TRUE(bgm()->isPlaying());
    // The first step of 0.05 is taken in the call itself. Ten frames of 0.04 s add ten more, 0.05
    // + 10 * 0.05 = 0.55, and the next ten reach the cap of 1.
    EXPECT_NEAR(bgm()->volume(), 0.05f, 1e-5);
    host.stepFrames(10, 0.04);
    EXPECT_NEAR(bgm()->volume(), 0.55f, 1e-4);
    host.stepFrames(10, 0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);  // about 0.8 s

    S::PlayBGM("b", false);
    S::PlayBGM("c", false);  // a second call in the same fade-out replaces the waiting clip
    EXPECT_EQ(bgm()->clip()->name(), "a");
    EXPECT_EQ(S::Instance()->nextClip->name(), "c");
    // After 19 frames the fade-out is over and the waiting clip has moved to the source with its
    // own loop setting. The clip "b" was replaced before its turn and is not heard.
    host.stepFrames(19, 0.04);
    EXPECT_EQ(bgm()->clip()->name(), "c");
    EXPECT_EQ(S::Instance()->nextClip, nullptr);
    EXPECT_FALSE(bgm()->loop);
    host.stepFrames(25, 0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);
}

TEST_F(RiZoda1Sound, PauseRestoresTheVolumeOfThePause) {
    S::PlayBGM("a", true);
    host.stepFrames(25, 0.04);
    // A volume other than 1 shows that resuming brings back the stored value and not simply full
    // volume.
    bgm()->setVolume(0.6f);
    S::SetBGMPause(true);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    // The second pause must not store the current volume, which is 0 by now, or the music would
    // stay silent after the resume.
    S::SetBGMPause(true);  // no change
    S::SoundOn();          // paused: untouched
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    S::SetBGMPause(false);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.6f);
    EXPECT_FLOAT_EQ(S::Instance()->tmpVolume, 0.0f);
}

TEST_F(RiZoda1Sound, APauseBeforeAnySoundMakesThePausedPlayer) {
    S::SetBGMPause(true);
    // _self is looked at before Instance() is used, so the check does not rely on Instance() to
    // make the player.
    ASSERT_NE(S::_self.get(), nullptr);
    EXPECT_TRUE(S::Instance()->bPauseBGM);
}

TEST_F(RiZoda1Sound, RandomMusicNeverRepeatsAndIsFixedInGame56) {
    // A fixed seed makes the 60 draws the same in each run, so the count of different tracks below
    // is repeatable.
    engine::Random::initState(7);
    std::set<std::string> seen;
    RiZoda1_GlobalData::nowBgm = "bg/sounds@bgm_5";
    for (int i = 0; i < 60; ++i) {
        const std::string before = RiZoda1_GlobalData::nowBgm;
        S::RandomBGM();
        EXPECT_NE(RiZoda1_GlobalData::nowBgm, before);
        seen.insert(RiZoda1_GlobalData::nowBgm);
    }
    EXPECT_EQ(seen.size(), 6u);  // every track can come up
    // In game 56 the rule against repeats gives way: each call selects bgm_8, even when it is
    // already the current one.
    RiZoda1_GlobalData::GAME_ID = 56;
    for (int i = 0; i < 3; ++i) {
        S::RandomBGM();
        EXPECT_EQ(RiZoda1_GlobalData::nowBgm, "bg/sounds@bgm_8");
    }
    EXPECT_TRUE(bgm()->loop);
}

TEST_F(RiZoda1Sound, TheMusicSwitchSilencesEveryChannel) {
    engine::appPrefs().setInt("RiZoda1_GameMusicOnOff", 0);
    M::PlayMusicByNum("fish/hit", -1);
    EXPECT_EQ(M::sourceOf(M::Type_Sound), nullptr);  // off: nothing played, nothing made
    EXPECT_EQ(M::volume_Cur, 0);

    // Switching on also stores the setting; the default of 9 in the next line tells a stored 1
    // from a missing entry.
    M::SetMusicOnOff(1);
    EXPECT_EQ(engine::appPrefs().getInt("RiZoda1_GameMusicOnOff", 9), 1);
    struct Case {
        // A loop setting of -1 leaves the choice to the channel: 1 and 3 loop, and 2 plays
        // one-shots. An explicit 0 stops channel 1 from looping, while a 1 does not turn channel 2
        // into a loop.
        int32_t type, loopSetting;
        bool loops, oneShot;
    } cases[] = {{1, -1, true, false}, {2, -1, false, true}, {3, -1, true, false}, {1, 0, false, false}, {2, 1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.loopSetting);
        M::PlayMusic(c.type == 2 ? "fish/hit" : "fish/bg", c.type, c.loopSetting);
        engine::AudioSource* src = M::sourceOf(c.type);
        ASSERT_NE(src, nullptr);
        // Channel types start at 1 and the array of names at 0.
        EXPECT_EQ(src->sceneObject()->name(), M::audioSourceObjNameArr[size_t(c.type - 1)]);
        EXPECT_TRUE(src->sceneObject()->keptAcrossScenes());
        if (c.oneShot)
            EXPECT_GT(src->oneShotCount(), 0);
        else
            EXPECT_EQ(src->loop, c.loops);
    }
    // Only the first channel made carries the listener.
    EXPECT_EQ(M::audioListener->sceneObject(), M::sourceOf(1)->sceneObject());
    EXPECT_EQ(M::sourceOf(2)->sceneObject()->get<engine::AudioListener>(), nullptr);

    M::ChangeMusicVolum(M::Type_BgMusic, 0.5f, false);
    EXPECT_FLOAT_EQ(M::sourceOf(1)->volume(), 0.5f);
    // Switching off sets the volumes to 0, and a change made meanwhile is not kept for later.
    // After switching on, each channel is at 1, not at the earlier 0.5 or the refused 0.7.
    M::SetMusicOnOff(0);
    M::ChangeMusicVolum(M::Type_BgMusic, 0.7f, false);  // off: the check holds it
    EXPECT_FLOAT_EQ(M::sourceOf(1)->volume(), 0.0f);
    M::SetMusicOnOff(1);
    for (int32_t t = 1; t <= 3; ++t) EXPECT_FLOAT_EQ(M::sourceOf(t)->volume(), 1.0f);
    // The channel is muted and keeps its source, so resuming only has to lift the mute.
    M::StopMusic(1);
    EXPECT_TRUE(M::sourceOf(1)->mute);
    M::ResumeMusic(1);
    EXPECT_FALSE(M::sourceOf(1)->mute);
}

TEST_F(RiZoda1Sound, ClipsAreCachedAndNonClipsKeptAsNothing) {
    engine::appPrefs().setInt("RiZoda1_GameMusicOnOff", 1);
    EXPECT_NE(M::GetAudioByPath("fish/hit"), nullptr);
    EXPECT_NE(M::GetAudioByPath("fish/hit"), nullptr);
    // The text asset does load, so its "no clip" result is cached and the second request causes no
    // load. A path that gave nothing at all is not cached, hence the two loads counted for
    // "fish/none".
    EXPECT_EQ(M::GetAudioByPath("fish/text"), nullptr);
    EXPECT_EQ(M::GetAudioByPath("fish/text"), nullptr);
    EXPECT_EQ(M::GetAudioByPath("fish/none"), nullptr);
    EXPECT_EQ(M::GetAudioByPath("fish/none"), nullptr);
    EXPECT_EQ(loads["fish/hit"], 1);
    EXPECT_EQ(loads["fish/text"], 1);
    EXPECT_EQ(loads["fish/none"], 2);  // a failed load is tried again
    // Destroying the manager empties the clip cache, so the same path is loaded a second time.
    M::Destroy();
    M::GetAudioByPath("fish/hit");
    EXPECT_EQ(loads["fish/hit"], 2);
    // An empty path and a channel outside 1 to 3 are both ignored, and neither makes an audio
    // source.
    M::PlayMusic("", 1, 1);
    M::PlayMusic("fish/hit", 4, 1);  // no such channel
    EXPECT_EQ(M::audioSourceArr.size(), 0u);
}

TEST_F(RiZoda1Sound, Scripts) {
    testsupport::ScriptHost lua;
    // The switch is set with a number but read back as a boolean in scripts.
    ASSERT_TRUE(lua.run(R"(
        RiZoda1_SoundPlayer.PlayBGM("a", true)
        RiZoda1_SoundPlayer.PlaySound("eff", false)
        RiZoda1_MusicManage.SetMusicOnOff(1)
        on = RiZoda1_MusicManage.GetMusicOnOff()
    )"));
    EXPECT_TRUE(lua.global("on").asBool());
    EXPECT_EQ(effects()->oneShotCount(), 1);
    EXPECT_TRUE(bgm()->isPlaying());
}

}  // namespace
