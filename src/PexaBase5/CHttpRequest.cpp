#include "PexaBase5/CHttpRequest.h"

#include <algorithm>
#include <cctype>

#include "PexaBase5/CSSLHttp.h"
#include "PexaBase5/CSimpleHttp.h"
#include "PexaBase5/DebugTools.h"
#include "engine/core/Time.h"

namespace {

CHttpRequest::FetcherFactory& factory() {
    static CHttpRequest::FetcherFactory f;
    return f;
}

bool isSecure(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(uint8_t(b));
           });
}

// "http://a.b:81/x" -> "a.b".
std::string hostOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    if (start < url.size() && url[start] == '[') {
        const size_t close = url.find(']', start);
        return close == std::string::npos ? "" : url.substr(start + 1, close - start - 1);
    }
    const size_t end = std::min(url.find_first_of(":/?#", start), url.size());
    return url.substr(start, end - start);
}

}  // namespace

CHttpRequest::CHttpRequest(std::string strURL, std::string strURL2, std::string strMsg)
    : m_strReqMsg(strURL + strMsg), m_strURL(std::move(strURL)), m_strURL2(std::move(strURL2)), m_strMsg(std::move(strMsg)) {}

void CHttpRequest::SetFetcherFactory(FetcherFactory f) { factory() = std::move(f); }

void CHttpRequest::ResetFailCounts() {
    s_iMainUrlFailCount = 0;
    s_iBackupUrlFailCount = 0;
}

void CHttpRequest::Send() {
    if (m_cWebRequest) return;
    if (!m_bRetry && s_iMainUrlFailCount >= s_iMainUrlFailThreshold && !m_strURL2.empty()) {
        m_strReqMsg = m_strURL2 + m_strMsg;
        m_bRetry = true;
    }
    DebugTools::Log("http send: " + CurrentBaseUrl() + " type=" + std::to_string(m_iMsgType));
    const bool secure = isSecure(m_strURL);
    if (factory()) m_cWebRequest = factory()(secure);
    if (!m_cWebRequest) {
        if (secure) m_cWebRequest = std::make_shared<CSSLHttp>();
        else m_cWebRequest = std::make_shared<CSimpleHttp>();
    }
    // The fetcher's own reply deadline is the request's time-out, so that a
    // peer that stalls ends the fetch even when no pump cancels it.
    if (auto* plain = dynamic_cast<CSimpleHttp*>(m_cWebRequest.get()); plain && m_fTimeOut > 0)
        plain->ReplyTimeOutMs(int32_t(std::min(double(m_fTimeOut) * 1000.0, 2.0e9)));
    // The backup address is asked in the main host's name.
    m_cWebRequest->setHost(m_bRetry ? std::optional<std::string>(hostOf(m_strURL)) : std::nullopt);
    m_cWebRequest->AsyncVisit(m_strReqMsg);
    m_fSendTime = engine::Time::realtimeSinceStartup();
    m_bSent = true;
}

bool CHttpRequest::IsLoaded() {
    if (!m_cWebRequest) return true;
    if (!m_cWebRequest->isDone()) return false;
    if (m_cWebRequest->getError().empty()) {
        if (!m_bRetry) s_iMainUrlFailCount = 0;
        s_iBackupUrlFailCount = 0;
    }
    return true;
}

bool CHttpRequest::IsTimeOut() const {
    if (m_fTimeOut <= 0) return false;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_fSendTime <= m_fTimeOut) return false;
    DebugTools::Log("(log) timeout=" + std::to_string(m_fTimeOut) + " send=" + std::to_string(m_fSendTime) +
                    " now=" + std::to_string(now));
    return true;
}

void CHttpRequest::CancelRequest() {
    if (m_cWebRequest) {
        try {
            m_cWebRequest->CancelRequest();
        } catch (const std::exception& e) {
            DebugTools::LogWarning(CurrentBaseUrl() + " " + e.what() + " cancelled");
        }
    }
    m_cWebRequest.reset();
    m_strError = "request is timeout.";
}

bool CHttpRequest::ReSend() {
    if (m_strURL2.empty() || m_bRetry) {
        CountGiveUpFail();
        return false;
    }
    s_iMainUrlFailCount += 1;
    m_strReqMsg = m_strURL2 + m_strMsg;
    m_cWebRequest.reset();
    m_bRetry = true;
    Send();
    return true;
}

void CHttpRequest::CountGiveUpFail() {
    if (m_bFailCounted) return;
    m_bFailCounted = true;
    if (m_bRetry) {
        s_iBackupUrlFailCount += 1;
        if (s_iBackupUrlFailCount >= s_iBackupUrlFailThreshold) {
            s_iBackupUrlFailCount = 0;
            s_iMainUrlFailCount = 0;
        }
    } else {
        s_iMainUrlFailCount += 1;
    }
}

std::string CHttpRequest::GetError() const { return m_cWebRequest ? m_cWebRequest->getError() : m_strError; }

std::string CHttpRequest::GetResMsg() const {
    if (!m_cWebRequest) return "";
    return m_cWebRequest->getText().value_or("");
}

NetBytes CHttpRequest::GetResBytes() const {
    if (!m_sResBytes.empty() || !m_cWebRequest) return m_sResBytes;
    return m_cWebRequest->getBytes().value_or(NetBytes{});
}
