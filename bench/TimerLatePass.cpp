// The fishing game's timer manager: one late pass over 500 live timers, each
// due every frame (interval 0, endless), so every visit fires its callback; the
// pass's share of a 16.7 ms frame (target <= 1 %) and the allocations per pass
// after warm-up (expected 0). Also a cancel-and-schedule cycle over the pool,
// which must not allocate either.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "CountingAllocator.h"
#include "Report.h"

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/QARV_TimerManager.h"
#include "engine/core/EngineHost.h"


namespace {

constexpr double kFrameNs = 16.7e6;

void BM_LatePass500(benchmark::State& state) {
    engine::EngineHost host;
    QARV_GlobalData::iFishGameState = 1;
    auto* timers = QARV_TimerManager::GetInstance();
    int64_t fired = 0;
    for (int i = 0; i < 500; ++i) timers->AddEvent([&fired] { ++fired; }, 0.0f, -1, false);
    host.step(0.016);
    timers->onLateUpdate();  // warm-up
    const uint64_t before = bench::allocations();
    const int64_t firedBefore = fired;
    int64_t passes = 0;
    for (auto _ : state) {
        timers->onLateUpdate();
        ++passes;
    }
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(passes);
    state.counters["fired_per_pass"] = static_cast<double>(fired - firedBefore) / static_cast<double>(passes);
}

void BM_CancelAndSchedule(benchmark::State& state) {
    engine::EngineHost host;
    QARV_GlobalData::iFishGameState = 1;
    auto* timers = QARV_TimerManager::GetInstance();
    int n = 0;
    int64_t id = timers->AddEvent([&n] { ++n; }, 1.0f, 1, false);
    timers->CancelEvent(id);
    timers->onLateUpdate();
    const uint64_t before = bench::allocations();
    int64_t cycles = 0;
    for (auto _ : state) {
        id = timers->AddEvent([&n] { ++n; }, 1.0f, 1, false);
        timers->CancelEvent(id);
        timers->onLateUpdate();  // back to the pool
        ++cycles;
    }
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(cycles);
}

BENCHMARK(BM_LatePass500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CancelAndSchedule)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double pass = r.real("BM_LatePass500") * 1000.0;  // reported in microseconds
        std::printf("BM_CancelAndSchedule: %.0f ns per cycle, %.2f allocations per cycle\n",
                    r.real("BM_CancelAndSchedule"), r.counter("BM_CancelAndSchedule", "allocs"));
        std::printf("BM_LatePass500: %.1f us per pass, %.0f firings, %.2f allocations per pass\n", pass / 1000.0,
                    r.counter("BM_LatePass500", "fired_per_pass"), r.counter("BM_LatePass500", "allocs"));
        bench::result("timer_late_pass_500_share_of_16.7ms_frame", 100.0 * pass / kFrameNs, "%", "<=", 1);
    });
}
