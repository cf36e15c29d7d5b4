#pragma once
// Where the lobby's HTTP senders read the user's and the device's facts. Each
// is a function so the owner of a fact (the hall's global data, the user
// record, the platform bridge) can install its own reader; the defaults read
// AppInfo and the engine's app settings.
#include <cstdint>
#include <functional>
#include <string>

struct Lb_HttpFacts {
    std::function<int32_t()> userId;        // the logged-in user's id
    std::function<int32_t()> agentId;       // the build's agent (channel) id
    std::function<int32_t()> appVerNum;     // the app version text as a number times 100
    std::function<std::string()> appVersion;  // the app version text
    std::function<std::string()> deviceId;  // the device id text ("mac")
    std::function<std::string()> osName;
    std::function<std::string()> countryCode;
    std::function<std::string()> deviceLanguage;
    std::function<std::string()> deviceBrand;
    std::function<std::string()> deviceModel;
    std::function<int32_t()> emulatorValue;

    // The installed readers (the defaults until replaced).
    static Lb_HttpFacts& current();
    // Puts the defaults back (tests, new sessions).
    static void reset();

    // "1.25" gives 125: the text read as a decimal number, plus 0.0001 so that
    // 1.15 does not become 114, times 100, cut toward zero; 0 when it does not parse.
    static int32_t verNumOf(const std::string& versionText);
};
