// The device event log and the location report against a loopback hall, with
// a scripted Android side and the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Utils/LocationHelper.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/Base/HallFixture.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"

namespace {

using namespace localop;
const std::string kApi = "com.plovik.base.AndroidApi";

class DeviceReportsTest : public halltest::HallTest {
protected:
    void SetUp() override {
        CAsyncTcpClient::s_iConnectSettleMs = 0;
        CHttpRequest::ResetFailCounts();
        LogManager::getInst()->resetRates();
        side = engine::Platform::current().scripted();
        side->defineClass(kApi);
        side->setStaticResult(kApi, "GetMacAddr", std::string("dev-9"));
        side->setStaticResult(kApi, "GetSelfVersion", std::string("1.25"));
        side->setStaticResult(kApi, "GetSDExternalPath", sandbox.str());
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        Bs_AgentConf::reset();
        Bs_AgentConf::getInst()->loadFromText("[agent_info]\nagent_id=10001\n");
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::store().unload();
        engine::WallClock::setZoneOffsetMinutes(480);
        engine::WallClock::setEpochUnixMs(1709618828000);  // 2024-03-05 06:07:08 UTC
        MacEventLog::reset();
        LocationHelper::reset();
        peer.attach(server, "/hall");
        Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    }
    void TearDown() override {
        MacEventLog::reset();
        LocationHelper::reset();
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::store().unload();
        CAsyncTcpClient::s_iConnectSettleMs = 500;
        CHttpRequest::ResetFailCounts();
        AppInfo::iUserId = 0;
    }
    // Frames until the peer holds n messages, then a few more to show no others come.
    bool settle(size_t n) {
        bool ok = waitFor([&] {
            host.step(0.01);
            return peer.count() >= n;
        }, Ms(5000));
        for (int i = 0; i < 30; ++i) host.step(0.01);
        return ok && peer.count() == n;
    }
    // A run ends and the next begins: memory is gone, stored settings stay.
    void restart() {
        MacEventLog::reset();
        Utilities::KeySaver::store().unload();
    }

    engine::ScriptedPlatformSide* side = nullptr;
    HallMessagePeer peer;  // outlives the server's threads
    HttpServer server;
};

TEST_F(DeviceReportsTest, DeviceEventBodyInKeyOrderWithOneSessionPerRun) {
    MacEventLog::logger(0, 3, "extract");
    host.manualClock().advance(5);
    MacEventLog::logger(0, 4, "a\"b");
    ASSERT_TRUE(settle(2));
    auto sent = peer.messages();  // two requests may arrive in either order
    std::sort(sent.begin(), sent.end(), [](const HallMessage& a, const HallMessage& b) { return a.body < b.body; });
    EXPECT_EQ(sent[0].type, 40982);
    EXPECT_EQ(sent[0].body, R"({"mac":"dev-9","user_id":0,"agent_id":10001,"version":125,"event_type":3,)"
                            R"("event_detail":"extract","session_id":"2024-03-05 14:07:08"})");
    EXPECT_EQ(sent[1].body, R"({"mac":"dev-9","user_id":0,"agent_id":10001,"version":125,"event_type":4,)"
                            R"("event_detail":"a\"b","session_id":"2024-03-05 14:07:08"})");
}

TEST_F(DeviceReportsTest, DeviceWithoutAnIdReportsAsNull) {
    side->setStaticResult(kApi, "GetMacAddr", std::string(""));
    MacEventLog::logger(5, 1, "");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(peer.messages()[0].body.rfind(R"({"mac":"null","user_id":5,)", 0), 0u) << peer.messages()[0].body;
}

TEST_F(DeviceReportsTest, StoredOffSwitchOnlyForOne) {
    struct Case {
        int32_t flag;
        size_t sentNextRun;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.flag);
        peer.clear();
        engine::appPrefs().deleteAll();
        Utilities::KeySaver::delete_(MacEventLog::kCloseFlagKey);
        Utilities::KeySaver::flush();
        restart();
        MacEventLog::closeFlag = c.flag;
        MacEventLog::logger(0, 1, "this run");
        ASSERT_TRUE(settle(c.flag >= 1 ? 0 : 1));
        restart();
        EXPECT_EQ(int32_t(MacEventLog::closeFlag), c.flag == 1 ? 1 : 0);
        MacEventLog::logger(0, 2, "next run");
        ASSERT_TRUE(settle(c.flag >= 1 ? c.sentNextRun : 1 + c.sentNextRun));
    }
}

TEST_F(DeviceReportsTest, StoredOneReadOnceAndMemoryZeroReenablesTheRun) {
    Utilities::KeySaver::setI(MacEventLog::kCloseFlagKey, 1);
    restart();
    MacEventLog::logger(0, 1, "silenced");
    MacEventLog::closeFlag = 0;
    MacEventLog::logger(0, 2, "again");
    ASSERT_TRUE(settle(1));
    EXPECT_NE(peer.messages()[0].body.find("\"event_type\":2"), std::string::npos);
    restart();
    EXPECT_EQ(int32_t(MacEventLog::closeFlag), 1);
}

TEST_F(DeviceReportsTest, LocationReportCutTo128AndItsHandlerGoesWithTheReply) {
    AppInfo::iUserId = 77;
    LocationHelper* helper = LocationHelper::Instance();
    EXPECT_EQ(helper->sceneObject()->name(), "LocationHelper");
    helper->parseJsonInfo(R"({"state":1,"latitude":1.5,"longitude":-2.25,"country":")" + std::string(100, 'c') +
                          R"(","city":")" + std::string(50, 'y') + R"(","address":")" + std::string(48, 'a') + R"("})");
    ASSERT_EQ(LocationHelper::getLocation().size(), 128u);
    helper->sendUtUserLocationReq();
    EXPECT_TRUE(Bs_GlobalHttpLogic::getInst()->hasHandler(41225));
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(peer.messages()[0].type, 41225);
    EXPECT_EQ(peer.messages()[0].body, R"({"uid":77,"latitude":1.5,"longitude":-2.25,"location":")" +
                                           std::string(100, 'c') + "|" + std::string(27, 'y') + R"("})");
    EXPECT_TRUE(waitFor([&] {
        host.step(0.02);
        return !Bs_GlobalHttpLogic::getInst()->hasHandler(41225);
    }, Ms(5000)));
}

TEST_F(DeviceReportsTest, LocationTextsParsedUntilTheFirstFault) {
    struct Case {
        const char* text;
        int32_t state;
        double latitude;
        const char* country;
    };
    for (const Case& c : {Case{R"({"state":3,"latitude":9.5,"country":"TW"})", 3, 9.5, "TW"},
                          Case{R"({"state":4,"latitude":"north","country":"JP"})", 4, 1.0, "X"},
                          Case{"not json", 0, 1.0, "X"}, Case{"", 0, 1.0, "X"}, Case{"[1,2]", 0, 1.0, "X"}}) {
        SCOPED_TRACE(c.text);
        LocationHelper::state = 0;
        LocationHelper::latitude = 1.0;
        LocationHelper::country = "X";
        LocationHelper::Instance()->parseJsonInfo(c.text);
        EXPECT_EQ(LocationHelper::state, c.state);
        EXPECT_EQ(LocationHelper::latitude, c.latitude);
        EXPECT_EQ(LocationHelper::country, c.country);
    }
}

class LocationPollTest : public DeviceReportsTest {
protected:
    void SetUp() override {
        DeviceReportsTest::SetUp();
        side->onStatic(kApi, "GetLocationInfo", [this](const std::vector<engine::DeviceValue>&) {
            pollTimes.push_back(engine::Time::time());
            return engine::DeviceValue(std::string(R"({"state":)" + std::to_string(state) +
                                                   R"(,"latitude":25.033,"longitude":121.565,"address":"Secret Road 1"})"));
        });
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 10 + 0.5); ++i) host.step(0.1);
    }
    int state = 1;
    std::vector<float> pollTimes;
};

TEST_F(LocationPollTest, ElevenPollsTwoSecondsApartWhileTheStateStaysUp) {
    engine::log::LogCapture log;
    LocationHelper::Instance()->getLocationInfo(true);
    run(30);
    ASSERT_EQ(pollTimes.size(), 11u);
    for (size_t i = 1; i < pollTimes.size(); ++i) EXPECT_NEAR(pollTimes[i] - pollTimes[i - 1], 2.0f, 0.11f);
    EXPECT_NEAR(pollTimes[0], 2.0f, 0.11f);
    EXPECT_EQ(LocationHelper::checkTimes, 10);
    EXPECT_EQ(LocationHelper::m_iTimerId, -1);
    // The count is never reset: a new first call polls once more and stops.
    LocationHelper::Instance()->getLocationInfo(true);
    run(10);
    EXPECT_EQ(pollTimes.size(), 12u);
    EXPECT_FALSE(log.contains("25.033"));
    EXPECT_FALSE(log.contains("Secret Road"));
}

TEST_F(LocationPollTest, StateZeroAfterTheFirstPollStops) {
    state = 0;
    LocationHelper::Instance()->getLocationInfo(true);
    run(10);
    EXPECT_EQ(pollTimes.size(), 1u);
    EXPECT_EQ(LocationHelper::checkTimes, 1);
    LocationHelper::Instance()->getLocationInfo(false);  // state 0 and no first call: nothing
    run(5);
    EXPECT_EQ(pollTimes.size(), 1u);
}

TEST_F(LocationPollTest, RequestWhilePendingStartsTheWaitAgain) {
    LocationHelper::Instance()->getLocationInfo(true);
    run(1.5);
    const int32_t first = LocationHelper::m_iTimerId;
    LocationHelper::Instance()->getLocationInfo(true);
    EXPECT_NE(LocationHelper::m_iTimerId, first);
    run(1.9);
    EXPECT_TRUE(pollTimes.empty());
    run(0.2);
    ASSERT_EQ(pollTimes.size(), 1u);
    EXPECT_NEAR(pollTimes[0], 3.5f, 0.11f);
}

}  // namespace
