// The session against a local operator that breaks the protocol on purpose:
// every fault ends in its box, within a bounded time, with the receive queue
// under its cap and the play connection closed.
#include <chrono>

#include "PexaBase5/CTcpClient.h"
#include "SessionFixture.h"
#include "engine/net/Traffic.h"
#include "operator/LocalCentre.h"
#include "operator/SessionFaults.h"
#include "operator/Wait.h"

namespace sessiontest {
namespace {

using localop::LocalCentre;
using localop::SessionFault;

class HostileSession : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        ServerConnector::s_fCentAnswerSeconds = 1.0f;
        GameLogicBase::s_fPlayAnswerSeconds = 1.0f;
    }
    void TearDown() override {
        ServerConnector::s_fCentAnswerSeconds = 10.0f;
        GameLogicBase::s_fPlayAnswerSeconds = 0.0f;
        SessionFixture::TearDown();
    }
    // One frame, once no connect is under way and each peer has read and
    // answered all the session wrote to it: what a peer sends is on its way
    // before a deadline on the engine's clock can pass. A socket that is down
    // is not waited for; the bound only covers a peer that closed unread.
    void stepWhenPeersCaughtUp(LocalCentre& room, TestSession& session) {
        auto caughtUp = [](localop::FramedServer& peer, const CTcpClient& socket) {
            return !socket.IsConnect() || (peer.idle() && peer.bytesRead() >= uint64_t(socket.SentBytes()));
        };
        localop::waitFor(
            [&] {
                return engine::net::transfersInFlight() == 0 &&
                       caughtUp(room.centre(), session.GetConnector()->CentServerSocket()) &&
                       caughtUp(room.play(), session.GetConnector()->ServerSocket());
            },
            localop::Ms(500));
        host.step(0.01);
    }
};

TEST_F(HostileSession, EachBrokenAnswerEndsInItsBoxWithinItsTime) {
    struct Case {
        SessionFault fault;
        const char* box;
        const char* log;  // an error line naming why
    };
    const Case cases[] = {
        {SessionFault::SilentCentre, "base.msgbox.center.off", "no answer from 127.0.0.1"},
        {SessionFault::ShortServerList, "base.msgbox.center.off", "malformed server list"},
        {SessionFault::HugeServerCount, "base.msgbox.center.off", "malformed server list"},
        {SessionFault::SilentPlay, "base.msgbox.connect.off", "no answer from 127.0.0.1"},
        {SessionFault::PlayHeadOnly, "base.msgbox.connect.off", "no answer from 127.0.0.1"},
        {SessionFault::PlayProtocolError, "base.msgbox.connect.off", "CNetClient: "},
        {SessionFault::ShortLogin, "base.msgbox.connect.off", "a login answer of 9 bytes"},
        {SessionFault::ShortSitDown, "base.msgbox.connect.off", "a sit-down answer of 9 bytes"},
        {SessionFault::SitDownBadSeat, "base.msgbox.connect.off", "a sit-down answer with seat"},
        {SessionFault::PlayFlood, "base.msgbox.connect.off", "receive queue full"},
    };
    for (const auto& c : cases) {
        const std::string name = localop::sessionFaultNames()[size_t(c.fault)];
        SCOPED_TRACE(name);
        LocalCentre room({57, 3});
        room.useCipher(cipher);
        localop::applySessionFault(room, c.fault);
        box.shown.clear();
        engine::log::LogCapture logs;
        TestSession session;
        session.Initialise();
        session.afterAuthOK = [&] { session.SendSitdownReq(1); };
        session.CentServerStart("127.0.0.1", room.centre().port());
        int64_t mostQueued = 0;
        const bool ended = localop::waitFor(
            [&] {
                stepWhenPeersCaughtUp(room, session);
                session.LoopLogic();
                mostQueued = std::max(mostQueued, session.GetConnector()->ServerSocket().QueuedBytes());
                return !box.shown.empty();
            },
            localop::Ms(8000));
        ASSERT_TRUE(ended);
        // Nothing else follows: the closes that come after are quiet.
        host.stepFrames(5, 0.05);
        for (int i = 0; i < 5; ++i) session.LoopLogic();
        EXPECT_EQ(box.shown, std::vector<std::string>{c.box});
        EXPECT_GE(logs.count(engine::log::Level::Error, c.log), 1u);
        EXPECT_FALSE(session.GetConnector()->ServerSocket().IsConnect());
        EXPECT_FALSE(session.GetConnector()->CentServerSocket().IsConnect());
        EXPECT_LE(mostQueued, CTcpBaseClient::s_iMaxQueuedBytes.load());
        EXPECT_NE(session.GetGameStatus(), 2);
    }
}


// A centre whose answer cannot be read fails as soon as it is read, not at its deadline.
TEST_F(HostileSession, AnUnreadableCentreAnswerEndsTheCentreAtOnce) {
    ServerConnector::s_fCentAnswerSeconds = 30.0f;
    struct Case {
        const char* name;
        localop::PeerActions answer;
        const char* log;
    } cases[] = {
        // A plain frame is refused while the session encrypts.
        {"a plain frame of another message",
         {localop::FramedServer::frame(localop::message(232, Bytes(20, 0)))}, "does not decrypt, closed"},
        // Sealed with another pass phrase: it opens into bytes that are no server list.
        {"a frame sealed with another key",
         {localop::FramedServer::frame(
             localop::PayloadCipher("0therphrase1", kPad).encrypt(localop::message(240, Bytes(12, 1)), {}), true)},
         "instead of its server list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalCentre room({57, 3});
        room.useCipher(cipher);
        room.centre().reply(225, c.answer);
        box.shown.clear();
        engine::log::LogCapture logs;
        TestSession session;
        session.Initialise();
        session.CentServerStart("127.0.0.1", room.centre().port());
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(localop::waitFor(
            [&] {
                stepWhenPeersCaughtUp(room, session);
                session.LoopLogic();
                return !box.shown.empty();
            },
            localop::Ms(8000)));
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
        for (int i = 0; i < 5; ++i) session.LoopLogic();
        EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.center.off"});
        EXPECT_EQ(logs.count(engine::log::Level::Error, c.log), 1u);
        EXPECT_FALSE(session.GetConnector()->CentServerSocket().IsConnect());
        EXPECT_EQ(room.play().acceptedCount(), 0u);
    }
}

// A stepped gate lets a frame go once the server has read as many bytes as
// the socket wrote: the two counts meet on every message, the login's and the
// keep-alives' after it, however the server's reads split them.
TEST_F(HostileSession, TheSocketCountsTheBytesItWroteAsTheServerReadsThem) {
    PlayPair pair;
    localop::FramedServer& play = *pair.play;
    for (auto* s : {pair.play.get(), pair.group.get()}) s->useCipher(cipher);
    const Bytes login = authenResBytes(0);
    play.on(225, [&](const localop::ReceivedFrame&) {
        return localop::PeerActions{play.sealed(232, Bytes(login.begin() + 8, login.end()))};
    });
    TestSession session;
    session.Initialise();
    CTcpClient& socket = session.GetConnector()->ServerSocket();
    EXPECT_EQ(socket.SentBytes(), 0);
    session.GetConnector()->AddServer("127.0.0.1", play.port());
    session.GetConnector()->ConnectServer(0);
    ASSERT_TRUE(localop::waitFor([&] { return socket.QueuedPkgs() >= 1; }));
    EXPECT_GT(socket.SentBytes(), 0);
    EXPECT_EQ(uint64_t(socket.SentBytes()), play.bytesRead());
    session.LoopLogic();
    ASSERT_EQ(session.authOK, 1);
    const int64_t afterLogin = socket.SentBytes();
    session.SendKeepAlive();
    session.SendKeepAlive();
    EXPECT_GT(socket.SentBytes(), afterLogin);
    EXPECT_TRUE(localop::waitFor([&] { return play.bytesRead() == uint64_t(socket.SentBytes()); }))
        << play.bytesRead() << " of " << socket.SentBytes();
}

TEST_F(HostileSession, TheAnswersWaitingAreHandledInOneFrameUpToTheBudget) {
    PlayPair pair;
    localop::FramedServer& play = *pair.play;
    for (auto* s : {pair.play.get(), pair.group.get()}) s->useCipher(cipher);
    auto serverVer = [&](int32_t v) { return play.sealed(127, Wire(4).le32(0, uint32_t(v)).b); };
    // Five answers to the login: the login result and four server versions.
    const Bytes login = authenResBytes(0);
    play.on(225, [&](const localop::ReceivedFrame&) {
        localop::PeerActions out{play.sealed(232, Bytes(login.begin() + 8, login.end()))};
        for (int32_t v = 1; v <= 4; ++v) out.push_back(serverVer(v));
        return out;
    });
    // The count is what is measured here; the real-time share must not cut it short.
    const double savedSeconds = GameLogicBase::s_fPumpBudgetSeconds;
    GameLogicBase::s_fPumpBudgetSeconds = 5.0;
    TestSession session;
    session.Initialise();
    CTcpClient& socket = session.GetConnector()->ServerSocket();
    session.GetConnector()->AddServer("127.0.0.1", play.port());
    session.GetConnector()->ConnectServer(0);
    ASSERT_TRUE(localop::waitFor([&] { return socket.QueuedPkgs() >= 5; }));
    session.LoopLogic();
    EXPECT_EQ(session.authOK, 1);
    EXPECT_EQ(session.GetServerVer(), 4);
    EXPECT_EQ(socket.QueuedPkgs(), 0);

    // A burst larger than the budget is handed over over several frames, in order.
    localop::PeerActions burst;
    for (int32_t v = 100; v < 140; ++v) burst.push_back(serverVer(v));
    ASSERT_TRUE(play.push(burst));
    ASSERT_TRUE(localop::waitFor([&] { return socket.QueuedPkgs() >= 40; }));
    session.LoopLogic();
    EXPECT_EQ(socket.QueuedPkgs(), 40 - GameLogicBase::s_iPumpBudgetMsgs.load());
    EXPECT_EQ(session.GetServerVer(), 100 + GameLogicBase::s_iPumpBudgetMsgs.load() - 1);
    session.LoopLogic();
    EXPECT_EQ(session.GetServerVer(), 139);

    // A frame's real-time share ends the handing over early too.
    GameLogicBase::s_fPumpBudgetSeconds = 0.0;
    ASSERT_TRUE(play.push(burst));
    ASSERT_TRUE(localop::waitFor([&] { return socket.QueuedPkgs() >= 40; }));
    session.LoopLogic();
    EXPECT_EQ(socket.QueuedPkgs(), 39);
    GameLogicBase::s_fPumpBudgetSeconds = savedSeconds;
}

}  // namespace
}  // namespace sessiontest
