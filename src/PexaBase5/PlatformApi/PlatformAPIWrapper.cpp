#include "PlatformAPIWrapper.h"

#include "PexaBase5/PlatformApi/PlatformAPI.h"

std::string PlatformAPIWrapper::GetIPv6(const std::string& mHost, const std::string&) { return mHost; }
int32_t PlatformAPIWrapper::GetPlatformId() { return PlatformAPI::GetPlatformId(); }
std::string PlatformAPIWrapper::GetMacAddress() { return PlatformAPI::GetMacAddress(); }
std::string PlatformAPIWrapper::GetCheckVersionOsTypeName() { return PlatformAPI::GetCheckVersionOsTypeName(); }

void PlatformAPIWrapper::SetCallBack(const std::string& strGO, const std::string& strFunc) {
    PlatformAPI::SetCallBack(strGO, strFunc);
}

void PlatformAPIWrapper::OpenWV(const std::string& strURL, const std::string& strTitleName, bool bLandscape,
                                const std::string& extraInfo) {
    PlatformAPI::OpenWV(strURL, strTitleName, bLandscape, extraInfo);
}

std::string PlatformAPIWrapper::GetOsVersion() { return PlatformAPI::GetOsVersion(); }
std::string PlatformAPIWrapper::GetOsTypeName() { return PlatformAPI::GetOsTypeName(); }
std::string PlatformAPIWrapper::ReadCmdline() { return PlatformAPI::ReadCmdline(); }
void PlatformAPIWrapper::UtApkByUrl(const std::string& strPath) { PlatformAPI::UtApkByUrl(strPath); }
void PlatformAPIWrapper::OpenBrowser(const std::string& szUrl) { PlatformAPI::OpenBrowser(szUrl); }
std::string PlatformAPIWrapper::GetNetMode() { return PlatformAPI::GetNetMode(); }
std::string PlatformAPIWrapper::GetNetWorkOperator() { return PlatformAPI::GetNetWorkOperator(); }
bool PlatformAPIWrapper::IsSDCdExist() { return PlatformAPI::IsSDCdExist(); }
std::string PlatformAPIWrapper::GetSDCdRootPath() { return PlatformAPI::GetSDCdRootPath(); }

// The icon index is dropped; the application id takes the place of the extra text.
void PlatformAPIWrapper::GameShare(const std::string& strTitle, const std::string& strSharedText,
                                   const std::string& strDdUrl, const std::string& strAppId, int32_t) {
    PlatformAPI::GameShare(strTitle, strSharedText, strDdUrl, strAppId);
}

std::string PlatformAPIWrapper::GetSelfAppVersion() { return PlatformAPI::GetSelfAppVersion(); }
