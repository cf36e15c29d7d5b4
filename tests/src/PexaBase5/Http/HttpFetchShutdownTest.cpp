#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CSimpleHttp.h"
#include "engine/core/EngineHost.h"
#include "operator/HttpServer.h"

namespace {

using namespace localop;

// A background fetch still waiting for its reply when the client ends gives up
// at once, and the end waits for it: nothing runs on afterwards.
TEST(HttpFetchShutdownTest, FetchInFlightGivesUpWhenTheClientEnds) {
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    HttpServer server;
    HttpReply slow = HttpReply::text("late");
    slow.delayBeforeHead = Ms(5000);
    server.route("/slow", slow);
    auto http = std::make_shared<CSimpleHttp>();
    std::chrono::steady_clock::time_point start;
    {
        engine::EngineHost host;
        http->AsyncVisit(server.url("/slow"));
        ASSERT_TRUE(server.waitForRequests(1));
        EXPECT_FALSE(http->isDone());
        start = std::chrono::steady_clock::now();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, Ms(1500));
    EXPECT_TRUE(http->isDone());
    EXPECT_EQ(http->getError(), "Exception: shutting down");
    EXPECT_FALSE(http->getBytes());
    CAsyncTcpClient::s_iConnectSettleMs = 500;
}

}  // namespace
