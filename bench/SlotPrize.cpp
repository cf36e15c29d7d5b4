// One slot evaluation (setResult with the merged lists on) on a five-reel,
// three-row board: 50 paylines, and 243 ways. Reports the time per call as a
// share of a 33 ms frame (target <= 1 %) and the heap allocations per call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "CountingAllocator.h"
#include "Report.h"

#include "Game_Logic/SlotBase/Slot_GameConfig.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

namespace {

// Both benchmarks share evaluate(), which parses a configuration written in memory by title(),
// runs the evaluator once untimed, and then repeats the same call on the same board. The paylines
// and ways variants differ only in the configuration text. Time and allocations therefore describe
// a warmed-up evaluator, and main turns the times into frame shares.
constexpr double kFrameNs = 33.0e6;

// Ten symbols: 0-7 pay, 8 the scatter, 9 the wild.
std::string title(bool ways) {
    std::string t =
        "[MAIN]\nCOL_COUNT=5\nROW_COUNT=3\nITEM_COUNT=10\nUSE_WILDS=1,1,1,1,1,1,1,1,0,0\nBASE_NUMS=3,3,3,3,3,3,3,3,3,3\n"
        "SCATTER_MODE=3\nSCATTER_ID=8\nSCATTER_COLS=1,1,1,1,1\nSCATTER_MULTIPLES=0,0,2,10,50\n";
    // Each row has five entries, the first two zero. Symbol 2 gets "0,0,7,22,102".
    for (int id = 0; id < 10; ++id)
        t += "ITEM_PRIZES_" + std::to_string(id) + "=0,0," + std::to_string(5 + id) + "," + std::to_string(20 + id) +
             "," + std::to_string(100 + id) + "\n";
    // Ways need no line table, so the text ends here; 243 is 3 rows to the power of 5 reels.
    if (ways) return t + "RULE_COUNT=0\nLINE_MODE=3\n";
    t += "RULE_COUNT=50\nLINE_MODE=1\n";
    for (int r = 0; r < 50; ++r) {
        t += "LINE_RULES_" + std::to_string(r) + "=";
        for (int c = 0; c < 5; ++c) t += (c ? "," : "") + std::to_string(c * 3 + (r / (c + 1) + r * c) % 3);
        t += "\n";
    }
    return t;
}

// A board with line and way wins, a wild x2 and two scatters: columns
// {0,1,0} {1,0,9} {0,1,0} {0,8,1} {2,8,3}.
const SlotIntArray kGrid{0, 1, 0, 1, 0, 9, 0, 1, 0, 0, 8, 1, 2, 8, 3};
// Runs parallel to kGrid: the 2 at index 5 (column 1, row 2) lies on the board's only 9.
const SlotIntArray kWilds{0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

void evaluate(benchmark::State& state, bool ways) {
    engine::EngineHost host;
    auto config = std::make_shared<Slot_GameConfig>();
    config->parseText(title(ways));
    auto* prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
    prize->init(config);
    prize->m_iMergeLines = 1;
    // This untimed call does any first-use allocation before the counter is read, and supplies the
    // item count.
    prize->setResult(kGrid, kWilds);
    const int64_t items = prize->m_pSlotPrizeResult->iItemPrizeCount;
    const uint64_t before = bench::allocations();
    for (auto _ : state) {
        prize->setResult(kGrid, kWilds);
        benchmark::DoNotOptimize(prize->m_pSlotPrizeResult->iItemPrize);
    }
    const double calls = static_cast<double>(state.iterations());
    // The total is divided by the iterations, so an allocation made only now and then shows up as
    // a fraction.
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / calls;
    state.counters["items"] = static_cast<double>(items);
}

void BM_SlotPrize50Lines(benchmark::State& state) { evaluate(state, false); }
void BM_SlotPrize243Ways(benchmark::State& state) { evaluate(state, true); }
BENCHMARK(BM_SlotPrize50Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotPrize243Ways)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        for (const char* name : {"BM_SlotPrize243Ways", "BM_SlotPrize50Lines"}) {
            const double ns = r.real(name) * 1000.0;  // reported in microseconds
            std::printf("%s: %.1f us per setResult, %.0f allocations, %.0f prize items\n", name, ns / 1000.0,
                        r.counter(name, "allocs"), r.counter(name, "items"));
        }
        // 1 % of 33 ms is 330 us per call.
        bench::result("slot_prize_243_ways_share_of_33ms_frame", 100.0 * r.real("BM_SlotPrize243Ways") * 1000.0 / kFrameNs,
                      "%", "<=", 1);
        bench::result("slot_prize_50_lines_share_of_33ms_frame", 100.0 * r.real("BM_SlotPrize50Lines") * 1000.0 / kFrameNs,
                      "%", "<=", 1);
    });
}
