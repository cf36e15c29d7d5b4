// The first fishing game's sound player and the music switch of its older
// sound front, on the manual clock with recording audio sources.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ByShellFixture.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace {

// Checks sound playback on audio sources that record their calls, with time moved on by the tests,
// so that single fade steps and repeat limits can be counted. Short sounds go through soundSrc and
// music through bgmSrc, where a new track has to wait until the old one has faded out. The player,
// its table of start times and the music switch are static, so the fixture clears them before and
// after a test.
class BySoundTest : public bytest::ByShellTest {
protected:
    BySoundTest() {
        By_SoundPlayer::soundTime.clear();
        MusicManage::reset();
        // At full volume the source's volume equals the fade level, so tests that set no volume
        // can read the level straight from the source.
        SoundManager::setVolume(1.0f);
    }
    ~BySoundTest() override {
        By_SoundPlayer::Close();
        By_SoundPlayer::soundTime.clear();
        MusicManage::reset();
    }
    // Compares the whole recorded call, so a clip whose name merely begins with this one is not
    // counted.
    static int oneShots(const engine::AudioSource* src, const std::string& clip) {
        int n = 0;
        for (const auto& c : src->calls())
            if (c == "PlayOneShot:" + clip) ++n;
        return n;
    }
    // Instance() makes the player when there is none, so a test about a missing player must look
    // at _self instead.
    engine::AudioSource* bgm() { return By_SoundPlayer::Instance()->bgmSrc.get(); }
    std::string bgmClip() { return bgm()->clip() ? bgm()->clip()->name() : ""; }
};

TEST_F(BySoundTest, TheSameShortSoundStartsAtMostOncePer100Ms) {
    const std::string coin = "fish/sounds@fishdead_1";
    const std::string button = "btn/sounds@by_btn_1";
    By_SoundPlayer::PlaySound(coin, false);
    engine::AudioSource* src = By_SoundPlayer::Instance()->soundSrc.get();
    auto countCoin = [&] { return oneShots(src, "sounds@fishdead_1"); };  // clips carry their file name
    // The wait runs per path from the last start that was let through. The coin starts at 0 ms, is
    // dropped at 99, plays at 100, is dropped at 150 and plays at 200. If a dropped call restarted
    // the wait, the one at 100 ms would be silent. The button plays at 99 ms because it has its
    // own wait.
    struct Step {
        double advance;
        const std::string* path;
        int coins;
    } steps[] = {{0.099, &coin, 1}, {0.0, &button, 1}, {0.001, &coin, 2}, {0.050, &coin, 2}, {0.050, &coin, 3}};
    // A wall clock stepped back an hour changes nothing.
    engine::WallClock::advance(-3600.0);
    for (const Step& s : steps) {
        host.manualClock().advance(s.advance);
        By_SoundPlayer::PlaySound(*s.path, false);
        EXPECT_EQ(countCoin(), s.coins) << s.advance;
    }
    EXPECT_EQ(src->oneShotCount() > 0, true);
    int buttons = 0;
    for (const auto& c : src->calls()) buttons += c.find("by_btn_1") != std::string::npos;
    EXPECT_EQ(buttons, 1);
    By_SoundPlayer::PlaySound("fish/sounds@missing", false);  // nothing, logged by the loader
    EXPECT_EQ(logs.count(engine::log::Level::Error, "by/music/fish/sounds@missing"), 1);
}

TEST_F(BySoundTest, TrackChangeFadesOutThenInStepByStep) {
    SoundManager::setVolume(0.5f);
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_4", true);
    EXPECT_EQ(logs.count("play bgm: by/music/bg/sounds@bgm_4"), 1);
    EXPECT_TRUE(bgm()->loop);
    // The source gets the fade level times the stored volume: level 0.05 at volume 0.5 gives
    // 0.025.
    EXPECT_NEAR(bgm()->volume(), 0.05f * 0.5f, 1e-5);  // the first step runs at once
    std::vector<float> levels;
    for (int i = 0; i < 25; ++i) {
        host.step(0.04);
        levels.push_back(By_SoundPlayer::Instance()->tmpVolume);
    }
    EXPECT_NEAR(levels[0], 0.10f, 1e-5);
    EXPECT_NEAR(levels[1], 0.15f, 1e-5);
    EXPECT_FLOAT_EQ(levels.back(), 1.0f);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.5f);
    // From 0.10 to 1.00 there are 18 rises of 0.05. Adding floats can end just short of 1 and need
    // one more small rise, so 19 is accepted too.
    int rising = 0;
    for (size_t i = 1; i < levels.size(); ++i) rising += levels[i] > levels[i - 1];
    EXPECT_GE(rising, 18);  // 0.05 .. 1 in 0.05 steps
    EXPECT_LE(rising, 19);

    SoundManager::setVolume(1.0f);
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_5", false);
    EXPECT_EQ(bgmClip(), "sounds@bgm_4");  // the old track fades first
    // The first step down also runs inside the call, so the old track is already at 0.95 before
    // any time passes.
    EXPECT_NEAR(bgm()->volume(), 0.95f, 1e-5);
    float lowest = 1;
    bool switchedAtZero = false;
    float last = bgm()->volume();
    // Down from 0.95 takes 19 steps and up from 0.05 another 19, so 60 steps cover both halves
    // with room to spare.
    for (int i = 0; i < 60; ++i) {
        host.step(0.04);
        // Sampled while the old clip is still on the source, so the low point of the new track's
        // rise cannot be mistaken for the end of the fade.
        if (bgmClip() == "sounds@bgm_4") lowest = std::min(lowest, bgm()->volume());
        if (!switchedAtZero && bgmClip() == "sounds@bgm_5") {
            switchedAtZero = true;
            EXPECT_NEAR(bgm()->volume(), 0.05f, 1e-5);  // the new track starts from 0
        }
        last = bgm()->volume();
    }
    EXPECT_TRUE(switchedAtZero);
    EXPECT_NEAR(lowest, 0.05f, 1e-5);  // the step that reaches 0 swaps the track at once
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_FALSE(bgm()->loop);
    EXPECT_EQ(By_SoundPlayer::Instance()->nextClip, nullptr);
}

// A table entered in the middle of a stage has no stage music yet; a boss's
// death that plays it again plays nothing and asks the loader for nothing.
TEST_F(BySoundTest, PlayingTheStageMusicAgainBeforeAnyWasChosenPlaysNothing) {
    ASSERT_TRUE(By_GlobalData::nowBgm.empty());
    By_SoundPlayer::PlayBGM(By_GlobalData::nowBgm, true);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "by/music/"), 0);
    EXPECT_EQ(logs.count("play bgm: "), 0);
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_4", true);
    // An empty path while a track plays neither stops that track nor queues another.
    By_SoundPlayer::PlayBGM("", true);
    EXPECT_EQ(bgmClip(), "sounds@bgm_4");
    EXPECT_EQ(By_SoundPlayer::Instance()->nextClip, nullptr);
}

TEST_F(BySoundTest, APauseBeforeAnySoundMakesNoPlayer) {
    By_SoundPlayer::SetBGMPause(true);
    // Checked through _self first, since the Instance() call below makes a player. That player
    // starts unpaused, so a pause asked for too early is dropped and not remembered.
    EXPECT_EQ(By_SoundPlayer::_self.get(), nullptr);
    EXPECT_FALSE(By_SoundPlayer::Instance()->bPauseBGM);
}

TEST_F(BySoundTest, PauseTwiceThenResumeRestoresTheFirstVolume) {
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_6", true);
    for (int i = 0; i < 25; ++i) host.step(0.04);
    ASSERT_FLOAT_EQ(bgm()->volume(), 1.0f);
    By_SoundPlayer::SetBGMPause(true);
    EXPECT_TRUE(By_SoundPlayer::Instance()->bPauseBGM);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    // Pausing keeps the old volume in tmpVolume and silences the source. The second pause must not
    // store the 0 the source now has, or the resume would bring back silence.
    By_SoundPlayer::SetBGMPause(true);
    EXPECT_FLOAT_EQ(By_SoundPlayer::Instance()->tmpVolume, 1.0f);
    // While paused a fade moves the level only.
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_9", true);
    for (int i = 0; i < 5; ++i) host.step(0.04);
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    By_SoundPlayer::SoundOn();  // ignored while paused
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.0f);
    // The fade is stopped and its level set back to 1 by hand, so the resume below restores a
    // known value and not the point the fade had reached.
    By_SoundPlayer::Instance()->stopAllTasks();
    By_SoundPlayer::Instance()->tmpVolume = 1.0f;
    By_SoundPlayer::SetBGMPause(false);
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);
    // Resuming hands the kept volume back to the source and leaves 0 in tmpVolume.
    EXPECT_FLOAT_EQ(By_SoundPlayer::Instance()->tmpVolume, 0.0f);
}

TEST_F(BySoundTest, SoundOffFollowsTheStoredVolumeForTwoSeconds) {
    By_SoundPlayer::PlayBGM("bg/sounds@bgm_4", true);
    for (int i = 0; i < 25; ++i) host.step(0.04);
    SoundManager::setVolume(0.25f);
    By_SoundPlayer::SoundOff();
    host.step(0.1);
    // After SoundOff the source takes over the stored volume on a step; SoundOn then puts it at 1
    // although the stored value is still 0.25.
    EXPECT_FLOAT_EQ(bgm()->volume(), 0.25f);
    By_SoundPlayer::SoundOn();
    EXPECT_FLOAT_EQ(bgm()->volume(), 1.0f);
}

TEST_F(BySoundTest, MusicSwitchOffPlaysNothing) {
    const std::string clip = "by/music/prop/sounds@ice_ready";
    engine::appPrefs().setInt(MusicManage::kMusicSwitchKey, 0);
    MusicManage::PlayMusicByNum("lock", -1);
    MusicManage::PlayMusicByNum(clip, -1);
    // With the switch off not even the channel's scene object is made.
    EXPECT_EQ(engine::SceneObject::find("GoAudioSource_Eff2dMusic"), nullptr);
    EXPECT_FALSE(MusicManage::GetMusicOnOff());

    engine::appPrefs().setInt(MusicManage::kMusicSwitchKey, 1);
    // The reset after the change makes the next call start from the stored switch, not from the
    // state the earlier calls left.
    MusicManage::reset();
    MusicManage::PlayMusicByNum(clip, -1);
    auto* obj = engine::SceneObject::find("GoAudioSource_Eff2dMusic");
    ASSERT_NE(obj, nullptr);
    auto* src = obj->get<engine::AudioSource>();
    EXPECT_EQ(oneShots(src, "sounds@ice_ready"), 1);
    EXPECT_FALSE(src->loop);  // the loop setting means nothing on this channel
    EXPECT_NE(obj->get<engine::AudioListener>(), nullptr);  // the first source hears
    // The same -1 does make the background channel loop. Its object gets no listener, because the
    // effect source made above already has one.
    MusicManage::PlayMusic(clip, MusicManage::CHANNEL_BG, -1);
    auto* bgObj = engine::SceneObject::find("GoAudioSource_BgMusic");
    ASSERT_NE(bgObj, nullptr);
    EXPECT_TRUE(bgObj->get<engine::AudioSource>()->loop);
    EXPECT_EQ(bgObj->get<engine::AudioListener>(), nullptr);
    MusicManage::PlayMusicByNum("", -1);  // an empty name plays nothing
    EXPECT_EQ(oneShots(src, "sounds@ice_ready"), 1);
}

TEST_F(BySoundTest, RandomTrackNeverRepeatsTheCurrentOne) {
    const std::vector<std::string> tracks = {"bg/sounds@bgm_4", "bg/sounds@bgm_5",    "bg/sounds@bgm_6",
                                             "bg/sounds@bgm_9", "bg/sounds@gold_fish", "bg/sounds@gold_miner"};
    // The fixed seed makes the draws repeatable, so whether 60 of them reach the six tracks does
    // not vary from run to run.
    engine::Random::initState(7);
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        const std::string before = By_GlobalData::nowBgm;
        By_SoundPlayer::RandomBGM();
        EXPECT_NE(By_GlobalData::nowBgm, before);
        EXPECT_NE(std::find(tracks.begin(), tracks.end(), By_GlobalData::nowBgm), tracks.end());
        picked.insert(By_GlobalData::nowBgm);
        host.step(0.04);
    }
    EXPECT_EQ(picked.size(), tracks.size());
}

}  // namespace
