#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <any>
#include <mutex>

#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CHttpClient.h"
#include "PexaBase5/CHttpDefCryptor.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"
#include "engine/net/HttpClient.h"
#include "operator/HttpServer.h"
#include "operator/TestCertificates.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

constexpr const char* kKey = "peerkeyforsignin";

// The peer's own reading of the wire: hex digits, then the message, then 32
// signature characters that must be the upper-case MD5 of message + key.
std::string unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
std::string hexOf(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
std::string md5Upper(const std::string& data) {
    unsigned char d[16];
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), d, &n, EVP_md5(), nullptr);
    return hexOf(std::string_view(reinterpret_cast<char*>(d), 16));
}

struct Peer {
    std::mutex mutex;
    std::vector<std::string> messages;  // verified messages
    HttpReply operator()(const HttpRequestRecord& r) {
        std::lock_guard lock(mutex);
        const std::string hex = r.method == "POST" ? r.body.substr(2) : r.query.substr(2);
        const std::string all = unhex(hex);
        if (all.size() < 32) return HttpReply::withStatus(400);
        const std::string msg = all.substr(0, all.size() - 32);
        if (all.substr(all.size() - 32) != md5Upper(msg + kKey)) return HttpReply::withStatus(403);
        messages.push_back(msg);
        return HttpReply::text(hexOf("ok"));
    }
};

struct Listener : IMsgListener {
    std::vector<std::shared_ptr<CHttpRequest>> got;
    bool HandleMsg(int32_t, int32_t, const MsgContent& c, int32_t) override {
        got.push_back(std::any_cast<std::shared_ptr<CHttpRequest>>(c));
        return true;
    }
};

class HttpClientLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        saved = CHttpDefCryptor::SignKey();
        CHttpDefCryptor::SetSignKey(kKey);
    }
    void TearDown() override {
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpDefCryptor::SetSignKey(saved);
        CHttpRequest::ResetFailCounts();
        engine::net::HttpClient::setExtraCaFile("");
    }
    bool pumpUntil(CHttpClient& client, size_t n, Listener& l) {
        return waitFor([&] {
            client.PumpMsg();
            return l.got.size() >= n;
        }, Ms(5000));
    }
    engine::EngineHost host;
    std::string saved;
};

TEST_F(HttpClientLoopbackTest, SignedRecordReachesThePeerAndTheReplyComesBackDecoded) {
    Peer peer;
    HttpServer server;
    server.route("*", "/base", [&](const HttpRequestRecord& r) { return peer(r); });
    CHttpClient client;
    Listener listener;
    client.SetListener(&listener);
    client.SetMainHost(server.url("/base?d="));
    client.DefCryptor()->EnableCrypt(true);
    client.DefCryptor()->SetGameID(291);
    CHttpBaseMsg::RoomInfoMsgDef rec;
    rec.iReqGameID = 7;
    rec.szOsName = "linux";
    ASSERT_GT(client.Send(39, XRecordRef(rec)), 0);
    ASSERT_TRUE(pumpUntil(client, 1, listener));
    EXPECT_EQ(listener.got[0]->GetError(), "");
    EXPECT_EQ(listener.got[0]->GetResBytes(), (NetBytes{'o', 'k'}));
    ASSERT_EQ(peer.messages.size(), 1u);
    const std::string& m = peer.messages[0];
    ASSERT_EQ(m.size(), 20u);
    EXPECT_EQ(m.substr(0, 8), std::string("\x27\x00\x23\x01\x07\x00\x00\x00", 8));
    EXPECT_EQ(m.substr(8, 5), "linux");
}

TEST_F(HttpClientLoopbackTest, DeadMainAddressFallsBackToTheBackupInTheMainHostsName) {
    Peer peer;
    HttpServer backup;
    backup.route("*", "/b", [&](const HttpRequestRecord& r) { return peer(r); });
    HttpServer dead;
    const std::string deadUrl = dead.url("/m?d=");
    dead.stop();
    CHttpClient client;
    Listener listener;
    client.SetListener(&listener);
    client.SetMainHost("http://localhost:" + deadUrl.substr(deadUrl.rfind(':') + 1));
    client.SetSlaveHost(backup.url("/b?d="));
    client.DefCryptor()->EnableCrypt(true);
    ASSERT_GT(client.SendRaw(5, NetBytes{5, 0, 0, 0}), 0);
    ASSERT_TRUE(pumpUntil(client, 1, listener));
    EXPECT_EQ(listener.got[0]->GetError(), "");
    auto reqs = backup.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].header("Host"), "localhost");
    EXPECT_EQ(CHttpRequest::s_iMainUrlFailCount, 1);
}

TEST_F(HttpClientLoopbackTest, SecureMainAddressUsesTheCheckedFetcherWithAFormBody) {
    TestCertificates certs;
    Peer peer;
    HttpServer server(&certs);
    server.route("*", "/s", [&](const HttpRequestRecord& r) { return peer(r); });
    engine::net::HttpClient::setExtraCaFile(certs.caFile());
    CHttpClient client;
    Listener listener;
    client.SetListener(&listener);
    client.SetMainHost(server.url("/s?d="));
    client.DefCryptor()->EnableCrypt(true);
    ASSERT_GT(client.SendRaw(8, NetBytes{8, 0, 0, 0}), 0);
    ASSERT_TRUE(pumpUntil(client, 1, listener));
    EXPECT_EQ(listener.got[0]->GetError(), "");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(peer.messages.size(), 1u);
}

TEST_F(HttpClientLoopbackTest, ScriptsBuildAndQueueThroughTheBoundClient) {
    RegisterNetBindings();  // the client's base, INetClient
    RegisterHttpBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString("c = CHttpClient()\n"
                              "c:SetMainHost('http://127.0.0.1:1/x?d=')\n"
                              "c:SetTimeout(5)\n"
                              "n = c:SendRaw(3, '\\3\\0\\0\\0')\n"
                              "host = c:GetMainHost()\n"
                              "rec = CHttpErrorRes()\n"
                              "rec.iResult = 2\n"
                              "size = #XConvert.ToByte(rec)\n"
                              "fails = CHttpRequest.s_iMainUrlFailThreshold\n"));
    EXPECT_EQ(lua->global("n").asInt(), 8);
    EXPECT_EQ(lua->global("host").asString(), "http://127.0.0.1:1/x?d=");
    EXPECT_EQ(lua->global("size").asInt(), 132);
    EXPECT_EQ(lua->global("fails").asInt(), 3);
    lua->close();
}

}  // namespace
