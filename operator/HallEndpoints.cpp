/*
 * Answers the hall's messages by registering replies with peer_, which looks them up by message
 * type. The setters store their values under mutex_, and versionReply builds its JSON from them at
 * each request, so a change shows in the next version check. The login and proxy list replies are
 * instead fixed strings, handed to the peer when setUser or serveProxy runs. The optional picture,
 * proxy and https servers are started on first request and then kept.
 */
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
    peer_.answerFor(kDailyAwardType, [this](const HallMessage&) {
        std::lock_guard lock(mutex_);
        // The spins so far choose the slot, so this comes before the push_back. The slots run 5,
        // 0, 3, 6, 1, 4, 7, 2 and repeat; as 3 and 8 share no factor, eight spins visit every slot
        // once. The first spin awards 1500.
        const int index = int((3 * spins_.size() + 5) % kWheelSlots);
        spins_.push_back({index, kWheelPrizes[index]});
        nlohmann::ordered_json j;
        j["ret"] = 0;
        j["index"] = index;
        j["award"] = kWheelPrizes[index];
        // The prize's bag item, and where the hall keeps the bag items' icons.
        j["item"] = kWheelItem;
        j["icons"] = http_.url("/files/operator/bag_icon/");
        return j.dump();
    });
    // The hall takes every ad-campaign report of an install.
    peer_.setReplyFor(kAdCampaignType, R"({"ret":0})");
    // Built as it is asked for, so that "server_time" is the hall's time of the answer.
    peer_.answerFor(kVersionCheckType, [this](const HallMessage&) { return versionReply(); });
}

void HallEndpoints::setAssetsUrl(const std::string& url) {
    std::lock_guard lock(mutex_);
    assetsUrl_ = url;
}

void HallEndpoints::setChat(const std::string& host, int port) {
    std::lock_guard lock(mutex_);
    chatHost_ = host;
    chatPort_ = port;
}

void HallEndpoints::setFlag(int32_t flag, const std::string& message) {
    std::lock_guard lock(mutex_);
    flag_ = flag;
    message_ = message;
}

void HallEndpoints::askBeforeUpdatesAbove(int64_t bytes) {
    std::lock_guard lock(mutex_);
    askAbove_ = bytes;
}

void HallEndpoints::offerUpdate(const UpdateOffer& offer) {
    std::lock_guard lock(mutex_);
    // Shares flag_ and message_ with setFlag, so whichever is called later decides both.
    flag_ = kOptionalUpdateFlag;
    message_ = offer.message;
    utUrl_ = offer.url;
    utAward_ = offer.award;
}

void HallEndpoints::setClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

void HallEndpoints::setUser(int32_t userId, const std::string& token) {
    // The reply is built once, here, and the same user and token go to the top-up desk so that the
    // two agree.
    peer_.setReplyFor(kUserLoginType, loginReply(userId, token));
    topUp_.setToken(userId, token);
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
    // The starting balance as a string; this static method has no desk to ask for a current one.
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
    // Seven strings in braces become a JSON array, with the date last.
    j["vip_info"] = {"0", "0", "0", "0", "0", "0", at};
    return j.dump();
}

std::string HallEndpoints::serveSecure() {
    if (!secure_) {
        // The server is given a pointer to the certificates, so they are made first; being
        // declared before secure_, they are also destroyed after it.
        certificates_ = std::make_unique<TestCertificates>();
        secure_ = std::make_unique<HttpServer>(certificates_.get());
        // The same peer serves both addresses, so messages from either land in one record and get
        // the same replies.
        peer_.attach(*secure_, kPath);
    }
    return secure_->url(std::string(kPath) + "?d=");
}

ConnectProxy& HallEndpoints::serveProxy() {
    std::lock_guard lock(mutex_);
    if (!proxy_) {
        proxy_ = std::make_shared<ConnectProxy>();
        peer_.setReplyFor(kProxyListType, proxyListReply("127.0.0.1", proxy_->port()));
    }
    return *proxy_;
}

std::string HallEndpoints::proxyListReply(const std::string& ip, int32_t port) {
    std::string out;
    const auto le32 = [&out](int32_t v) {
        // Lowest byte first: 8080 (0x1F90) goes out as 90 1F 00 00. The unsigned cast keeps the
        // shift from spreading a sign bit.
        for (int i = 0; i < 4; ++i) out += char((uint32_t(v) >> (8 * i)) & 0xFF);
    };
    le32(1);
    le32(1);
    le32(1);
    std::string address = ip.substr(0, 20);
    address.resize(20, '\0');
    out += address;
    le32(port);
    return out;
}

PictureServer& HallEndpoints::servePictures() {
    std::lock_guard lock(mutex_);
    if (!pictures_) pictures_ = std::make_unique<PictureServer>("0");
    return *pictures_;
}

void HallEndpoints::setWebSocketUrl(const std::string& url) {
    std::lock_guard lock(mutex_);
    webSocketUrl_ = url;
}

void HallEndpoints::serveConfig(HttpServer& assetsHost) {
    // The route keeps `this`, so assetsHost must not serve it once this object is gone.
    assetsHost.route("GET", std::string("/config/") + kConfigFile, [this](const HttpRequestRecord&) {
        auto body = readBelow(filesRoot_, kConfigFile);
        if (!body) return HttpReply::withStatus(404, "not found");
        std::string ws;
        {
            // Copied out so that parsing and writing the JSON happen without the lock.
            std::lock_guard lock(mutex_);
            ws = webSocketUrl_;
        }
        if (!ws.empty()) {
            // The file stays as written when it is no JSON object: the client reports it.
            auto j = nlohmann::ordered_json::parse(*body, nullptr, false);
            // With exceptions turned off, a failed parse gives a discarded value, which is no
            // object either. The ordered type keeps the file's key order; an existing ws_url is
            // replaced in place, a new one goes last.
            if (j.is_object()) {
                j["ws_url"] = ws;
                *body = j.dump(2);
            }
        }
        return HttpReply::text(*body, 200, "application/octet-stream");
    });
}

std::vector<HallEndpoints::WheelSpin> HallEndpoints::wheelSpins() const {
    std::lock_guard lock(mutex_);
    return spins_;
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
    // The clock runs with mutex_ held, so it must not call back into a method here that locks it,
    // such as setClock or wheelSpins.
    j["server_time"] = clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr));
    j["assets_url"] = assetsUrl_;
    j["flag"] = flag_;
    if (!message_.empty()) j["message"] = message_;
    if (!utUrl_.empty()) j["ut_url"] = utUrl_;
    // Sent as a string, and left out when the award is 0 or less.
    if (utAward_ > 0) j["ut_award"] = std::to_string(utAward_);
    j["service_cg"] = "0";
    j["gt_my_min"] = "0";
    j["gt_my_keep"] = "0";
    j["gt_my_level"] = 0;
    // Lobby updates up to this size go without asking the player.
    j["resSize"] = askAbove_;
    j["use_py"] = 0;  // straight sockets: no proxy list on loopback
    if (pictures_) {
        // The head pictures lie with the operator's files.
        j["h_url"] = http_.url("/files/operator/heads/");
        j["u_url"] = pictures_->url();
    }
    // The host decides for both keys: a port set without a host is not sent.
    if (!chatHost_.empty()) {
        j["chat_url"] = chatHost_;
        j["chat_port"] = chatPort_;
    }
    return j.dump();
}

}  // namespace localop
