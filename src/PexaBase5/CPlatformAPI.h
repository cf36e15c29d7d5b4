#pragma once
// The process-wide device facade: forwards every call unchanged to the attached
// IPlatformAPI. A second instance throws "CPlatformAPI is singleton".
#include <memory>

#include "IPlatformAPI.h"

class CPlatformAPI : public IPlatformAPI {
public:
    CPlatformAPI();
    ~CPlatformAPI() override;
    CPlatformAPI(const CPlatformAPI&) = delete;
    CPlatformAPI& operator=(const CPlatformAPI&) = delete;

    // The single instance, created on first use.
    static CPlatformAPI& sharedInst();

    // A later attach replaces the earlier one.
    void ImpPlatformAPI(std::shared_ptr<IPlatformAPI> platformAPI) { m_sPlatformAPI = std::move(platformAPI); }

    // Without an implementation every call logs an error and answers a neutral
    // value (GetIPv6 answers the host itself).
    std::string GetIPv6(const std::string& mHost, const std::string& mPort) override;
    int32_t GetPlatformId() override;
    std::string GetMacAddress() override;
    std::string GetIMSI() override;
    std::string GetCheckVersionOsTypeName() override;
    void SetCallBack(const std::string& strGO, const std::string& strFunc) override;
    void OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                const std::string& extraInfo) override;
    void SetWindowTitle(const std::string& strTitle) override;
    uint32_t GetHWND() override;
    void SendMsg(int32_t hWnd, uint32_t iMsg, uint32_t wParam, uint32_t lParam, bool bSync) override;
    void HideKeyboard() override;
    void AppStoreCg(int32_t iMy, const std::string& szCdIdentifier) override;
    std::string GetOsVersion() override;
    std::string GetOsTypeName() override;
    std::string GetOsName() override;
    std::string ReadCmdline() override;
    void UtApkByUrl(const std::string& strPath) override;
    void OpenBrowser(const std::string& szUrl) override;
    std::string GetNetMode() override;
    std::string GetNetWorkOperator() override;
    bool IsSDCdExist() override;
    std::string GetSDCdRootPath() override;
    void GameShare(const std::string& strTitle, const std::string& strSharedText, const std::string& strDdUrl,
                   const std::string& strAppId, int32_t iIconIndexPlus) override;
    void HookWndProc() override;
    void UnHookWndProc() override;
    std::string GetSelfAppVersion() override;

    std::shared_ptr<IPlatformAPI> m_sPlatformAPI;

private:
    static inline CPlatformAPI* g_sPlatformAPI = nullptr;
};
