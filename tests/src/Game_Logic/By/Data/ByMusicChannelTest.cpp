// The first fishing game's named sound channels behind its music switch.
#include <gtest/gtest.h>

#include "ByDataFixture.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"

namespace {

// Switch, clips and channels are static in MusicManage and the switch is also stored in the
// preferences, so each test starts by clearing both.
class ByMusicChannelTest : public bytest::ByDataTest {
protected:
    ByMusicChannelTest() {
        engine::appPrefs().deleteKey(MusicManage::kMusicSwitchKey);
        MusicManage::reset();
    }
    ~ByMusicChannelTest() override { MusicManage::reset(); }
};

TEST_F(ByMusicChannelTest, SwitchIsOnWithoutAStoredValue) {
    // -1 stands for "not read yet". The first play looks up the stored value and, finding none,
    // settles on 1.
    EXPECT_EQ(MusicManage::s_iMusicOnOff, -1);
    MusicManage::PlayMusicByNum("by/music/prop/sounds@ice_ready", -1);
    EXPECT_EQ(MusicManage::s_iMusicOnOff, 1);
    auto* src = MusicManage::FindSource(MusicManage::Type_Sound);
    ASSERT_NE(src, nullptr);
    EXPECT_FALSE(src->loop);
    EXPECT_EQ(src->volume(), 1.0f);
    // A loop argument of -1 leaves the choice to the channel: the match channel loops, the sound
    // channel above does not. The 0 below overrides that choice.
    MusicManage::PlayMusic("by/music/bg/sounds@bgm_4", MusicManage::Type_Special_Match, -1);
    EXPECT_TRUE(MusicManage::FindSource(MusicManage::Type_Special_Match)->loop);
    MusicManage::PlayMusic("by/music/bg/sounds@bgm_4", MusicManage::Type_Special_Match, 0);
    EXPECT_FALSE(MusicManage::FindSource(MusicManage::Type_Special_Match)->loop);
}

TEST_F(ByMusicChannelTest, VolumeChangesOnlyReachChannelsThatExist) {
    MusicManage::ChangeMusicVolum(MusicManage::Type_BgMusic, 0.5f, false);
    // A volume change must not create the channel as a side effect.
    EXPECT_EQ(engine::SceneObject::find("GoAudioSource_BgMusic"), nullptr);
    MusicManage::PlayMusic("by/music/bg/sounds@bgm_4", MusicManage::Type_BgMusic, 1);
    MusicManage::ChangeMusicVolum(MusicManage::Type_BgMusic, 0.5f, false);
    EXPECT_EQ(MusicManage::FindSource(MusicManage::Type_BgMusic)->volume(), 0.5f);

    engine::appPrefs().setInt(MusicManage::kMusicSwitchKey, 0);
    // The switch is cached, so the new preference only counts once the cache is back at -1.
    MusicManage::s_iMusicOnOff = -1;
    MusicManage::ChangeMusicVolum(MusicManage::Type_BgMusic, 1.0f, false);  // off: nothing
    EXPECT_EQ(MusicManage::FindSource(MusicManage::Type_BgMusic)->volume(), 0.5f);
    // With true as the last argument the volume is set even though the switch is off.
    MusicManage::ChangeMusicVolum(MusicManage::Type_BgMusic, 1.0f, true);
    EXPECT_EQ(MusicManage::FindSource(MusicManage::Type_BgMusic)->volume(), 1.0f);
}

TEST_F(ByMusicChannelTest, ClipsAreCachedAndOtherAssetsRememberedAsNone) {
    EXPECT_TRUE(MusicManage::GetAudioByPath("by/music/bg/sounds@bgm_4"));
    // This asset exists but is no audio clip, so its empty result is cached under its path.
    EXPECT_FALSE(MusicManage::GetAudioByPath("by/config/by_tips"));
    EXPECT_FALSE(MusicManage::GetAudioByPath("by/music/none"));
    EXPECT_EQ(MusicManage::s_mapClips.size(), 2u);  // the missing one is not remembered
    EXPECT_EQ(MusicManage::s_mapClips.count("by/config/by_tips"), 1u);
}

}  // namespace
