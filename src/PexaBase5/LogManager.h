#pragma once
// The one logger of the hall and the games: three levels, a switch, and a budget
// per call site so that a line inside a per-frame loop cannot flood the log.
//
//   LogManager::getInst()->Log("loaded " + name);          // call site taken from the caller
//   LogManager::getInst()->LogError(text, __FILE__, __LINE__);  // or passed explicitly
//
// Lines go to the engine log (engine::log) at info, warning or error level with the
// caller's file and line. Safe to call from any thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"

struct LogRateInfo {
    int32_t count = 0;       // lines counted in the current window
    int64_t resetTicks = 0;  // stopwatch millisecond at which the window ends
    std::string desc;        // "file:line"
};

class LogManager {
public:
    static constexpr std::string_view IgnoreReportKeyword = "[ignore_report]";
    static constexpr int32_t MaxLogPerKeyPerMinute = 30;
    static constexpr float ResetIntervalSeconds = 60.0f;
    // The window as the stopwatch counts it.
    static constexpr int64_t ResetIntervalMs = 60000;
    // True in builds without NDEBUG; the login screen passes it to SetLogEnable.
    static constexpr bool DebugBuild =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    static LogManager* getInst();

    void Log(std::string_view text, const char* file, int line);
    void LogWarning(std::string_view text, const char* file, int line);
    // Error lines without the marker become error reports.
    void LogErrorCore(std::string_view text, const char* file, int line);
    // The ordinary error call: the marker in front, so the line is never reported.
    void LogError(std::string_view text, const char* file, int line);
    void LogErrorAndSendReport(std::string_view text, const char* file, int line);

    // The same calls with the call site taken from the caller.
    void Log(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
        Log(text, at.file_name(), at.line());
    }
    void LogWarning(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
        LogWarning(text, at.file_name(), at.line());
    }
    void LogErrorCore(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
        LogErrorCore(text, at.file_name(), at.line());
    }
    void LogError(std::string_view text, engine::log::Site at = engine::log::Site::current()) {
        LogError(text, at.file_name(), at.line());
    }
    void LogErrorAndSendReport(std::string_view text,
                               engine::log::Site at = engine::log::Site::current()) {
        LogErrorAndSendReport(text, at.file_name(), at.line());
    }

    void SetLogEnable(bool enable) { m_bLogEnable.store(enable); }
    bool GetLogEnable() const { return m_bLogEnable.load(); }

    // True when the line may be written. Only called while logging is on, so lines
    // skipped while it is off use up no budget.
    bool CheckRate(const char* file, int line);

    // The window clock in milliseconds. By default a monotonic stopwatch started at
    // first use; tests install their own. An empty function restores the default.
    static void setClock(std::function<int64_t()> clock);
    // Forgets every call site's budget (tests).
    void resetRates();

    // The call-site key: the path's hash in the upper half, the line in the lower.
    static int64_t siteKey(std::string_view file, int line);

private:
    LogManager() = default;

    static int64_t nowMs();
    void write(engine::log::Level level, std::string_view text, const char* file, int line);

    // A call site as the caller passes it: the file pointer and the line.
    struct Site {
        const char* file;
        int line;
        bool operator==(const Site&) const = default;
    };
    struct SiteHash {
        size_t operator()(const Site& s) const {
            return std::hash<const void*>{}(s.file) ^ (static_cast<size_t>(s.line) * 0x9E3779B97F4A7C15ull);
        }
    };
    // What the first line of a site worked out: its budget (null for Logger
    // files, which are never limited).
    struct SiteSlot {
        LogRateInfo* info = nullptr;
    };
    SiteSlot& slotFor(const char* file, int line);

    // A call site whose budget is spent, readable without the lock: a refused
    // line is one probe of `spent_`. `until` is the end of the window the
    // budget was spent in; no line of the site passes before it.
    struct SpentSite {
        std::atomic<const char*> file{nullptr};  // null: free
        std::atomic<int> line{0};
        std::atomic<int64_t> until{0};
    };
    static constexpr size_t kSpentSlots = 1024;  // a power of two
    static constexpr size_t kSpentProbes = 8;
    static size_t spentIndex(const char* file, int line);
    bool refusedWithoutLock(const char* file, int line) const;
    // Both under the rate lock.
    void markSpent(const char* file, int line, int64_t until);
    void forgetSpent();

    std::atomic<bool> m_bLogEnable{true};
    std::mutex rateLock_;
    std::unordered_map<int64_t, LogRateInfo> _rateMap;  // by siteKey: one budget per path text and line
    std::unordered_map<Site, SiteSlot, SiteHash> sites_;  // by pointer; a cache over _rateMap
    std::array<SpentSite, kSpentSlots> spent_;
};
