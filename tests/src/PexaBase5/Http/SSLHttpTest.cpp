#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "PexaBase5/CSSLHttp.h"
#include "engine/net/HttpClient.h"
#include "operator/HttpServer.h"
#include "operator/TestCertificates.h"

namespace {

using namespace localop;

class SSLHttpTest : public ::testing::Test {
protected:
    void TearDown() override { engine::net::HttpClient::setExtraCaFile(""); }
    TestCertificates certs;
    HttpServer server{&certs};
};

TEST_F(SSLHttpTest, QueryTravelsAsAFormBodyOverAValidatedConnection) {
    server.route("/s", HttpReply::text("secure"));
    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    auto get = std::make_shared<CSSLHttp>();
    auto body = get->SyncVisit(server.url("/s"));
    ASSERT_TRUE(body) << get->getError();
    EXPECT_EQ(get->getText(), "secure");
    auto post = std::make_shared<CSSLHttp>();
    ASSERT_TRUE(post->SyncVisit(server.url("/s?d=0A0B&x=1"))) << post->getError();
    EXPECT_TRUE(post->isDone());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[1].method, "POST");
    EXPECT_EQ(reqs[1].target, "/s");
    EXPECT_EQ(reqs[1].body, "d=0A0B&x=1");
    EXPECT_EQ(reqs[1].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(SSLHttpTest, UntrustedCertificateAndErrorStatusFail) {
    server.route("/s", HttpReply::text("secure"));
    auto untrusted = std::make_shared<CSSLHttp>();
    EXPECT_FALSE(untrusted->SyncVisit(server.url("/s")));
    EXPECT_TRUE(untrusted->isDone());
    EXPECT_EQ(untrusted->getError().rfind("CSSLHttp.SyncVisit: ", 0), 0u) << untrusted->getError();
    EXPECT_FALSE(untrusted->getBytes());
    EXPECT_EQ(server.requestCount(), 0u) << "nothing is sent to an unchecked peer";

    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    auto missing = std::make_shared<CSSLHttp>();
    EXPECT_FALSE(missing->SyncVisit(server.url("/none")));
    EXPECT_EQ(missing->getError(), "CSSLHttp.SyncVisit: HTTP/1.1 404 Not Found");
}

TEST_F(SSLHttpTest, FetchesShareConnectionsWithinThePerHostLimit) {
    EXPECT_EQ(CSSLHttp::connections().limits(), (engine::net::FetchPool::Limits{50, 0}));
    std::atomic<int> inside{0}, most{0};
    server.route("GET", "/hold", [&](const HttpRequestRecord&) {
        const int now = ++inside;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // The peer plays a slow server, 100 ms an answer: the others are
        // waiting meanwhile, and a second connection would show in `most`.
        std::this_thread::sleep_for(Ms(100));
        --inside;
        return HttpReply::text("held");
    });
    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    CSSLHttp::connections().setLimits({1, 0});
    std::vector<std::shared_ptr<CSSLHttp>> fetchers;
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        fetchers.push_back(std::make_shared<CSSLHttp>());
        threads.emplace_back([f = fetchers.back(), url = server.url("/hold")] { f->SyncVisit(url); });
    }
    for (auto& t : threads) t.join();
    CSSLHttp::connections().setLimits({CSSLHttp::kDefaultConnectionLimit, 0});
    for (const auto& f : fetchers) EXPECT_EQ(f->getText(), "held") << f->getError();
    EXPECT_EQ(most.load(), 1) << "one connection to the host at a time";
    EXPECT_EQ(server.acceptedCount(), 1u) << "the one connection is reused";
}

}  // namespace
