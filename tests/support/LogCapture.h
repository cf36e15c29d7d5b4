#pragma once
// Collects the engine log's lines while alive (and keeps them off stderr), so
// tests can check what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::log::setStderrEnabled(false);
        id_ = engine::log::addSink([this](const engine::log::Line& l) { lines.push_back({l.level, l.text}); });
    }
    ~LogCapture() {
        engine::log::removeSink(id_);
        engine::log::setStderrEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry {
        engine::log::Level level;
        std::string text;
    };
    // Lines at that level containing `part`.
    int count(engine::log::Level level, std::string_view part = {}) const {
        int n = 0;
        for (const Entry& e : lines)
            if (e.level == level && e.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Lines at any level containing `part`.
    int count(std::string_view part) const {
        int n = 0;
        for (const Entry& e : lines)
            if (e.text.find(part) != std::string::npos) ++n;
        return n;
    }
    void clear() { lines.clear(); }

    std::vector<Entry> lines;

private:
    int id_ = 0;
};

}  // namespace testsupport
