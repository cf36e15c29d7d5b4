// Cold start to the lobby against the embedded operator: the client program
// runs from a fresh data folder until its lobby script has run, then exits.
// Compares the client's own CPU time to the lobby (from its summary, which
// leaves out the embedded operator's threads; threads that ended before the
// lobby count as the client's, so it is an upper bound) with the wall time
// to the lobby, which is mostly the waits the start-up prescribes (connection
// settle, updater pauses, the relay scene); also the whole process's wall and
// CPU time, operator included, and its peak resident memory. Ends with CPU to
// the lobby and peak memory (targets <= 0.2 s and < 150 MB). The run counts
// once the lobby is reached: a failed step of the tours after it is named on
// stderr and counted, the failed step that kept the lobby away skips the run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ChildRun.h"
#include "Report.h"

namespace {

struct ClientRun {
    // The lobby was reached (its milestone is in the summary), whatever the
    // steps after it did; `failure` is the client's first failed step, if any.
    bool ok = false;
    bool wholeRunOk = false;
    std::string failure;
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
    const bench::ChildRun child =
        bench::runChild(bench::sibling("hallclient"), {"--lobby-only", "--duration", "0.001", "--log-level", "error"});
    const std::string& text = child.out;
    const rusage& usage = child.usage;
    run.wallSeconds = child.wallSeconds;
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
    // The cold start is measured to the lobby: a step of the tours after it
    // that overran its time on a loaded machine does not undo the start-up,
    // but it is named, and so is the step that kept the lobby away.
    run.ok = at != std::string::npos;
    run.wholeRunOk = child.ok;
    if (const auto failed = text.find(": FAILED: "); failed != std::string::npos) {
        // "[  12.345 s] chat reconnect: FAILED: no reconnection in 10 s"
        const auto nl = text.rfind('\n', failed);
        auto begin = nl == std::string::npos ? 0 : nl + 1;
        if (const auto stamp = text.find("] ", begin); stamp < failed) begin = stamp + 2;
        run.failure = text.substr(begin, text.find('\n', failed) - begin);
    } else if (!child.ok) {
        run.failure = "the client did not end cleanly";
    }
    return run;
}

void BM_ColdStartToTheLobby(benchmark::State& state) {
    ClientRun last;
    double lobby = 0, lobbyCpu = 0, lobbyEnded = 0, wall = 0, cpu = 0, peak = 0;
    int laterFailures = 0;
    for (auto _ : state) {
        last = runClientOnce();
        if (!last.ok) {
            state.SkipWithError(("the client did not reach the lobby: " + last.failure).c_str());
            return;
        }
        if (!last.wholeRunOk) {
            ++laterFailures;
            std::fprintf(stderr, "after the lobby: %s\n", last.failure.c_str());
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
    // Runs whose whole-run figures (wall, CPU, peak memory) stop at a failed later step.
    state.counters["runs_failed_after_lobby"] = laterFailures;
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
