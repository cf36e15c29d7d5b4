#include "PexaBase5/PlatformApi/PlatformAPI_Android.h"

#include <vector>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/platform/Platform.h"

namespace UserFobidden {

namespace {

using engine::DeviceValue;
using engine::ResultKind;
using Args = std::vector<DeviceValue>;

DeviceValue call(const char* method, ResultKind kind, const Args& args = {}) {
    return engine::Platform::current().side().callStatic(PlatformAPI_Android::g_strPackageName, method, kind, args);
}

std::string what(const char* method) { return PlatformAPI_Android::g_strPackageName + "." + method; }

std::string text(const char* method, const Args& args = {}) {
    DeviceValue v = call(method, ResultKind::Text, args);
    if (std::holds_alternative<std::monostate>(v)) return {};
    return engine::expectValue<std::string>(v, what(method));
}

bool boolean(const char* method, const Args& args = {}) {
    return engine::expectValue<bool>(call(method, ResultKind::Bool, args), what(method));
}

int32_t integer(const char* method, const Args& args = {}) {
    return engine::expectValue<int32_t>(call(method, ResultKind::Int, args), what(method));
}

void none(const char* method, const Args& args = {}) { call(method, ResultKind::Void, args); }

DeviceValue str(const std::string& s) { return DeviceValue(s); }

}  // namespace

void PlatformAPI_Android::Init() {
    if (currentRuntimePlatform() != RuntimePlatform::Android) return;
    DebugTools::Log("initAndroidApiPexa()");
    none("IniAndroidApiPexa");
}

bool PlatformAPI_Android::_copyPadAssetFileTo(const std::string& fileName, const std::string& fileInZip,
                                              const std::string& toFullPath) {
    return boolean("copyPadAssetFileTo", {str(fileName), str(fileInZip), str(toFullPath)});
}

bool PlatformAPI_Android::_copyAssetFileTo(const std::string& fileName, const std::string& toFullPath) {
    return boolean("copyAssetFileTo", {str(fileName), str(toFullPath)});
}

void PlatformAPI_Android::OpenGP(const std::string& packageName) { none("OpenGP", {str(packageName)}); }

int64_t PlatformAPI_Android::GetFreeMemory() {
    return engine::expectValue<int64_t>(call("GetFreeMemory", ResultKind::Long), what("GetFreeMemory"));
}

void PlatformAPI_Android::OpenWV(const std::string& strURL, const std::string& strTitleName,
                                  const std::string& strNeedLandscape) {
    DebugTools::Log("OpenWV: " + strURL);
    none("OpenWV", {str(strURL), str(strTitleName), str(strNeedLandscape)});
}

void PlatformAPI_Android::OpenWVNew(const std::string& strURL, const std::string& strNeedLandscape) {
    DebugTools::Log("_OpenWVNew: " + strURL);
    none("OpenWVNew", {str(strURL), str(strNeedLandscape)});
}

void PlatformAPI_Android::OpenPortraitWeb(const std::string& strURL, const std::string& strTitleName) {
    DebugTools::Log("_OpenPortraitWeb: " + strURL);
    none("OpenPortraitWeb", {str(strURL), str(strTitleName)});
}

bool PlatformAPI_Android::IsSDCdExist() { return boolean("IsSDCdExist"); }
std::string PlatformAPI_Android::GetSDCdRootPath() { return text("GetSDResPath"); }
std::string PlatformAPI_Android::GetSDCdExternalPath() { return text("GetSDExternalPath"); }
bool PlatformAPI_Android::CheckSDCdPermission() { return boolean("checkHasSDPermission"); }
bool PlatformAPI_Android::CheckHasPhotoPermission() { return boolean("checkHasPhotoPermission"); }
std::string PlatformAPI_Android::GetMacAddress() { return text("GetMacAddr"); }
std::string PlatformAPI_Android::GetBuildSerial() { return text("GetBuildSerial"); }
std::string PlatformAPI_Android::GetGAID() { return text("GetGAID"); }
// The Android side decides which permissions it asks for.
void PlatformAPI_Android::RequestPermission(const std::string&) { none("requestPhonePermission"); }
std::string PlatformAPI_Android::GetOsVersion() { return text("GetOsVersion"); }
std::string PlatformAPI_Android::GetOsTypeName() { return text("GetDeviceUserName"); }
int32_t PlatformAPI_Android::GetEmulatorValue() { return integer("GetEmulatorValue"); }
std::string PlatformAPI_Android::GetNetWorkOperator() { return text("GetNetWorkOperator"); }
void PlatformAPI_Android::OpenBrowser(const std::string& szUrl) { none("OpenBrowser", {str(szUrl)}); }
bool PlatformAPI_Android::OpenPageSheet(const std::string& szUrl) { return boolean("OpenPageSheet", {str(szUrl)}); }

void PlatformAPI_Android::SetPageCloseCallBack(const std::string& strGO, const std::string& strFunc) {
    none("SetPageCloseCallBack", {str(strGO), str(strFunc)});
}

std::string PlatformAPI_Android::GetCmdline() { return text("GetCmdLine"); }

bool PlatformAPI_Android::CopyModelToSdcd(const std::string& assetPath, const std::string& sdPath) {
    return boolean("CopyModelToSdcd", {str(assetPath), str(sdPath)});
}

void PlatformAPI_Android::_saveImageToGallery(const std::string& imagePath) {
    none("saveImageToGallery", {str(imagePath)});
}

void PlatformAPI_Android::UtApkByUrl(const std::string& strPath) { none("UtApkByUrl", {str(strPath)}); }

void PlatformAPI_Android::GameShare(const std::string& strShareType, const std::string& strTitle,
                                     const std::string& strSharedText, const std::string& strDdUrl,
                                     const std::string& strExtra) {
    none("GameShare", {str(strShareType), str(strTitle), str(strSharedText), str(strDdUrl), str(strExtra)});
}

void PlatformAPI_Android::SetCallBack(const std::string& strGO, const std::string& strFunc) {
    none("SetCallBack", {str(strGO), str(strFunc)});
}

void PlatformAPI_Android::StartVibrator(int32_t vibTimeLen) { none("StartVibrator", {DeviceValue(vibTimeLen)}); }
std::string PlatformAPI_Android::GetSelfAppVersion() { return text("GetSelfVersion"); }
void PlatformAPI_Android::InstallApp(const std::string& strPath) { none("InstallApp", {str(strPath)}); }
std::string PlatformAPI_Android::_getSelfPackageName() { return text("GetSelfPackageName"); }
std::string PlatformAPI_Android::_getDeviceLanguage() { return text("GetDeviceLanguage"); }
std::string PlatformAPI_Android::_getDeviceBrand() { return text("GetDeviceBrand"); }
std::string PlatformAPI_Android::getCountryCode() { return text("GetCountryCode"); }
bool PlatformAPI_Android::_getGaidOk() { return boolean("getGaidOk"); }
std::string PlatformAPI_Android::getLocationInfo() { return text("GetLocationInfo"); }

std::string PlatformAPI_Android::getLocationInfo2(double latitude, double longitude) {
    return text("GetLocationInfo2", {DeviceValue(latitude), DeviceValue(longitude)});
}

void PlatformAPI_Android::_showTimeSelector(const std::string& startDate, const std::string& endDate) {
    none("showTimeSelector", {str(startDate), str(endDate)});
}

void PlatformAPI_Android::OpenAlbum(int32_t iMaxHeadSize, int32_t iMaxSize) {
    none("OpenAlbum", {DeviceValue(iMaxHeadSize), DeviceValue(iMaxSize)});
}

std::string PlatformAPI_Android::_getStartParam(const std::string& key) { return text("getStartParam", {str(key)}); }
void PlatformAPI_Android::_clearStartParam() { none("clearStartParam"); }

std::string PlatformAPI_Android::_createNoticeChannel(const std::string& channelId, const std::string& channelName,
                                                      int32_t level) {
    return text("createNoticeChannel", {str(channelId), str(channelName), DeviceValue(level)});
}

std::string PlatformAPI_Android::_getPushData(const std::string& key) { return text("getPushData", {str(key)}); }
void PlatformAPI_Android::_delPushData(const std::string& key) { none("delPushData", {str(key)}); }
void PlatformAPI_Android::_delAllPushData() { none("clearPushData"); }
void PlatformAPI_Android::_openAppSetting() { none("openAppSetting"); }
void PlatformAPI_Android::_openNotificationSetting() { none("openNotificationSetting"); }
int32_t PlatformAPI_Android::GetNotchHeight() { return integer("GetNotchHeight"); }
void PlatformAPI_Android::_setPIPMode(bool usePIPMode) { none("setPIPMode", {DeviceValue(usePIPMode)}); }

void PlatformAPI_Android::_sendSmsMsg(const std::string& phoneNum, const std::string& msgData) {
    none("SendSmsMsg", {str(phoneNum), str(msgData)});
}

std::string PlatformAPI_Android::GetAppList() { return text("GetAppList", {DeviceValue(int32_t(1200))}); }
void PlatformAPI_Android::CaptureAndShowMask() { none("CaptureAndShowMask"); }
void PlatformAPI_Android::HideMask() { none("HideMask"); }

}  // namespace UserFobidden
