#pragma once
// A switchable logger with fixed prefixes: info lines go through the shared
// logger while enabled; warnings and errors always reach the engine log.
#include <string_view>

class FishLogManager {
public:
    FishLogManager() = delete;

    static inline bool m_bLogEnable = true;
    static void SetLogEnable(bool flag) { m_bLogEnable = flag; }
    static bool GetLogEnable() { return m_bLogEnable; }
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
