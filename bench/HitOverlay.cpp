// One drawn frame of the hit overlay on 200 hit fish, each a body of eight
// overlay materials on four renderers (two skinned, two plain), pulsing in
// their hold. Ends with the frame's share of a 16.7 ms drawn frame (target:
// at most 1 %) and the heap allocations per frame (target: none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kFish = 200, kMaterialsPerRenderer = 2;

void BM_HitOverlay200(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    const int32_t overlay = engine::propertyId("_OverlayColor");
    std::vector<std::unique_ptr<QARV_FishBase>> fish;
    std::vector<IOnHitBehaviour*> hits;
    for (int i = 0; i < kFish; ++i) {
        auto f = std::make_unique<QARV_FishBase>();
        f->m_iFishType = 42;
        auto* body = engine::SceneObject::create("body");
        for (int p = 0; p < 4; ++p) {
            auto* part = engine::SceneObject::create("42_part" + std::to_string(p), body->transform());
            engine::Renderer* r = p < 2 ? static_cast<engine::Renderer*>(part->add<engine::SkinnedMeshRenderer>())
                                        : part->add<engine::MeshRenderer>();
            std::vector<std::shared_ptr<engine::Material>> ms;
            for (int m = 0; m < kMaterialsPerRenderer; ++m) {
                auto mat = std::make_shared<engine::Material>("Qv/Fish");
                mat->setColor(overlay, {0.2f * static_cast<float>(m), 0, 0, 1});
                mat->enableKeyword("_RIM_ON");
                ms.push_back(mat);
            }
            r->setSharedMaterials(ms);
        }
        auto* renderer = body->add<DefaultFishRenderer>();
        renderer->Init(f.get());
        renderer->SetHitState(true);
        hits.push_back(renderer->HitBehaviour());
        fish.push_back(std::move(f));
    }
    for (int i = 0; i < 30; ++i) host.step(1.0 / 60);  // through the rise and hold into the pulse
    for (IOnHitBehaviour* h : hits) h->OnUpdate(1.0f / 60);  // each renderer block holds its key
    const uint64_t allocsBefore = bench::allocations();
    for (auto _ : state)
        for (IOnHitBehaviour* h : hits) h->OnUpdate(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations() - allocsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitOverlay200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_HitOverlay200");
        bench::result("hit_overlay_allocations_per_frame", r.counter("BM_HitOverlay200", "allocs_per_frame"), "", "<=", 0);
        // 200 fish x 8 materials.
        bench::result("hit_overlay_share_of_16.7ms_frame", us / 16700.0 * 100.0, "%", "<=", 1);
    });
}
