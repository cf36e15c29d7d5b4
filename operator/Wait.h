#pragma once
// Bounded waits for tests that cross threads: every loop ends by its deadline.
#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"

namespace localop {

using Ms = std::chrono::milliseconds;

// Polls `done` until it holds or `timeout` passes; returns its last reading.
template <class Pred>
bool waitFor(Pred done, Ms timeout = Ms(3000)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return done();
        std::this_thread::sleep_for(Ms(1));
    }
    return true;
}

// Same, pumping the main-thread queue between polls, as frames would.
template <class Pred>
bool waitPumping(Pred done, Ms timeout = Ms(3000)) {
    return waitFor(
        [&] {
            engine::MainThread::pump();
            return done();
        },
        timeout);
}

}  // namespace localop
