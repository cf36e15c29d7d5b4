#include "PexaBase5/GameRecorders/GameRecorder.h"

#include <gtest/gtest.h>

#include <mutex>

#include "FakeRecorderSender.h"
#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

using namespace testsupport;
using namespace localop;
using namespace Utilities;
using Bytes = std::vector<uint8_t>;

void le32(Bytes& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

using recordertest::FakeSender;

RecordGameStateResDef resOf(int32_t rt, std::array<int32_t, 8> now) {
    RecordGameStateResDef r;
    r.iRt = rt;
    r.iNowState.assign(now);
    return r;
}

class GameRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();  // log lines are asserted
        engine::Platform::reset().setSandbox(sandbox.path());
        engine::appPrefs().deleteAll();
        rec.setHttpSender(&sender);
        rec.setAgentId(1121);
        rec.setVersion(3.01f);
        rec.setMac("AA:BB");
        rec.setUserName("player");
    }
    void TearDown() override { engine::Platform::reset(); }
    TempDir sandbox{"recorder"};
    FakeSender sender;
    GameRecorder rec;
};

TEST_F(GameRecorderTest, RiseSendsTheWholeDeviceArrayAndNoRiseSendsNothing) {
    rec.setGameId(57);
    EXPECT_TRUE(rec.recordByMac(STATE_FIELD2, 4));
    EXPECT_TRUE(rec.recordByMac(STATE_FIELD0, 7));
    EXPECT_FALSE(rec.recordByMac(STATE_FIELD0, 5));
    EXPECT_FALSE(rec.recordByMac(STATE_FIELD0, 7));
    EXPECT_FALSE(rec.recordByMac(STATE_MAX, 9));  // no such state
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[1].first, 41104);
    Bytes want;
    for (int32_t v : {0, 0, 0, 0, 57, 1121, 301, 7, 0, 4, 0, 0, 0, 0, 0}) le32(want, v);
    for (char c : std::string("AA:BB")) want.push_back(uint8_t(c));
    want.resize(want.size() + 35, 0);
    EXPECT_EQ(sender.sent[1].second, want);
    EXPECT_EQ(rec.getRecordOfMac(STATE_FIELD0), 7);
    EXPECT_FALSE(engine::appPrefs().hasKey("_rmac_57_0"));  // only a reply stores
}

TEST_F(GameRecorderTest, UserRiseCarriesUserNameAndPlatformType) {
    struct Case {
        const char* platform;
        int32_t type;
    };
    for (const Case& c : {Case{"windows", 0}, Case{"android", 1}}) {
        SCOPED_TRACE(c.platform);
        engine::Platform::current().app.platform = c.platform;
        sender.sent.clear();
        rec.setUserId(1234);  // fresh caches
        ASSERT_TRUE(rec.recordByUserId(STATE_FIELD1, 3));
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].first, 41105);
        Bytes want;
        for (int32_t v : {0, 0, 0, 0, 0, 1234, 1121, 301, 0, 3, 0, 0, 0, 0, 0, 0}) le32(want, v);
        for (char ch : std::string("player")) want.push_back(uint8_t(ch));
        want.resize(want.size() + 10, 0);
        le32(want, c.type);
        EXPECT_EQ(sender.sent[0].second, want);
        engine::appPrefs().deleteAll();
    }
}

TEST_F(GameRecorderTest, ConfirmedReplyStoresTheServerValuesAndARejectedOneReloads) {
    EXPECT_TRUE(rec.recordByMac(STATE_FIELD0, 9));
    sender.reply(41104, resOf(0, {3, 0, 0, 0, 0, 0, 0, 2}));  // the server's values win, even lower
    EXPECT_EQ(engine::appPrefs().getInt("_rmac_0_0"), 3);
    EXPECT_EQ(engine::appPrefs().getInt("_rmac_0_7"), 2);
    EXPECT_FALSE(rec.recordByMac(STATE_FIELD0, 3));

    EXPECT_TRUE(rec.recordByMac(STATE_FIELD0, 8));
    for (auto reply : {std::optional(resOf(1, {99, 99, 99, 99, 99, 99, 99, 99})), std::optional<RecordGameStateResDef>()}) {
        sender.reply(41104, reply);
        EXPECT_EQ(rec.getRecordOfMac(STATE_FIELD0), 3);  // back to the confirmed value
        EXPECT_EQ(engine::appPrefs().getInt("_rmac_0_0"), 3);
    }

    rec.setUserId(1234);
    rec.setGameId(57);
    EXPECT_TRUE(rec.recordByUserId(STATE_FIELD0, 4));
    sender.reply(41105, resOf(0, {4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(engine::appPrefs().getInt("_ruid_1234_57_0"), 4);
}

TEST_F(GameRecorderTest, IdsAndVersion) {
    EXPECT_EQ(rec.m_iVersion, 301);
    EXPECT_TRUE(rec.recordByMac(STATE_FIELD0, 2));
    engine::log::LogCapture log;
    rec.setGameId(0);  // unchanged: caches kept
    EXPECT_TRUE(log.contains("GameStatusRecorder: game_id = 0"));
    EXPECT_TRUE(rec.m_iTmpMacState.has_value());
    rec.setGameId(57);
    EXPECT_FALSE(rec.m_iTmpMacState.has_value());
    EXPECT_EQ(rec.macKey(3), "_rmac_57_3");
    rec.setUserId(1234);
    EXPECT_EQ(rec.userKey(0), "_ruid_1234_57_0");

    GameRecorder alone;
    EXPECT_TRUE(alone.recordByMac(STATE_FIELD0, 1));
    EXPECT_TRUE(log.contains("_sendToServer failed: call setHttpSender first!"));
}

TEST(GameRecorderAdapterHandlers, DropRemovesOnlyTheHandlerGiven) {
    engine::EngineHost host;
    auto* adapter = GameRecorderAdapter::sharedInst();
    int calls = 0;
    auto first = makeHttpHandler([&](const std::optional<RecordGameStateResDef>&) { ++calls; });
    auto other = makeHttpHandler([](const std::optional<RecordGameStateResDef>&) {});
    adapter->addHandler(7, first);
    adapter->dropHandler(7, other);
    EXPECT_EQ(adapter->m_httpMsgHandler.count(7), 1u);
    adapter->HandleMsg(0, 7, MsgContent(), 0);
    EXPECT_EQ(calls, 1);
    adapter->dropHandler(7, first);  // the first handler can be dropped
    EXPECT_EQ(adapter->m_httpMsgHandler.count(7), 0u);
}

TEST(GameRecorderAdapterLoopback, RiseTravelsAndTheReplyIsStored) {
    TempDir sandbox{"recorder_net"};
    engine::Platform::reset().setSandbox(sandbox.path());
    engine::appPrefs().deleteAll();
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    CHttpRequest::ResetFailCounts();
    installBaseLibraryHooks();  // the adapter's client speaks the hall's message codec
    {
        engine::EngineHost host;
        HallMessagePeer peer;  // outlives the server's threads
        HttpServer server;
        peer.attach(server, "/rec");
        Bytes reply;  // accepted; the server keeps 5 in state 0
        for (int32_t v : {0, 5, 0, 0, 0, 0, 0, 0, 0}) le32(reply, v);
        peer.setReply(std::string(reply.begin(), reply.end()));
        GameRecorderAdapter* adapter = GameRecorderAdapter::sharedInst();
        EXPECT_TRUE(adapter->m_bReleaseMode);
        adapter->setReleaseUrl(server.url("/rec?d="));
        GameRecorder* rec = GameRecorderAdapter::getRecorder();
        rec->setMac("dev");
        ASSERT_TRUE(rec->recordByMac(STATE_FIELD0, 5));
        ASSERT_TRUE(waitFor([&] {
            host.step(0.25);
            return engine::appPrefs().getInt("_rmac_0_0") == 5;
        }, Ms(5000)));
        const std::vector<HallMessage> sent = peer.messages();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, 41104);
        ASSERT_EQ(sent[0].body.size(), 84u);
        EXPECT_EQ(sent[0].body.substr(44, 3), "dev");
        EXPECT_FALSE(rec->recordByMac(STATE_FIELD0, 5));
    }
    CAsyncTcpClient::s_iConnectSettleMs = 500;
    CHttpRequest::ResetFailCounts();
    HallServices::reset();
    engine::Platform::reset();
}

}  // namespace
