#pragma once
// The hall's stopwatch for start-up, loading and top-up timing, on the
// engine's real time since start-up.
#include <cstdint>
#include <string>

class Bs_TimeChecker {
public:
    Bs_TimeChecker() = delete;

    static inline float lastTime = 0.0f;

    static void reset();
    // Whole milliseconds since the last reset.
    static int64_t interval();
    // Logs "<key>: <interval>" at error level.
    static void log(const std::string& key);
};
