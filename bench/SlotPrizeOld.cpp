// One older-framework evaluation (setResult, merged lists on) on a five-reel,
// six-row grid with 100 pay lines, wilds, mix groups, the all-wild line,
// scatters along the lines, bonuses by columns and both plates. Reports the
// time per call as a share of a 16.7 ms drawn frame (target <= 1 % per spin).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Report.h"

#include "Game_Logic/SlotBaseOld/Slot_GameConfig_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr double kFrameNs = 16.7e6;

// Ten items: 0-6 pay (0 and 1 one mix group, 2 and 3 another), 7 the wild item, 8 the scatter, 9 the bonus.
std::string title() {
    std::string t =
        "[MAIN]\nCOL_COUNT=5\nROW_COUNT=6\nITEM_COUNT=10\nRULE_COUNT=100\nLINE_MODE=1\n"
        "USE_WILDS=1,1,1,1,1,1,1,1,0,0\nBASE_NUMS=2,2,3,3,3,3,3,2,9,9\nBOTH_SIDES=1,0,1,0,0,0,0,0,0,0\n"
        "MIX_LINE_GROUPS=1,1,2,2,0,0,0,0,0,0\nMIX_PRIZES_1=0,1,3,6,20\nMIX_PRIZES_2=0,0,2,5,15\nFULL_WILD_LINE=1\n"
        "SCATTER_MODE=2\nSCATTER_ID=8\nSCATTER_MULTIPLES=0,2,5,10,50\n"
        "BONUS_MODE=3\nBONUS_ID=9\nBONUS_COLS=1,1,1,1,1\nBONUS_MULTIPLES=0,3,6,9,12\nBONUS_PRIZES=0,1,2,3,4\n"
        "ITEM_PLATE=1\nITEM_PLATE_PRIZES=100,90,80,70,60,50,40,30,0,0\n"
        "SPECIAL_PLATE_COUNT=2\nSPECIAL_PLATE_TYPES_0=0,1,-1\nSPECIAL_PLATE_TYPES_1=2,3,4,5,6\n"
        "SPECIAL_PLATE_PRIZES=40,20,0\n";
    for (int id = 0; id < 10; ++id)
        t += "ITEM_PRIZES_" + std::to_string(id) + "=0," + std::to_string(id < 2 ? 2 : 0) + "," +
             std::to_string(5 + id) + "," + std::to_string(20 + id) + "," + std::to_string(100 + id) + "\n";
    for (int r = 0; r < 100; ++r) {
        t += "LINE_RULES_" + std::to_string(r) + "=";
        for (int c = 0; c < 5; ++c) t += (c ? "," : "") + std::to_string(c * 6 + (r / (c + 1) + r * c) % 6);
        t += "\n";
    }
    return t;
}

// Column by column: line, mix and wild wins, three scatters and two bonuses.
const SlotIntArray kGrid{0, 1, 2, 8, 0, 3,  1, 0, 7, 2, 3, 9,  0, 8, 1, 0, 2, 3,
                         7, 1, 0, 3, 8, 2,  4, 0, 1, 9, 5, 6};
const SlotIntArray kWilds{0, 0, 0, 0, 0, 0,  0, 0, 2, 0, 0, 0,  0, 0, 0, 0, 0, 0,
                          3, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0};

void BM_SlotPrizeOld100Lines(benchmark::State& state) {
    engine::EngineHost host;
    auto config = std::make_shared<Slot_GameConfig_Old>();
    config->parseText(title());
    auto* prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
    prize->init(config);
    prize->m_iMergeLines = 1;
    prize->setResult(kGrid, kWilds);
    const auto& r = *prize->m_pSlotPrizeResult;
    state.counters["items"] = r.iItemPrizeCount;
    state.counters["scatter"] = r.iScatterMultiple;
    state.counters["bonus"] = r.iBonusMultiple;
    for (auto _ : state) {
        prize->setResult(kGrid, kWilds);
        benchmark::DoNotOptimize(prize->m_pSlotPrizeResult->iItemPrize);
    }
}
BENCHMARK(BM_SlotPrizeOld100Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const char* name = "BM_SlotPrizeOld100Lines";
        const double ns = r.real(name) * 1000.0;  // reported in microseconds
        std::printf("%s: %.1f us per setResult, %.0f line prizes, scatter x%.0f, bonus x%.0f\n", name, ns / 1000.0,
                    r.counter(name, "items"), r.counter(name, "scatter"), r.counter(name, "bonus"));
        bench::result("slot_prize_old_100_lines_share_of_16.7ms_frame", 100.0 * ns / kFrameNs, "%", "<=", 1);
    });
}
