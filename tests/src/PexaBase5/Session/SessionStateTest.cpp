// The session's state changes from server messages, fed without sockets.
#include <set>

#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/LobbyLogicBase.h"
#include "SessionFixture.h"
#include "engine/core/Random.h"

namespace sessiontest {
namespace {

class SessionState : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        session.Initialise();
    }
    TestSession session;
};

TEST(SeatMapping, ServerAndClientSeatsFollowTheFixedPosition) {
    struct Case {
        int32_t own, max, fixed, server, client;
    } cases[] = {
        {3, 5, 0, 3, 0}, {3, 5, 0, 4, 1}, {3, 5, 0, 0, 2},  // own seat drawn at 0, others keep their order
        {3, 4, 2, 0, 3}, {3, 4, 2, 3, 2},                   // own at 2 of 4
        {1, 6, -1, 4, 4}, {1, 6, -1, 0, 0},                 // no fixed position: seats unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TableItemBase::Server2ClientSeat(c.own, c.max, c.server, c.fixed), c.client)
            << c.own << "/" << c.max << "/" << c.fixed << " server " << c.server;
        EXPECT_EQ(TableItemBase::Client2ServerSeat(c.own, c.max, c.client, c.fixed), c.server)
            << c.own << "/" << c.max << "/" << c.fixed << " client " << c.client;
    }
    EXPECT_EQ(TableItemBase::Server2ClientSeat(0, 0, 1, 0), -1);  // no seats: no seat
}

TEST_F(SessionState, FillPlayerNodePlacesAroundTheOwnSeatAndNeedsTheOwnNode) {
    TableItemBase table;
    table.m_iFixedPos = 0;
    auto node = [](int32_t user, int8_t seat) {
        auto n = std::make_shared<PlayerNodeBase>();
        n->iUserID = user;
        n->cTableNumExtra = seat;
        return n;
    };
    table.FillPlayerNode(5, {node(7, 4), node(1001, 3), node(0, 1), node(8, 0), node(9, 2)});
    EXPECT_EQ(table.GetPlayerNode(0)->iUserID, 1001);
    EXPECT_EQ(table.GetPlayerNode(1)->iUserID, 7);
    EXPECT_EQ(table.GetPlayerNode(2)->iUserID, 8);
    EXPECT_EQ(table.GetPlayerNode(4)->iUserID, 9);
    EXPECT_EQ(table.GetPlayerNode(3), nullptr);  // user 0 empties its seat
    EXPECT_EQ(table.GetIndexByID(9), 4);
    EXPECT_EQ(table.GetIndexByID(4242), -1);

    for (int8_t ownSeat : {int8_t(-1), int8_t(2)}) {
        auto others = std::vector{node(7, 1), node(ownSeat == -1 ? 1001 : 5, ownSeat)};
        try {
            table.FillPlayerNode(2, others);
            ADD_FAILURE() << "no error for own seat " << int(ownSeat);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "FillPlayerNode: not find self node(1001).");
        }
    }
    EXPECT_THROW(table.FillPlayerNode(11, std::vector<std::shared_ptr<PlayerNodeBase>>(11)), std::invalid_argument);
}

TEST(PlayerNode, ClearKeepsTheUserNameAndUnseats) {
    PlayerNodeBase n;
    CTcpBaseMsg::PlayerInfoResExtraDef info;
    info.iUserID = 5;
    info.szUserName = "bob";
    info.szNickName = "b";
    info.cTableNumExtra = 2;
    info.iLostNum = 4;
    info.cTableNum = 6;
    info.iIntegral = -3;
    n.iDisNum = 9;
    n.CopyFrom(info);
    EXPECT_EQ(n.iLoseNum, 4);
    EXPECT_EQ(n.iTableNum, 6);
    EXPECT_EQ(n.iIntegral, -3);
    EXPECT_EQ(n.iDisNum, 9);  // not in the record
    n.Clear();
    EXPECT_EQ(n.szUserName, "bob");
    EXPECT_EQ(n.cTableNumExtra, -1);
    EXPECT_EQ(n.iUserID, 0);
    EXPECT_EQ(n.szNickName, "");
    EXPECT_EQ(n.iDisNum, 0);
}

TEST_F(SessionState, AuthenticationResultsShowTheirBoxByKey) {
    struct Case {
        int8_t code;
        const char* box;  // "" for none
    } cases[] = {
        {0, ""},
        {1, "base.msgbox.room.full"},
        {4, "base.msgbox.authen.unknow"},
        {5, "base.msgbox.my.less"},
        {6, "base.msgbox.version.error"},
        {7, "base.msgbox.room.maintain"},
        {8, "base.msgbox.my.more"},
        {9, "base.msgbox.room.close"},
        {14, "base.msgbox.token.invalid"},
        {15, "base.msgbox.table.invalid"},
        {18, ""},
        {22, "base.msgbox.account.invalid"},
        {99, "base.msgbox.unknow 99"},
        {-2, "base.msgbox.unknow -2"},
    };
    for (bool prompt : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + (prompt ? " prompting" : " silent"));
            box.shown.clear();
            session.authFailed.clear();
            session.authOK = 0;
            session.prompt = prompt;
            session.m_bInReconnect = true;
            session.m_bUseReconnect = false;
            EXPECT_TRUE(session.feed(authenResBytes(c.code)));
            if (prompt && *c.box)
                EXPECT_EQ(box.shown, std::vector<std::string>{c.box});
            else
                EXPECT_TRUE(box.shown.empty());
            EXPECT_EQ(session.authOK, c.code == 0 ? 1 : 0);
            EXPECT_EQ(session.authFailed, c.code == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.code});
            EXPECT_FALSE(session.m_bInReconnect);
        }
    }
}

TEST_F(SessionState, AuthenticationSuccessFillsAppInfoAndTheOwnNode) {
    session.feed(authenResBytes(0, 1001, 31));
    EXPECT_EQ(AppInfo::iPlayNum, 4);
    EXPECT_EQ(AppInfo::iMinPnt, 100);
    EXPECT_EQ(AppInfo::iMaxPnt, 900);
    EXPECT_EQ(AppInfo::iBasePnt, 10);
    EXPECT_EQ(AppInfo::iMinTime, 20);
    EXPECT_EQ(AppInfo::iMaxTime, 30);
    EXPECT_EQ(AppInfo::iServerTime, 12345);
    EXPECT_EQ(AppInfo::iTableId, 31);
    auto self = session.GetSelfNode();
    EXPECT_EQ(self->iUserID, 1001);
    EXPECT_EQ(self->szUserName, "alice");
    EXPECT_EQ(self->iMy, 777);
    EXPECT_EQ(self->cTableNumExtra, -1);  // seated only by the sit-down
    EXPECT_EQ(self->szOpenName.substr(0, 10), "open-alice");
}

TEST_F(SessionState, AccountInUseElsewhereKeepsTheReconnectStateAndNamesTheOtherGame) {
    Wire w(376);
    w.b = authenResBytes(17);
    w.le32(72, 550).le32(76, 2).le32(80, 44);
    session.m_bInReconnect = true;
    session.feed(w.b);
    EXPECT_TRUE(session.m_bInReconnect);
    EXPECT_TRUE(session.authFailed.empty());
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.account.ingames"});  // no such room known

    CHttpBaseMsg::HttpRoomInfoDef room;
    room.iGameId = 550;
    room.iRoomTypeId = 2;
    room.iCentServerIP = 0x0100007f;
    room.iCentServerPort = 1;  // nothing listens: the connect fails at once
    RoomInfo::m_listRoomInfo = {room};
    box.shown.clear();
    session.enterOtherRoom = false;
    session.feed(w.b);
    EXPECT_EQ(session.otherRooms, (std::vector<int32_t>{550, 2, 44}));
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(session.GetConnector()->m_iPlayServerID, 0);
}

TEST_F(SessionState, SitDownSeatsTheOwnNodeAtItsClientSeat) {
    session.feed(authenResBytes(0));
    session.GetTableItem()->m_iFixedPos = 0;
    session.feed(Wire(16).head(233).u8(8, 1).u8(9, 2).le32(12, 5).b);
    EXPECT_EQ(session.sitdownOK, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}}));
    EXPECT_EQ(session.GetPlayerNode(0), session.GetSelfNode());
    EXPECT_EQ(AppInfo::iSitTableNum, 5);
    EXPECT_EQ(AppInfo::cTableNumExtra, 2);
    EXPECT_EQ(session.GetGameStatus(), 2);

    session.feed(Wire(16).head(233).u8(8, 3).b);
    EXPECT_EQ(session.sitdownFailed, std::vector<int32_t>{3});
    EXPECT_EQ(box.shown.back(), "base.msgbox.sitdown.unknow 3");
}

TEST_F(SessionState, PlayersArriveOnlineStateChangesAndOutOfRangeSeatsAreDropped) {
    session.feed(authenResBytes(0));
    session.feed(Wire(16).head(233).u8(8, 1).u8(9, 1).le32(12, 5).b);
    session.playerChanged.clear();
    Wire head(12);
    head.u8(8, 3);
    Bytes msg = head.b;
    for (auto p : {playerBytes(2002, "bo", 0), playerBytes(2003, "cy", 12), playerBytes(2004, "di", 3)})
        msg.insert(msg.end(), p.begin(), p.end());
    msg[0] = 3;
    msg[1] = 208;
    engine::log::LogCapture logs;
    session.feed(msg);
    EXPECT_EQ(session.playerChanged, (std::vector<std::pair<int32_t, bool>>{{0, true}, {3, true}}));
    EXPECT_EQ(session.GetPlayerNode(3)->szUserName, "di");
    EXPECT_EQ(logs.count(engine::log::Level::Error, "server seat 12"), 1u);

    session.feed(Wire(12).head(211).u8(8, 3).u8(9, 6).b);
    EXPECT_TRUE(session.GetTableItem()->m_bOffLine[3]);
    EXPECT_EQ(session.GetTableItem()->m_cOffLineType[3], 6);
    session.feed(Wire(12).head(210).u8(8, 3).b);
    EXPECT_FALSE(session.GetTableItem()->m_bOffLine[3]);
    session.feed(Wire(12).head(211).u8(8, uint8_t(-7)).b);  // a seat no table has
    EXPECT_EQ(session.online, (std::vector<int32_t>{3, 3}));

    // A list longer than its bytes is refused whole.
    session.playerChanged.clear();
    msg[8] = 4;
    session.feed(msg);
    EXPECT_TRUE(session.playerChanged.empty());
}

TEST_F(SessionState, LeaveNoticesEmptyASeatOrTheWholeTable) {
    session.feed(authenResBytes(0));
    session.feed(Wire(16).head(233).u8(8, 1).u8(9, 1).le32(12, 5).b);
    Bytes msg = Wire(12).head(208).u8(8, 2).b;
    for (auto p : {playerBytes(2002, "bo", 0), playerBytes(2004, "di", 3)}) msg.insert(msg.end(), p.begin(), p.end());
    session.feed(msg);
    session.playerChanged.clear();

    session.feed(Wire(16).head(227).le32(8, 2002).u8(12, 1).u8(13, 0).b);
    EXPECT_EQ(session.GetPlayerNode(0), nullptr);
    EXPECT_EQ(session.GetTableItem()->m_iNowPlayerNum, 2);  // own node and "di"
    session.feed(Wire(16).head(227).le32(8, 2004).u8(13, 0xff).b);  // no seat: nothing happens
    EXPECT_NE(session.GetPlayerNode(3), nullptr);

    session.feed(Wire(16).head(227).le32(8, 1001).u8(12, 2).u8(13, 1).b);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(session.GetPlayerNode(i), nullptr) << i;
    EXPECT_EQ(session.playerChanged, (std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}}));
    EXPECT_EQ(session.selfEscape, std::vector<int32_t>{ET_CHANGE_DESK});
}

TEST_F(SessionState, PropsListAndUpdates) {
    auto prop = [](int32_t id, int32_t num, int32_t time, int32_t used) {
        return Wire(16).le32(0, uint32_t(id)).le32(4, uint32_t(num)).le32(8, uint32_t(time)).le32(12, uint32_t(used)).b;
    };
    auto list = [&](int32_t count, std::vector<Bytes> props) {
        Bytes msg = Wire(16).head(158).le32(8, 1001).le32(12, uint32_t(count)).b;
        for (auto& p : props) msg.insert(msg.end(), p.begin(), p.end());
        return msg;
    };
    session.feed(list(2, {prop(1, 5, 100, 0), prop(2, 1, 100, 0)}));
    session.feed(list(1, {prop(1, 50, 0, 0)}));  // a known id keeps its entry
    EXPECT_EQ(session.propSucceed, 2);
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 5);
    session.feed(list(0x7fffffff, {prop(3, 1, 0, 0)}));  // count larger than the bytes
    EXPECT_EQ(session.propSucceed, 2);
    EXPECT_EQ(session.GetPropInfo(3), nullptr);

    auto update = [&](int32_t type, Bytes p) {
        Bytes msg = Wire(12).head(177).le32(8, uint32_t(type)).b;
        msg.insert(msg.end(), p.begin(), p.end());
        msg[4] = uint8_t(msg.size() - 8);
        return msg;
    };
    session.feed(update(2, prop(1, 2, 200, 1)));  // 5 - 2
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 3);
    EXPECT_EQ(session.GetPropInfo(1)->iLastTime, 200);
    session.feed(update(2, prop(2, 1, 0, 0)));  // 1 - 1: gone, prop 1 untouched
    EXPECT_EQ(session.GetPropInfo(2), nullptr);
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 3);
    session.feed(update(1, prop(1, 4, 300, 2)));
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 7);
    EXPECT_EQ(session.GetPropInfo(1)->iPropUsed, 2);
    session.feed(update(1, prop(9, 4, 300, 2)));  // unknown: stored as received
    EXPECT_EQ(session.GetPropInfo(9)->iPropNum, 4);
    session.feed(update(5, prop(9, 4, 300, 2)));  // other types change nothing
    session.feed(update(3, prop(9, 0, 0, 0)));
    EXPECT_EQ(session.GetPropInfo(9), nullptr);
    EXPECT_EQ(session.propChanged, (std::vector<int32_t>{1, 2, 1, 9, 9, 9}));

    engine::log::LogCapture logs;
    EXPECT_FALSE(session.AddProp(1, -1, 0, 0));
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "AddProp error iPropID[1] iPropNum[-1]"), 1u);
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 7);
    EXPECT_TRUE(session.AddProp(1, 3, 9, 9));
    EXPECT_EQ(session.GetPropInfo(1)->iPropNum, 10);
    EXPECT_EQ(session.GetPropInfo(1)->iPropUsed, 2);
    EXPECT_TRUE(session.AddProp(4, 3, 9, 8));
    EXPECT_EQ(session.GetPropInfo(4)->iLastTime, 8);
}

TEST_F(SessionState, UnknownAndShortMessagesAreLoggedAndLost) {
    engine::log::LogCapture logs;
    EXPECT_FALSE(session.feed(Wire(8).head(0x5b).b));
    EXPECT_EQ(logs.count(engine::log::Level::Info, "unknown msg recved, type(5B)."), 1u);
    EXPECT_TRUE(session.feed(Wire(12).head(127).le32(8, 321).b));
    EXPECT_EQ(session.GetServerVer(), 321);
    EXPECT_TRUE(session.feed(Bytes{3, 232}));  // far too short: numbers stay 0, the text read fails
    EXPECT_EQ(session.authOK, 0);
}

TEST_F(SessionState, ServerListCountsAreChecked) {
    ServerConnector connector;
    auto list = [](int32_t count, int records) {
        Bytes msg = Wire(12).head(240).le32(8, uint32_t(count)).b;
        for (int i = 0; i < records; ++i) {
            auto r = Wire(8).u8(0, 127).u8(3, 1).le16(4, uint16_t(1 + i)).b;
            msg.insert(msg.end(), r.begin(), r.end());
        }
        return msg;
    };
    struct Case {
        const char* name;
        Bytes msg;
        const char* box;
        bool malformed;  // the centre phase ends
    } cases[] = {
        {"maintenance", list(-1, 1), "base.msgbox.room.maintain", false},
        {"full", list(0, 0), "base.msgbox.room.full", false},
        {"fewer records than counted", list(5, 2), "base.msgbox.center.off", true},
        {"a count of 2^31-1", list(0x7fffffff, 1), "base.msgbox.center.off", true},
        {"a count cut short", Wire(10).head(240).u8(8, 1).b, "base.msgbox.center.off", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.shown.clear();
        connector.m_bCentServer = true;
        engine::log::LogCapture logs;
        EXPECT_TRUE(connector.HandleMsg(0, 240, MsgContent(NetBytes(c.msg)), 0));
        EXPECT_TRUE(connector.GetServers().empty());  // no record read
        EXPECT_EQ(box.shown, std::vector<std::string>{c.box});
        // A malformed list ends the centre phase once, shown; the others wait where they are.
        EXPECT_EQ(connector.m_bCentServer, !c.malformed);
        EXPECT_EQ(logs.count(engine::log::Level::Error, "malformed server list"), c.malformed ? 1u : 0u);
    }
    EXPECT_EQ(ServerConnector::IPText(0x0100007f), "127.0.0.1");
}

TEST(ServerStart, NeverTheLastServerFirst) {
    engine::Random::initState(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t s = ServerConnector::PickStartIndex(3);
        ASSERT_TRUE(s == 0 || s == 1) << s;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(ServerConnector::PickStartIndex(1), 0);
    EXPECT_EQ(ServerConnector::PickStartIndex(0), 0);
}

TEST_F(SessionState, CentreAuthenticationCarriesThePlayServerIdOnce) {
    // Nothing listens on the centre socket: Send fails, the id is still used up.
    ServerConnector& c = *session.GetConnector();
    c.SetPlayServerID(12);
    c.SendCentAuthenReq();
    EXPECT_EQ(c.m_iPlayServerID, 0);
    EXPECT_FALSE(c.ReconnectServerStart());  // no server tried yet
    session.ReconnectServerStart();
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.connect.failed"});
    EXPECT_EQ(session.m_iGameReconnectCount, 1);
    EXPECT_TRUE(session.m_bInReconnect);
}

class TestLobby : public LobbyLogicBase {
public:
    std::vector<std::pair<RoomInfoErrCode, std::string>> done;
    void CallRoomInfoDone(RoomInfoErrCode code, const std::string& extra) override { done.emplace_back(code, extra); }
};

class NoTransportLobby : public TestLobby {
protected:
    std::shared_ptr<INetClient> GenRoomHttp() override { return nullptr; }
};

// A finished request of the default HTTP client, as its pump hands it over.
MsgContent finishedRequest(NetBytes reply, std::string error = "") {
    auto request = std::make_shared<CHttpRequest>();
    request->SetResBytes(std::move(reply));
    if (!error.empty()) request->SetError(std::move(error));
    return MsgContent(request);
}

TEST_F(SessionState, LobbyRoomRepliesReplaceTheWholeCache) {
    CHttpBaseMsg::HttpRoomInfoDef other;
    other.iGameId = 56;
    auto roomBytes = [](int32_t game, int32_t type) { return Wire(96).le32(0, uint32_t(game)).le32(4, uint32_t(type)).b; };
    struct Case {
        const char* name;
        MsgContent content;
        RoomInfoErrCode code;
        std::string extra;
        size_t rooms;  // in the cache afterwards
    } cases[] = {
        {"failed", MsgContent(RoomHttpReply{true, {}}), RIEC_HTTP_FAILED, "", 1},
        {"failed request", finishedRequest({}, "request is timeout."), RIEC_HTTP_FAILED, "", 1},
        {"finished request", finishedRequest(NetBytes(Wire(8).le32(4, 1).add(roomBytes(57, 5)).b)), RIEC_OK, "", 1},
        {"not a reply", MsgContent(std::string("?")), RIEC_HTTP_FAILED, "", 1},
        {"server error", MsgContent(NetBytes(Wire(12).le32(0, 3).text(4, "closed").b)), RIEC_RETURN_ERROR, "closed", 1},
        {"result alone", MsgContent(NetBytes(Wire(4).b)), RIEC_OK, "", 0},
        {"short list", MsgContent(NetBytes(Wire(8).le32(4, 3).add(roomBytes(57, 3)).b)), RIEC_EXCEPTION_THROWED, "", 1},
        {"no result", MsgContent(NetBytes{0, 0}), RIEC_EXCEPTION_THROWED, "", 1},
        {"two rooms", MsgContent(NetBytes(Wire(8).le32(4, 2).add(roomBytes(57, 3)).add(roomBytes(57, 4)).b)), RIEC_OK, "", 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomInfo::m_listRoomInfo = {other};
        TestLobby lobby;
        EXPECT_TRUE(lobby.HandleMsg(0, 39, c.content, 0));
        ASSERT_EQ(lobby.done.size(), 1u);
        EXPECT_EQ(lobby.done[0].first, c.code);
        EXPECT_EQ(lobby.done[0].second, c.extra);
        EXPECT_EQ(RoomInfo::m_listRoomInfo.size(), c.rooms);
    }
    EXPECT_NE(RoomInfo::GetRoomInfo(57, 4), nullptr);
    EXPECT_EQ(RoomInfo::GetRoomInfo(56, 0), nullptr);  // other games' rooms dropped
    NoTransportLobby lobby;
    EXPECT_FALSE(lobby.HandleMsg(0, 40, MsgContent(NetBytes{}), 0));
    lobby.PickRoomInfo();  // no HTTP client made
    ASSERT_EQ(lobby.done.size(), 1u);
    EXPECT_EQ(lobby.done[0].first, RIEC_HTTP_FAILED);
}

TEST_F(SessionState, GroupChannelLeavesUnknownMessagesToTheGame) {
    AllStackBase group(&session);
    engine::log::LogCapture logs;
    EXPECT_FALSE(group.HandleMsg(0, 238, MsgContent(NetBytes(Wire(8).head(238).b)), 8));
    EXPECT_EQ(logs.count(engine::log::Level::Info, "recv unknown msg with type=238"), 1u);
    EXPECT_TRUE(group.HandleMsg(0, -1, MsgContent(int32_t(NES_DISCONNECT_RT)), 0));
    EXPECT_EQ(logs.count(engine::log::Level::Info, "AllStackBase::HandleDisconnect rt=True"), 1u);
    EXPECT_EQ(group.GetGameLogic(), &session);
}

}  // namespace
}  // namespace sessiontest
