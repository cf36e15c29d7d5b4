#pragma once
// The executor for blocking jobs (fetches, uploads, name lookups): a bounded
// pool of worker threads, started as jobs need them. A job that hands a result
// back names a completion; the completion runs on the main thread, reached
// through MainThread::post, and only while its owner lives.
//
// Shutdown (main thread) refuses new jobs, raises stopping() so that long jobs
// can give up early, runs every job already accepted to its end, joins the
// workers, then drops every completion not yet delivered, freeing it on the
// calling thread. The next submit opens the executor again.
//
// Jobs run off the main thread: they own what they touch (copies, shared
// state) and never reach an owner except through their completion.
//
//   engine::Executor::shared().submit(engine::Owner(ref), [url] { return fetch(url); },
//                                     [](std::optional<Reply> r) { ... });
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Whose completion it is; asked on the main thread just before delivery.
class Owner {
public:
    Owner() = default;  // nobody's: delivered whenever the executor is open
    template <class T>
    Owner(const Ref<T>& ref) : alive_([ref] { return ref.get() != nullptr; }) {}  // NOLINT: implicit on purpose
    template <class T>
    Owner(std::weak_ptr<T> p) : alive_([p = std::move(p)] { return !p.expired(); }) {}  // NOLINT
    template <class T>
    Owner(const std::shared_ptr<T>& p) : Owner(std::weak_ptr<T>(p)) {}  // NOLINT

    bool alive() const { return !alive_ || alive_(); }

private:
    std::function<bool()> alive_;
};

// The owner token of a plain object (one that is not a scene object): the
// completions it owns die with it. Destroy it on the main thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Owner owner() const { return Owner(std::weak_ptr<const int>(token_)); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

class Executor {
public:
    static constexpr size_t kDefaultWorkers = 8;

    // The process-wide executor; the host shuts it down when it ends.
    static Executor& shared();

    explicit Executor(size_t maxWorkers = kDefaultWorkers);
    ~Executor();  // shuts down
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // Runs `job` on a worker; a job that throws is logged. Submitted from one of
    // this executor's own workers while every worker is busy, the job runs at
    // once on that worker, so a job waiting for another never waits for a free
    // worker. False while shutdown runs: the job is dropped unrun.
    bool submit(std::function<void()> job);

    // Runs `job` on a worker, then `done` on the main thread with its result,
    // or with none when the job threw (the exception is logged). `done` is
    // never run, copied or destroyed on a worker.
    template <class Job, class Done>
    bool submit(Owner owner, Job job, Done done) {
        using R = std::invoke_result_t<Job&>;
        static_assert(!std::is_void_v<R>, "a job with a completion returns its result");
        using Completion = std::function<void(std::optional<R>)>;
        return submitWork([owner = std::move(owner), job = std::move(job),
                           done = Completion(std::move(done))]() mutable -> std::function<void()> {
            std::optional<R> result;
            try {
                result.emplace(job());
            } catch (const std::exception& e) {
                logJobFailure(e.what());
            } catch (...) {
                logJobFailure("an unknown exception");
            }
            return [owner = std::move(owner), done = std::exchange(done, nullptr),
                    result = std::move(result)]() mutable {
                if (owner.alive()) done(std::move(result));
            };
        });
    }

    // True from the start of shutdown until it ends: long jobs give up.
    bool stopping() const;
    // True on one of this executor's workers.
    bool onWorkerThread() const;
    // Workers started since the executor last opened.
    size_t workerCount() const;

    void shutdown();

    struct State;

private:
    // `work` runs on a worker and returns the completion to deliver.
    bool submitWork(std::function<std::function<void()>()> work);
    static void logJobFailure(const char* what);

    std::shared_ptr<State> state_;
};

}  // namespace engine
