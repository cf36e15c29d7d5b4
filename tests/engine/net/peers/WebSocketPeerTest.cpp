/*
 * Checks WebSocketServer at the level of bytes on the wire, with a hand-written client on a
 * loopback connection. The frame helpers build masked client frames, upgraded performs the HTTP
 * upgrade, and the tests compare the server's frames byte for byte. Replies share one stream, so a
 * reply has to be read in full before the next one can be matched. Socket reads carry a time
 * limit, which turns a silent server into a failed check.
 */
#include <gtest/gtest.h>

#include "operator/PeerSocket.h"
#include "operator/WebSocketServer.h"

namespace {

using namespace localop;

// A client frame: FIN + opcode, masked, short length (RFC 6455).
Bytes masked(uint8_t opcode, std::string_view payload, const uint8_t mask[4]) {
    // The length shares its byte with the mask bit, so a payload may have at most 125 bytes: 126
    // and 127 announce a longer length field. "Hello" as text starts with 0x81 0x85.
    Bytes out{uint8_t(0x80 | opcode), uint8_t(0x80 | payload.size()), mask[0], mask[1], mask[2], mask[3]};
    // The four mask bytes repeat over the payload. With the first test's mask, 'H' (0x48) goes out
    // as 0x48 ^ 0x37 = 0x7F.
    for (size_t i = 0; i < payload.size(); ++i) out.push_back(uint8_t(payload[i]) ^ mask[i % 4]);
    return out;
}
Bytes maskedText(std::string_view text, const uint8_t mask[4]) { return masked(0x1, text, mask); }

// Opens a raw connection and upgrades it (the key is RFC 6455's example).
std::unique_ptr<Connection> upgraded(const WebSocketServer& server, const std::string& target) {
    auto c = connectLoopback(server.port());
    // Null covers a failed connection as well as a refused upgrade below, so callers must assert
    // on the result before using it.
    if (!c) return c;
    std::string head;
    if (!c->write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                  "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                  "Sec-WebSocket-Version: 13\r\n\r\n") ||
        !c->readUntil(head, "\r\n\r\n", 4096, Ms(2000)) || head.substr(0, 12) != "HTTP/1.1 101")
        return nullptr;
    return c;
}

TEST(WebSocketPeerTest, HandshakesAndExchangesTextFramesWithARawClient) {
    WebSocketServer server;
    server.onText([](const WebSocketText& t) { return std::vector<std::string>{"re:" + t.text}; });
    auto c = connectLoopback(server.port());
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->write(std::string_view("GET /hall HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                          "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                          "Sec-WebSocket-Version: 13\r\n\r\n")));
    std::string head;
    ASSERT_TRUE(c->readUntil(head, "\r\n\r\n", 4096, Ms(2000)));
    EXPECT_EQ(head.substr(0, 12), "HTTP/1.1 101");
    // The accept value is fixed by the key sent above: Base64 of the SHA-1 of the key joined with
    // the protocol's GUID.
    EXPECT_NE(head.find("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="), std::string::npos) << head;

    const uint8_t mask[4] = {0x37, 0xFA, 0x21, 0x3D};
    ASSERT_TRUE(c->write(maskedText("Hello", mask)));
    Bytes reply;
    ASSERT_TRUE(c->readExact(reply, 10, Ms(2000)));
    // Server frames carry no mask. 0x81 is FIN plus text, and the length 8 is "re:" plus "Hello".
    EXPECT_EQ(reply, (Bytes{0x81, 0x08, 'r', 'e', ':', 'H', 'e', 'l', 'l', 'o'}));

    server.sendToAll("hi");
    ASSERT_TRUE(c->readExact(reply, 4, Ms(2000)));
    EXPECT_EQ(reply, (Bytes{0x81, 0x02, 'h', 'i'}));

    server.closeAll("done");
    ASSERT_TRUE(c->readExact(reply, 8, Ms(2000)));
    // Close frame: code 1000 then the reason.
    EXPECT_EQ(reply, (Bytes{0x88, 0x06, 0x03, 0xE8, 'd', 'o', 'n', 'e'}));
    EXPECT_EQ(server.received().at(0).text, "Hello");
    EXPECT_EQ(server.targets().at(0), "/hall");
}

TEST(WebSocketPeerTest, EchoesBinaryAsBinaryAndClosesWithTheGivenCode) {
    WebSocketServer server;
    auto c = upgraded(server, "/");
    ASSERT_TRUE(c);
    const uint8_t mask[4] = {0x01, 0x02, 0x03, 0x04};
    // The explicit length 3 is needed because the payload starts with a NUL, at which a plain C
    // string would end.
    ASSERT_TRUE(c->write(masked(0x2, std::string_view("\x00\xff\x80", 3), mask)));
    Bytes reply;
    ASSERT_TRUE(c->readExact(reply, 5, Ms(2000)));
    // No onText handler is set in this test, so the message itself comes back, with the binary
    // opcode kept (0x82).
    EXPECT_EQ(reply, (Bytes{0x82, 0x03, 0x00, 0xFF, 0x80}));
    ASSERT_TRUE(c->write(maskedText("Hi", mask)));
    ASSERT_TRUE(c->readExact(reply, 4, Ms(2000)));
    EXPECT_EQ(reply, (Bytes{0x81, 0x02, 'H', 'i'}));
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].binary);
    EXPECT_FALSE(got[1].binary);

    server.closeAll("bye", 4001);
    ASSERT_TRUE(c->readExact(reply, 7, Ms(2000)));
    // 4001 is 0x0FA1, high byte first. The length 5 is two code bytes plus "bye".
    EXPECT_EQ(reply, (Bytes{0x88, 0x05, 0x0F, 0xA1, 'b', 'y', 'e'}));
}

TEST(WebSocketPeerTest, AFrozenServerTakesInOneMoreMessageThenAnswersNoPing) {
    WebSocketServer server;
    auto c = upgraded(server, "/");
    ASSERT_TRUE(c);
    const uint8_t mask[4] = {0x09, 0x08, 0x07, 0x06};
    ASSERT_TRUE(c->write(masked(0x9, "p", mask)));
    Bytes pong;
    ASSERT_TRUE(c->readExact(pong, 3, Ms(2000)));
    EXPECT_EQ(pong, (Bytes{0x8A, 0x01, 'p'}));
    EXPECT_EQ(server.pingCount(), 1u);

    server.freeze();
    ASSERT_TRUE(c->write(maskedText("last", mask)));
    // Waits until the text has been taken in, so the ping that follows meets a server that has
    // already used up its one message.
    ASSERT_TRUE(server.waitForTexts(1));
    ASSERT_TRUE(c->write(masked(0x9, "q", mask)));
    uint8_t byte = 0;
    EXPECT_EQ(c->readSome(&byte, 1, Ms(300)), -1) << "neither the echo nor a pong";
    EXPECT_EQ(server.pingCount(), 1u);
}

}  // namespace
