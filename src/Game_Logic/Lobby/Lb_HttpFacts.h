#pragma once
// Where the lobby's HTTP senders read the user's and the device's facts: by
// default the hall's global data (user record, app version number), the agent
// configuration and the platform bridge. Each is a function so a test or
// another front end can install its own reader.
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
};
