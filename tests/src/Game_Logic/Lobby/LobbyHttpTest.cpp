/*
 * Checks the byte layouts of the lobby's HTTP records, the text of its JSON event bodies, and the
 * delivery of events to a local HTTP server. Record tests build the expected bytes by hand and
 * compare them with the encoder's result. Send tests point the message client at the local server,
 * step the host until the peer holds the expected number of messages, then read their type, head
 * and body. Facts, ids, addresses and hooks are shared static state, so they are set before
 * sending and put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_HttpCryptor.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgRecords.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/Lb_GameEventInfo.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "Game_Logic/Lobby/Lb_RecordSth.h"
#include "Game_Logic/Login/HallStartup.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/GameRecorders/GameRecorder.h"
#include "PexaBase5/GameRecorders/GameRecorderAdapter.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"
#include "support/TempDir.h"

namespace {

using namespace localop;
using Bytes = std::vector<uint8_t>;

// Little-endian 32-bit words and raw text, as the layouts put them.
void le32(Bytes& b, int32_t v) {
    // The cast to unsigned comes first so that negative values shift as plain bits: -1 gives FF FF
    // FF FF, 291 gives 23 01 00 00.
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
void text(Bytes& b, std::string_view s, size_t width) {
    // Counts bytes, not characters, and adds no terminator: a text as long as the width fills the
    // field completely, a shorter one is padded with zeros.
    for (size_t i = 0; i < width; ++i) b.push_back(i < s.size() ? uint8_t(s[i]) : 0);
}
// A failed conversion is reported here and returns an empty vector, so the caller's comparison
// fails as well instead of reading a result that isn't there.
template <class T>
Bytes encode(const T& rec) {
    auto r = XConvert::ToByte(rec);
    EXPECT_TRUE(r) << r.error();
    return r ? Bytes(r->begin(), r->end()) : Bytes{};
}

// Fixed answers let the JSON bodies be compared literally. They replace functions in a shared
// object, so a fixture that calls this must reset the facts when it ends.
void installFacts() {
    Lb_HttpFacts& f = Lb_HttpFacts::current();
    f.userId = [] { return 1001; };
    f.agentId = [] { return 7; };
    f.appVerNum = [] { return 125; };
    f.appVersion = [] { return std::string("1.25"); };
    f.deviceId = [] { return std::string("dev-1"); };
    f.osName = [] { return std::string("android"); };
    f.countryCode = [] { return std::string("TW"); };
    f.deviceLanguage = [] { return std::string("zh"); };
    f.deviceBrand = [] { return std::string("brand"); };
    f.deviceModel = [] { return std::string("model"); };
    f.emulatorValue = [] { return 2; };
}

TEST(LobbyHttpRecords, GameStateRequestsMatchTheirLayouts) {
    Lb_TraceGameStateMacReq mac;
    mac.pMsgHead = Bs_HttpMsgHead{2, Lb_HttpMsgId::FOREST_MAC_GAME_STATE, 3, 4};
    mac.iGameID = 12;
    mac.iAgentID = 7;
    mac.iVerNum = 125;
    mac.iState = {1, 2, 3, 4, 5, 6, 7, -1};
    Lb_SetText(mac.cMac, "dev-1");
    Bytes want;
    // Four head words, game, agent, version and eight states make 15 words; with the 40-byte text
    // the record is 100 bytes.
    for (int32_t v : {2, 41104, 3, 4, 12, 7, 125, 1, 2, 3, 4, 5, 6, 7, -1}) le32(want, v);
    text(want, "dev-1", 40);
    EXPECT_EQ(encode(mac), want);

    Lb_TraceGameStateUserReq user;
    // Only the type is set; the other three head words are expected as zeros.
    user.pMsgHead.iMsgType = Lb_HttpMsgId::FOREST_USER_GAME_STATE;
    user.iGameID = 12;
    user.iUserID = 1001;
    user.iAgentID = 7;
    user.iVerNum = 125;
    user.iState = {8, 7, 6, 5, 4, 3, 2, 1};
    Lb_SetText(user.szUserName, "abcdefghijklmnopqrs");  // 19 bytes into 16
    user.iPlatformType = 1;
    want.clear();
    // Unlike the mac record, the user id stands between game and agent, and a platform word
    // follows the name: 16 words + 16 bytes + 1 word = 84 bytes.
    for (int32_t v : {0, 41105, 0, 0, 12, 1001, 7, 125, 8, 7, 6, 5, 4, 3, 2, 1}) le32(want, v);
    text(want, "abcdefghijklmnop", 16);
    le32(want, 1);
    EXPECT_EQ(encode(user), want);

    Bytes reply;
    // The reply has no message head: the result word comes first, then eight states, so
    // iNowState[7] is the ninth word, 80.
    for (int32_t v : {0, 10, 20, 30, 40, 50, 60, 70, 80}) le32(reply, v);
    auto res = XConvert::ToObject<Lb_TraceGameStateRes>(reply);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->iRt, 0);
    EXPECT_EQ(res->iNowState[7], 80);
}

TEST(LobbyHttpRecords, FixedWidthTextsAreCutAtACharacterAndZeroFilled) {
    const std::string han = "\xE4\xB8\xAD";  // 3 bytes
    std::string twentyTwoHan;
    for (int i = 0; i < 22; ++i) twentyTwoHan += han;  // 66 bytes
    struct Case {
        std::string name, sent;
    };
    // 70 letters lose six. The 22 three-byte characters take 66 bytes, so 21 of them fill 63 and
    // the 64th byte stays zero.
    const std::vector<Case> cases = {
        {std::string(70, 'n'), std::string(64, 'n')},
        {"ten bytes!", "ten bytes!"},
        {twentyTwoHan, twentyTwoHan.substr(0, 63)},  // the 22nd character would not fit whole
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // A new record for each case, so bytes of a longer name can't linger behind a shorter one.
        Lb_DailyLoginConfReq req;
        req.iUserID = 5;
        Lb_SetText(req.szUserName, c.name);
        req.iVersionNum = 125;
        req.iAgentID = 7;
        req.iLoginType = 2;
        Bytes want;
        for (int32_t v : {0, 0, 0, 0, 5}) le32(want, v);
        text(want, c.sent, 64);
        for (int32_t v : {125, 7, 2}) le32(want, v);
        EXPECT_EQ(encode(req), want);
    }
}

// The free-coins and spirit-configuration asks share one layout.
template <class T>
class LobbyUserVersionReqTest : public ::testing::Test {};
using UserVersionReqs = ::testing::Types<Lb_GetFreeMyReq, Lb_SpiritConfig>;
TYPED_TEST_SUITE(LobbyUserVersionReqTest, UserVersionReqs);

TYPED_TEST(LobbyUserVersionReqTest, HeadUserTokenVersionInOrder) {
    TypeParam req;
    // One type number serves both records, because the encoder writes the head as given and
    // doesn't derive it from the record's type.
    req.pMsgHead = Bs_HttpMsgHead{2, 41000, 3, 4};
    req.iUserID = 1001;
    Lb_SetText(req.szUserToken, "tok-1");
    req.iVersion = 125;
    Bytes want;
    for (int32_t v : {2, 41000, 3, 4, 1001}) le32(want, v);
    text(want, "tok-1", 20);
    le32(want, 125);
    EXPECT_EQ(encode(req), want);
}

// Guards against turning one record into an alias of the other: the layout test above would still
// pass, but the names would no longer differ.
TEST(LobbyHttpRecords, UserVersionReqsKeepTheirOwnNames) {
    EXPECT_STREQ(Lb_GetFreeMyReq::recordName, "Lb_GetFreeMyReq");
    EXPECT_STREQ(Lb_SpiritConfig::recordName, "Lb_SpiritConfig");
    EXPECT_FALSE((std::is_same_v<Lb_GetFreeMyReq, Lb_SpiritConfig>));
}

TEST(LobbyHttpRecords, WebKeyBytesAreTheSigningKeyBuiltOnce) {
    const std::string saved = Bs_HttpCryptor::SignKey();
    Bs_HttpCryptor::SetSignKey("abcdefghijklmnopqr");
    // This call has to be the one that builds the bytes, so it follows SetSignKey; a later change
    // of the signing key leaves them as they are.
    Lb_HttpMsgId::GetWebKeyBytes();
    EXPECT_TRUE(Lb_HttpMsgId::webKeyBuilt());
    EXPECT_EQ(std::string(Lb_HttpMsgId::m_szWebMd5Key.begin(), Lb_HttpMsgId::m_szWebMd5Key.end()), "abcdefghijklmnopqr");
    Bs_HttpCryptor::SetSignKey("zzzzzzzzzzzzzzzzzz");
    Lb_HttpMsgId::GetWebKeyBytes();  // kept
    EXPECT_EQ(Lb_HttpMsgId::m_szWebMd5Key[0], 'a');
    // The signing key is static, so the saved one goes back for the tests that follow.
    Bs_HttpCryptor::SetSignKey(saved);
}

class LobbyJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->resetRates();  // log lines are asserted
        installFacts();
        AppInfo::iUserId = 1001;
    }
    void TearDown() override {
        Lb_HttpFacts::reset();
        AppInfo::iUserId = 0;
    }
};

TEST_F(LobbyJsonTest, BodiesKeepTheirKeyOrderAndKinds) {
    EXPECT_EQ(Lb_EventLog::buildEventJson(3, 374, "a==b"),
              R"({"user_id":1001,"agent_id":7,"version":125,"event_pos":3,"event_type":374,"event_detail":"a==b"})");
    // An empty order stays in the body as an empty string instead of being dropped, and the amount
    // is written as a number without quotes.
    EXPECT_EQ(Lb_GameEventInfo::buildJson("click_game", "", 0.5),
              R"({"aid":7,"uid":1001,"mac":"dev-1","eventName":"click_game","ilOrder":"","ilAmount":0.5,)"
              R"("languageName":"Traditional_Chinese","platformName":"android","countryCode":"TW",)"
              R"("deviceLanguage":"zh","deviceBrand":"brand","deviceModel":"model","version":"1.25","emulator_value":2})");
    // The user id here is the argument, 42, not the 1001 from the facts; the quote inside the
    // detail is escaped.
    EXPECT_EQ(Lb_RecordSth::buildJson(42, 9, "x\"y"),
              R"({"user_id":42,"agent_id":7,"version":125,"mac":"dev-1","record_type":9,"record_detail":"x\"y"})");
    // Broken UTF-8 from a script travels replaced, never throws.
    EXPECT_EQ(Lb_EventLog::buildEventJson(0, 1, "\xE4\xB8"),
              "{\"user_id\":1001,\"agent_id\":7,\"version\":125,\"event_pos\":0,\"event_type\":1,\"event_detail\":\"\xEF\xBF\xBD\"}");
}

class LobbyEventSendTest : public LobbyJsonTest {
protected:
    void SetUp() override {
        LobbyJsonTest::SetUp();
        // No settle delay in these tests; TearDown puts back 500 because the value is static and
        // outlives the fixture.
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        // Far enough in the past that the five-second window is open even while the clock still
        // reads near zero.
        Lb_EventLog::s_fLastLuaClosedLog = -100.0;
        peer.attach(server, "/hall");
    }
    void TearDown() override {
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
        AppInfo::iGameId = 0;
        LobbyJsonTest::TearDown();
    }
    // Frames until the peer holds n messages, then a few more to show no others come.
    bool settle(size_t n) {
        // Sending progresses with the host's frames, so the wait has to step them itself. The
        // final comparison is exact: an extra message fails the test just as a missing one does.
        bool ok = waitFor([&] {
            host.step(0.01);
            return peer.count() >= n;
        }, Ms(5000));
        for (int i = 0; i < 30; ++i) host.step(0.01);
        return ok && peer.count() == n;
    }
    // Members are destroyed in reverse order, so the server goes first, then the peer, and the
    // host last.
    engine::EngineHost host;
    HallMessagePeer peer;  // outlives the server's threads
    HttpServer server;
};

TEST_F(LobbyEventSendTest, EventReachesTheHallAsType40977) {
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    Lb_EventLog::sendEventLog(1, 100, "0:2:30");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(peer.messages()[0].type, 40977);
    EXPECT_EQ(peer.messages()[0].body,
              R"({"user_id":1001,"agent_id":7,"version":125,"event_pos":1,"event_type":100,"event_detail":"0:2:30"})");
}

TEST_F(LobbyEventSendTest, LuaClosedReportsAreHeldBackForFiveSeconds) {
    struct Case {
        double gap;
        size_t sent;
    };
    // At 259200 s a float can only move in steps of 1/64 s, so a time kept as float could blur the
    // exact 5.0 tested below.
    host.manualClock().advance(3 * 86400.0);  // long enough for float seconds to lose the boundary
    // The boundary is inclusive: after 4.9 s the second report is dropped, after exactly 5.0 s it
    // is sent.
    for (const Case& c : {Case{4.9, 1}, Case{5.0, 2}}) {
        SCOPED_TRACE(c.gap);
        peer.clear();
        Lb_EventLog::s_fLastLuaClosedLog = -100.0;
        // A refused report must not start the window, otherwise the first real one below would be
        // held back.
        Lb_EventLog::sendLuaClosedCallbackLog();  // not ready: no address yet, the window stays
        EXPECT_EQ(Lb_EventLog::s_fLastLuaClosedLog, -100.0);
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
        AppInfo::iGameId = 550;
        Lb_EventLog::sendLuaClosedCallbackLog();
        host.manualClock().advance(c.gap);
        Lb_EventLog::sendLuaClosedCallbackLog();
        ASSERT_TRUE(settle(c.sent));
        const HallMessage first = peer.messages()[0];
        EXPECT_EQ(first.type, 40977);
        // The detail joins the current game id and the active scene's name with a bar.
        EXPECT_NE(first.body.find("\"event_type\":391,\"event_detail\":\"550|" +
                                               engine::Scenes::activeName() + "\""),
                  std::string::npos)
            << first.body;
        // Dropping the client's object also drops its address, so the next case starts out not
        // ready again.
        engine::destroyNow(Bs_GlobalHttpLogic::getInst()->sceneObject());
    }
}

TEST_F(LobbyEventSendTest, CallIntoAClosedScriptStateIsReportedAndTheHallReporterIsThisLog) {
    Lb_EventLog::installAsHallReporter();
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString("function late() end"));
    // The reference has to be taken while the state is open; it is then kept past close() to
    // provoke the late call.
    engine::lua::FunctionRef late = lua->function("late");
    ASSERT_TRUE(late);
    lua->close();
    lua->callRef(late, {});  // ignored, and reported
    lua->callRef(late, {});  // within 5 s: not again
    // Goes through the services hook with another event type, so the window for closed-state
    // reports doesn't hold it back. Together with the one report that makes two messages.
    HallServices::sendEventLog(4, 389, "page close");
    ASSERT_TRUE(settle(2));
    std::vector<HallMessage> sent = peer.messages();
    // Arrival order isn't relied on. The bodies are equal up to event_pos, so sorting by text puts
    // position 0 before position 4.
    std::sort(sent.begin(), sent.end(), [](const HallMessage& a, const HallMessage& b) { return a.body < b.body; });
    EXPECT_NE(sent[0].body.find("\"event_pos\":0,\"event_type\":391,"), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[1].body.find("\"event_pos\":4,\"event_type\":389,\"event_detail\":\"page close\""), std::string::npos)
        << sent[1].body;
    // Both hooks are global; left installed, they would carry this test's reporting into later
    // ones.
    engine::lua::setClosedStateHook({});
    HallServices::sendEventLog = nullptr;
}

// With the hall's own hooks, entering a game reaches every hall head: the
// hall's client and the game-progress recorder's carry the game's id (twice
// the id in the head's first word) and the records name it in their body.
TEST_F(LobbyEventSendTest, AfterEnteringAGameHallHeadsAndProgressRecordsCarryItsId) {
    testsupport::TempDir sandbox{"hall_wiring"};
    // The temporary sandbox goes in before the prefs are cleared and the hooks installed, so this
    // test starts from its own empty storage.
    engine::Platform::reset().setSandbox(sandbox.path());
    engine::appPrefs().deleteAll();
    installHallHooks();
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    // The recorder has its own address; with both pointing at the same peer, the heads of both
    // clients can be compared in one loop.
    Utilities::GameRecorderAdapter::sharedInst()->setReleaseUrl(server.url("/hall?d="));
    Utilities::GameRecorder* rec = Utilities::GameRecorderAdapter::getRecorder();
    ASSERT_NE(rec, nullptr);
    rec->setMac("dev");
    rec->setUserId(1001);

    // The id changes before the three sends below, as their heads are expected to carry the game
    // being entered.
    Bs_GameLoader::changeGameId(291);
    Lb_EventLog::sendEventLog(1, 100, "x");
    EXPECT_TRUE(HallServices::recordByMac(Utilities::STATE_FIELD0, 5));
    EXPECT_TRUE(HallServices::recordByUserId(Utilities::STATE_FIELD0, 6));
    ASSERT_TRUE(settle(3));

    Bytes head291;
    // 2 * 291 = 582, which is 46 02 00 00 on the wire.
    le32(head291, 2 * 291);
    std::vector<int32_t> types;
    for (const HallMessage& m : peer.messages()) {
        SCOPED_TRACE(m.type);
        types.push_back(m.type);
        EXPECT_EQ(Bytes(m.head.begin(), m.head.begin() + 4), head291);
        // The event's body is JSON and carries no game id. The two progress records are binary,
        // and their body begins with the game word that follows the head.
        if (m.type != 40977) {
            ASSERT_GE(m.body.size(), 4u);
            EXPECT_EQ(Bytes(m.body.begin(), m.body.begin() + 4), (Bytes{0x23, 0x01, 0, 0}));  // iGameID 291
        }
    }
    // Two clients send independently, so the types are sorted before they are compared.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int32_t>{40977, 41104, 41105}));
    // The recorder's object, the hooks and the platform are shared beyond this test, so they are
    // released here while the host still exists.
    engine::destroyNow(Utilities::GameRecorderAdapter::sharedInst()->sceneObject());
    HallServices::reset();
    engine::Platform::reset();
}

}  // namespace
