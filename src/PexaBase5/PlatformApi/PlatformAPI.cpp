#include "PexaBase5/PlatformApi/PlatformAPI.h"

#include <exception>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"

using UserFobidden::PlatformAPI_Android;

namespace {

bool onAndroid() { return currentRuntimePlatform() == RuntimePlatform::Android; }

}  // namespace

std::string PlatformAPI::GetMacAddress() {
    std::string mac = PlatformAPI_Android::GetMacAddress();
    return mac.empty() ? "null" : mac;
}

std::string PlatformAPI::GetGAID() { return PlatformAPI_Android::GetGAID(); }
bool PlatformAPI::getGaidOk() { return PlatformAPI_Android::_getGaidOk(); }

std::string PlatformAPI::GetAndroidID() {
    if (GetGAID() != "null") return {};
    return PlatformAPI_Android::GetMacAddress();  // as it comes, possibly empty
}

std::string PlatformAPI::GetAFID() { return s_afId ? s_afId() : std::string(); }
std::string PlatformAPI::GetSelfAppVersion() { return PlatformAPI_Android::GetSelfAppVersion(); }
std::string PlatformAPI::getSelfPackageName() { return PlatformAPI_Android::_getSelfPackageName(); }
std::string PlatformAPI::GetOsVersion() { return PlatformAPI_Android::GetOsVersion(); }
std::string PlatformAPI::GetOsTypeName() { return PlatformAPI_Android::GetOsTypeName(); }

std::string PlatformAPI::GetCheckVersionOsTypeName() {
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IPhone: {
            const engine::Screen& s = engine::Platform::current().screen;
            // Only the two landscape sizes count as a tablet.
            bool pad = (s.width() == 1024 && s.height() == 768) || (s.width() == 2048 && s.height() == 1536);
            return pad ? "iPad" : "iPhone";
        }
        default: return "win32";
    }
}

int32_t PlatformAPI::GetPlatformId() {
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::Android: return 4;
        case RuntimePlatform::IPhone: return 5;
        case RuntimePlatform::WindowsPhone: return 8;
        default: return 0;  // Windows player or editor, and any other
    }
}

std::string PlatformAPI::getDeviceBrand() { return PlatformAPI_Android::_getDeviceBrand(); }
std::string PlatformAPI::getDeviceLanguage() { return PlatformAPI_Android::_getDeviceLanguage(); }
std::string PlatformAPI::getCountryCode() { return PlatformAPI_Android::getCountryCode(); }
int32_t PlatformAPI::GetEmulatorValue() { return PlatformAPI_Android::GetEmulatorValue(); }
int64_t PlatformAPI::GetFreeMemory() { return PlatformAPI_Android::GetFreeMemory(); }

// Whole hours, toward zero: +5:45 gives 5, -9:30 gives -9.
int32_t PlatformAPI::getTimeZone() { return engine::WallClock::localOffsetMinutes() / 60; }

std::string PlatformAPI::GetNetMode() {
    switch (engine::Platform::current().app.reachability) {
        case engine::Reachability::ViaLocalArea: return "WIFI";
        case engine::Reachability::ViaCarrier: return "GPRS";
        default: return "NONE";
    }
}

std::string PlatformAPI::GetNetWorkOperator() { return PlatformAPI_Android::GetNetWorkOperator(); }

std::string PlatformAPI::ReadCmdline() {
    if (g_strCmdline) return *g_strCmdline;
    std::string line = PlatformAPI_Android::GetCmdline();
    if (line.empty()) return line;  // not kept: the next call asks again
    g_strCmdline = line;
    return line;
}

int32_t PlatformAPI::GetNotchHeight() { return PlatformAPI_Android::GetNotchHeight(); }

float PlatformAPI::getKeyboardScreenHeight() {
    engine::Platform& platform = engine::Platform::current();
    if (onAndroid()) {
        try {
            using engine::ResultKind;
            engine::IPlatformSide& side = platform.side();
            auto activity = engine::expectValue<engine::DeviceObject>(
                side.getStatic(kPlayerClass, "currentActivity", ResultKind::Object), "currentActivity");
            auto player = engine::expectValue<engine::DeviceObject>(
                side.getField(activity, "mPlayer", ResultKind::Object), "mPlayer");
            auto view = engine::expectValue<engine::DeviceObject>(side.call(player, "getView", ResultKind::Object, {}),
                                                                  "getView");
            auto rect = engine::callStaticObject(side, "android.graphics.Rect", "<init>");
            side.call(view, "getWindowVisibleDisplayFrame", ResultKind::Void, {rect});
            int32_t visible =
                engine::expectValue<int32_t>(side.call(rect, "height", ResultKind::Int, {}), "Rect.height");
            return float(platform.screen.height() - visible);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogWarning(std::string("getKeyboardScreenHeight: ") + e.what());
        }
    }
    return platform.screen.keyboardArea.height;  // read again
}

std::string PlatformAPI::GetAppList() {
    if (!s_agentId || s_agentId() != 10003) return {};
    return PlatformAPI_Android::GetAppList();
}

std::string PlatformAPI::getLocationInfo() { return PlatformAPI_Android::getLocationInfo(); }

std::string PlatformAPI::getLocationInfo2(double latitude, double longitude) {
    return PlatformAPI_Android::getLocationInfo2(latitude, longitude);
}

std::string PlatformAPI::getIPv6(const std::string& mHost, const std::string&) { return mHost; }

std::string PlatformAPI::GetSDCdRootPath() { return PlatformAPI_Android::GetSDCdExternalPath(); }
bool PlatformAPI::IsSDCdExist() { return PlatformAPI_Android::IsSDCdExist(); }
bool PlatformAPI::checkSDCdPermission() { return PlatformAPI_Android::CheckSDCdPermission(); }
bool PlatformAPI::CheckHasPhotoPermission() { return PlatformAPI_Android::CheckHasPhotoPermission(); }

bool PlatformAPI::copyAssetFileTo(const std::string& fileName, const std::string& toFullPath) {
    return PlatformAPI_Android::_copyAssetFileTo(fileName, toFullPath);
}

bool PlatformAPI::copyPadAssetFileTo(const std::string& fileName, const std::string& fileInZip,
                                     const std::string& toFullPath) {
    return PlatformAPI_Android::_copyPadAssetFileTo(fileName, fileInZip, toFullPath);
}

bool PlatformAPI::CopyModelToSdcd(const std::string& assetPath, const std::string& sdPath) {
    return PlatformAPI_Android::CopyModelToSdcd(assetPath, sdPath);
}

void PlatformAPI::saveImageToGallery(const std::string& imagePath) {
    PlatformAPI_Android::_saveImageToGallery(imagePath);
}

void PlatformAPI::AppGroupSave(const std::string& key, const std::string& value) {
    engine::appPrefs().setString(key, value);
}

std::string PlatformAPI::AppGroupGet(const std::string& key) { return engine::appPrefs().getString(key); }

void PlatformAPI::OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                         const std::string& extraInfo) {
    PlatformAPI_Android::OpenWV(strURL, strTitleName + extraInfo, bLandscape ? "1" : "0");
}

void PlatformAPI::OpenWVNew(const std::string& strURL, bool bLandscape) {
    PlatformAPI_Android::OpenWVNew(strURL, bLandscape ? "1" : "0");
}

void PlatformAPI::OpenPortraitWeb(const std::string& strURL, const std::string& strTitleName) {
    PlatformAPI_Android::OpenPortraitWeb(strURL, strTitleName);
}

bool PlatformAPI::OpenPage(const std::string& strUrl) {
    try {
        return PlatformAPI_Android::OpenPageSheet(strUrl);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogWarning(std::string("OpenPage: ") + e.what());
        PlatformAPI_Android::OpenBrowser(strUrl);
        return false;
    }
}

void PlatformAPI::OpenBrowser(const std::string& szUrl) { PlatformAPI_Android::OpenBrowser(szUrl); }
void PlatformAPI::openAppStore(const std::string& url) { PlatformAPI_Android::OpenGP(url); }

void PlatformAPI::UtApkByUrl(const std::string& strPath) {
    if (onAndroid()) PlatformAPI_Android::UtApkByUrl(strPath);
}

void PlatformAPI::InstallApp(const std::string& strPath) { PlatformAPI_Android::InstallApp(strPath); }
void PlatformAPI::OpenAppSetting() { PlatformAPI_Android::_openAppSetting(); }
void PlatformAPI::OpenNotificationSetting() { PlatformAPI_Android::_openNotificationSetting(); }
void PlatformAPI::SetPIPMode(bool inPIP) { PlatformAPI_Android::_setPIPMode(inPIP); }

void PlatformAPI::SetCallBack(const std::string& strGO, const std::string& strFunc) {
    PlatformAPI_Android::SetCallBack(strGO, strFunc);
}

void PlatformAPI::SetPageCloseCallBack(const std::string& strGO, const std::string& strFunc) {
    try {
        PlatformAPI_Android::SetPageCloseCallBack(strGO, strFunc);
    } catch (const std::exception& e) {
        ReportPageCloseCallBackFail(e.what());
    }
}

void PlatformAPI::ReportPageCloseCallBackFail(const std::string& strMessage) {
    std::string detail = strMessage;
    for (char& c : detail)
        if (c == '\r' || c == '\n' || c == '|') c = ' ';
    try {
        if (s_sendEventLog) s_sendEventLog(0, 389, detail);
    } catch (...) {
        // A failing report must not fail the page helper.
    }
}

void PlatformAPI::OpenAlbum(int32_t iMaxHeadSize, int32_t iMaxSize) {
    PlatformAPI_Android::OpenAlbum(iMaxHeadSize, iMaxSize);
}

void PlatformAPI::GameShare(const std::string& strTitle, const std::string& strSharedText,
                            const std::string& strDdUrl, const std::string& strExtra) {
    PlatformAPI_Android::GameShare("4", strTitle, strSharedText, strDdUrl, strExtra);
}

void PlatformAPI::CaptureAndShowMask() { PlatformAPI_Android::CaptureAndShowMask(); }
void PlatformAPI::HideMask() { PlatformAPI_Android::HideMask(); }

void PlatformAPI::showTimeSelector(const std::string& startDate, const std::string& endDate) {
    PlatformAPI_Android::_showTimeSelector(startDate, endDate);
}

void PlatformAPI::SendSmsMsg(const std::string& phoneNum, const std::string& msgData) {
    PlatformAPI_Android::_sendSmsMsg(phoneNum, msgData);
}

void PlatformAPI::StartVibrator(int32_t vibTimeLen) { PlatformAPI_Android::StartVibrator(vibTimeLen); }

void PlatformAPI::RequestPermission(const std::vector<std::string>&) {
    PlatformAPI_Android::RequestPermission({});
}

std::string PlatformAPI::GetPushData(const std::string& key) { return PlatformAPI_Android::_getPushData(key); }
std::string PlatformAPI::GetLocalPushData(const std::string& key) { return PlatformAPI_Android::_getPushData(key); }
void PlatformAPI::DelPushData(const std::string& key) { PlatformAPI_Android::_delPushData(key); }
void PlatformAPI::DelAllPushData() { PlatformAPI_Android::_delAllPushData(); }
void PlatformAPI::DelAllLocalPushData() { PlatformAPI_Android::_delAllPushData(); }
std::string PlatformAPI::GetStartParam(const std::string& key) { return PlatformAPI_Android::_getStartParam(key); }
void PlatformAPI::ClearStartParam() { PlatformAPI_Android::_clearStartParam(); }

void PlatformAPI::HideKeyboard() {
    if (engine::Platform::current().screen.keyboardVisible) PlatformAPI_Android::HideKeyboard();
}
