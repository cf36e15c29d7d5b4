// A table left idle: the client program, against the embedded operator on the
// stepped clock, enters a game, plays a moment, then runs N frames with the
// player doing nothing, and its summary gives the CPU those frames took, the
// client's and the operator's apart. Ends with the client's and operator's
// CPU per idle frame as a share of the 33.3 ms frame (target <= 3 %, the
// whole process), the operator's CPU against the client's and the system
// time against the user time (each target <= 1x).
//
// The demo table is measured beside the idle ones, not as one: its script
// answers every pong with the next ping, so it trades a message each way in
// every frame on either clock (its keep-alive alone has a period). Its
// frames are socket work, kernel time by nature, and its lines say so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "ChildRun.h"
#include "Report.h"

namespace {

constexpr double kFrameRate = 30;
// The kernel splits a thread's time into user and system by 10 ms ticks:
// an idle that takes a few ticks would split at random, so the tables whose
// stepped frames take no wall time idle longer (the card table's 60000
// frames are half an hour of its clock: its keep-alives go out meanwhile).
constexpr int kCardIdleFrames = 60000;
constexpr int kDemoIdleFrames = 3000;
constexpr int kFishingIdleFrames = 300;

struct Idle {
    bool ok = false;
    double frames = 0;
    double wall = 0;    // seconds
    double cpu = 0;     // seconds, the whole process
    double client = 0;
    double server = 0;
    double ended = 0;
    double user = 0;
    double system = 0;
    double switches = 0;
};

std::string runClient(const std::string& game, int frames) {
    const bench::ChildRun run = bench::runChild(
        bench::sibling("hallclient"), {"--game", game, "--clock", "stepped", "--frame-rate", std::to_string(kFrameRate),
                                       "--play", "0.2", "--idle", std::to_string(frames / kFrameRate),
                                       "--duration", "0.01", "--log-level", "error"});
    return run.ok ? run.out : std::string();
}

// "  game 901 idle  300 frames in 1.234 s: cpu 0.100 s (8.10 % of wall, 0.333 ms a frame; client 0.060 s,
//  operator 0.030 s, ended threads 0.010 s; user 0.080 s, system 0.020 s), 1234 context switches"
Idle parse(const std::string& text, const std::string& game) {
    Idle idle;
    const std::string key = "game " + game + " idle";
    const auto at = text.find(key);
    if (at == std::string::npos) return idle;
    double share = 0, perFrame = 0;
    const int got = std::sscanf(text.c_str() + at + key.size(),
                                " %lf frames in %lf s: cpu %lf s (%lf %% of wall, %lf ms a frame; client %lf s, "
                                "operator %lf s, ended threads %lf s; user %lf s, system %lf s), %lf context switches",
                                &idle.frames, &idle.wall, &idle.cpu, &share, &perFrame, &idle.client, &idle.server,
                                &idle.ended, &idle.user, &idle.system, &idle.switches);
    idle.ok = got == 11 && idle.frames > 0;
    return idle;
}

void idleTable(benchmark::State& state, const std::string& game, int idleFrames) {
    Idle sum;
    for (auto _ : state) {
        const Idle one = parse(runClient(game, idleFrames), game);
        if (!one.ok) {
            state.SkipWithError(("game " + game + " did not idle at its table").c_str());
            return;
        }
        sum.frames += one.frames;
        sum.wall += one.wall;
        sum.cpu += one.cpu;
        sum.client += one.client;
        sum.server += one.server;
        sum.ended += one.ended;
        sum.user += one.user;
        sum.system += one.system;
        sum.switches += one.switches;
    }
    const double frames = sum.frames;
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["cpu_ms_per_frame"] = sum.cpu / frames * 1e3;
    state.counters["client_ms_per_frame"] = sum.client / frames * 1e3;
    state.counters["operator_ms_per_frame"] = sum.server / frames * 1e3;
    state.counters["ended_ms_per_frame"] = sum.ended / frames * 1e3;
    state.counters["user_ms_per_frame"] = sum.user / frames * 1e3;
    state.counters["system_ms_per_frame"] = sum.system / frames * 1e3;
    state.counters["switches_per_frame"] = sum.switches / frames;
    state.counters["wall_ms_per_frame"] = sum.wall / frames * 1e3;
}

// A card table (stepped frames run as fast as they compute), a fishing
// table (its stand-in keeps the wall's pace, so its frames do too) and the
// demo table with its message a frame.
void BM_IdleTable_Card(benchmark::State& s) { idleTable(s, "34", kCardIdleFrames); }
void BM_IdleTable_Fishing(benchmark::State& s) { idleTable(s, "57", kFishingIdleFrames); }
void BM_MessageTable_Demo(benchmark::State& s) { idleTable(s, "901", kDemoIdleFrames); }
BENCHMARK(BM_IdleTable_Card)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IdleTable_Fishing)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MessageTable_Demo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double frameMs = 1e3 / kFrameRate;
        double worst = 0, operatorShare = 0, systemShare = 0;
        const auto quotient = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        for (const char* b : {"BM_IdleTable_Card", "BM_IdleTable_Fishing", "BM_MessageTable_Demo"}) {
            const double cpu = r.counter(b, "cpu_ms_per_frame");
            std::printf("%s: %.0f idle frames, cpu %.3f ms a frame (client %.3f, operator %.3f, ended threads %.3f; "
                        "user %.3f, system %.3f), %.1f context switches a frame, %.3f ms of wall a frame\n",
                        b, r.counter(b, "frames"), cpu, r.counter(b, "client_ms_per_frame"),
                        r.counter(b, "operator_ms_per_frame"), r.counter(b, "ended_ms_per_frame"),
                        r.counter(b, "user_ms_per_frame"), r.counter(b, "system_ms_per_frame"),
                        r.counter(b, "switches_per_frame"), r.counter(b, "wall_ms_per_frame"));
            if (std::string_view(b) == "BM_MessageTable_Demo") continue;
            worst = std::max(worst, cpu);
            operatorShare = std::max(operatorShare, quotient(r.counter(b, "operator_ms_per_frame"),
                                                             r.counter(b, "client_ms_per_frame")));
            systemShare = std::max(systemShare,
                                   quotient(r.counter(b, "system_ms_per_frame"), r.counter(b, "user_ms_per_frame")));
        }
        // The worst table of each: an operator that polls outspends the client
        // it serves, and a loop that polls spends its time in the kernel.
        bench::result("idle_table_operator_vs_client_cpu", operatorShare, "x", "<=", 1);
        bench::result("idle_table_system_vs_user_cpu", systemShare, "x", "<=", 1);
        bench::result("idle_table_cpu_per_frame", worst / frameMs * 100, "%", "<=", 3);
        // The demo table's message a frame: within the frame's share too; its
        // system time against its user time is listed, its sockets' by nature.
        const char* demo = "BM_MessageTable_Demo";
        bench::result("message_table_cpu_per_frame", r.counter(demo, "cpu_ms_per_frame") / frameMs * 100, "%", "<=",
                      3);
        bench::result("message_table_system_vs_user_cpu",
                      quotient(r.counter(demo, "system_ms_per_frame"), r.counter(demo, "user_ms_per_frame")), "x");
    });
}
