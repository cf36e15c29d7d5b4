#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    bool stderrOn = true;
    Level minimum = Level::Info;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const char* levelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        case Level::Exception: return "exception";
    }
    return "?";
}

int addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void setStderrEnabled(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrOn = on;
}

void setMinimumLevel(Level level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

void write(Level level, std::string_view text, const char* file, int line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    Line entry{level, std::string(text), file ? file : "", line};
    for (auto& [id, sink] : s.sinks) sink(entry);
    if (s.stderrOn && level >= s.minimum) {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), entry.text.c_str());
    }
}

LogCapture::LogCapture() {
    id_ = addSink([this](const Line& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

LogCapture::~LogCapture() { removeSink(id_); }

std::vector<Line> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

size_t LogCapture::count(std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

size_t LogCapture::count(Level level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(part) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine::log
