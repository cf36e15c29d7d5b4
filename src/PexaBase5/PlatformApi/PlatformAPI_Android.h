#pragma once
// The wire to the app's Android side: each operation calls one static method
// of the Java class g_strPackageName by name, with the argument and result
// types of that method. Failures of the Android side (missing class or method,
// an exception thrown there) reach the caller as engine::PlatformError.
// Answers to asynchronous requests come back later as object messages to the
// scene object and method named with SetCallBack. Main thread only.
// Operations whose names begin with an underscore and a capital drop that
// underscore here (such names are reserved in C++).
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
    static void OpenGP(const std::string& packageName);
    static int64_t GetFreeMemory();
    static void OpenWV(const std::string& strURL, const std::string& strTitleName, const std::string& strNeedLandscape);
    static void OpenWVNew(const std::string& strURL, const std::string& strNeedLandscape);
    static void OpenPortraitWeb(const std::string& strURL, const std::string& strTitleName);
    static bool IsSDCdExist();
    static std::string GetSDCdRootPath();
    static std::string GetSDCdExternalPath();
    static bool CheckSDCdPermission();
    static bool CheckHasPhotoPermission();
    // Texts the Android side answers with null come back empty.
    static std::string GetMacAddress();
    static std::string GetBuildSerial();
    static std::string GetGAID();
    static void RequestPermission(const std::string& permission);
    static std::string GetOsVersion();
    static std::string GetOsTypeName();
    static int32_t GetEmulatorValue();
    static std::string GetNetWorkOperator();
    static void OpenBrowser(const std::string& szUrl);
    static bool OpenPageSheet(const std::string& szUrl);
    static void SetPageCloseCallBack(const std::string& strGO, const std::string& strFunc);
    static std::string GetCmdline();
    static bool CopyModelToSdcd(const std::string& assetPath, const std::string& sdPath);
    static void _saveImageToGallery(const std::string& imagePath);
    static void UtApkByUrl(const std::string& strPath);
    static void GameShare(const std::string& strShareType, const std::string& strTitle,
                           const std::string& strSharedText, const std::string& strDdUrl, const std::string& strExtra);
    static void SetCallBack(const std::string& strGO, const std::string& strFunc);
    static void StartVibrator(int32_t vibTimeLen);
    static std::string GetSelfAppVersion();
    static void InstallApp(const std::string& strPath);
    static std::string _getSelfPackageName();
    static std::string _getDeviceLanguage();
    static std::string _getDeviceBrand();
    static std::string getCountryCode();
    static bool _getGaidOk();
    static std::string getLocationInfo();
    static std::string getLocationInfo2(double latitude, double longitude);
    static void _showTimeSelector(const std::string& startDate, const std::string& endDate);
    static void OpenAlbum(int32_t iMaxHeadSize, int32_t iMaxSize);
    static std::string _getStartParam(const std::string& key);
    static void _clearStartParam();
    static std::string _createNoticeChannel(const std::string& channelId, const std::string& channelName,
                                            int32_t level);
    static std::string _getPushData(const std::string& key);
    static void _delPushData(const std::string& key);
    static void _delAllPushData();
    static void _openAppSetting();
    static void _openNotificationSetting();
    static int32_t GetNotchHeight();
    static void _setPIPMode(bool usePIPMode);
    static void _sendSmsMsg(const std::string& phoneNum, const std::string& msgData);
    static std::string GetAppList();
    static void CaptureAndShowMask();
    static void HideMask();
    static void HideKeyboard() {}
};

}  // namespace UserFobidden
