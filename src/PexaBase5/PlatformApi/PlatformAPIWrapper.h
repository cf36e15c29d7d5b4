#pragma once
// The base library's platform interface over the PlatformAPI facade, attached
// to CPlatformAPI at each entry point: every slot forwards to the facade
// operation of the same name; failures there reach the caller unchanged.
#include <string>

#include "PexaBase5/IPlatformAPI.h"

class PlatformAPIWrapper : public IPlatformAPI {
public:
    static constexpr const char* kJavaClass = "com.plovik.base.AndroidApi";

    std::string GetIPv6(const std::string& mHost, const std::string& mPort) override;
    int32_t GetPlatformId() override;
    // An empty or absent answer becomes "null".
    std::string GetMacAddress() override;
    std::string GetIMSI() override { return {}; }
    std::string GetCheckVersionOsTypeName() override;
    void SetCallBack(const std::string& strGO, const std::string& strFunc) override;
    void OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                const std::string& extraInfo) override;
    void SetWindowTitle(const std::string&) override {}
    uint32_t GetHWND() override { return 0; }
    void SendMsg(int32_t, uint32_t, uint32_t, uint32_t, bool) override {}
    void HideKeyboard() override {}
    void AppStoreCg(int32_t, const std::string&) override {}
    std::string GetOsVersion() override;
    std::string GetOsTypeName() override;
    std::string GetOsName() override { return "android"; }
    // The first non-empty answer is kept and returned from then on.
    // It may hold a password or token: never logged.
    std::string ReadCmdline() override;
    void UtApkByUrl(const std::string& strPath) override;
    void OpenBrowser(const std::string& szUrl) override;
    std::string GetNetMode() override;
    std::string GetNetWorkOperator() override;
    bool IsSDCdExist() override;
    std::string GetSDCdRootPath() override;
    // iIconIndexPlus is not passed on.
    void GameShare(const std::string& strTitle, const std::string& strSharedText, const std::string& strDdUrl,
                   const std::string& strAppId, int32_t iIconIndexPlus) override;
    void HookWndProc() override {}
    void UnHookWndProc() override {}
    std::string GetSelfAppVersion() override;

    // Does nothing on this build.
    static void FlashWindow() {}
};
