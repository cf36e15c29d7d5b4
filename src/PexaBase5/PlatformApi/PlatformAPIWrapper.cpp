#include "PlatformAPIWrapper.h"

#include <vector>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/platform/Platform.h"

namespace {

engine::DeviceValue callJava(const std::string& method, engine::ResultKind kind,
                             const std::vector<engine::DeviceValue>& args = {}) {
    return engine::Platform::current().side().callStatic(PlatformAPIWrapper::kJavaClass, method, kind, args);
}

// A text answer; nothing when the Java side answered null.
std::optional<std::string> javaText(const std::string& method) {
    engine::DeviceValue v = callJava(method, engine::ResultKind::Text);
    if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
    return engine::expectValue<std::string>(v, std::string(PlatformAPIWrapper::kJavaClass) + "." + method);
}

void javaVoid(const std::string& method, const std::vector<engine::DeviceValue>& args) {
    callJava(method, engine::ResultKind::Void, args);
}

}  // namespace

std::string PlatformAPIWrapper::GetIPv6(const std::string& mHost, const std::string&) { return mHost; }

int32_t PlatformAPIWrapper::GetPlatformId() {
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::Android: return 4;
        case RuntimePlatform::IPhone: return 5;
        case RuntimePlatform::WindowsPhone: return 8;
        default: return 0;  // Windows player or editor, and any other
    }
}

std::string PlatformAPIWrapper::GetMacAddress() {
    std::optional<std::string> mac = javaText("GetMacAddr");
    return mac && !mac->empty() ? *mac : "null";
}

std::string PlatformAPIWrapper::GetCheckVersionOsTypeName() {
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IPhone: {
            const engine::Screen& s = engine::Platform::current().screen;
            bool pad = (s.width() == 1024 && s.height() == 768) || (s.width() == 2048 && s.height() == 1536);
            return pad ? "iPad" : "iPhone";
        }
        default: return "win32";
    }
}

void PlatformAPIWrapper::SetCallBack(const std::string& strGO, const std::string& strFunc) {
    javaVoid("SetCallBack", {strGO, strFunc});
}

void PlatformAPIWrapper::OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                                const std::string& extraInfo) {
    DebugTools::Log("OpenWV: " + strURL);
    javaVoid("OpenWV", {strURL, strTitleName + extraInfo, std::string(bLandscape ? "1" : "0")});
}

std::string PlatformAPIWrapper::GetOsVersion() { return javaText("GetOsVersion").value_or(""); }

std::string PlatformAPIWrapper::GetOsTypeName() { return javaText("GetDeviceUserName").value_or(""); }

std::string PlatformAPIWrapper::ReadCmdline() {
    if (!m_strCmdline) m_strCmdline = javaText("GetCmdLine");
    return m_strCmdline.value_or("");
}

void PlatformAPIWrapper::UtApkByUrl(const std::string& strPath) {
    if (currentRuntimePlatform() == RuntimePlatform::Android) javaVoid("UtApkByUrl", {strPath});
}

void PlatformAPIWrapper::OpenBrowser(const std::string& szUrl) { javaVoid("OpenBrowser", {szUrl}); }

std::string PlatformAPIWrapper::GetNetMode() {
    switch (engine::Platform::current().app.reachability) {
        case engine::Reachability::ViaCarrier: return "GPRS";
        case engine::Reachability::ViaLocalArea: return "WIFI";
        default: return "NONE";
    }
}

std::string PlatformAPIWrapper::GetNetWorkOperator() { return javaText("GetNetWorkOperator").value_or(""); }

bool PlatformAPIWrapper::IsSDCdExist() {
    return engine::callStaticBool(engine::Platform::current().side(), kJavaClass, "IsSDCdExist");
}

std::string PlatformAPIWrapper::GetSDCdRootPath() { return javaText("GetSDExternalPath").value_or(""); }

void PlatformAPIWrapper::GameShare(const std::string& strTitle, const std::string& strSharedText,
                                   const std::string& strDdUrl, const std::string& strAppId, int32_t) {
    javaVoid("GameShare", {std::string("4"), strTitle, strSharedText, strDdUrl, strAppId});
}

std::string PlatformAPIWrapper::GetSelfAppVersion() { return javaText("GetSelfVersion").value_or(""); }
