#include "PexaBase5/PlatformApi/PlatformAPI.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PexaBase5/PlatformApi/Bindings.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "engine/core/EngineHost.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kJava = "com.plovik.base.AndroidApi";
using V = std::vector<engine::DeviceValue>;
using engine::DeviceValue;

engine::DeviceValue s(const char* t) { return std::string(t); }

class PlatformAPITest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = &engine::Platform::reset();
        side = platform->scripted();
        side->defineClass(kJava);
        PlatformAPI::g_strCmdline.reset();
        PlatformAPI::s_agentId = nullptr;
        PlatformAPI::s_sendEventLog = nullptr;
    }
    void TearDown() override {
        PlatformAPI::s_agentId = nullptr;
        PlatformAPI::s_sendEventLog = nullptr;
        engine::WallClock::useSystem();
    }
    V argsOf(const char* method) {
        auto calls = side->callsTo(kJava, method);
        return calls.empty() ? V{} : calls.back().args;
    }
    size_t callCount(const char* method) { return side->callsTo(kJava, method).size(); }

    engine::Platform* platform = nullptr;
    engine::ScriptedPlatformSide* side = nullptr;
};

TEST_F(PlatformAPITest, DeviceIdentifiersAndTheNullSubstitute) {
    side->setStaticResult(kJava, "GetMacAddr", std::string());
    side->setStaticResult(kJava, "GetGAID", std::string("null"));
    EXPECT_EQ(PlatformAPI::GetMacAddress(), "null");
    EXPECT_EQ(PlatformAPI::GetAndroidID(), "");  // as it comes: empty
    side->setStaticResult(kJava, "GetMacAddr", std::string("a1b2"));
    EXPECT_EQ(PlatformAPI::GetMacAddress(), "a1b2");
    EXPECT_EQ(PlatformAPI::GetAndroidID(), "a1b2");
    side->setStaticResult(kJava, "GetGAID", std::string("gaid-1"));
    EXPECT_EQ(PlatformAPI::GetAndroidID(), "");
}

TEST_F(PlatformAPITest, TimeZoneKeepsWholeHoursTowardZero) {
    const struct {
        int minutes;
        int32_t hours;
    } cases[] = {{345, 5}, {-570, -9}, {330, 5}, {-210, -3}, {0, 0}, {480, 8}, {-59, 0}};
    for (const auto& c : cases) {
        engine::WallClock::setZoneOffsetMinutes(c.minutes);
        EXPECT_EQ(PlatformAPI::getTimeZone(), c.hours) << c.minutes;
    }
}

TEST_F(PlatformAPITest, CommandLineIsAskedForUntilTheFirstAnswer) {
    side->setStaticResult(kJava, "GetCmdLine", std::string());
    EXPECT_EQ(PlatformAPI::ReadCmdline(), "");
    EXPECT_EQ(PlatformAPI::ReadCmdline(), "");
    side->setStaticResult(kJava, "GetCmdLine", std::string("a b c"));
    EXPECT_EQ(PlatformAPI::ReadCmdline(), "a b c");
    side->setStaticResult(kJava, "GetCmdLine", std::string("later"));
    EXPECT_EQ(PlatformAPI::ReadCmdline(), "a b c");
    EXPECT_EQ(callCount("GetCmdLine"), 3u);
    PlatformAPIWrapper wrapper;  // the base library's slot reaches the same line
    EXPECT_EQ(wrapper.ReadCmdline(), "a b c");
}

TEST_F(PlatformAPITest, OpenPageFallsBackToTheBrowser) {
    side->setStaticResult(kJava, "OpenPageSheet", true);
    EXPECT_TRUE(PlatformAPI::OpenPage("https://a"));
    EXPECT_EQ(callCount("OpenBrowser"), 0u);
    // No page-sheet method on the Android class.
    side->failWith(kJava, "OpenPageSheet", "java.lang.NoSuchMethodError: OpenPageSheet");
    EXPECT_FALSE(PlatformAPI::OpenPage("https://b"));
    EXPECT_EQ(argsOf("OpenBrowser"), (V{s("https://b")}));
    // Every other failure reaches the caller.
    side->strict = true;
    EXPECT_THROW(PlatformAPI::GetOsVersion(), engine::PlatformError);
    side->failWith(kJava, "OpenBrowser", "java.lang.RuntimeException");
    EXPECT_THROW(PlatformAPI::OpenBrowser("x"), engine::PlatformError);
}

TEST_F(PlatformAPITest, FailedPageCloseReceiverIsReportedAsEvent389) {
    std::vector<std::tuple<int32_t, int32_t, std::string>> events;
    PlatformAPI::s_sendEventLog = [&](int32_t pos, int32_t type, const std::string& detail) {
        events.emplace_back(pos, type, detail);
    };
    PlatformAPI::SetPageCloseCallBack("PageOpenCloseReceiver", "OnPageClose");
    EXPECT_EQ(argsOf("SetPageCloseCallBack"), (V{s("PageOpenCloseReceiver"), s("OnPageClose")}));
    EXPECT_TRUE(events.empty());
    side->failWith(kJava, "SetPageCloseCallBack", "no\r\nmethod|here");
    PlatformAPI::SetPageCloseCallBack("PageOpenCloseReceiver", "OnPageClose");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<0>(events[0]), 0);
    EXPECT_EQ(std::get<1>(events[0]), 389);
    EXPECT_EQ(std::get<2>(events[0]), "no  method here");
    PlatformAPI::s_sendEventLog = [](int32_t, int32_t, const std::string&) { throw std::runtime_error("offline"); };
    EXPECT_NO_THROW(PlatformAPI::SetPageCloseCallBack("a", "b"));  // a failing report is swallowed
}

TEST_F(PlatformAPITest, BridgeCallsCarryNamesAndTypedArguments) {
    const struct {
        std::function<void()> call;
        const char* method;
        V args;
    } cases[] = {
        {[] { PlatformAPI::OpenWV("u", "Title", true, "|x"); }, "OpenWV", {s("u"), s("Title|x"), s("1")}},
        {[] { PlatformAPI::OpenWVNew("u", false); }, "OpenWVNew", {s("u"), s("0")}},
        {[] { PlatformAPI::OpenPortraitWeb("u", "t"); }, "OpenPortraitWeb", {s("u"), s("t")}},
        {[] { PlatformAPI::openAppStore("pkg"); }, "OpenGP", {s("pkg")}},
        {[] { PlatformAPI::GameShare("T", "x", "d", "e"); }, "GameShare", {s("4"), s("T"), s("x"), s("d"), s("e")}},
        {[] { PlatformAPI::OpenAlbum(128, 1024); }, "OpenAlbum", {int32_t(128), int32_t(1024)}},
        {[] { PlatformAPI::StartVibrator(300); }, "StartVibrator", {int32_t(300)}},
        {[] { PlatformAPI::SetPIPMode(true); }, "setPIPMode", {true}},
        {[] { PlatformAPI::getLocationInfo2(1.5, -2.25); }, "GetLocationInfo2", {1.5, -2.25}},
        {[] { PlatformAPI::RequestPermission({"a", "b"}); }, "requestPhonePermission", {}},
        {[] { PlatformAPI::GetLocalPushData("k"); }, "getPushData", {s("k")}},
        {[] { PlatformAPI::DelAllLocalPushData(); }, "clearPushData", {}},
        {[] { PlatformAPI::copyPadAssetFileTo("a", "b", "c"); }, "copyPadAssetFileTo", {s("a"), s("b"), s("c")}},
        {[] { PlatformAPI::SendSmsMsg("1", "m"); }, "SendSmsMsg", {s("1"), s("m")}},
        {[] { PlatformAPI::GetSDCdRootPath(); }, "GetSDExternalPath", {}},
        {[] { PlatformAPI::GetFreeMemory(); }, "GetFreeMemory", {}},
        {[] { PlatformAPI::SetCallBack("Obj", ""); }, "SetCallBack", {s("Obj"), s("")}},
    };
    side->setStaticResult(kJava, "GetFreeMemory", int64_t(1) << 33);
    for (const auto& c : cases) {
        side->clearCalls();
        c.call();
        ASSERT_EQ(callCount(c.method), 1u) << c.method;
        EXPECT_EQ(argsOf(c.method), c.args) << c.method;
    }
    EXPECT_EQ(PlatformAPI::GetFreeMemory(), int64_t(1) << 33);
    side->setStaticResult(kJava, "GetFreeMemory", int32_t(5));  // a result of another kind
    EXPECT_THROW(PlatformAPI::GetFreeMemory(), engine::PlatformError);
}

TEST_F(PlatformAPITest, AppListOnlyForAgent10003) {
    side->setStaticResult(kJava, "GetAppList", std::string("apps"));
    PlatformAPI::s_agentId = [] { return 10001; };
    EXPECT_EQ(PlatformAPI::GetAppList(), "");
    EXPECT_EQ(callCount("GetAppList"), 0u);
    PlatformAPI::s_agentId = [] { return 10003; };
    EXPECT_EQ(PlatformAPI::GetAppList(), "apps");
    EXPECT_EQ(argsOf("GetAppList"), (V{int32_t(1200)}));
}

TEST_F(PlatformAPITest, EngineAnswersAndConstants) {
    platform->app.reachability = engine::Reachability::ViaCarrier;
    EXPECT_EQ(PlatformAPI::GetNetMode(), "GPRS");
    platform->app.platform = "iphone";
    platform->screen.setSize(1536, 2048);
    EXPECT_EQ(PlatformAPI::GetCheckVersionOsTypeName(), "iPhone");
    platform->screen.setSize(2048, 1536);
    EXPECT_EQ(PlatformAPI::GetCheckVersionOsTypeName(), "iPad");
    EXPECT_EQ(PlatformAPI::GetPlatformId(), 5);
    PlatformAPI::UtApkByUrl("x");  // Android only
    EXPECT_EQ(callCount("UtApkByUrl"), 0u);
    EXPECT_EQ(PlatformAPI::getCpuBits(), int32_t(sizeof(void*) * 8));
    EXPECT_EQ(PlatformAPI::getIPv6("h", "1"), "h");
    EXPECT_TRUE(PlatformAPI::HasIDFAPermission());
    EXPECT_EQ(PlatformAPI::GetIDFAStatus(), 1);
    EXPECT_FALSE(PlatformAPI::CanOpenApp("x"));
    EXPECT_EQ(PlatformAPI::GetHWND(), 0u);
    PlatformAPI::HideKeyboard();
    EXPECT_TRUE(side->calls().empty());
}

TEST_F(PlatformAPITest, KeyboardHeightFromTheVisibleFrameOrTheEngine) {
    platform->screen.setSize(1280, 720);
    platform->screen.keyboardArea.height = 200;
    EXPECT_EQ(PlatformAPI::getKeyboardScreenHeight(), 200.0f);  // no player class: the engine's area
    side->defineClass(PlatformAPI::kPlayerClass);
    engine::DeviceObject activity = side->newObject("Activity");
    engine::DeviceObject player = side->newObject("Player");
    engine::DeviceObject view = side->newObject("View");
    side->setStaticField(PlatformAPI::kPlayerClass, "currentActivity", activity);
    side->setInstanceField("Activity", "mPlayer", player);
    side->setInstanceResult("Player", "getView", view);
    side->onStatic("android.graphics.Rect", "<init>", [&](const V&) { return DeviceValue(side->newObject("Rect")); });
    side->setInstanceResult("View", "getWindowVisibleDisplayFrame", DeviceValue{});
    side->setInstanceResult("Rect", "height", int32_t(450));
    EXPECT_EQ(PlatformAPI::getKeyboardScreenHeight(), 270.0f);
}

struct AnswerReceiver : engine::Component {
    std::vector<std::string> got;
    void onRequestResult(const std::string& text) { got.push_back(text); }
};

void registerAnswerReceiver() {
    engine::reg::runOnce("AnswerReceiverTest", [] {
        engine::reg::Class<AnswerReceiver>("AnswerReceiverTest")
            .base<engine::Component>()
            .method("onRequestResult", &AnswerReceiver::onRequestResult, engine::reg::message);
    });
}

TEST_F(PlatformAPITest, AnswersComeBackAsObjectMessagesToTheNamedMethod) {
    // The requesting object registers its name and method, then asks; the
    // Android side answers later through the engine's object-message queue.
    registerAnswerReceiver();
    engine::EngineHost host;
    auto* receiver = engine::SceneObject::create("PermissionHelper")->add<AnswerReceiver>();
    PlatformAPI::SetCallBack("PermissionHelper", "onRequestResult");
    PlatformAPI::RequestPermission({"camera"});
    EXPECT_EQ(argsOf("SetCallBack"), (V{s("PermissionHelper"), s("onRequestResult")}));
    engine::Platform::current().scripted()->sendObjectMessage("PermissionHelper", "onRequestResult", "perm|1");
    EXPECT_TRUE(receiver->got.empty());  // delivered at the next frame start
    host.step(1.0 / 30);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"perm|1"});
}

TEST_F(PlatformAPITest, DesktopSideAnswersWithFixedValues) {
    installDesktopPlatformSide(*side);
    EXPECT_EQ(PlatformAPI::GetMacAddress(), "desktop-0000");
    EXPECT_EQ(PlatformAPI::GetSDCdRootPath(), platform->app.externalFolder().string());
    EXPECT_EQ(PlatformAPI::GetSelfAppVersion(), platform->app.version);
    EXPECT_TRUE(PlatformAPI::IsSDCdExist());
    EXPECT_TRUE(PlatformAPI::getGaidOk());
    EXPECT_EQ(PlatformAPI::GetGAID(), "null");
    EXPECT_EQ(PlatformAPI::ReadCmdline(), "");
    EXPECT_NO_THROW(PlatformAPI::OpenWV("u", "t", true, ""));
    EXPECT_NO_THROW(PlatformAPI::GetNotchHeight());
}

// The desktop device keeps what a phone would: the pages of its page sheet
// until the player closes them (the app's close callback hears of each at the
// next frame start) and the notifications scheduled until they are cancelled.
TEST_F(PlatformAPITest, DesktopSideKeepsItsPagesAndNotificationsLikeADevice) {
    installDesktopPlatformSide(*side);
    registerAnswerReceiver();
    engine::EngineHost host;
    auto* receiver = engine::SceneObject::create("PageReceiver")->add<AnswerReceiver>();
    DesktopDevice& device = desktopDevice();
    EXPECT_FALSE(closeDesktopPage(*side));  // nothing open
    EXPECT_FALSE(PlatformAPI::OpenPage(""));
    PlatformAPI::SetPageCloseCallBack("PageReceiver", "onRequestResult");
    EXPECT_TRUE(PlatformAPI::OpenPage("https://rules"));
    EXPECT_TRUE(PlatformAPI::OpenPage("https://shop"));
    EXPECT_EQ(callCount("OpenBrowser"), 0u);
    EXPECT_EQ(device.pages, (std::vector<std::string>{"https://rules", "https://shop"}));
    EXPECT_TRUE(closeDesktopPage(*side));
    EXPECT_TRUE(receiver->got.empty());
    host.step(1.0 / 30);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"https://shop"});
    EXPECT_EQ(device.pages, std::vector<std::string>{"https://rules"});
    EXPECT_EQ(device.pagesOpened, 2);

    const std::string alarms = "com.plovik.localpush.AlarmReceiver";
    EXPECT_TRUE(engine::callStaticBool(*side, alarms, "isNotificationEnabled"));
    engine::callStaticVoid(*side, alarms, "Register", {int32_t(1), s("n"), s("Come back"), s("Coins wait"), int32_t(60), s("")});
    engine::callStaticVoid(*side, alarms, "Register", {int32_t(1), s("n"), s("Again"), s("Later"), int32_t(90), s("")});
    engine::callStaticVoid(*side, alarms, "Register", {int32_t(300), s("n"), s("Tomorrow"), s("Log in"), int32_t(5), s("")});
    ASSERT_EQ(device.alarms.size(), 2u);
    EXPECT_EQ(device.alarms.at(1).title, "Again");
    EXPECT_EQ(device.alarms.at(1).delaySeconds, 90);
    engine::callStaticVoid(*side, alarms, "Unregister", {int32_t(1)});
    engine::callStaticVoid(*side, alarms, "Unregister", {int32_t(500)});  // never scheduled
    EXPECT_EQ(device.alarms.size(), 1u);
    EXPECT_EQ(device.alarmsScheduled, 3);
    EXPECT_EQ(device.alarmsCancelled, 1);
    EXPECT_THROW(engine::callStaticVoid(*side, alarms, "Register", {s("one")}), engine::PlatformError);
    installDesktopPlatformSide(*side);  // a new install starts empty
    EXPECT_TRUE(desktopDevice().pages.empty());
}

TEST_F(PlatformAPITest, DesktopSideCopiesOnlyPlainFilesOfItsPackage) {
    namespace fs = std::filesystem;
    testsupport::TempDir sandbox("desktop_side");
    platform->setSandbox(sandbox.path());
    installDesktopPlatformSide(*side);
    const fs::path package = platform->app.streamingFolder();
    std::ofstream(package / "res.zip", std::ios::binary) << "packed";
    fs::create_directories(package / "sub");
    std::ofstream(package / "sub" / "inner.zip") << "inner";
    std::ofstream(sandbox / "outside.zip") << "outside";
    const struct {
        std::string name;
        bool copied;
    } cases[] = {{"res.zip", true}, {"missing.zip", false}, {"../outside.zip", false},
                 {"sub/inner.zip", false}, {"sub", false}, {"", false}, {"..", false}};
    for (const auto& c : cases) {
        const fs::path target = sandbox / "external" / "copy" / "res.zip";
        fs::remove(target);
        EXPECT_EQ(PlatformAPI::copyAssetFileTo(c.name, target.string()), c.copied) << c.name;
        EXPECT_EQ(fs::exists(target), c.copied) << c.name;
        if (!c.copied) continue;
        std::ifstream copied(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "packed");
    }
}

TEST_F(PlatformAPITest, ScriptsReachTheFacade) {
    registerPlatformApiBindings();
    side->setStaticResult(kJava, "GetMacAddr", std::string());
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    ASSERT_TRUE(lua->doString(R"(
        mac = PlatformAPI.GetMacAddress()
        os = PlatformAPI.GetOsName()
        PlatformAPI.OpenWV("u", "t", false, "e")
    )"));
    EXPECT_EQ(lua->global("mac").toString(), "null");
    EXPECT_EQ(lua->global("os").toString(), "android");
    EXPECT_EQ(argsOf("OpenWV"), (V{s("u"), s("te"), s("0")}));
    EXPECT_FALSE(lua->exists("PlatformAPI", "ReportPageCloseCallBackFail"));
}

}  // namespace
