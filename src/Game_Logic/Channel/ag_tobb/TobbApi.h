#pragma once
// The payment SDK's calls of the Android class g_strPackageName, one static
// method each. Failures of the Android side reach the caller as
// engine::PlatformError.
#include <cstdint>
#include <string>

class TobbApi {
public:
    TobbApi() = delete;

    static inline std::string g_strPackageName = "com.plovik.sdk.SdkLogic";

    static void init(int32_t agentId);
    static void SetDebugMode(bool isDebug);
    // "sky" with "0", "0", the auth code and the third-party parameter.
    static void Spirit(const std::string& authCode, const std::string& thirdParam);
};
