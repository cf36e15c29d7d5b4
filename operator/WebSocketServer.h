#pragma once
// WebSocket server (ws, or wss with test certificates) on 127.0.0.1. Runs on
// its own thread; records the messages it receives and answers by script.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "operator/Wait.h"

namespace localop {

class TestCertificates;

struct WebSocketText {
    size_t connection = 0;  // accept order, from 0
    std::string text;
    bool binary = false;  // came as a binary message
};

class WebSocketServer {
public:
    using Script = std::function<std::vector<std::string>(const WebSocketText&)>;

    explicit WebSocketServer(const TestCertificates* tls = nullptr);
    ~WebSocketServer();
    WebSocketServer(const WebSocketServer&) = delete;
    WebSocketServer& operator=(const WebSocketServer&) = delete;

    uint16_t port() const;
    // "ws://127.0.0.1:<port>" + path ("wss://" with certificates).
    std::string url(const std::string& path = "/") const;

    // Replies go back on the same connection as texts; without a script each
    // message is echoed as it came (text or binary).
    void onText(Script script);
    // Texts sent to every open connection.
    void sendToAll(const std::string& text);
    // Closes every open connection with this reason and code.
    void closeAll(const std::string& reason, uint16_t code = 1000);
    // Hangs, as a stuck peer does: each connection takes in the message it is
    // reading, answers it not, and then reads and writes nothing more (pings
    // go unanswered), until it is dropped.
    void freeze();
    // Drops every open connection without a close frame.
    void dropAll();

    std::vector<WebSocketText> received() const;
    size_t receivedCount() const;
    bool waitForTexts(size_t n, Ms timeout = Ms(3000)) const;
    size_t acceptedCount() const;   // handshakes completed
    size_t openCount() const;
    bool waitForOpen(size_t n, Ms timeout = Ms(3000)) const;
    // Pings received from clients, over all connections.
    size_t pingCount() const;
    bool waitForPings(size_t n, Ms timeout = Ms(3000)) const;
    // Request targets of the handshakes, in order.
    std::vector<std::string> targets() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace localop
