// Older reel stepping at full speed: five reels of six rows moving one row a
// frame, so every reel recycles an icon in every frame. Reports the cost of
// one frame of all reels as a share of a 16.7 ms drawn frame (target <= 0.5 %)
// and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "CountingAllocator.h"
#include "Report.h"

#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double kFrameNs = 16.7e6;
constexpr double kDt = 1.0 / 60.0;

Slot_Main_Old* build(int cols, int rows) {
    auto* rollerRes = engine::SceneObject::createWith<engine::RectTransform>("roller");
    auto* gridRes = engine::SceneObject::createWith<engine::RectTransform>("grid_item");
    engine::SceneObject::createWith<engine::RectTransform>("grid_icon", gridRes->transform())->add<engine::Image>();
    auto* prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain_Old>();
    prize->m_iColCount = cols;
    prize->m_iRowCount = rows;
    prize->m_iItemCount = 10;
    auto* m = engine::SceneObject::createWith<engine::RectTransform>("slot")->add<Slot_Main_Old>();
    m->gridInterval = 100;
    m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 100.0f * static_cast<float>(rows)};
    m->rollStartSpd = m->rollMoveSpd = m->rollStopSpd = static_cast<float>(100 / kDt);  // one row a frame
    m->rollBounceDistance = 0.3f;
    m->rollBounceSpd = 300;
    m->rollBaseTime = 100;
    m->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(static_cast<size_t>(cols), SlotIntArray{0, 1, 2, 3, 5, 6}));
    m->iconLayers = SlotIntArray{1, 1, 1, 1, 2, 1, 1, 3, 1, 1};
    m->init(prize, rollerRes, gridRes);
    m->initPos();
    m->initGridId(SlotIntArray());
    return m;
}

void BM_SlotReelsOld5x6(benchmark::State& state) {
    engine::EngineHost host;
    registerSlotBaseOldBindings();  // the delayed calls are found by name
    Slot_Main_Old* m = build(5, 6);
    m->rollStartInterval = 0;
    m->start();
    host.step(kDt);
    std::vector<Slot_Roller_Old*> reels;
    for (auto& r : m->rollers) reels.push_back(r.get());
    const uint64_t before = bench::allocations();
    for (auto _ : state) {
        for (Slot_Roller_Old* r : reels) r->onUpdate();
        benchmark::DoNotOptimize(reels.front()->m_iBottGridInArrIndex);
    }
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SlotReelsOld5x6)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double ns = r.real("BM_SlotReelsOld5x6") * 1000.0;  // reported in microseconds
        std::printf("BM_SlotReelsOld5x6: %.2f us per frame of all reels, %.1f allocations per frame\n", ns / 1000.0,
                    r.counter("BM_SlotReelsOld5x6", "allocs"));
        bench::result("slot_reels_old_5x6_share_of_16.7ms_frame", 100.0 * ns / kFrameNs, "%", "<=", 0.5);
    });
}
