#include "CPlatformAPI.h"

#include <stdexcept>

#include "DebugTools.h"

namespace {

// Before an entry point attaches an implementation there is nothing to forward to.
template <class R>
R unattached(const char* op, R neutral) {
    DebugTools::LogError(std::string("CPlatformAPI: no platform implementation attached for ") + op);
    return neutral;
}

}  // namespace

#define FORWARD(op, neutral, ...) \
    return m_sPlatformAPI ? m_sPlatformAPI->op(__VA_ARGS__) : unattached(#op, neutral)
#define FORWARD_VOID(op, ...)                     \
    if (m_sPlatformAPI) {                         \
        m_sPlatformAPI->op(__VA_ARGS__);          \
    } else {                                      \
        unattached(#op, 0);                       \
    }

CPlatformAPI::CPlatformAPI() {
    if (g_sPlatformAPI) throw std::logic_error("CPlatformAPI is singleton");
    g_sPlatformAPI = this;
}

CPlatformAPI::~CPlatformAPI() {
    if (g_sPlatformAPI == this) g_sPlatformAPI = nullptr;
}

CPlatformAPI& CPlatformAPI::sharedInst() {
    if (!g_sPlatformAPI) new CPlatformAPI();  // lives for the run; registers itself
    return *g_sPlatformAPI;
}

std::string CPlatformAPI::GetIPv6(const std::string& mHost, const std::string& mPort) {
    FORWARD(GetIPv6, mHost, mHost, mPort);
}
int32_t CPlatformAPI::GetPlatformId() { FORWARD(GetPlatformId, 0); }
std::string CPlatformAPI::GetMacAddress() { FORWARD(GetMacAddress, std::string()); }
std::string CPlatformAPI::GetIMSI() { FORWARD(GetIMSI, std::string()); }
std::string CPlatformAPI::GetCheckVersionOsTypeName() { FORWARD(GetCheckVersionOsTypeName, std::string()); }
void CPlatformAPI::SetCallBack(const std::string& strGO, const std::string& strFunc) {
    FORWARD_VOID(SetCallBack, strGO, strFunc);
}
void CPlatformAPI::OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                          const std::string& extraInfo) {
    FORWARD_VOID(OpenWV, strURL, strTitleName, bLandscape, extraInfo);
}
void CPlatformAPI::SetWindowTitle(const std::string& strTitle) { FORWARD_VOID(SetWindowTitle, strTitle); }
uint32_t CPlatformAPI::GetHWND() { FORWARD(GetHWND, 0u); }
void CPlatformAPI::SendMsg(int32_t hWnd, uint32_t iMsg, uint32_t wParam, uint32_t lParam, bool bSync) {
    FORWARD_VOID(SendMsg, hWnd, iMsg, wParam, lParam, bSync);
}
void CPlatformAPI::HideKeyboard() { FORWARD_VOID(HideKeyboard); }
void CPlatformAPI::AppStoreCg(int32_t iMy, const std::string& szCdIdentifier) {
    FORWARD_VOID(AppStoreCg, iMy, szCdIdentifier);
}
std::string CPlatformAPI::GetOsVersion() { FORWARD(GetOsVersion, std::string()); }
std::string CPlatformAPI::GetOsTypeName() { FORWARD(GetOsTypeName, std::string()); }
std::string CPlatformAPI::GetOsName() { FORWARD(GetOsName, std::string()); }
std::string CPlatformAPI::ReadCmdline() { FORWARD(ReadCmdline, std::string()); }
void CPlatformAPI::UtApkByUrl(const std::string& strPath) { FORWARD_VOID(UtApkByUrl, strPath); }
void CPlatformAPI::OpenBrowser(const std::string& szUrl) { FORWARD_VOID(OpenBrowser, szUrl); }
std::string CPlatformAPI::GetNetMode() { FORWARD(GetNetMode, std::string()); }
std::string CPlatformAPI::GetNetWorkOperator() { FORWARD(GetNetWorkOperator, std::string()); }
bool CPlatformAPI::IsSDCdExist() { FORWARD(IsSDCdExist, false); }
std::string CPlatformAPI::GetSDCdRootPath() { FORWARD(GetSDCdRootPath, std::string()); }
void CPlatformAPI::GameShare(const std::string& strTitle, const std::string& strSharedText, const std::string& strDdUrl,
                             const std::string& strAppId, int32_t iIconIndexPlus) {
    FORWARD_VOID(GameShare, strTitle, strSharedText, strDdUrl, strAppId, iIconIndexPlus);
}
void CPlatformAPI::HookWndProc() { FORWARD_VOID(HookWndProc); }
void CPlatformAPI::UnHookWndProc() { FORWARD_VOID(UnHookWndProc); }
std::string CPlatformAPI::GetSelfAppVersion() { FORWARD(GetSelfAppVersion, std::string()); }
