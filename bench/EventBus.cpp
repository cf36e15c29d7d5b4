// The fishing game's event bus: a dispatch of one payload to 20 listeners
// through EventUtils, against 20 direct calls of the same functions (compare
// the two times for the bus's cost per listener); and 1,000 listeners added and
// removed under recurring names, whose stores must come from the pool after the
// first round (counter stores_made_per_cycle, expected 0).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "Report.h"

#include "Game_Logic/QARV/NewAdd/Common/DataFactory.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "engine/core/EngineHost.h"

namespace {

using namespace Vellu_Qorb::Events;
using Vellu_Qorb::Pool::DataFactory;
using Dead = EventTypes::OnFishDeadEvent;

struct Counter {
    int64_t gold = 0;
    void OnDead(const Dead& e) { gold += e.iFishGold; }
};

void BM_EventUtilsDispatch20(benchmark::State& state) {
    engine::EngineHost host;
    EventUtils::InitOnLoad();
    std::array<Counter, 20> counters;
    for (auto& c : counters) EventUtils::AddListener(Action<const Dead&>(&c, &Counter::OnDead));
    Dead e;
    e.iFishGold = 3;
    for (auto _ : state) EventUtils::Dispatch(e);
    benchmark::DoNotOptimize(counters[19].gold);
}

void BM_DirectCalls20(benchmark::State& state) {
    std::array<Counter, 20> counters;
    Dead e;
    e.iFishGold = 3;
    for (auto _ : state) {
        for (auto& c : counters) {
            benchmark::DoNotOptimize(&c);
            c.OnDead(e);
        }
    }
    benchmark::DoNotOptimize(counters[19].gold);
}

// 100 names, 10 listeners each: every name gets its store at its first listener
// and hands it back at its last removal.
void BM_ListenerChurn1000(benchmark::State& state) {
    engine::EngineHost host;
    EventUtils::InitOnLoad();
    QMZEventManager& mgr = *EventUtils::Manager();
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back("fish_" + std::to_string(i));
    std::array<Counter, 10> counters;
    auto cycle = [&] {
        for (const auto& n : names)
            for (auto& c : counters) mgr.AddListener(n, Action<const Dead&>(&c, &Counter::OnDead));
        for (const auto& n : names)
            for (auto& c : counters) mgr.RemoveListener(n, Action<const Dead&>(&c, &Counter::OnDead));
    };
    cycle();  // warm-up: the stores are made here
    int64_t reused = 0;
    DataFactory::onGetEvent = [&](const DataFactory::Object&) { ++reused; };
    int64_t cycles = 0;
    for (auto _ : state) {
        cycle();
        ++cycles;
    }
    DataFactory::onGetEvent = nullptr;
    // Each cycle takes one store per name; those not reused were made.
    state.counters["stores_made_per_cycle"] =
        static_cast<double>(cycles * static_cast<int64_t>(names.size()) - reused) / static_cast<double>(cycles);
    state.counters["listeners_per_cycle"] = 1000;
}

}  // namespace

BENCHMARK(BM_EventUtilsDispatch20);
BENCHMARK(BM_DirectCalls20);
BENCHMARK(BM_ListenerChurn1000);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("bus dispatch to 20 listeners / 20 direct calls: %.2f\n",
                    r.ratio("BM_EventUtilsDispatch20", "BM_DirectCalls20"));
        bench::result("event_bus_stores_made_per_cycle", r.counter("BM_ListenerChurn1000", "stores_made_per_cycle"), "",
                      "<=", 0);
    });
}
