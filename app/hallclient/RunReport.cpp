#include "RunReport.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/net/Traffic.h"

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
    if (failedStep_.empty()) {
        failedStep_ = step;
        failure_ = why;
    }
    line(step + ": FAILED: " + why);
}

void RunReport::reached(const std::string& milestone) { milestones_.push_back({milestone, elapsed(), cpuUse()}); }

void RunReport::gameLine(const std::string& game, const std::string& text) { games_.emplace_back(game, text); }

void RunReport::summary(uint64_t frames) {
    const auto t = engine::net::traffic();
    std::string text = "summary:\n";
    text += fmt::format("  steps passed   {}{}\n", passed_, ok() ? "" : " (then failed: " + failedStep_ + ")");
    text += fmt::format("  sent           {} messages, {} bytes\n", t.messagesSent, t.bytesSent);
    text += fmt::format("  received       {} messages, {} bytes\n", t.messagesReceived, t.bytesReceived);
    text += fmt::format("  frames         {}\n", frames);
    for (const auto& [game, line] : games_) text += fmt::format("  {:<14} {}\n", game, line);
    for (const auto& [name, at, cpu] : milestones_) {
        text += fmt::format("  {:<14} {:.3f} s (cpu {:.3f} s client", name, at, cpu.client);
        if (cpu.server > 0) text += fmt::format(", {:.3f} s embedded operator", cpu.server);
        text += fmt::format(", {:.3f} s ended threads)\n", cpu.ended);
    }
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

double processCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

namespace {

constexpr const char* kOperatorName = "hall-operator";
double g_operatorScopes = 0;  // main thread only

double threadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

OperatorThreads::OperatorThreads() : startCpu_(threadCpuSeconds()) {
    ::prctl(PR_GET_NAME, name_);
    ::prctl(PR_SET_NAME, kOperatorName);
}

OperatorThreads::~OperatorThreads() {
    ::prctl(PR_SET_NAME, name_);
    g_operatorScopes += threadCpuSeconds() - startCpu_;
}

CpuUse cpuUse() {
    CpuUse use;
    double live = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        // The first field: nanoseconds on a processor.
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (!(stat >> ns)) continue;  // ended meanwhile
        const double seconds = double(ns) / 1e9;
        live += seconds;
        (name == kOperatorName ? use.server : use.client) += seconds;
    }
    // Read after the threads, so that it holds all they had used.
    use.ended = std::max(0.0, processCpuSeconds() - live);
    const double scopes = std::min(g_operatorScopes, use.client);
    use.client -= scopes;
    use.server += scopes;
    return use;
}
