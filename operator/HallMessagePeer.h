#pragma once
// The hall's HTTP endpoint as the clients address it: the message travels as
// hex text after "d=" in the query (the client's address ends "?d="), a 16-byte
// little-endian head (extra info, type, time stamp, language) and the body.
// Records each message; answers with `reply`'s bytes as hex text.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "operator/HttpServer.h"

namespace localop {

struct HallMessage {
    int32_t type = 0;
    std::string head, body;
};

class HallMessagePeer {
public:
    // Routes `path` on the server to this peer; the client's address is server.url(path + "?d=").
    void attach(HttpServer& server, const std::string& path) {
        server.route("*", path, [this](const HttpRequestRecord& r) { return answer(r); });
    }
    void setReply(std::string bytes) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(bytes);
    }
    // The reply for one message type (others get setReply's).
    void setReplyFor(int32_t type, std::string bytes) {
        std::lock_guard lock(mutex_);
        replies_[type] = std::move(bytes);
    }
    // The reply for one message type made from the message itself (a room
    // list by the game asked for); it runs on the server's thread and wins over
    // setReplyFor.
    using Answer = std::function<std::string(const HallMessage&)>;
    void answerFor(int32_t type, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[type] = std::move(answer);
    }
    std::vector<HallMessage> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    size_t count() const {
        std::lock_guard lock(mutex_);
        return messages_.size();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        messages_.clear();
    }

private:
    HttpReply answer(const HttpRequestRecord& r);

    mutable std::mutex mutex_;
    std::vector<HallMessage> messages_;
    std::string reply_;
    std::map<int32_t, std::string> replies_;
    std::map<int32_t, Answer> answers_;
};

}  // namespace localop
