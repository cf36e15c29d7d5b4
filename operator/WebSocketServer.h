#pragma once
// WebSocket server (ws, or wss with test certificates) on 127.0.0.1. Runs on
// its own thread; records the texts it receives and answers by script.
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

    // Replies go back on the same connection; the default echoes.
    void onText(Script script);
    // Texts sent to every open connection.
    void sendToAll(const std::string& text);
    // Closes every open connection with this reason.
    void closeAll(const std::string& reason);
    // Drops every open connection without a close frame.
    void dropAll();

    std::vector<WebSocketText> received() const;
    size_t receivedCount() const;
    bool waitForTexts(size_t n, Ms timeout = Ms(3000)) const;
    size_t acceptedCount() const;   // handshakes completed
    size_t openCount() const;
    bool waitForOpen(size_t n, Ms timeout = Ms(3000)) const;
    // Request targets of the handshakes, in order.
    std::vector<std::string> targets() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace localop
