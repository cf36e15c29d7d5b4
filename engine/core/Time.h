#pragma once
// Frame time, advanced only by the frame loop (EngineHost). Accumulators are
// integer nanoseconds, so sums of frame times are exact and repeatable; the
// float readings are views of them.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    // Scaled and clamped by maximumDeltaTime; inside a fixed step it reads fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game time at the start of the frame (inside a fixed step: that step's time).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Live: moves inside a frame (real clock, or the manual clock's advance()).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);  // values <= 0 are refused with a log line
    static float fixedTime();
    static double fixedTimeAsDouble();
    // Frames completed so far (incremented at the very end of each frame).
    static int frameCount();
    // 0 stops game time, game-time waits and fixed steps. Negative values are refused.
    static float timeScale();
    static void setTimeScale(float scale);
    // Cap on the time one frame may add (default 1/3 s).
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static bool inFixedStep();

    // Nanosecond views used by the engine's schedulers.
    static int64_t timeNs();
    static int64_t unscaledTimeNs();
    static int64_t realtimeNs();
    static int64_t fixedDeltaNs();
    static int64_t toNs(double seconds);
    // Float seconds are taken to the microsecond, so 0.05f means 50 ms exactly.
    static int64_t toNs(float seconds);
};

namespace detail {
// Written by EngineHost only.
struct TimeState {
    int64_t timeNs = 0, unscaledTimeNs = 0, fixedTimeNs = 0;
    int64_t deltaNs = 0, unscaledDeltaNs = 0;
    int64_t fixedDeltaNs = 20'000'000;
    int64_t maximumDeltaNs = 333'333'333;
    int64_t stepTimeNs = 0;  // game time of the fixed step being run
    float timeScale = 1.0f;
    int frameCount = 0;
    int64_t frameSerial = 0;  // bumped at each frame start (waits resume from the next frame)
    bool inFixedStep = false;
    std::function<int64_t()> realNow;  // nanoseconds since start
};
TimeState& timeState();
void resetTime();
}  // namespace detail

// Wall-clock time: UTC and local "now" in 100-ns ticks since 0001-01-01.
// By default it reads the system clock. Tests fix the epoch and the zone; wall
// time then moves with realtimeSinceStartup (so with the manual clock) plus
// whatever advance() adds (e.g. once per fixed step).
class WallClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static int64_t utcTicks();
    static int64_t localTicks();
    static int64_t unixMs();
    static int localOffsetMinutes();

    static void setEpochUnixMs(int64_t unixMs);
    static void setZoneOffsetMinutes(int minutes);
    static void advance(double seconds);
    // When on, each fixed step moves wall time by fixedDeltaTime (tests of logic
    // frames driven by wall time).
    static void setFollowFixedSteps(bool on);
    static bool followsFixedSteps();
    // Back to the system clock and zone.
    static void useSystem();
};

}  // namespace engine
