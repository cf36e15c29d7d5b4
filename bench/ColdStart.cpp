// Cold start to the lobby against the embedded operator: the client program
// runs from a fresh data folder until its lobby script has run, then exits.
// Reports the time to the lobby (from its summary), the whole run's wall time
// and the client's peak resident memory.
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

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    bool ok = false;
    double lobbySeconds = 0;
    double wallSeconds = 0;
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
    const auto at = text.find("to the lobby");
    if (at != std::string::npos) run.lobbySeconds = std::stod(text.substr(at + 12));
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos;
    return run;
}

void BM_ColdStartToTheLobby(benchmark::State& state) {
    ClientRun last;
    double lobby = 0, wall = 0, peak = 0;
    for (auto _ : state) {
        last = runClientOnce();
        if (!last.ok) {
            state.SkipWithError("the client did not reach the lobby");
            return;
        }
        lobby += last.lobbySeconds;
        wall += last.wallSeconds;
        peak = std::max(peak, last.peakMb);
    }
    const double runs = double(state.iterations());
    state.counters["to_lobby_s"] = lobby / runs;
    state.counters["wall_s"] = wall / runs;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_ColdStartToTheLobby)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
