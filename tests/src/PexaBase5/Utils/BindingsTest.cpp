/*
 * Checks the script side of the library by running Lua snippets against the registered bindings
 * and reading the results back as Lua globals. Each test gets a new Lua host, while the
 * application state, the texts and the message box are shared statics that the fixture or the test
 * has to put back. Values are tested in both directions, and Lua functions are also passed in as
 * callbacks that C++ button presses then run.
 */
#include <gtest/gtest.h>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/MsgBoxLogic.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"

namespace {

struct ScriptBox : MsgBoxLogic {
    // The countdown display is of no interest here, so the override is empty; it lets the box be
    // created as a component.
    void UtTimer() override {}
};

class Bindings : public ::testing::Test {
protected:
    void SetUp() override {
        registerPexaBase5Bindings();
        engine::Platform::reset();
        lua = engine::lua::LuaHost::create();
        // Collects script errors so that run() can print them with a failed assertion.
        lua->setErrorHook([this](const std::string& text) { errors += text; });
        lua->init(false);
        LocalizationHelper::Clear("");
        LocalizationHelper::Language = 0;
    }
    void TearDown() override {
        LocalizationHelper::Clear("");
        AppInfo::iGameId = 0;
        AppInfo::strToken.clear();
        // The error hook writes to errors, which is declared after lua and so is destroyed before
        // it. Releasing the host here keeps the hook from outliving that string.
        lua.reset();
    }
    // A failed ASSERT returns from this helper, not from the calling test, which goes on to its
    // own checks.
    void run(const char* code) { ASSERT_TRUE(lua->doString(code)) << errors; }
    std::string text(const char* path) { return lua->global(path).toString(); }

    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(Bindings, ScriptsReadAndWriteTheAppState) {
    AppInfo::iUserId = 1234;
    run("uid = AppInfo.iUserId; AppInfo.iGameId = 57; AppInfo.strToken = 'tk'; level = AppInfo.iLevel");
    EXPECT_EQ(lua->global("uid").asInt(), 1234);
    EXPECT_EQ(lua->global("level").asInt(), 1);
    EXPECT_EQ(AppInfo::iGameId, 57);
    EXPECT_EQ(AppInfo::strToken, "tk");
    // TearDown resets the game id and token but not the user id, so the test does it itself.
    AppInfo::iUserId = 0;
}

TEST_F(Bindings, TextsConfigurationAndHelpers) {
    // Section [0] serves the language the fixture sets and [2] serves English, so "hi" gives two
    // different texts. Placeholders are filled by position from the Lua table, where the number 5
    // becomes text.
    run(R"(
        LocalizationHelper.SetData("lobby", "[0]\nhi=(0) has (1)\n[2]\nhi=en")
        tip = LocalizationHelper.GetFormatTip("hi", {"Ann", 5})
        LocalizationHelper.Language = LocalizationHelper.English
        en = LocalizationHelper.GetTip("hi")
        suffix = LocalizationHelper.LanSuffix
        local r = ConfFileReader.New()
        r:LoadStr("[s]\nk=7\nf=1.5")
        k = r:GetInt("s", "k", 0)
        missing = r:GetString("s", "x", "dflt")
        r:SetFloat("s", "g", 0.1)
        g = r:GetString("s", "g", "")
        ver = StringUtils.getVersionNum("1.0.23")
        hex = StringUtils.Bytes2HexString(StringUtils.HexString2Bytes("0aff"))
        path = PathTool.ConcatDir("a/", "/b")
        cut = StringUtils.cutStrByByteLen("abc", 2)
        local caster = CMsgBroadCaster.New()
        handled = caster:HandleMsg(1, 5, "bytes", 5)
        unreg = caster:UnRegListener(nil)
    )");
    // A broadcaster without listeners reports the message as unhandled, and removing nil also
    // gives false.
    EXPECT_FALSE(lua->global("handled").asBool());
    EXPECT_FALSE(lua->global("unreg").asBool());
    EXPECT_EQ(text("tip"), "Ann has 5");
    EXPECT_EQ(text("en"), "en");
    EXPECT_EQ(text("suffix"), "en");
    EXPECT_EQ(lua->global("k").asInt(), 7);
    EXPECT_EQ(text("missing"), "dflt");
    // A float is stored as text with three decimals, so 0.1 reads back as "0.100".
    EXPECT_EQ(text("g"), "0.100");
    EXPECT_EQ(lua->global("ver").asInt(), 1023);
    EXPECT_EQ(text("hex"), "0AFF");
    // The slashes on both sides of the join collapse into one.
    EXPECT_EQ(text("path"), "a/b");
    EXPECT_EQ(text("cut"), "ab");
}

TEST_F(Bindings, ScriptFunctionsAsMessageBoxButtons) {
    auto* box = engine::SceneObject::create("box")->add<ScriptBox>();
    CMsgBox::sharedInst().ImpMsgBox(box);
    run(R"(
        pressed = ""
        CMsgBox.showWithMsg("first", function() pressed = pressed .. "ok1;" end, nil)
        CMsgBox.sharedInst():show("second", nil, function() pressed = pressed .. "cancel2;" end, false, -1)
        CMsgBox.sharedInst():SetDefFun(function() pressed = pressed .. "default;" end)
        visible = CMsgBox.sharedInst():IsVisible()
    )");
    EXPECT_TRUE(lua->global("visible").asBool());
    box->CallClickOK();
    box->CallClickCancel();
    // This request has no callback of its own, so OK falls back to the Lua default set earlier.
    // That default is also why no quit is requested.
    CMsgBox::showWithMsg("third");
    box->CallClickOK();
    EXPECT_EQ(text("pressed"), "ok1;cancel2;default;");
    EXPECT_FALSE(engine::Platform::current().app.quitRequested());
}

}  // namespace
