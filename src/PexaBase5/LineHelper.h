#pragma once
// The bridge between the login scripts and the LINE client kit: log in, log
// out, check a cached access token and fetch the profile. Whatever the kit
// does (answering twice, throwing, never having an instance), each script
// callback runs exactly once; a duplicate answer only logs. Lines go straight
// to the engine log; no access token is ever logged. The desktop web-view
// login of the Windows build is not part of this platform.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/LineKit.h"

class LineHelper {
public:
    LineHelper() = delete;

    static inline bool s_iosFreshInstallProcessed = false;
    static inline bool s_skipCachedLineToken = false;

    using LoginCallback = std::function<void(const std::optional<LineLoginResult>&)>;
    // (token text or none, its expiry in seconds, profile or none)
    using VerifyCallback =
        std::function<void(const std::optional<std::string>&, int64_t, const std::optional<LineUserProfile>&)>;

    static void LineLogin(const std::optional<std::vector<std::string>>& scopes, LoginCallback callback);
    static void LineLogout();
    static void VerifyAccessToken(VerifyCallback callback);
    static std::string GetLineChannelId();
    static std::string FormatLineError(const std::optional<LineError>& error);
    static bool ConsumeIosFreshInstallAndDropLineSession() { return false; }
    static bool ShouldSkipCachedLineToken() { return s_skipCachedLineToken; }
};
