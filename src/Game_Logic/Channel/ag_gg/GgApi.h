#pragma once
// The Google Play billing calls of the Android class g_strPackageName, one
// static method each. Failures of the Android side reach the caller as
// engine::PlatformError. Results come back as texts to the receiver named
// with PlatformAPI::SetCallBack.
#include <cstdint>
#include <string>

class GgApi {
public:
    GgApi() = delete;

    static inline std::string g_strPackageName = "com.plovik.sdk.SdkLogic";

    static void Init(int32_t agentId);
    static void GgSpirit(const std::string& spiritCode, const std::string& spiritAmount, const std::string& OId,
                         const std::string& pId);
    static void CheckLobbyBuDan(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                                const std::string& e);
    static void CloseGgSpirit(const std::string& result, const std::string& a, const std::string& b,
                              const std::string& c, const std::string& d);
};
