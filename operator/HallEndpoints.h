#pragma once
// The operator's hall on loopback, as the client's start-up meets it: the
// hall's message endpoint ("/hall", addressed "<url>/hall?d=") answering the
// version check with the addresses of the other local servers and taking the
// device, user and game events, the top-up desk (HallTopUp.h), the
// leaderboards (HallRanks.h), and the remote configuration
// "/config/config103.lan" next to the asset address. Other message types get
// an empty JSON object unless a reply is set for them.
//
//   HallEndpoints hall(operatorHttp, "content/operator");
//   hall.setAssetsUrl(bundles.assetsUrl());
//   hall.serveConfig(bundles.http());
//   Bs_MainConf's http_url = hall.messageUrl();
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "operator/HallMessagePeer.h"
#include "operator/HallRanks.h"
#include "operator/HallTopUp.h"
#include "operator/HttpServer.h"
#include "operator/PictureServer.h"
#include "operator/ProxyServers.h"
#include "operator/TestCertificates.h"

namespace localop {

class HallEndpoints {
public:
    static constexpr int32_t kVersionCheckType = 40963;
    static constexpr int32_t kOptionalUpdateFlag = 2;
    static constexpr int32_t kUserLoginType = 40978;
    static constexpr int32_t kProxyListType = 41217;
    static constexpr int32_t kDailyAwardType = 40980;
    // An install's ad-campaign report, answered {"ret":0}.
    static constexpr int32_t kAdCampaignType = 41540;
    // The daily lucky wheel: 8 slots, each a prize in coins. The hall answers
    // a spin with {"ret":0,"index":slot,"award":coins,"item":name,"icons":address},
    // the slots in turn from a fixed start, so that every run deals the same
    // spins; every spin also gives the bag item kWheelItem, whose icon is
    // "<icons><name>.png" among the operator's files.
    static constexpr int kWheelSlots = 8;
    static constexpr int64_t kWheelPrizes[kWheelSlots] = {500, 1000, 2000, 5000, 800, 1500, 3000, 10000};
    static constexpr const char* kWheelItem = "lucky_key";
    struct WheelSpin {
        int index = 0;
        int64_t award = 0;
    };
    std::vector<WheelSpin> wheelSpins() const;
    static constexpr const char* kPath = "/hall";
    static constexpr const char* kConfigFile = "config103.lan";

    // Routes the message endpoint on `http`; the operator's files (the remote
    // configuration) are read from `filesRoot` on each request.
    HallEndpoints(HttpServer& http, std::string filesRoot);

    // What the version check replies with.
    void setAssetsUrl(const std::string& url);
    // The chat server: its host, or a web address on it ("http://host:port/",
    // whose host the client looks up), and its port.
    void setChat(const std::string& host, int port);
    // "flag" of the reply (0: go on; 1 maintenance, 2 optional, 4 forced update).
    void setFlag(int32_t flag, const std::string& message = {});
    // A newer app the player may take now or later (flag 2): its address
    // ("ut_url"), the dialog's text and the coins promised for taking it
    // ("ut_award", above 0 to show).
    struct UpdateOffer {
        std::string url;
        std::string message;
        int64_t award = 0;
    };
    void offerUpdate(const UpdateOffer& offer);
    // Lobby updates above this many bytes ("resSize") are the player's to
    // take or refuse before they download; 50 MiB unless set.
    void askBeforeUpdatesAbove(int64_t bytes);
    // The user the login (kUserLoginType) answers with: its reply carries the
    // user record the client's login reads. Until set the login gets the
    // empty object, and the client stays a guest.
    void setUser(int32_t userId, const std::string& token);
    // The hall's clock, seconds since 1970 (UTC): the version check's
    // "server_time" reads it as it answers. Unset: the machine's wall clock.
    // Called on the server's thread.
    using Clock = std::function<int64_t()>;
    void setClock(Clock clock);
    // The login reply for a user.
    static std::string loginReply(int32_t userId, const std::string& token);
    // Starts the hall's picture server (head pictures); from then on the
    // version check gives its address as the upload address ("u_url", beside
    // "h_url"). Returns it.
    PictureServer& servePictures();
    PictureServer* pictures() { return pictures_.get(); }
    // Starts the hall's HTTP CONNECT proxy; from then on the proxy list
    // (kProxyListType) names it. Returns it.
    ConnectProxy& serveProxy();
    ConnectProxy* proxy() { return proxy_.get(); }
    // The same, shared with the rooms whose sessions come through it; null before serveProxy.
    std::shared_ptr<ConnectProxy> sharedProxy() {
        std::lock_guard lock(mutex_);
        return proxy_;
    }
    // The proxy list reply, little-endian: result 1, the fetch count 1, the
    // entry count 1, then the entry (address in 20 bytes, zero filled; port).
    static std::string proxyListReply(const std::string& ip, int32_t port);
    // The "ws_url" the remote configuration gives (set: replaces the file's).
    void setWebSocketUrl(const std::string& url);
    // Serves "/config/<kConfigFile>" on the server of the asset address, where
    // the client looks for it ("<assets>/../../../config").
    void serveConfig(HttpServer& assetsHost);

    // The chat's mask-word list (content/operator/maskword.txt), where the
    // client's main configuration names it ("maskword_url").
    static constexpr const char* kMaskWordPath = "/files/operator/maskword.txt";
    std::string maskWordUrl() const { return http_.url(kMaskWordPath); }
    // The address the client's main configuration names ("...?d=").
    std::string messageUrl() const { return http_.url(std::string(kPath) + "?d="); }
    // Also serves the message endpoint over https, with a certificate of its
    // own test authority (the client trusts it by a setting: caFile()).
    // Returns the https address ("https://127.0.0.1:<port>/hall?d=").
    std::string serveSecure();
    // The authority's PEM file; empty before serveSecure.
    std::string caFile() const { return certificates_ ? certificates_->caFile() : std::string(); }
    HallMessagePeer& messages() { return peer_; }
    HallTopUp& topUp() { return topUp_; }
    const HallTopUp& topUp() const { return topUp_; }
    HallRanks& ranks() { return ranks_; }
    const HallMessagePeer& messages() const { return peer_; }
    // Messages of one type received so far.
    size_t countOf(int32_t type) const;
    // The version-check reply as sent now.
    std::string versionReply() const;

private:
    HttpServer& http_;
    std::string filesRoot_;
    HallMessagePeer peer_;
    HallTopUp topUp_;
    HallRanks ranks_{topUp_};
    mutable std::mutex mutex_;
    std::string assetsUrl_;
    std::string chatHost_;
    int chatPort_ = 0;
    int32_t flag_ = 0;
    std::string message_;
    std::string utUrl_;
    int64_t utAward_ = 0;
    int64_t askAbove_ = int64_t(50) << 20;
    std::string webSocketUrl_;
    std::unique_ptr<PictureServer> pictures_;
    std::shared_ptr<ConnectProxy> proxy_;
    std::vector<WheelSpin> spins_;
    std::unique_ptr<TestCertificates> certificates_;
    std::unique_ptr<HttpServer> secure_;
    Clock clock_;
};

}  // namespace localop
