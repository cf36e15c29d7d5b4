#include "IosFixture.h"
#include "engine/lua/LuaHost.h"

namespace iostest {
namespace {

class IosBindingsTest : public IosTest {
protected:
    void SetUp() override {
        IosTest::SetUp();
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setErrorHook([this](const std::string& t) { errors += t; });
        lua->setGlobal("helper", engine::Value(static_cast<engine::Object*>(helper)));
    }
    void TearDown() override {
        helper->SetListener(std::shared_ptr<IosAppHelperListener>());
        lua.reset();
        IosTest::TearDown();
    }
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << errors; }
    static MsgContent reply(const std::string& bytes) {
        auto r = std::make_shared<CHttpRequest>();
        r->SetResBytes(NetBytes(bytes.begin(), bytes.end()));
        return MsgContent(r);
    }

    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(IosBindingsTest, AScriptTableListensAndAnswersTheStoreQuestions) {
    run(R"(
        heard = {}
        helper.Listener = {
            OnRegFailed = function(self, code, text) heard[#heard + 1] = "reg " .. code .. " " .. text end,
            OnLoginOk = function(self, res) heard[#heard + 1] = "login " .. res.iUserID end,
            OnCheckFuzhiOk = function(self) heard[#heard + 1] = "check"; return true end,
            OnAppStoreOk = function(self, r, pnt, receipt) heard[#heard + 1] = "store " .. receipt; return false end,
        }
        helper.UserName = "scripted"
        helper.GameId = 57
        helper.ClientVersion = 9
    )");
    EXPECT_EQ(helper->UserName(), "scripted");
    EXPECT_EQ(helper->HttpClient()->DefCryptor()->GetGameID(), 57);
    EXPECT_TRUE(helper->HandleMsg(0, 40966, reply(le32(4) + text("busy", 128)), 0));
    EXPECT_TRUE(helper->HandleMsg(0, 40965, reply(le32(0) + le32(31) + std::string(104, '\0')), 0));
    run("helper:AppStoreCg(6, 60, 1, 'pack')");
    EXPECT_TRUE(helper->HandleMsg(0, 40981, reply(le32(0)), 0));
    EXPECT_EQ(device->purchases.size(), 1u);
    run("helper:OnAppStoreCgResult('0||RCPT')");
    run(R"(
        assert(#heard == 4, #heard)
        assert(heard[1] == "reg 4 busy", heard[1])
        assert(heard[2] == "login 31", heard[2])
        assert(heard[3] == "check" and heard[4] == "store RCPT")
        assert(helper.m_iTmpR == 6 and helper.m_strIdentifier == "pack")
    )");
    // A callback the table lacks is skipped.
    EXPECT_TRUE(helper->HandleMsg(0, 40963, reply(le32(2)), 0));
    EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace iostest
