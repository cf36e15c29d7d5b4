#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Traffic.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSocket.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"
#include "operator/WebSocketServer.h"

namespace {

using engine::net::traffic;
using localop::Ms;

TEST(TrafficTest, HttpFetchesCountOneMessageEachWayWithHeadsAndBodies) {
    localop::HttpServer server;
    server.route("/a", localop::HttpReply::text(std::string(1000, 'x')));
    engine::net::resetTraffic();
    engine::net::HttpRequest req;
    req.url = server.url("/a");
    ASSERT_TRUE(engine::net::HttpClient::fetch(req, Ms(3000)).ok());
    auto t = traffic();
    EXPECT_EQ(t.messagesSent, 1u);
    EXPECT_EQ(t.messagesReceived, 1u);
    EXPECT_GT(t.bytesSent, 20u);  // the request line and head
    EXPECT_GT(t.bytesReceived, 1000u);
    EXPECT_LT(t.bytesReceived, 1400u);
    // A refused connection sent nothing and got nothing.
    uint16_t closed = 0;
    {
        localop::HttpServer gone;
        closed = gone.port();
    }
    req.url = "http://127.0.0.1:" + std::to_string(closed) + "/a";
    engine::net::resetTraffic();
    EXPECT_FALSE(engine::net::HttpClient::fetch(req, Ms(3000)).ok());
    t = traffic();
    EXPECT_EQ(t.messagesSent, 0u);
    EXPECT_EQ(t.bytesSent, 0u);
    EXPECT_EQ(t.messagesReceived, 0u);
    EXPECT_EQ(t.bytesReceived, 0u);
}

TEST(TrafficTest, ALocalFileReadThroughAUrlIsNoTraffic) {
    testsupport::TempDir dir("traffic");
    std::ofstream(dir / "agent.txt") << "agent_id=10001";
    engine::MainThread::bindToCurrentThread();
    engine::net::resetTraffic();
    auto r = engine::net::WebRequest::get("file://" + (dir / "agent.txt").string());
    r->send();
    ASSERT_TRUE(localop::waitPumping([&] { return r->isDone(); }, Ms(3000)));
    EXPECT_EQ(r->text(), "agent_id=10001");
    auto t = traffic();
    EXPECT_EQ(t.messagesSent + t.messagesReceived + t.bytesSent + t.bytesReceived, 0u);
}

TEST(TrafficTest, WebSocketTextsCountOneMessageEach) {
    localop::WebSocketServer server;
    engine::net::WebSocket ws(server.url("/"));
    ws.connect();
    ASSERT_TRUE(localop::waitFor(
        [&] {
            auto e = ws.pollEvent();
            return e && e->kind == engine::net::WebSocketEvent::Kind::Open;
        },
        Ms(3000)));
    ASSERT_TRUE(server.waitForOpen(1));
    engine::net::resetTraffic();
    ws.sendText("hello");
    ASSERT_TRUE(server.waitForTexts(1));
    server.sendToAll("four");
    // The server echoes "hello", then sends "four".
    ASSERT_TRUE(localop::waitFor([&] { return traffic().messagesReceived == 2; }, Ms(3000)));
    auto t = traffic();
    EXPECT_EQ(t.messagesSent, 1u);
    EXPECT_EQ(t.bytesSent, 5u);
    EXPECT_EQ(t.bytesReceived, 9u);
}

// A transfer counts until its completion is posted to the main thread, so a
// frame run after the count reaches zero sees it done; an abort counts out too.
TEST(TrafficTest, AWebRequestIsInFlightUntilItsCompletionIsPosted) {
    engine::MainThread::bindToCurrentThread();
    engine::MainThread::clear();
    localop::HttpServer server;
    auto slow = localop::HttpReply::text("late");
    slow.delayBeforeHead = Ms(300);
    server.route("/slow", slow);
    const size_t before = engine::net::transfersInFlight();
    for (bool abort : {false, true}) {
        auto r = engine::net::WebRequest::get(server.url("/slow"));
        r->send();
        EXPECT_EQ(engine::net::transfersInFlight(), before + 1) << abort;
        ASSERT_TRUE(server.waitForRequests(abort ? 2 : 1));
        EXPECT_EQ(engine::net::transfersInFlight(), before + 1) << abort;
        if (abort) r->abort();
        ASSERT_TRUE(localop::waitFor([&] { return engine::net::transfersInFlight() == before; }, Ms(3000)));
        EXPECT_FALSE(r->isDone()) << "posted, not yet pumped";
        engine::MainThread::pump();
        EXPECT_TRUE(r->isDone()) << abort;
        EXPECT_EQ(r->isAborted(), abort);
    }
}

}  // namespace

namespace {

// A wait on transport state sleeps between its checks: a quiet tenth of a
// second costs a few dozen checks, not a poll per 100 µs, and a notice of
// activity ends the wait once the state it waits for holds.
TEST(TrafficTest, AWaitOnTransportStateSleepsUntilActivityOrItsBound) {
    int quietChecks = 0;
    EXPECT_FALSE(engine::net::waitUntil([&] { return ++quietChecks, false; }, 0.1));
    EXPECT_LE(quietChecks, 100);

    std::atomic<int> checks{0};
    std::atomic<bool> ready{false};
    std::thread peer([&] {
        // Once the wait has reached its longest pauses.
        localop::waitFor([&] { return checks.load() >= 10; }, Ms(3000));
        ready = true;
        engine::net::countReceived(1);
    });
    EXPECT_TRUE(engine::net::waitUntil([&] { return ++checks, ready.load(); }, 30.0));
    peer.join();
}

}  // namespace
