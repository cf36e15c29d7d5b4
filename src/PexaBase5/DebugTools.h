#pragma once
// The base library's debug log: the engine log at three levels, written only
// while isDebugBuild is true (the login screen sets it from the build type).
#include <source_location>
#include <string_view>

class DebugTools {
public:
    DebugTools() = delete;

    static inline bool isDebugBuild = true;

    static void Log(std::string_view text, std::source_location where = std::source_location::current());
    static void LogWarning(std::string_view text, std::source_location where = std::source_location::current());
    static void LogError(std::string_view text, std::source_location where = std::source_location::current());
};
