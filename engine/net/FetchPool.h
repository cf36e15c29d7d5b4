#pragma once
// Blocking fetches that share one libcurl multi handle: their connections are
// kept and reused, and capped per host and in total by libcurl's own limits
// (a transfer over the cap waits inside libcurl for a free connection).
// fetch() blocks its caller (an executor worker) until its transfer ends, with
// the same request and response rules as HttpClient::fetch; the waiting
// callers take turns driving the transfers, so the pool has no thread of its
// own. Transfers still running when the executor stops end as connection
// failures "shutting down". The pool outlives every fetch in it.
#include <chrono>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine::net {

class FetchPool {
public:
    struct Limits {
        long perHost = 0;  // 0: no limit
        long total = 0;    // 0: no limit
        bool operator==(const Limits&) const = default;
    };

    FetchPool();
    explicit FetchPool(Limits limits);
    ~FetchPool();
    FetchPool(const FetchPool&) = delete;
    FetchPool& operator=(const FetchPool&) = delete;

    // For transfers that start from now on.
    void setLimits(Limits limits);
    Limits limits() const;

    HttpResponse fetch(const HttpRequest& request, std::chrono::milliseconds totalTimeout);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
