// The shell as the game's scripts reach it: the bound classes from Lua, and
// the hall's game registry entering game 550 through the bound loader.
#include <gtest/gtest.h>

#include <string>

#include "ByShellFixture.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_GameLoader.h"
#include "PexaBase5/AppInfo.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"

namespace {

// Drives the game's shell from Lua and compares what the scripts see with the C++ statics behind
// them. The fixture adds the hall's bindings to the game's own, which its base class has
// registered, starts a Lua state, and gathers script errors in one string that failing checks
// print. The tests then evaluate expressions through run() or execute statements through doString.
// The loader registry and the sound player are static, so the destructor clears them before the
// base class resets the rest.
class ByScriptTest : public bytest::ByShellTest {
protected:
    ByScriptTest() {
        registerLobbyBindings();
        lua = engine::lua::LuaHost::create();
        lua->init(true);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
    }
    ~ByScriptTest() override {
        // The error hook writes to errors, which is declared after lua and so destroyed before it;
        // closing here runs while that string still exists.
        lua->close();
        Lb_GameLoader::m_mapAllLoaders.clear();
        By_SoundPlayer::Close();
    }
    // Takes an expression, not a statement, because the text is put behind an assignment. A
    // failing chunk fails the test but does not end it, and the value returned is then whatever
    // result held before.
    engine::Value run(const std::string& code) {
        EXPECT_TRUE(lua->doString("result = " + code)) << code << "\n" << errors;
        return lua->global("result");
    }
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(ByScriptTest, TheGamesRegistrationMakesTheFishKinds) {
    for (const char* kind : {"By_NumbFish", "By_BonusFish", "By_AllScreenBomb", "By_PufferKing"})
        EXPECT_EQ(By_FishContain::s_kindMakers.count(kind), 1u) << kind;
}

TEST_F(ByScriptTest, BoundClassesAnswerFromLua) {
    EXPECT_EQ(run("By_GlobalData.GAME_ID").asInt(), 550);
    EXPECT_EQ(run("By_GlobalData.PROP_CALL_ID").asInt(), 10306);
    EXPECT_DOUBLE_EQ(run("By_GlobalData.fBonusFishDepth").asDouble(), -98.0);
    ASSERT_TRUE(lua->doString("By_GlobalData.selectedRoomType = 3"));
    EXPECT_EQ(By_GlobalData::selectedRoomType, 3);
    EXPECT_EQ(run("By_Tools.str2int('0x1F')").asInt(), 31);
    // Arrays reach the scripts as the engine's arrays, indexed from 0.
    EXPECT_EQ(run("#By_Tools.splitStr('1,,2,', ',', false)").asInt(), 2);
    EXPECT_TRUE(run("By_Tools.splitStr(',,,', ',', false)").isNil());
    EXPECT_EQ(run("By_Tools.splitStrToIntArr('4,0x10', ',', true)[1]").asInt(), 16);
    EXPECT_EQ(run("By_Tools.SplitToStrArr('a b', ' ')[1]").asString(), "b");
    ASSERT_TRUE(lua->doString(R"(By_UserInfo.AddPropFromJson('{"p":{"id":"7","num":"5","time":"0","used":"2"}}'))"));
    // The record holds 5 and 2 are used, which leaves 3; the 4 added next make it 7.
    EXPECT_EQ(run("By_UserInfo.GetPropNum(7)").asInt(), 3);
    ASSERT_TRUE(lua->doString("By_UserInfo.AddProp(7, 4)"));
    EXPECT_EQ(By_UserInfo::GetPropNum(7), 7);
    EXPECT_EQ(run("By_GlobalData.inByLobby()").asBool(), false);
    EXPECT_EQ(run("MusicManage.GetMusicOnOff()").asBool(), true);
    ASSERT_TRUE(lua->doString("By_SoundPlayer.PlayBGM('bg/sounds@bgm_4', true)"));
    EXPECT_NE(By_SoundPlayer::Instance()->bgmSrc->clip(), nullptr);
    EXPECT_EQ(run("By_SoundPlayer.Instance.bPauseBGM").asBool(), false);
    Bs_GlobalData::current()->g_iAppVerNum = 102;
    ASSERT_TRUE(lua->doString("By_UserInfo.iExp = 1234"));
    EXPECT_EQ(By_UserInfo::iExp(), 1234);
    EXPECT_EQ(run("By_UserInfo.iExp").asInt(), 1234);
    // No file reads by path from the scripts.
    EXPECT_TRUE(run("By_FileUtil").isNil());
}

TEST_F(ByScriptTest, TheHallRegistryEntersTheGameThroughTheBoundLoader) {
    ASSERT_TRUE(lua->doString("Lb_GameLoader.registerGameLoader(550, function() By_Loader.loadBy() end)"))
        << errors;
    ASSERT_TRUE(lua->doString("Lb_GameLoader.loadGame(550)")) << errors;
    EXPECT_EQ(AppInfo::iGameId, 550);
    // The scene is checked after a step because the switch is not expected to be complete when
    // loadGame returns.
    host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "by_lobby");

    // The deferred switch runs on the shell's own runner, across the switch it makes.
    ASSERT_TRUE(lua->doString("By_Loader.loadLobbyAfterLoadingVisible('by_game')")) << errors;
    for (int i = 0; i < 3; ++i) host.step(0.02);
    EXPECT_EQ(engine::Scenes::activeName(), "by_game");
}

}  // namespace
