/*
 * Runs one Lua script against the registered bindings and checks from C++ what it left in its
 * globals. The script covers date helpers, push topics, the line login and token check, and the
 * icon cache. LoginOnlyKit supplies the login side: it answers the token check at once but keeps
 * the login callback, so the test can fire it after the script has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PexaBase5/Bindings.h"
#include "PexaBase5/FirebaseHelper.h"
#include "PexaBase5/LineHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace {

class LoginOnlyKit : public ILineKit {
public:
    std::function<void(const LineResult<LineLoginResult>&)> answer;
    std::string channelId() override { return "c"; }
    std::optional<LineAccessToken> currentAccessToken() override { return std::nullopt; }
    void login(const std::vector<std::string>&, std::function<void(const LineResult<LineLoginResult>&)> d) override {
        answer = std::move(d);
    }
    void logout(std::function<void(const std::optional<LineError>&)>) override {}
    void verifyAccessToken(std::function<void(const LineResult<LineAccessTokenVerifyResult>&)> d) override {
        d(LineError{1, "bad"});
    }
    void getProfile(std::function<void(const LineResult<LineUserProfile>&)>) override {}
};

class ClientKitBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", root.str());
        registerPexaBase5Bindings();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        // Script errors are collected here so that run() can print them when a script fails.
        lua->setErrorHook([this](const std::string& text) { errors += text; });
        setLineKit(kit);
    }
    void TearDown() override {
        lua.reset();
        setLineKit(nullptr);
    }
    // ASSERT_TRUE returns from run() alone; the calling test goes on after a failed script.
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << errors; }

    testsupport::TempDir root;
    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
    std::shared_ptr<LoginOnlyKit> kit = std::make_shared<LoginOnlyKit>();
};

TEST_F(ClientKitBindingsTest, ScriptsReachDatesPushTopicsAndLineCallbacks) {
    // The isSameDay call uses the edges of one day at UTC+8: 57600 + 28800 = 86400 is its first
    // second and 143999 + 28800 = 172799 its last, though in UTC the two times fall on different
    // days.
    run(R"(
        cd = DateTimeTool.countDown(3600, false)
        same = DateTimeTool.isSameDay(57600, 143999, 8)
        d = DateTimeTool.convertToDateTime("2024-02-10 08:00:00", "yyyy-MM-dd HH:mm:ss")
        days = DateTimeTool.getMaxDay(d, 2)
        sameDates = DateTimeTool.isSameDay(d, DateTime(2024, 2, 10, 23, 0, 0))
        local fb = FirebaseHelper.Instance
        fb:AddMultiSubscribeList("t", 1, 4, 2, true)
        token = fb:GetPushToken()
        LineHelper.LineLogin({"profile"}, function(r) name = r and r.userProfile.displayName or "none" end)
        LineHelper.VerifyAccessToken(function(t, e, p) verified = (t == nil and e == 0 and p == nil) end)
        local cache = Utilities.RawImageCache.getInst()
        cache:saveIconByBytes("not a picture", 5)
        cache:getIconByUserId(5, function(tex, id) iconAnswer = (tex == nil) and id or -1 end)
    )");
    EXPECT_EQ(lua->global("cd").asString(), "01:00:00");
    EXPECT_TRUE(lua->global("same").asBool());
    EXPECT_EQ(lua->global("days").asInt(), 29);
    EXPECT_TRUE(lua->global("sameDates").asBool());
    EXPECT_EQ(lua->global("token").asString(), "");
    // Numbers run from 1 to 4 in steps of 2, so 1 and 3 are used and 5 is past the end.
    EXPECT_EQ(FirebaseHelper::Instance()->subscribeList(), (std::vector<std::string>{"t1", "t3"}));
    // The kit fails with code 1, yet the script's callback sees nil, 0 and nil.
    EXPECT_TRUE(lua->global("verified").asBool());
    EXPECT_EQ(lua->global("iconAnswer").asInt(), 5);  // a cached file that does not decode: no texture
    ASSERT_TRUE(kit->answer);
    // The script has already returned, so this also shows that its callback stays usable
    // afterwards.
    kit->answer(LineLoginResult{{"Dee", "U9"}});
    EXPECT_EQ(lua->global("name").asString(), "Dee");
}

}  // namespace
