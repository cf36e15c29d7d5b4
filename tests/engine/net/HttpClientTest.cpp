/*
 * Runs blocking fetches against a local HTTP server that each networked test builds for itself,
 * then checks both ends. The reply gives the status, body, headers, error kind and error text, and
 * the server's recorded requests show what was actually sent. Failures without a usable response,
 * such as a refusal, a timeout, too many redirects or a distrusted certificate, share the kind
 * Connection, so the text tells them apart. The extra CA file is process-wide, and the test that
 * sets it also resets it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/net/HttpClient.h"
#include "operator/HttpServer.h"
#include "operator/TestCertificates.h"

namespace {

using engine::net::ErrorKind;
using engine::net::HttpClient;
using engine::net::HttpRequest;
using localop::HttpReply;
using localop::HttpRequestRecord;
using localop::HttpServer;
using localop::Ms;

HttpRequest get(std::string url) {
    // Leaves every other field at its default, which the first test shows to mean a GET.
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// A port nothing listens on: bound once, then released.
uint16_t closedPort() {
    auto* server = new HttpServer();
    uint16_t port = server->port();
    delete server;
    return port;
}

TEST(HttpClientTest, FetchesBodyAndHeaders) {
    HttpServer server;
    auto reply = HttpReply::text("hello");
    reply.headers.emplace_back("X-Tag", "seven");
    server.route("/a", reply);
    // The route is "/a" alone: the server matches on the path and records "x=1" separately,
    // without the question mark.
    auto r = HttpClient::fetch(get(server.url("/a?x=1")), Ms(3000));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello");
    // Sent as "X-Tag" and looked up in lower case, since header names ignore case.
    EXPECT_EQ(r.header("x-tag"), "seven");
    EXPECT_EQ(r.statusLine, "HTTP/1.1 200 OK");
    // Asserted, not expected, because the next lines index the first record.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].query, "x=1");
}

TEST(HttpClientTest, PostsFormWithoutExpectContinue) {
    HttpServer server;
    // Echoing the body back lets one comparison prove that the whole form arrived.
    server.route("POST", "/form", [](const HttpRequestRecord& req) { return HttpReply::text("got " + req.body); });
    HttpRequest req;
    req.method = HttpRequest::Method::Post;
    req.url = server.url("/form");
    // Long enough that libcurl would normally ask for 100-continue.
    req.formBody = "a=1&b=" + std::string(5000, 'x');
    auto r = HttpClient::fetch(req, Ms(3000));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, "got " + req.formBody);
    auto rec = server.requests().at(0);
    EXPECT_FALSE(rec.hasHeader("Expect"));
    EXPECT_EQ(rec.header("Content-Type"), "application/x-www-form-urlencoded");
    // The six characters of "a=1&b=" plus 5000 make the expected length 5006.
    EXPECT_EQ(rec.header("Content-Length"), std::to_string(req.formBody.size()));
}

TEST(HttpClientTest, ErrorStatusesAndRefusalsFailWithTheirTexts) {
    HttpServer server;
    server.route("/missing", HttpReply::withStatus(404, "page"));
    server.route("/boom", HttpReply::withStatus(503));
    struct Case {
        std::string url;
        ErrorKind kind;
        std::string error;
    } cases[] = {
        {server.url("/missing"), ErrorKind::Http, "HTTP/1.1 404 Not Found"},
        {server.url("/boom"), ErrorKind::Http, "HTTP/1.1 503 Service Unavailable"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", ErrorKind::Connection, "Couldn't connect"},
    };
    for (const auto& c : cases) {
        auto r = HttpClient::fetch(get(c.url), Ms(3000));
        EXPECT_EQ(r.errorKind, c.kind) << c.url;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // The 404 route does send "page", yet a failed fetch hands back no body.
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(HttpClientTest, FollowsRedirectsUpToFive) {
    HttpServer server;
    // /hop/N redirects to /hop/N-1; /hop/0 answers.
    server.route("GET", "/hop/*", [](const HttpRequestRecord& req) {
        // Skips the five characters of "/hop/", so "/hop/5" gives 5 and redirects to "/hop/4".
        int n = std::stoi(req.path.substr(5));
        return n == 0 ? HttpReply::text("landed") : HttpReply::redirect("/hop/" + std::to_string(n - 1));
    });
    auto five = HttpClient::fetch(get(server.url("/hop/5")), Ms(3000));
    ASSERT_TRUE(five.ok()) << five.error;
    EXPECT_EQ(five.body, "landed");
    // Five redirects lead from 6 down to 1; the answer there is a sixth redirect, which is not
    // followed.
    auto six = HttpClient::fetch(get(server.url("/hop/6")), Ms(3000));
    EXPECT_EQ(six.errorKind, ErrorKind::Connection);
    EXPECT_NE(six.error.find("redirect"), std::string::npos) << six.error;
    // The first fetch asks for 5 down to 0 and the second for 6 down to 1, six requests each.
    EXPECT_EQ(server.requestCount(), 6u + 6u);
}

TEST(HttpClientTest, TotalTimeoutEndsAHangingFetch) {
    HttpServer server;
    auto slow = HttpReply::text("late");
    slow.delayBeforeHead = Ms(3000);
    server.route("/slow", slow);
    auto start = std::chrono::steady_clock::now();
    auto r = HttpClient::fetch(get(server.url("/slow")), Ms(200));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.errorKind, ErrorKind::Connection);
    EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
    // Half the server's 3000 ms delay: a fetch that waited for the reply could not pass, while a
    // slow machine still has room beyond the 200 ms limit.
    EXPECT_LT(took, Ms(1500));
}

TEST(HttpClientTest, RunsFromSeveralThreadsAtOnce) {
    HttpServer server;
    server.route("GET", "/n/*", [](const HttpRequestRecord& req) { return HttpReply::text(req.path.substr(3)); });
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                // Ids run 0-4, 10-14, 20-24 and 30-34, so no two fetches share one and a reply
                // delivered to the wrong caller shows as a body mismatch.
                std::string id = std::to_string(t * 10 + i);
                auto r = HttpClient::fetch(get(server.url("/n/" + id)), Ms(3000));
                if (r.ok() && r.body == id) ++good;
            }
        });
    // The threads use the counter and the server by reference, so they must end before the count
    // is read and the locals go.
    for (auto& t : threads) t.join();
    EXPECT_EQ(good, 20);
}

TEST(HttpClientTest, HttpsTrustsOnlyTheGivenTestCa) {
    localop::TestCertificates certs;
    HttpServer server(&certs);
    server.route("/secure", HttpReply::text("sealed"));

    // No CA is named here, so the server's test certificate fails verification.
    auto without = HttpClient::fetch(get(server.url("/secure")), Ms(3000));
    EXPECT_EQ(without.errorKind, ErrorKind::Connection);
    EXPECT_FALSE(without.error.empty());

    auto req = get(server.url("/secure"));
    req.caFile = certs.caFile();
    auto with = HttpClient::fetch(req, Ms(3000));
    ASSERT_TRUE(with.ok()) << with.error;
    EXPECT_EQ(with.body, "sealed");

    // Another CA does not vouch for this server.
    localop::TestCertificates other;
    req.caFile = other.caFile();
    EXPECT_EQ(HttpClient::fetch(req, Ms(3000)).errorKind, ErrorKind::Connection);

    // The following request names no CA of its own, so only this process-wide setting can make it
    // succeed.
    HttpClient::setExtraCaFile(certs.caFile());
    auto processWide = HttpClient::fetch(get(server.url("/secure")), Ms(3000));
    // Reset before the result is checked, so fetches in later tests do not inherit this test's CA.
    HttpClient::setExtraCaFile("");
    EXPECT_TRUE(processWide.ok()) << processWide.error;
}

TEST(HttpClientTest, ErrorTextKeepsTheServersReasonOrNamesTheStatus) {
    EXPECT_EQ(engine::net::httpErrorText(404, "HTTP/1.1 404 Gone Fishing"), "HTTP/1.1 404 Gone Fishing");
    // A status line without a reason gets the standard one for its code.
    EXPECT_EQ(engine::net::httpErrorText(404, "HTTP/1.1 404"), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(engine::net::httpErrorText(500, ""), "HTTP/1.1 500 Internal Server Error");
    // The server's version is kept, a lone trailing blank counts as no reason, and 499, which has
    // no standard reason, becomes "Error".
    EXPECT_EQ(engine::net::httpErrorText(499, "HTTP/1.0 499 "), "HTTP/1.0 499 Error");
}

}  // namespace
