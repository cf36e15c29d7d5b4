/*
 * Runs Lua chunks against the sound bridge and checks, from C++, both what the scripts saw and
 * what changed in the engine. Scripts hand results back through Lua globals, which the test reads
 * once the chunk has run. The first chunk starts a load that finishes over later frames, so frames
 * are stepped before its results are read. The second chunk relies on that load.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/Utils/Sound/Bindings.h"
#include "Game_Logic/Utils/Sound/FmodSoundManager.h"
#include "SoundFixture.h"
#include "support/ScriptHost.h"

namespace {

// Classes are registered before the script host is made.
struct Registered {
    Registered() { registerSoundBridgeBindings(); }
};

class SoundScriptTest : public soundtest::SoundTest {
protected:
    SoundScriptTest() {
        // Replaces the temp folder the base constructor set as root, so sounds come from the
        // checked-in fixtures.
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/sound");
    }
    // The body runs before the members are destroyed, so the manager is released while the script
    // host still exists.
    ~SoundScriptTest() override { FmodSoundManager::ReleaseInstance(); }
    // Members are built in declaration order: this must stay above lua for the classes to be
    // registered first.
    Registered registered;
    testsupport::ScriptHost lua;
};

TEST_F(SoundScriptTest, ScriptsDriveTheBridge) {
    ASSERT_TRUE(lua.run(R"(
        local m = FmodSoundManager.getInst()
        exists = FmodSoundManager.CheckInstance()
        m:SetMute(true)
        m.MUSIC_VOLUME = 0.5
        music = m.MUSIC_VOLUME
        done = false
        m:StartLoadFmodAll("fishgame/sounds/fmod", function() done = true end)
        m:SetBgmWhiteListCsvForPath("fishgame/sounds/fmod", "bgm_lobby;bgm_fight")
        engineSeen = m.SoundEngine ~= nil
    )"));
    host.stepFrames(6, 0.1);
    EXPECT_TRUE(lua.global("exists").asBool());
    EXPECT_TRUE(lua.global("done").asBool());
    EXPECT_TRUE(lua.global("engineSeen").asBool());
    EXPECT_FLOAT_EQ(static_cast<float>(lua.global("music").asDouble()), 0.5f);
    FmodSoundManager* m = FmodSoundManager::getInst();
    // Mute wins over the volume without overwriting it: MUSIC_VOLUME still reads 0.5 while the
    // engine plays at 0.
    EXPECT_EQ(m->SoundEngine()->globalBgmVolume(), 0.0f);  // muted
    EXPECT_EQ(m->SoundEngine()->bgmNameWhiteList().size(), 2u);

    ASSERT_TRUE(lua.run(R"(
        local m = FmodSoundManager.getInst()
        m:PlayFmodMusic("bgm_lobby", 1, false)
        local bgm = m:GetCurrentFmodBgmInstance()
        bgmValid = bgm:IsValid()
        bgmName = bgm.Name
        local s = m:GetSoundEventInstanceWithGroup("hit", ESoundGroup.Effect, true, 1)
        id = s.m_iInstanceId
        length = s:GetLength()
        started = s:Start()
        released = s:Release()
        again = s:Release()
        m:InitFmodGroupBuses({ [ESoundGroup.Effect] = "bus:/sfx" })
        m:MuteGroup(ESoundGroup.Effect, true)
        groupMuted = m:IsGroupMuted(ESoundGroup.Effect)
        m:LoadFmodBankGroup(Logic.Sound.EBankGroup.Fish)
        soundLength = m:GetSoundLength("hit")
    )"));
    EXPECT_TRUE(lua.global("bgmValid").asBool());
    EXPECT_EQ(lua.global("bgmName").toString(), "bgm_lobby");
    EXPECT_EQ(lua.global("id").asInt(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(lua.global("length").asDouble()), 0.8f);
    EXPECT_TRUE(lua.global("released").asBool());
    EXPECT_FALSE(lua.global("again").asBool());
    EXPECT_TRUE(lua.global("groupMuted").asBool());
    // The script's group mute must reach the bus mapped to that group by InitFmodGroupBuses.
    EXPECT_TRUE(audio().getBus("bus:/sfx").mute());
    EXPECT_EQ(log.count(engine::log::Level::Info, "Load Banks By Group Fish, BankCount: 3"), 1);
}

}  // namespace
