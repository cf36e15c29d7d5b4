#pragma once
// The start-up stopwatch: milliseconds of real time since the last reset.
#include <cstdint>
#include <string>

class Bs_TimeChecker {
public:
    Bs_TimeChecker() = delete;
    static void reset();
    // Whole milliseconds since the last reset.
    static int64_t interval();
    // "<key>: <ms>" at error level.
    static void log(const std::string& key);

private:
    static inline double s_start = 0;
};
