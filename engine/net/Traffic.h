#pragma once
// Process-wide totals of what the client's transports carried (sockets, HTTP,
// WebSocket, chat). Bytes are counted where they cross the transport, messages
// where a transport knows one whole message; the main run's summary reads them.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::net {

struct TrafficTotals {
    uint64_t messagesSent = 0;
    uint64_t messagesReceived = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
};

void countSent(size_t bytes, size_t messages = 0);
void countReceived(size_t bytes, size_t messages = 0);
TrafficTotals traffic();
void resetTraffic();

// HTTP transfers started and not yet handed to the main thread (a completion
// posted to the main-thread queue counts as handed over). The main run's
// stepped clock holds a frame until none is left, so game-time time-outs never
// run while the wall time of a transfer passes.
void transferStarted();
void transferHandedOver();
size_t transfersInFlight();

// Something a transport did (bytes counted, a transfer begun or handed over, a
// packet queued): wakes waitUntil.
void notifyActivity();
// Until `done` holds or `seconds` of wall time pass; false at the bound. `done`
// is checked again at each activity and, for states no transport announces,
// after pauses that grow from 50 µs to 2 ms, so a long wait barely runs.
bool waitUntil(const std::function<bool()>& done, double seconds);

}  // namespace engine::net
