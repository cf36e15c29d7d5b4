// The session against loopback centre, play and group-channel peers that speak
// the encrypted frame from its byte layout.
#include "PexaBase5/CTcpClient.h"
#include "SessionFixture.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"

namespace sessiontest {
namespace {

using localop::FramedServer;
using localop::PeerActions;
using localop::ReceivedFrame;
using localop::waitFor;


Bytes serverList(const std::vector<uint16_t>& ports) {
    Bytes body = Wire(4).le32(0, uint32_t(ports.size())).b;
    for (uint16_t p : ports) {
        auto r = Wire(8).u8(0, 127).u8(3, 1).le16(4, p).b;  // 127.0.0.1 in wire order
        body.insert(body.end(), r.begin(), r.end());
    }
    return body;
}

Bytes bodyOf(const Bytes& message) { return Bytes(message.begin() + 8, message.end()); }

class SessionFlow : public SessionFixture {
protected:
    void pumpUntil(const std::function<bool()>& done, localop::Ms limit = localop::Ms(4000)) {
        ASSERT_TRUE(waitFor([&] {
            session.LoopLogic();
            return done();
        }, limit));
    }
    // A play server that logs the player in, and its group channel; both speak the cipher.
    PlayPair loggingIn() {
        PlayPair pair;
        for (FramedServer* s : {pair.play.get(), pair.group.get()}) s->useCipher(cipher);
        FramedServer* play = pair.play.get();
        play->on(225, [play](const ReceivedFrame&) { return PeerActions{play->sealed(232, bodyOf(authenResBytes(0)))}; });
        return pair;
    }
    TestSession session;
};

TEST_F(SessionFlow, CentreToPlayServerToSeatWithKeepAlivesOnBothChannels) {
    FramedServer centre;
    PlayPair pair;
    FramedServer& play = *pair.play;
    FramedServer& group = *pair.group;
    for (FramedServer* s : {&centre, &play, &group}) s->useCipher(cipher);
    const uint16_t dead = deadPort();
    centre.on(225, [&](const ReceivedFrame&) {
        return PeerActions{centre.sealed(240, serverList({play.port(), play.port(), dead}))};
    });
    play.on(225, [&](const ReceivedFrame&) { return PeerActions{play.sealed(232, bodyOf(authenResBytes(0)))}; });
    play.on(226, [&](const ReceivedFrame&) {
        return PeerActions{play.sealed(233, bodyOf(Wire(16).head(233).u8(8, 1).u8(9, 2).le32(12, 5).b))};
    });

    session.gameVersion = "9.8.7";
    session.Initialise();
    session.GetConnector()->SetPlayServerID(12);
    session.afterAuthOK = [&] { session.SendSitdownReq(5, 2); };
    engine::log::LogCapture logs;
    session.CentServerStart("127.0.0.1", centre.port());

    ASSERT_TRUE(centre.waitForFrames(1));
    const ReceivedFrame centreAuth = centre.frames()[0];
    ASSERT_TRUE(centreAuth.encrypted && centreAuth.decrypted);
    const Bytes expectCentre = Wire(152).u8(0, 3).u8(1, 225).le32(8, 1001).text(12, "tok-abc").text(64, "1.2.3")
                                   .u8(73, 3).le32(76, 12).le32(144, 57).le32(148, 7).b;
    EXPECT_EQ(centreAuth.payload, expectCentre);

    pumpUntil([&] { return session.GetGameStatus() == 2; });
    EXPECT_EQ(session.GetConnector()->m_iPlayServerID, 0);
    EXPECT_EQ(logs.count(engine::log::Level::Info, ":" + std::to_string(dead)), 0u);  // never the last first

    auto auth = play.framesOfType(225);
    ASSERT_EQ(auth.size(), 1u);
    const Bytes expectPlay = Wire(152).u8(0, 3).u8(1, 225).le32(8, 1001).text(12, "tok-abc").text(64, "9.8.7")
                                 .u8(74, 2).text(80, "open-al").le32(144, 88).le32(148, 7).b;
    EXPECT_EQ(auth[0].payload, expectPlay);
    auto sit = play.framesOfType(226);
    ASSERT_EQ(sit.size(), 1u);
    EXPECT_EQ(sit[0].payload, Wire(28).u8(0, 3).u8(1, 226).u8(8, 5).u8(12, 2).b);
    EXPECT_EQ(session.sitdownOK, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}}));
    EXPECT_EQ(session.GetPlayerNode(2), session.GetSelfNode());
    EXPECT_EQ(AppInfo::iTableId, 9);

    // Keep-alives: at once on both channels, then once more each only after 30 s.
    const Bytes keepAlive = Wire(8).u8(0, 3).u8(1, 224).b;
    pumpUntil([&] { return play.framesOfType(224).size() == 1 && group.framesOfType(224).size() == 1; });
    EXPECT_EQ(play.framesOfType(224)[0].payload, keepAlive);
    EXPECT_EQ(group.framesOfType(224)[0].payload, keepAlive);
    EXPECT_EQ(group.acceptedCount(), 1u);
    host.manualClock().advance(29.4);  // 1029.9: not yet
    for (int i = 0; i < 20; ++i) session.LoopLogic();
    EXPECT_FALSE(play.waitForFrames(play.frameCount() + 1, localop::Ms(100)));
    EXPECT_EQ(play.framesOfType(224).size(), 1u);
    host.manualClock().advance(0.2);  // 1030.1: more than 30 s after the stored 1000
    pumpUntil([&] { return play.framesOfType(224).size() == 2 && group.framesOfType(224).size() == 2; });
}

TEST_F(SessionFlow, AGroupChannelThatStopsAnsweringIsClosedLikeThePlayServer) {
    PlayPair pair = loggingIn();
    FramedServer& play = *pair.play;
    FramedServer& group = *pair.group;
    play.on(224, [&](const ReceivedFrame&) { return PeerActions{play.sealed(224)}; });
    // The group server reads everything and answers nothing.
    GameLogicBase::s_fPlayAnswerSeconds = 1.0f;
    engine::log::LogCapture logs;
    session.Initialise();
    session.GetConnector()->AddServer("127.0.0.1", play.port());
    session.GetConnector()->ConnectServer(0);
    CTcpClient& channel = session.GetAllStack()->GetTcpClient();
    pumpUntil([&] { return group.framesOfType(224).size() == 1; });
    ASSERT_TRUE(channel.IsConnect());
    pumpUntil([&] {
        host.manualClock().advance(0.05);
        return !channel.IsConnect();
    });
    GameLogicBase::s_fPlayAnswerSeconds = 0.0f;
    EXPECT_EQ(logs.count(engine::log::Level::Error, "no answer from 127.0.0.1:" + std::to_string(group.port())), 1u);
    EXPECT_TRUE(session.GetConnector()->ServerSocket().IsConnect());
}

// Entered a few seconds after the engine started: the play connection's
// keep-alives still count from each connection, not from the engine's start.
class SessionFlowEarly : public SessionFlow {
protected:
    SessionFlowEarly() { startClock = 5.0; }
};

TEST_F(SessionFlowEarly, KeepAlivesCountFromTheConnectionNotFromTheEnginesStart) {
    PlayPair pair = loggingIn();
    FramedServer& play = *pair.play;
    FramedServer& group = *pair.group;
    session.Initialise();
    session.GetConnector()->AddServer("127.0.0.1", play.port());
    session.GetConnector()->ConnectServer(0);
    pumpUntil([&] { return play.framesOfType(224).size() == 1 && group.acceptedCount() == 1; });
    // 30 s after the engine's start is no keep-alive time for a connection made at 5 s.
    host.manualClock().advance(26.0);  // 31.0
    for (int i = 0; i < 20; ++i) session.LoopLogic();
    EXPECT_FALSE(play.waitForFrames(play.frameCount() + 1, localop::Ms(100)));
    EXPECT_EQ(play.framesOfType(224).size(), 1u);
    host.manualClock().advance(4.2);  // 35.2: more than 30 s after the stored 5
    pumpUntil([&] { return play.framesOfType(224).size() == 2; });

    // A new connection of the same session sends its own at once.
    session.GetConnector()->ServerSocket().DisConnect();
    session.LoopLogic();
    session.GetConnector()->ConnectServer(0);
    pumpUntil([&] { return play.framesOfType(224).size() == 3; });
}

TEST_F(SessionFlow, APassTriesServersInOrderFromItsStartAndHandsTheLastFailureOn) {
    FramedServer live;
    live.useCipher(cipher);
    const uint16_t d1 = deadPort(), d2 = deadPort();
    struct Case {
        std::vector<uint16_t> ports;
        int32_t start;
        std::vector<uint16_t> order;
        bool connects;
    } cases[] = {
        {{live.port(), d1, d2}, 1, {d1, d2, live.port()}, true},
        {{d1}, 0, {d1}, false},
        {{d1, d2}, 1, {d2, d1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.size());
        session.Initialise();
        box.shown.clear();
        ServerConnector& conn = *session.GetConnector();
        for (uint16_t p : c.ports) conn.AddServer("127.0.0.1", p);
        engine::log::LogCapture logs;
        conn.ConnectServer(c.start);
        std::vector<uint16_t> tried;
        for (const auto& line : logs.lines()) {
            const std::string& t = line.text;
            if (t.rfind("socket connect: 127.0.0.1:", 0) == 0) tried.push_back(uint16_t(std::stoi(t.substr(26))));
        }
        EXPECT_EQ(tried, c.order);
        EXPECT_EQ(conn.ServerSocket().GetListener(), &session);
        if (c.connects) {
            EXPECT_TRUE(live.waitForFrames(1));  // the authentication
            EXPECT_TRUE(box.shown.empty());
        } else {
            EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.connect.failed"});
        }
    }
}

TEST_F(SessionFlow, AnUnreachableCentreIsRetriedOnceThroughTheProxy) {
    localop::ConnectProxy proxy;
    const uint16_t centre = deadPort();
    ServerConnector::s_strCentPyHostName = "127.0.0.1";
    ServerConnector::s_iCentPyPort = proxy.port();
    session.Initialise();
    engine::log::LogCapture logs;
    session.CentServerStart("127.0.0.1", centre);
    EXPECT_EQ(logs.count(engine::log::Level::Info, "Connect cent: use py 127.0.0.1:" + std::to_string(proxy.port())), 1u);
    pumpUntil([&] { return !box.shown.empty(); });
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.center.failed"});
    ASSERT_EQ(proxy.handshakes().size(), 1u);
    EXPECT_EQ(proxy.handshakes()[0].port, centre);
    EXPECT_NE(localop::textOf(proxy.handshakes()[0].received).find("Py-Authorization: Basic "), std::string::npos);
    for (int i = 0; i < 20; ++i) session.LoopLogic();
    EXPECT_EQ(proxy.handshakes().size(), 1u);
    ServerConnector::s_strCentPyHostName = "centre-proxy.invalid";
    ServerConnector::s_iCentPyPort = 80;
}

TEST_F(SessionFlow, ACentreDropDuringTheCentrePhaseIsShown) {
    FramedServer centre;
    centre.useCipher(cipher);
    centre.on(225, [](const ReceivedFrame&) { return PeerActions{localop::PeerAction::close()}; });
    session.Initialise();
    session.CentServerStart("127.0.0.1", centre.port());
    pumpUntil([&] { return !box.shown.empty(); });
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.center.off"});
}

TEST_F(SessionFlow, AReconnectReachesTheSameServerAndReportsTwice) {
    PlayPair pair;
    FramedServer& play = *pair.play;
    play.useCipher(cipher);
    pair.group->useCipher(cipher);
    play.on(225, [&](const ReceivedFrame&) { return PeerActions{play.sealed(232, bodyOf(authenResBytes(0, 1001, 9)))}; });
    session.Initialise();
    session.m_bUseReconnect = true;
    std::vector<std::tuple<bool, bool, int32_t>> results, auths;
    session.onReconnectResult = [&](bool a, bool ok, int32_t n) { results.emplace_back(a, ok, n); };
    session.onReconnectAuth = [&](bool a, bool in, int32_t id) { auths.emplace_back(a, in, id); };
    session.GetConnector()->AddServer("127.0.0.1", play.port());
    session.GetConnector()->ConnectServer(0);
    pumpUntil([&] { return session.authOK == 1; });
    play.closeAll();
    pumpUntil([&] { return !box.shown.empty(); });
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.connect.off"});

    session.ReconnectServerStart();
    // The reconnect gives up after 10 polls: let the connect land before polling.
    ASSERT_TRUE(waitFor([&] { return play.acceptedCount() == 2; }));
    pumpUntil([&] { return session.authOK == 2; });
    EXPECT_TRUE(waitFor([&] { return pair.group->acceptedCount() == 2; }));
    EXPECT_EQ(results, (std::vector<std::tuple<bool, bool, int32_t>>{{false, true, 1}, {false, true, 1}}));
    EXPECT_EQ(auths, (std::vector<std::tuple<bool, bool, int32_t>>{{false, false, 0}, {false, true, 1}}));
    auto authFrames = play.framesOfType(225);
    ASSERT_EQ(authFrames.size(), 2u);
    EXPECT_EQ(authFrames[1].payload[76], 1);  // iServerID 1 on a reconnect
    EXPECT_FALSE(session.m_bInReconnect);
}

TEST_F(SessionFlow, AnAccountInUseElsewhereMovesToThatRoomsCentreAskingForItsServer) {
    FramedServer centre;
    centre.useCipher(cipher);
    CHttpBaseMsg::HttpRoomInfoDef room;
    room.iGameId = 550;
    room.iRoomTypeId = 2;
    room.iCentServerIP = 0x0100007f;
    room.iCentServerPort = centre.port();
    RoomInfo::m_listRoomInfo = {room};
    session.Initialise();
    Wire w(376);
    w.b = authenResBytes(17);
    w.le32(72, 550).le32(76, 2).le32(80, 44);
    session.feed(w.b);
    EXPECT_EQ(session.otherRooms, (std::vector<int32_t>{550, 2, 44}));
    ASSERT_TRUE(centre.waitForFrames(1));
    const auto auth = centre.frames()[0];
    ASSERT_EQ(auth.type(), 225);
    EXPECT_EQ(auth.payload[76], 44);  // iServerID: the server the account is on
    EXPECT_EQ(session.GetConnector()->m_iPlayServerID, 0);
}

}  // namespace
}  // namespace sessiontest
