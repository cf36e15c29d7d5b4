#pragma once
// The main-thread queue: workers (socket completions, web requests, extraction)
// never touch engine objects or Lua; they post a function here, and the frame
// loop runs everything posted at the start of the next frame, in post order.
#include <functional>

namespace engine::MainThread {

// Makes the calling thread the main thread (the host does this; tests may too).
void bindToCurrentThread();
bool isMainThread();

// Thread-safe. The function runs on the main thread at the next pump.
void post(std::function<void()> fn);

// Runs what was posted before the call (not what those functions post again).
// A function that throws is logged and the rest still run. Returns how many ran.
size_t pump();

// Drops everything queued (tests, shutdown).
void clear();

}  // namespace engine::MainThread
