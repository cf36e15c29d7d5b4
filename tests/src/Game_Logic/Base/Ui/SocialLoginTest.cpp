/*
 * Checks the hall's login, profile, event, purchase and sharing code against a scripted kit, and
 * its graph requests against a local HTTP server. A call from the helper lands in RecordingKit,
 * which notes it and, for start, login and graph requests, holds the callback; the test then sets
 * the kit's state and fires that callback to play the answer. Global data, services and static
 * flags are shared by the code under test, so SetUp renews them for each case. Captured logs show
 * that outcomes are written while tokens and personal data are not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_FBHelper.h"
#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/assets/Asset.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "operator/HttpServer.h"
#include "support/TempDir.h"
#include "operator/Wait.h"

namespace {

// Records what the hall asks of the kit; answers as the test scripts it.
class RecordingKit : public Bs_FbSdk {
public:
    // Holds short tags in call order, such as "login:public_profile" or "logout". Plain state
    // queries leave no tag, so an empty list proves that a cached login opened nothing.
    std::vector<std::string> calls;
    // init does not raise this flag and a login does not raise loggedIn. The test sets them before
    // it fires the held callback.
    bool initialized = false;
    bool loggedIn = false;
    // Contains the word "secret", as do the raw replies used below, so one log search catches a
    // leak of either.
    std::string token = "EAAB-secret-token";
    std::optional<FbProfile> profile;
    // One slot per kind of request: a new request overwrites the callback held before it.
    std::function<void(const FbLoginResult&)> pendingLogin;
    std::function<void()> pendingInit;
    std::string lastQuery;
    FbParams lastForm;
    std::function<void(const FbGraphResult&)> pendingGraph;
    // Event name and parameters only; logAppEvent drops the optional value.
    std::vector<std::pair<std::string, FbParams>> events;
    std::vector<std::pair<float, FbParams>> purchases;

    bool isInitialized() override { return initialized; }
    void init(std::function<void()> done) override {
        calls.push_back("init");
        pendingInit = std::move(done);
    }
    bool isLoggedIn() override { return loggedIn; }
    std::string currentAccessToken() override { return token; }
    std::string currentAuthenticationToken() override { return "auth-" + token; }
    std::optional<FbProfile> currentProfile() override { return profile; }
    void logInWithReadPermissions(const std::vector<std::string>& perms,
                                  std::function<void(const FbLoginResult&)> done) override {
        std::string joined;
        // Joined without a separator, so several permissions would run together in the tag.
        for (const auto& p : perms) joined += p;
        calls.push_back("login:" + joined);
        pendingLogin = std::move(done);
    }
    void logOut() override { calls.push_back("logout"); }
    void shareLink(const std::string& link, const std::string&, const std::string&, const std::string&,
                   std::function<void(const FbShareResult&)> done) override {
        calls.push_back("share:" + link);
        // Unlike login and graph requests, sharing is answered inside the call, as a success with
        // an empty post id.
        done(FbShareResult{false, "", ""});
    }
    std::string graphApiVersion() override { return "v17.0"; }
    void api(const std::string& query, const std::string& method, const FbParams& form,
             std::function<void(const FbGraphResult&)> done) override {
        calls.push_back("api:" + method);
        lastQuery = query;
        lastForm = form;
        pendingGraph = std::move(done);
    }
    void logAppEvent(const std::string& name, std::optional<float>, const FbParams& params) override {
        events.emplace_back(name, params);
    }
    void logPurchase(float amount, const std::string&, const FbParams& params) override {
        purchases.emplace_back(amount, params);
    }
    // Plays the reply to the open graph request. A request must have been made first, since
    // calling an empty std::function throws.
    void answerGraph(std::string raw, bool error = false, std::string text = {}) {
        FbGraphResult r;
        r.hasError = error;
        r.error = std::move(text);
        r.rawResult = std::move(raw);
        // Moved out before the call, so a callback that starts another request can fill the slot
        // without replacing the function that is running.
        auto done = std::move(pendingGraph);
        done(r);
    }
};

class SocialLoginTest : public ::testing::Test {
protected:
    // The services are reset before the kit goes in. The new global data brings a new profile
    // object and leaves event tracking off, which the event test relies on. The debug flag and the
    // open name are statics that would otherwise carry over from the case before.
    void SetUp() override {
        registerHallPresentationBindings();
        registerUtilsBindings();
        engine::Platform::reset().setSandbox(sandbox.path());
        HallServices::reset();
        Bs_FbSdk::install(kit);
        Bs_GlobalData::setCurrent(std::make_shared<Bs_GlobalData>());
        Bs_Tools::isDebugBuild = false;
        AppInfo::strOpenName.clear();
    }
    void TearDown() override {
        Bs_FbSdk::install(nullptr);
        HallServices::reset();
        // The graph request test points this at its own server, which is gone once that test ends;
        // later cases need the public address back.
        Bs_FBHelper::s_strGraphApiBase = "https://graph.facebook.com";
    }
    std::shared_ptr<Bs_FbInfo> fbInfo() { return Bs_GlobalData::current()->fbInfo; }

    // Declared before the host, so the folder is destroyed after it.
    testsupport::TempDir sandbox{"social"};
    engine::EngineHost host;
    std::shared_ptr<RecordingKit> kit = std::make_shared<RecordingKit>();
    engine::log::LogCapture logs;
};

TEST_F(SocialLoginTest, LoginReportsTheTokenButNeverLogsIt) {
    std::vector<std::string> got;
    auto ok = [&](std::string t) { got.push_back("ok:" + t); };
    // Puts "c:" in front of the message when the helper reports a cancelled login, so the flag can
    // be checked in the same string.
    auto fail = [&](bool cancelled, std::string e) { got.push_back(std::string("fail:") + (cancelled ? "c:" : "") + e); };
    Bs_FBHelper* fb = Bs_FBHelper::getInst();
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->sceneObject()->name(), "FacebookHelper");
    EXPECT_FALSE(fb->sceneObject()->keptAcrossScenes());

    kit->loggedIn = true;  // a cached login answers at once, without the login screen
    fb->FBLogin(ok, fail);
    EXPECT_EQ(got, std::vector<std::string>{"ok:EAAB-secret-token"});
    EXPECT_TRUE(kit->calls.empty());

    // Without a cached login the helper must ask the kit, and nothing is reported until the held
    // callback is fired.
    kit->loggedIn = false;
    fb->FBLogin(ok, fail);
    ASSERT_EQ(kit->calls, std::vector<std::string>{"login:public_profile"});
    kit->pendingLogin(FbLoginResult{true, "user cancelled", "{\"access_token\":\"raw-secret\"}"});
    EXPECT_EQ(got.back(), "fail:c:user cancelled");

    fb->FBLogin(ok, fail);
    // Raised between request and answer. The token reported next is the kit's current one, not the
    // text in the raw reply.
    kit->loggedIn = true;
    kit->pendingLogin(FbLoginResult{false, "", "{\"access_token\":\"raw-secret\"}"});
    EXPECT_EQ(got.back(), "ok:EAAB-secret-token");
    EXPECT_TRUE(logs.contains("FBLoginSucceed"));
    EXPECT_TRUE(logs.contains("FBLoginFaild"));
    // Covers the token and both raw replies, after a cached login, a cancelled one and a
    // successful one.
    EXPECT_FALSE(logs.contains("secret"));
}

TEST_F(SocialLoginTest, LimitedLoginLogsOutcomesNotPersonalData) {
    std::vector<std::string> got;
    auto ok = [&](std::string t) { got.push_back("ok:" + t); };
    auto fail = [&](bool, std::string e) { got.push_back("fail:" + e); };
    Bs_FBHelper* fb = Bs_FBHelper::getInst();
    // A null result is only logged; neither callback runs, so a caller hears nothing back.
    fb->HandleLimitedLoginResult(nullptr, ok, fail);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(logs.contains("HandleLimitedLoginResult: result is null!!!"));

    std::vector<std::string> fetched;
    // Answers inside the call, so the sprite can be checked as soon as the handler returns. Each
    // entry joins address and user id, which shows both were passed on.
    HallServices::fetchHeadIcon = [&](const std::string& url, const std::string& id, auto done) {
        fetched.push_back(url + "|" + id);
        done(std::make_shared<engine::Texture>("head", 64, 64));
    };
    // The id and mail address contain "secret" in lower case. The name has a capital S, which is
    // why the end of the test searches for it separately.
    kit->profile = FbProfile{"Ann Secretname", "uid-secret", "ann@secret.example", "https://img/1"};
    kit->loggedIn = true;
    FbLoginResult result{false, "", "{\"token\":\"raw-secret\"}"};
    fb->HandleLimitedLoginResult(&result, ok, fail);
    // Limited login hands out the authentication token, which the kit builds with "auth-" in
    // front, rather than the access token.
    EXPECT_EQ(got, std::vector<std::string>{"ok:auth-EAAB-secret-token"});
    EXPECT_EQ(fetched, std::vector<std::string>{"https://img/1|uid-secret"});
    EXPECT_EQ(fbInfo()->fbHeadUrl, "https://img/1");
    ASSERT_TRUE(fbInfo()->fbHeadSprite);
    EXPECT_EQ(fbInfo()->fbHeadSprite->pivotX(), 0.0f);
    EXPECT_TRUE(fbInfo()->fbName.empty());  // no other profile field is copied
    // Same picture and an icon present: no second download.
    fb->HandleLimitedLoginResult(&result, ok, fail);
    EXPECT_EQ(fetched.size(), 1u);

    // The failed result comes with the kit logged out, and the message reaches the fail callback
    // unchanged.
    kit->loggedIn = false;
    FbLoginResult failed{true, "denied", ""};
    fb->HandleLimitedLoginResult(&failed, ok, fail);
    EXPECT_EQ(got.back(), "fail:denied");
    EXPECT_FALSE(logs.contains("secret"));
    EXPECT_FALSE(logs.contains("Secretname"));
}

TEST_F(SocialLoginTest, ProfileIsReadOnceAndItsFieldsFilled) {
    auto info = fbInfo();
    std::vector<bool> got;
    auto cb = [&](bool ok) { got.push_back(ok); };
    // Without an access token the callback gets false at once and no graph request is made.
    info->getFbInfo(cb);  // no access token yet
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_TRUE(kit->pendingGraph == nullptr);

    info->accessToken = "tok";
    int downloads = 0;
    HallServices::fetchHeadIcon = [&](const std::string&, const std::string&, auto done) {
        ++downloads;
        done(std::make_shared<engine::Texture>("head", 64, 64));
    };
    info->getFbInfo(cb);
    EXPECT_EQ(kit->lastQuery, "/me");
    // The first read asks for the mail address and business token as well; the later read by id
    // leaves these two out.
    EXPECT_EQ(kit->lastForm.at("fields"), "id,name,email,picture.width(64),token_for_business");
    // The id goes to fbOpenId and token_for_business to fbUnitId. The name is stored twice, in the
    // profile and in AppInfo::strOpenName.
    kit->answerGraph(R"({"id":"42","name":"Ann","email":"a@b","token_for_business":"biz",
                        "picture":{"data":{"url":"https://pic/42"}}})");
    EXPECT_EQ(got.back(), true);
    EXPECT_EQ(info->fbOpenId, "42");
    EXPECT_EQ(info->fbName, "Ann");
    EXPECT_EQ(info->fbEmail, "a@b");
    EXPECT_EQ(info->fbUnitId, "biz");
    EXPECT_EQ(AppInfo::strOpenName, "Ann");
    EXPECT_EQ(downloads, 1);
    // Set by the successful reply. From here getFbInfo answers from memory, while reGetFbInfo
    // still sends a request.
    EXPECT_TRUE(info->bLoaded);

    // Loaded: answered at once, the new callback replaces the old one.
    std::vector<bool> second;
    info->getFbInfo([&](bool ok) { second.push_back(ok); });
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_TRUE(kit->pendingGraph == nullptr);

    // Read again by id: the short field list; same picture and an icon: no download.
    info->reGetFbInfo(cb);
    // The path is built from the id in the first reply, so a profile has to be read through /me
    // before it can be read by id.
    EXPECT_EQ(kit->lastQuery, "/42");
    EXPECT_EQ(kit->lastForm.at("fields"), "id,name,picture.width(64)");
    kit->answerGraph(R"({"id":"42","picture":{"data":{"url":"https://pic/42"}}})");
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(got.back(), true);

    // A reply without a picture calls back at once; an error reply gives false.
    info->reqFields = "id";
    info->reGetFbInfo(cb);
    EXPECT_EQ(kit->lastForm.at("fields"), "id");
    kit->answerGraph(R"({"id":"42"})");
    EXPECT_EQ(got.back(), true);
    info->reGetFbInfo(cb);
    kit->answerGraph("", true, "expired");
    EXPECT_EQ(got.back(), false);
    EXPECT_TRUE(logs.contains("getFbInfo:expired"));
    // A reply that does not parse carries no error flag, yet it must end in false like a reported
    // error.
    info->reGetFbInfo(cb);
    kit->answerGraph("not json");
    EXPECT_EQ(got.back(), false);
    // Cutting the stored name to two characters gives "An". The later replies held no name or
    // failed, so this also shows that they left the stored one alone.
    EXPECT_EQ(info->getShowName(2), "An");
}

TEST_F(SocialLoginTest, AppEventsNeedTheTrackFlagExceptPurchases) {
    // The kit counts as started, so a missing event can only be due to the flags.
    kit->initialized = true;
    Bs_FBHelper::LogFBCustomDictEvent("level_up", {{"lv", "3"}});
    Bs_FBHelper::LogFBStandardCompleteRegistrationEvent("guest");
    EXPECT_TRUE(kit->events.empty());  // the version check has not switched tracking on
    Bs_GlobalData::current()->bOpenFBEventTrack = true;
    Bs_Tools::isDebugBuild = true;
    Bs_FBHelper::LogFBCustomDictEvent("level_up", {{"lv", "3"}});
    EXPECT_TRUE(kit->events.empty());  // never in a debug build
    Bs_Tools::isDebugBuild = false;
    Bs_FBHelper::LogFBCustomDictEvent("level_up", {{"lv", "3"}});
    Bs_FBHelper::LogFBStandardCompleteRegistrationEvent("guest");
    // Five event calls were made and two arrived: those refused earlier were dropped, not queued
    // until tracking came on.
    ASSERT_EQ(kit->events.size(), 2u);
    EXPECT_EQ(kit->events[0].first, "level_up");
    EXPECT_EQ(kit->events[1].first, "fb_mobile_complete_registration");
    EXPECT_EQ(kit->events[1].second.at("fb_registration_method"), "guest");

    // Purchases are logged whatever the flag, after initialising the kit when needed.
    Bs_GlobalData::current()->bOpenFBEventTrack = false;
    kit->initialized = false;
    // The purchase details come in as JSON, and the number 2 must reach the kit as the text "2".
    Bs_FBHelper::LogPs(4.99f, "USD", engine::Json::parse(R"({"order":"A1","count":2})"));
    // The kit is not started, so the purchase waits behind init and is sent when that callback
    // fires. Unlike a refused event it is not lost.
    EXPECT_TRUE(kit->purchases.empty());
    ASSERT_TRUE(kit->pendingInit);
    kit->initialized = true;
    kit->pendingInit();
    ASSERT_EQ(kit->purchases.size(), 1u);
    EXPECT_EQ(kit->purchases[0].second.at("order"), "A1");
    EXPECT_EQ(kit->purchases[0].second.at("count"), "2");
}

// These requests bypass the kit's api call, so they are checked on the server's side.
TEST_F(SocialLoginTest, GraphRequestsGoOutAsGetThroughTheWebRequest) {
    localop::HttpServer server;
    server.route("GET", "/v1/me", [](const localop::HttpRequestRecord&) {
        return localop::HttpReply::text(R"({"id":"7"})", 200, "application/json");
    });
    Bs_FBHelper::s_strGraphApiBase = server.url("/v1");
    std::shared_ptr<FbGraphResult> got;
    Bs_FBHelper* fb = Bs_FBHelper::getInst();
    // Passed as the method, yet the server records GET with the form fields moved into the query.
    const int32_t kPost = 1;
    fb->API("/me?locale=en", kPost, [&](std::shared_ptr<FbGraphResult> r) { got = std::move(r); }, {{"fields", "id"}});
    // The host has to be stepped while waiting, because the reply is delivered during its frames.
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        return got != nullptr;
    }));
    EXPECT_FALSE(got->hasError);
    EXPECT_EQ(got->rawResult, R"({"id":"7"})");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    // The path already has a query, so the form is joined with "&" instead of a second "?".
    EXPECT_EQ(reqs[0].target, "/v1/me?locale=en&fields=id");

    // Cleared first; otherwise the wait below would end at once on the earlier result.
    got.reset();
    fb->API("/missing?x=1", 0, [&](std::shared_ptr<FbGraphResult> r) { got = std::move(r); }, {});
    ASSERT_TRUE(localop::waitFor([&] {
        host.step(0.02);
        return got != nullptr;
    }));
    // No route matches /missing, so the server's 404 must come back as an error result whose text
    // holds the status.
    EXPECT_TRUE(got->hasError);
    EXPECT_NE(got->error.find("404"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(SocialLoginTest, ScriptsDriveTheLoginAndEvents) {
    kit->initialized = true;
    // A cached login calls the script's function before FBLogin returns, so got is already set
    // when doString ends.
    kit->loggedIn = true;
    Bs_GlobalData::current()->bOpenFBEventTrack = true;
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString(R"(
        got = nil
        Bs_FBHelper.getInst():FBLogin(function(token) got = token end, function(c, e) got = "fail" end)
        Bs_FBHelper.LogFBCustomDictEvent("share", { where = "lobby", count = 2 })
        flag = Bs_FBHelper.GetFbEventTrackFlag()
    )"));
    EXPECT_EQ(lua->global("got").toString(), "EAAB-secret-token");
    EXPECT_TRUE(lua->global("flag").truthy());
    ASSERT_EQ(kit->events.size(), 1u);
    // The script passes count as a number, and it arrives as text beside the string value.
    EXPECT_EQ(kit->events[0].second, (FbParams{{"count", "2"}, {"where", "lobby"}}));
    lua->close();
}

}  // namespace

namespace {

TEST_F(SocialLoginTest, SharingWaitsForTheKitToStart) {
    std::vector<std::string> got;
    Bs_FBHelper* fb = Bs_FBHelper::getInst();
    // The kit is not started at this point, so the call has to keep its link and callbacks until
    // init answers.
    fb->FBShareLink("https://hall/x", "t", "d", "https://hall/p.png", [&](std::string id) { got.push_back("ok:" + id); },
                    [&](bool, std::string e) { got.push_back("fail:" + e); });
    EXPECT_EQ(kit->calls, std::vector<std::string>{"init"});  // not started yet: nothing shared
    // Set before the held callback runs, so the kit reports itself started when the share resumes.
    kit->initialized = true;
    kit->pendingInit();
    EXPECT_EQ(kit->calls.back(), "share:https://hall/x");
    EXPECT_EQ(got, std::vector<std::string>{"ok:"});  // no post id: an empty one
    EXPECT_TRUE(logs.contains("ShareLink success!"));
    fb->FBLogout();
    EXPECT_EQ(kit->calls.back(), "logout");
}

}  // namespace
