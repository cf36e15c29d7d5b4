/*
 * Formats and delivers log lines. A line is built first, with a call stack if it is an error or
 * exception, and is then handed to each sink and perhaps to stderr under one lock. Stack frames
 * are named through a cache, and LogCapture is a sink that stores the lines it receives.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <cstdint>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine::log {
namespace {

// The mutex guards every other field, and write() holds it while the sinks run.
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

constexpr size_t kMaxFrameText = 300;

std::string hex(uintptr_t v) {
    // Room for "0x", two digits a byte and the terminator: 2 + 16 + 1 = 19 characters with 8-byte
    // pointers.
    char buf[2 + sizeof(uintptr_t) * 2 + 1];
    std::snprintf(buf, sizeof buf, "0x%zx", static_cast<size_t>(v));
    return buf;
}

std::string frameText(const void* returnAddress) {
    // A return address points after its call; one byte back is still inside it.
    const auto* at = static_cast<const char*>(returnAddress) - 1;
    Dl_info info{};
    // Without a known module there is no base to subtract, so the raw return address is shown.
    if (dladdr(at, &info) == 0 || !info.dli_fname) return hex(reinterpret_cast<uintptr_t>(returnAddress));
    std::string module = info.dli_fname;
    if (const size_t slash = module.rfind('/'); slash != std::string::npos) module.erase(0, slash + 1);
    // The offset is taken from the adjusted address, so it is one less than the return address's
    // own offset.
    const std::string where = module + "+" + hex(static_cast<uintptr_t>(at - static_cast<const char*>(info.dli_fbase)));
    if (!info.dli_sname) return where;
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free. Names that do not demangle,
    // such as plain C functions, are shown as they are.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : info.dli_sname;
    if (name.size() > kMaxFrameText) name = name.substr(0, kMaxFrameText) + "...";
    return name + " (" + where + ")";
}

// Naming a frame searches the whole symbol table (every function is exported
// for these names), about a millisecond in a large program: repeated error
// lines name the same frames, so each address is named once.
constexpr size_t kMaxNamedFrames = 16384;

std::string namedFrame(const void* returnAddress) {
    static std::mutex mutex;
    static std::unordered_map<const void*, std::string> names;
    {
        std::lock_guard lock(mutex);
        if (auto it = names.find(returnAddress); it != names.end()) return it->second;
    }
    // The slow lookup runs without the lock, so other threads can still read the cache. Two
    // threads may name the same address at once; emplace then keeps the first text.
    std::string text = frameText(returnAddress);
    std::lock_guard lock(mutex);
    // A full cache is emptied whole, which bounds its memory at the cost of naming frames again.
    if (names.size() >= kMaxNamedFrames) names.clear();
    names.emplace(returnAddress, text);
    return text;
}

}  // namespace

std::string captureStack(const void* caller) {
    // The 8 extra slots leave room for the log's own frames ahead of the caller, so they need not
    // eat into the reported depth.
    void* frames[kMaxStackFrames + 8];
    const int n = backtrace(frames, kMaxStackFrames + 8);
    // Frames of the log itself come first; the caller's return address starts the stack.
    int first = std::min(n, 2);
    for (int i = 0; i < n; ++i)
        if (frames[i] == caller) {
            first = i;
            break;
        }
    std::string out;
    for (int i = first; i < n && i - first < kMaxStackFrames; ++i) {
        if (!out.empty()) out += '\n';
        out += namedFrame(frames[i]);
    }
    return out;
}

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
    // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
    // sink.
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

// Not inlined: its return address is the caller's frame, where the stack starts.
__attribute__((noinline)) void write(Level level, std::string_view text, const char* file, int line) {
    Line entry{level, std::string(text), file ? file : "", line, {}};
    // The stack is captured before the lock is taken, so slow frame naming does not hold up other
    // threads' lines.
    if (level == Level::Error || level == Level::Exception) entry.stack = captureStack(__builtin_return_address(0));
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Sinks get lines of every level; the minimum and the switch below affect stderr only. With a
    // minimum of Warning, an info line still reaches the sinks. A sink must not add or remove
    // sinks either, since that takes the same lock.
    for (auto& [id, sink] : s.sinks) sink(entry);
    if (s.stderrOn && level >= s.minimum) {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), entry.text.c_str());
    }
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay in place until its destructor
    // removes the sink.
    id_ = addSink([this](const Line& l) {
        std::lock_guard lock(mutex_);
        lines_.push_back(l);
    });
}

// removeSink waits for the log's lock, so no write() is still delivering to this object when its
// members are destroyed.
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

// With the default empty part, find matches at 0 in every text, so this counts all lines of the
// level.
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
