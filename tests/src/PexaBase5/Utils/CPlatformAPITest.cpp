/*
 * Checks the platform front object and the address lookup built on it, with a fake platform in
 * place of a real one. The front object is a singleton that forwards calls to the attached
 * implementation and answers with fallback values when there is none. The lookup takes the
 * platform's answer for a host and works out the address family from it. Each test detaches its
 * fake at the end, because the singleton lives on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/IPv6Support.h"
#include "engine/core/Log.h"

namespace {

// Answers GetIPv6 with a fixed text and records SendMsg.
struct FakePlatform : IPlatformAPI {
    std::string GetIPv6(const std::string& host, const std::string&) override {
        if (answer == "<throw>") throw std::runtime_error("lookup failed");
        return answer.empty() ? host : answer;
    }
    int32_t GetPlatformId() override { return 4; }
    std::string GetMacAddress() override { return "null"; }
    std::string GetIMSI() override { return ""; }
    std::string GetCheckVersionOsTypeName() override { return "android"; }
    void SetCallBack(const std::string&, const std::string&) override {}
    void OpenWV(const std::string&, const std::string&, bool, const std::string&) override {}
    void SetWindowTitle(const std::string&) override {}
    uint32_t GetHWND() override { return 0; }
    void SendMsg(int32_t hWnd, uint32_t iMsg, uint32_t wParam, uint32_t lParam, bool bSync) override {
        // The unsigned arguments are cast to int32_t to fit the tuple that the test compares as a
        // whole.
        sent = {hWnd, static_cast<int32_t>(iMsg), static_cast<int32_t>(wParam), static_cast<int32_t>(lParam), bSync};
    }
    void HideKeyboard() override {}
    void AppStoreCg(int32_t, const std::string&) override {}
    std::string GetOsVersion() override { return "13"; }
    std::string GetOsTypeName() override { return "device"; }
    std::string GetOsName() override { return "android"; }
    std::string ReadCmdline() override { return ""; }
    void UtApkByUrl(const std::string&) override {}
    void OpenBrowser(const std::string&) override {}
    std::string GetNetMode() override { return "WIFI"; }
    std::string GetNetWorkOperator() override { return ""; }
    bool IsSDCdExist() override { return true; }
    std::string GetSDCdRootPath() override { return "/sd"; }
    void GameShare(const std::string&, const std::string&, const std::string&, const std::string&, int32_t) override {}
    void HookWndProc() override {}
    void UnHookWndProc() override {}
    std::string GetSelfAppVersion() override { return "1.0.23"; }

    std::string answer;
    // Holds the arguments of the latest SendMsg; a further call overwrites them.
    std::tuple<int32_t, int32_t, int32_t, int32_t, bool> sent{};
};

TEST(CPlatformAPI, SingletonAndForwarding) {
    CPlatformAPI& api = CPlatformAPI::sharedInst();
    try {
        CPlatformAPI second;
        FAIL() << "constructed twice";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CPlatformAPI is singleton");
    }
    EXPECT_EQ(&CPlatformAPI::sharedInst(), &api);

    // With nothing attached, a call logs the method's name and returns a fallback: 0 for a number,
    // and the host itself for GetIPv6.
    api.ImpPlatformAPI(nullptr);
    engine::log::LogCapture capture;
    EXPECT_EQ(api.GetPlatformId(), 0);
    EXPECT_EQ(api.GetIPv6("host", "80"), "host");
    EXPECT_TRUE(capture.contains("no platform implementation attached for GetPlatformId"));

    auto fake = std::make_shared<FakePlatform>();
    api.ImpPlatformAPI(fake);
    EXPECT_EQ(api.GetPlatformId(), 4);
    EXPECT_EQ(api.GetSelfAppVersion(), "1.0.23");
    api.SendMsg(7, 1530, 15000, 0, false);
    EXPECT_EQ(fake->sent, std::make_tuple(7, 1530, 15000, 0, false));
    api.ImpPlatformAPI(nullptr);
}

TEST(IPv6Support, FamilyOfTheAnswer) {
    auto fake = std::make_shared<FakePlatform>();
    CPlatformAPI::sharedInst().ImpPlatformAPI(fake);
    const struct {
        const char* host;
        const char* answer;
        const char* expectedIp;
        AddressFamily expectedFamily;
        bool logs;
    } cases[] = {
        {"10.0.0.1", "", "10.0.0.1", AddressFamily::InterNetwork, false},
        {"::1", "", "::1", AddressFamily::InterNetworkV6, false},
        {"10.0.0.1", "64:ff9b::a00:1", "64:ff9b::a00:1", AddressFamily::InterNetworkV6, false},
        {"fe80::1%eth0", "", "fe80::1%eth0", AddressFamily::InterNetworkV6, false},
        {"game.example", "", "game.example", AddressFamily::InterNetwork, true},
        {"game.example", "<throw>", "game.example", AddressFamily::InterNetwork, true},
    };
    for (const auto& c : cases) {
        // The test shares the fake with the front object, so a new answer takes effect without
        // attaching it again.
        fake->answer = c.answer;
        engine::log::LogCapture capture;
        // Both outputs start with wrong values for the IPv4 rows, so those rows fail if getIPType
        // leaves either one unset.
        std::string ip = "stale";
        AddressFamily family = AddressFamily::InterNetworkV6;
        IPv6Support::getIPType(c.host, "9000", ip, family);
        EXPECT_EQ(ip, c.expectedIp) << c.host;
        EXPECT_EQ(family, c.expectedFamily) << c.host;
        // The capture is created anew in each round, so the count belongs to this row alone.
        EXPECT_EQ(capture.count("GetIPv6 error:"), c.logs ? 1u : 0u) << c.host;
        if (c.logs) {
            EXPECT_TRUE(capture.contains(std::string(":") + c.host)) << c.host;
        }
    }
    CPlatformAPI::sharedInst().ImpPlatformAPI(nullptr);
}

}  // namespace
