#pragma once
// The secure fetcher for "https:" addresses, over the engine's blocking
// libcurl fetch: certificates are checked by the standard validation,
// redirects are followed (capped by the engine), the whole fetch is bounded by
// 20 s. The query of an address always travels as a form POST body, so it
// never shows in server or proxy request lines. Every secure fetch shares one
// connection pool: connections are reused and at most 50 are open per host
// (libcurl's per-host limit; a request no longer lifts its host's limit).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "PexaBase5/IHttpSocket.h"
#include "engine/net/FetchPool.h"

class CSSLHttp : public IHttpSocket, public std::enable_shared_from_this<CSSLHttp> {
public:
    static constexpr int32_t kTimeOutMs = 20000;
    static constexpr long kDefaultConnectionLimit = 50;  // per host

    // The shared connections of every secure fetch (50 per host, no total cap
    // unless set).
    static engine::net::FetchPool& connections();

    CSSLHttp();

    void AsyncVisit(const std::string& url) override;
    std::optional<NetBytes> SyncVisit(const std::string& url) override;
    // The platform request cannot be interrupted; the queue forgets the fetcher.
    void CancelRequest() override {}
    std::optional<std::string> getText() const override;
    std::optional<NetBytes> getBytes() const override;
    // Stored and logged only: the request names the address's own host.
    void setHost(std::optional<std::string> host) override;
    bool isDone() const override { return m_bIsDone.load(std::memory_order_acquire); }
    std::string getError() const override;

    std::atomic<bool> m_bCancelAsync{false};
    std::string m_strError;
    std::atomic<bool> m_bIsDone{false};
    std::optional<NetBytes> m_sBytes;
    std::optional<std::string> m_strHost;

private:
    int64_t m_iId;
    mutable std::mutex m_cLock;
};
