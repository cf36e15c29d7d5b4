#pragma once
// Chat server: frames "M" "L" [BE16 payload length][payload]. A client payload
// is [BE32 message type][UTF-8 JSON]; the server's payloads are UTF-8 text.
#include <functional>
#include <map>

#include "operator/ScriptedServer.h"

namespace localop {

struct ChatMessage {
    size_t connection = 0;
    uint32_t type = 0;  // 0 when the payload is shorter than 4 bytes
    std::string text;
    Bytes payload;
    Bytes frame;  // the whole frame as received, head included
};

class ChatServer : public ScriptedServer {
public:
    using Script = std::function<PeerActions(const ChatMessage&)>;

    ChatServer();
    ~ChatServer() override;

    void on(uint32_t type, Script script);
    void onAny(Script script);
    // Echoes every text back as a server frame.
    void echo();

    std::vector<ChatMessage> messages() const;
    size_t messageCount() const;
    bool waitForMessages(size_t n, Ms timeout = Ms(3000)) const;
    // Chunks that did not start with "M" "L"; the peer closed those connections.
    size_t badFrames() const;

    // A server frame carrying `text`.
    static PeerAction text(std::string_view text);

protected:
    void converse(Connection& c, size_t index) override;

private:
    mutable std::mutex mutex_;
    std::map<uint32_t, Script> scripts_;
    Script any_;
    std::vector<ChatMessage> messages_;
    size_t bad_ = 0;
};

}  // namespace localop
