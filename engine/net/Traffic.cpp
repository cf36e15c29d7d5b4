/*
 * Keeps process-wide traffic counters as atomics and lets a thread sleep until a transport does
 * something. Each count or transfer change updates its atomic first and then notifies, so a woken
 * waitUntil sees the new value when it calls its predicate again.
 */
#include "engine/net/Traffic.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine::net {

namespace {
std::atomic<uint64_t> g_messagesSent{0}, g_messagesReceived{0}, g_bytesSent{0}, g_bytesReceived{0};
std::atomic<size_t> g_transfers{0};
std::mutex g_activityMutex;
std::condition_variable g_activity;
}  // namespace

void countSent(size_t bytes, size_t messages) {
    // Relaxed order is enough because the totals are independent statistics; a snapshot may hold
    // the bytes of a message not yet counted.
    g_bytesSent.fetch_add(bytes, std::memory_order_relaxed);
    g_messagesSent.fetch_add(messages, std::memory_order_relaxed);
    notifyActivity();
}

void countReceived(size_t bytes, size_t messages) {
    g_bytesReceived.fetch_add(bytes, std::memory_order_relaxed);
    g_messagesReceived.fetch_add(messages, std::memory_order_relaxed);
    notifyActivity();
}

TrafficTotals traffic() {
    return {g_messagesSent.load(std::memory_order_relaxed), g_messagesReceived.load(std::memory_order_relaxed),
            g_bytesSent.load(std::memory_order_relaxed), g_bytesReceived.load(std::memory_order_relaxed)};
}

void transferStarted() {
    g_transfers.fetch_add(1, std::memory_order_acq_rel);
    notifyActivity();
}

void transferHandedOver() {
    // Must pair with one earlier transferStarted: the count is unsigned and would wrap below zero.
    g_transfers.fetch_sub(1, std::memory_order_acq_rel);
    notifyActivity();
}

// A notice that slips between a waiter's check and its wait costs it one pause at most.
void notifyActivity() { g_activity.notify_all(); }

bool waitUntil(const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::chrono::microseconds pause(50);
    // The predicate runs without the mutex, and once more after the last wait before the bound
    // returns false.
    while (!done()) {
        const auto now = Clock::now();
        if (now >= end) return false;
        std::unique_lock lock(g_activityMutex);
        g_activity.wait_until(lock, std::min(end, now + pause));
        // Pauses run 50, 100, 200, 400, 800, 1600, then 2000 µs.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    return true;
}

size_t transfersInFlight() { return g_transfers.load(std::memory_order_acquire); }

// Leaves the transfer count alone, as transfers still running will lower it later.
void resetTraffic() {
    g_messagesSent = 0;
    g_messagesReceived = 0;
    g_bytesSent = 0;
    g_bytesReceived = 0;
}

}  // namespace engine::net
