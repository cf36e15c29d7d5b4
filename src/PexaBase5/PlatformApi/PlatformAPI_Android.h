#pragma once
// The wire to the app's Android side: each operation calls one static method
// of the Java class g_strPackageName by name, with the argument and result
// types of that method. Failures of the Android side (missing class or method,
// an exception thrown there) reach the caller as engine::PlatformError.
// Answers to asynchronous requests come back later as object messages to the
// scene object and method named with SetCallBack. Main thread only.
#include <cstdint>
#include <string>

namespace UserFobidden {

class PlatformAPI_Android {
public:
    static inline std::string g_strPackageName = "com.plovik.base.AndroidApi";

    static void Init();
    static bool _copyPadAssetFileTo(const std::string& fileName, const std::string& fileInZip,
                                    const std::string& toFullPath);
    static bool _copyAssetFileTo(const std::string& fileName, const std::string& toFullPath);
    static void _OpenGP(const std::string& packageName);
    static int64_t _GetFreeMemory();
    static void _OpenWV(const std::string& strURL, const std::string& strTitleName, const std::string& strNeedLandscape);
    static void _OpenWVNew(const std::string& strURL, const std::string& strNeedLandscape);
    static void _OpenPortraitWeb(const std::string& strURL, const std::string& strTitleName);
    static bool _IsSDCdExist();
    static std::string _GetSDCdRootPath();
    static std::string _GetSDCdExternalPath();
    static bool _CheckSDCdPermission();
    static bool _CheckHasPhotoPermission();
    // Texts the Android side answers with null come back empty.
    static std::string _GetMacAddress();
    static std::string _GetBuildSerial();
    static std::string _GetGAID();
    static void _RequestPermission(const std::string& permission);
    static std::string _GetOsVersion();
    static std::string _GetOsTypeName();
    static int32_t _GetEmulatorValue();
    static std::string GetNetWorkOperator();
    static void _OpenBrowser(const std::string& szUrl);
    static bool _OpenPageSheet(const std::string& szUrl);
    static void _SetPageCloseCallBack(const std::string& strGO, const std::string& strFunc);
    static std::string _GetCmdline();
    static bool _CopyModelToSdcd(const std::string& assetPath, const std::string& sdPath);
    static void _saveImageToGallery(const std::string& imagePath);
    static void _UtApkByUrl(const std::string& strPath);
    static void _GameShare(const std::string& strShareType, const std::string& strTitle,
                           const std::string& strSharedText, const std::string& strDdUrl, const std::string& strExtra);
    static void _SetCallBack(const std::string& strGO, const std::string& strFunc);
    static void _StartVibrator(int32_t vibTimeLen);
    static std::string _GetSelfAppVersion();
    static void _InstallApp(const std::string& strPath);
    static std::string _getSelfPackageName();
    static std::string _getDeviceLanguage();
    static std::string _getDeviceBrand();
    static std::string getCountryCode();
    static bool _getGaidOk();
    static std::string getLocationInfo();
    static std::string getLocationInfo2(double latitude, double longitude);
    static void _showTimeSelector(const std::string& startDate, const std::string& endDate);
    static void _OpenAlbum(int32_t iMaxHeadSize, int32_t iMaxSize);
    static std::string _getStartParam(const std::string& key);
    static void _clearStartParam();
    static std::string _createNoticeChannel(const std::string& channelId, const std::string& channelName,
                                            int32_t level);
    static std::string _getPushData(const std::string& key);
    static void _delPushData(const std::string& key);
    static void _delAllPushData();
    static void _openAppSetting();
    static void _openNotificationSetting();
    static int32_t _GetNotchHeight();
    static void _setPIPMode(bool usePIPMode);
    static void _sendSmsMsg(const std::string& phoneNum, const std::string& msgData);
    static std::string _GetAppList();
    static void _CaptureAndShowMask();
    static void _HideMask();
    static void _HideKeyboard() {}
};

}  // namespace UserFobidden
