// Special board cell stepping at full speed: thirty cells (six columns of five
// rows) moving one cell a frame, so every cell recycles an icon and draws a new
// id in every frame. Reports the cost of one frame of all cells as a share of a
// 16.7 ms drawn frame (target <= 0.5 %) and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "Report.h"

#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/SlotBaseOld/Slot_SpMain_Old.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double kFrameNs = 16.7e6;
constexpr double kDt = 1.0 / 60.0;

Slot_SpMain_Old* build(int cols, int rows) {
    auto* cellRes = engine::SceneObject::createWith<engine::RectTransform>("cell");
    auto* iconRes = engine::SceneObject::createWith<engine::RectTransform>("grid_item");
    engine::SceneObject::createWith<engine::RectTransform>("grid_icon", iconRes->transform())->add<engine::Image>();
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("board");
    for (int r = 0; r < rows; ++r) engine::SceneObject::createWith<engine::RectTransform>("mask_" + std::to_string(r), obj->transform());
    auto* b = obj->add<Slot_SpMain_Old>();
    b->iCol = cols;
    b->iRow = rows;
    b->iGridWidth = 140;
    b->iGridHeight = 100;
    b->rollStartSpd = b->rollMoveSpd = b->rollStopSpd = static_cast<float>(100 / kDt);  // one cell a frame
    b->rollBounceDistance = 0.3f;
    b->rollBounceSpd = 300;
    b->rollBaseTime = 100;
    b->iItemIdPools = SlotIntTable(std::vector<SlotIntArray>(static_cast<size_t>(cols), SlotIntArray{0, 1, 2, 3, 5, 6}));
    b->iItemValids = SlotIntArray(10);
    b->iRandSpSpriteRates = SlotIntArray{10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int id = 0; id < 10; ++id)
        b->setGridSprite(id, std::make_shared<engine::Sprite>("s" + std::to_string(id), nullptr, engine::AssetRect{0, 0, 120, 90}));
    b->init(cellRes, iconRes);
    b->initPos();
    b->iCurrentResults = SlotIntArray(static_cast<size_t>(cols * rows));
    b->initGridResult();
    return b;
}

void BM_SlotSpBoardOld30Cells(benchmark::State& state) {
    engine::EngineHost host;
    registerSlotBaseOldBindings();  // the delayed calls are found by name
    Slot_SpMain_Old* b = build(6, 5);
    b->rollStartInterval = 0;
    b->start();
    host.step(kDt);
    std::vector<Slot_SpRoller_Old*> cells;
    for (auto& col : b->rollers)
        for (auto& c : col) cells.push_back(c.get());
    const uint64_t before = bench::allocations();
    for (auto _ : state) {
        for (Slot_SpRoller_Old* c : cells) c->onUpdate();
        benchmark::DoNotOptimize(cells.front()->m_iBottGridInArrIndex);
    }
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SlotSpBoardOld30Cells)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double ns = r.real("BM_SlotSpBoardOld30Cells") * 1000.0;  // reported in microseconds
        std::printf("BM_SlotSpBoardOld30Cells: %.2f us per frame of all cells, %.1f allocations per frame\n", ns / 1000.0,
                    r.counter("BM_SlotSpBoardOld30Cells", "allocs"));
        bench::result("slot_sp_board_old_30_cells_share_of_16.7ms_frame", 100.0 * ns / kFrameNs, "%", "<=", 0.5);
    });
}
