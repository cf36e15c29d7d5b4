// The per-line cost of LogManager: a line refused by its site's budget (the
// common case inside a per-frame loop once the budget is spent) must cost one
// map look-up, not a log write; a written line adds the engine log's work.
#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

BENCHMARK(BM_LogManagerRefusedLine);
BENCHMARK(BM_LogManagerWrittenLine);
BENCHMARK(BM_LogManagerOff);
