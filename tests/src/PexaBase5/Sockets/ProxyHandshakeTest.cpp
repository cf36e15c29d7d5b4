/*
 * Drives the client side of the proxy handshake in memory, without sockets. Calling MakePt with no
 * bytes builds the opening request; later calls feed it the proxy's reply, in pieces if need be. A
 * positive result is the length of a request to fetch with Request, 0 means the tunnel is open, -3
 * asks for more bytes, and other negative values end the attempt. Bytes that follow the final
 * reply belong to the tunnel and are collected with TakeSurplus.
 */
#include <gtest/gtest.h>

#include "PexaBase5/CNetPy.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes b(std::string_view s) { return Bytes(s.begin(), s.end()); }
std::string sent(const CNetPy& py, int32_t r) {
    auto req = py.Request(r);
    return std::string(req.begin(), req.end());
}
int32_t step(CNetPy& py, const Bytes& bytes) { return py.MakePt(bytes, int32_t(bytes.size())); }

TEST(CNetPyTest, HttpConnectRequestCarriesBothCredentialHeadersWhenAUserIsSet) {
    struct Case {
        std::optional<std::string> user, pass;
        std::string expected;
    };
    // An unset user and an empty one differ: the first sends no credential headers, the second
    // still encodes the bare colon as "Og==".
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "CONNECT game.example:9000 HTTP/1.1\r\nHost: game.example:9000\r\n\r\n"},
        {"", "",
         "CONNECT game.example:9000 HTTP/1.1\r\nHost: game.example:9000\r\nAuthorization: Basic Og==\r\n"
         "Py-Authorization: Basic Og==\r\n\r\n"},
        {"ab", "cd",
         "CONNECT game.example:9000 HTTP/1.1\r\nHost: game.example:9000\r\nAuthorization: Basic YWI6Y2Q=\r\n"
         "Py-Authorization: Basic YWI6Y2Q=\r\n\r\n"},
    };
    for (const auto& c : cases) {
        CNetPy py;
        py.Initialize(CNetPy::PY_HTTP, "game.example", 9000, c.user, c.pass);
        const int32_t r = py.MakePt({}, 0);
        ASSERT_GT(r, 0);
        EXPECT_EQ(sent(py, r), c.expected);
    }
}

TEST(CNetPyTest, HttpReplySteps) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<int32_t> results;
    };
    // A reply is complete only at the blank line, so a missing last "\n" gives -3 and sending it
    // alone finishes the step. Without that blank line, 2047 bytes still wait, while 2048 give up
    // with -2.
    const std::vector<Case> cases = {
        {{"HTTP/1.1 200 Connection established\r\n\r"}, {-3}},
        {{"HTTP/1.1 200 OK\r\n\r", "\n"}, {-3, 0}},
        {{"HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"}, {-4}},
        {{"HTTP/1.1 503 Busy\r\n\r\n"}, {-1}},
        {{"HTTP/1.1\r\n\r\n"}, {-1}},
        {{""}, {-2}},
        {{std::string(2047, 'x')}, {-3}},
        {{std::string(2048, 'x')}, {-2}},
    };
    for (const auto& c : cases) {
        CNetPy py;
        py.Initialize(CNetPy::PY_HTTP, "h", 1, std::nullopt, std::nullopt);
        ASSERT_GT(py.MakePt({}, 0), 0);
        for (size_t i = 0; i < c.chunks.size(); ++i) EXPECT_EQ(step(py, b(c.chunks[i])), c.results[i]) << c.chunks[i];
    }
    CNetPy noHost;
    noHost.Initialize(CNetPy::PY_HTTP, "", 1, std::nullopt, std::nullopt);
    EXPECT_EQ(noHost.MakePt({}, 0), -6);
    CNetPy unknown;
    unknown.Initialize(9, "h", 1, std::nullopt, std::nullopt);
    EXPECT_EQ(unknown.MakePt({}, 0), -7);
}

TEST(CNetPyTest, BytesAfterTheFinalReplyAreKeptForTheTunnel) {
    CNetPy py;
    py.Initialize(CNetPy::PY_HTTP, "h", 1, std::nullopt, std::nullopt);
    py.MakePt({}, 0);
    EXPECT_EQ(step(py, b("HTTP/1.1 200 OK\r\n\r\n\x03\x01")), 0);
    EXPECT_EQ(py.TakeSurplus(), std::string("\x03\x01"));
    // Taking the surplus empties it, so the same bytes can't be delivered twice.
    EXPECT_EQ(py.TakeSurplus(), "");
}

TEST(CNetPyTest, Socks5WithAndWithoutCredentials) {
    CNetPy py;
    py.Initialize(CNetPy::PY_SOCKS5, "ab.c", 0x1F90, std::string("u"), std::string("pw"));
    int32_t r = py.MakePt({}, 0);
    // Two methods are offered, 2 (user and password) and 0 (none). The explicit length keeps the
    // zero byte in the string.
    EXPECT_EQ(sent(py, r), std::string("\x05\x02\x02\x00", 4));
    r = step(py, {5, 2});
    EXPECT_EQ(sent(py, r), std::string("\x01\x01u\x02pw", 6));
    EXPECT_EQ(step(py, {1}), -3);
    r = step(py, {0});
    // The literal is split after "\x04" because a hex escape would otherwise swallow the "a" and
    // "b" of the host. The port 0x1F90 goes high byte first.
    EXPECT_EQ(sent(py, r), std::string("\x05\x01\x00\x03\x04" "ab.c\x1f\x90", 11));
    // With an IPv4 address this reply takes 10 bytes. 6 arrive here and 4 in the next step, whose
    // fifth byte, 0xAA, is surplus.
    EXPECT_EQ(step(py, {5, 0, 0, 1, 127, 0}), -3);
    EXPECT_EQ(step(py, {0, 1, 0x1f, 0x90, 0xAA}), 0);
    EXPECT_EQ(py.TakeSurplus(), std::string("\xAA"));

    struct Case {
        std::optional<std::string> user;
        std::vector<Bytes> replies;
        int32_t last;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {{5, 255}}, -1},
        {std::nullopt, {{4, 0}}, -1},
        {std::nullopt, {{5, 7}}, -1},
        {std::string("u"), {{5, 2}, {1, 1}}, -4},
        {std::string("u"), {{5, 2}, {2, 0}}, -1},
        {std::nullopt, {{5, 0}, {5, 5, 0, 1, 0, 0, 0, 0, 0, 0}}, -5},
    };
    for (const auto& c : cases) {
        CNetPy p;
        p.Initialize(CNetPy::PY_SOCKS5, "h", 80, c.user, std::string("x"));
        // The greeting is 4 bytes with a user and 3 without: a password alone doesn't offer the
        // login method.
        EXPECT_EQ(p.MakePt({}, 0), c.user ? 4 : 3);
        int32_t last = 0;
        for (const auto& reply : c.replies) last = step(p, reply);
        EXPECT_EQ(last, c.last);
    }
    CNetPy direct;
    direct.Initialize(CNetPy::PY_SOCKS5, "h", 80, std::nullopt, std::nullopt);
    direct.MakePt({}, 0);
    EXPECT_EQ(step(direct, {5, 0}), 1 + 7) << "method 0 leads straight to the connect request";
}

TEST(CNetPyTest, Socks4aRequestAndReplies) {
    CNetPy py;
    py.Initialize(CNetPy::PY_SOCKS4, "host", 80, std::nullopt, std::nullopt);
    const int32_t r = py.MakePt({}, 0);
    EXPECT_EQ(sent(py, r), std::string("\x04\x01\x00\x50\x00\x00\x00\x01\x00host\x00", 14));
    struct Case {
        Bytes reply;
        int32_t result;
    };
    // The second byte decides: 90 opens the tunnel, 91 and 92 fail with different results. A reply
    // shorter than 8 bytes waits for the rest.
    for (const Case& c : {Case{{0, 90, 0, 0, 0, 0, 0, 0}, 0}, Case{{0, 91, 0, 0, 0, 0, 0, 0}, -1},
                          Case{{0, 92, 0, 0, 0, 0, 0, 0}, -5}, Case{{0, 90, 0}, -3}}) {
        CNetPy p;
        p.Initialize(CNetPy::PY_SOCKS4, "host", 80, std::nullopt, std::nullopt);
        p.MakePt({}, 0);
        EXPECT_EQ(step(p, c.reply), c.result);
    }
}

}  // namespace
