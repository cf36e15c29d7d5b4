#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <mutex>

#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpMsgHead.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpUpperPacker.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

namespace {

using namespace localop;

constexpr const char* kKey = "peer-hall-key-0018";

std::string unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
std::string hexOf(std::string_view bytes, const char* digits = "0123456789ABCDEF") {
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
int32_t le32At(const std::string& m, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(m[at + size_t(i)]);
    return int32_t(v);
}

// The peer checks a signed head the way the servers do: MD5 of bytes 36.. and the key.
struct HallPeer {
    std::mutex mutex;  // requests in flight together arrive on two connections
    std::vector<std::string> messages;
    std::vector<bool> signatureOk;
    HttpReply operator()(const HttpRequestRecord& r) {
        const std::string m = unhex(r.query.substr(2));
        std::lock_guard lock(mutex);
        messages.push_back(m);
        if (m.size() >= 48 && (le32At(m, 0) & 1)) {
            const std::string hashed = m.substr(36) + kKey;
            unsigned char d[16];
            unsigned int n = 0;
            EVP_Digest(hashed.data(), hashed.size(), d, &n, EVP_md5(), nullptr);
            signatureOk.push_back(m.substr(4, 32) == hexOf(std::string_view(reinterpret_cast<char*>(d), 16), "0123456789abcdef"));
        }
        return HttpReply::text(hexOf("{\"rt\":0,\"name\":\"\xE4\xBD\xA0\"}", "0123456789abcdef"));
    }
};

class GlobalHttpLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        savedKey = Bs_HttpCryptor::SignKey();
        Bs_HttpCryptor::SetSignKey(kKey);
        AppInfo::iGameId = 12;
    }
    void TearDown() override {
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        Bs_HttpCryptor::SetSignKey(savedKey);
        AppInfo::iGameId = 0;
        CHttpRequest::ResetFailCounts();
    }
    // Frames of 0.1 s until `done`, bounded in real time.
    template <class Pred>
    bool stepUntil(Pred done) {
        return waitFor([&] {
            host.step(0.1);
            return done();
        }, Ms(5000));
    }
    engine::EngineHost host;
    std::string savedKey;
};

struct Signed {
    static constexpr const char* recordName = "Signed";
    Bs_HttpMsgSignatureHead head;
    int32_t iValue = 9;
    static constexpr auto fields() { return std::tuple{field("head", &Signed::head), field("iValue", &Signed::iValue)}; }
};

struct Reply {
    std::shared_ptr<CHttpRequest> request;
    std::optional<std::string> text;
};

TEST_F(GlobalHttpLogicTest, OneInstanceOnAPersistentObjectReadyOnceItHasAMainAddress) {
    EXPECT_FALSE(Bs_GlobalHttpLogic::IsReadyForSend());
    Bs_GlobalHttpLogic* logic = Bs_GlobalHttpLogic::getInst();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(Bs_GlobalHttpLogic::getInst(), logic);
    EXPECT_EQ(logic->sceneObject()->name(), "GlobalHttpLogic");
    EXPECT_EQ(logic->getHttpClient()->GetTimeout(), 120.0f);
    EXPECT_EQ(logic->getUpperPacker()->g_iGameID, 12);
    logic->setURL2("http://second/");
    EXPECT_EQ(logic->getHttpClient()->GetSlaveHost(), "http://second/");
    EXPECT_FALSE(Bs_GlobalHttpLogic::IsReadyForSend());
    logic->setURL("http://main/");
    EXPECT_TRUE(Bs_GlobalHttpLogic::IsReadyForSend());
    EXPECT_EQ(logic->getHttpClient()->GetMainHost(), "http://main/");
}

TEST_F(GlobalHttpLogicTest, HandlerRegistryKeepsOnePerType) {
    Bs_GlobalHttpLogic* logic = Bs_GlobalHttpLogic::getInst();
    std::vector<int> calls;
    logic->clearHandler();  // empty: nothing happens
    logic->addHandler(5, [&](auto&, auto&) { calls.push_back(1); });
    logic->addHandler(5, [&](auto&, auto&) { calls.push_back(2); });
    auto req = std::make_shared<CHttpRequest>();
    logic->HandleMsg(0, 5, MsgContent(req), 0);
    EXPECT_EQ(calls, std::vector<int>{2});
    logic->dropHandler(5, [](auto&, auto&) {});  // another handler still removes the type's
    logic->HandleMsg(0, 5, MsgContent(req), 0);
    EXPECT_EQ(calls, std::vector<int>{2});
    logic->addHandler(6, [&](auto&, auto&) { calls.push_back(6); });
    logic->clearHandler();
    EXPECT_FALSE(logic->hasHandler(6));
}

TEST_F(GlobalHttpLogicTest, JsonAndSignedRecordsReachThePeerAndRepliesReachTheirHandlers) {
    HallPeer peer;
    HttpServer server;
    server.route("*", "/hall", [&](const HttpRequestRecord& r) { return peer(r); });
    Bs_GlobalHttpLogic* logic = Bs_GlobalHttpLogic::getInst();
    logic->setURL(server.url("/hall?d="));
    std::vector<Reply> replies;
    logic->addHandler(40963, [&](const auto& req, const auto& text) { replies.push_back({req, text}); });
    logic->addHandler(40977, [&](const auto& req, const auto& text) { replies.push_back({req, text}); });

    // Empty JSON: exactly the 16-byte head, 32 hex characters.
    EXPECT_EQ(logic->SendMsgJson(40977, ""), 32);
    EXPECT_EQ(logic->send(40963, XRecordRef(Signed{}), true), 2 * 52);
    ASSERT_TRUE(stepUntil([&] { return replies.size() == 2; }));
    ASSERT_EQ(peer.messages.size(), 2u);
    // Both were in flight together: the peer may have seen either first.
    if (peer.messages[0].size() != 16) std::swap(peer.messages[0], peer.messages[1]);
    const std::string& plain = peer.messages[0];
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(le32At(plain, 0), 24);
    EXPECT_EQ(le32At(plain, 4), 40977);
    const std::string& sig = peer.messages[1];
    ASSERT_EQ(sig.size(), 52u);
    EXPECT_EQ(le32At(sig, 0), 25);
    EXPECT_EQ(le32At(sig, 36), 40963);
    EXPECT_EQ(le32At(sig, 48), 9);
    EXPECT_EQ(peer.signatureOk, std::vector<bool>{true});
    for (const auto& r : replies) {
        EXPECT_EQ(r.text, "{\"rt\":0,\"name\":\"\xE4\xBD\xA0\"}");
        EXPECT_EQ(r.request->GetError(), "");
    }
    // The next plain send is unsigned again.
    EXPECT_EQ(logic->SendMsgJson(40977, "{}"), 36);
    ASSERT_TRUE(stepUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(le32At(peer.messages[2], 0), 24);
    EXPECT_EQ(peer.messages[2].substr(16), "{}");
}

TEST_F(GlobalHttpLogicTest, FailedRequestsReachTheirHandlerWithoutText) {
    HttpServer server;
    server.route("/down", HttpReply::withStatus(500));
    Bs_GlobalHttpLogic* logic = Bs_GlobalHttpLogic::getInst();
    logic->setURL(server.url("/down?d="));
    std::vector<Reply> replies;
    logic->addHandler(7, [&](const auto& req, const auto& text) { replies.push_back({req, text}); });
    logic->SendMsgJson(7, "{}");
    logic->SendMsgJson(8, "{}");  // no handler: dropped
    ASSERT_TRUE(stepUntil([&] { return replies.size() == 1 && server.requestCount() == 2; }));
    host.stepFrames(5, 0.1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].text, std::nullopt);
    EXPECT_EQ(replies[0].request->GetError(), "Exception: Error StatusCode 500");
}

TEST_F(GlobalHttpLogicTest, RoomAndProxyStepsReachItAsTheCurrentMessaging) {
    HallPeer peer;
    HttpServer server;
    server.route("*", "/hall", [&](const HttpRequestRecord& r) { return peer(r); });
    EXPECT_EQ(IHallHttpMessaging::Current(), nullptr);
    Bs_GlobalHttpLogic* logic = Bs_GlobalHttpLogic::getInst();
    ASSERT_EQ(IHallHttpMessaging::Current(), logic);
    logic->setURL(server.url("/hall?d="));
    std::vector<HallHttpReply> replies;
    IHallHttpMessaging::Current()->RegHandler(39, [&](const HallHttpReply& r) { replies.push_back(r); });
    IHallHttpMessaging::Current()->SendUnsigned(39, {1, 0, 0, 0});
    ASSERT_TRUE(stepUntil([&] { return replies.size() == 1; }));
    EXPECT_FALSE(replies[0].bError);
    EXPECT_FALSE(replies[0].bSecure);
    EXPECT_EQ(std::string(replies[0].bytes.begin(), replies[0].bytes.end()), "{\"rt\":0,\"name\":\"\xE4\xBD\xA0\"}");
    ASSERT_EQ(peer.messages.size(), 1u);
    EXPECT_EQ(peer.messages[0].size(), 20u);
    EXPECT_EQ(le32At(peer.messages[0], 0), 24);
    EXPECT_EQ(le32At(peer.messages[0], 4), 39);
    EXPECT_EQ(le32At(peer.messages[0], 16), 1);
    IHallHttpMessaging::Current()->DropHandler(39);
    EXPECT_FALSE(logic->hasHandler(39));
    engine::destroyNow(logic->sceneObject());
    EXPECT_EQ(IHallHttpMessaging::Current(), nullptr);
}

TEST(HallReplyTextTest, HexOfUtf8InEitherCase) {
    struct Fetched : IHttpSocket {
        std::string text;
        void AsyncVisit(const std::string&) override {}
        std::optional<NetBytes> SyncVisit(const std::string&) override { return std::nullopt; }
        void CancelRequest() override {}
        std::optional<std::string> getText() const override { return text; }
        std::optional<NetBytes> getBytes() const override { return std::nullopt; }
        void setHost(std::optional<std::string>) override {}
        bool isDone() const override { return true; }
        std::string getError() const override { return ""; }
    };
    struct Case {
        std::string reply;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"68656C6C6F", "hello"}, {"68656c6c6f", "hello"}, {"68656C6C6F7", "hello"},
        {"", std::nullopt},      {"6G", std::nullopt},    {"E4BDA0", "\xE4\xBD\xA0"},
    };
    for (const auto& c : cases) {
        CHttpRequest req;
        auto f = std::make_shared<Fetched>();
        f->text = c.reply;
        req.m_cWebRequest = f;
        EXPECT_EQ(Bs_GlobalHttpLogic::ReplyText(req), c.text) << c.reply;
    }
}

TEST_F(GlobalHttpLogicTest, ScriptsSendJsonAndHandleReplies) {
    HallPeer peer;
    HttpServer server;
    server.route("*", "/hall", [&](const HttpRequestRecord& r) { return peer(r); });
    registerHttpLogicBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString("logic = Bs_GlobalHttpLogic.getInst()\n"
                              "logic:setURL('" + server.url("/hall?d=") + "')\n"
                              "ready = Bs_GlobalHttpLogic.IsReadyForSend()\n"
                              "got = nil\n"
                              "logic:addHandler(41000, function(req, text) got = text; err = req:GetError() end)\n"
                              "n = logic:SendMsgJson(41000, '{\"a\":1}')\n"
                              "ts = Bs_HttpUpperPacker.GetTimeStamp()\n"));
    EXPECT_TRUE(lua->global("ready").asBool());
    EXPECT_EQ(lua->global("n").asInt(), 2 * (16 + 7));
    ASSERT_TRUE(stepUntil([&] { return !lua->global("got").isNil(); }));
    EXPECT_EQ(lua->global("got").asString(), "{\"rt\":0,\"name\":\"\xE4\xBD\xA0\"}");
    EXPECT_EQ(lua->global("err").asString(), "");
    ASSERT_EQ(peer.messages.size(), 1u);
    EXPECT_EQ(peer.messages[0].substr(16), "{\"a\":1}");
    lua->close();
}

}  // namespace
