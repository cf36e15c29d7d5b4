#include "engine/net/Traffic.h"

#include <atomic>

namespace engine::net {

namespace {
std::atomic<uint64_t> g_messagesSent{0}, g_messagesReceived{0}, g_bytesSent{0}, g_bytesReceived{0};
std::atomic<size_t> g_transfers{0};
}  // namespace

void countSent(size_t bytes, size_t messages) {
    g_bytesSent.fetch_add(bytes, std::memory_order_relaxed);
    g_messagesSent.fetch_add(messages, std::memory_order_relaxed);
}

void countReceived(size_t bytes, size_t messages) {
    g_bytesReceived.fetch_add(bytes, std::memory_order_relaxed);
    g_messagesReceived.fetch_add(messages, std::memory_order_relaxed);
}

TrafficTotals traffic() {
    return {g_messagesSent.load(std::memory_order_relaxed), g_messagesReceived.load(std::memory_order_relaxed),
            g_bytesSent.load(std::memory_order_relaxed), g_bytesReceived.load(std::memory_order_relaxed)};
}

void transferStarted() { g_transfers.fetch_add(1, std::memory_order_acq_rel); }

void transferHandedOver() { g_transfers.fetch_sub(1, std::memory_order_acq_rel); }

size_t transfersInFlight() { return g_transfers.load(std::memory_order_acquire); }

void resetTraffic() {
    g_messagesSent = 0;
    g_messagesReceived = 0;
    g_bytesSent = 0;
    g_bytesReceived = 0;
}

}  // namespace engine::net
