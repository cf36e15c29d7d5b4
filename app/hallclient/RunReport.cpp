#include "RunReport.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "engine/net/Traffic.h"

namespace {
std::string shareText(const CpuShare& c);
}  // namespace

RunReport::RunReport(std::FILE* out) : out_(out), start_(std::chrono::steady_clock::now()) {}

double RunReport::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RunReport::line(const std::string& text) {
    std::fputs(fmt::format("[{:8.3f} s] {}\n", elapsed(), text).c_str(), out_);
    std::fflush(out_);
}

void RunReport::passed(const std::string& step, const std::string& detail) {
    ++passed_;
    line(detail.empty() ? step + ": ok" : step + ": ok (" + detail + ")");
}

void RunReport::failed(const std::string& step, const std::string& why) {
    // Boxes of different faults can read alike ("the connection ... was lost"):
    // the fault injected says which one it was.
    const std::string text = fault_.empty() ? why : why + " [operator fault " + fault_ + "]";
    if (failedStep_.empty()) {
        failedStep_ = step;
        failure_ = text;
    }
    line(step + ": FAILED: " + text);
}

void RunReport::injected(const std::string& fault, const std::string& what, const std::string& where) {
    fault_ = fault + ": " + what;
    faultWhere_ = where;
}

void RunReport::reached(const std::string& milestone) { milestones_.push_back({milestone, elapsed(), cpuUse()}); }

void RunReport::idled(const std::string& table, const CpuUse& before, uint64_t frames, double wall) {
    const CpuUse d = cpuUse().since(before);
    const double all = d.client + d.server + d.ended;
    const double perFrame = frames ? all / double(frames) * 1e3 : 0;
    const CpuShare sum = [&] {
        CpuShare s = d.clientShare;
        s += d.serverShare;
        s += d.endedShare;
        return s;
    }();
    idles_.push_back(fmt::format(
        "  {:<14} {} frames in {:.3f} s: cpu {:.3f} s ({:.2f} % of wall, {:.3f} ms a frame; client {:.3f} s, "
        "operator {:.3f} s, ended threads {:.3f} s; user {:.3f} s, system {:.3f} s), {} context switches\n",
        table + " idle", frames, wall, all, wall > 0 ? all / wall * 100 : 0, perFrame, d.client, d.server, d.ended,
        sum.user, sum.system, sum.switches()));
}

void RunReport::gameLine(const std::string& game, const std::string& text) { games_.emplace_back(game, text); }

void RunReport::summary(uint64_t frames) {
    const auto t = engine::net::traffic();
    std::string text = "summary:\n";
    text += fmt::format("  steps passed   {}{}\n", passed_, ok() ? "" : " (then failed: " + failedStep_ + ")");
    text += fmt::format("  sent           {} messages, {} bytes\n", t.messagesSent, t.bytesSent);
    text += fmt::format("  received       {} messages, {} bytes\n", t.messagesReceived, t.bytesReceived);
    text += fmt::format("  frames         {}\n", frames);
    if (!fault_.empty()) text += fmt::format("  {:<14} {} ({})\n", "operator fault", fault_, faultWhere_);
    for (const auto& [game, line] : games_) text += fmt::format("  {:<14} {}\n", game, line);
    for (const auto& [name, at, cpu] : milestones_) {
        text += fmt::format("  {:<14} {:.3f} s (cpu {:.3f} s client", name, at, cpu.client);
        if (cpu.server > 0) text += fmt::format(", {:.3f} s embedded operator", cpu.server);
        text += fmt::format(", {:.3f} s ended threads)\n", cpu.ended);
    }
    for (const auto& idle : idles_) text += idle;
    const CpuUse cpu = cpuUse();
    text += "  client cpu     " + shareText(cpu.clientShare) + "\n";
    if (cpu.server > 0) text += "  operator cpu   " + shareText(cpu.serverShare) + "\n";
    text += "  ended threads  " + shareText(cpu.endedShare) + "\n";
    text += fmt::format("  wall time      {:.3f} s\n", elapsed());
    text += fmt::format("  peak memory    {:.1f} MB\n", double(peakResidentBytes()) / (1024.0 * 1024.0));
    text += ok() ? "  result         ok\n" : "  result         failed at " + failedStep_ + ": " + failure_ + "\n";
    std::fputs(text.c_str(), out_);
    std::fflush(out_);
}

uint64_t peakResidentBytes() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    return uint64_t(u.ru_maxrss) * 1024u;  // kilobytes on Linux
}

namespace {

constexpr const char* kOperatorName = "hall-operator";
CpuShare g_operatorScopes;  // main thread only

// The last reading of each thread cpuUse() saw, by thread id, and what the
// threads that have ended since used, client's [0] and operator's [1]; main
// thread only.
struct SeenThread {
    bool server = false;
    CpuShare share;
};
std::map<long, SeenThread> g_seen;
CpuShare g_retired[2];
void retire(const SeenThread& thread) { g_retired[thread.server ? 1 : 0] += thread.share; }

CpuShare fromUsage(const rusage& u) {
    CpuShare c;
    c.user = double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6;
    c.system = double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6;
    c.voluntarySwitches = uint64_t(std::max(0L, u.ru_nvcsw));
    c.involuntarySwitches = uint64_t(std::max(0L, u.ru_nivcsw));
    return c;
}

CpuShare usageOf(int who) {
    rusage u{};
    return getrusage(who, &u) == 0 ? fromUsage(u) : CpuShare{};
}

uint64_t saturatingMinus(uint64_t a, uint64_t b) { return a > b ? a - b : 0; }

// Empty when it cannot be read: a thread's files fail their reads (the
// stream throws) once it has ended after they were opened.
std::string readAll(const std::filesystem::path& path) {
    try {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

uint64_t statusCount(const std::string& status, std::string_view key) {
    const auto at = status.find(key);
    return at == std::string::npos ? 0 : std::strtoull(status.c_str() + at + key.size(), nullptr, 10);
}

// One live thread of this process; false when it ended meanwhile. The time on
// a processor comes from the scheduler in nanoseconds; the kernel's user and
// system ticks (10 ms each) only say how to split it.
bool threadShare(const std::filesystem::path& task, CpuShare& out, std::string& name) {
    unsigned long long ns = 0;
    if (!(std::ifstream(task / "schedstat") >> ns)) return false;
    const std::string stat = readAll(task / "stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return false;
    name = readAll(task / "comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    // After the name: state, then 10 fields, then user and system ticks.
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;
    unsigned long long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    const double seconds = double(ns) / 1e9;
    const double ticks = double(userTicks + systemTicks);
    out.system = ticks > 0 ? seconds * double(systemTicks) / ticks : 0;
    out.user = seconds - out.system;
    const std::string status = readAll(task / "status");
    out.voluntarySwitches = statusCount(status, "\nvoluntary_ctxt_switches:");
    out.involuntarySwitches = statusCount(status, "\nnonvoluntary_ctxt_switches:");
    return true;
}

CpuShare clampedMinus(const CpuShare& a, const CpuShare& b) {
    CpuShare d;
    d.user = std::max(0.0, a.user - b.user);
    d.system = std::max(0.0, a.system - b.system);
    d.voluntarySwitches = saturatingMinus(a.voluntarySwitches, b.voluntarySwitches);
    d.involuntarySwitches = saturatingMinus(a.involuntarySwitches, b.involuntarySwitches);
    return d;
}

void setSeconds(CpuUse& use) {
    use.client = use.clientShare.seconds();
    use.server = use.serverShare.seconds();
    use.ended = use.endedShare.seconds();
}

std::string shareText(const CpuShare& c) {
    return fmt::format("{:.3f} s (user {:.3f} s, system {:.3f} s), {} context switches ({} waits)", c.seconds(),
                       c.user, c.system, c.switches(), c.voluntarySwitches);
}

}  // namespace

CpuShare& CpuShare::operator+=(const CpuShare& o) {
    user += o.user;
    system += o.system;
    voluntarySwitches += o.voluntarySwitches;
    involuntarySwitches += o.involuntarySwitches;
    return *this;
}

CpuShare& CpuShare::operator-=(const CpuShare& o) {
    *this = clampedMinus(*this, o);
    return *this;
}

CpuUse CpuUse::since(const CpuUse& before) const {
    CpuUse d;
    d.clientShare = clampedMinus(clientShare, before.clientShare);
    d.serverShare = clampedMinus(serverShare, before.serverShare);
    d.endedShare = clampedMinus(endedShare, before.endedShare);
    setSeconds(d);
    return d;
}

OperatorThreads::OperatorThreads() : start_(usageOf(RUSAGE_THREAD)) {
    ::prctl(PR_GET_NAME, name_);
    ::prctl(PR_SET_NAME, kOperatorName);
}

OperatorThreads::~OperatorThreads() {
    ::prctl(PR_SET_NAME, name_);
    g_operatorScopes += clampedMinus(usageOf(RUSAGE_THREAD), start_);
}

CpuUse cpuUse() {
    CpuUse use;
    CpuShare live;
    std::map<long, SeenThread> now;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        CpuShare one;
        std::string name;
        if (!threadShare(task.path(), one, name)) continue;  // ended meanwhile
        const long tid = std::strtol(task.path().filename().c_str(), nullptr, 10);
        // The main thread is the client's (its operator scopes are moved below),
        // whatever it is named inside one.
        const bool server = name == kOperatorName && tid != long(::getpid());
        const auto seen = g_seen.find(tid);
        // A number the kernel gave again, or a thread that changed sides, is a new thread.
        if (seen != g_seen.end() && (seen->second.server != server || one.seconds() < seen->second.share.seconds())) {
            retire(seen->second);
            g_seen.erase(seen);
        }
        now[tid] = {server, one};
        live += one;
        (server ? use.serverShare : use.clientShare) += one;
    }
    // Threads seen before and gone now keep their last reading on their side.
    for (const auto& [tid, thread] : g_seen)
        if (!now.count(tid)) retire(thread);
    g_seen = std::move(now);
    use.clientShare += g_retired[0];
    use.serverShare += g_retired[1];
    live += g_retired[0];
    live += g_retired[1];
    // Read after the threads, so that it holds all they had used. The live
    // threads' split is an estimate: the ended threads' time is split as the
    // whole process's is.
    const CpuShare self = usageOf(RUSAGE_SELF);
    use.endedShare = clampedMinus(self, live);
    const double ended = std::max(0.0, self.seconds() - live.seconds());
    use.endedShare.system = self.seconds() > 0 ? ended * self.system / self.seconds() : 0;
    use.endedShare.user = ended - use.endedShare.system;
    const CpuShare scopes = g_operatorScopes;
    use.clientShare -= scopes;
    use.serverShare += scopes;
    setSeconds(use);
    return use;
}
