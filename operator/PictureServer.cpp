#include "operator/PictureServer.h"

#include <stdexcept>

namespace localop {

PictureServer::PictureServer(std::string reply, const TestCertificates* tls, Mode mode)
    : reply_(std::move(reply)), tls_(tls), mode_(mode) {
    start();
}

PictureServer::~PictureServer() { stop(); }

std::string PictureServer::url(const char* scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port()) + "/up";
}

std::vector<std::string> PictureServer::heads() {
    std::lock_guard lock(mutex_);
    return heads_;
}

std::vector<Bytes> PictureServer::bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
}

void PictureServer::serve(Connection& c) {
    if (tls_ && !c.acceptTls(tls_->serverContext(), Ms(2000))) return;
    std::string head;
    if (!c.readUntil(head, ";", 4096, Ms(2000))) return;
    size_t count = 0;
    try {
        count = std::stoul(head.substr(head.rfind('|') + 1));
    } catch (const std::exception&) {
        return;
    }
    if (count > (size_t(1) << 24)) return;
    Bytes body;
    if (!c.readExact(body, count, Ms(2000))) return;
    {
        std::lock_guard lock(mutex_);
        heads_.push_back(head);
        bodies_.push_back(body);
    }
    switch (mode_) {
        case Mode::Silent: c.pause(Ms(3000)); return;
        case Mode::Drop: c.reset(); return;
        case Mode::Answer: c.write(reply_); return;
    }
}

}  // namespace localop
