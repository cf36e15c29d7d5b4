// The per-line cost of LogManager: a line refused by its site's budget (the
// common case inside a per-frame loop once the budget is spent) against a
// written line and against one look-up in a map of call sites; a line while
// logging is off for scale. Ends with refused / written (target <= 0.33: a
// refusal is the one map look-up, not a log write).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Report.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"

namespace {

void BM_LogManagerRefusedLine(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    LogManager* log = LogManager::getInst();
    log->resetRates();
    for (int i = 0; i < 40; ++i) log->Log("spent", "bench/fish.cpp", 1);
    for (auto _ : state) log->Log("refused", "bench/fish.cpp", 1);
}

void BM_LogManagerWrittenLine(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    LogManager* log = LogManager::getInst();
    int line = 0;
    for (auto _ : state) {
        // A fresh site every 30 lines keeps every line within its budget.
        log->Log("written", "bench/shot.cpp", 1000 + line++ / 30);
    }
}

void BM_LogManagerOff(benchmark::State& state) {
    LogManager* log = LogManager::getInst();
    log->SetLogEnable(false);
    for (auto _ : state) log->Log("off", "bench/fish.cpp", 2);
    log->SetLogEnable(true);
}

// The floor a refusal is held to: one locked look-up among a few hundred sites.
void BM_OneMapLookup(benchmark::State& state) {
    std::unordered_map<int64_t, LogRateInfo> sites;
    for (int i = 0; i < 300; ++i) sites[LogManager::siteKey("bench/fish.cpp", i)];
    std::mutex lock;
    const int64_t key = LogManager::siteKey("bench/fish.cpp", 1);
    for (auto _ : state) {
        std::lock_guard hold(lock);
        benchmark::DoNotOptimize(sites.find(key));
    }
}

}  // namespace

BENCHMARK(BM_OneMapLookup);
BENCHMARK(BM_LogManagerRefusedLine);
BENCHMARK(BM_LogManagerWrittenLine);
BENCHMARK(BM_LogManagerOff);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("refused line / one map look-up: %.2f\n", r.ratio("BM_LogManagerRefusedLine", "BM_OneMapLookup"));
        bench::result("log_refused_line_vs_written_line", r.ratio("BM_LogManagerRefusedLine", "BM_LogManagerWrittenLine"),
                      "x", "<=", 0.33);
    });
}
