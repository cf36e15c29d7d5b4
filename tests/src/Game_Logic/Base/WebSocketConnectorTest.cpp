/*
 * Drives WebSocketConnector against a local WebSocketServer, first through its C++ callbacks, then
 * from a Lua script and through the hall's clearing steps. Socket events gather in the connector's
 * queue while real time passes, and host.step hands them to the callbacks one per frame. The tests
 * therefore wait in two ways: polling without stepping lets the queue fill, and polling with a
 * step in the predicate drains it. The connector is reached through a static Current(), and the CA
 * file is static too, so tests destroy the one and clear the other before the next test starts.
 */
#include "Game_Logic/Base/WebSocketConnector.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Base/HallBridgeHooks.h"
#include "Game_Logic/Base/WebSocketBindings.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/NettyClient/NettyClient.h"
#include "PexaBase5/Notification/NotificationManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "operator/TestCertificates.h"
#include "operator/Wait.h"
#include "operator/WebSocketServer.h"

using localop::Ms;
using localop::WebSocketServer;

namespace {

// The callbacks made by listening() capture this, and members are destroyed in reverse order, so
// events and frames go before host does. The connector therefore has to be gone by the end of
// TearDown, while everything it can call into still exists.
class WebSocketConnectorTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Current() is null when a test has already destroyed its connector, as the pause test
        // does.
        if (auto* c = WebSocketConnector::Current()) engine::destroyNow(c->sceneObject());
        WebSocketConnector::s_strCaFile.clear();
    }

    // Each event becomes one tagged string in events, so a single vector comparison checks kind,
    // text and order together. Calling it again after a destroy sets up a new connector that
    // writes to the same list.
    WebSocketConnector* listening() {
        WebSocketConnector* c = WebSocketConnector::genConnector();
        c->onOpen = [this] { events.push_back("open"); };
        c->onMessage = [this](std::string t) { events.push_back("msg:" + t); };
        c->onClose = [this](std::string t) { events.push_back("close:" + t); };
        c->onError = [this](std::string t) { events.push_back("error:" + t); };
        c->onUt = [this] { ++frames; };
        return c;
    }

    // Frames until `n` events were handed out, with real time for the sockets.
    bool stepUntilEvents(size_t n, Ms timeout = Ms(3000)) {
        // n is the total size of events, not the number of new arrivals: with "open" already
        // recorded, stepUntilEvents(2) waits for one more. Each poll runs a frame, so events may
        // be delivered before the caller looks.
        return localop::waitFor(
            [&] {
                host.step(1.0 / 30);
                return events.size() >= n;
            },
            timeout);
    }

    engine::EngineHost host;
    WebSocketServer server;
    std::vector<std::string> events;
    int frames = 0;
};

TEST_F(WebSocketConnectorTest, ThreeMessagesInOneFrameReachTheScriptInThreeFrames) {
    WebSocketConnector* c = listening();
    c->ConnectWithUrl(server.url("/chat"));
    ASSERT_TRUE(stepUntilEvents(1));
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    // The client can see its handshake done before the server has counted it.
    ASSERT_TRUE(server.waitForOpen(1));
    server.sendToAll("a");
    server.sendToAll("b");
    server.sendToAll("c");
    // No frame runs during this wait, so the three messages stay queued together. Stepping here
    // would hand some out early and the one-per-frame check below would have nothing to measure.
    ASSERT_TRUE(localop::waitFor([&] { return c->pendingEvents() == 3; }));
    int before = frames;
    for (const char* expect : {"msg:a", "msg:b", "msg:c"}) {
        host.step(1.0 / 30);
        EXPECT_EQ(events.back(), expect);
    }
    // "open" plus the three messages.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(frames, before + 3);  // onUt runs every frame

    c->SendMsg("hello");
    ASSERT_TRUE(server.waitForTexts(1));
    EXPECT_EQ(server.received()[0].text, "hello");
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/chat"});
}

// After clear() the socket is closed and the queue is empty, yet the callbacks are still set, so
// the same connector can connect again without new wiring.
TEST_F(WebSocketConnectorTest, ClearDropsPendingEventsAndClosesButKeepsCallbacks) {
    WebSocketConnector* c = listening();
    c->ConnectWithUrl(server.url());
    ASSERT_TRUE(stepUntilEvents(1));
    ASSERT_TRUE(server.waitForOpen(1));
    server.sendToAll("x");
    server.sendToAll("y");
    ASSERT_TRUE(localop::waitFor([&] { return c->pendingEvents() == 2; }));
    WebSocketConnector::clear();
    ASSERT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));
    // Two messages were pending, and at one event per frame five frames are more than enough to
    // show any that survived.
    for (int i = 0; i < 5; ++i) host.step(1.0 / 30);
    // rfind with position 0 tests for a prefix; npos means the entry does not start with "msg:".
    // Other kinds of event may appear here.
    for (const std::string& e : events) EXPECT_EQ(e.rfind("msg:", 0), std::string::npos) << e;
    EXPECT_TRUE(c->onMessage);

    // The scripts connect again when they need it; the first address stays.
    events.clear();
    c->ConnectWithUrl(server.url("/other"));
    // Looks at the last event instead of the count, because a late event from the closed
    // connection could come before the new "open".
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(1.0 / 30);
        return !events.empty() && events.back() == "open";
    }));
    ASSERT_TRUE(server.waitForOpen(1));
    // The second connect was given "/other", but the server saw "/" twice: the address from the
    // first ConnectWithUrl is the one reused.
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/", "/"}));
}

TEST_F(WebSocketConnectorTest, CallsBeforeAnyClientDoNothingAndUnsetCallbacksDropEvents) {
    WebSocketConnector* c = WebSocketConnector::genConnector();
    // A second genConnector returns the existing connector instead of making another.
    EXPECT_EQ(WebSocketConnector::genConnector(), c);
    EXPECT_EQ(engine::SceneObject::find("WebSocketConnector"), c->sceneObject());
    c->SendMsg("nothing");
    c->Connect();
    c->Close();
    EXPECT_EQ(c->webSocket, nullptr);
    EXPECT_EQ(server.acceptedCount(), 0u);

    c->ConnectWithUrl(server.url());
    // Waiting without a step keeps the open event in the queue, where it can be counted. The
    // single step after it takes the event out although onOpen is unset, so an event without a
    // callback is lost, not held for a callback set later.
    ASSERT_TRUE(localop::waitFor([&] { return c->pendingEvents() == 1; }));  // open, no callback
    host.step(1.0 / 30);
    EXPECT_EQ(c->pendingEvents(), 0u);
    c->onMessage = [this](std::string t) { events.push_back(t); };
    ASSERT_TRUE(server.waitForOpen(1));
    server.sendToAll("late");
    ASSERT_TRUE(stepUntilEvents(1));
    EXPECT_EQ(events, std::vector<std::string>{"late"});
}

TEST_F(WebSocketConnectorTest, CloseAndErrorEventsCarryTheirTexts) {
    WebSocketConnector* c = listening();
    c->ConnectWithUrl(server.url());
    ASSERT_TRUE(stepUntilEvents(1));
    ASSERT_TRUE(server.waitForOpen(1));
    server.closeAll("bye");
    ASSERT_TRUE(stepUntilEvents(2));
    EXPECT_EQ(events[1], "close:bye");

    WebSocketConnector::clear();
    // The next listening() has to build a fresh connector, since this one would keep its first
    // address. The events are cleared after the destroy so that events[0] can only come from the
    // refused connection.
    engine::destroyNow(c->sceneObject());
    events.clear();
    WebSocketConnector* refused = listening();
    refused->ConnectWithUrl("ws://127.0.0.1:1/");
    ASSERT_TRUE(stepUntilEvents(1));
    EXPECT_EQ(events[0].rfind("error:", 0), 0u) << events[0];
}

TEST_F(WebSocketConnectorTest, PauseReachesTheScriptAndDestroyClearsCallbacks) {
    WebSocketConnector* c = listening();
    std::vector<bool> pauses;
    c->onApplicationPause = [&](bool p) { pauses.push_back(p); };
    engine::EngineHost::dispatchAppPause(true);
    engine::EngineHost::dispatchAppPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    c->ConnectWithUrl(server.url());
    ASSERT_TRUE(stepUntilEvents(1));
    // Unlike destroyNow, destroy is followed by a frame before the test expects Current() to be
    // null. Destroying the object also closes its socket, which the server notices in its own
    // time, hence the wait.
    engine::destroy(c->sceneObject());
    host.step(1.0 / 30);
    EXPECT_EQ(WebSocketConnector::Current(), nullptr);
    EXPECT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));
}

TEST(WebSocketConnectorTls, SecureAddressWithTheTestCertificate) {
    engine::EngineHost host;
    localop::TestCertificates certs;
    WebSocketServer server(&certs);
    std::vector<std::string> events;
    // Set before connecting, so that the handshake can verify the server's certificate against the
    // test CA.
    WebSocketConnector::s_strCaFile = certs.caFile();
    WebSocketConnector* c = WebSocketConnector::genConnector();
    c->onOpen = [&] { events.push_back("open"); };
    c->onMessage = [&](std::string t) { events.push_back(t); };
    c->ConnectWithUrl(server.url());
    ASSERT_EQ(server.url().rfind("wss://", 0), 0u);
    // The server echoes what it gets, so had this text been sent later, its echo would show up in
    // events and break the exact comparison with "open" and "secure".
    c->SendMsg("ignored before open");
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(1.0 / 30);
        return !events.empty();
    }));
    c->SendMsg("secure");  // echoed by default
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(1.0 / 30);
        return events.size() == 2;
    }));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "secure"}));
    engine::destroyNow(c->sceneObject());
    WebSocketConnector::s_strCaFile.clear();
}

TEST(WebSocketConnectorTls, UntrustedCertificateIsAnError) {
    engine::EngineHost host;
    localop::TestCertificates certs;
    WebSocketServer server(&certs);
    std::vector<std::string> errors;
    WebSocketConnector* c = WebSocketConnector::genConnector();
    c->onError = [&](std::string t) { errors.push_back(t); };
    // Both callbacks write to one list, so errors[0] tells which came first; a handshake that
    // wrongly succeeded would put "opened" there. No CA file is set in this test.
    c->onOpen = [&] { errors.push_back("opened"); };
    c->ConnectWithUrl(server.url());
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(1.0 / 30);
        return !errors.empty();
    }));
    EXPECT_NE(errors[0], "opened");
    engine::destroyNow(c->sceneObject());
}

// Through the hall's own registration, as the hall scripts reach it.
TEST(WebSocketConnectorScripts, ScriptCallbacksAndCalls) {
    registerHallBaseBindings();
    engine::EngineHost host;
    WebSocketServer server;
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->setGlobal("url", engine::Value(server.url())));
    // The script sends from onOpen, the server echoes the text, and onMessage stores it in the
    // global table got, which the C++ side polls. The url global must be set before this chunk
    // runs, as its last line reads it.
    ASSERT_TRUE(lua->doString(R"(
        got = {}
        local c = WebSocketConnector.genConnector()
        c.onOpen = function() c:SendMsg("from script") end
        c.onMessage = function(t) got.text = t end
        c:ConnectWithUrl(url)
    )"));
    EXPECT_TRUE(localop::waitFor([&] {
        host.step(1.0 / 30);
        return lua->global("got.text").toString() == "from script";
    }));
    // The connector's callbacks are script functions, so it is destroyed while the Lua host is
    // still alive.
    engine::destroyNow(WebSocketConnector::Current()->sceneObject());
}

}  // namespace

namespace {

TEST(HallBridgeHooks, TheHallsClearingStepsReachTheConnectors) {
    engine::EngineHost host;
    installHallBridgeHooks();
    WebSocketServer server;
    WebSocketConnector* ws = WebSocketConnector::genConnector();
    ws->ConnectWithUrl(server.url());
    ASSERT_TRUE(server.waitForOpen(1));
    NettyClient* chat = NettyClient::Instance();
    // An empty callback is enough: it makes onMessage non-null, so the later check can see that
    // the clearing step removed it.
    chat->onMessage = [](std::string) {};
    HallServices::runStep(HallServices::kWebSocketClear);
    HallServices::runStep(HallServices::kChatCallbacksClear);
    EXPECT_TRUE(localop::waitFor([&] { return server.openCount() == 0; }));
    EXPECT_FALSE(chat->onMessage);
    HallServices::runStep(HallServices::kChatClose);
    host.step(1.0 / 30);
    EXPECT_EQ(NettyClient::Current(), nullptr);
    engine::destroyNow(ws->sceneObject());

    std::vector<std::string> reports;
    HallServices::sendEventLog = [&](int32_t pos, int32_t type, const std::string& text) {
        reports.push_back(std::to_string(pos) + "/" + std::to_string(type) + "/" + text);
    };
    PlatformAPI::ReportPageCloseCallBackFail("a|b");
    // The "|" in the reported text arrives as a space.
    EXPECT_EQ(reports, std::vector<std::string>{"0/389/a b"});
    // These hooks are static and the lambda above refers to the local reports, so they are put
    // back before the test returns.
    HallServices::reset();
    NotificationManager::s_luaStateFor = nullptr;
    PlatformAPI::s_sendEventLog = nullptr;
}

}  // namespace
