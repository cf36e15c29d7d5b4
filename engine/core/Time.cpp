/*
 * Gives read and write access to one shared TimeState, which the frame loop advances, and to a
 * separate wall clock. Times stay integer nanoseconds until a getter turns them into seconds, and
 * while a fixed step runs the delta and game-time getters switch to that step's values. Wall time
 * is counted in 100-ns ticks, from the system clock or from a set epoch. With an epoch set it
 * moves with realtimeNs(), so both halves then depend on the same realNow source.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace detail {

TimeState& timeState() {
    static TimeState s;
    return s;
}

void resetTime() {
    // The clock source has to outlive the reset: the fresh TimeState has an empty realNow, with
    // which realtimeNs() would read 0.
    auto realNow = std::move(timeState().realNow);
    timeState() = TimeState{};
    timeState().realNow = std::move(realNow);
}

}  // namespace detail

namespace {
constexpr double kNs = 1e-9;
detail::TimeState& ts() { return detail::timeState(); }
}  // namespace

int64_t Time::toNs(double seconds) {
    // Plus infinity becomes a quarter of the int64 range, so adding a current time to it does not
    // overflow. Minus infinity and NaN both fail the > 0 test and give 0.
    if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
    return static_cast<int64_t>(std::llround(seconds * 1e9));
}

int64_t Time::toNs(float seconds) {
    if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
    // 0.05f is really about 0.050000000745, which at nanosecond precision would round to
    // 50,000,001. Rounding to 50,000 microseconds first gives 50,000,000.
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) * 1000;
}

float Time::deltaTime() {
    return static_cast<float>((ts().inFixedStep ? ts().fixedDeltaNs : ts().deltaNs) * kNs);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>((ts().inFixedStep ? ts().fixedDeltaNs : ts().unscaledDeltaNs) * kNs);
}
int64_t Time::timeNs() { return ts().inFixedStep ? ts().stepTimeNs : ts().timeNs; }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return static_cast<double>(timeNs()) * kNs; }
int64_t Time::unscaledTimeNs() { return ts().unscaledTimeNs; }
float Time::unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
double Time::unscaledTimeAsDouble() { return static_cast<double>(ts().unscaledTimeNs) * kNs; }
int64_t Time::realtimeNs() { return ts().realNow ? ts().realNow() : 0; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() { return static_cast<double>(realtimeNs()) * kNs; }
float Time::fixedDeltaTime() { return static_cast<float>(ts().fixedDeltaNs * kNs); }
int64_t Time::fixedDeltaNs() { return ts().fixedDeltaNs; }
void Time::setFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too; seconds <= 0 would let it
    // through.
    if (!(seconds > 0.0f)) {
        ENGINE_LOG_ERROR("Time: fixedDeltaTime must be positive, got {}", seconds);
        return;
    }
    ts().fixedDeltaNs = toNs(seconds);
}
float Time::fixedTime() { return static_cast<float>(fixedTimeAsDouble()); }
double Time::fixedTimeAsDouble() { return static_cast<double>(ts().fixedTimeNs) * kNs; }
int Time::frameCount() { return ts().frameCount; }
float Time::timeScale() { return ts().timeScale; }
void Time::setTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        ENGINE_LOG_ERROR("Time: timeScale must be a finite value >= 0, got {}", scale);
        return;
    }
    ts().timeScale = scale;
}
float Time::maximumDeltaTime() { return static_cast<float>(ts().maximumDeltaNs * kNs); }
void Time::setMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        ENGINE_LOG_ERROR("Time: maximumDeltaTime must be positive, got {}", seconds);
        return;
    }
    ts().maximumDeltaNs = toNs(seconds);
}
bool Time::inFixedStep() { return ts().inFixedStep; }

// ---- WallClock ----
namespace {

struct Wall {
    std::optional<int64_t> epochTicks;  // set by tests: wall = epoch + realtime + advanced
    std::optional<int> zoneMinutes;
    int64_t advancedTicks = 0;
    bool followFixed = false;
};

Wall& wall() {
    static Wall w;
    return w;
}

int systemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, so UTC+2 gives 7200 / 60 = 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

int64_t WallClock::utcTicks() {
    auto& w = wall();
    if (w.epochTicks) return *w.epochTicks + Time::realtimeNs() / 100 + w.advancedTicks;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return kUnixEpochTicks + ns / 100 + w.advancedTicks;
}

int WallClock::localOffsetMinutes() {
    auto& w = wall();
    return w.zoneMinutes ? *w.zoneMinutes : systemOffsetMinutes();
}

int64_t WallClock::localTicks() {
    return utcTicks() + static_cast<int64_t>(localOffsetMinutes()) * 60 * kTicksPerSecond;
}

// One millisecond is 10,000 ticks; the division drops any part of a millisecond.
int64_t WallClock::unixMs() { return (utcTicks() - kUnixEpochTicks) / 10'000; }

void WallClock::setEpochUnixMs(int64_t ms) {
    // Counted from the current real time so that "now" reads exactly ms.
    wall().epochTicks = kUnixEpochTicks + ms * 10'000 - Time::realtimeNs() / 100;
    // Earlier advances would otherwise be added on top of the new epoch.
    wall().advancedTicks = 0;
}

void WallClock::setZoneOffsetMinutes(int minutes) { wall().zoneMinutes = minutes; }

// Adds up over calls and shifts the system clock reading as well as a set epoch: 0.5 s is
// 500,000,000 ns, or 5,000,000 ticks.
void WallClock::advance(double seconds) { wall().advancedTicks += Time::toNs(seconds) / 100; }

void WallClock::setFollowFixedSteps(bool on) { wall().followFixed = on; }
bool WallClock::followsFixedSteps() { return wall().followFixed; }

// Drops the epoch, zone, advances and follow flag together.
void WallClock::useSystem() { wall() = Wall{}; }

}  // namespace engine
