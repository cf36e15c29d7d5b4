/*
 * Drives the HTTP CONNECT, SOCKS5 and SOCKS4 proxies with handshakes written out byte by byte, and
 * compares the replies with the protocol's bytes. Where a tunnel should open, a framed message is
 * then sent through the same connection to a scripted server behind the proxy, which proves that
 * data flows both ways. The recorded handshakes are checked last, to show what the proxy received
 * and how it understood it.
 */
#include <gtest/gtest.h>

#include "operator/FramedServer.h"
#include "operator/ProxyServers.h"

namespace {

using namespace localop;

// Reads up to and including the blank line. Bytes that follow it stay available on the connection,
// which the test for data sent straight after the reply relies on.
std::string readHead(Connection& c) {
    std::string head;
    EXPECT_TRUE(c.readUntil(head, "\r\n\r\n", 4096, Ms(2000)));
    return head;
}

// Checks the tunnel: a framed message to the destination comes back answered.
void expectTunnel(Connection& c, FramedServer& dest) {
    // The destination must have been scripted to answer type 40 with 41 beforehand. Both messages
    // have empty bodies, so a frame is 4 + 8 = 12 bytes. An ASSERT that fails here leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(c.write(outerFrame(message(40))));
    Bytes reply;
    ASSERT_TRUE(c.readExact(reply, 12, Ms(2000)));
    EXPECT_EQ(reply, outerFrame(message(41)));
    EXPECT_GE(dest.framesOfType(40).size(), 1u);
}

// Header lines passed in extra must bring their own line endings, since only the blank line that
// closes the head is added after them.
std::string connectRequest(uint16_t port, const std::string& extra = "") {
    std::string target = "127.0.0.1:" + std::to_string(port);
    return "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n" + extra + "\r\n";
}

TEST(ConnectProxyTest, AsksForCredentialsThenOpensTheTunnel) {
    FramedServer dest;
    dest.reply(40, {FramedServer::message(41)});
    ConnectProxy proxy;
    proxy.requireCredentials("u", "p");
    auto c = connectLoopback(proxy.port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(connectRequest(dest.port())));
    // Thirteen characters cover the version, the status and the blank after it, so the wording of
    // the reason is left open.
    EXPECT_EQ(readHead(*c).substr(0, 13), "HTTP/1.1 407 ");
    std::string creds = "Basic " + base64("u:p");
    // The retry uses the same connection: a 407 doesn't close it.
    ASSERT_TRUE(c->write(connectRequest(dest.port(), "Authorization: " + creds + "\r\nPy-Authorization: " + creds + "\r\n")));
    EXPECT_EQ(readHead(*c), "HTTP/1.1 200 Connection established\r\n\r\n");
    expectTunnel(*c, dest);
    auto hs = proxy.handshakes();
    // A record is kept per CONNECT request, not per connection, so the refused attempt comes first
    // and the tunnelled one second.
    ASSERT_EQ(hs.size(), 2u);
    EXPECT_FALSE(hs[0].tunnelled);
    EXPECT_TRUE(hs[1].tunnelled);
    EXPECT_EQ(hs[1].port, dest.port());
    EXPECT_NE(textOf(hs[1].received).find("Py-Authorization: " + creds), std::string::npos);
}

TEST(ConnectProxyTest, TakesEitherCredentialHeaderAndSendsBytesAfterTheReply) {
    FramedServer dest;
    ConnectProxy proxy;
    proxy.requireCredentials("", "");
    // These bytes come from the proxy itself, as the destination has no script. They must not be
    // lost while the client is still reading the reply head.
    proxy.sendAfterReply(outerFrame(message(9)));
    proxy.setReplyPieces(5);
    auto c = connectLoopback(proxy.port());
    ASSERT_TRUE(c);
    // Only the Py-Authorization header is sent, and it is accepted without the standard-looking
    // one beside it.
    ASSERT_TRUE(c->write(connectRequest(dest.port(), "Py-Authorization: Basic Og==\r\n")));
    EXPECT_EQ(readHead(*c), "HTTP/1.1 200 Connection established\r\n\r\n");
    Bytes surplus;
    ASSERT_TRUE(c->readExact(surplus, 12, Ms(2000)));
    EXPECT_EQ(surplus, outerFrame(message(9)));
}

TEST(ConnectProxyTest, RefusesScriptedAndOutsideDestinations) {
    ConnectProxy proxy;
    auto outside = connectLoopback(proxy.port());
    ASSERT_TRUE(outside);
    ASSERT_TRUE(outside->write(std::string_view("CONNECT example.com:80 HTTP/1.1\r\n\r\n")));
    EXPECT_EQ(readHead(*outside).substr(0, 13), "HTTP/1.1 502 ");
    // From here on the scripted status is the answer, in place of the 502 that the proxy gave by
    // itself above.
    proxy.forceStatus(503);
    auto forced = connectLoopback(proxy.port());
    ASSERT_TRUE(forced);
    ASSERT_TRUE(forced->write(connectRequest(1)));
    EXPECT_EQ(readHead(*forced).substr(0, 13), "HTTP/1.1 503 ");
}

TEST(Socks5ProxyTest, ConnectsWithAndWithoutCredentials) {
    FramedServer dest;
    dest.reply(40, {FramedServer::message(41)});
    Bytes port;
    putBe16(port, dest.port());
    Bytes connectReq = concat({{5, 1, 0, 3, 9}, bytesOf("127.0.0.1"), port});
    // The reply gives the address as type 1, four raw bytes, even though the request used a name,
    // so it has a fixed size of 10.
    Bytes okReply = concat({{5, 0, 0, 1, 127, 0, 0, 1}, port});
    {
        Socks5Proxy proxy;
        auto c = connectLoopback(proxy.port());
        ASSERT_TRUE(c);
        Bytes r;
        ASSERT_TRUE(c->write(Bytes{5, 1, 0}));
        ASSERT_TRUE(c->readExact(r, 2, Ms(2000)));
        EXPECT_EQ(r, (Bytes{5, 0}));
        ASSERT_TRUE(c->write(connectReq));
        // The buffer is reused from the 2-byte read above. The comparison works because readExact
        // leaves just the bytes of the latest read in it.
        ASSERT_TRUE(c->readExact(r, 10, Ms(2000)));
        EXPECT_EQ(r, okReply);
        expectTunnel(*c, dest);
        // The record joins the greeting and the connect request in the order they were sent, and
        // stops before the tunnelled data.
        EXPECT_EQ(proxy.handshakes().at(0).received, concat({{5, 1, 0}, connectReq}));
    }
    {
        Socks5Proxy proxy;
        proxy.requireCredentials("ann", "pw");
        auto c = connectLoopback(proxy.port());
        ASSERT_TRUE(c);
        Bytes r;
        // Offers two methods, 2 for user name and password and 0 for none. With credentials
        // required the proxy must pick 2.
        ASSERT_TRUE(c->write(Bytes{5, 2, 2, 0}));
        ASSERT_TRUE(c->readExact(r, 2, Ms(2000)));
        EXPECT_EQ(r, (Bytes{5, 2}));
        // Name and password each have their length in front: 3 for "ann", 2 for "pw".
        ASSERT_TRUE(c->write(concat({{1, 3}, bytesOf("ann"), {2}, bytesOf("pw")})));
        ASSERT_TRUE(c->readExact(r, 2, Ms(2000)));
        EXPECT_EQ(r, (Bytes{1, 0}));
        ASSERT_TRUE(c->write(connectReq));
        ASSERT_TRUE(c->readExact(r, 10, Ms(2000)));
        EXPECT_EQ(r, okReply);
        expectTunnel(*c, dest);
        EXPECT_EQ(proxy.handshakes().at(0).user, "ann");
    }
}

TEST(Socks5ProxyTest, RejectsWithTheProtocolsCodes) {
    Socks5Proxy proxy;
    proxy.requireCredentials("ann", "pw");
    struct Case {
        Bytes send;
        Bytes expect;
    } cases[] = {
        // No acceptable method.
        {{5, 1, 0}, {5, 0xFF}},
        // Wrong password.
        {concat({{5, 1, 2}, {1, 3}, bytesOf("ann"), {1}, bytesOf("x")}), {5, 2, 1, 1}},
    };
    for (const auto& c : cases) {
        auto conn = connectLoopback(proxy.port());
        ASSERT_TRUE(conn);
        // Greeting and password go out in one write, so the proxy must handle both from the same
        // burst. The expected bytes are then its two answers in a row: 5, 2 picks the method and
        // 1, 1 rejects the password.
        ASSERT_TRUE(conn->write(c.send));
        Bytes r;
        ASSERT_TRUE(conn->readExact(r, c.expect.size(), Ms(2000)));
        EXPECT_EQ(r, c.expect);
    }
    Socks5Proxy refusing;
    refusing.refuseConnect(5);
    auto conn = connectLoopback(refusing.port());
    ASSERT_TRUE(conn);
    ASSERT_TRUE(conn->write(concat({{5, 1, 0}, {5, 1, 0, 1, 127, 0, 0, 1, 0, 80}})));
    Bytes r;
    // Two replies are read as one block: 2 bytes for the method and 10 for the connect. So r[1] is
    // the chosen method, r[2] the version of the second reply and r[3] its code, the 5 set above.
    ASSERT_TRUE(conn->readExact(r, 12, Ms(2000)));
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[3], 5);
}

TEST(Socks4ProxyTest, OpensByHostNameOrRefuses) {
    FramedServer dest;
    dest.reply(40, {FramedServer::message(41)});
    Socks4Proxy proxy;
    Bytes port;
    putBe16(port, dest.port());
    Bytes request = concat({{4, 1}, port, {0, 0, 0, 1}, bytesOf("id"), {0}, bytesOf("localhost"), {0}});
    auto c = connectLoopback(proxy.port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(request));
    Bytes r;
    ASSERT_TRUE(c->readExact(r, 8, Ms(2000)));
    EXPECT_EQ(r, concat({{0, 90}, port, {0, 0, 0, 1}}));
    expectTunnel(*c, dest);
    auto h = proxy.handshakes().at(0);
    EXPECT_EQ(h.received, request);
    EXPECT_EQ(h.host, "localhost");
    EXPECT_EQ(h.user, "id");

    // Set on the running proxy, this applies to the next connection. The same request that opened
    // a tunnel now gets code 92.
    proxy.refuseWith(92);
    auto refused = connectLoopback(proxy.port());
    ASSERT_TRUE(refused);
    ASSERT_TRUE(refused->write(request));
    ASSERT_TRUE(refused->readExact(r, 8, Ms(2000)));
    EXPECT_EQ(r[1], 92);
}

}  // namespace
