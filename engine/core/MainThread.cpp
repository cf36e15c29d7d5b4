/*
 * Hands functions from any thread to the one that pumps, through a queue under a mutex. The same
 * mutex guards the id of the owning thread.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine::MainThread {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    // Until a thread is bound, the owner is whichever thread first touches the queue.
    std::thread::id owner = std::this_thread::get_id();
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void bindToCurrentThread() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.owner = std::this_thread::get_id();
}

bool isMainThread() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return q.owner == std::this_thread::get_id();
}

void post(std::function<void()> fn) {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

size_t pump() {
    std::deque<std::function<void()>> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        // Taking the whole batch lets the functions run without the lock, so they can post again
        // without deadlock; a clear() made meanwhile does not reach them.
        batch.swap(q.items);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("main-thread task failed: {}", e.what());
        } catch (...) {
            ENGINE_LOG_ERROR("main-thread task failed with an unknown exception");
        }
    }
    // Functions that threw are counted too.
    return batch.size();
}

void clear() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

}  // namespace engine::MainThread
