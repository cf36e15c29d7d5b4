/*
 * Tests the Android platform layer without a device. A scripted side stands in for the Java class:
 * tests give it results or failures by method name, call the wrapper, then compare what came back
 * or which arguments arrived. Other answers need no Java at all and depend only on the platform
 * name, screen size and network state set on the fake engine.
 */
#include <gtest/gtest.h>

#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "PexaBase5/PlatformApi/PlatformAPIWrapper.h"
#include "engine/platform/Platform.h"

namespace {

// Results and recorded calls are filed under this class name, so it must match the one the wrapper
// calls.
constexpr const char* kJava = "com.plovik.base.AndroidApi";

class Wrapper : public ::testing::Test {
protected:
    // The reset comes first because both pointers are taken from the platform it returns. The
    // command line is cached in a static, and without clearing it one test's answer would show up
    // in the next.
    void SetUp() override {
        platform = &engine::Platform::reset();
        PlatformAPI::g_strCmdline.reset();
        side = platform->scripted();
        side->defineClass(kJava);
    }
    // Returns the arguments of the latest call. With no call it gives an empty list, so the
    // comparison fails cleanly where back() on an empty container would be undefined.
    std::vector<engine::DeviceValue> argsOf(const char* method) {
        auto calls = side->callsTo(kJava, method);
        return calls.empty() ? std::vector<engine::DeviceValue>{} : calls.back().args;
    }

    engine::Platform* platform = nullptr;
    engine::ScriptedPlatformSide* side = nullptr;
    PlatformAPIWrapper api;
};

TEST_F(Wrapper, AnswersWithoutTheDeviceSide) {
    EXPECT_EQ(api.GetIPv6("game.example", "9000"), "game.example");
    EXPECT_EQ(api.GetIMSI(), "");
    EXPECT_EQ(api.GetOsName(), "android");
    EXPECT_EQ(api.GetHWND(), 0u);
    const struct {
        const char* platform;
        bool editor;
        int32_t id;
    } ids[] = {{"android", false, 4}, {"iphone", false, 5}, {"windowsphone", false, 8},
               {"windows", false, 0}, {"windows", true, 0},  {"linux", false, 0}};
    // Names without a number of their own, such as linux, share 0 with Windows.
    for (const auto& c : ids) {
        platform->app.platform = c.platform;
        platform->app.isEditor = c.editor;
        EXPECT_EQ(api.GetPlatformId(), c.id) << c.platform;
    }
    const struct {
        engine::Reachability reach;
        const char* mode;
    } modes[] = {{engine::Reachability::ViaCarrier, "GPRS"},
                 {engine::Reachability::ViaLocalArea, "WIFI"},
                 {engine::Reachability::NotReachable, "NONE"}};
    for (const auto& m : modes) {
        platform->app.reachability = m.reach;
        EXPECT_EQ(api.GetNetMode(), m.mode);
    }
}

TEST_F(Wrapper, VersionCheckOsTypeName) {
    const struct {
        const char* platform;
        int w, h;
        const char* name;
    } cases[] = {{"android", 1280, 720, "android"}, {"iphone", 1024, 768, "iPad"}, {"iphone", 2048, 1536, "iPad"},
                 {"iphone", 768, 1024, "iPhone"},   {"iphone", 1334, 750, "iPhone"}, {"windows", 1024, 768, "win32"}};
    // An iPad is told from an iPhone only by a landscape 4:3 screen: 1024x768 and 2048x1536 both
    // fit, while 768x1024 counts as an iPhone. The shape is ignored on other platforms.
    for (const auto& c : cases) {
        platform->app.platform = c.platform;
        platform->screen.setSize(c.w, c.h);
        EXPECT_EQ(api.GetCheckVersionOsTypeName(), c.name) << c.platform << " " << c.w << "x" << c.h;
    }
}

TEST_F(Wrapper, MacAddressNullForAnEmptyAnswer) {
    side->setStaticResult(kJava, "GetMacAddr", std::string("02:00:00:00:00:00"));
    EXPECT_EQ(api.GetMacAddress(), "02:00:00:00:00:00");
    // An empty answer becomes the four-letter text "null", not a null value, so callers always get
    // a printable string.
    side->setStaticResult(kJava, "GetMacAddr", std::string());
    EXPECT_EQ(api.GetMacAddress(), "null");
}

TEST_F(Wrapper, JavaTextAnswersByName) {
    // Several Java names differ from the wrapper's own: GetOsTypeName asks for GetDeviceUserName,
    // GetSelfAppVersion for GetSelfVersion, and GetSDCdRootPath for GetSDExternalPath.
    side->setStaticResult(kJava, "GetOsVersion", std::string("13"));
    side->setStaticResult(kJava, "GetDeviceUserName", std::string("Pixel"));
    side->setStaticResult(kJava, "GetNetWorkOperator", std::string("op"));
    side->setStaticResult(kJava, "GetSelfVersion", std::string("1.0.23"));
    side->setStaticResult(kJava, "GetSDExternalPath", std::string("/sdcard"));
    side->setStaticResult(kJava, "IsSDCdExist", true);
    EXPECT_EQ(api.GetOsVersion(), "13");
    EXPECT_EQ(api.GetOsTypeName(), "Pixel");
    EXPECT_EQ(api.GetNetWorkOperator(), "op");
    EXPECT_EQ(api.GetSelfAppVersion(), "1.0.23");
    EXPECT_EQ(api.GetSDCdRootPath(), "/sdcard");
    EXPECT_TRUE(api.IsSDCdExist());
}

TEST_F(Wrapper, CommandLineKeptAfterTheFirstRealAnswer) {
    side->setStaticResult(kJava, "GetCmdLine", std::string("first"));
    EXPECT_EQ(api.ReadCmdline(), "first");
    // The changed answer must not be seen, and the call count of one shows that Java isn't even
    // asked again.
    side->setStaticResult(kJava, "GetCmdLine", std::string("second"));
    EXPECT_EQ(api.ReadCmdline(), "first");
    EXPECT_EQ(side->callsTo(kJava, "GetCmdLine").size(), 1u);
}

TEST_F(Wrapper, JavaCallsCarryTheirArguments) {
    using V = std::vector<engine::DeviceValue>;
    api.SetCallBack("GlobalMono", "OnNative");
    EXPECT_EQ(argsOf("SetCallBack"), (V{std::string("GlobalMono"), std::string("OnNative")}));
    // Java receives text only. The title and the extra part are joined into one argument, and the
    // flag travels as "1" or "0".
    api.OpenWV("https://pay.example/x", "Pay", true, "|extra");
    EXPECT_EQ(argsOf("OpenWV"), (V{std::string("https://pay.example/x"), std::string("Pay|extra"), std::string("1")}));
    api.OpenWV("u", "t", false, "");
    EXPECT_EQ(argsOf("OpenWV"), (V{std::string("u"), std::string("t"), std::string("0")}));
    // The last number moves to the front and is raised by one, so 3 arrives as "4".
    api.GameShare("T", "text", "http://dd", "app", 3);
    EXPECT_EQ(argsOf("GameShare"),
              (V{std::string("4"), std::string("T"), std::string("text"), std::string("http://dd"), std::string("app")}));
    api.OpenBrowser("http://b");
    EXPECT_EQ(argsOf("OpenBrowser"), (V{std::string("http://b")}));

    api.UtApkByUrl("http://apk");
    EXPECT_EQ(side->callsTo(kJava, "UtApkByUrl").size(), 1u);
    // The count stays at one after the second call, which shows that the platform name is checked
    // before Java is reached.
    platform->app.platform = "windows";
    api.UtApkByUrl("http://apk");
    EXPECT_EQ(side->callsTo(kJava, "UtApkByUrl").size(), 1u);  // Android only
}

TEST_F(Wrapper, DeviceFailuresReachTheCaller) {
    // A Java exception surfaces as PlatformError and is not turned into an empty text, so callers
    // of these getters must be ready for a throw.
    side->failWith(kJava, "GetOsVersion", "java.lang.RuntimeException");
    EXPECT_THROW(api.GetOsVersion(), engine::PlatformError);
}

}  // namespace
