// A script drives the session: it builds it, hears its hooks and pumps it.
#include "PexaBase5/Bindings.h"
#include "SessionFixture.h"
#include "engine/lua/Bind.h"
#include "engine/lua/LuaHost.h"
#include "operator/Wait.h"

namespace sessiontest {
namespace {

using localop::FramedServer;
using localop::PeerActions;
using localop::ReceivedFrame;

// A game session whose hooks are script functions.
class LuaSession : public GameLogicBase {
public:
    engine::lua::Callback<void()> onAuthOK;
    engine::lua::Callback<void(int32_t, int32_t)> onSeated;
    int32_t GetMaxPlayers() override { return 4; }
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override {
        GameLogicBase::CallAuthenOK(res);
        onAuthOK();
    }
    bool CallSitdownOK(int32_t table, int32_t seat) override {
        GameLogicBase::CallSitdownOK(table, seat);
        onSeated(table, seat);
        return true;
    }
};

class SessionScript : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        registerPexaBase5Bindings();
        engine::reg::runOnce("tests.LuaSession", [] {
            engine::reg::Class<LuaSession>("LuaSession")
                .base<GameLogicBase>()
                .ctor<>()
                .field("onAuthOK", &LuaSession::onAuthOK)
                .field("onSeated", &LuaSession::onSeated);
        });
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
    }
    void TearDown() override {
        lua.reset();
        SessionFixture::TearDown();
    }
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(SessionScript, AScriptRunsTheSessionToItsSeat) {
    FramedServer play;
    play.useCipher(cipher);
    play.on(225, [&](const ReceivedFrame&) {
        auto res = authenResBytes(0);
        return PeerActions{play.sealed(232, Bytes(res.begin() + 8, res.end()))};
    });
    play.on(226, [&](const ReceivedFrame&) {
        return PeerActions{play.sealed(233, Bytes{1, 1, 0, 0, 5, 0, 0, 0})};
    });
    lua->setGlobal("playPort", engine::Value(int64_t(play.port())));
    ASSERT_TRUE(lua->doString(R"(
        session = LuaSession()
        session.gameVersion = "9.8.7"
        session:Initialise()
        auths = {}
        session.onReconnectAuth = function(a, inReconnect, serverId) auths[#auths + 1] = serverId end
        session.onAuthOK = function() sent = session:SendSitdownReq(5) end
        session.onSeated = function(t, s)
            seatedTable, seatedSeat = t, s
            self = session:GetSelfNode()
            name = self.szUserName
            seatedNode = session:GetPlayerNode(s).iUserID
        end
        connector = session:GetConnector()
        connector:AddServer("127.0.0.1", playPort)
        connector:ConnectServer(0)
        function frame() session:LoopLogic() end
    )")) << errors;
    ASSERT_TRUE(localop::waitFor([&] {
        lua->call("frame");
        return !lua->global("seatedSeat").isNil();
    })) << errors;
    EXPECT_EQ(lua->global("seatedTable").asInt(), 5);
    EXPECT_EQ(lua->global("seatedSeat").asInt(), 1);
    EXPECT_EQ(lua->global("name").toString(), "alice");
    EXPECT_EQ(lua->global("seatedNode").asInt(), 1001);
    EXPECT_GT(lua->global("sent").asInt(), 0);
    ASSERT_TRUE(lua->doString(R"(
        status = session:GetGameStatus()
        firstAuth = auths[1]
        ok = session:AddProp(3, 2, 0, 0)
        prop = session:GetPropInfo(3).iPropNum
        mapped = TableItemBase.Server2ClientSeat(3, 5, 0, 0)
        leave = session:SendEscapeReq(EscapeType.ET_CLOSE_10MIN)
    )")) << errors;
    EXPECT_EQ(lua->global("status").asInt(), 2);
    EXPECT_EQ(lua->global("firstAuth").asInt(), 0);
    EXPECT_EQ(lua->global("prop").asInt(), 2);
    EXPECT_EQ(lua->global("mapped").asInt(), 2);
    ASSERT_TRUE(play.waitForFrames(4));  // auth, keep-alive, sit-down, escape
    auto leave = play.framesOfType(227);
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0].payload, (Bytes{3, 227, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(play.framesOfType(224).size(), 1u);
}

}  // namespace
}  // namespace sessiontest
