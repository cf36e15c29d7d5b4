#include "HallFixture.h"

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/NetTypes.h"
#include "support/LogCapture.h"

namespace {

using S = HallServices;

class LuaSession : public halltest::HallTest {
protected:
    LuaSession() { session.Initialise(); }
    // A message as the play socket delivers it.
    bool deliver(int32_t type, NetBytes bytes) {
        auto len = static_cast<int32_t>(bytes.size());
        return session.HandleMsg(1, type, MsgContent(std::move(bytes)), len);
    }
    bool status(NetErrorStatus s) { return session.HandleMsg(1, -1, MsgContent(int32_t(s)), 0); }

    Lua_GameLogic session;
};

TEST_F(LuaSession, ScriptMessagesCarryTheInnerHead) {
    struct Case {
        int32_t type;
        std::vector<uint8_t> body;
        std::vector<uint8_t> expected;
    };
    const std::vector<Case> cases = {
        {300, {0xAA, 0xBB}, {3, 44, 0, 0, 10, 0, 0, 0, 0xAA, 0xBB}},  // type keeps its low byte
        {5, {}, {3, 5, 0, 0, 8, 0, 0, 0}},                             // an empty body: 8 bytes, length 8
        {-1, std::vector<uint8_t>(300, 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::Bytes msg = Lua_GameLogic::BuildLuaMsg(c.type, engine::Bytes(c.body));
        if (c.expected.empty()) {
            ASSERT_EQ(msg.size(), 308u);
            EXPECT_EQ((std::vector<uint8_t>(msg.vec().begin(), msg.vec().begin() + 8)),
                      (std::vector<uint8_t>{3, 0xFF, 0, 0, 0x34, 0x01, 0, 0}));
        } else {
            EXPECT_EQ(msg.vec(), c.expected);
        }
    }
}

TEST_F(LuaSession, SendRunsTheCallbackWithTheBodyEvenWhenNotConnected) {
    std::vector<std::pair<int32_t, size_t>> seen;
    session.onSendMsgFromLua = [&](int32_t type, engine::Bytes body) { seen.emplace_back(type, body.size()); };
    EXPECT_LT(session.SendMsgFromLua(300, engine::Bytes(std::vector<uint8_t>{1, 2})), 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, size_t>>{{300, 2}}));
}

TEST_F(LuaSession, UnknownTypesGoToOtherHandlerFirstAndStatusNeverToTheNetHandler) {
    std::vector<std::string> order;
    session.otherMsgHandler = [&](int32_t type, engine::Bytes) { order.push_back("other " + std::to_string(type)); };
    session.globalNetHandler = [&](int32_t id, int32_t len, engine::Bytes bytes, int32_t len2) {
        order.push_back("net " + std::to_string(id) + " " + std::to_string(len) + " " + std::to_string(bytes.vec()[1]) +
                        " " + std::to_string(len2));
        return engine::AsHandled{true};
    };
    EXPECT_TRUE(deliver(130, {3, 130, 0, 0, 9, 0, 0, 0, 7}));
    EXPECT_FALSE(status(NES_CONNECT_OK));
    EXPECT_FALSE(status(NES_DISCONNECT_LOCALLY));
    EXPECT_EQ(order, (std::vector<std::string>{"other 130", "net 1 9 130 9"}));
    // Without a net handler the base result comes back.
    session.globalNetHandler.reset();
    EXPECT_FALSE(deliver(131, {3, 131, 0, 0, 8, 0, 0, 0}));
    // A failing net handler is logged and reads as not handled.
    session.globalNetHandler = [](int32_t, int32_t, engine::Bytes, int32_t) -> engine::AsHandled {
        throw engine::ScriptError("bad", "");
    };
    EXPECT_FALSE(deliver(132, {3, 132, 0, 0, 8, 0, 0, 0}));
}

TEST_F(LuaSession, ReAuthenticationGivesUpAfterTheLimit) {
    session.iOnceTryAuthenTime = 0.1f;
    for (int i = 0; i < 10; ++i) {
        session.CallAuthenFailed(18);
        EXPECT_EQ(session.iCurrReAuthenTimes, i);  // counted when the retry goes out
        host.stepFrames(8, 0.02);
        EXPECT_EQ(session.iCurrReAuthenTimes, i + 1);
        EXPECT_TRUE(session.m_bInReconnect);
    }
    EXPECT_TRUE(box.shown.empty());
    session.CallAuthenFailed(18);  // the eleventh
    host.stepFrames(8, 0.02);
    EXPECT_EQ(session.iCurrReAuthenTimes, 10);
    EXPECT_EQ(box.messages(), std::vector<std::string>{"base.msgbox.authen.unknow (0)"});
    // Success resets the count and tells the script.
    bool told = false;
    session.authenHandler = [&](bool ok) { told = ok; return engine::AsHandled{true}; };
    session.CallAuthenOK(CTcpBaseMsg::AuthenResDef{});
    EXPECT_EQ(session.iCurrReAuthenTimes, 0);
    EXPECT_TRUE(told);
    EXPECT_TRUE(session.authenOk);
}

TEST_F(LuaSession, OtherAuthenticationFailures) {
    session.CallAuthenFailed(14);
    EXPECT_TRUE(session.tokenInvalid);
    EXPECT_TRUE(box.shown.empty());

    session.CallAuthenFailed(96);  // no handler: the VIP box, then the socket is locked
    EXPECT_EQ(box.messages(), std::vector<std::string>{"base.vip.type.limited (0)"});
    EXPECT_EQ(session.GetLockStatus(), 1);

    session.authenHandler = [](bool) { return engine::AsHandled{true}; };
    session.CallAuthenFailed(96);  // handled by the script
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(session.GetLockStatus(), 1);
}

TEST_F(LuaSession, PromptSitDownAndRoomAnswers) {
    EXPECT_FALSE(session.NeedPrompt(96));
    EXPECT_TRUE(session.NeedPrompt(3));
    session.needPromptHandler = [](int32_t id) { return engine::AsHandled{id == 96}; };
    EXPECT_TRUE(session.NeedPrompt(96));

    EXPECT_FALSE(session.CallSitdownOK(3, 1));
    session.CallSitdownFailed(5);
    EXPECT_EQ(box.messages().back(), "base.msgbox.sitdown.unknow 5");
    EXPECT_EQ(session.GetMaxPlayers(), 7);

    AppInfo::iGameId = 20;
    EXPECT_TRUE(session.CallWillEnterOtherRoom(20, 4, 1));
    EXPECT_EQ(AppInfo::iRoomTypeId, 4);
    S::localConfigText = [](const std::string& key) { return key == "n21" ? std::string("Poker") : std::string(); };
    EXPECT_FALSE(session.CallWillEnterOtherRoom(21, 9, 1));
    EXPECT_EQ(AppInfo::iRoomTypeId, 4);
    EXPECT_EQ(box.messages().back(), "base.msgbox.account.ingames Poker");
}

TEST_F(LuaSession, DisconnectHandling) {
    // Closed by the server without a script handler: the box.
    EXPECT_FALSE(status(NES_DISCONNECT_RT));
    EXPECT_EQ(box.messages(), std::vector<std::string>{"base.msgbox.connect.off (0)"});
    // A local close does nothing more.
    EXPECT_FALSE(status(NES_DISCONNECT_LOCALLY));
    EXPECT_EQ(box.shown.size(), 1u);
    // The script's handler replaces the default handling.
    std::vector<bool> seen;
    session.onNetDisconnect = [&](bool remote) { seen.push_back(remote); };
    status(NES_DISCONNECT_RT);
    status(NES_DISCONNECT_LOCALLY);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(LuaSession, LeavingRunsTheScriptAndUnloadsSounds) {
    std::vector<std::string> order;
    S::unloadSoundBanks = [&](const std::string& folder) { order.push_back("banks " + folder); };
    S::setStep(S::kTweensKill, [&] { order.push_back("tweens"); });
    S::setStep(S::kMsgBoxClearQueue, [&] { order.push_back("msgbox"); });
    session.fmodResourcePath = "g77/sound";
    session.funcReturnToLobby = [&] { order.push_back("script"); };
    session.clearWhenQuit();
    EXPECT_EQ(order, (std::vector<std::string>{"banks g77/sound", "script", "tweens", "msgbox"}));
    EXPECT_EQ(session.fmodResourcePath, "");

    // An invalid token goes back to the login, not the lobby.
    session.tokenInvalid = true;
    session.returnToLobby();
    EXPECT_EQ(Lb_SceneReflect::reflectSceneName, "login");
    EXPECT_TRUE(Bs_AsyncPreLoader::m_bResLoadError);
}

TEST_F(LuaSession, SharedInstanceIsTheLastInitialisedLiveSession) {
    EXPECT_EQ(Lua_GameLogic::sharedInst(), &session);
    {
        Lua_GameLogic other;
        other.Initialise();
        EXPECT_EQ(Lua_GameLogic::sharedInst(), &other);
    }
    EXPECT_EQ(Lua_GameLogic::sharedInst(), nullptr);  // never a dangling session
}

}  // namespace

namespace {

TEST_F(LuaSession, GroupChannelMessagesReachOnlyTheOtherHandler) {
    std::vector<std::string> seen;
    session.otherMsgHandler = [&](int32_t type, engine::Bytes bytes) {
        seen.push_back("other " + std::to_string(type) + " " + std::to_string(bytes.size()));
    };
    session.globalNetHandler = [&](int32_t, int32_t, engine::Bytes, int32_t) {
        seen.push_back("net");
        return engine::AsHandled{true};
    };
    AllStackBase* group = session.GetAllStack();
    ASSERT_NE(dynamic_cast<Lua_GroupLogic*>(group), nullptr);
    EXPECT_EQ(group->GetTcpClient().GetListener(), group);
    EXPECT_TRUE(group->HandleMsg(2, 90, MsgContent(NetBytes{3, 90, 0, 0, 9, 0, 0, 0, 1}), 9));
    EXPECT_TRUE(group->HandleMsg(2, -1, MsgContent(int32_t(NES_DISCONNECT_RT)), 0));
    EXPECT_EQ(seen, std::vector<std::string>{"other 90 9"});
}

TEST_F(LuaSession, MessagesWhoseHeadClaimsMoreThanTheyHoldReachNoScript) {
    std::vector<std::string> seen;
    session.otherMsgHandler = [&](int32_t type, engine::Bytes) { seen.push_back("other " + std::to_string(type)); };
    session.globalNetHandler = [&](int32_t, int32_t, engine::Bytes bytes, int32_t) {
        seen.push_back("net " + std::to_string(bytes.vec()[1]));
        return engine::AsHandled{true};
    };
    // A pong of a 40-byte body behind its head, with the length field at offset 4.
    auto pong = [](uint32_t length) {
        NetBytes m(48, 0x61);
        m[0] = 3;
        m[1] = 51;
        m[2] = m[3] = 0;
        for (int i = 0; i < 4; ++i) m[size_t(4 + i)] = uint8_t(length >> (8 * i));
        return m;
    };
    struct Case {
        uint32_t length;
        bool reaches;
    } cases[] = {
        {0xFFFFFFF0u, false},  // negative
        {49, false},           // one byte more than there is
        {0x7FFFFFFFu, false},
        {40, true},  // the body alone
        {48, true},  // head and body
        {0, true},   // left unset
    };
    AllStackBase* group = session.GetAllStack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        seen.clear();
        testsupport::LogCapture logs;
        EXPECT_TRUE(deliver(51, pong(c.length)) || c.reaches);
        group->HandleMsg(2, 51, MsgContent(pong(c.length)), 48);
        if (c.reaches) {
            EXPECT_EQ(seen, (std::vector<std::string>{"other 51", "net 51", "other 51"}));
            EXPECT_EQ(logs.count(engine::log::Level::Error, "claims"), 0);
        } else {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(logs.count(engine::log::Level::Error, "message 51 of 48 bytes claims " + std::to_string(c.length)), 2);
        }
    }
}

TEST_F(LuaSession, ScriptsSetTheRelayAndCallTheLoaders) {
    engine::lua::LuaHost* svr = hallState();
    S::findGame = [](int32_t id) -> std::optional<S::GameEntry> {
        if (id == 77) return S::GameEntry{77, "g77", "game_entry", "play77"};
        return std::nullopt;
    };
    ASSERT_TRUE(svr->doString(R"(
        Lb_SceneReflect.onReady = function() end
        Bs_GameLoader.changeGameId(-3)
        idAfter = AppInfo.iGameId
        Bs_GameLoader.loadGame(77)
        target = Lb_SceneReflect.reflectSceneName
        waits = Lb_SceneReflect.waitForCloseLua
    )"));
    EXPECT_EQ(svr->global("idAfter").asInt(), -3);
    EXPECT_EQ(svr->global("target").toString(), "game_entry");
    EXPECT_TRUE(svr->global("waits").asBool());
    EXPECT_TRUE(Lb_SceneReflect::onReady);
    EXPECT_EQ(AppInfo::iGameId, 77);
}

}  // namespace

namespace {

TEST_F(LuaSession, TheConnectorFollowsTheProxySwitch) {
    for (bool usePy : {true, false}) {
        SCOPED_TRACE(usePy);
        Bs_PyLogic::Instance()->m_bUsePy = usePy;
        Lua_GameLogic other;
        other.Initialise();
        EXPECT_EQ(dynamic_cast<PyConnector*>(other.GetConnector()) != nullptr, usePy);
        ASSERT_NE(other.GetConnector(), nullptr);
        EXPECT_EQ(other.GetConnector()->GetGameLogic(), &other);
        EXPECT_EQ(other.GetSelfPlayerNode(), other.GetSelfNode());
        EXPECT_NE(other.GetSelfPlayerNode(), nullptr);
    }
    Bs_PyLogic::Instance()->m_bUsePy = true;
}

}  // namespace
