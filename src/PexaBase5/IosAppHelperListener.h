#pragma once
// What the iOS app helper reports to the screen that uses it. A failed callback
// gets -1 and no text when the request itself failed (network error or empty
// reply), otherwise the server's result code and its message text.
#include <cstdint>
#include <string>

#include "PexaBase5/CHttpBaseMsg.h"

class IosAppHelperListener {
public:
    virtual ~IosAppHelperListener() = default;
    virtual void OnRegOk() = 0;
    virtual void OnRegFailed(int32_t iFailed, const std::string& strFailed) = 0;
    virtual void OnRandRegOk(const std::string& userName, const std::string& passwd) = 0;
    virtual void OnRandRegFailed(int32_t iFailed, const std::string& strFailed) = 0;
    virtual void OnLoginOk(const CHttpBaseMsg::UserLoginRes& loginRes) = 0;
    virtual void OnLoginFailed(int32_t iFailed, const std::string& strFailed) = 0;
    // True to go on with the store purchase.
    virtual bool OnCheckFuzhiOk() = 0;
    virtual void OnCheckFuzhiFailed(int32_t iFailed, const std::string& strFailed) = 0;
    // True to upload the receipt.
    virtual bool OnAppStoreOk(int32_t iR, int32_t iGamePnt, const std::string& strReceipt) = 0;
    virtual void OnAppStoreFailed(int32_t iFailed, const std::string& strFailed) = 0;
    virtual void OnFuzhiOk(int32_t iR, int32_t iGamePnt) = 0;
    virtual void OnFuzhiFailed(int32_t iFailed, const std::string& strFailed) = 0;
    virtual void OnVersionDisabled(const std::string& strFailed) = 0;
    virtual void OnForceUt(const std::string& strNotice, const std::string& strUtURL) = 0;
    virtual void OnOptionUt(const std::string& strNotice, const std::string& strUtURL) = 0;
    virtual void OnVersionOk() = 0;
    virtual void OnPhoneRegSeqOk(const std::string& strSeq) = 0;
    virtual void OnPhoneRegSeqFailed(int32_t iFailed, const std::string& strFailed) = 0;
    virtual void OnPhoneRegSmsSendOk() = 0;
    virtual void OnPhoneRegSmsSendFailed(int32_t iFailed) = 0;
    virtual void OnPhoneRegOk(const std::string& strUserName, const std::string& strPasswd) = 0;
    virtual void OnPhoneRegFailed(int32_t iFailed, const std::string& strFailed) = 0;
};
