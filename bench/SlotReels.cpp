// Reel stepping at full speed: every reel's frame of a 5 x 3 and a 6 x 4 grid
// with a three-cell full item registered. Reports the cost of one frame of all
// reels as a share of a 33 ms frame (target <= 1 %), the heap allocations per
// frame, and the scene objects a whole spin creates (target 0).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

#include "CountingAllocator.h"
#include "Report.h"

#include "Game_Logic/SlotBase/Slot_Main.h"
#include "PexaBase5/GamePauseHelper/GamePauseHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// build() assembles a slot machine in code, without asset files, and stepReels() uses it twice.
// First a complete spin runs through the host, with the objects under the slot counted before and
// after. Then the reels are restarted and their onUpdate is called directly in the timed loop, so
// that part holds reel work alone. The spin has to come first, because the timed part leaves the
// reels rolling.
constexpr double kFrameNs = 33.0e6;
constexpr double kDt = 1.0 / 30.0;

// Counts the node itself plus everything below it, so a leaf gives 1.
int countObjects(engine::Transform* t) {
    int n = 1;
    for (int i = 0; i < t->childCount(); ++i) n += countObjects(t->getChild(i));
    return n;
}

Slot_Main* build(int cols, int rows) {
    auto* rollerRes = engine::SceneObject::createWith<engine::RectTransform>("roller");
    auto* gridRes = engine::SceneObject::createWith<engine::RectTransform>("grid_item");
    auto* img = engine::SceneObject::createWith<engine::RectTransform>("grid_icon", gridRes->transform());
    img->add<engine::Image>();
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>("slot");
    auto* prize = engine::SceneObject::create("prize")->add<Slot_PrizeMain>();
    // The evaluator gets its dimensions directly here instead of from a parsed configuration. They
    // must match the reel layout below, and it has to be set up before m->init receives it.
    prize->m_iColCount = cols;
    prize->m_iRowCount = rows;
    prize->m_iItemCount = 10;
    Slot_Main* m = obj->add<Slot_Main>();
    m->rollerCol = cols;
    m->rollerRow = 1;
    std::vector<int32_t> show, size;
    std::vector<SlotIntArray> pos, pools;
    for (int c = 0; c < cols; ++c) {
        show.push_back(rows);
        size.push_back(1);
        std::vector<int32_t> p;
        // Board cells are numbered column by column: with four rows, column 2 owns cells 8 to 11.
        for (int r = 0; r < rows; ++r) p.push_back(c * rows + r);
        pos.emplace_back(p);
        // Id 7, registered below as the three-cell item, is in every reel's pool, so the timed
        // frames can include it.
        pools.emplace_back(std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 4});
    }
    m->rollerShowGridCount = SlotIntArray(show);
    m->gridSize = SlotIntArray(size);
    m->rollerPos = SlotIntTable(pos);
    m->iItemIdPools = SlotIntTable(pools);
    m->gridInterval = 100;
    m->rollerSizeAndInterval = engine::Rect{150, 0, 140, 100.0f * rows};
    // 3000 units a second at 1/30 s is 100 units a frame, exactly one gridInterval, so a reel at
    // this speed passes one cell per frame.
    m->rollStartSpd = m->rollMoveSpd = m->rollStopSpd = 3000;
    m->rollBounceDistance = 0.3f;
    m->rollBounceSpd = 300;
    m->rollBaseTime = 0.5f;
    m->rollerDelayAfterStop = 0.1f;
    // One entry per item id, ten to match m_iItemCount; ids 4 and 7 have values of their own.
    m->iconLayers = SlotIntArray(std::vector<int32_t>{1, 1, 1, 1, 2, 1, 1, 3, 1, 1});
    m->init(prize, rollerRes, gridRes);
    m->addLargeItem(7, nullptr, 3);
    m->initGridId(SlotIntArray());
    return m;
}

void stepReels(benchmark::State& state, int cols, int rows) {
    engine::EngineHost host;
    Slot_Main* m = build(cols, rows);
    // One whole spin: count the scene objects before and after.
    const int objectsBefore = countObjects(m->transform());
    // One entry per board cell: 15 for 5 x 3, 24 for 6 x 4.
    SlotIntArray result(static_cast<size_t>(cols * rows));
    m->start();
    // 60 frames are 2 s, well past the 0.5 s rollBaseTime, before the stop is asked for.
    for (int i = 0; i < 60; ++i) host.step(kDt);
    m->stop(result, false);
    // Ends as soon as the slot is idle; the cap of 300 frames (10 s) keeps the loop finite.
    for (int i = 0; i < 300 && m->slotStatus != Slot_MainStatus::Idle; ++i) host.step(kDt);
    const int created = countObjects(m->transform()) - objectsBefore;
    // Spinning at full speed, one frame of every reel per iteration.
    m->eachRoller([](Slot_Roller* r, int, int) { r->startRoll(); });
    // Runs one normal frame after the restart, so the direct onUpdate calls follow a 1/30 s step.
    host.step(kDt);
    std::vector<Slot_Roller*> reels;
    // The reels are listed in advance so that the timed loop skips eachRoller. The allocation
    // counter is read only afterwards, which keeps this vector's growth out of the result.
    m->eachRoller([&](Slot_Roller* r, int, int) { reels.push_back(r); });
    const uint64_t before = bench::allocations();
    for (auto _ : state) {
        for (Slot_Roller* r : reels) r->onUpdate();
        benchmark::DoNotOptimize(reels.front()->m_fMoveValue);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(bench::allocations() - before) / frames;
    // Comes from the single spin above, so unlike allocs it is not divided by the frames.
    state.counters["objectsPerSpin"] = created;
    // The pause helper's state is static and outlives the local host, so it is cleared before
    // another run builds its own reels.
    Utilities::GamePauseHelper::clear();
}

void BM_SlotReels5x3(benchmark::State& state) { stepReels(state, 5, 3); }
void BM_SlotReels6x4(benchmark::State& state) { stepReels(state, 6, 4); }
BENCHMARK(BM_SlotReels5x3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotReels6x4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        for (const char* name : {"BM_SlotReels6x4", "BM_SlotReels5x3"}) {
            const double ns = r.real(name) * 1000.0;  // reported in microseconds
            std::printf("%s: %.2f us per frame of all reels, %.1f allocations per frame, %.0f objects created per spin\n",
                        name, ns / 1000.0, r.counter(name, "allocs"), r.counter(name, "objectsPerSpin"));
        }
        // 1 % of 33 ms allows 330 us for one frame of all reels.
        bench::result("slot_reels_6x4_share_of_33ms_frame", 100.0 * r.real("BM_SlotReels6x4") * 1000.0 / kFrameNs, "%",
                      "<=", 1);
        bench::result("slot_reels_5x3_share_of_33ms_frame", 100.0 * r.real("BM_SlotReels5x3") * 1000.0 / kFrameNs, "%",
                      "<=", 1);
    });
}
