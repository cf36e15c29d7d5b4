#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/Bindings.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/IosAppHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Traffic.h"
#include "engine/platform/Platform.h"
#include "engine/text/Codec.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

namespace iostest {

inline constexpr const char* kKey = "iospeersignkey16";

inline std::string hexOf(std::string_view bytes) { return engine::hexEncode(engine::asBytes(bytes), engine::HexCase::Upper); }
inline std::string unhex(const std::string& hex) {
    auto bytes = engine::hexDecode(hex);
    return bytes ? std::string(engine::asText(*bytes)) : std::string();
}
inline std::string md5Hex(const std::string& data, bool upper) {
    return engine::md5Hex(data, upper ? engine::HexCase::Upper : engine::HexCase::Lower);
}

// Little-endian pieces of hand-laid records.
inline std::string le32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return s;
}
inline std::string text(const std::string& t, size_t n) {
    std::string s = t.substr(0, n);
    s.resize(n, '\0');
    return s;
}

// The lobby's HTTP service as the peer reads it: hex text after "d=", the
// message, then the upper-case MD5 of message + key. Replies are hex too.
class LobbyPeer {
public:
    LobbyPeer() {
        server.route("*", "/lobby", [this](const localop::HttpRequestRecord& r) { return serve(r); });
    }
    std::string base() const { return server.url("/lobby?d="); }
    // The reply to the next requests of this type (low 16 bits of the first field).
    void reply(int type, std::string bytes) {
        std::lock_guard lock(mutex);
        replies[type] = std::move(bytes);
    }
    // 0: answer with the reply again.
    void failWith(int type, int status) {
        std::lock_guard lock(mutex);
        if (status == 0)
            statuses.erase(type);
        else
            statuses[type] = status;
    }
    std::vector<std::string> messages(int type) {
        std::lock_guard lock(mutex);
        return received[type];
    }
    std::vector<std::string> allRaw() {
        std::lock_guard lock(mutex);
        return raw;
    }

private:
    localop::HttpReply serve(const localop::HttpRequestRecord& r) {
        std::lock_guard lock(mutex);
        raw.push_back(r.target + r.body);
        const std::string all = unhex(r.method == "POST" ? r.body.substr(2) : r.query.substr(2));
        if (all.size() < 36) return localop::HttpReply::withStatus(400);
        const std::string msg = all.substr(0, all.size() - 32);
        if (all.substr(all.size() - 32) != md5Hex(msg + kKey, true)) return localop::HttpReply::withStatus(403);
        const int type = static_cast<uint8_t>(msg[0]) | static_cast<uint8_t>(msg[1]) << 8;
        received[type].push_back(msg);
        if (auto it = statuses.find(type); it != statuses.end()) return localop::HttpReply::withStatus(it->second);
        auto it = replies.find(type);
        return localop::HttpReply::text(hexOf(it == replies.end() ? le32(0) : it->second));
    }

    std::mutex mutex;
    std::map<int, std::string> replies;
    std::map<int, int> statuses;
    std::map<int, std::vector<std::string>> received;
    std::vector<std::string> raw;

public:
    // Last, so that its threads stop before what serve() touches goes.
    localop::HttpServer server;
};

// The device side: fixed answers; the store purchase and the text message are
// recorded so that a test can replay what the platform would answer.
class FakeDevice : public IPlatformAPI {
public:
    std::string netMode = "WIFI";
    std::vector<std::pair<std::string, std::string>> callbacks;
    std::vector<std::pair<int32_t, std::string>> purchases;

    std::string GetIPv6(const std::string& h, const std::string&) override { return h; }
    int32_t GetPlatformId() override { return 5; }
    std::string GetMacAddress() override { return "AA:BB:CC:DD"; }
    std::string GetIMSI() override { return ""; }
    std::string GetCheckVersionOsTypeName() override { return "iPhone"; }
    void SetCallBack(const std::string& go, const std::string& fn) override { callbacks.emplace_back(go, fn); }
    void OpenWV(const std::string&, const std::string&, bool, const std::string&) override {}
    void SetWindowTitle(const std::string&) override {}
    uint32_t GetHWND() override { return 0; }
    void SendMsg(int32_t, uint32_t, uint32_t, uint32_t, bool) override {}
    void HideKeyboard() override {}
    void AppStoreCg(int32_t iMy, const std::string& id) override { purchases.emplace_back(iMy, id); }
    std::string GetOsVersion() override { return "17.1"; }
    std::string GetOsTypeName() override { return "phone"; }
    std::string GetOsName() override { return "ios"; }
    std::string ReadCmdline() override { return ""; }
    void UtApkByUrl(const std::string&) override {}
    void OpenBrowser(const std::string&) override {}
    std::string GetNetMode() override { return netMode; }
    std::string GetNetWorkOperator() override { return ""; }
    bool IsSDCdExist() override { return false; }
    std::string GetSDCdRootPath() override { return ""; }
    void GameShare(const std::string&, const std::string&, const std::string&, const std::string&, int32_t) override {}
    void HookWndProc() override {}
    void UnHookWndProc() override {}
    std::string GetSelfAppVersion() override { return "1.0.0"; }
};

// Every callback as one line, in order.
class Recorder : public IosAppHelperListener {
public:
    std::vector<std::string> heard;
    bool checkAnswer = true;
    bool storeAnswer = true;
    std::optional<CHttpBaseMsg::UserLoginRes> login;

    void OnRegOk() override { add("OnRegOk"); }
    void OnRegFailed(int32_t i, const std::string& s) override { add("OnRegFailed", i, s); }
    void OnRandRegOk(const std::string& u, const std::string& p) override { add("OnRandRegOk " + u + " " + p); }
    void OnRandRegFailed(int32_t i, const std::string& s) override { add("OnRandRegFailed", i, s); }
    void OnLoginOk(const CHttpBaseMsg::UserLoginRes& r) override {
        login = r;
        add("OnLoginOk " + std::to_string(r.iUserID));
    }
    void OnLoginFailed(int32_t i, const std::string& s) override { add("OnLoginFailed", i, s); }
    bool OnCheckFuzhiOk() override {
        add("OnCheckFuzhiOk");
        return checkAnswer;
    }
    void OnCheckFuzhiFailed(int32_t i, const std::string& s) override { add("OnCheckFuzhiFailed", i, s); }
    bool OnAppStoreOk(int32_t r, int32_t p, const std::string& s) override {
        add("OnAppStoreOk " + std::to_string(r) + " " + std::to_string(p) + " " + s);
        return storeAnswer;
    }
    void OnAppStoreFailed(int32_t i, const std::string& s) override { add("OnAppStoreFailed", i, s); }
    void OnFuzhiOk(int32_t r, int32_t p) override { add("OnFuzhiOk " + std::to_string(r) + " " + std::to_string(p)); }
    void OnFuzhiFailed(int32_t i, const std::string& s) override { add("OnFuzhiFailed", i, s); }
    void OnVersionDisabled(const std::string& s) override { add("OnVersionDisabled " + s); }
    void OnForceUt(const std::string& n, const std::string& u) override { add("OnForceUt " + n + " " + u); }
    void OnOptionUt(const std::string& n, const std::string& u) override { add("OnOptionUt " + n + " " + u); }
    void OnVersionOk() override { add("OnVersionOk"); }
    void OnPhoneRegSeqOk(const std::string& s) override { add("OnPhoneRegSeqOk " + s); }
    void OnPhoneRegSeqFailed(int32_t i, const std::string& s) override { add("OnPhoneRegSeqFailed", i, s); }
    void OnPhoneRegSmsSendOk() override { add("OnPhoneRegSmsSendOk"); }
    void OnPhoneRegSmsSendFailed(int32_t i) override { add("OnPhoneRegSmsSendFailed " + std::to_string(i)); }
    void OnPhoneRegOk(const std::string& u, const std::string& p) override { add("OnPhoneRegOk " + u + " " + p); }
    void OnPhoneRegFailed(int32_t i, const std::string& s) override { add("OnPhoneRegFailed", i, s); }

private:
    void add(std::string line) { heard.push_back(std::move(line)); }
    void add(const char* name, int32_t i, const std::string& s) {
        heard.push_back(std::string(name) + " " + std::to_string(i) + " " + s);
    }
};

class IosTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        engine::Platform::reset();
        engine::Platform::current().screen.setSize(1280, 720);
        registerPexaBase5Bindings();
        CAsyncTcpClient::s_iConnectSettleMs = 0;  // no settling pause on loopback
        CHttpRequest::ResetFailCounts();
        savedKey = CHttpDefCryptor::SignKey();
        CHttpDefCryptor::SetSignKey(kKey);
        device = std::make_shared<FakeDevice>();
        CPlatformAPI::sharedInst().ImpPlatformAPI(device);
        engine::Random::initState(11);
        helper = engine::SceneObject::create("IosHelper")->add<IosAppHelper>();
        helper->HttpClient()->SetMainHost(peer.base());
        helper->SetListener(&heard);
        helper->SetUserName("player1");
        helper->SetUserId(777);
        helper->SetClientVersion(1402);
        helper->SetAgentId(10003);
        host.step(0.02);
    }
    void TearDown() override {
        helper->SetListener(static_cast<IosAppHelperListener*>(nullptr));
        CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);
        CHttpDefCryptor::SetSignKey(savedKey);
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
        engine::log::setStderrEnabled(true);
    }
    // Real sockets: frames until `done`, bounded in real time. The clock waits
    // while a fetch is under way, so no request times out on the engine's
    // clock while the wall time of its fetch passes.
    bool framesUntil(const std::function<bool()>& done) {
        return localop::waitFor(
            [&] {
                if (engine::net::transfersInFlight() == 0) host.step(0.02);
                return done();
            },
            localop::Ms(10000));
    }
    bool heardCount(size_t n) {
        return framesUntil([&] { return heard.heard.size() >= n; });
    }
    // Waits until the helper's client has no request left.
    bool settled() {
        return framesUntil([&] { return helper->HttpClient()->QueuedCount() == 0; });
    }

    engine::EngineHost host;
    LobbyPeer peer;
    std::shared_ptr<FakeDevice> device;
    Recorder heard;
    IosAppHelper* helper = nullptr;
    std::string savedKey;
};

}  // namespace iostest
