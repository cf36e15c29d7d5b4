/*
 * Reads framed chat messages from a connection, records them and answers by script. The script set
 * for a message's type wins, and the fallback serves the types without one. Scripts and records
 * are shared between the serving code and the callers, so one mutex guards both.
 */
#include "operator/ChatServer.h"

#include "operator/Wait.h"

namespace localop {

ChatServer::ChatServer() { start(); }

// Stops here because converse uses members that are destroyed as soon as this body ends.
ChatServer::~ChatServer() { stop(); }

void ChatServer::on(uint32_t type, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[type] = std::move(script);
}

void ChatServer::onAny(Script script) {
    std::lock_guard lock(mutex_);
    any_ = std::move(script);
}

void ChatServer::echo() {
    onAny([](const ChatMessage& m) { return PeerActions{text(m.text)}; });
}

std::vector<ChatMessage> ChatServer::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

size_t ChatServer::messageCount() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

bool ChatServer::waitForMessages(size_t n, Ms timeout) const {
    return waitFor([&] { return messageCount() >= n; }, timeout);
}

size_t ChatServer::badFrames() const {
    std::lock_guard lock(mutex_);
    return bad_;
}

PeerAction ChatServer::text(std::string_view text) { return PeerAction::write(chatFrame(bytesOf(text))); }

void ChatServer::converse(Connection& c, size_t index) {
    while (!stopping()) {
        uint8_t head[4];
        if (c.readSome(head, 1, idleLimit) <= 0) return;
        if (!c.readExact(head + 1, 3, idleLimit)) return;
        if (head[0] != 'M' || head[1] != 'L') {
            std::lock_guard lock(mutex_);
            ++bad_;
            return;
        }
        ChatMessage m;
        m.connection = index;
        if (!c.readExact(m.payload, be16(head + 2), idleLimit)) return;
        m.frame.assign(head, head + 4);
        m.frame.insert(m.frame.end(), m.payload.begin(), m.payload.end());
        if (m.payload.size() >= 4) {
            // Payload 00 00 00 05 7B 7D gives type 5 and text "{}". A payload under 4 bytes keeps
            // type 0, so a script set for 0 gets it too.
            m.type = be32(m.payload.data());
            m.text.assign(m.payload.begin() + 4, m.payload.end());
        } else {
            m.text.assign(m.payload.begin(), m.payload.end());
        }
        // Copied under the lock and run after it, so a script may itself call on() or messages()
        // without deadlock.
        Script script;
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(m);
            auto it = scripts_.find(m.type);
            script = it != scripts_.end() ? it->second : any_;
        }
        if (script && !run(c, script(m))) return;
    }
}

}  // namespace localop
