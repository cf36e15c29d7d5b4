#include <gtest/gtest.h>

#include "operator/PeerSocket.h"
#include "operator/WebSocketServer.h"

namespace {

using namespace localop;

// A client text frame: FIN + text, masked, short length (RFC 6455).
Bytes maskedText(std::string_view text, const uint8_t mask[4]) {
    Bytes out{0x81, uint8_t(0x80 | text.size()), mask[0], mask[1], mask[2], mask[3]};
    for (size_t i = 0; i < text.size(); ++i) out.push_back(uint8_t(text[i]) ^ mask[i % 4]);
    return out;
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
    EXPECT_NE(head.find("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="), std::string::npos) << head;

    const uint8_t mask[4] = {0x37, 0xFA, 0x21, 0x3D};
    ASSERT_TRUE(c->write(maskedText("Hello", mask)));
    Bytes reply;
    ASSERT_TRUE(c->readExact(reply, 10, Ms(2000)));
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

}  // namespace
