// One drawn frame of 1,000 classic fish: each fish's track updater places its
// body (interpolation, turn, depth pin before the 2D fish camera) on a curved
// 600-point track, speed factor 1, half of them small fish on the curve
// interpolator. Ends with the frame's share of a 16.7 ms drawn frame (target:
// at most 3 %) and the heap allocations per frame (target: none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrack.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/OldTrackUpdater.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFish = 1000, kTrackPoints = 600, kTracks = 8;

struct ClassicFish {
    QARV_FishTrack cursor;
    std::unique_ptr<OldTrackUpdater> updater;
    int32_t start = 0;
};

void BM_UpdateTransform1000(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    for (int id = 1; id <= kTracks; ++id) {
        auto t = std::make_shared<QARV_VectorTrackInfo>(kTrackPoints);
        for (int i = 0; i < kTrackPoints; ++i)
            t->vTrackPoint.push_back({i * 0.02f - 6, -98, std::sin(i * 0.01f * id) * 3, std::fmod(i * 0.6f * id, 360.0f)});
        QARV_FishTrackUtil::m_mapVcBigTrackPoint[id] = t;
    }
    auto* camera = engine::SceneObject::create("fourCamera")->add<engine::Camera>();
    camera->transform()->setPosition({0, 0, -50});
    TrackUpdateHooks::fishCamera2D = [camera] { return camera; };
    TrackUpdateHooks::is3DRoom = [] { return false; };
    auto* layer = engine::SceneObject::create("fish_layer");

    std::vector<ClassicFish> fish(kFish);
    for (int i = 0; i < kFish; ++i) {
        ClassicFish& f = fish[size_t(i)];
        auto* body = engine::SceneObject::create("fish", layer->transform());
        auto* model = engine::SceneObject::create("root", body->transform());
        f.cursor.Reset(1 + i % kTracks, true);
        f.start = (i * 7) % 400;
        TrackUpdaterInitInfo info(body->transform(), model->transform(), &f.cursor, i % 5 == 0, false, false, i % 3,
                                  {0.2f, 0, 0.1f}, engine::Quaternion::identity(), i % 4 >= 2, 5, i);
        f.updater = OldTrackUpdater::CreateInstance(
            info, static_cast<int32_t>(i % 2 ? TrackInterpolationType::QuadraticBezier : TrackInterpolationType::Linear));
        f.updater->Reinitialization();
        f.updater->SetDepth(1 + i % 10);
    }
    host.step(1.0 / 60);  // the drawn frame's delta the updaters read
    int64_t frame = 0;
    for (auto& f : fish) f.updater->UpdateTransform(f.start, 1);  // seeds
    const uint64_t allocsBefore = bench::allocations();
    for (auto _ : state) {
        const int32_t logic = static_cast<int32_t>(frame++ / 3);  // 20 logic frames a second at 60 drawn frames
        for (auto& f : fish) {
            f.updater->SetPause(false);
            f.updater->UpdateTransform((f.start + logic) % kTrackPoints, 1);
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations() - allocsBefore) / static_cast<double>(state.iterations());
    TrackUpdateHooks::Reset();
    QARV_FishTrackUtil::ClearAllTrackData();
}
BENCHMARK(BM_UpdateTransform1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_UpdateTransform1000");
        bench::result("fish_track_allocations_per_frame", r.counter("BM_UpdateTransform1000", "allocs_per_frame"), "",
                      "<=", 0);
        // UpdateTransform of 1000 classic fish.
        bench::result("fish_track_update_share_of_16.7ms_frame", us / 16700.0 * 100.0, "%", "<=", 3);
    });
}
