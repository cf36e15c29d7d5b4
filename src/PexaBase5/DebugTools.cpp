#include "DebugTools.h"

#include "engine/core/Log.h"

namespace {
void writeIfDebug(engine::log::Level level, std::string_view text, const engine::log::Site& where) {
    if (!DebugTools::isDebugBuild) return;
    engine::log::write(level, text, where.file_name(), where.line());
}
}  // namespace

void DebugTools::Log(std::string_view text, engine::log::Site where) {
    writeIfDebug(engine::log::Level::Info, text, where);
}

void DebugTools::LogWarning(std::string_view text, engine::log::Site where) {
    writeIfDebug(engine::log::Level::Warning, text, where);
}

void DebugTools::LogError(std::string_view text, engine::log::Site where) {
    writeIfDebug(engine::log::Level::Error, text, where);
}
