#pragma once
// The one interface through which the base library reaches the device. The app
// attaches an implementation to CPlatformAPI at each entry point.
#include <cstdint>
#include <string>

class IPlatformAPI {
public:
    virtual ~IPlatformAPI() = default;

    virtual std::string GetIPv6(const std::string& mHost, const std::string& mPort) = 0;
    virtual int32_t GetPlatformId() = 0;
    virtual std::string GetMacAddress() = 0;
    virtual std::string GetIMSI() = 0;
    virtual std::string GetCheckVersionOsTypeName() = 0;
    virtual void SetCallBack(const std::string& strGO, const std::string& strFunc) = 0;
    virtual void OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                        const std::string& extraInfo) = 0;
    virtual void SetWindowTitle(const std::string& strTitle) = 0;
    virtual uint32_t GetHWND() = 0;
    virtual void SendMsg(int32_t hWnd, uint32_t iMsg, uint32_t wParam, uint32_t lParam, bool bSync) = 0;
    virtual void HideKeyboard() = 0;
    virtual void AppStoreCg(int32_t iMy, const std::string& szCdIdentifier) = 0;
    virtual std::string GetOsVersion() = 0;
    virtual std::string GetOsTypeName() = 0;
    virtual std::string GetOsName() = 0;
    // The launch command line; it may carry a password and a token: never log it.
    virtual std::string ReadCmdline() = 0;
    virtual void UtApkByUrl(const std::string& strPath) = 0;
    virtual void OpenBrowser(const std::string& szUrl) = 0;
    virtual std::string GetNetMode() = 0;
    virtual std::string GetNetWorkOperator() = 0;
    virtual bool IsSDCdExist() = 0;
    virtual std::string GetSDCdRootPath() = 0;
    virtual void GameShare(const std::string& strTitle, const std::string& strSharedText, const std::string& strDdUrl,
                           const std::string& strAppId, int32_t iIconIndexPlus) = 0;
    virtual void HookWndProc() = 0;
    virtual void UnHookWndProc() = 0;
    virtual std::string GetSelfAppVersion() = 0;
};
