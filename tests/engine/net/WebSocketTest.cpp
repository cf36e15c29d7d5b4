#include <gtest/gtest.h>

#include "engine/net/WebSocket.h"
#include "operator/TestCertificates.h"
#include "operator/WebSocketServer.h"

namespace {

using engine::net::WebSocket;
using engine::net::WebSocketEvent;
using Kind = WebSocketEvent::Kind;
using localop::Ms;
using localop::WebSocketServer;

// The next event, waiting for it within the bound.
std::optional<WebSocketEvent> next(WebSocket& ws, Ms timeout = Ms(3000)) {
    std::optional<WebSocketEvent> e;
    localop::waitFor([&] { return (e = ws.pollEvent()).has_value(); }, timeout);
    return e;
}

void expectEvent(WebSocket& ws, Kind kind, const std::string& text = "") {
    auto e = next(ws);
    ASSERT_TRUE(e.has_value()) << "no event";
    EXPECT_EQ(int(e->kind), int(kind)) << e->text;
    EXPECT_EQ(e->text, text);
}

TEST(WebSocketTest, ExchangesTextsInOrderBothWays) {
    WebSocketServer server;
    WebSocket ws(server.url("/chat?room=1"));
    ws.connect();
    expectEvent(ws, Kind::Open);
    EXPECT_EQ(ws.state(), WebSocket::State::Open);
    for (const char* t : {"one", "two", "three"}) ws.sendText(t);
    for (const char* t : {"one", "two", "three"}) expectEvent(ws, Kind::Message, t);
    // The client may see its handshake done before the server has filed the session.
    ASSERT_TRUE(server.waitForOpen(1));
    server.sendToAll("from server");
    expectEvent(ws, Kind::Message, "from server");
    ASSERT_TRUE(server.waitForTexts(3));
    EXPECT_EQ(server.received()[2].text, "three");
    EXPECT_EQ(server.targets().at(0), "/chat?room=1");
}

TEST(WebSocketTest, ReportsTheServersCloseReasonAndConnectsAgain) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ASSERT_TRUE(server.waitForOpen(1));
    server.closeAll("maintenance");
    expectEvent(ws, Kind::Close, "maintenance");
    EXPECT_EQ(ws.state(), WebSocket::State::Closed);
    ws.sendText("ignored while closed");

    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.sendText("again");
    expectEvent(ws, Kind::Message, "again");
    EXPECT_EQ(server.acceptedCount(), 2u);
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST(WebSocketTest, OwnCloseAndDropsEndWithOneClose) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.close("bye");
    expectEvent(ws, Kind::Close, "bye");
    ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));

    ws.connect();
    expectEvent(ws, Kind::Open);
    ASSERT_TRUE(server.waitForOpen(1));
    server.dropAll();
    auto e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Error));
    expectEvent(ws, Kind::Close, "");
    EXPECT_FALSE(next(ws, Ms(100)).has_value());
}

TEST(WebSocketTest, AConnectDuringItsOwnCloseConnectsOnceTheCloseIsReported) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ASSERT_TRUE(server.waitForOpen(1));
    ws.close("bye");
    ws.connect();  // before the server has answered the close
    expectEvent(ws, Kind::Close, "bye");
    expectEvent(ws, Kind::Open);
    ASSERT_TRUE(localop::waitFor([&] { return server.acceptedCount() == 2; }));

    // A close after such a connect wins: the client stays closed. When the
    // first close is answered before the connect is queued (a loaded
    // machine), that connect starts afresh and the second close ends it.
    ws.close("first");
    ws.connect();
    ws.close("second");
    expectEvent(ws, Kind::Close, "first");
    std::vector<WebSocketEvent> after;
    while (auto e = next(ws, Ms(200))) after.push_back(*e);
    if (!after.empty()) {
        EXPECT_EQ(int(after.back().kind), int(Kind::Close));
        EXPECT_EQ(after.back().text, "second");
    }
    EXPECT_EQ(ws.state(), WebSocket::State::Closed);
    EXPECT_LE(server.acceptedCount(), after.empty() ? 2u : 3u);
}

TEST(WebSocketTest, FailuresToConnectAreErrors) {
    uint16_t closed;
    {
        WebSocketServer gone;
        closed = gone.port();
    }
    localop::TestCertificates certs;
    WebSocketServer secure(&certs);
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {"ws://127.0.0.1:" + std::to_string(closed) + "/", "cannot connect"},
        {secure.url(), "TLS handshake failed"},  // test CA not trusted
        {"http://127.0.0.1/", "not a ws://"},
    };
    for (const auto& c : cases) {
        WebSocket ws(c.url);
        ws.connect();
        auto e = next(ws);
        ASSERT_TRUE(e) << c.url;
        EXPECT_EQ(int(e->kind), int(Kind::Error)) << c.url;
        EXPECT_NE(e->text.find(c.error), std::string::npos) << e->text;
        EXPECT_FALSE(next(ws, Ms(50)).has_value());
    }
}

TEST(WebSocketTest, SecureWithTheTestCa) {
    localop::TestCertificates certs;
    WebSocketServer server(&certs);
    WebSocket ws(server.url("/s"));
    ws.setCaFile(certs.caFile());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.sendText("sealed");
    expectEvent(ws, Kind::Message, "sealed");
}

TEST(WebSocketTest, DestroyingAnOpenClientIsQuiet) {
    WebSocketServer server;
    {
        WebSocket ws(server.url());
        ws.connect();
        expectEvent(ws, Kind::Open);
        ws.sendText("last words");
    }
    EXPECT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));
}

}  // namespace
