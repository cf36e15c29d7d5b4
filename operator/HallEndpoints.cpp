#include "operator/HallEndpoints.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "operator/LoopbackOperator.h"

namespace localop {

HallEndpoints::HallEndpoints(HttpServer& http, std::string filesRoot) : http_(http), filesRoot_(std::move(filesRoot)) {
    peer_.setReply("{}");
    peer_.attach(http_, kPath);
    topUp_.attach(peer_);
    ranks_.attach(peer_);
    rebuild();
}

void HallEndpoints::setAssetsUrl(const std::string& url) {
    {
        std::lock_guard lock(mutex_);
        assetsUrl_ = url;
    }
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

void HallEndpoints::setUser(int32_t userId, const std::string& token) {
    peer_.setReplyFor(kUserLoginType, loginReply(userId, token));
}

std::string HallEndpoints::loginReply(int32_t userId, const std::string& token) {
    // Every key the client's user record requires, at a new guest's values.
    const std::string name = "guest" + std::to_string(userId);
    const char* const at = "2027-01-01 00:00:00";
    nlohmann::ordered_json j;
    j["open_id"] = "";
    j["open_pass"] = "";
    j["login_type"] = 0;
    j["user_name"] = name;
    j["user_id"] = userId;
    j["token"] = token;
    j["nick_name"] = name;
    j["my"] = std::to_string(HallTopUp::kStartBalance);
    j["bk_my"] = "0";
    j["vip_type"] = 0;
    j["diamond"] = "0";
    for (const char* key : {"sex", "show_id", "flag", "share_flag", "il_count"}) j[key] = 0;
    j["il_num"] = "0";
    j["last_il_time"] = 0;
    j["first_cg_flag"] = 0;
    j["account_type"] = 0;
    j["day_balance"] = "0";
    j["allowance_count"] = 0;
    j["time_zone"] = 0;
    j["sales_p_start"] = at;
    j["sales_p_end"] = at;
    j["next_level_award"] = "0";
    j["register_date"] = at;
    j["gt_my"] = "0";
    j["gt_count"] = 0;
    j["recv_count"] = 0;
    j["last_gt"] = at;
    j["frozen_my"] = "0";
    j["vip_my"] = 0;
    j["vip_info"] = {"0", "0", "0", "0", "0", "0", at};
    return j.dump();
}

void HallEndpoints::serveConfig(HttpServer& assetsHost) {
    assetsHost.route("GET", std::string("/config/") + kConfigFile, [root = filesRoot_](const HttpRequestRecord&) {
        auto body = readBelow(root, kConfigFile);
        return body ? HttpReply::text(*body, 200, "application/octet-stream") : HttpReply::withStatus(404, "not found");
    });
}

size_t HallEndpoints::countOf(int32_t type) const {
    size_t n = 0;
    for (const auto& m : peer_.messages())
        if (m.type == type) ++n;
    return n;
}

std::string HallEndpoints::versionReply() const {
    std::lock_guard lock(mutex_);
    // Required keys first; the feature values are the hall's plain defaults.
    nlohmann::ordered_json j;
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
    if (!chatHost_.empty()) {
        j["chat_url"] = chatHost_;
        j["chat_port"] = chatPort_;
    }
    return j.dump();
}

void HallEndpoints::rebuild() { peer_.setReplyFor(kVersionCheckType, versionReply()); }

}  // namespace localop
