/*
 * Drives the app version check from the request text to its outcome: going on, an update dialog,
 * maintenance, or an error box with a retry. Most tests hand reply texts straight to the handler
 * and read the global data, the message box, the recorded steps and the kit's events. The last one
 * sends real requests to a local server that resets connections or stays silent. The handler
 * reaches the fixture through static hooks, which SetUp sets and TearDown clears.
 */
#include "Game_Logic/Lobby/HttpMsg/Lb_CheckAppVersion.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_StartupServices.h"
#include "Game_Logic/Login/Lb_UtUi.h"
#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/RawImageCache.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/Time.h"
#include "engine/net/Traffic.h"
#include "engine/platform/Platform.h"
#include "engine/text/Json.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Controls.h"
#include "src/Game_Logic/Base/HallFixture.h"
#include "operator/FramedServer.h"
#include "operator/Wait.h"

namespace {

// Keeps the events in order of arrival so that a test can look at names and values afterwards.
class RecordingKit : public DesktopAppsFlyerKit {
public:
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
};

// The smallest set of keys a reply needs besides flag. The kinds matter too: service_cg and the
// two gt_my limits are numbers written as text, while gt_my_level is a plain number.
const char* kRequired = R"("server_time":1700000000,"assets_url":"http://assets/","service_cg":"5","gt_my_min":"10","gt_my_keep":"20","gt_my_level":3)";

// Joins the required keys, the flag and raw extra members into one object. The extra text must be
// valid members without a leading comma: with "a":1 and flag 2 the reply ends in "flag":2,"a":1}.
std::string reply(const std::string& extra, int flag = 0) {
    return std::string("{") + kRequired + ",\"flag\":" + std::to_string(flag) + (extra.empty() ? "" : "," + extra) + "}";
}

class VersionCheckTest : public halltest::HallTest {
protected:
    void SetUp() override {
        engine::registerUiBindings();
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        // This text is expected again in the click event and in the request's mac key.
        side->setStaticResult("com.plovik.base.AndroidApi", "GetMacAddr", std::string("mac-v"));
        saved = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/resources");
        setAppsFlyerKit(kit);
        // A new data object per test, so that values applied by an earlier reply cannot pass for
        // defaults.
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        // This hook and recordStep capture the fixture, so they must be cleared in TearDown or
        // they would point to a destroyed object.
        Lb_CheckAppVersionHandler::onNotUtApp = [this] { ++wentOn; };
        // Both fast stop flags start at 0, so the 1 found after a reply must have come from
        // applying it.
        Slot_Main::FAST_STOP_FLAG = 0;
        Lb_StartupServices::recordStep = [this](int32_t step) { steps.push_back(step); };
        Lb_StartupServices::showUtDialog = Lb_UtUi::showDialog;
        Slot_Main_Old::FAST_STOP_FLAG = 0;
    }
    void TearDown() override {
        engine::BuiltinResources::main().setRoot(saved);
        setAppsFlyerKit(nullptr);
        Lb_CheckAppVersionHandler::onNotUtApp = nullptr;
        Lb_StartupServices::recordStep = nullptr;
        Lb_StartupServices::showUtDialog = nullptr;
        Utilities::RawImageCache::deleteFlag = false;
    }
    // Hands a reply to the handler without any network. An empty optional takes the place of a
    // request that brought no text.
    void answer(const std::optional<std::string>& text) {
        Lb_CheckAppVersionHandler::handleCheckAppVersionRes(std::make_shared<CHttpRequest>(), text);
    }
    Bs_GlobalData& data() { return *Bs_GlobalData::current(); }

    std::shared_ptr<RecordingKit> kit = std::make_shared<RecordingKit>();
    std::string saved;
    int wentOn = 0;
    std::vector<int32_t> steps;
};

// The flag is a set of bits with an order of rank. 0x01 means maintenance and beats the rest; 0x02
// is an optional update and beats 0x04, the forced one; 0x10 adds the click event whatever the
// outcome. So 0x02 | 0x04 shows the dialog with a later button, and 0x11 gives maintenance plus
// the event.
TEST_F(VersionCheckTest, FlagsDecideBetweenGoingOnUpdateDialogsAndMaintenance) {
    struct Case {
        int flag;
        int wentOn;
        bool dialog, later, maintenance, clickGame;
        int32_t step;
    } cases[] = {
        {0x00, 1, false, false, false, false, 15},
        {0x10, 1, false, false, false, true, 15},
        {0x01 | 0x02, 0, false, false, true, false, 12},
        {0x02 | 0x04, 0, true, true, false, false, 13},
        {0x04, 0, true, false, false, false, 14},
        {0x11, 0, false, false, true, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        wentOn = 0;
        box.shown.clear();
        kit->events.clear();
        steps.clear();
        // The dialog is one shared instance, so one left open by the previous case would be taken
        // for this case's result.
        if (auto* ui = Lb_UtUi::Instance()) ui->close();
        answer(reply("\"message\":\"down for a while\"", c.flag));
        EXPECT_EQ(wentOn, c.wentOn);
        Lb_UtUi* ui = Lb_UtUi::Instance();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->visible(), c.dialog);
        // The later button is compared only when a dialog is expected, as its state has no bearing
        // on a closed one.
        if (c.dialog) {
            EXPECT_EQ(ui->laterShown(), c.later);
        }
        EXPECT_EQ(!box.shown.empty(), c.maintenance);
        if (c.maintenance) {
            EXPECT_EQ(box.shown[0].msg, "down for a while");
        }
        EXPECT_EQ(!kit->events.empty(), c.clickGame);
        if (c.clickGame) {
            EXPECT_EQ(kit->events[0].second.at("mac"), "mac-v");
        }
        // The whole list is compared: step 7 comes first for each reply, then exactly one step for
        // the outcome.
        EXPECT_EQ(steps, (std::vector<int32_t>{7, c.step}));
    }
    // The later button of the optional dialog lets start-up go on.
    wentOn = 0;
    answer(reply("", 0x02));
    Lb_UtUi::Instance()->btnLater->onClick.invoke();
    EXPECT_EQ(wentOn, 1);
}

TEST_F(VersionCheckTest, ReplyValuesDefaultsAndResets) {
    // Set beforehand so that the false checked below shows a reset by a reply without del_flag,
    // not a value that was never touched.
    Utilities::RawImageCache::deleteFlag = true;
    ASSERT_TRUE(Lb_CheckAppVersionHandler::applyReply(reply(""), data()));
    EXPECT_EQ(data().sAssetsUrl, "http://assets/");
    EXPECT_EQ(data().serviceFuzhi, 5);
    EXPECT_EQ(data().gtMyMin, 10);
    EXPECT_EQ(data().gtMyKeep, 20);
    EXPECT_EQ(data().gtMyLevel, 3);
    // Without by_game_id the list holds the single entry "550", and without tricker_player_id the
    // white list holds "-1"; neither is left empty.
    ASSERT_EQ(data().byGameId.size(), 1u);
    EXPECT_EQ(data().byGameId[0], "550");
    ASSERT_EQ(data().lstTrickerWhiteList.size(), 1u);
    EXPECT_EQ(data().lstTrickerWhiteList[0], "-1");
    EXPECT_FALSE(Utilities::RawImageCache::deleteFlag);  // reset on every reply
    // A reply that does not name the fast stop flag turns it on, and the value is copied into both
    // slot classes.
    EXPECT_EQ(data().fastStopFlag, 1);
    EXPECT_EQ(Slot_Main::FAST_STOP_FLAG, 1);
    EXPECT_EQ(Slot_Main_Old::FAST_STOP_FLAG, 1);
    EXPECT_TRUE(data().bOpenFBEventTrack);
    // The reply is also kept word for word, so its text can be read again later.
    EXPECT_EQ(data().get("app_check_version_data").asString(), reply(""));

    ASSERT_TRUE(Lb_CheckAppVersionHandler::applyReply(
        reply(R"("local_flag":2,"bind_line_mys":" 3, 40 ,500","del_flag":1,"h_url":"http://head/","u_url":"http://up/",)"
              R"("gfk_value":"1,2","gfk_count":"3,4","gfk_time":60,"gfk_use_max":9,"by_game_id":"550,56","mel_flag":1,)"
              R"("tricker_player_id":"7,8","resSize":1048576,"ut_award":"2500000","cache_out":3.5,"chat_url":"10.0.0.1","chat_port":9000)"),
        data()));
    EXPECT_EQ(data().localFlag, 2);
    // Blanks around the numbers are ignored: " 3, 40 ,500" is read as 3, 40 and 500.
    ASSERT_EQ(data().bindLineMys.size(), 3u);
    EXPECT_EQ(data().bindLineMys[1], 40);
    EXPECT_TRUE(Utilities::RawImageCache::deleteFlag);
    EXPECT_EQ(data().HeadUrl, "http://head/");
    EXPECT_EQ(data().UploadHeadUrl, "http://up/");
    EXPECT_EQ(data().gfk_trans_count[1], 4);
    EXPECT_EQ(data().gfk_use_max, 9);
    EXPECT_EQ(data().byGameId[1], "56");
    EXPECT_EQ(MacEventLog::closeFlag, 1);
    EXPECT_EQ(data().lstTrickerWhiteList[1], "8");
    EXPECT_EQ(data().resCheckSize, 1048576);
    // The award comes as text and is stored as a number, unlike resSize, which is a number in the
    // reply already.
    EXPECT_EQ(data().utAward, 2500000);
    EXPECT_FLOAT_EQ(Bs_PyLogic::m_fPyConnectTimeOut, 3.5f);
    EXPECT_EQ(data().ChatIP, "10.0.0.1");
    EXPECT_EQ(data().ChatPORT, 9000);
    // TearDown does not touch this static flag, so the test puts it back itself.
    MacEventLog::closeFlag = 0;
}

TEST_F(VersionCheckTest, MissingRequiredKeyOrWrongKindIsNoContentWithRetry) {
    // Each text breaks one rule. In the second, the two reply("") calls build equal texts, so the
    // offset found in one holds for the other, and the three characters "5" with their quotes
    // become a bare 5. In the gfk case the list "1,x" has an entry that is no number. "[1,2]"
    // parses, but is not an object.
    const std::string bad[] = {
        R"({"assets_url":"x","flag":0,"service_cg":"5","gt_my_min":"1","gt_my_keep":"2","gt_my_level":3})",  // no server_time
        reply("").replace(reply("").find("\"5\""), 3, "5"),  // service_cg as a number
        reply("\"h_url\":\"http://head/\""),                  // h_url without u_url
        reply("\"gfk_value\":\"1,x\",\"gfk_count\":\"1\",\"gfk_time\":1,\"gfk_use_max\":1"),
        "[1,2]",
        "not json",
    };
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        // Fresh data for each text, so the empty assets address below shows that this reply wrote
        // nothing, even where the fault lies in a late key.
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        box.shown.clear();
        answer(text);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].msg, LocalizationHelper::GetTip("lobby.msgbox.app.check.error"));
        EXPECT_EQ(data().sAssetsUrl, "");  // nothing half applied
        EXPECT_EQ(wentOn, 0);
        // The list grows over the loop, so only its last entry is compared.
        EXPECT_EQ(steps.back(), 6);
    }
    box.shown.clear();
    // No text at all is treated like a bad reply: the same single box, with a retry.
    answer(std::nullopt);
    ASSERT_EQ(box.shown.size(), 1u);
    // OK sends the check again, with its handler registered again.
    EXPECT_FALSE(Bs_GlobalHttpLogic::getInst()->hasHandler(40963));
    // answer() calls the handler directly and registers nothing, so the registration seen after OK
    // comes from the new check.
    box.pressOk();
    EXPECT_TRUE(Bs_GlobalHttpLogic::getInst()->hasHandler(40963));
}

TEST_F(VersionCheckTest, UpdateAddressGoesToTheBrowserOrTheStore) {
    auto* side = engine::Platform::current().scripted();
    std::vector<std::string> opened;
    side->onStatic("com.plovik.base.AndroidApi", "OpenBrowser", [&](const std::vector<engine::DeviceValue>& a) {
        opened.push_back("browser " + std::get<std::string>(a.at(0)));
        return engine::DeviceValue();
    });
    side->onStatic("com.plovik.base.AndroidApi", "OpenGP", [&](const std::vector<engine::DeviceValue>& a) {
        opened.push_back("store " + std::get<std::string>(a.at(0)));
        return engine::DeviceValue();
    });
    data().sAppUtUrl = "https://get.example/app.apk";
    Lb_CheckAppVersionHandler::onUtApp();
    data().sAppUtUrl = "com.example.app";
    Lb_CheckAppVersionHandler::onUtApp();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "browser https://get.example/app.apk");
    // Just the start of the text is compared, so the exact argument given to the store is left
    // open.
    EXPECT_EQ(opened[1].rfind("store ", 0), 0u);
}

TEST_F(VersionCheckTest, RequestCarriesTheSixteenKeysInOrder) {
    const auto j = engine::Json::parse(Lb_CheckAppVersionHandler::buildRequest());
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    // Comparing vectors fixes the order as well as the set of keys: a key added, dropped or moved
    // fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"mac", "os_name", "agent_id", "version", "is_wifi", "with_appopen",
                                              "os_type_name", "os_version", "country_code", "emulator_value", "af_id",
                                              "gaid", "android_id", "idfa", "idfv", "compaignInfo"}));
    EXPECT_EQ(j["mac"], "mac-v");
    EXPECT_EQ(j["with_appopen"], 1);
    // For the agent id only the kind is checked, not the value.
    EXPECT_TRUE(j["agent_id"].is_number());
}

// The check against a hall that is there but does not serve it: the box with
// its retry comes once the request has failed, and its OK asks again.
TEST_F(VersionCheckTest, AHallThatResetsOrNeverAnswersGivesTheRetryBox) {
    // The two ways a hall can fail to serve, each with the longest time the box may take. A reset
    // is noticed quickly, hence 5 seconds; silence has to run through two full time-outs, with 2
    // seconds to spare.
    struct Case {
        const char* name;
        localop::PeerActions onConnect;
        double mostSeconds;  // of the engine's clock before the box
    } cases[] = {
        {"every connection reset", {localop::PeerAction::reset()}, 5.0},
        // Two tries of the hall's request time-out, on the main and the second address.
        {"never an answer", {localop::PeerAction::wait(localop::Ms(600000))},
         2.0 * Bs_GlobalHttpLogic::kTimeOutSeconds + 2.0},
    };
    // A static setting shared by the process, put back to 500 after the loop.
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        localop::FramedServer hall;
        hall.onConnect(c.onConnect);
        CHttpRequest::ResetFailCounts();
        Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst();
        const std::string url = "http://127.0.0.1:" + std::to_string(hall.port()) + "/hall?";
        http->setURL(url);
        // Main and second address lead to the same server, so the second try meets the same
        // behaviour as the first.
        http->setURL2(url);
        box.shown.clear();
        steps.clear();
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        Lb_CheckAppVersionHandler::checkAppVersion();
        // Two clocks are at work: the case's limit counts engine time, which moves by 0.1 per
        // step, while the 20000 ms bound the real wait. The condition also ends when the engine's
        // limit is passed, so it is the box check after it that fails if no box came.
        ASSERT_TRUE(localop::waitFor(
            [&] {
                // The clock waits while a fetch is in the network's hands (the
                // hall has not taken it in yet, or reset it and the client has
                // not seen the end): no request times out on the engine's clock
                // before the hall has had its say.
                if (engine::net::transfersInFlight() <= hall.openCount()) host.step(0.1);
                return !box.shown.empty() || engine::Time::realtimeSinceStartupAsDouble() - start > c.mostSeconds;
            },
            localop::Ms(20000)));
        ASSERT_EQ(box.messages(), std::vector<std::string>{LocalizationHelper::GetTip("lobby.msgbox.app.check.error")});
        // The same two steps as for an unreadable reply: 7 when the result is handled, then 6 for
        // the error.
        EXPECT_EQ(steps, (std::vector<int32_t>{7, 6}));
        EXPECT_EQ(wentOn, 0);
        // OK asks the hall again.
        const size_t before = hall.acceptedCount();
        // The count of accepted connections was taken just before, so any growth can only come
        // from the retry.
        box.pressOk();
        EXPECT_TRUE(localop::waitFor([&] {
            host.step(0.1);
            return hall.acceptedCount() > before;
        }));
        // The retry is still under way at this point. Its handler and the addresses are removed
        // and ten more steps are run before the server goes out of scope, so that it does not
        // reach into the next case.
        http->clearHandler();
        http->setURL("");
        http->setURL2("");
        for (int i = 0; i < 10; ++i) host.step(0.1);
    }
    CAsyncTcpClient::s_iConnectSettleMs = 500;
}

}  // namespace
