#pragma once
// The one place the system asks the device for anything: identifiers, paths,
// permissions, pages, sharing, push and launch data. Static operations only.
// Each forwards to the Android bridge, answers from the engine, or returns the
// constant of another platform. Failures of the Android side reach the caller
// unchanged, except in OpenPage and SetPageCloseCallBack. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Hook.h"

class PlatformAPI {
public:
    PlatformAPI() = delete;

    // The launch command line once the Android side has given one. It may hold
    // a password or a token: never logged.
    static inline std::optional<std::string> g_strCmdline;

    // What the facade needs from other subsystems; the hall installs them.
    // Unset: agent 0, no attribution id, user events dropped.
    static inline engine::Hook<int32_t()> s_agentId{"PlatformAPI::s_agentId", "hall"};
    static inline engine::Hook<std::string()> s_afId{"PlatformAPI::s_afId", "hall"};
    static inline engine::Hook<void(int32_t position, int32_t type, const std::string& detail)> s_sendEventLog{"PlatformAPI::s_sendEventLog", "hall"};

    // Device and app identity.
    static std::string GetMacAddress();
    static std::string GetGAID();
    static bool getGaidOk();
    static std::string GetAndroidID();
    static std::string GetAFID();
    static std::string GetSelfAppVersion();
    static std::string getSelfPackageName();
    static std::string GetOsName() { return "android"; }
    static std::string GetOsVersion();
    static std::string GetOsTypeName();
    static std::string GetCheckVersionOsTypeName();
    static int32_t GetPlatformId();
    static int32_t getCpuBits() { return int32_t(sizeof(void*) * 8); }
    static std::string getDeviceBrand();
    static std::string getDeviceLanguage();
    static std::string getCountryCode();
    static int32_t GetEmulatorValue();
    static int64_t GetFreeMemory();
    static int32_t getTimeZone();
    static std::string GetNetMode();
    static std::string GetNetWorkOperator();
    static std::string ReadCmdline();
    static int32_t GetNotchHeight();
    static float getKeyboardScreenHeight();
    static std::string GetAppList();
    static std::string getLocationInfo();
    static std::string getLocationInfo2(double latitude, double longitude);
    static std::string getIPv6(const std::string& mHost, const std::string& mPort);
    static std::string GetAppleIDFV() { return {}; }
    static std::string GetAppleIDFA() { return {}; }
    static bool HasIDFAPermission() { return true; }
    static int32_t GetIDFAStatus() { return 1; }
    static bool IsBrokenOS() { return false; }
    static bool IsSiwaAvailable() { return false; }
    static bool IsCoreHapticsAvailable() { return false; }
    static bool checkFacebookApp() { return false; }
    static bool CanOpenApp(const std::string&) { return false; }

    // Storage and files.
    static std::string GetSDCdRootPath();
    static bool IsSDCdExist();
    static bool checkSDCdPermission();
    static bool CheckHasPhotoPermission();
    static bool copyAssetFileTo(const std::string& fileName, const std::string& toFullPath);
    static bool copyPadAssetFileTo(const std::string& fileName, const std::string& fileInZip,
                                   const std::string& toFullPath);
    static bool CopyModelToSdcd(const std::string& assetPath, const std::string& sdPath);
    static void saveImageToGallery(const std::string& imagePath);
    static void AppGroupSave(const std::string& key, const std::string& value);
    static std::string AppGroupGet(const std::string& key);

    // Pages, store, installation and settings.
    static void OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                       const std::string& extraInfo);
    static void OpenWVNew(const std::string& strURL, bool bLandscape);
    static void OpenPortraitWeb(const std::string& strURL, const std::string& strTitleName);
    // Falls back to the browser (and false) when the page sheet fails.
    static bool OpenPage(const std::string& strUrl);
    static void OpenBrowser(const std::string& szUrl);
    static void openAppStore(const std::string& url);
    static void UtApkByUrl(const std::string& strPath);
    static void InstallApp(const std::string& strPath);
    static void OpenApp(const std::string&) {}
    static void OpenAppSetting();
    static void OpenNotificationSetting();
    static void SetPIPMode(bool inPIP);

    // Answers of asynchronous requests go to method strFunc of object strGO.
    static void SetCallBack(const std::string& strGO, const std::string& strFunc);
    static void SetPageCloseCallBack(const std::string& strGO, const std::string& strFunc);
    static void ReportPageCloseCallBackFail(const std::string& strMessage);

    // Media, sharing and messages.
    static void OpenAlbum(int32_t iMaxHeadSize, int32_t iMaxSize);
    static void GameShare(const std::string& strTitle, const std::string& strSharedText, const std::string& strDdUrl,
                          const std::string& strExtra);
    static void CaptureAndShowMask();
    static void HideMask();
    static void showTimeSelector(const std::string& startDate, const std::string& endDate);
    static void SendSmsMsg(const std::string& phoneNum, const std::string& msgData);
    static void StartVibrator(int32_t vibTimeLen);
    static void PlayVibrator(int32_t, float, int32_t, float, int32_t) {}
    static void PlayVibratorCustom(float, float, float, float, float) {}
    static void RequestPermission(const std::vector<std::string>& permission);

    // Push and launch data kept by the Android side.
    static std::string GetPushData(const std::string& key);
    static std::string GetLocalPushData(const std::string& key);
    static void DelPushData(const std::string& key);
    static void DelAllPushData();
    static void DelAllLocalPushData();
    static std::string GetStartParam(const std::string& key);
    static void ClearStartParam();

    // Other platforms' operations: nothing, or a constant.
    static void SetWindowTitle(const std::string&) {}
    static void SetWindowSize(int32_t, int32_t) {}
    static uint32_t GetHWND() { return 0; }
    static void SendMsg(int32_t, uint32_t, uint32_t, uint32_t, bool) {}
    static void HookWndProc() {}
    static void UnHookWndProc() {}
    static void FlashWindow() {}
    static void AppStoreCg(int32_t, const std::string&, const std::string&) {}
    static void CloseSpiritment(const std::string&) {}
    static void CheckFailedSpirit(const std::string&) {}
    static void SignInApple() {}
    static void RequestIDFAPermission() {}
    static void HideKeyboard();

    // The engine's player class whose current activity's view measures the
    // part of the screen left visible by the keyboard.
    static inline const std::string kPlayerClass = "com.hall.engine.PlayerActivity";
};
