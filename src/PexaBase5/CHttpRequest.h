#pragma once
// One queued HTTP request of CHttpBaseClient: the address to fetch (base
// address + message text), its fetcher while one runs, its time-out, and the
// retry on the backup address. The failure counters are process-wide: after
// s_iMainUrlFailThreshold main-address failures every client's new requests
// start on the backup address, until s_iBackupUrlFailThreshold requests given
// up there send them back to the main address.
//
// Main thread only; the fetcher works on its own thread and is observed
// through isDone.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PexaBase5/IHttpSocket.h"

class CHttpRequest {
public:
    using FetcherFactory = std::function<std::shared_ptr<IHttpSocket>(bool secure)>;

    CHttpRequest() = default;
    CHttpRequest(std::string strURL, std::string strURL2, std::string strMsg);
    // One request, one fetcher: requests are shared, never copied.
    CHttpRequest(const CHttpRequest&) = delete;
    CHttpRequest& operator=(const CHttpRequest&) = delete;

    void Send();
    bool IsLoaded();
    bool IsTimeOut() const;
    void CancelRequest();
    bool ReSend();
    bool NeedReSend() const { return !m_strURL2.empty() && !m_bRetry; }
    void CountGiveUpFail();
    std::string GetError() const;
    std::string GetResMsg() const;
    NetBytes GetResBytes() const;

    void SetMsgType(int32_t type) { m_iMsgType = type; }
    int32_t GetMsgType() const { return m_iMsgType; }
    void SetUniqueID(int64_t id) { m_iReqID = id; }
    int64_t GetUniqueID() const { return m_iReqID; }
    void SetTimeOut(float seconds) { m_fTimeOut = seconds; }
    float GetTimeOut() const { return m_fTimeOut; }
    void SetResBytes(NetBytes bytes) { m_sResBytes = std::move(bytes); }
    const std::string& GetURL() const { return m_strURL; }
    const std::string& GetURL2() const { return m_strURL2; }
    const std::string& GetMsgContent() const { return m_strMsg; }
    int64_t GetReqID() const { return m_iReqID; }
    bool IsSent() const { return m_bSent; }
    void setSent(bool sent) { m_bSent = sent; }
    void SetError(std::string error) { m_strError = std::move(error); }
    void ClearRequest() { m_cWebRequest.reset(); }
    bool IsRetry() const { return m_bRetry; }

    // Fetchers are made by this; none: CSSLHttp for a secure main address,
    // else CSimpleHttp. Tests and other transports install their own.
    static void SetFetcherFactory(FetcherFactory factory);
    // Both failure counts back to 0 (tests; a fresh session).
    static void ResetFailCounts();

    int64_t m_iReqID = 0;
    std::string m_strReqMsg;
    std::shared_ptr<IHttpSocket> m_cWebRequest;
    float m_fSendTime = 0;
    float m_fTimeOut = 0;
    std::string m_strError;
    std::string m_strURL;
    std::string m_strURL2;
    std::string m_strMsg;
    bool m_bRetry = false;
    int32_t m_iMsgType = 0;
    NetBytes m_sResBytes;
    bool m_bSent = false;
    static inline int32_t s_iMainUrlFailCount = 0;
    static inline int32_t s_iMainUrlFailThreshold = 3;
    static inline int32_t s_iBackupUrlFailCount = 0;
    static inline int32_t s_iBackupUrlFailThreshold = 2;
    bool m_bFailCounted = false;

private:
    // The base address in use (what log lines name; the message text can carry
    // passwords and is never logged).
    const std::string& CurrentBaseUrl() const { return m_bRetry ? m_strURL2 : m_strURL; }
};
