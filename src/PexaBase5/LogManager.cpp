#include "PexaBase5/LogManager.h"

#include <time.h>

#include <atomic>
#include <bit>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// The monotonic clock at its coarse resolution (a few ms, ample for a 60 s
// window) costs a fraction of the precise one, on every refused line too.
int64_t coarseMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Started when the class is first used; `custom` is guarded by the instance's
// rate lock, and while one is installed every line takes that lock.
struct WindowClock {
    int64_t startMs = coarseMs();
    std::function<int64_t()> custom;
    std::atomic<bool> hasCustom{false};
};

WindowClock& windowClock() {
    static WindowClock clock;
    return clock;
}

// "…/Bs_LuaLogger.cpp": script output arrives through such a file and is never limited.
bool isLoggerFile(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    return name.substr(0, dot).ends_with("Logger");
}

}  // namespace

LogManager* LogManager::getInst() {
    static LogManager* g_pSelf = [] {
        windowClock();
        return new LogManager();  // lives for the whole run, also for late loggers
    }();
    return g_pSelf;
}

int64_t LogManager::nowMs() {
    auto& clock = windowClock();
    if (clock.custom) return clock.custom();
    return coarseMs() - clock.startMs;
}

void LogManager::setClock(std::function<int64_t()> clock) {
    LogManager* self = getInst();
    std::lock_guard lock(self->rateLock_);
    auto& window = windowClock();
    window.custom = std::move(clock);
    window.hasCustom.store(bool(window.custom));
    self->forgetSpent();  // their window ends were read on the other clock
}

void LogManager::resetRates() {
    std::lock_guard lock(rateLock_);
    sites_.clear();
    _rateMap.clear();
    forgetSpent();
}

void LogManager::forgetSpent() {
    for (auto& s : spent_) {
        s.file.store(nullptr, std::memory_order_release);
        s.until.store(0, std::memory_order_release);
    }
}

size_t LogManager::spentIndex(const char* file, int line) {
    static_assert(std::has_single_bit(kSpentSlots));
    const uint64_t h = (reinterpret_cast<uintptr_t>(file) ^ static_cast<uint32_t>(line)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> (64 - std::countr_zero(kSpentSlots)));
}

bool LogManager::refusedWithoutLock(const char* file, int line) const {
    if (!file || windowClock().hasCustom.load(std::memory_order_relaxed)) return false;
    for (size_t i = 0, at = spentIndex(file, line); i < kSpentProbes; ++i, at = (at + 1) % kSpentSlots) {
        const SpentSite& s = spent_[at];
        const char* f = s.file.load(std::memory_order_acquire);
        if (!f) return false;
        if (f == file && s.line.load(std::memory_order_acquire) == line) {
            const int64_t until = s.until.load(std::memory_order_acquire);
            // A slot handed to another site meanwhile (after a reset) is not trusted.
            if (s.file.load(std::memory_order_acquire) != file) return false;
            return coarseMs() - windowClock().startMs < until;
        }
    }
    return false;
}

void LogManager::markSpent(const char* file, int line, int64_t until) {
    if (!file) return;
    for (size_t i = 0, at = spentIndex(file, line); i < kSpentProbes; ++i, at = (at + 1) % kSpentSlots) {
        SpentSite& s = spent_[at];
        const char* f = s.file.load(std::memory_order_relaxed);
        if (f == file && s.line.load(std::memory_order_relaxed) == line) {
            s.until.store(until, std::memory_order_release);
            return;
        }
        if (!f) {
            s.line.store(line, std::memory_order_release);
            s.until.store(until, std::memory_order_release);
            s.file.store(file, std::memory_order_release);
            return;
        }
    }
    // Every slot of the probe taken: this site's refusals take the lock.
}

int64_t LogManager::siteKey(std::string_view file, int line) {
    uint64_t hash = static_cast<uint32_t>(std::hash<std::string_view>{}(file));
    return static_cast<int64_t>((hash << 32) | static_cast<uint32_t>(line));
}

LogManager::SiteSlot& LogManager::slotFor(const char* file, int line) {
    if (auto it = sites_.find({file, line}); it != sites_.end()) return it->second;
    // Callers building file texts on the fly would grow the cache without end.
    if (sites_.size() >= 4096) {
        sites_.clear();
        forgetSpent();
    }
    std::string_view path = file ? file : "";
    SiteSlot slot;
    if (!isLoggerFile(path)) {
        auto [it, made] = _rateMap.try_emplace(siteKey(path, line));
        slot.info = &it->second;
        if (made) {
            slot.info->resetTicks = nowMs() + ResetIntervalMs;
            slot.info->desc = fmt::format("{}:{}", path, line);
        }
    }
    return sites_.emplace(Site{file, line}, slot).first->second;
}

bool LogManager::CheckRate(const char* file, int line) {
    if (refusedWithoutLock(file, line)) return false;
    std::string warning;
    bool pass = false;
    {
        std::lock_guard lock(rateLock_);
        LogRateInfo* info = slotFor(file, line).info;
        if (!info) return true;
        int64_t now = nowMs();
        if (now >= info->resetTicks) {
            info->resetTicks = now + ResetIntervalMs;
            info->count = 1;
            return true;
        }
        // Stops counting one past the warning, so a site that keeps logging within
        // a window neither warns again nor overflows.
        if (info->count <= MaxLogPerKeyPerMinute + 1) ++info->count;
        if (info->count == MaxLogPerKeyPerMinute + 1) {
            warning = fmt::format("[LogManager] 日志限流: {} 每分钟已达上限 {} 条，后续日志将被抑制",
                                  info->desc, MaxLogPerKeyPerMinute);
        }
        pass = info->count <= MaxLogPerKeyPerMinute;
        if (!pass && windowClock().custom == nullptr) markSpent(file, line, info->resetTicks);
    }
    // Straight to the engine log: neither limited nor counted.
    if (!warning.empty()) engine::log::write(engine::log::Level::Warning, warning, file ? file : "", line);
    return pass;
}

void LogManager::write(engine::log::Level level, std::string_view text, const char* file, int line) {
    if (!m_bLogEnable.load() || !CheckRate(file, line)) return;
    engine::log::write(level, text, file ? file : "", line);
}

void LogManager::Log(std::string_view text, const char* file, int line) {
    write(engine::log::Level::Info, text, file, line);
}

void LogManager::LogWarning(std::string_view text, const char* file, int line) {
    write(engine::log::Level::Warning, text, file, line);
}

void LogManager::LogErrorCore(std::string_view text, const char* file, int line) {
    write(engine::log::Level::Error, text, file, line);
}

void LogManager::LogError(std::string_view text, const char* file, int line) {
    LogErrorCore(fmt::format("{}{}", IgnoreReportKeyword, text), file, line);
}

void LogManager::LogErrorAndSendReport(std::string_view text, const char* file, int line) {
    LogErrorCore(text, file, line);
}
