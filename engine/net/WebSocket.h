#pragma once
// WebSocket client (ws and wss) on the net pool. Its events arrive on pool
// threads and wait in a locked queue; the main thread takes them one by one.
// A closed client may connect again to the same address. An open connection
// that hears nothing from its peer pings it and, still hearing nothing within
// the idle time-out, closes.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine::net {

class NetPool;

struct WebSocketEvent {
    enum class Kind { Open, Message, Close, Error };
    // Close codes that never travel in a frame (RFC 6455, 7.4.1).
    static constexpr uint16_t kNoCodeGiven = 1005;  // a close frame without a code
    static constexpr uint16_t kNoCloseFrame = 1006;  // the connection ended without one

    Kind kind;
    std::string text;       // message text or bytes, close reason or error message
    bool binary = false;    // Message: it came as a binary message
    uint16_t closeCode = 0; // Close: the code received (ours when we closed first)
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
    // Bounds resolving, connecting, both opening handshakes and our closing one.
    void setConnectTimeout(std::chrono::milliseconds t);
    // Silence after which an open connection gives up on its peer: it pings
    // at half of it and, still hearing nothing, closes (Error, then Close with
    // kNoCloseFrame). 0 turns it off. Applies from the next connect.
    void setIdleTimeout(std::chrono::milliseconds t);
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{30000};

    // Asynchronous: Open or Error follows. During our own close it connects
    // once the close is reported; otherwise ignored unless closed.
    void connect();
    // Ignored unless open (false). Text that is not UTF-8 is refused before
    // anything is sent: an Error event, false.
    bool sendText(std::string text);
    bool sendBinary(std::string bytes);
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
