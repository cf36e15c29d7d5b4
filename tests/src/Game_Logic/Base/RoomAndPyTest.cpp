// The hall room step, the proxy list and the proxy connector, with a scripted
// hall messaging and loopback proxy, centre and play peers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "Game_Logic/Base/RoomPyBindings.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/RoomInfo.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "operator/FramedServer.h"
#include "operator/PayloadCipher.h"
#include "operator/ProxyServers.h"
#include "operator/Wait.h"
#include "FakeHallHttp.h"
#include "../../PexaBase5/Session/SessionFixture.h"

namespace {

using localop::Bytes;
using localop::FramedServer;
using localop::PeerActions;
using localop::ReceivedFrame;
using sessiontest::deadPort;
using sessiontest::KnownDevice;
using sessiontest::RecordingBox;
using sessiontest::Wire;
using halltest::FakeHallHttp;

const std::string kPhrase = "r00mpyph4se1";

// 96-byte room record.
Bytes room(int32_t game, int32_t type, uint16_t port) {
    return Wire(96).le32(0, uint32_t(game)).le32(4, uint32_t(type)).u8(60, 127).u8(63, 1).le32(64, port).b;
}

class TestRoomLogic : public Bs_RoomLogic {
public:
    std::vector<std::pair<RoomInfoErrCode, std::string>> done;
    void CallRoomInfoDone(RoomInfoErrCode code, const std::string& extra) override { done.emplace_back(code, extra); }
};

class PySession : public GameLogicBase {
public:
    int authOK = 0;
    int32_t GetMaxPlayers() override { return 4; }
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    bool CallWillEnterOtherRoom(int32_t, int32_t, int32_t) override { return false; }
    std::unique_ptr<ServerConnector> GenServerConnector() override { return std::make_unique<PyConnector>(); }
};

class RoomAndPy : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        host.manualClock().advance(1000.5);
        CNetSocket::s_iConnectSettleMs = 0;
        CNetSocket::s_iRetryWaitMs = 0;
        ServerConnector::s_iServerListPauseMs = 0;
        AESCrypt::SetKEY(kPhrase);
        AESCrypt::SetKeyPadByte(7);
        cipher = std::make_shared<localop::PayloadCipher>(kPhrase, 7);
        IHallHttpMessaging::SetCurrent(&http);
        CMsgBox::sharedInst().ImpMsgBox(&box);
        CPlatformAPI::sharedInst().ImpPlatformAPI(device);
        LocalizationHelper::Language = 0;
        LocalizationHelper::SetData("room-py-texts",
                                    "[0]\nlobby.msgbox.system.error=system error\nlobby.msgbox.maintainance=lobby.msgbox.maintainance\n"
                                    "base.msgbox.room.full=base.msgbox.room.full\nbase.msgbox.center.failed=base.msgbox.center.failed\n"
                                    "base.msgbox.connect.failed=base.msgbox.connect.failed\n");
        AppInfo::iGameId = 57;
        AppInfo::iRoomTypeId = 3;
        AppInfo::iUserId = 1001;
        RoomInfo::m_listRoomInfo.clear();
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_fLastGetPyTime = 0;
        Bs_PyLogic::m_funResult.reset();
        Bs_PyLogic::s_bAcceptPlainHttpList = false;
        engine::WallClock::setZoneOffsetMinutes(330);
    }
    void TearDown() override {
        IHallHttpMessaging::SetCurrent(nullptr);
        CMsgBox::sharedInst().ImpMsgBox(nullptr);
        LocalizationHelper::Clear("room-py-texts");
        RoomInfo::m_listRoomInfo.clear();
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_funResult.reset();
        engine::WallClock::useSystem();
        AppInfo::iGameId = AppInfo::iRoomTypeId = AppInfo::iUserId = 0;
        engine::log::setStderrEnabled(true);
    }
    TestRoomLogic* makeRoomLogic() { return engine::SceneObject::create("room")->add<TestRoomLogic>(); }
    HallHttpReply reply(Bytes bytes, bool secure = true) { return {false, std::move(bytes), secure}; }

    engine::EngineHost host;
    FakeHallHttp http;
    RecordingBox box;
    std::shared_ptr<KnownDevice> device = std::make_shared<KnownDevice>();
    std::shared_ptr<localop::PayloadCipher> cipher;
};

TEST_F(RoomAndPy, RoomRequestCarriesVersionZoneRoomAndProxyFlag) {
    struct Case {
        int zoneMinutes;
        const char* version;
        int32_t zone;
        const char* sentVersion;
    } cases[] = {{330, "1.2.3", 5, "123"}, {-210, "2.0", -3, "20"}, {0, "beta", 0, "0"}};
    for (const auto& c : cases) {
        engine::WallClock::setZoneOffsetMinutes(c.zoneMinutes);
        device->version = c.version;
        http.sent.clear();
        makeRoomLogic()->pickRoomInfo();
        ASSERT_EQ(http.sent.size(), 1u);
        EXPECT_EQ(http.sent[0].first, 39);
        EXPECT_EQ(http.sent[0].second,
                  Wire(28).le32(0, 57).text(4, c.sentVersion).le32(16, uint32_t(c.zone)).le32(20, 3).le32(24, 1).b);
    }
}

TEST_F(RoomAndPy, RoomRepliesFillTheCacheOrReportWhyNot) {
    CHttpBaseMsg::HttpRoomInfoDef old;
    old.iGameId = 57;
    old.iRoomTypeId = 9;
    old.iCentServerPort = 1;
    CHttpBaseMsg::HttpRoomInfoDef other;
    other.iGameId = 56;
    struct Case {
        const char* name;
        HallHttpReply reply;
        RoomInfoErrCode code;
        std::string extra;
        std::vector<std::pair<int32_t, int32_t>> cache;  // game, room type after the reply
    } cases[] = {
        {"transport", {true, {}, true}, RIEC_HTTP_FAILED, "", {{57, 9}, {56, 0}}},
        {"server error", reply(Wire(4).le32(0, 7).b), RIEC_RETURN_ERROR, "system error", {{57, 9}, {56, 0}}},
        {"count alone", reply(Wire(8).le32(4, 0).b), RIEC_OK, "", {{57, 9}, {56, 0}}},
        {"result alone", reply(Wire(4).b), RIEC_OK, "", {{57, 9}, {56, 0}}},
        {"short list", reply(Wire(8).le32(4, 2).add(room(57, 3, 1)).b), RIEC_EXCEPTION_THROWED, "", {{57, 9}, {56, 0}}},
        {"huge count", reply(Wire(8).le32(4, 0x7fffffff).add(room(57, 3, 1)).b), RIEC_EXCEPTION_THROWED, "", {{57, 9}, {56, 0}}},
        {"no result", reply(Bytes{1, 0}), RIEC_EXCEPTION_THROWED, "", {{57, 9}, {56, 0}}},
        {"repeat and new", reply(Wire(8).le32(4, 2).add(room(57, 9, 2)).add(room(57, 3, 3)).b), RIEC_OK, "",
         {{56, 0}, {57, 9}, {57, 3}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomInfo::m_listRoomInfo = {old, other};
        auto* logic = makeRoomLogic();
        logic->pickRoomInfo();
        http.deliver(39, c.reply);
        EXPECT_EQ(http.handlers.count(39), 0u);  // dropped first
        ASSERT_EQ(logic->done.size(), 1u);
        EXPECT_EQ(logic->done[0].first, c.code);
        EXPECT_EQ(logic->done[0].second, c.extra);
        std::vector<std::pair<int32_t, int32_t>> cache;
        for (const auto& r : RoomInfo::m_listRoomInfo) cache.emplace_back(r.iGameId, r.iRoomTypeId);
        EXPECT_EQ(cache, c.cache);
    }
    EXPECT_EQ(RoomInfo::GetRoomInfo(57, 9)->iCentServerPort, 2);  // the repeated room was replaced

    // A cached room is served without a request.
    http.sent.clear();
    auto* logic = makeRoomLogic();
    logic->pickRoomInfo();
    EXPECT_TRUE(http.sent.empty());
    ASSERT_EQ(logic->done.size(), 1u);
    EXPECT_EQ(logic->done[0].first, RIEC_OK);
    EXPECT_EQ(RoomInfo::GetRoomInfo(57, 4), nullptr);  // same game, other room type
}

Bytes pyList(int32_t result, int32_t counter, int32_t n, std::vector<std::pair<std::string, int32_t>> entries) {
    Wire w(12);
    w.le32(0, uint32_t(result)).le32(4, uint32_t(counter)).le32(8, uint32_t(n));
    for (auto& [ip, port] : entries) w.add(Wire(24).text(0, ip).le32(20, uint32_t(port)).b);
    return w.b;
}

TEST_F(RoomAndPy, ProxyListFetchShufflesAndEndsOnEveryOutcome) {
    Bs_PyLogic* py = Bs_PyLogic::Instance();
    struct Case {
        const char* name;
        HallHttpReply reply;
        std::vector<bool> results;
        size_t listed;
    } cases[] = {
        {"good", reply(pyList(1, 8, 3, {{"10.0.0.1", 80}, {"10.0.0.2", 81}, {"10.0.0.3", 82}})), {true}, 3},
        {"result 0", reply(pyList(0, 9, 1, {{"10.0.0.1", 80}})), {false}, 0},
        {"truncated", reply(pyList(1, 9, 3, {{"10.0.0.1", 80}, {"10.0.0.2", 81}})), {false}, 0},
        {"empty list", reply(pyList(1, 9, 0, {})), {false}, 0},
        {"no bytes", reply({}), {false}, 0},
        {"failed", {true, {}, true}, {false}, 0},
        {"plain http", reply(pyList(1, 9, 1, {{"10.0.0.1", 80}}), false), {false}, 0},
    };
    engine::Random::initState(3);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bs_PyLogic::m_listPy.clear();
        Bs_PyLogic::m_fLastGetPyTime = 0;
        http.sent.clear();
        std::vector<bool> results;
        py->Init(57, [&](bool ok) { results.push_back(ok); });
        ASSERT_EQ(http.sent.size(), 1u);
        EXPECT_EQ(http.sent[0], (std::pair<int32_t, Bytes>{41217, Wire(4).le32(0, uint32_t(py->m_iGetTimes)).b}));
        http.deliver(41217, c.reply);
        host.stepFrames(3, 0.02);  // the fetch task reports at most once
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(Bs_PyLogic::m_listPy.size(), c.listed);
    }
    EXPECT_EQ(py->m_iGetTimes, 9);  // from the last well-formed reply (the empty list)

    // The good list, shuffled, keeps every entry; entry 0 is the current proxy.
    Bs_PyLogic::m_listPy.clear();
    Bs_PyLogic::m_fLastGetPyTime = 0;
    py->GetPyList(nullptr);
    http.deliver(41217, reply(pyList(1, 8, 3, {{"10.0.0.1", 80}, {"10.0.0.2", 81}, {"10.0.0.3", 82}})));
    std::set<std::string> ips;
    for (const auto& p : Bs_PyLogic::m_listPy) ips.insert(p.szIP + ":" + std::to_string(p.iPort));
    EXPECT_EQ(ips, (std::set<std::string>{"10.0.0.1:80", "10.0.0.2:81", "10.0.0.3:82"}));
    auto first = Bs_PyLogic::GetPyInfo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first + ":" + first->second, Bs_PyLogic::m_listPy[0].szIP + ":" + std::to_string(Bs_PyLogic::m_listPy[0].iPort));
    Bs_PyLogic::PyFailed();
    EXPECT_EQ(Bs_PyLogic::m_listPy.size(), 2u);
}

TEST_F(RoomAndPy, AnEmptiedListIsFetchedAgainOnlyAfterTheCacheTime) {
    Bs_PyLogic* py = Bs_PyLogic::Instance();
    py->GetPyList(nullptr);
    http.deliver(41217, reply(pyList(1, 1, 1, {{"10.0.0.1", 80}})));
    EXPECT_FALSE(py->IsNeedGetPy());
    Bs_PyLogic::PyFailed();
    host.manualClock().advance(60);
    EXPECT_FALSE(py->IsNeedGetPy());
    http.sent.clear();
    bool answered = false;
    py->Init(0, [&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered);  // at once, no fetch
    EXPECT_TRUE(http.sent.empty());
    host.manualClock().advance(60.1);
    EXPECT_TRUE(py->IsNeedGetPy());
}

TEST(PyPort, TextThatIsNoPortGives8080) {
    struct Case {
        const char* text;
        uint16_t port;
    } cases[] = {{"3128", 3128}, {"abc", 8080}, {"70000", 8080}, {"-1", 8080}, {"", 8080}, {"80x", 8080}};
    for (const auto& c : cases) EXPECT_EQ(PyConnector::PyPort(c.text), c.port) << c.text;
}

class PyFlow : public RoomAndPy {
protected:
    void pumpUntil(const std::function<bool()>& done) {
        ASSERT_TRUE(localop::waitFor([&] {
            host.step(0.0);
            session.LoopLogic();
            return done();
        }, localop::Ms(4000)));
    }
    PySession session;
};

TEST_F(PyFlow, ConnectsThroughTheNextProxyWhenOneFails) {
    localop::ConnectProxy proxy;
    FramedServer centre, play;
    centre.useCipher(cipher);
    play.useCipher(cipher);
    centre.on(225, [&](const ReceivedFrame&) {
        Bytes body = Wire(4).le32(0, 1).add(Wire(8).u8(0, 127).u8(3, 1).le16(4, play.port()).b).b;
        return PeerActions{centre.sealed(240, body)};
    });
    const uint16_t dead = deadPort();
    Bs_PyLogic::m_listPy = {{"127.0.0.1", dead}, {"127.0.0.1", proxy.port()}};
    Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
    session.Initialise();
    session.CentServerStart("127.0.0.1", centre.port());
    pumpUntil([&] { return play.frameCount() >= 1; });
    EXPECT_EQ(play.frames()[0].type(), 225);
    ASSERT_EQ(proxy.handshakes().size(), 2u);
    EXPECT_EQ(proxy.handshakes()[0].port, centre.port());
    EXPECT_EQ(proxy.handshakes()[1].port, play.port());
    ASSERT_EQ(Bs_PyLogic::m_listPy.size(), 1u);  // the dead proxy was dropped
    EXPECT_EQ(Bs_PyLogic::m_listPy[0].iPort, proxy.port());
    EXPECT_TRUE(box.shown.empty());
}

TEST_F(PyFlow, WithNoProxyLeftEveryServerFailsAtOnce) {
    Bs_PyLogic::m_fLastGetPyTime = engine::Time::realtimeSinceStartup();  // fetched a moment ago, now empty
    session.Initialise();
    auto& conn = *session.GetConnector();
    conn.m_bCentServer = true;
    Bytes list = Wire(12).u8(0, 3).u8(1, 240).le32(8, 3).b;
    for (uint16_t p : {uint16_t(1), uint16_t(2), uint16_t(3)}) list.insert(list.end(), {127, 0, 0, 1, uint8_t(p), 0, 0, 0});
    engine::log::LogCapture logs;
    conn.HandleMsg(0, 240, MsgContent(NetBytes(list)), int32_t(list.size()));
    EXPECT_EQ(logs.count(engine::log::Level::Error, " no py to connect: connect failed!!! "), 3u);
    EXPECT_EQ(logs.count(engine::log::Level::Info, "socket connect"), 0u);
    EXPECT_EQ(box.shown, std::vector<std::string>{"base.msgbox.connect.failed"});
    EXPECT_EQ(conn.ServerSocket().GetListener(), &session);

    box.shown.clear();
    conn.HandleMsg(0, 240, MsgContent(NetBytes(Wire(12).u8(1, 240).le32(8, uint32_t(-1)).b)), 12);
    EXPECT_EQ(box.shown, std::vector<std::string>{"lobby.msgbox.maintainance"});

    PySession fresh;
    fresh.Initialise();
    EXPECT_FALSE(fresh.GetConnector()->ReconnectServerStart());
}

TEST_F(RoomAndPy, ScriptsReachTheProxyList) {
    RegisterRoomPyBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    Bs_PyLogic::m_listPy = {{"10.1.1.1", 3128}};
    ASSERT_TRUE(lua->doString(R"(
        msg = Bs_PyLogic.GET_PY_LIST_MSG
        usePy = Bs_PyLogic.Instance.m_bUsePy
        info = Bs_PyLogic.GetPyInfo()
        first, port = info[1], info[2]
    )"));
    EXPECT_EQ(lua->global("msg").asInt(), 41217);
    EXPECT_TRUE(lua->global("usePy").asBool());
    EXPECT_EQ(lua->global("first").toString(), "10.1.1.1");
    EXPECT_EQ(lua->global("port").toString(), "3128");
}

}  // namespace
