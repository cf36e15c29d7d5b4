/*
 * Drives the WebSocket client against a real server that the test starts itself, checking what the
 * client reports and what the server saw. Events queue up inside the client and are taken one at a
 * time through next or expectEvent, so each check consumes an event and their order is part of
 * what is tested. Unless frozen, the server echoes what it receives, which is why a sent text is
 * expected back as a Message. Client and server progress independently, so a test waits on the
 * server's counters before it reads them or acts on its sessions.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/WebSocket.h"
#include "operator/TestCertificates.h"
#include "operator/WebSocketServer.h"

namespace {

using engine::net::WebSocket;
using engine::net::WebSocketEvent;
using Kind = WebSocketEvent::Kind;
using localop::Ms;
using localop::WebSocketServer;

// The next event, waiting for it; the bound is a backstop for a loaded machine.
std::optional<WebSocketEvent> next(WebSocket& ws, Ms timeout = Ms(10000)) {
    std::optional<WebSocketEvent> e;
    // The predicate stores the polled event as it tests for it, because polling takes the event
    // off the queue. On a time-out the last poll has left the optional empty.
    localop::waitFor([&] { return (e = ws.pollEvent()).has_value(); }, timeout);
    return e;
}

// Takes exactly one event, so an unexpected extra one fails the following call. The ASSERT leaves
// this helper only; the calling test runs on. Kinds are compared as int so that a mismatch prints
// as numbers.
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

TEST(WebSocketTest, ReportsTheCodeAndReasonTheServerClosedWithAndConnectsAgain) {
    WebSocketServer server;
    WebSocket ws(server.url());
    struct Case {
        uint16_t sent;  // 0: a close frame without a code
        std::string reason;
        uint16_t reported;
    } cases[] = {
        {4001, "maintenance", 4001},
        {1001, "", 1001},
        {0, "", WebSocketEvent::kNoCodeGiven},
    };
    size_t round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        ws.connect();
        expectEvent(ws, Kind::Open);
        // The accepted count tells this round's session from the last one: in the second round it
        // must be 2, with one session open. Without the wait, closeAll could run before the new
        // session is filed and close nothing.
        ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 1 && server.acceptedCount() == round + 1; }));
        server.closeAll(c.reason, c.sent);
        auto e = next(ws);
        ASSERT_TRUE(e);
        EXPECT_EQ(int(e->kind), int(Kind::Close)) << e->text;
        EXPECT_EQ(e->closeCode, c.reported);
        EXPECT_EQ(e->text, c.reason);
        EXPECT_EQ(ws.state(), WebSocket::State::Closed);
        // The refused send must queue no event either, since the next one taken has to be the
        // following round's Open. The single text counted at the end shows that none of these
        // reached the server.
        EXPECT_FALSE(ws.sendText("ignored while closed"));
        ++round;
    }
    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.sendText("again");
    expectEvent(ws, Kind::Message, "again");
    EXPECT_EQ(server.receivedCount(), 1u);
}

TEST(WebSocketTest, SendsBinaryAndRefusesTextThatIsNotUtf8) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.connect();
    expectEvent(ws, Kind::Open);
    // The explicit length is needed because the first byte is zero: built from the pointer alone,
    // the string would be empty.
    const std::string bytes("\x00\xff\x80\xc3", 4);  // not UTF-8, fine as binary
    EXPECT_TRUE(ws.sendBinary(bytes));
    auto e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Message));
    EXPECT_TRUE(e->binary);
    EXPECT_EQ(e->text, bytes);

    engine::log::LogCapture logs;
    EXPECT_FALSE(ws.sendText(bytes));
    e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Error));
    EXPECT_NE(e->text.find("UTF-8"), std::string::npos) << e->text;
    EXPECT_EQ(logs.count(engine::log::Level::Error, "not UTF-8"), 1u);

    // Nothing went out: the connection is still open and texts still flow.
    EXPECT_TRUE(ws.sendText("caf\xc3\xa9"));
    e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Message));
    EXPECT_FALSE(e->binary);
    EXPECT_EQ(e->text, "caf\xc3\xa9");
    // Binary messages count here too: the four bytes and the accented word make two, and the
    // refused text is not among them.
    ASSERT_TRUE(server.waitForTexts(2));
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].binary);
    EXPECT_EQ(got[0].text, bytes);
    EXPECT_FALSE(got[1].binary);
    EXPECT_EQ(ws.state(), WebSocket::State::Open);
}

TEST(WebSocketTest, APeerThatAnswersPingsStaysOpenAFrozenOneEndsInACloseWithinTheIdleTimeout) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.setIdleTimeout(Ms(1000));  // half of it is what a pong may take
    ws.connect();
    expectEvent(ws, Kind::Open);
    // A second ping comes only once the first was answered: the server said
    // nothing else for a whole idle time-out, and the client stayed.
    ASSERT_TRUE(server.waitForPings(2, Ms(10000)));
    // Pings and their answers stay below the event queue, so a caller never sees them.
    EXPECT_EQ(ws.pendingEvents(), 0u);
    ws.sendText("still here");
    expectEvent(ws, Kind::Message, "still here");

    server.freeze();
    ws.sendText("hang");
    // The count runs over the whole test: "still here" was the first, "hang" is the second. Once
    // it has arrived the frozen server answers nothing more, pings included.
    ASSERT_TRUE(server.waitForTexts(2));
    // Without the idle time-out nothing would ever come.
    auto e = next(ws);
    ASSERT_TRUE(e) << "no event while the peer is frozen";
    EXPECT_EQ(int(e->kind), int(Kind::Error));
    EXPECT_NE(e->text.find("silent for 1000 ms"), std::string::npos) << e->text;
    e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Close));
    EXPECT_EQ(e->closeCode, WebSocketEvent::kNoCloseFrame);
    EXPECT_EQ(ws.state(), WebSocket::State::Closed);
}

TEST(WebSocketTest, OwnCloseAndDropsEndWithOneClose) {
    WebSocketServer server;
    WebSocket ws(server.url());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.close("bye");
    auto own = next(ws);
    ASSERT_TRUE(own);
    EXPECT_EQ(int(own->kind), int(Kind::Close));
    EXPECT_EQ(own->text, "bye");
    EXPECT_EQ(own->closeCode, 1000);
    // The old session must be gone first, or the waitForOpen(1) below could be met by it and
    // dropAll could miss the new connection.
    ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));

    ws.connect();
    expectEvent(ws, Kind::Open);
    ASSERT_TRUE(server.waitForOpen(1));
    server.dropAll();
    auto e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Error));
    e = next(ws);
    ASSERT_TRUE(e);
    EXPECT_EQ(int(e->kind), int(Kind::Close));
    EXPECT_EQ(e->closeCode, WebSocketEvent::kNoCloseFrame);
    // A drop gives one Error and then one Close; this short wait would catch a second Close.
    EXPECT_FALSE(next(ws, Ms(100)).has_value());
}

TEST(WebSocketTest, AConnectDuringItsOwnCloseConnectsOnceTheCloseIsReported) {
    // The peer answers no close (each connection hangs after its first text),
    // so a close stays under way until its handshake time-out while the calls
    // after it are queued, however loaded the machine.
    WebSocketServer server;
    server.freeze();
    WebSocket ws(server.url());
    ws.setConnectTimeout(Ms(1000));  // also bounds a closing handshake
    // The argument is the server's running total over all connections, hence 1 on the first and 2
    // on the second.
    auto hang = [&](size_t texts) {
        ws.sendText("hang");
        ASSERT_TRUE(server.waitForTexts(texts));
    };
    ws.connect();
    expectEvent(ws, Kind::Open);
    hang(1);
    ws.close("bye");
    // This connect is held until the close is reported, so Close comes before Open. The closing
    // handshake gets no answer and ends by the 1000 ms limit.
    ws.connect();
    expectEvent(ws, Kind::Close, "bye");
    expectEvent(ws, Kind::Open);
    EXPECT_TRUE(localop::waitFor([&] { return server.acceptedCount() == 2; }));

    // A close after such a connect wins: the client stays closed.
    hang(2);
    ws.close("first");
    ws.connect();
    // The second close cancels the waiting connect and adds no event of its own: one Close
    // arrives, with the first reason, and the accepted count stays at 2.
    ws.close("second");
    expectEvent(ws, Kind::Close, "first");
    EXPECT_FALSE(next(ws, Ms(200)).has_value());
    EXPECT_EQ(ws.state(), WebSocket::State::Closed);
    EXPECT_EQ(server.acceptedCount(), 2u);
}

TEST(WebSocketTest, FailuresToConnectAreErrors) {
    uint16_t closed;
    {
        // The server lives just long enough to be given a port; after this block nothing listens
        // there, so connecting to it fails.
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
        // A connection that never opened ends with the Error alone; the Close that follows an
        // Error is for one that had been open.
        EXPECT_FALSE(next(ws, Ms(50)).has_value());
    }
}

TEST(WebSocketTest, SecureWithTheTestCa) {
    localop::TestCertificates certs;
    WebSocketServer server(&certs);
    WebSocket ws(server.url("/s"));
    // Without this the handshake fails, as the secure case in FailuresToConnectAreErrors shows.
    ws.setCaFile(certs.caFile());
    ws.connect();
    expectEvent(ws, Kind::Open);
    ws.sendText("sealed");
    expectEvent(ws, Kind::Message, "sealed");
}

TEST(WebSocketTest, DestroyingAnOpenClientIsQuiet) {
    WebSocketServer server;
    {
        // The inner scope destroys the client while it is open and its echo unread; the server
        // outlives it and can be asked whether the session ended.
        WebSocket ws(server.url());
        ws.connect();
        expectEvent(ws, Kind::Open);
        ws.sendText("last words");
    }
    EXPECT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));
}

}  // namespace
