/*
 * Drives the attribution reporting of AppsFlyerTrackerCallbacks with a fake kit and a stepped
 * engine host, and judges it by the recorded events, the stored keys and the log text. The
 * conversion callbacks store campaign data and send a report, which is repeated after a delay
 * until an answer with ret 0 is on record or ten re-sends are used up. The tests call the
 * callbacks directly and move game time with advance(); the last one lets the report travel to a
 * loopback HTTP server. The static hooks point into the fixture, so SetUp installs them and
 * TearDown clears them.
 */
#include "PexaBase5/AppsFlyerTrackerCallbacks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Base/BaseLibraryHooks.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

using Utilities::KeySaver;
using Cb = AppsFlyerTrackerCallbacks;

// initSDK, startSDK and sendEvent do nothing here, so conversion results come from the tests
// calling the callbacks themselves. failId makes the id lookup throw, and deepLink keeps the bound
// handler where a test can inspect or clear it.
class FakeAppsFlyerKit : public IAppsFlyerKit {
public:
    std::string id = "af-123";
    bool failId = false;
    std::function<void(const DeepLinkArgs*)> deepLink;
    std::string getAppsFlyerId() override {
        if (failId) throw std::runtime_error("kit broken");
        return id;
    }
    void initSDK(const std::string&, const std::string&, IConversionListener*) override {}
    void startSDK() override {}
    void setDeepLinkHandler(std::function<void(const DeepLinkArgs*)> h) override { deepLink = std::move(h); }
    void sendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

// One call of PlatformAPI::s_sendEventLog. The tests tell events apart by position: 12 goes with
// sending a report, for example, and 5 with giving up.
struct Event {
    int32_t position, type;
    std::string detail;
};

class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform& platform = engine::Platform::reset();
        platform.setSandbox(sandbox.path());
        platform.scripted()->defineClass("com.plovik.base.AndroidApi");
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        platform.scripted()->setStaticResult("com.plovik.base.AndroidApi", "GetMacAddr", std::string("mac-9"));
        engine::appPrefs().deleteAll();
        KeySaver::store().unload();
        // The cap lies far above the steps of at most 1 s that advance() takes.
        engine::Time::setMaximumDeltaTime(200.0f);
        setAppsFlyerKit(kit);
        agent = 10001;
        // Reads the member at call time, so a test can change agent after SetUp. The lambda holds
        // this and must not outlive the fixture.
        PlatformAPI::s_agentId = [this] { return agent; };
        PlatformAPI::s_sendEventLog = [this](int32_t pos, int32_t type, const std::string& d) {
            events.push_back({pos, type, d});
        };
        Cb::s_sendDelayConfig = nullptr;
        installBaseLibraryHooks();  // the report goes out as a hall message
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
        host.step(0.1);
    }
    void TearDown() override {
        setAppsFlyerKit(nullptr);
        PlatformAPI::s_agentId = nullptr;
        PlatformAPI::s_sendEventLog = nullptr;
        Cb::s_sendDelayConfig = nullptr;
        HallServices::reset();
        KeySaver::store().unload();
    }
    std::vector<int32_t> positions() const {
        std::vector<int32_t> out;
        for (const auto& e : events) out.push_back(e.position);
        return out;
    }
    long countOf(int32_t position) const {
        return std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.position == position; });
    }
    // Game time in frames of at most 1 s, as the app would step it.
    void advance(double seconds) {
        // The comparison is strict, so the last step is what remains, up to a full second: 29.0
        // makes 28 steps in the loop and one more of 1.0 after it.
        for (; seconds > 1.0; seconds -= 1.0) host.step(1.0);
        host.step(seconds);
    }
    // Counts the first report as well as the repeats, so after i re-sends the result is i + 1.
    long sends() const {
        return std::count_if(events.begin(), events.end(), [](const Event& e) { return e.position == 12; });
    }
    static std::shared_ptr<CHttpRequest> replyWith(const std::string& text) {
        auto req = std::make_shared<CHttpRequest>();
        req->SetResBytes(NetBytes(text.begin(), text.end()));
        return req;
    }
    // Hands an accepting answer straight to the handler, with no network involved, which stores
    // appfly_advertise_res_success as 1.
    void confirm() { Cb::getInst()->onAppFlyerAdRes(replyWith("{\"ret\":0}"), std::string("{\"ret\":0}")); }

    // Members are destroyed in reverse order, so the folder outlives the engine host declared
    // after it.
    testsupport::TempDir sandbox;
    engine::EngineHost host;
    std::shared_ptr<FakeAppsFlyerKit> kit = std::make_shared<FakeAppsFlyerKit>();
    int32_t agent = 10001;
    std::vector<Event> events;
    // Has no af_id: the tracker adds the kit's id before it stores the data.
    const std::string data = R"({"install_time":"2024-01-02 03:04:05","media_source":"ads"})";
};

TEST_F(AttributionTest, TenResendsOneDelayApartThenTimeoutEventAndTheTaskEnds) {
    Cb* cb = Cb::getInst();
    cb->onConversionDataSuccess(data);
    EXPECT_EQ(positions(), (std::vector<int32_t>{9, 12}));
    EXPECT_TRUE(cb->isResending());
    const auto stored = nlohmann::json::parse(*KeySaver::get("advertise_compaign_str"));
    EXPECT_EQ(stored["af_id"], "af-123");
    EXPECT_EQ(stored["media_source"], "ads");
    // With no delay configured the wait is 30 s. In round i the count must still be i after 29 s
    // and reach i + 1 one second later, so round 10 ends with 11 sends.
    for (int i = 1; i <= 10; ++i) {
        advance(29.0);
        EXPECT_EQ(sends(), i) << "no re-send before the delay";
        advance(1.0);
        EXPECT_EQ(sends(), i + 1);
        if (i < 10) {
            EXPECT_EQ(countOf(5), 0);
        }
    }
    // Failed answers (no hall address here) add their own events meanwhile.
    ASSERT_EQ(countOf(5), 1);
    const auto timeout = std::find_if(events.begin(), events.end(), [](const Event& e) { return e.position == 5; });
    EXPECT_EQ(timeout->detail, "mac-9 checkSendAdCompaignInfo timeout");
    EXPECT_EQ(timeout->type, 375);
    EXPECT_FALSE(cb->isResending());
    // More than three further delays pass, so a task that was still alive would show up as a
    // higher count.
    advance(100.0);
    EXPECT_EQ(sends(), 11);
}

TEST_F(AttributionTest, ConfirmationAfterTheThirdResendEndsTheTaskAtItsNextWakeUp) {
    Cb::s_sendDelayConfig = [] { return std::optional<int32_t>(5); };
    Cb* cb = Cb::getInst();
    cb->onConversionDataSuccess(data);
    // The first report and three re-sends 5 s apart make 4 sends.
    for (int i = 0; i < 3; ++i) advance(5.0);
    EXPECT_EQ(sends(), 4);
    confirm();
    EXPECT_EQ(KeySaver::getI("appfly_advertise_res_success"), 1);
    // The confirmation is just a stored flag, so the task gets one more delay in which to wake,
    // find it and end without a fifth send.
    advance(5.0);
    EXPECT_FALSE(cb->isResending());
    EXPECT_EQ(sends(), 4);
    EXPECT_EQ(countOf(5), 0);
}

TEST_F(AttributionTest, UnreadableDelaySettingIsLoggedAndTheDefaultUsed) {
    // The exception has to stay inside the tracker. It turns into a log line, and the 30 s default
    // shows in the missing re-send at 29 s and the one at 30 s.
    Cb::s_sendDelayConfig = []() -> std::optional<int32_t> { throw std::invalid_argument("not an int"); };
    engine::log::LogCapture capture;
    Cb::getInst()->onConversionDataSuccess(data);
    EXPECT_TRUE(capture.contains("AppsFlyerTrackerCallbacks.checkSendMsgTimer read config error: not an int"));
    advance(29.0);
    EXPECT_EQ(sends(), 1);
    advance(1.0);
    EXPECT_EQ(sends(), 2);
}

TEST_F(AttributionTest, StoredDataDecidesWhetherToReport) {
    // Among these rows the report is skipped just where af_id and install_time both match the
    // stored data and the flag is 1. The last row shows that the flag alone is not enough.
    struct Case {
        const char* name;
        const char* stored;  // nullptr: none
        int32_t confirmed;
        bool sends;
    } cases[] = {
        {"same data, confirmed", R"({"af_id":"af-123","install_time":"2024-01-02 03:04:05"})", 1, false},
        {"same data, not confirmed", R"({"af_id":"af-123","install_time":"2024-01-02 03:04:05"})", 0, true},
        {"other install time", R"({"af_id":"af-123","install_time":"2023-01-01 00:00:00"})", 1, true},
        {"other id", R"({"af_id":"af-999","install_time":"2024-01-02 03:04:05"})", 1, true},
        {"nothing stored", nullptr, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeySaver::delete_("advertise_compaign_str");
        if (c.stored) KeySaver::set("advertise_compaign_str", c.stored);
        KeySaver::setI("appfly_advertise_res_success", c.confirmed);
        // The rows together take half a second of game time, far below the 30 s delay, so a
        // re-send task from an earlier row cannot add to this row's count.
        events.clear();
        Cb* cb = Cb::getInst();
        cb->onConversionDataSuccess(data);
        EXPECT_EQ(sends(), c.sends ? 1 : 0);
        EXPECT_EQ(cb->isResending(), c.sends);
        // Sending a new report sets the flag back to 0; otherwise an old confirmation would end
        // the new re-send task.
        EXPECT_EQ(KeySaver::getI("appfly_advertise_res_success"), c.sends ? 0 : 1);
        EXPECT_EQ(Cb::getJsonStr(*KeySaver::get("advertise_compaign_str"), "media_source"), "ads");  // stored in every case
        host.step(0.1);
    }
}

TEST_F(AttributionTest, OtherAgentsStoreButSkipTheReportAndTheResendEndsAtOnce) {
    agent = 10004;
    Cb* cb = Cb::getInst();
    cb->onConversionDataSuccess(data);
    // Event 11 stands where a report would have logged 12.
    EXPECT_EQ(positions(), (std::vector<int32_t>{9, 11}));
    EXPECT_EQ(events.back().detail, "mac-9 skip advertise msg ch=10004");
    EXPECT_FALSE(cb->isResending());
    EXPECT_TRUE(KeySaver::get("advertise_compaign_str").has_value());
}

TEST_F(AttributionTest, BadConversionDataIsReportedAsEventTwoAndNeverLoggedInClear) {
    engine::log::LogCapture capture;
    Cb::getInst()->onConversionDataSuccess("{broken SECRET-CAMPAIGN");
    EXPECT_EQ(positions(), (std::vector<int32_t>{9, 2}));
    // The raw input is expected in the event detail, while the log line must do without it.
    EXPECT_NE(events.back().detail.find(", raw: {broken SECRET-CAMPAIGN"), std::string::npos);
    EXPECT_TRUE(capture.contains("AppsFlyerTrackerCallbacks.onConversionDataSuccess: "));
    EXPECT_FALSE(capture.contains("SECRET-CAMPAIGN"));
    EXPECT_FALSE(KeySaver::get("advertise_compaign_str").has_value());
}

TEST_F(AttributionTest, FirstFailureWithoutStoredDataReportsOnceLaterFailuresOnlyTrace) {
    Cb* cb = Cb::getInst();
    cb->onConversionDataFail("no network");
    // Event 13 traces the failure, 12 shows that a report goes out even without campaign data, and
    // 0 carries the error text. The stored on_conversion_data_fail flag marks this as done, and
    // the second failure leaves just event 13.
    EXPECT_EQ(positions(), (std::vector<int32_t>{13, 12, 0}));
    EXPECT_EQ(events[0].detail, "mac-9 conversion fail no network");
    EXPECT_EQ(events[2].detail, "mac-9 no network");
    EXPECT_EQ(KeySaver::getI("on_conversion_data_fail"), 1);
    events.clear();
    cb->onConversionDataFail("again");
    EXPECT_EQ(positions(), std::vector<int32_t>{13});
}

TEST_F(AttributionTest, StartOutcomeIsReportedOnceAndAGoodStartWatchesForTheCallback) {
    Cb* cb = Cb::getInst();
    Cb::ReportSdkStartIfReady();  // nothing marked yet
    EXPECT_TRUE(events.empty());
    cb->MarkSdkStart(true, 10003, "com.hall.app");
    Cb::ReportSdkStartIfReady();
    Cb::ReportSdkStartIfReady();
    ASSERT_EQ(positions(), std::vector<int32_t>{7});
    // The ch value is the 10003 given to MarkSdkStart, not the fixture's agent id 10001.
    EXPECT_EQ(events[0].detail, "mac-9 sdk start ok ch=10003 app=com.hall.app afId=af-123");
    EXPECT_TRUE(cb->isWatching());
    // The watch lasts 180 s: nothing new at 179 s, event 10 one second later.
    advance(179.0);
    EXPECT_EQ(events.size(), 1u);
    advance(1.0);
    ASSERT_EQ(positions(), (std::vector<int32_t>{7, 10}));
    EXPECT_EQ(events[1].detail, "mac-9 no conversion callback afId=af-123");
    EXPECT_FALSE(cb->isWatching());
}

TEST_F(AttributionTest, FailedStartSendsEventEightAndNeverWatches) {
    Cb* cb = Cb::getInst();
    // The broken id lookup must not stop the report. GetAfIdSafe turns the exception into an empty
    // string, and the event detail carries the reason given to MarkSdkStart.
    kit->failId = true;
    cb->MarkSdkStart(false, 10001, "init threw");
    Cb::ReportSdkStartIfReady();
    EXPECT_EQ(positions(), std::vector<int32_t>{8});
    EXPECT_EQ(events[0].detail, "mac-9 sdk start fail ch=10001 init threw");
    EXPECT_FALSE(cb->isWatching());
    EXPECT_EQ(Cb::GetAfIdSafe(), "");
}

TEST_F(AttributionTest, ConversionBeforeTheWatchEndsSendsNoTimeoutEvent) {
    Cb* cb = Cb::getInst();
    cb->MarkSdkStart(true, 10001, "app");
    Cb::ReportSdkStartIfReady();
    // A failure counts as a callback too, so it ends the watch. The 200 s run past the 180 s
    // limit, and the check counts event 10 alone because other events may arrive meanwhile.
    cb->onConversionDataFail("x");
    advance(200.0);
    EXPECT_EQ(countOf(10), 0);
}

TEST_F(AttributionTest, AnswerHandlingTable) {
    // The reply bytes are the same x in four rows, so the differing outcomes come from the text
    // argument. A ret other than 0 gives event 4, while text that does not parse or lacks ret
    // gives event 6.
    struct Case {
        const char* name;
        std::shared_ptr<CHttpRequest> request;
        std::optional<std::string> text;
        int32_t event;  // -1: none
        int32_t stored;
    } cases[] = {
        {"no reply", std::make_shared<CHttpRequest>(), std::nullopt, 3, 0},
        {"refused", replyWith("x"), std::string("{\"ret\":2}"), 4, 0},
        {"not json", replyWith("x"), std::string("<html>"), 6, 0},
        {"no ret", replyWith("x"), std::string("{}"), 6, 0},
        {"accepted", replyWith("x"), std::string("{\"ret\":0}"), -1, 1},
    };
    Cb* cb = Cb::getInst();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeySaver::delete_("appfly_advertise_res_success");
        events.clear();
        // Registered anew for each row, because the answer must remove the handler on failure as
        // well as on success.
        Bs_GlobalHttpLogic::getInst()->addHandler(41540, [](auto&, auto&) {});
        cb->onAppFlyerAdRes(c.request, c.text);
        EXPECT_FALSE(Bs_GlobalHttpLogic::getInst()->hasHandler(41540));
        EXPECT_EQ(positions(), c.event < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.event});
        // The key was deleted above, so a row that confirms nothing must read back 0.
        EXPECT_EQ(KeySaver::getI("appfly_advertise_res_success"), c.stored);
    }
}

TEST_F(AttributionTest, DeepLinksAreBoundOnceAndOnlyLogged) {
    Cb* cb = Cb::getInst();
    // The flag is static and may still be set from earlier use, in which case the first bind would
    // be skipped.
    Cb::s_bDeepLinkBound = false;
    cb->BindDeepLinkCallback();
    ASSERT_TRUE(kit->deepLink);
    // Emptying the kit's handler makes a second bind visible, as it would fill it again.
    kit->deepLink = nullptr;
    cb->BindDeepLinkCallback();
    EXPECT_FALSE(kit->deepLink);  // not bound twice
    engine::log::LogCapture capture;
    DeepLinkArgs args{"FOUND", "", true, std::string("room7")};
    cb->OnDeepLinkReceived(&args);
    cb->OnDeepLinkReceived(nullptr);
    EXPECT_TRUE(capture.contains(
        "AppsFlyerTrackerCallbacks.OnDeepLinkReceived status=FOUND error= isDeferred=True deep_link_value=room7"));
    EXPECT_TRUE(capture.contains("AppsFlyerTrackerCallbacks.OnDeepLinkReceived: args is null"));
}

TEST_F(AttributionTest, ReportReachesALoopbackHallWithItsKeysInOrderAndTheAnswerConfirmsIt) {
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    localop::HallMessagePeer hall;  // outlives the server's threads
    localop::HttpServer server;
    hall.setReply("{\"ret\":0}");
    hall.attach(server, "/hall");
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    Cb* cb = Cb::getInst();
    cb->onConversionDataSuccess(data);
    // Each poll steps the host one frame, so the engine side keeps running while the server
    // threads work. The 5000 ms limit is separate from the game time being stepped.
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.1);
        return KeySaver::getI("appfly_advertise_res_success") == 1;
    }, localop::Ms(5000)));
    CAsyncTcpClient::s_iConnectSettleMs = 500;
    ASSERT_EQ(hall.count(), 1u);
    const auto message = hall.messages()[0];
    EXPECT_EQ(message.type, 41540);
    // ordered_json keeps the keys in the order of the text; plain nlohmann::json would sort them
    // and hide a changed order.
    const auto report = nlohmann::ordered_json::parse(message.body);
    std::vector<std::string> keys;
    for (const auto& [k, v] : report.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"mac", "os_name", "agent_id", "version", "os_type_name", "emulator_value",
                                              "af_id", "idfa", "idfv", "compaignInfo"}));
    EXPECT_EQ(report["mac"], "mac-9");
    EXPECT_EQ(report["os_name"], "android");
    EXPECT_EQ(report["agent_id"], 10001);
    EXPECT_TRUE(report["emulator_value"].is_number());
    // compaignInfo is a string that itself holds JSON, so it needs a second parse.
    const auto campaign = nlohmann::json::parse(report["compaignInfo"].get<std::string>());
    EXPECT_EQ(campaign["af_id"], "af-123");
    EXPECT_EQ(campaign["install_time"], "2024-01-02 03:04:05");
    advance(30.0);  // confirmed: the re-send task ends without sending
    EXPECT_FALSE(cb->isResending());
    EXPECT_EQ(sends(), 1);
}

}  // namespace
