#include "operator/HallMessagePeer.h"

#include "operator/Layouts.h"

namespace localop {

HttpReply HallMessagePeer::answer(const HttpRequestRecord& r) {
    // An https client carries the query as a POST body.
    const std::string& carried = r.query.empty() ? r.body : r.query;
    const std::string m = textOf(unhex(carried.size() > 2 ? std::string_view(carried).substr(2) : ""));
    HallMessage msg;
    if (m.size() >= 16) {
        msg.type = int32_t(le32(reinterpret_cast<const uint8_t*>(m.data() + 4)));
        msg.head = m.substr(0, 16);
        msg.body = m.substr(16);
    }
    Answer answer;
    std::string reply;
    {
        std::lock_guard lock(mutex_);
        auto special = replies_.find(msg.type);
        reply = special != replies_.end() ? special->second : reply_;
        if (auto a = answers_.find(msg.type); a != answers_.end()) answer = a->second;
        messages_.push_back(msg);
    }
    // Outside the lock: an answer may ask the peer for what it recorded.
    if (answer) reply = answer(msg);
    return HttpReply::text(hex(bytesOf(reply)));
}

}  // namespace localop
