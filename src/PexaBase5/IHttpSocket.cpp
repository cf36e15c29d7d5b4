#include "PexaBase5/IHttpSocket.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace {

class FetchThreads {
public:
    ~FetchThreads() {
        stopping_ = true;
        std::list<Worker> all;
        {
            std::lock_guard lock(mutex_);
            all.swap(workers_);
        }
        for (auto& w : all)
            if (w.thread.joinable()) w.thread.join();
    }

    void run(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        reapLocked();
        auto& w = workers_.emplace_back();
        auto done = w.done;
        w.thread = std::thread([job = std::move(job), done] {
            job();
            done->store(true, std::memory_order_release);
        });
    }

    bool stopping() const { return stopping_; }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    };

    // Finished threads are joined when the next job starts.
    void reapLocked() {
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load(std::memory_order_acquire)) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<Worker> workers_;
    std::atomic<bool> stopping_{false};
};

FetchThreads& threads() {
    static FetchThreads t;
    return t;
}

}  // namespace

void IHttpSocket::RunInBackground(std::function<void()> job) { threads().run(std::move(job)); }

bool IHttpSocket::ShuttingDown() { return threads().stopping(); }
