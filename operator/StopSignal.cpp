/*
 * Carries one stop request to sleeping threads through an atomic flag and an event descriptor.
 * raise() sets the flag and then makes the descriptor readable; sleepUntil() and waitReady() poll
 * it, or wait in short slices when there is none.
 */
#include "operator/StopSignal.h"

#include <cerrno>
#include <climits>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace localop {
namespace {

// Without an event descriptor a wait still sees the flag within this.
constexpr std::chrono::milliseconds kFallbackSlice(20);

// Milliseconds to `end` rounded up, so that a wait never spins on a
// sub-millisecond rest; -1 for no end.
int pollTimeout(StopSignal::Clock::time_point end) {
    if (end == StopSignal::Clock::time_point::max()) return -1;
    const auto left = end - StopSignal::Clock::now();
    if (left <= StopSignal::Clock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    // A wait longer than poll() can take is cut short; the callers loop and ask again.
    return ms > INT_MAX ? INT_MAX : int(ms);
}

}  // namespace

StopSignal::StopSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
    if (fd_ >= 0) ::close(fd_);
}

bool StopSignal::raise() {
    // The flag is set before the write, so a thread woken by the descriptor finds raised() true.
    if (raised_.exchange(true)) return false;
    if (fd_ >= 0) {
        const uint64_t one = 1;
        // Never read back: the descriptor stays readable.
        [[maybe_unused]] auto n = ::write(fd_, &one, sizeof one);
    }
    return true;
}

bool StopSignal::sleepUntil(Clock::time_point end) const {
    // The result of poll() is not needed: a signal or the end of a slice leads back to the flag
    // and the clock.
    while (!raised()) {
        int timeout = pollTimeout(end);
        if (timeout == 0) return true;
        if (fd_ < 0) {
            if (timeout < 0 || timeout > kFallbackSlice.count()) timeout = int(kFallbackSlice.count());
            ::poll(nullptr, 0, timeout);
            continue;
        }
        pollfd p{fd_, POLLIN, 0};
        ::poll(&p, 1, timeout);
    }
    return false;
}

int waitReady(int fd, short events, StopSignal::Clock::time_point end, const StopSignal* stop) {
    while (true) {
        if (stop && stop->raised()) return -1;
        // Worked out anew each round, so interrupting signals do not lengthen the wait. With `end`
        // already past, poll() still looks once and can report 1.
        int timeout = pollTimeout(end);
        pollfd p[2] = {{fd, events, 0}, {stop ? stop->fd() : -1, POLLIN, 0}};
        const nfds_t n = stop && stop->fd() >= 0 ? 2 : 1;
        if (stop && n == 1 && (timeout < 0 || timeout > kFallbackSlice.count())) timeout = int(kFallbackSlice.count());
        const int r = ::poll(p, n, timeout);
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // Looked at before `fd`, so a stop wins when both are ready.
        if (n == 2 && p[1].revents != 0) return -1;
        if (p[0].revents != 0) return 1;
        if (r == 0 && pollTimeout(end) == 0) return 0;
    }
}

}  // namespace localop
