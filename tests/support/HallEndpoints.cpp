/*
 * Answers the hall's version check over HTTP and can serve the config file from a folder. The
 * setters store a value under the mutex and then call rebuild(), which composes the JSON again and
 * hands it to the message peer. Requests are therefore answered with a reply prepared beforehand.
 */
#include "support/HallEndpoints.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "support/LoopbackOperator.h"

namespace testsupport {

HallEndpoints::HallEndpoints(HttpServer& http, std::string filesRoot) : http_(http), filesRoot_(std::move(filesRoot)) {
    // Message types without a reply of their own get this empty object.
    peer_.setReply("{}");
    peer_.attach(http_, kPath);
    rebuild();
}

void HallEndpoints::setAssetsUrl(const std::string& url) {
    {
        std::lock_guard lock(mutex_);
        assetsUrl_ = url;
    }
    // Called after the lock's scope has closed, because versionReply() takes the same
    // non-recursive mutex.
    rebuild();
}

void HallEndpoints::setChat(const std::string& host, int port) {
    {
        std::lock_guard lock(mutex_);
        chatHost_ = host;
        chatPort_ = port;
    }
    rebuild();
}

void HallEndpoints::setFlag(int32_t flag, const std::string& message) {
    {
        std::lock_guard lock(mutex_);
        flag_ = flag;
        message_ = message;
    }
    rebuild();
}

void HallEndpoints::serveConfig(HttpServer& assetsHost) {
    // The folder is captured by value, so the route does not depend on this object. The file is
    // read at each request.
    assetsHost.route("GET", std::string("/config/") + kConfigFile, [root = filesRoot_](const HttpRequestRecord&) {
        auto body = readBelow(root, kConfigFile);
        return body ? HttpReply::text(*body, 200, "application/octet-stream") : HttpReply::withStatus(404, "not found");
    });
}

size_t HallEndpoints::countOf(int32_t type) const {
    size_t n = 0;
    // Messages too short for their 16-byte head are recorded as type 0, so they count under 0.
    for (const auto& m : peer_.messages())
        if (m.type == type) ++n;
    return n;
}

std::string HallEndpoints::versionReply() const {
    std::lock_guard lock(mutex_);
    // Required keys first; the feature values are the hall's plain defaults.
    nlohmann::ordered_json j;
    // The time is that of the last rebuild, not of the request.
    j["server_time"] = static_cast<int64_t>(std::time(nullptr));
    j["assets_url"] = assetsUrl_;
    j["flag"] = flag_;
    if (!message_.empty()) j["message"] = message_;
    j["service_cg"] = "0";
    j["gt_my_min"] = "0";
    j["gt_my_keep"] = "0";
    j["gt_my_level"] = 0;
    // Lobby updates up to this size go without asking the player.
    j["resSize"] = int64_t(50) << 20;
    j["use_py"] = 0;  // straight sockets: no proxy list on loopback
    // Without a chat host both chat keys are left out.
    if (!chatHost_.empty()) {
        j["chat_url"] = chatHost_;
        j["chat_port"] = chatPort_;
    }
    return j.dump();
}

void HallEndpoints::rebuild() { peer_.setReplyFor(kVersionCheckType, versionReply()); }

}  // namespace testsupport
