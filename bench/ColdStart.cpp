// Cold start to the lobby against the embedded operator: the client program
// runs from a fresh data folder until its lobby script has run, then exits.
// Compares the client's own CPU time to the lobby (from its summary, which
// leaves out the embedded operator's threads; threads that ended before the
// lobby count as the client's, so it is an upper bound) with the wall time
// to the lobby, which is mostly the waits the start-up prescribes (connection
// settle, updater pauses, the relay scene); also the whole process's wall and
// CPU time, operator included, and its peak resident memory. Ends with CPU to
// the lobby and peak memory (targets <= 0.2 s and < 150 MB).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Report.h"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    bool ok = false;
    double lobbySeconds = 0;
    // From the summary (0 when it does not give them): the client's live
    // threads, and threads that had ended, whose owner is not known.
    double lobbyCpuSeconds = 0;
    double lobbyEndedCpuSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMb = 0;
};

ClientRun runClientOnce() {
    ClientRun run;
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "hallclient";
    int out[2];
    if (::pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(exe.c_str(), exe.c_str(), "--lobby-only", "--duration", "0.001", "--log-level", "error",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    std::array<char, 4096> buf{};
    ssize_t n = 0;
    while ((n = ::read(out[0], buf.data(), buf.size())) > 0) text.append(buf.data(), size_t(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // "  to the lobby   5.012 s (cpu 0.110 s client, 0.090 s embedded operator, 0.020 s ended threads)"
    const auto at = text.find("to the lobby");
    if (at != std::string::npos) {
        const std::string line = text.substr(at + 12, text.find('\n', at) - at - 12);
        run.lobbySeconds = std::stod(line);
        if (const auto cpu = line.find("cpu "); cpu != std::string::npos) run.lobbyCpuSeconds = std::stod(line.substr(cpu + 4));
        if (const auto ended = line.find(" s ended"); ended != std::string::npos) {
            const auto from = line.rfind(' ', ended - 1) + 1;
            run.lobbyEndedCpuSeconds = std::stod(line.substr(from, ended - from));
        }
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos;
    return run;
}

void BM_ColdStartToTheLobby(benchmark::State& state) {
    ClientRun last;
    double lobby = 0, lobbyCpu = 0, lobbyEnded = 0, wall = 0, cpu = 0, peak = 0;
    for (auto _ : state) {
        last = runClientOnce();
        if (!last.ok) {
            state.SkipWithError("the client did not reach the lobby");
            return;
        }
        lobby += last.lobbySeconds;
        lobbyCpu += last.lobbyCpuSeconds;
        lobbyEnded += last.lobbyEndedCpuSeconds;
        wall += last.wallSeconds;
        cpu += last.cpuSeconds;
        peak = std::max(peak, last.peakMb);
    }
    const double runs = double(state.iterations());
    state.counters["to_lobby_s"] = lobby / runs;
    state.counters["to_lobby_cpu_s"] = lobbyCpu / runs;
    state.counters["to_lobby_ended_cpu_s"] = lobbyEnded / runs;
    state.counters["wall_s"] = wall / runs;
    state.counters["cpu_s"] = cpu / runs;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_ColdStartToTheLobby)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const char* b = "BM_ColdStartToTheLobby";
        std::printf("whole run, embedded operator included: wall %.3f s, cpu %.3f s\n", r.counter(b, "wall_s"), r.counter(b, "cpu_s"));
        const double live = r.counter(b, "to_lobby_cpu_s"), ended = r.counter(b, "to_lobby_ended_cpu_s");
        std::printf("to the lobby: client cpu %.3f s in its live threads, %.3f s with every ended thread counted as its own\n",
                    live, live + ended);
        std::printf("to the lobby: wall %.3f s\n", r.counter(b, "to_lobby_s"));
        bench::result("cold_start_peak_memory", r.counter(b, "peak_rss_mb"), "MB", "<", 150);
        // At most: every ended thread counted as the client's.
        bench::result("cold_start_client_cpu_to_lobby", live + ended, "s", "<=", 0.2);
    });
}
