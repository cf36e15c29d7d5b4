/*
 * Checks SoundManager, which plays sounds by path on top of SoundPlayer and remembers volumes and
 * the on/off state across restarts. A path goes through loadClip, which SetUp points at a map of
 * four clips; sounds started with playEffect are listed in trackedSounds, where later calls find
 * them by path. Whether a muted group is silent depends on AppInfo::iGameId. Much of this is
 * static state, so SetUp clears the preferences and the manager before each test.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "PexaBase5/SoundMonitor.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EventAudio.h"
#include "engine/core/EngineHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;
using Level = engine::log::Level;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::attachToHost();
        engine::AudioListener::setPause(false);
        SoundPlayer::m_bSoundOff = false;
        SoundPlayer::g_mapClips.clear();
        // The preferences are emptied before the manager is reset, so it finds no stored values
        // from an earlier test.
        engine::appPrefs().deleteAll();
        SoundManager::reset();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        AppInfo::iGameId = 0;
        for (auto [name, length] : std::vector<std::pair<std::string, float>>{{"a", 1}, {"b", 1}, {"hit", 0.5f}, {"loop", 0.5f}})
            clips[name] = std::make_shared<engine::AudioClip>(name, length, 2, 44100);
        // The path is the bare clip name; an unknown name gives null, which the tests use as a
        // failed load.
        SoundManager::loadClip = [this](const std::string& path) -> Clip {
            auto it = clips.find(path);
            return it == clips.end() ? nullptr : it->second;
        };
        host.step(0.02);
    }
    void TearDown() override {
        SoundManager::reset();
        // The hook captured this fixture, so it must not outlive it.
        SoundManager::loadClip = nullptr;
        SoundPlayer::g_mapClips.clear();
        engine::Tweens::clear();
        AppInfo::iGameId = 0;
    }
    // The app starts again: the stored settings stay, nothing read is kept.
    void restart() { SoundManager::reset(); }
    // The default of -99 lies outside the volume range and shows that nothing was stored under the
    // key.
    float stored(const char* key) { return engine::appPrefs().getFloat(key, -99); }
    static SoundManager* sm() { return SoundManager::getInst(); }

    engine::EngineHost host;
    testsupport::LogCapture log;
    std::map<std::string, Clip> clips;
};

TEST_F(SoundManagerTest, VolumesAreStoredAndReadBackWithinRange) {
    EXPECT_FLOAT_EQ(SoundManager::volume(), 1);
    EXPECT_FLOAT_EQ(SoundManager::vol_msg(), 1);
    SoundManager::setVolume(1.5f);
    EXPECT_FLOAT_EQ(SoundManager::volume(), 1);
    EXPECT_FLOAT_EQ(stored("sound_volume"), 1.5f);  // stored as given ...
    restart();
    EXPECT_FLOAT_EQ(SoundManager::volume(), 1);     // ... but never comes back above 1
    // Written straight into the preferences, past the setter, to show that the lower bound holds
    // when the value is read.
    engine::appPrefs().setFloat("sound_volume_effect", -0.2f);
    EXPECT_FLOAT_EQ(SoundManager::volumeEffect(), 0);

    SoundManager::setVolume(0.5f);
    // Changes the stored value behind the manager's back: had the repeated call written, 0.7 would
    // have turned into 0.5.
    engine::appPrefs().setFloat("sound_volume", 0.7f);
    SoundManager::setVolume(0.5f);  // the same value again is ignored
    EXPECT_FLOAT_EQ(stored("sound_volume"), 0.7f);
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.5f);
}

TEST_F(SoundManagerTest, EffectVolumeAppliesToEveryTrackedSource) {
    sm()->playEffect("a", {}, 1.0f);
    sm()->playEffect("b", {}, 0.5f);
    ASSERT_EQ(sm()->trackedSounds().size(), 2u);
    EXPECT_FLOAT_EQ(sm()->trackedSounds()[1].source->volume(), 0.5f);
    // Sets the tracked sources to 0.3 outright. The factor of 0.5 that the second one was started
    // with is dropped; with it the result would be 0.15.
    SoundManager::setVolumeEffect(0.3f);
    for (const SoundEntity& e : sm()->trackedSounds()) EXPECT_FLOAT_EQ(e.source->volume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::fmodTimelineVolume, 0.3f);
    // A sound started afterwards does combine the two: 0.5 * 0.3 = 0.15.
    sm()->playEffect("a", {}, 0.5f);
    EXPECT_FLOAT_EQ(sm()->trackedSounds().back().source->volume(), 0.15f);
    // The untracked-volume form passes the volume unchanged.
    engine::AudioSource* raw = sm()->playEffectAudioClip(clips["hit"], "hit", {}, 0.8f, false);
    ASSERT_NE(raw, nullptr);
    EXPECT_FLOAT_EQ(raw->volume(), 0.8f);
}

TEST_F(SoundManagerTest, MutedGroupsSilenceOnlyTheLargestFishingGame) {
    SoundManager::MuteGroup(ESoundGroup::Cannon, true);
    SoundManager::MuteGroup(ESoundGroup::UI, true);
    // The list does not follow the order of muting: Cannon was muted first but is named after UI.
    EXPECT_EQ(log.count(Level::Info, "[SoundGroup] MUTE UI | MutedGroups: [UI, Cannon]"), 1);
    struct Case {
        int32_t game;
        ESoundGroup group;
        // The call returns 0 when the sound is held back; otherwise 0.5, which equals the length
        // given to hit in SetUp.
        float result;
    };
    // Cannon stays muted throughout, and the game id decides whether that counts. The Default row
    // shows that a group not muted still plays in game 57.
    const Case cases[] = {{57, ESoundGroup::Cannon, 0}, {56, ESoundGroup::Cannon, 0.5f}, {0, ESoundGroup::Cannon, 0.5f},
                          {57, ESoundGroup::Default, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + "/" + soundGroupName(c.group));
        AppInfo::iGameId = c.game;
        EXPECT_FLOAT_EQ(sm()->playEffect1WithGroup("hit", c.group, {}, 1, false), c.result);
    }
    AppInfo::iGameId = 57;
    // This form returns a source rather than a number, so a muted group shows as null.
    EXPECT_EQ(sm()->playEffectAudioClip(clips["hit"], "hit", {}, 1, false, ESoundGroup::Cannon), nullptr);
    SoundManager::DumpGroupStatus();
    EXPECT_EQ(log.count(Level::Info, "\n  Cannon          muted=True\n"), 1);
    EXPECT_EQ(log.count(Level::Info, "\n  Default         muted=False\n"), 1);
    SoundManager::UnmuteAllGroups();
    EXPECT_FALSE(SoundManager::IsGroupMuted(ESoundGroup::Cannon));
    EXPECT_EQ(log.count(Level::Info, "[SoundGroup] UnmuteAllGroups=112133=4455"), 1);
}

TEST_F(SoundManagerTest, StopByPathAndPruning) {
    sm()->playEffect("a");
    sm()->playEffect("a");
    sm()->playEffect("hit");
    sm()->playEffect1("loop", {}, 1, true);
    host.stepFrames(8, 0.1);  // hit and loop have run past their length
    sm()->stopEffect("hit");  // ended: not playing, so the entry stays until pruned
    EXPECT_EQ(sm()->trackedSounds().size(), 4u);
    // Both plays of a, 1 s long, are still running after 0.8 s, so one call stops them and removes
    // their two entries.
    sm()->stopEffect("a");
    ASSERT_EQ(sm()->trackedSounds().size(), 2u);
    EXPECT_EQ(sm()->trackedSounds()[0].path, "hit");
    sm()->playEffect("missing");  // plays nothing, but prunes
    ASSERT_EQ(sm()->trackedSounds().size(), 1u);
    EXPECT_EQ(sm()->trackedSounds()[0].path, "loop");  // looping entries are never pruned
    EXPECT_FLOAT_EQ(sm()->playEffect("missing"), 0);
}

TEST_F(SoundManagerTest, EffectFadesAimAtTheMusicVolume) {
    sm()->playEffect("a");
    // The effect volume is still 1, so the 0.4 below comes from the music volume: 0.8 * 0.5.
    SoundManager::setVolume(0.5f);
    sm()->fadeDownEffect("a", 0, 0.8f, false);  // at once for short fades
    EXPECT_FLOAT_EQ(sm()->trackedSounds()[0].source->volume(), 0.4f);
}

TEST_F(SoundManagerTest, MessageSoundKeepsItsFirstClip) {
    SoundManager::setVol_msg(0.6f);
    sm()->PlayMsgSound("missing");  // nothing found: the next call tries again
    sm()->PlayMsgSound("a");
    // The clip found by the second call is kept, so asking for b plays a once more.
    sm()->PlayMsgSound("b");
    // No frame has passed since the calls, so both plays of a are still sounding, each on its own
    // source in the pool.
    int aPlays = 0, bPlays = 0;
    for (const auto& src : SoundPlayer::sharedInst()->m_pSoundEffect) {
        if (!src || !src->isPlaying() || !src->clip()) continue;
        if (src->clip()->name() == "a") {
            ++aPlays;
            EXPECT_FLOAT_EQ(src->volume(), 0.6f);
        }
        if (src->clip()->name() == "b") ++bPlays;
    }
    EXPECT_EQ(aPlays, 2);
    EXPECT_EQ(bPlays, 0);
    EXPECT_TRUE(sm()->trackedSounds().empty());  // not tracked
}

TEST_F(SoundManagerTest, SoundOffIsRememberedAndSoundOnRampsUp) {
    SoundManager::SoundOff();
    EXPECT_TRUE(engine::EventAudio::shared().muteAll());
    // Drops what the manager holds in memory, so the off state checked next must have been stored.
    restart();
    EXPECT_FALSE(SoundManager::IsOn());
    SoundManager::SoundOn();
    EXPECT_FALSE(engine::EventAudio::shared().muteAll());
    // 5 * 0.2 = 1 s still lies inside the ramp; the 15 frames reached below, 3 s, are past its
    // end.
    host.stepFrames(5, 0.2);
    EXPECT_GT(SoundManager::volume(), 0);
    EXPECT_LT(SoundManager::volume(), 1);
    host.stepFrames(10, 0.2);
    EXPECT_FLOAT_EQ(SoundManager::volume(), 1);
    EXPECT_FLOAT_EQ(stored("sound_volume"), 1);
}

TEST_F(SoundManagerTest, MusicAndCrossing) {
    // Returns the clip that was replaced, or null if there was none before.
    EXPECT_EQ(SoundManager::crossBGM(clips["a"]), nullptr);
    engine::AudioSource* bg = SoundPlayer::GetBackground()->GetAudioSource();
    EXPECT_EQ(bg->clip(), clips["a"].get());
    EXPECT_TRUE(bg->loop);
    EXPECT_EQ(SoundManager::crossBGM(clips["b"]).get(), clips["a"].get());
    SoundManager::setVolume(0.25f);
    sm()->playMusic("missing");
    EXPECT_EQ(log.count(Level::Info, "[SoundGroup][SoundManager] playMusic: missing ac is null"), 1);
    sm()->playMusic("a", true);
    EXPECT_EQ(log.count(Level::Info, "[SoundGroup][SoundManager] playMusic: a volume: 0.25"), 1);
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.25f);
    int synced = 0;
    // setVolume calls the sync hook once per change, provided the check hook answers true.
    SoundManager::fmodCheckInstance = [] { return true; };
    SoundManager::fmodSyncFromSoundManager = [&] { ++synced; };
    SoundManager::setVolume(0.5f);
    EXPECT_EQ(synced, 1);
    // The sync hook holds a reference to the local counter, so it must be gone before the test
    // returns.
    SoundManager::fmodCheckInstance = nullptr;
    SoundManager::fmodSyncFromSoundManager = nullptr;
}

// Music played in a group goes quiet while that group is muted in the largest
// fishing game, and comes back at the music volume; elsewhere groups leave it alone.
TEST_F(SoundManagerTest, MutingTheMusicsGroupSilencesItWhereGroupsMute) {
    SoundManager::setVolume(0.5f);
    AppInfo::iGameId = 57;
    sm()->playMusic("a", true, ESoundGroup::BGM);
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.5f);
    SoundManager::MuteGroup(ESoundGroup::BGM, true);
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0);
    SoundManager::setVolume(0.8f);  // a volume change while muted stays silent
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0);
    sm()->playMusic("b", true, ESoundGroup::BGM);  // started while muted: silent too
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0);
    SoundManager::MuteGroup(ESoundGroup::Cannon, true);  // another group: no change
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0);
    // The 0.8 set during the mute was kept and stored, so the music returns at 0.8 and not at the
    // 0.5 it had when the group was muted.
    SoundManager::UnmuteAllGroups();
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.8f);
    EXPECT_FLOAT_EQ(stored("sound_volume"), 0.8f);

    // BGM is muted again, but the music started next belongs to the default group and stays
    // audible.
    SoundManager::MuteGroup(ESoundGroup::BGM, true);
    sm()->playMusic("a", true);  // music of the default group
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.8f);
    // The group is still muted, yet in this game the flag has no effect on its music.
    AppInfo::iGameId = 56;
    sm()->playMusic("a", true, ESoundGroup::BGM);
    EXPECT_FLOAT_EQ(SoundPlayer::GetBgVolume(), 0.8f);
}

TEST_F(SoundManagerTest, BusVolumesAndFadeUp) {
    sm()->SetFmodBusVolume("bus:/nowhere", 0.5f);  // an invalid bus is ignored
    EXPECT_EQ(log.count(Level::Warning, "SetFmodBusVolume failed"), 0);
    sm()->playEffect("a", {}, 0.2f);
    SoundManager::setVolume(0.5f);
    // The target is scaled by the music volume, as in a fade down: 1.0 * 0.5, so the source goes
    // from 0.2 to 0.5 and not to 1.
    sm()->fadeUpEffect("a", 0, 1.0f);
    EXPECT_FLOAT_EQ(sm()->trackedSounds()[0].source->volume(), 0.5f);
    sm()->fadeUpEffect("other", 0, 1.0f);  // another path: untouched
    EXPECT_FLOAT_EQ(sm()->trackedSounds()[0].source->volume(), 0.5f);
}

}  // namespace
