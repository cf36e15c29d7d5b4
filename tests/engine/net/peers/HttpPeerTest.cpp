/*
 * Sends hand-written HTTP requests to the scripted server over a raw connection and compares the
 * replies byte for byte, so header order and body framing are checked as well as content. One test
 * opens a new connection for each case and reads until the server closes it. The other keeps a
 * single connection for two requests and then looks at what the server recorded.
 */
#include <gtest/gtest.h>

#include "operator/HttpServer.h"

namespace {

using namespace localop;

// Sends the request and gathers the reply until the peer closes. A negative read is retried until
// the deadline, so a reply that leaves the connection open still returns its text but costs the
// full wait. The write is checked with EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value.
std::string roundTrip(Connection& c, std::string_view request, Ms wait = Ms(2000)) {
    EXPECT_TRUE(c.write(request));
    std::string out;
    char buf[4096];
    auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        long n = c.readSome(buf, sizeof buf, Ms(100));
        if (n == 0) break;
        if (n > 0) out.append(buf, size_t(n));
    }
    return out;
}

TEST(HttpPeerTest, SpeaksTheScriptedReplyFramings) {
    HttpServer server;
    auto chunked = HttpReply::text("hello world");
    chunked.framing = HttpReply::Framing::Chunked;
    // The 11 characters of "hello world" go out as chunks of 5, 5 and 1, then the zero-length
    // chunk that ends the body.
    chunked.pieceSize = 5;
    chunked.close = true;
    server.route("/chunked", chunked);
    auto sized = HttpReply::text("abc");
    sized.close = true;
    server.route("/sized", sized);
    server.route("/moved", HttpReply::redirect("/sized"));
    auto cut = HttpReply::text("0123456789");
    // The head still promises 10 bytes, but the connection ends after the first 4, as a broken
    // download would.
    cut.cutAfter = 4;
    server.route("/cut", cut);

    struct Case {
        std::string request, reply;
    } cases[] = {
        {"GET /chunked HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
         "5\r\nhello\r\n5\r\n worl\r\n1\r\nd\r\n0\r\n\r\n"},
        {"GET /sized HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc"},
        {"HEAD /sized HTTP/1.1\r\n\r\n",
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 3\r\nConnection: close\r\n\r\n"},
        {"GET /moved HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 302 Found\r\nLocation: /sized\r\nContent-Length: 0\r\n\r\n"},
        {"GET /cut HTTP/1.1\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 10\r\n\r\n0123"},
        {"GET /nowhere HTTP/1.1\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\nnot found"},
    };
    for (const auto& c : cases) {
        auto conn = connectLoopback(server.port());
        ASSERT_TRUE(conn);
        EXPECT_EQ(roundTrip(*conn, c.request), c.reply) << c.request;
    }
}

TEST(HttpPeerTest, KeepsAliveAndRecordsRequests) {
    HttpServer server;
    server.route("POST", "/p", [](const HttpRequestRecord& r) { return HttpReply::text("n=" + r.body); });
    auto conn = connectLoopback(server.port());
    ASSERT_TRUE(conn);
    // The padded value of X-A and the query after the path check the parsing: below, the header is
    // found in lower case with its blanks trimmed, and the query is kept apart from the path used
    // for routing.
    ASSERT_TRUE(conn->write(std::string_view("POST /p?q=1 HTTP/1.1\r\nContent-Length: 2\r\nX-A:  b \r\n\r\n42")));
    std::string first;
    // The first reply has to be read to its end here, or its remainder would turn up in the
    // interim reply compared below.
    ASSERT_TRUE(conn->readUntil(first, "n=42", 4096, Ms(2000)));
    // Second request on the same connection, body chunked, with 100-continue.
    ASSERT_TRUE(conn->write(std::string_view("POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n"
                                             "Expect: 100-continue\r\nConnection: close\r\n\r\n")));
    std::string cont;
    ASSERT_TRUE(conn->readUntil(cont, "\r\n\r\n", 4096, Ms(2000)));
    EXPECT_EQ(cont, "HTTP/1.1 100 Continue\r\n\r\n");
    // The body is sent only after the interim reply has come. Its chunks of 3 and 2 bytes are
    // joined to "abcde" before the route sees them.
    ASSERT_TRUE(conn->write(std::string_view("3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n")));
    std::string second;
    ASSERT_TRUE(conn->readUntil(second, "n=abcde", 4096, Ms(2000)));
    ASSERT_TRUE(server.waitForRequests(2));
    auto recs = server.requests();
    EXPECT_EQ(recs[0].path, "/p");
    EXPECT_EQ(recs[0].query, "q=1");
    EXPECT_EQ(recs[0].header("x-a"), "b");
    EXPECT_EQ(recs[1].body, "abcde");
    // Two requests but one accepted connection: the server kept the first one open.
    EXPECT_EQ(server.acceptedCount(), 1u);
}

}  // namespace
