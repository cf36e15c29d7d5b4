/*
 * Lets many blocking fetches share one multi handle, driven by the callers themselves. fetch sets
 * up a Transfer, puts it in the inbox and then either waits on cv or becomes the driver, repeating
 * drive() until its own transfer is done. The mutex guards inbox, limits, driving and each done
 * flag; active and the transfers' work on multi belong to the driver, which releases the lock
 * while libcurl works.
 */
#include "engine/net/FetchPool.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Executor.h"
#include "engine/net/Curl.h"

namespace engine::net {

namespace {

constexpr const char* kShuttingDown = "shutting down";

// Held by shared_ptr and never moved, because libcurl keeps pointers into state from setUpFetch
// on.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    curl::FetchState state;
    HttpResponse response;
    bool done = false;  // guarded by the pool's mutex
};

HttpResponse failed(const char* why) {
    HttpResponse out;
    out.errorKind = ErrorKind::Connection;
    out.error = why;
    return out;
}

}  // namespace

// The callers take turns driving the multi handle: one of the waiting callers
// at a time runs it (until its own transfer ends), so the pool needs no thread.
struct FetchPool::Impl {
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::shared_ptr<Transfer>> inbox;
    std::map<CURL*, std::shared_ptr<Transfer>> active;  // the driver's alone
    Limits limits;
    // Starts true so that the first turn hands the constructor's limits to libcurl.
    bool limitsChanged = true;
    bool driving = false;
    CURLM* multi = nullptr;

    // Under the lock.
    void end(const std::shared_ptr<Transfer>& t, HttpResponse response) {
        t->response = std::move(response);
        t->done = true;
    }

    // One turn of the driver, the lock released.
    void drive(std::unique_lock<std::mutex>& lock) {
        std::vector<std::shared_ptr<Transfer>> incoming;
        // Taking the whole inbox under the lock lets callers queue more while this turn runs.
        incoming.swap(inbox);
        if (limitsChanged) {
            curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, limits.perHost);
            curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, limits.total);
            limitsChanged = false;
        }
        lock.unlock();
        // Read once, so queued and active transfers get the same decision within a turn.
        const bool abort = Executor::shared().stopping();
        std::vector<std::pair<std::shared_ptr<Transfer>, HttpResponse>> ended;
        for (auto& t : incoming) {
            if (abort) {
                ended.emplace_back(t, failed(kShuttingDown));
                continue;
            }
            curl_multi_add_handle(multi, t->easy.get());
            active.emplace(t->easy.get(), t);
        }
        if (abort) {
            for (auto& [handle, t] : active) {
                curl_multi_remove_handle(multi, handle);
                ended.emplace_back(t, failed(kShuttingDown));
            }
            active.clear();
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* handle = m->easy_handle;
            // Copied now, because removing the handle below invalidates the message m points to.
            const CURLcode code = m->data.result;
            auto it = active.find(handle);
            if (it == active.end()) continue;
            auto t = it->second;
            active.erase(it);
            curl_multi_remove_handle(multi, handle);
            ended.emplace_back(t, curl::finishFetch(handle, code, t->state));
        }
        // New transfers wake it; the short wait notices an executor shutdown.
        if (ended.empty() && !active.empty()) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        lock.lock();
        // Callers see results only here, back under the lock; by then none of these handles is in
        // multi, so a caller may let go of its own.
        for (auto& [t, response] : ended) end(t, std::move(response));
        if (!ended.empty()) cv.notify_all();
    }
};

FetchPool::FetchPool() : FetchPool(Limits{}) {}

FetchPool::FetchPool(Limits limits) : impl_(std::make_unique<Impl>()) {
    curl::ensureInit();
    impl_->limits = limits;
    impl_->multi = curl_multi_init();
}

FetchPool::~FetchPool() { curl_multi_cleanup(impl_->multi); }

void FetchPool::setLimits(Limits limits) {
    std::lock_guard lock(impl_->mutex);
    impl_->limits = limits;
    // The driver passes them on at its next turn, so no other thread sets options on multi while
    // it runs.
    impl_->limitsChanged = true;
}

FetchPool::Limits FetchPool::limits() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->limits;
}

HttpResponse FetchPool::fetch(const HttpRequest& request, std::chrono::milliseconds totalTimeout) {
    auto t = std::make_shared<Transfer>();
    t->easy.reset(curl_easy_init());
    if (!t->easy) return failed("could not create a request");
    curl::setUpFetch(t->easy.get(), request, totalTimeout, t->state);
    std::unique_lock lock(impl_->mutex);
    impl_->inbox.push_back(t);
    // Ends a poll in progress, which could otherwise sleep up to 100 ms before the new transfer
    // starts.
    curl_multi_wakeup(impl_->multi);
    while (!t->done) {
        if (impl_->driving) {
            impl_->cv.wait(lock);
            continue;
        }
        // If A drives while B waits, and A's transfer ends first, A clears driving and wakes B,
        // which finds it false and drives on.
        impl_->driving = true;
        while (!t->done) impl_->drive(lock);
        impl_->driving = false;
        // Someone else still waiting takes over.
        impl_->cv.notify_all();
    }
    return std::move(t->response);
}

}  // namespace engine::net
