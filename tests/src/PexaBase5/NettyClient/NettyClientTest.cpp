#include "PexaBase5/NettyClient/NettyClient.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/NettyClient/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "operator/ChatServer.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"

using localop::Bytes;
using localop::ChatServer;
using localop::Ms;
using localop::PeerAction;

namespace {

Bytes withText(Bytes head, std::string_view text) {
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

// A frame from the server, written by hand: "M" "L" [BE16 length] text.
Bytes serverFrame(std::string_view text) {
    return withText({0x4D, 0x4C, uint8_t(text.size() >> 8), uint8_t(text.size() & 0xff)}, text);
}

class NettyClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        NettyConnector::s_iReconnectWaitMs = 30;
        NettyClient::s_route = NettyRoute{};
        NettyClient::s_route.chatAddress = [this] { return std::pair<std::string, int32_t>("127.0.0.1", port); };
        host.step(0.5);
    }
    void TearDown() override {
        if (auto* c = NettyClient::Current()) engine::destroyNow(c->sceneObject());
        NettyClient::s_route = NettyRoute{};
        NettyConnector::s_iReconnectWaitMs = 2000;
    }

    // Drawn frames of 1/30 s until `done` holds, with real time for the sockets.
    template <class Pred>
    bool frames(Pred done, Ms timeout = Ms(3000)) {
        return localop::waitFor(
            [&] {
                host.step(1.0 / 30);
                return done();
            },
            timeout);
    }

    NettyClient* connected() {
        NettyClient* client = NettyClient::Instance();
        client->onConnect = [this](bool ok) { connects.push_back(ok); };
        client->onMessage = [this](std::string text) { texts.push_back(text); };
        client->onClose = [this](std::string text) { closes.push_back(text); };
        client->onReconnect = [this](bool ok) { reconnects.push_back(ok); };
        size_t before = server.acceptedCount();
        client->Connect();
        EXPECT_EQ(connects, std::vector<bool>{true});
        EXPECT_TRUE(localop::waitFor([&] { return server.acceptedCount() > before; }, Ms(2000)));
        // Earlier connections of the test may still be closing on the server's
        // side; pushes go to the newest live one once it is the only one.
        EXPECT_TRUE(localop::waitFor([&] { return server.openCount() == 1; }, Ms(2000)));
        latest = -1;
        return client;
    }

    // A client's connect can return before the server has counted the accept.
    bool acceptedReaches(size_t n) {
        return localop::waitFor([&] { return server.acceptedCount() == n; }, Ms(2000));
    }
    // Runs actions on the connection made last, once the server serves it.
    bool push(localop::PeerActions actions) {
        return localop::waitFor([&] { return server.push(actions, latest); }, Ms(2000));
    }

    engine::EngineHost host;
    ChatServer server;
    int32_t port = server.port();
    std::vector<bool> connects, reconnects;
    std::vector<std::string> texts, closes;
    int latest = -1;
};

TEST_F(NettyClientTest, SendAndHeartbeatWriteTheFramesByteForByte) {
    NettyClient* client = connected();
    client->Send(0xE000, "hi");
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(server.messages()[0].frame, (Bytes{0x4D, 0x4C, 0x00, 0x06, 0x00, 0x00, 0xE0, 0x00, 'h', 'i'}));

    host.step(29.0);  // not yet 30 s since the client was made
    host.step(0.5);
    EXPECT_FALSE(server.waitForMessages(2, Ms(50)));
    host.step(1.0);
    ASSERT_TRUE(server.waitForMessages(2));
    const std::string beat = R"({"type":57344,"msg":"I'm heart beat!"})";
    EXPECT_EQ(client->strHeartBeat, beat);
    EXPECT_EQ(server.messages()[1].frame, withText({0x4D, 0x4C, 0x00, 0x2A, 0x00, 0x00, 0xE0, 0x00}, beat));

    host.step(20.0);  // the next one is due 30 s after this one
    EXPECT_FALSE(server.waitForMessages(3, Ms(50)));
    host.step(11.0);
    EXPECT_TRUE(server.waitForMessages(3));
}

TEST_F(NettyClientTest, FramesSplitAtEveryByteArriveWholeOnePerDrawnFrame) {
    server.setWritePieces(1, Ms(0));
    NettyClient* client = connected();
    std::string big(20000, 'x');  // longer than one read buffer
    ASSERT_TRUE(push({PeerAction::write(serverFrame("hello")), PeerAction::write(serverFrame("")),
                             PeerAction::write(serverFrame("\xE4\xB8\x96")), PeerAction::write(serverFrame(big))}));
    ASSERT_TRUE(localop::waitFor([&] { return client->pendingEvents() == 4; }, Ms(5000)));
    host.step(1.0 / 30);
    EXPECT_EQ(texts, std::vector<std::string>{"hello"});
    host.step(1.0 / 30);
    host.step(1.0 / 30);
    EXPECT_EQ(texts, (std::vector<std::string>{"hello", "", "\xE4\xB8\x96"}));
    host.step(1.0 / 30);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], big);
    EXPECT_TRUE(closes.empty());
}

TEST_F(NettyClientTest, TwoFramesInOneReadGiveTwoTextsInTwoFrames) {
    NettyClient* client = connected();
    Bytes both = serverFrame("one");
    Bytes second = serverFrame("two");
    both.insert(both.end(), second.begin(), second.end());
    ASSERT_TRUE(push({PeerAction::write(both)}));
    ASSERT_TRUE(localop::waitFor([&] { return client->pendingEvents() == 2; }));
    host.step(1.0 / 30);
    EXPECT_EQ(texts, std::vector<std::string>{"one"});
    host.step(1.0 / 30);
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));

    std::string largest(32767, 'L');  // the longest payload a signed length allows
    ASSERT_TRUE(push({PeerAction::write(serverFrame(largest))}));
    ASSERT_TRUE(frames([&] { return texts.size() == 3; }));
    EXPECT_EQ(texts[2], largest);
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(NettyClientTest, BadHeadClosesTheStreamAndReconnects) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"bad magic", {'X', 'L', 0x00, 0x01, 'a'}},
        {"negative length", {0x4D, 0x4C, 0x80, 0x00}},
        {"good head, bad second", withText(serverFrame("ok"), "MX")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texts.clear();
        closes.clear();
        reconnects.clear();
        connects.clear();
        NettyClient* client = connected();
        size_t accepted = server.acceptedCount();
        ASSERT_TRUE(push({PeerAction::write(c.bytes)}));
        ASSERT_TRUE(frames([&] { return !reconnects.empty(); }));
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_NE(closes[0].find("thread_receive: exception cause"), std::string::npos);
        EXPECT_EQ(reconnects, std::vector<bool>{true});
        EXPECT_TRUE(acceptedReaches(accepted + 1));
        EXPECT_EQ(texts, std::vector<std::string>(c.bytes.size() > 6 ? 1 : 0, "ok"));
        EXPECT_TRUE(client->IsConnected());
        engine::destroyNow(client->sceneObject());
    }
}

TEST_F(NettyClientTest, ServerDropReportsAndReconnects) {
    NettyClient* client = connected();
    testsupport::LogCapture log;
    server.closeAll();
    ASSERT_TRUE(frames([&] { return !reconnects.empty(); }));
    const std::string drop = "server [127.0.0.1:" + std::to_string(port) + "] disconnect!";
    EXPECT_EQ(closes, std::vector<std::string>{drop});
    // The drop is news, not an error: a passing session logs no error line for it.
    EXPECT_EQ(log.count(engine::log::Level::Info, "msg result[2] : " + drop), 1);
    EXPECT_EQ(log.count(engine::log::Level::Error, "msg result"), 0);
    EXPECT_EQ(reconnects, std::vector<bool>{true});
    EXPECT_TRUE(acceptedReaches(2));
    client->Send(7, "{}");
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(server.messages()[0].connection, 1u);
}

TEST_F(NettyClientTest, ThreeFailedTriesTakeThreePausesAndEndWith201) {
    connected();
    auto start = std::chrono::steady_clock::now();
    server.stop();  // connections end and new ones are refused
    ASSERT_TRUE(frames([&] { return !reconnects.empty(); }, Ms(5000)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, Ms(3 * 30));
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_EQ(reconnects, std::vector<bool>{false});
}

TEST_F(NettyClientTest, NoReconnectAfterDisconnectUntilTheNextConnect) {
    NettyClient* client = connected();
    client->Disconnect();
    EXPECT_FALSE(client->IsConnected());
    server.closeAll();
    // The receive thread ended with the disconnect, so nothing but the frames
    // could start a reconnect once the server has let go of the connection.
    ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }, Ms(2000)));
    host.stepFrames(10, 1.0 / 30);
    EXPECT_EQ(client->pendingEvents(), 0u);
    EXPECT_TRUE(reconnects.empty());
    EXPECT_EQ(server.acceptedCount(), 1u);

    // A new connect clears the flag: the next drop reconnects again.
    client->Connect();
    ASSERT_TRUE(localop::waitFor([&] { return server.acceptedCount() == 2; }, Ms(2000)));
    ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 1; }, Ms(2000)));
    server.closeAll();
    ASSERT_TRUE(frames([&] { return !reconnects.empty(); }));
    EXPECT_EQ(reconnects, std::vector<bool>{true});
    EXPECT_TRUE(acceptedReaches(3));
}

TEST_F(NettyClientTest, TextsWaitWithoutOnMessageUntilProcessMsgMemory) {
    NettyClient* client = connected();
    client->onMessage.reset();
    ASSERT_TRUE(push({PeerAction::write(serverFrame("a")), PeerAction::write(serverFrame("b"))}));
    ASSERT_TRUE(frames([&] { return client->msgMemory.size() == 2; }));
    client->ProcessMsgMemory();  // no callback yet: kept
    EXPECT_EQ(client->msgMemory.size(), 2u);
    client->onMessage = [this](std::string text) { texts.push_back(text); };
    client->ProcessMsgMemory();
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(client->msgMemory.empty());
}

TEST_F(NettyClientTest, RefusedAddressesAndSendsWhileClosed) {
    port = 0;
    NettyClient* client = NettyClient::Instance();
    client->onConnect = [this](bool ok) { connects.push_back(ok); };
    client->Connect();
    EXPECT_EQ(connects, std::vector<bool>{false});
    client->Send(1, "dropped");  // not connected: nothing happens
    host.step(1.0 / 30);
    EXPECT_EQ(client->pendingEvents(), 0u);
}

class NettyProxyTest : public NettyClientTest {
protected:
    void useProxies(std::vector<std::pair<std::string, std::string>> list) {
        proxies = std::move(list);
        NettyClient::s_route.usePy = [] { return true; };
        NettyClient::s_route.initPy = [this] { ++listRequests; };
        NettyClient::s_route.pyReady = [] { return true; };
        NettyClient::s_route.getPyInfo = [this]() -> std::optional<std::pair<std::string, std::string>> {
            if (proxies.empty()) return std::nullopt;
            return proxies.front();
        };
        NettyClient::s_route.pyFailed = [this] {
            if (!proxies.empty()) proxies.erase(proxies.begin());
        };
    }

    localop::ConnectProxy proxy;
    std::vector<std::pair<std::string, std::string>> proxies;
    int listRequests = 0;
};

TEST_F(NettyProxyTest, ConnectsThroughTheProxyAndKeepsBytesBehindItsReply) {
    proxy.sendAfterReply(serverFrame("early"));
    useProxies({{"127.0.0.1", "1"}, {"127.0.0.1", std::to_string(proxy.port())}});
    NettyClient* client = NettyClient::Instance();
    client->onConnect = [this](bool ok) { connects.push_back(ok); };
    client->onMessage = [this](std::string text) { texts.push_back(text); };
    client->Connect();
    ASSERT_TRUE(frames([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{true});
    EXPECT_EQ(listRequests, 2);  // the refused proxy was dropped, the list asked again
    ASSERT_EQ(proxy.handshakes().size(), 1u);
    EXPECT_EQ(proxy.handshakes()[0].port, port);
    ASSERT_TRUE(frames([&] { return !texts.empty(); }));
    EXPECT_EQ(texts, std::vector<std::string>{"early"});
    client->Send(5, "via");
    ASSERT_TRUE(server.waitForMessages(1));
    EXPECT_EQ(server.messages()[0].text, "via");
}

TEST_F(NettyProxyTest, RefusedTunnelOrNoProxyGiveFalse) {
    proxy.forceStatus(403);
    useProxies({{"127.0.0.1", std::to_string(proxy.port())}});
    NettyClient* client = NettyClient::Instance();
    client->onConnect = [this](bool ok) { connects.push_back(ok); };
    client->Connect();
    ASSERT_TRUE(frames([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false});
    EXPECT_LT(client->connector()->iPyState.load(), 0);

    connects.clear();
    proxies.clear();
    client->Connect();
    ASSERT_TRUE(frames([&] { return !connects.empty(); }));
    EXPECT_EQ(connects, std::vector<bool>{false});
}

TEST(NettyClientScripts, ScriptsConnectSendAndReceiveOnTheMainThread) {
    registerNettyClientBindings();
    engine::EngineHost host;
    ChatServer server;
    server.echo();
    NettyClient::s_route = NettyRoute{};
    NettyClient::s_route.chatAddress = [&] { return std::pair<std::string, int32_t>("127.0.0.1", server.port()); };
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString(R"(
        got = {}
        local c = NettyClient.Instance()
        c.onConnect = function(ok) got.connect = ok end
        c.onMessage = function(text) got.text = text end
        c:Connect()
        c:Send(9, "ping")
    )"));
    EXPECT_TRUE(localop::waitFor(
        [&] {
            host.step(1.0 / 30);
            return lua->global("got.text").toString() == "ping";
        },
        Ms(3000)));
    EXPECT_TRUE(lua->global("got.connect").asBool());
    EXPECT_EQ(server.messages().at(0).type, 9u);
    engine::destroyNow(NettyClient::Current()->sceneObject());
    NettyClient::s_route = NettyRoute{};
}

}  // namespace
