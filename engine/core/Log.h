#pragma once
// Engine log: four levels, installable sinks, thread-safe.
// src/ routes these lines to its own logger by installing a sink; tests capture
// them with LogCapture.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Info, Warning, Error, Exception };

struct Line {
    Level level;
    std::string text;
    const char* file;
    int line;
    // Error and exception lines: the call stack from the caller of write(),
    // one frame a line ("function (module+0xoffset)", or "module+0xoffset"
    // without a symbol), at most kMaxStackFrames; empty for other levels.
    std::string stack;
};

inline constexpr int kMaxStackFrames = 32;
// The stack from the frame whose return address is `caller` (see Line::stack).
std::string captureStack(const void* caller);

using Sink = std::function<void(const Line&)>;

// Returns an id for removeSink. Sinks are called under the log's lock, in
// installation order; a sink must not log itself.
int addSink(Sink sink);
void removeSink(int id);
// The default sink writes to stderr; tests and the app may silence it.
void setStderrEnabled(bool on);
void setMinimumLevel(Level level);

void write(Level level, std::string_view text, const char* file = "", int line = 0);

// The caller's file and line as a default argument. Built on the compiler
// builtins because not every compiler we build with has std::source_location.
class Site {
public:
    static constexpr Site current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return Site(file, line);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr int line() const { return line_; }

private:
    constexpr Site(const char* file, int line) : file_(file), line_(line) {}
    const char* file_;
    int line_;
};

const char* levelName(Level level);

// Collects lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<Line> lines() const;
    // Number of captured lines whose text contains `part` (at `level` or any level).
    size_t count(std::string_view part) const;
    size_t count(Level level, std::string_view part = {}) const;
    bool contains(std::string_view part) const { return count(part) > 0; }
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int id_;
};

}  // namespace engine::log

#define ENGINE_LOG_INFO(...) ::engine::log::write(::engine::log::Level::Info, ::fmt::format(__VA_ARGS__), __FILE__, __LINE__)
#define ENGINE_LOG_WARN(...) ::engine::log::write(::engine::log::Level::Warning, ::fmt::format(__VA_ARGS__), __FILE__, __LINE__)
#define ENGINE_LOG_ERROR(...) ::engine::log::write(::engine::log::Level::Error, ::fmt::format(__VA_ARGS__), __FILE__, __LINE__)
