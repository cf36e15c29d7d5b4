#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetUdp.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/CTcpDefCryptor.h"
#include "PexaBase5/CTcpUpperPacker.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/Bindings.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/net/Traffic.h"
#include "operator/DatagramPeer.h"
#include "operator/FramedServer.h"
#include "operator/LocalCentre.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

struct PingReqDef {
    static constexpr const char* recordName = "PingReqDef";
    MsgHeadDef head;
    int32_t iValue = 0;
    static constexpr auto fields() {
        return std::tuple{field("head", &PingReqDef::head), field("iValue", &PingReqDef::iValue)};
    }
};

struct Event {
    int32_t type;
    int32_t status = -1;  // for notices
    Bytes data;
};

struct Recorder : IMsgListener {
    std::vector<Event> events;
    bool HandleMsg(int32_t, int32_t type, const MsgContent& content, int32_t) override {
        if (type == -1)
            events.push_back({type, std::any_cast<int32_t>(content), {}});
        else
            events.push_back({type, -1, std::any_cast<NetBytes>(content)});
        return true;
    }
    std::vector<int32_t> types() const {
        std::vector<int32_t> t;
        for (const auto& e : events) t.push_back(e.type == -1 ? -100 - e.status : e.type);
        return t;
    }
};

constexpr int32_t kOk = -100 - NES_CONNECT_OK;
constexpr int32_t kFailed = -100 - NES_CONNECT_FAILED;
constexpr int32_t kByPeer = -100 - NES_DISCONNECT_RT;
constexpr int32_t kLocal = -100 - NES_DISCONNECT_LOCALLY;

class TcpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        CNetSocket::s_iConnectSettleMs = 5;
        client.SetListener(&listener);
        client.SetClientID(7);
    }
    // Pumps once per frame until `n` events arrived. The bounds are backstops
    // for a loaded machine, never part of what a test shows.
    bool pumpUntil(size_t n, Ms timeout = Ms(15000)) {
        return waitFor([&] {
            host.step(0.02);
            client.PumpMsg();
            return listener.events.size() >= n;
        }, timeout);
    }
    bool queued(size_t n) {
        return waitFor([&] { return client.PendingPkgCount() + client.PendingNoLockCount() >= n; }, Ms(15000));
    }
    void connect(uint16_t port) {
        client.Connect("127.0.0.1", port, false);
        ASSERT_EQ(listener.types(), std::vector<int32_t>{kOk});
        listener.events.clear();
    }

    engine::EngineHost host;
    FramedServer server;
    Recorder listener;
    CTcpClient client;
};

TEST_F(TcpClientTest, SendsFramedRecordsPlainAndEncrypted) {
    connect(server.port());
    PingReqDef rec;
    rec.iValue = 0x0102;
    EXPECT_EQ(client.Send(9, XRecordRef(rec)), 16);
    ASSERT_TRUE(server.waitForFrames(1));
    auto frames = server.frames();
    EXPECT_FALSE(frames[0].encrypted);
    EXPECT_EQ(frames[0].payload, (Bytes{3, 9, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0, 0}));

    client.GetCryptor()->EnableCrypt(true);
    EXPECT_EQ(client.Send(9, XRecordRef(rec)), 4 + 12 + 16);
    ASSERT_TRUE(server.waitForFrames(2));
    frames = server.frames();
    EXPECT_TRUE(frames[1].encrypted);
    auto plain = AESCrypt::Decrypt(frames[1].payload, AESCrypt::KEY());
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, frames[0].payload);
    EXPECT_EQ(client.Send(9, PackInput{}), -2);
}

// This process's socket whose peer is 127.0.0.1:`port`, or -1.
int socketTo(uint16_t port) {
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == port)
            return fd;
    }
    return -1;
}

// A frame's messages go out as they are sent: a small second message must not
// wait in the client's kernel for the server's delayed acknowledgement.
TEST_F(TcpClientTest, AConnectedSocketSendsWithoutNagleDelay) {
    connect(server.port());
    const int fd = socketTo(server.port());
    ASSERT_GE(fd, 0);
    int on = 0;
    socklen_t len = sizeof on;
    ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &len), 0);
    EXPECT_NE(on, 0);
}

TEST_F(TcpClientTest, DeliversOnePacketPerPumpInArrivalOrderThenThePeerClose) {
    server.setWritePieces(1, Ms(0));  // every byte its own write
    server.onConnect({PeerAction::write(concat({outerFrame(message(5, {1})), outerFrame(message(6, {2}))})),
                      PeerAction::write(outerFrame(message(8))), PeerAction::close()});
    connect(server.port());
    ASSERT_TRUE(queued(4));
    client.PumpMsg();
    EXPECT_EQ(listener.types(), std::vector<int32_t>{5});
    EXPECT_EQ(listener.events[0].data, (Bytes{3, 5, 0, 0, 1, 0, 0, 0, 1}));
    ASSERT_TRUE(pumpUntil(4));
    EXPECT_EQ(listener.types(), (std::vector<int32_t>{5, 6, 8, kByPeer}));
    EXPECT_FALSE(client.IsConnect());
}

TEST_F(TcpClientTest, LockHoldsBackTheLockQueueOnlyAndPutBackComesFirst) {
    server.onConnect({PeerAction::write(concat({outerFrame(message(5)), outerFrame(message(7)), outerFrame(message(6))}))});
    client.AddNoLockMsgType(7);
    connect(server.port());
    ASSERT_TRUE(queued(3));
    client.LockMsg(true);
    client.PumpMsg();
    client.PumpMsg();
    EXPECT_EQ(listener.types(), std::vector<int32_t>{7});
    client.LockMsg(false);
    client.LockMsg(false);  // below zero: clamped
    EXPECT_EQ(client.GetLockStatus(), 0);
    client.PutBackMsg(message(9));
    for (int i = 0; i < 3; ++i) client.PumpMsg();
    EXPECT_EQ(listener.types(), (std::vector<int32_t>{7, 9, 5, 6}));
}

// Reads the type as the default packer does, shifted by 100 so that a type
// that did not come from this packer shows, and counts its decodes.
struct CountingUpperPacker : CTcpUpperPacker {
    std::atomic<int> unpacks{0};
    std::optional<NetBytes> UnPack(std::span<const uint8_t> data, int32_t len, int32_t& type) override {
        ++unpacks;
        auto out = CTcpUpperPacker::UnPack(data, len, type);
        type += 100;
        return out;
    }
};

TEST_F(TcpClientTest, EachReceivedMessageIsDecodedOnceAndDeliveredWithTheTypeThatDecodeRead) {
    auto packer = std::make_shared<CountingUpperPacker>();
    client.SetUpperPacker(packer);
    client.AddNoLockMsgType(107);  // routing uses the decoded type too
    server.onConnect({PeerAction::write(concat({outerFrame(message(5, {1})), outerFrame(message(7)), outerFrame(message(6))}))});
    connect(server.port());
    ASSERT_TRUE(queued(3));
    EXPECT_EQ(client.PendingNoLockCount(), 1u);
    EXPECT_EQ(packer->unpacks, 3);
    client.PutBackMsg(message(9));
    EXPECT_EQ(packer->unpacks, 4);
    for (int i = 0; i < 4; ++i) client.PumpMsg();
    EXPECT_EQ(listener.types(), (std::vector<int32_t>{107, 109, 105, 106}));
    EXPECT_EQ(listener.events[2].data, (Bytes{3, 5, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(packer->unpacks, 4) << "the pump decodes nothing again";
}

TEST_F(TcpClientTest, FramesThatBreakTheLayoutCloseTheConnectionAsThePeersClose) {
    struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"garbage", Bytes{0x47, 0x41, 0x52, 0x42, 0x41, 0x47, 0x45, 0x21}},
        {"negative length", Bytes{3, 1, 0x80, 0x00, 0, 0, 0, 0}},
        {"length below the head", Bytes{3, 1, 0x00, 0x02, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.onConnect({PeerAction::write(c.bytes)});
        listener.events.clear();
        client.GetLowerPacker()->Reset();
        connect(server.port());
        ASSERT_TRUE(pumpUntil(1));
        EXPECT_EQ(listener.types(), std::vector<int32_t>{kByPeer});
        EXPECT_FALSE(client.hasSocket());
        EXPECT_FALSE(client.IsConnect());
    }
}

// A message of type 0 reads as the peer's close: the session sees one close by
// the peer, after what came before it, and the socket is gone with it, so the
// reconnect the session then makes starts on a fresh socket.
TEST_F(TcpClientTest, AMessageOfTypeZeroClosesTheConnectionAsThePeersClose) {
    server.onConnect({PeerAction::write(
        concat({outerFrame(message(5, {1})), outerFrame(message(0, {7, 7})), outerFrame(message(6))}))});
    engine::log::LogCapture logs;
    connect(server.port());
    ASSERT_TRUE(pumpUntil(2));
    for (int i = 0; i < 5; ++i) client.PumpMsg();
    EXPECT_EQ(listener.types(), (std::vector<int32_t>{5, kByPeer}));
    EXPECT_FALSE(client.IsConnect());
    EXPECT_FALSE(client.hasSocket());
    EXPECT_EQ(logs.count(engine::log::Level::Error, "message of type 0"), 1u);

    // Put back by a script it is refused: it would report a close that did not happen.
    listener.events.clear();
    client.GetLowerPacker()->Reset();
    server.onConnect({});
    connect(server.port());
    client.PutBackMsg(message(0, {1}));
    client.PutBackMsg(message(9));
    client.PumpMsg();
    client.PumpMsg();
    EXPECT_EQ(listener.types(), std::vector<int32_t>{9});
    EXPECT_TRUE(client.IsConnect());
    EXPECT_EQ(logs.count(engine::log::Level::Error, "message of type 0"), 2u);
}

TEST_F(TcpClientTest, ANewConnectionStartsWithAnEmptyReceiveRing) {
    // The first connection ends after half a frame: its 4-byte head and two
    // payload bytes. The next connection's first frame must come out whole.
    const Bytes first = outerFrame(message(5, {1, 2, 3}));
    connect(server.port());
    // The server may not have taken the connection in yet: a push to none does nothing.
    ASSERT_TRUE(waitFor([&] {
        return server.push({PeerAction::write(Bytes(first.begin(), first.begin() + 6)), PeerAction::close()}, 0);
    }));
    ASSERT_TRUE(pumpUntil(1));
    ASSERT_EQ(listener.types(), std::vector<int32_t>{kByPeer});
    listener.events.clear();

    connect(server.port());
    ASSERT_TRUE(waitFor([&] { return server.push({PeerAction::write(outerFrame(message(6, {9})))}, 1); }));
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{6});
    EXPECT_EQ(listener.events[0].data, (Bytes{3, 6, 0, 0, 1, 0, 0, 0, 9}));
}

TEST_F(TcpClientTest, AFloodPastTheQueueCapEmptiesTheQueueAndClosesAsThePeersClose) {
    const int64_t savedPkgs = CTcpBaseClient::s_iMaxQueuedPkgs, savedBytes = CTcpBaseClient::s_iMaxQueuedBytes;
    CTcpBaseClient::s_iMaxQueuedPkgs = 200;
    CTcpBaseClient::s_iMaxQueuedBytes = 400000;
    struct Case {
        const char* name;
        size_t body;  // 3000-byte messages hit the byte cap first, 10-byte ones the count
    } cases[] = {{"bytes", 3000}, {"count", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes frame = FramedServer::message(60, Bytes(c.body, 0x5a)).bytes;
        Bytes flood;
        for (int i = 0; i < 2000; ++i) flood.insert(flood.end(), frame.begin(), frame.end());
        server.onConnect({PeerAction::write(flood)});
        listener.events.clear();
        client.GetLowerPacker()->Reset();  // the last case's flood left part of a frame
        engine::log::LogCapture logs;
        connect(server.port());
        int64_t most = 0;
        ASSERT_TRUE(waitFor([&] {
            most = std::max(most, client.QueuedBytes());
            return !client.hasSocket();
        }));
        EXPECT_LE(most, CTcpBaseClient::s_iMaxQueuedBytes.load());
        ASSERT_TRUE(pumpUntil(1));
        EXPECT_EQ(listener.types().back(), kByPeer);
        EXPECT_LE(listener.events.size(), 2u);  // the queue was emptied: at most one message came first
        EXPECT_EQ(logs.count(engine::log::Level::Error, "receive queue full"), 1u);
        EXPECT_EQ(client.QueuedPkgs(), 0);
    }
    CTcpBaseClient::s_iMaxQueuedPkgs = savedPkgs;
    CTcpBaseClient::s_iMaxQueuedBytes = savedBytes;
}

TEST_F(TcpClientTest, ASendThatNoWholeFrameFollowsClosesAtTheAnswerDeadline) {
    struct Case {
        const char* name;
        PeerActions answer;
        bool closes;
    } cases[] = {
        {"silent", {}, true},
        {"a frame head only", {PeerAction::write(Bytes{3, 1, 0, 100})}, true},
        {"half a frame", {PeerAction::write(Bytes{3, 1, 0, 12, 3, 61, 0, 0})}, true},
        {"answered", {FramedServer::message(61)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(60, c.answer);
        listener.events.clear();
        client.GetLowerPacker()->Reset();  // the last case's half frame
        connect(server.port());
        client.SetAnswerDeadline(2.0f);
        const size_t framesBefore = server.frameCount();
        const uint64_t bytesBefore = engine::net::traffic().bytesReceived;
        ASSERT_GT(client.Send(60, PackInput(XRecordRef(PingReqDef{}))), 0);
        ASSERT_TRUE(server.waitForFrames(framesBefore + 1, Ms(15000)));
        // Whatever it answers has reached the client before the clock moves.
        size_t answerBytes = 0;
        for (const auto& a : c.answer) answerBytes += a.bytes.size();
        ASSERT_TRUE(waitFor([&] { return engine::net::traffic().bytesReceived >= bytesBefore + answerBytes; },
                            Ms(15000)));
        if (!c.closes) {
            ASSERT_TRUE(queued(1));
        }
        host.step(1.9);
        client.PumpMsg();
        EXPECT_TRUE(client.hasSocket());
        host.step(0.2);
        engine::log::LogCapture logs;
        if (c.closes) {
            ASSERT_TRUE(pumpUntil(1));
            EXPECT_EQ(listener.types(), std::vector<int32_t>{kByPeer});
            EXPECT_EQ(logs.count(engine::log::Level::Error, "no answer from 127.0.0.1"), 1u);
        } else {
            ASSERT_TRUE(pumpUntil(1));
            EXPECT_EQ(listener.types(), std::vector<int32_t>{61});
            host.step(5.0);
            client.PumpMsg();
            EXPECT_TRUE(client.hasSocket());
        }
        // The client's own close stays a local one.
        const size_t before = listener.events.size();
        client.DisConnect();
        if (!c.closes) {
            ASSERT_TRUE(pumpUntil(before + 1));
            EXPECT_EQ(listener.types().back(), kLocal);
        }
    }
}

TEST_F(TcpClientTest, AFrameErrorWhileASendIsStuckOnAFullBufferEndsTheSendAndCloses) {
    // The peer reads nothing until the test ends; the garbage it writes first
    // makes the receive side close the socket while the main thread's send is
    // blocked (the pause lets the sends fill the socket buffers first).
    server.onConnect({PeerAction::wait(Ms(300)), PeerAction::garbage(8), PeerAction::wait(Ms(60000))});
    connect(server.port());
    const NetBytes big(32000, 0x5A);
    int32_t sent = 0;
    for (int i = 0; i < 4096 && sent >= 0; ++i) sent = client.SendRaw(0, big);
    EXPECT_EQ(sent, -1);
    EXPECT_EQ(server.frameCount() + server.badFrames(), 0u) << "the close ended the stuck send, not the peer's reading";
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kByPeer});
    EXPECT_FALSE(client.hasSocket());
}

TEST_F(TcpClientTest, SynchronousConnectToAClosedPortFails) {
    uint16_t closed = 0;
    {
        FramedServer gone;
        closed = gone.port();
    }
    client.Connect("127.0.0.1", closed, false);
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kFailed});
    EXPECT_FALSE(client.IsConnect());
}

TEST_F(TcpClientTest, AsynchronousConnectReportsThroughThePump) {
    client.Connect("127.0.0.1", server.port(), true);
    EXPECT_TRUE(listener.events.empty());
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kOk});
    EXPECT_TRUE(client.IsConnect());
    // A push that finds no registered connection sends nothing, so retrying is safe.
    ASSERT_TRUE(waitFor([&] { return server.push({PeerAction::write(outerFrame(message(4)))}); }));
    ASSERT_TRUE(pumpUntil(2));
    EXPECT_EQ(listener.types().back(), 4);
}

TEST_F(TcpClientTest, AsynchronousConnectGivesUpAtThe61stPollWithoutACompletion) {
    // A listener that never accepts, with its queue full, leaves further
    // connects without an answer.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen(0);
    const uint16_t port = acceptor.local_endpoint().port();
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        (void)::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
        fillers.push_back(fd);
    }
    CTcpClient c;
    const size_t before = engine::net::transfersInFlight();
    ASSERT_TRUE(c.createReconnect("127.0.0.1", port, CNetSocket::TCP));
    int polls = 0, r = -1;
    while (r < 0 && polls < 100) {
        // The connect under way holds a stepped frame as a transfer does.
        if (polls == 0) {
            EXPECT_EQ(engine::net::transfersInFlight(), before + 1);
        }
        r = c.AsyncConnectResult();
        ++polls;
    }
    for (int fd : fillers) ::close(fd);
    if (r == 0) GTEST_SKIP() << "the kernel accepted the connect";
    EXPECT_EQ(r, 1);
    EXPECT_EQ(polls, 61);
    // Given up and closed, it holds nothing any more.
    c.DisConnect();
    EXPECT_TRUE(waitFor([&] { return engine::net::transfersInFlight() == before; }, Ms(3000)));
}

// Frames that hold until the connect's transfer is handed over (the stepped
// clock's gate) must find its outcome on the next frame, and never on the
// frame it began in, however quickly the connect completed.
TEST_F(TcpClientTest, BackgroundConnectOutcomeWaitsForTheNextFrameWhenFramesHoldForConnects) {
    struct Held {
        Held() { CNetSocket::s_bOutcomeOnNextFrame = true; }
        ~Held() { CNetSocket::s_bOutcomeOnNextFrame = false; }
    } held;
    // A listener that accepts, and one whose port refuses: success and failure alike.
    uint16_t refused = 0;
    const int refusing = localop::refusingSocket(&refused);
    for (const uint16_t port : {server.port(), refused}) {
        SCOPED_TRACE(port == refused ? "refused" : "accepted");
        CTcpClient c;
        ASSERT_TRUE(c.createReconnect("127.0.0.1", port, CNetSocket::TCP));
        // What a gate waits for: once handed over, the outcome is already set.
        ASSERT_TRUE(engine::net::waitUntil([] { return engine::net::transfersInFlight() == 0; }, 15.0));
        EXPECT_EQ(c.AsyncConnectResult(), -1) << "taken on the frame the connect began in";
        EXPECT_EQ(c.AsyncConnectResult(), -1);
        host.step(0.02);
        EXPECT_EQ(c.AsyncConnectResult(), port == refused ? 1 : 0);
    }
    ::close(refusing);
    // Without the hold, the first poll that finds the outcome takes it.
    CNetSocket::s_bOutcomeOnNextFrame = false;
    CTcpClient c;
    ASSERT_TRUE(c.createReconnect("127.0.0.1", server.port(), CNetSocket::TCP));
    ASSERT_TRUE(engine::net::waitUntil([] { return engine::net::transfersInFlight() == 0; }, 15.0));
    EXPECT_EQ(c.AsyncConnectResult(), 0);
}

TEST_F(TcpClientTest, ConnectProxyAsksForCredentialsThenTunnelsAndKeepsTheBytesAfter200) {
    ConnectProxy proxy;
    proxy.requireCredentials("u", "p");
    proxy.sendAfterReply(outerFrame(message(3, {9})));
    client.SetPyInfo(PyInfo{CNetPy::PY_HTTP, "127.0.0.1", proxy.port(), std::nullopt, std::nullopt});
    client.Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kFailed}) << "407 without credentials";
    client.close();
    listener.events.clear();

    client.SetPyInfo(PyInfo{CNetPy::PY_HTTP, "127.0.0.1", proxy.port(), std::string("u"), std::string("p")});
    client.Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kOk});
    ASSERT_TRUE(pumpUntil(2));
    EXPECT_EQ(listener.types()[1], 3) << "bytes that came with the 200 reply";
    PingReqDef rec;
    EXPECT_GT(client.Send(12, XRecordRef(rec)), 0);
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].type(), 12);
}

// As a background connect's outcome: with frames that hold for connects, a
// tunnel's answer read in the frame that sent the handshake opens the session
// on the next frame only, and the gate can see the tunnel pending until read.
TEST_F(TcpClientTest, TunnelAnswerOpensTheSessionOnTheNextFrameWhenFramesHoldForConnects) {
    struct Held {
        Held() { CNetSocket::s_bOutcomeOnNextFrame = true; }
        ~Held() { CNetSocket::s_bOutcomeOnNextFrame = false; }
    } held;
    ConnectProxy proxy;
    client.SetPyInfo(PyInfo{CNetPy::PY_HTTP, "127.0.0.1", proxy.port(), std::nullopt, std::nullopt});
    client.Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(waitFor([&] { return !client.TunnelPending(); }, Ms(15000))) << "the proxy's answer never came";
    client.PumpMsg();
    client.PumpMsg();
    EXPECT_TRUE(listener.events.empty()) << "opened on the frame that sent the handshake";
    EXPECT_FALSE(client.IsConnect());
    host.step(0.02);
    client.PumpMsg();
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kOk});
    EXPECT_TRUE(client.IsConnect());
}

TEST_F(TcpClientTest, SocksProxiesOpenTunnels) {
    Socks5Proxy socks5;
    socks5.requireCredentials("user", "secret");
    Socks4Proxy socks4;
    struct Case {
        PyInfo info;
        const char* name;
    };
    for (const Case& c : {Case{{CNetPy::PY_SOCKS5, "127.0.0.1", socks5.port(), std::string("user"), std::string("secret")}, "socks5"},
                          Case{{CNetPy::PY_SOCKS4, "127.0.0.1", socks4.port(), std::nullopt, std::nullopt}, "socks4a"}}) {
        CTcpClient viaProxy;
        Recorder events;
        viaProxy.SetListener(&events);
        viaProxy.SetPyInfo(c.info);
        viaProxy.Connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(waitFor([&] {
            viaProxy.PumpMsg();
            return !events.events.empty();
        })) << c.name;
        EXPECT_EQ(events.types(), std::vector<int32_t>{kOk}) << c.name;
        PingReqDef rec;
        EXPECT_GT(viaProxy.Send(21, XRecordRef(rec)), 0);
    }
    ASSERT_TRUE(server.waitForFrames(2));
    EXPECT_EQ(server.frames()[0].type(), 21);
    ASSERT_TRUE(socks5.waitForHandshakes(1));
    EXPECT_EQ(socks5.handshakes()[0].user, "user");
}

TEST_F(TcpClientTest, Socks5StepsSentFromTheReceiveSideOpenTheTunnelWhenRepliesComeByteByByte) {
    Socks5Proxy proxy;
    proxy.requireCredentials("user", "secret");
    proxy.setReplyPieces(1);
    client.SetPyInfo(PyInfo{CNetPy::PY_SOCKS5, "127.0.0.1", proxy.port(), std::string("user"), std::string("secret")});
    client.Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(pumpUntil(1));
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kOk});
    ASSERT_TRUE(proxy.waitForHandshakes(1));
    const auto h = proxy.handshakes()[0];
    EXPECT_TRUE(h.tunnelled);
    Bytes port;
    putBe16(port, server.port());
    // Greeting from the connect, then credentials and connect request from the receive side.
    EXPECT_EQ(h.received, concat({{5, 2, 2, 0}, {1, 4}, bytesOf("user"), {6}, bytesOf("secret"), {5, 1, 0, 3, 9},
                                  bytesOf("127.0.0.1"), port}));
    PingReqDef rec;
    EXPECT_GT(client.Send(21, XRecordRef(rec)), 0);
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].type(), 21);
}

TEST_F(TcpClientTest, SilentProxyFailsAtTheHandshakeDeadline) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    boost::asio::ip::tcp::socket held(io);
    std::thread acceptor([&] {
        boost::system::error_code ec;
        silent.accept(held, ec);
    });
    client.SetPyInfo(PyInfo{CNetPy::PY_HTTP, "127.0.0.1", silent.local_endpoint().port(), std::nullopt, std::nullopt});
    client.Connect("127.0.0.1", 1, false);
    acceptor.join();
    client.PumpMsg();
    EXPECT_TRUE(listener.events.empty());
    host.step(1.9);
    client.PumpMsg();
    EXPECT_TRUE(listener.events.empty());
    host.step(0.2);
    client.PumpMsg();
    EXPECT_EQ(listener.types(), std::vector<int32_t>{kFailed});
    EXPECT_FALSE(client.hasSocket());
}

TEST(CNetUdpTest, QueuesDatagramsWithTheirSenderAndDropsStrangersOnceTheServerIsNamed) {
    engine::EngineHost host;
    DatagramPeer server, stranger;
    CNetUdp udp;
    ASSERT_TRUE(udp.Open("127.0.0.1", 0));
    const uint16_t port = udp.localPort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(server.sendTo(port, {1, 2, 3}));
    ASSERT_TRUE(waitFor([&] { return udp.PendingPkgCount() == 1; }));
    auto pkg = udp.PopPkg();
    EXPECT_EQ(pkg->data, (Bytes{1, 2, 3}));
    EXPECT_EQ(pkg->addr.port(), server.port());

    udp.SetAcceptedPeer(pkg->addr);
    ASSERT_TRUE(stranger.sendTo(port, {4}));
    ASSERT_TRUE(server.sendTo(port, {5}));
    ASSERT_TRUE(waitFor([&] { return udp.PendingPkgCount() == 1; }));
    EXPECT_EQ(udp.PopPkg()->data, Bytes{5});
    EXPECT_EQ(udp.send(Bytes{6}, "127.0.0.1", server.port()), 1);
    EXPECT_TRUE(server.waitForDatagrams(1));
    EXPECT_EQ(udp.send(Bytes{}, "127.0.0.1", server.port()), -1);
}

// The descriptor of this process's datagram socket bound to `port`, or -1.
int udpDescriptorOnPort(uint16_t port) {
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_in local{};
        socklen_t len = sizeof local;
        int type = 0;
        socklen_t typeLen = sizeof type;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET) continue;
        if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLen) != 0 || type != SOCK_DGRAM) continue;
        if (ntohs(local.sin_port) == port) return fd;
    }
    return -1;
}

// A datagram socket whose descriptor turns into a non-socket while a datagram
// is being read: every receive after it fails at once with the same error.
class BreakingUdp : public CNetUdp {
public:
    std::atomic<int> breakFd{-1};
    std::atomic<int> reads{0};

protected:
    bool OnRead(std::span<const uint8_t> data, const UdpEndpoint& from) override {
        ++reads;
        if (const int fd = breakFd.exchange(-1); fd >= 0) {
            const int devNull = ::open("/dev/null", O_RDONLY);
            ::dup2(devNull, fd);
            ::close(devNull);
        }
        return CNetUdp::OnRead(data, from);
    }
};

// Receive errors: the ones a refusal from the network brings are logged once
// per spell and the socket lives on; one that would repeat on every receive
// ends the socket with one error and a close notice instead of a busy loop.
TEST(CNetUdpTest, RefusalsKeepTheSocketAndAnErrorThatRepeatsEndsItOnce) {
    engine::EngineHost host;
    engine::log::LogCapture logs;
    DatagramPeer server;
    {
        CNetUdp udp;
        ASSERT_TRUE(udp.Open("127.0.0.1", 0));
        uint16_t deadPort = 0;
        {
            DatagramPeer gone;
            deadPort = gone.port();
        }
        for (int i = 0; i < 40; ++i) udp.send(Bytes{uint8_t(i)}, "127.0.0.1", deadPort);
        ASSERT_TRUE(server.sendTo(udp.localPort(), {7}));
        ASSERT_TRUE(waitFor([&] { return udp.PendingPkgCount() == 1; }));
        EXPECT_EQ(udp.PopPkg()->data, Bytes{7});
        EXPECT_TRUE(udp.hasSocket());
        EXPECT_LE(logs.count("NetUdp.receive: Connection refused"), 1u);
        EXPECT_EQ(logs.count("NetSocket.RecvCallback, exp"), 0u);
    }

    BreakingUdp udp;
    ASSERT_TRUE(udp.Open("127.0.0.1", 0));
    const int fd = udpDescriptorOnPort(udp.localPort());
    ASSERT_GE(fd, 0);
    udp.breakFd = fd;
    ASSERT_TRUE(server.sendTo(udp.localPort(), {1, 2}));
    ASSERT_TRUE(waitFor([&] { return udp.PendingPkgCount() == 2; }));
    EXPECT_EQ(udp.PopPkg()->data, (Bytes{1, 2}));
    const auto notice = udp.PopPkg();
    EXPECT_TRUE(notice->data.empty());
    EXPECT_TRUE(notice->bClosed);
    EXPECT_FALSE(udp.hasSocket());
    EXPECT_EQ(udp.reads.load(), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "NetSocket.RecvCallback, exp"), 1u);
}

// Scripts open datagram sockets, so a flood must not grow the queue without
// bound: past either cap the datagram is dropped, the first drop of a spell
// logged, and the count told once the queue has room again.
TEST(CNetUdpTest, AFloodPastTheQueueCapsDropsDatagramsAndLogsOncePerSpell) {
    const int64_t savedPkgs = CNetSocket::s_iMaxQueuedPkgs, savedBytes = CNetSocket::s_iMaxQueuedBytes;
    struct Case {
        const char* name;
        int64_t maxPkgs, maxBytes;
        size_t body;
        size_t kept;
    } cases[] = {{"count", 5, 1 << 20, 8, 5}, {"bytes", 1000, 100, 40, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNetSocket::s_iMaxQueuedPkgs = c.maxPkgs;
        CNetSocket::s_iMaxQueuedBytes = c.maxBytes;
        engine::EngineHost host;
        engine::log::LogCapture logs;
        DatagramPeer server;
        CNetUdp udp;
        ASSERT_TRUE(udp.Open("127.0.0.1", 0));
        constexpr size_t kSent = 20;
        for (size_t i = 0; i < kSent; ++i) ASSERT_TRUE(server.sendTo(udp.localPort(), Bytes(c.body, uint8_t(i))));
        ASSERT_TRUE(waitFor([&] { return udp.DroppedCount() == int64_t(kSent - c.kept); }));
        EXPECT_EQ(logs.count(engine::log::Level::Error, "receive queue full"), 1u);
        EXPECT_EQ(udp.PendingPkgCount(), c.kept);
        EXPECT_EQ(udp.LockQueuedBytes(), int64_t(c.kept * c.body));
        for (size_t i = 0; i < c.kept; ++i) EXPECT_EQ(udp.PopPkg()->data, Bytes(c.body, uint8_t(i)));
        EXPECT_EQ(udp.LockQueuedPkgs(), 0);

        ASSERT_TRUE(server.sendTo(udp.localPort(), Bytes{0x77}));
        ASSERT_TRUE(waitFor([&] { return udp.PendingPkgCount() == 1; }));
        EXPECT_EQ(udp.PopPkg()->data, Bytes{0x77});
        EXPECT_EQ(logs.count(engine::log::Level::Warning,
                             "has room again, " + std::to_string(kSent - c.kept) + " datagrams dropped"),
                  1u);
        EXPECT_EQ(logs.count(engine::log::Level::Error, "receive queue full"), 1u);
        EXPECT_EQ(udp.DroppedCount(), int64_t(kSent - c.kept));
    }
    CNetSocket::s_iMaxQueuedPkgs = savedPkgs;
    CNetSocket::s_iMaxQueuedBytes = savedBytes;
}

}  // namespace

namespace {

TEST(NetBindingsTest, ScriptsDriveAClientThroughItsBoundSurface) {
    engine::EngineHost host;
    RegisterNetBindings();
    localop::FramedServer server;
    CNetSocket::s_iConnectSettleMs = 5;
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString("client = CTcpClient()\n"
                 "client:Connect('127.0.0.1', " + std::to_string(server.port()) + ", false)\n"
                 "ok = client:IsConnect()\n"
                 "sent = client:SendRaw(0, '\\3\\5\\0\\0\\0\\0\\0\\0')\n"
                 "status = NetErrorStatus.NES_DISCONNECT_RT\n"));
    EXPECT_EQ(lua->global("ok").asBool(), true);
    EXPECT_EQ(lua->global("sent").asInt(), 12);
    EXPECT_EQ(lua->global("status").asInt(), 2);
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ(server.frames()[0].type(), 5);
    lua->close();
}

}  // namespace
