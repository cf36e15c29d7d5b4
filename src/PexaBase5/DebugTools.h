#pragma once
// The base library's debug log: the engine log at three levels, written only
// while isDebugBuild is true (the login screen sets it from the build type).
#include <string_view>

#include "engine/core/Log.h"

class DebugTools {
public:
    DebugTools() = delete;

    static inline bool isDebugBuild = true;

    static void Log(std::string_view text, engine::log::Site where = engine::log::Site::current());
    static void LogWarning(std::string_view text, engine::log::Site where = engine::log::Site::current());
    static void LogError(std::string_view text, engine::log::Site where = engine::log::Site::current());
};
