#pragma once
// The hall's HTTP endpoint as the clients address it: the message travels as
// hex text after "d=" in the query (the client's address ends "?d="), a 16-byte
// little-endian head (extra info, type, time stamp, language) and the body.
// Records each message; answers with `reply`'s bytes as hex text.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/HttpServer.h"

namespace testsupport {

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
    HttpReply answer(const HttpRequestRecord& r) {
        // An https client carries the query as a POST body.
        const std::string& carried = r.query.empty() ? r.body : r.query;
        const std::string hexText = carried.size() > 2 ? carried.substr(2) : "";
        std::string m;
        for (size_t i = 0; i + 1 < hexText.size(); i += 2) m += char(std::stoi(hexText.substr(i, 2), nullptr, 16));
        HallMessage msg;
        if (m.size() >= 16) {
            uint32_t type = 0;
            for (int i = 3; i >= 0; --i) type = (type << 8) | uint8_t(m[4 + size_t(i)]);
            msg.type = int32_t(type);
            msg.head = m.substr(0, 16);
            msg.body = m.substr(16);
        }
        std::lock_guard lock(mutex_);
        auto special = replies_.find(msg.type);
        const std::string& reply = special != replies_.end() ? special->second : reply_;
        messages_.push_back(std::move(msg));
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned char c : reply) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return HttpReply::text(out);
    }

    mutable std::mutex mutex_;
    std::vector<HallMessage> messages_;
    std::string reply_;
    std::map<int32_t, std::string> replies_;
};

}  // namespace testsupport
