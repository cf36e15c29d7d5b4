#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CSimpleHttp.h"
#include "engine/core/EngineHost.h"
#include "engine/net/Traffic.h"
#include "operator/FramedServer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

std::string bodyText(const std::optional<NetBytes>& b) { return b ? std::string(b->begin(), b->end()) : "<none>"; }

class SimpleHttpTest : public ::testing::Test {
protected:
    void SetUp() override { CAsyncTcpClient::s_iConnectSettleMs = 0; }
    void TearDown() override { CAsyncTcpClient::s_iConnectSettleMs = 500; }
    HttpServer server;
};

TEST_F(SimpleHttpTest, SendsTheExactRequestHead) {
    server.route("/h", HttpReply::text("ok"));
    auto http = std::make_shared<CSimpleHttp>();
    EXPECT_EQ(bodyText(http->SyncVisit(server.url("/h?d=0A1B"))), "ok");
    EXPECT_TRUE(http->isDone());
    EXPECT_EQ(http->getError(), "");
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].rawHead,
              "GET /h?d=0A1B HTTP/1.1\r\n"
              "Accept: */*\r\n"
              "Accept-Language: zh-CN\r\n"
              "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n"
              "Host: 127.0.0.1\r\n"
              "Connection: close\r\n"
              "\r\n");
}

TEST_F(SimpleHttpTest, AddressesAbove2048CharactersGoAsFormPost) {
    server.route("/p", HttpReply::text("ok"));
    const std::string base = server.url("/p?d=");
    std::vector<std::string> urls;
    for (size_t length : {size_t(2048), size_t(2049)}) {
        urls.push_back(base + std::string(length - base.size(), 'A'));
        ASSERT_EQ(urls.back().size(), length);
        auto http = std::make_shared<CSimpleHttp>();
        EXPECT_EQ(bodyText(http->SyncVisit(urls.back())), "ok");
    }
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].target, urls[0].substr(urls[0].find("/p?")));
    EXPECT_FALSE(reqs[0].hasHeader("Content-Length"));
    EXPECT_EQ(reqs[1].method, "POST");
    EXPECT_EQ(reqs[1].target, "/p");
    EXPECT_EQ(reqs[1].body, "d=" + std::string(2049 - base.size(), 'A'));
    EXPECT_EQ(reqs[1].header("Content-Length"), std::to_string(reqs[1].body.size()));
    EXPECT_EQ(reqs[1].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(SimpleHttpTest, BodiesByLengthChunksAndJoinedLines) {
    HttpReply chunked = HttpReply::text("hello");
    chunked.framing = HttpReply::Framing::Chunked;
    HttpReply joined = HttpReply::text("ab\r\ncd\nef");
    joined.framing = HttpReply::Framing::CloseDelimited;
    HttpReply twoChunks = HttpReply::text("0123456789");
    twoChunks.framing = HttpReply::Framing::Chunked;
    twoChunks.pieceSize = 4;
    server.route("/len", HttpReply::text("a\r\nb"));
    server.route("/chunked", chunked);
    server.route("/joined", joined);
    server.route("/two", twoChunks);
    struct Case {
        const char* path;
        const char* body;
    };
    for (const Case& c : {Case{"/len", "a\r\nb"}, Case{"/chunked", "hello"}, Case{"/joined", "abcdef"},
                          Case{"/two", "0123456789"}}) {
        auto http = std::make_shared<CSimpleHttp>();
        EXPECT_EQ(bodyText(http->SyncVisit(server.url(c.path))), c.body) << c.path;
    }
}

TEST(SimpleHttpParseTest, ChunkSizesAreLinesOfHexDigits) {
    struct Case {
        const char* body;
        const char* out;
    };
    const Case cases[] = {
        {"5\r\nhello\r\n0\r\n\r\n", "hello"},
        {"3\r\nabc\r\n2\r\nde\r\n0\r\n", "abcde"},
        {"a\r\nshort\r\n0\r\n", "short"},  // data is the next line whatever the size
        {"5;ext\r\nhello\r\n", ""},        // not a size: the body ends
        {"0123456789abcdef\r\nx\r\n", ""},  // 16 digits is no size
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CSimpleHttp::ParseChunckData(c.body), c.out) << c.body;
}

TEST(SimpleHttpParseTest, StatusAndHeadersFromTheReplyHead) {
    CSimpleHttp http;
    const std::string reply = "HTTP/1.1 201 Created\r\nX-A: 1\r\nbad line\r\n: empty\r\nX-B:\r\n X-C :  3 \r\n\r\nbody\0\0";
    NetBytes bytes(reply.begin(), reply.end());
    bytes.push_back(0);
    EXPECT_EQ(bodyText(http.ParseResponseHeader(bytes)), "body");
    EXPECT_EQ(http.StatusCode, 201);
    EXPECT_EQ(http.responseHeader("x-a"), "1");
    EXPECT_EQ(http.responseHeader("X-C"), "3");
    EXPECT_EQ(http.responseHeader("X-B"), "");
    EXPECT_EQ(http.responseHeader("Content-Length"), "4") << "added for a line-joined body";
}

TEST_F(SimpleHttpTest, FollowsARedirectNamingTheNewHost) {
    server.route("/to", HttpReply::text("there"));
    server.route("/from", HttpReply::redirect(server.url("/to")));
    server.route("/rel", HttpReply::redirect("/to"));
    auto http = std::make_shared<CSimpleHttp>();
    http->setHost("main.example");
    EXPECT_EQ(bodyText(http->SyncVisit(server.url("/from"))), "there");
    EXPECT_EQ(bodyText(std::make_shared<CSimpleHttp>()->SyncVisit(server.url("/rel"))), "there");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 4u);
    EXPECT_EQ(reqs[0].header("Host"), "main.example");
    EXPECT_EQ(reqs[1].header("Host"), "127.0.0.1");
    EXPECT_EQ(reqs[3].path, "/to");
}

TEST_F(SimpleHttpTest, RedirectLoopsStopAfterFive) {
    server.route("/loop", HttpReply::redirect("/loop"));
    auto http = std::make_shared<CSimpleHttp>();
    EXPECT_FALSE(http->SyncVisit(server.url("/loop")));
    EXPECT_EQ(http->getError(), "Exception: too many redirects");
    EXPECT_EQ(server.requestCount(), size_t(CSimpleHttp::kMaxRedirects + 1));
}

TEST_F(SimpleHttpTest, FailuresEndDoneWithTheirErrors) {
    HttpReply cut = HttpReply::text("0123456789");
    cut.cutAfter = 4;
    HttpReply huge = HttpReply::text(std::string(2 * 1024 * 1024, 'x'));
    server.route("/cut", cut);
    server.route("/huge", huge);
    struct Case {
        const char* path;
        const char* error;
    };
    localop::FramedServer resets;  // accepts and resets every connection before a word
    resets.onConnect({localop::PeerAction::reset()});
    localop::FramedServer closes;  // reads the request and closes
    closes.onConnect({localop::PeerAction::wait(Ms(50)), localop::PeerAction::close()});
    const std::string resetUrl = "http://127.0.0.1:" + std::to_string(resets.port());
    const std::string closeUrl = "http://127.0.0.1:" + std::to_string(closes.port());
    for (const Case& c : {Case{"/missing", "Exception: Error StatusCode 404"},
                          Case{"/cut", "Exception: reply shorter than its Content-Length"},
                          // Reading stops a little above 1 MiB, so the announced length is never met.
                          Case{"/huge", "Exception: reply shorter than its Content-Length"},
                          // A closed or reset connection ends the fetch at once, not at the request's time-out.
                          Case{"reset", nullptr}, Case{"close", "Exception: connection closed with no reply"}}) {
        auto http = std::make_shared<CSimpleHttp>();
        const std::string url = c.path == std::string("reset")   ? resetUrl + "/"
                                : c.path == std::string("close") ? closeUrl + "/"
                                                                 : server.url(c.path);
        EXPECT_FALSE(http->SyncVisit(url)) << c.path;
        if (!c.error) {
            // A reset reads as a closed connection or as the reset itself, as the kernel reports it.
            EXPECT_TRUE(http->isDone());
            EXPECT_EQ(http->getError().rfind("Exception: ", 0), 0u) << http->getError();
            continue;
        }
        EXPECT_TRUE(http->isDone());
        EXPECT_EQ(http->getError(), c.error) << c.path;
        EXPECT_FALSE(http->getText());
    }
}

TEST_F(SimpleHttpTest, ConnectGivesUpAtItsTimeOut) {
    // The settling pause counts against the time-out, so a short one runs out.
    CAsyncTcpClient::s_iConnectSettleMs = 500;
    try {
        const int fd = CAsyncTcpClient::Connect("127.0.0.1", server.port(), 100);
        ::close(fd);
        FAIL() << "connected";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Connection TimeOut 100");
    }
    // A closed port fails at once with the connect error.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&a), len), 0);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(probe);
    auto http = std::make_shared<CSimpleHttp>();
    EXPECT_FALSE(http->SyncVisit("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/"));
    EXPECT_NE(http->getError().find("Exception: "), std::string::npos);
    EXPECT_TRUE(http->isDone());
}

TEST_F(SimpleHttpTest, CancelEndsARunningFetch) {
    HttpReply slow = HttpReply::text("late");
    slow.delayBeforeHead = Ms(5000);
    server.route("/slow", slow);
    auto http = std::make_shared<CSimpleHttp>();
    http->AsyncVisit(server.url("/slow"));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(http->isDone());
    const auto start = std::chrono::steady_clock::now();
    http->CancelRequest();
    ASSERT_TRUE(waitFor([&] { return http->isDone(); }, Ms(2000)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(http->getError(), "Exception: user cancelled http request.");
    EXPECT_FALSE(http->getBytes());
}

// The reply has one deadline in all: a peer that says nothing, or one that
// keeps each read short of a pause but never ends, fails the fetch at it.
TEST_F(SimpleHttpTest, APeerThatStallsOrTricklesFailsAtTheReplyDeadline) {
    HttpReply stalls = HttpReply::text("late");
    stalls.delayBeforeHead = Ms(20000);
    HttpReply trickles = HttpReply::text(std::string(400, 't'));
    trickles.pieceSize = 1;
    trickles.delayPerPiece = Ms(20);
    server.route("/stalls", stalls);
    server.route("/trickles", trickles);
    for (const char* path : {"/stalls", "/trickles"}) {
        SCOPED_TRACE(path);
        auto http = std::make_shared<CSimpleHttp>();
        http->ReplyTimeOutMs(300);
        http->AsyncVisit(server.url(path));
        ASSERT_TRUE(waitFor([&] { return http->isDone(); }, Ms(4000)));
        EXPECT_EQ(http->getError(), "Exception: Reply TimeOut 300");
        EXPECT_FALSE(http->getBytes());
    }
    // A queued request gives its fetcher its own time-out, which ends the
    // fetch even while no pump runs to cancel it.
    engine::EngineHost host;
    CHttpRequest request(server.url("/stalls"), "", "");
    request.SetTimeOut(0.25f);
    request.Send();
    ASSERT_TRUE(waitFor([&] { return request.IsLoaded(); }, Ms(4000)));
    EXPECT_EQ(request.GetError(), "Exception: Reply TimeOut 250");
}

TEST(SimpleHttpHeadTest, AddressesThisFetcherCannotTakeFail) {
    for (const char* url : {"https://127.0.0.1/", "ftp://x/", "http:///x", "http://h:99999/", "nothing"}) {
        CSimpleHttp http;
        EXPECT_FALSE(http.SyncVisit(url)) << url;
        EXPECT_EQ(http.getError().rfind("Exception: ", 0), 0u) << url;
        EXPECT_EQ(http.getError().find("127.0.0.1"), std::string::npos) << "addresses stay out of the error";
        EXPECT_TRUE(http.isDone());
    }
}

// A background visit counts as a transfer in flight until its done flag is set.
TEST_F(SimpleHttpTest, ABackgroundVisitIsInFlightUntilDone) {
    HttpReply slow = HttpReply::text("late");
    slow.delayBeforeHead = Ms(300);
    server.route("/slow", slow);
    const size_t before = engine::net::transfersInFlight();
    auto http = std::make_shared<CSimpleHttp>();
    http->AsyncVisit(server.url("/slow"));
    EXPECT_EQ(engine::net::transfersInFlight(), before + 1);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(http->isDone());
    EXPECT_EQ(engine::net::transfersInFlight(), before + 1);
    ASSERT_TRUE(waitFor([&] { return engine::net::transfersInFlight() == before; }, Ms(3000)));
    EXPECT_TRUE(http->isDone());
    EXPECT_EQ(bodyText(http->getBytes()), "late");
}

}  // namespace
