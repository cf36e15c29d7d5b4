#pragma once
// WebSocket client (ws and wss) on the net pool. Its events arrive on pool
// threads and wait in a locked queue; the main thread takes them one by one.
// A closed client may connect again to the same address.
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine::net {

class NetPool;

struct WebSocketEvent {
    enum class Kind { Open, Message, Close, Error };
    Kind kind;
    std::string text;  // message text, close reason or error message
};

class WebSocket {
public:
    enum class State { Closed, Connecting, Open, Closing };

    explicit WebSocket(std::string url);
    WebSocket(std::string url, NetPool& pool);
    ~WebSocket();  // closes; nothing is reported afterwards
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    const std::string& url() const;
    // Extra trusted CA (PEM) for wss, beside the system's.
    void setCaFile(std::string path);
    // Bounds resolving, connecting and both handshakes.
    void setConnectTimeout(std::chrono::milliseconds t);

    // Asynchronous: Open or Error follows. During our own close it connects
    // once the close is reported; otherwise ignored unless closed.
    void connect();
    // Ignored unless open.
    void sendText(std::string text);
    // Close follows with this reason (at once when still connecting).
    void close(std::string reason = "");

    State state() const;
    // Thread-safe; the oldest event, if any.
    std::optional<WebSocketEvent> pollEvent();
    size_t pendingEvents() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
