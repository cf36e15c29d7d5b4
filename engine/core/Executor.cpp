/*
 * Runs blocking jobs on a bounded set of threads and brings their results back to the main thread.
 * submit queues a job and starts a thread when the idle ones are already spoken for; runWorker
 * takes jobs from the front. Work with a completion goes through submitWork and deliver, which
 * parks the completion in the shared State and posts only its number. shutdown drains the queue,
 * joins the threads and drops what is still parked, after which the executor can be used again.
 */
#include "engine/core/Executor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

// The mutex guards the mutable fields except stopping, which is atomic so that jobs can poll it
// without locking.
struct Executor::State {
    explicit State(size_t max) : maxWorkers(max) {}

    const size_t maxWorkers;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> workers;
    size_t idle = 0;        // workers waiting for a job
    bool draining = false;  // shutdown runs
    std::atomic<bool> stopping{false};
    // Completions posted to the main thread and not yet run, by delivery number,
    // so that shutdown can drop them where they are.
    std::unordered_map<uint64_t, std::function<void()>> ready;
    uint64_t nextDelivery = 0;
};

namespace {

// Set for the life of a worker thread and null elsewhere; it tells submit and shutdown whether
// they were called from one of their own jobs.
thread_local const Executor::State* currentWorkerOf = nullptr;

// An exception that left a thread's function would end the process, so it is stopped and logged
// here.
void runGuarded(std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        ENGINE_LOG_ERROR("executor: job failed: {}", e.what());
    } catch (...) {
        ENGINE_LOG_ERROR("executor: job failed with an unknown exception");
    }
}

void runWorker(Executor::State& s) {
    currentWorkerOf = &s;
    std::unique_lock lock(s.mutex);
    for (;;) {
        ++s.idle;
        // The predicate is tested before sleeping, so a job queued before the worker got here
        // isn't missed.
        s.wake.wait(lock, [&] { return !s.jobs.empty() || s.draining; });
        --s.idle;
        if (s.jobs.empty()) return;  // draining, and every accepted job has run
        std::function<void()> job = std::move(s.jobs.front());
        s.jobs.pop_front();
        lock.unlock();
        runGuarded(job);
        job = nullptr;  // what the job holds is freed off the lock
        lock.lock();
    }
}

// Runs on a worker: parks the completion and asks the main thread to run it.
void deliver(const std::shared_ptr<Executor::State>& state, std::function<void()> completion) {
    uint64_t id = 0;
    {
        std::lock_guard lock(state->mutex);
        // Numbers keep rising across shutdowns, so a stale post can't match a newer completion: if
        // 7 was dropped, the next one is 8.
        id = ++state->nextDelivery;
        state->ready.emplace(id, std::move(completion));
    }
    MainThread::post([weak = std::weak_ptr<Executor::State>(state), id] {
        auto s = weak.lock();
        if (!s) return;
        std::function<void()> fn;
        {
            std::lock_guard lock(s->mutex);
            auto it = s->ready.find(id);
            if (it == s->ready.end()) return;  // dropped by a shutdown
            fn = std::move(it->second);
            s->ready.erase(it);
        }
        // Called with the lock released, so the completion may itself submit a job.
        fn();
    });
}

}  // namespace

Executor& Executor::shared() {
    static Executor executor;
    return executor;
}

// A limit of zero becomes one worker. Statics are destroyed in reverse order of construction, so
// touching the queue and the log here makes them outlive the shared executor.
Executor::Executor(size_t maxWorkers) : state_(std::make_shared<State>(std::max<size_t>(maxWorkers, 1))) {
    // The main-thread queue and the log must outlive the last worker.
    (void)MainThread::isMainThread();
    log::removeSink(0);
}

Executor::~Executor() { shutdown(); }

bool Executor::submit(std::function<void()> job) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.draining) return false;
    // Idle workers count as taken while jobs wait for them: with two idle and one queued there is
    // a free worker, with two queued there is none.
    const bool noFreeWorker = s.jobs.size() >= s.idle;
    if (noFreeWorker && s.workers.size() >= s.maxWorkers && currentWorkerOf == &s) {
        lock.unlock();
        runGuarded(job);
        return true;
    }
    s.jobs.push_back(std::move(job));
    if (noFreeWorker && s.workers.size() < s.maxWorkers) {
        try {
            // The thread borrows State by reference, which holds because shutdown joins it first.
            // It can't take the job before submit releases the lock.
            s.workers.emplace_back([&s] { runWorker(s); });
        } catch (const std::system_error& e) {
            ENGINE_LOG_ERROR("executor: cannot start a worker: {}", e.what());
            // With other workers running, the job stays queued for them. With none, nobody would
            // take it, so it is withdrawn and refused.
            if (s.workers.empty()) {
                s.jobs.pop_back();
                return false;
            }
        }
    }
    s.wake.notify_one();
    return true;
}

bool Executor::submitWork(std::function<std::function<void()>()> work) {
    return submit([state = state_, work = std::move(work)]() mutable {
        std::function<void()> completion = work();
        deliver(state, std::move(completion));
    });
}

void Executor::logJobFailure(const char* what) { ENGINE_LOG_ERROR("executor: job failed: {}", what); }

bool Executor::stopping() const { return state_->stopping.load(std::memory_order_acquire); }

bool Executor::onWorkerThread() const { return currentWorkerOf == state_.get(); }

size_t Executor::workerCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->workers.size();
}

// A call made while another shutdown is running returns at once, without waiting for it.
void Executor::shutdown() {
    State& s = *state_;
    if (currentWorkerOf == &s) {
        ENGINE_LOG_ERROR("executor: a job cannot shut down its own executor");
        return;
    }
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(s.mutex);
        if (s.draining) return;
        s.draining = true;
        s.stopping.store(true, std::memory_order_release);
        workers.swap(s.workers);
    }
    s.wake.notify_all();
    // Joined without the lock, which the workers need to finish the queue.
    for (auto& t : workers) t.join();
    // Declared outside the locked block, so the completions are destroyed after the mutex is
    // released.
    std::unordered_map<uint64_t, std::function<void()>> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.ready);
        s.draining = false;
        s.stopping.store(false, std::memory_order_release);
    }
}

}  // namespace engine
