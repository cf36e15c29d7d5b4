#pragma once
// A stop flag that a blocked wait sees at once: raising it makes fd()
// readable for good, so a peer's thread sleeps in one poll on its socket and
// this descriptor until either has something to say, instead of waking in
// slices to look at a flag.
#include <atomic>
#include <chrono>

namespace localop {

class StopSignal {
public:
    using Clock = std::chrono::steady_clock;

    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // True only for the call that raised it.
    bool raise();
    bool raised() const { return raised_.load(); }
    // Readable once raised; -1 when the system gave none (waits then look at
    // the flag in short slices).
    int fd() const { return fd_; }

    // Sleeps until `end` or the raise; false when raised.
    bool sleepUntil(Clock::time_point end) const;

private:
    std::atomic<bool> raised_{false};
    int fd_ = -1;
};

// Waits until `fd` has one of `events`, `end` passes or `stop` (may be null)
// is raised: 1 ready (an error or hang-up counts: the next read sees it),
// 0 time is up, -1 stopped or the poll failed. Clock::time_point::max()
// waits for the event or the stop alone.
int waitReady(int fd, short events, StopSignal::Clock::time_point end, const StopSignal* stop);

}  // namespace localop
