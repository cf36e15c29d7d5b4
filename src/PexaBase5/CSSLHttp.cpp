#include "PexaBase5/CSSLHttp.h"

#include <chrono>

#include "PexaBase5/DebugTools.h"
#include "engine/net/HttpClient.h"

namespace {

std::atomic<int64_t> g_nextId{0};

void logConnectionLimitOnce() {
    static const bool logged = [] {
        DebugTools::Log("CSSLHttp.SyncVisit: set DefaultConnectionLimit=50");
        return true;
    }();
    (void)logged;
}

}  // namespace

CSSLHttp::CSSLHttp() : m_iId(++g_nextId) { logConnectionLimitOnce(); }

engine::net::FetchPool& CSSLHttp::connections() {
    static engine::net::FetchPool pool({kDefaultConnectionLimit, 0});
    return pool;
}

void CSSLHttp::AsyncVisit(const std::string& url) {
    m_bCancelAsync = false;
    RunInBackground([self = shared_from_this(), url] { self->SyncVisit(url); });
}

std::optional<NetBytes> CSSLHttp::SyncVisit(const std::string& url) {
    engine::net::HttpRequest req;
    const size_t q = url.find('?');
    if (q != std::string::npos) {
        req.method = engine::net::HttpRequest::Method::Post;
        req.url = url.substr(0, q);
        req.formBody = url.substr(q + 1);
    } else {
        req.url = url;
    }
    const std::string id = std::to_string(m_iId);
    DebugTools::Log("CSSLHttp.SyncVisit: create id=" + id);
    engine::net::HttpResponse res = connections().fetch(req, std::chrono::milliseconds(kTimeOutMs));
    std::optional<NetBytes> body;
    {
        std::lock_guard lock(m_cLock);
        if (res.ok()) {
            m_sBytes = NetBytes(res.body.begin(), res.body.end());
            m_strError.clear();
            body = m_sBytes;
        } else {
            m_sBytes.reset();
            m_strError = "CSSLHttp.SyncVisit: " + res.error;
        }
    }
    if (res.ok()) DebugTools::Log("CSSLHttp.SyncVisit: get response ok id=" + id);
    else DebugTools::Log("CSSLHttp.SyncVisit: " + id + " " + res.error);
    m_bIsDone.store(true, std::memory_order_release);
    return body;
}

void CSSLHttp::setHost(std::optional<std::string> host) {
    DebugTools::Log("setHost: " + host.value_or(""));
    std::lock_guard lock(m_cLock);
    m_strHost = std::move(host);
}

std::optional<std::string> CSSLHttp::getText() const {
    std::lock_guard lock(m_cLock);
    if (!m_sBytes) return std::nullopt;
    return std::string(m_sBytes->begin(), m_sBytes->end());
}

std::optional<NetBytes> CSSLHttp::getBytes() const {
    std::lock_guard lock(m_cLock);
    return m_sBytes;
}

std::string CSSLHttp::getError() const {
    std::lock_guard lock(m_cLock);
    return m_strError;
}
