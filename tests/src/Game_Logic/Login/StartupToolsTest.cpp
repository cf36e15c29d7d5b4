/*
 * Checks the static helpers of Bs_Tools used around login: size texts, taking the host out of a
 * URL, and sending attribution events. The event test puts two recording doubles into the
 * process-wide kit and Facebook slots, calls the helpers, then reads back what each double
 * received. Because those slots, the user id and the current global data outlive a test, the event
 * test empties them again at its end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/AppsFlyerKit.h"
#include "engine/core/Log.h"

namespace {

// Sizes below 1024 are written as whole bytes; larger ones are divided by 1024 per unit and
// written with two decimals, so 1536 gives 1536 / 1024 = "1.50K". T is the largest unit, which is
// why 2048 T stays "2048.00T" and does not move up.
TEST(StartupTools, FileSizeTexts) {
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {{0, "0B"}, {1023, "1023B"}, {1024, "1.00K"}, {1536, "1.50K"}, {1048576, "1.00M"},
                 {5 * 1073741824LL, "5.00G"}, {3 * 1099511627776LL, "3.00T"}, {2048 * 1099511627776LL, "2048.00T"}};
    for (const auto& c : cases) EXPECT_EQ(Bs_Tools::GetFileSize(c.bytes), c.text) << c.bytes;
}

TEST(StartupTools, HostLookupOfAnAddress) {
    // The scheme, port, path and query are dropped here, and the user part before the @ in the
    // next case, so just the host remains.
    EXPECT_EQ(Bs_Tools::parseUrl("http://127.0.0.1:8080/a/b?x=1"), "127.0.0.1");
    EXPECT_EQ(Bs_Tools::parseUrl("https://user@127.0.0.2/"), "127.0.0.2");
    // The capture has to exist before the failing call, since it is that call which writes the log
    // line. A URL without a host gives an empty text and does not throw.
    engine::log::LogCapture capture;
    EXPECT_EQ(Bs_Tools::parseUrl("http:///nohost"), "");
    EXPECT_TRUE(capture.contains("parse url error: "));
}

class RecordingKit : public DesktopAppsFlyerKit {
public:
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
};

class RecordingFb : public Bs_FbSdk {
public:
    std::vector<std::pair<std::string, FbParams>> events;
    bool isInitialized() override { return true; }
    void init(std::function<void()> done) override { done(); }
    bool isLoggedIn() override { return false; }
    std::string currentAccessToken() override { return {}; }
    std::string currentAuthenticationToken() override { return {}; }
    std::optional<FbProfile> currentProfile() override { return std::nullopt; }
    void logInWithReadPermissions(const std::vector<std::string>&, std::function<void(const FbLoginResult&)>) override {}
    void logOut() override {}
    void shareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                   std::function<void(const FbShareResult&)>) override {}
    std::string graphApiVersion() override { return "v1"; }
    void api(const std::string&, const std::string&, const FbParams&, std::function<void(const FbGraphResult&)>) override {}
    void logAppEvent(const std::string& name, std::optional<float>, const FbParams& params) override {
        events.emplace_back(name, params);
    }
    void logPurchase(float, const std::string&, const FbParams&) override {}
};

TEST(StartupTools, AttributionEventsGoToTheKitAndFacebookByTheirPrefix) {
    auto kit = std::make_shared<RecordingKit>();
    auto fb = std::make_shared<RecordingFb>();
    setAppsFlyerKit(kit);
    Bs_FbSdk::install(fb);
    Bs_GlobalData::current()->bOpenFBEventTrack = true;  // the social events' switch
    AppInfo::iUserId = 4711;
    // A name with neither prefix goes to both receivers, with af_ or fb_ put in front. The number
    // 5 arrives as the text "5", as event values are string maps.
    Bs_Tools::appsFlyerEvent("click_game", R"({"mac":"m1","n":5})");
    Bs_Tools::appsFlyerEvent("af_purchase", R"({"v":"1"})");
    Bs_Tools::appsFlyerEvent("fb_share", R"({"w":"2"})");
    // An array is valid JSON but not an object of values, so neither receiver gets this event.
    Bs_Tools::appsFlyerEvent("bad", "[1]");
    Bs_Tools::LogAppflyerEvent("register_account", {{"way", "guest"}});
    // Of the five calls, click_game and register_account reach both sides, af_purchase the kit
    // alone and fb_share Facebook alone: three events each.
    ASSERT_EQ(kit->events.size(), 3u);
    EXPECT_EQ(kit->events[0].first, "af_click_game");
    EXPECT_EQ(kit->events[0].second.at("mac"), "m1");
    EXPECT_EQ(kit->events[0].second.at("n"), "5");
    EXPECT_EQ(kit->events[1].first, "af_purchase");
    EXPECT_EQ(kit->events[2].first, "af_register_account");
    ASSERT_EQ(fb->events.size(), 3u);
    EXPECT_EQ(fb->events[0].first, "fb_click_game");
    EXPECT_EQ(fb->events[1].first, "fb_share");
    // Registration has its own Facebook name, and its one parameter carries the user id 4711, not
    // the "guest" that was passed as the way.
    EXPECT_EQ(fb->events[2].first, "fb_mobile_complete_registration");
    EXPECT_EQ(fb->events[2].second, (FbParams{{"fb_registration_method", "4711"}}));

    // With the switch off the social side hears nothing; the kit still does.
    Bs_GlobalData::current()->bOpenFBEventTrack = false;
    Bs_Tools::LogAppflyerEvent("enter_game", {});
    EXPECT_EQ(kit->events.size(), 4u);
    EXPECT_EQ(fb->events.size(), 3u);
    AppInfo::iUserId = 0;
    Bs_GlobalData::setCurrent(nullptr);
    setAppsFlyerKit(nullptr);
    Bs_FbSdk::install(nullptr);
}

}  // namespace
