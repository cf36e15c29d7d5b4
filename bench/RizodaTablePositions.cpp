// The second fishing game's per-fixed-step moves: 1,000 fish each taking its
// track step (a blend of two track points, placed on its body) and 200 shots
// moving, through the game container's position step. Ends with the share of
// the 50 ms logic frame (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kFish = 1000;
constexpr int kShots = 200;
constexpr int32_t kTrack = 1;

// A fish that walks its track by elapsed steps, as the track controller does.
struct TrackFish : RiZoda1_FishBase {
    using RiZoda1_FishBase::RiZoda1_FishBase;
    // Each fish starts as many steps along the track as its id says, so the fish are spread out
    // instead of all blending the same two points. The track must already be stored when this
    // runs, as UtTrack uses the pointer without a test.
    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override {
        m_iMainID = info.iMainID;
        m_pFishBodyInfo = engine::SceneObject::create("fish");
        track = RiZoda1_FishTrackUtil::GetTrack(kTrack);
        steps = info.iMainID;
        return true;
    }
    // Finds the place on the track from the step count, which wraps at the number of points times
    // the degree, so the degree must not be zero. With 100 points and a degree of 2, step 301
    // gives frame 101, point 50 and t = 0.5. On the track built below that is halfway between (0,
    // 10) and (12, 20), so the body goes to (6, 15).
    void UtTrack() override {
        ++steps;
        const int32_t frame = steps % (track->Count() * track->iTrackDegree);
        const size_t i = static_cast<size_t>(frame / track->iTrackDegree);
        const auto& a = track->vTrackPoint[i];
        // After the last point the blend runs towards the first one, which closes the track into a
        // loop.
        const auto& b = track->vTrackPoint[(i + 1) % track->vTrackPoint.size()];
        const float t = static_cast<float>(frame % track->iTrackDegree) / static_cast<float>(track->iTrackDegree);
        m_pFishBodyInfo->transform()->setLocalPosition(
            {a.iX + (b.iX - a.iX) * t, a.iY + (b.iY - a.iY) * t, a.iZ + (b.iZ - a.iZ) * t});
    }
    // Points into the track store and is not owned by the fish.
    const RiZoda1_VectorTrackInfo* track = nullptr;
    int32_t steps = 0;
};

struct MovingShots : IRiZoda1_ShotContain {
    MovingShots() {
        for (int i = 0; i < kShots; ++i) bodies.push_back(engine::SceneObject::create("shot"));
    }
    void Init() override {}
    void Update() override {}
    void FastUt() override {}
    // Moves every body by the same small amount with no edge test, so only the reading and writing
    // of 200 transforms is measured.
    void UtPosition() override {
        for (engine::SceneObject* s : bodies) {
            engine::Transform* t = s->transform();
            t->setLocalPosition(t->localPosition() + engine::Vector3{1.25f, 0.75f, 0});
        }
    }
    std::vector<engine::SceneObject*> bodies;
};

void BM_TablePositionStep(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    // The points run from x = -600 to x = 588 in steps of 12, while y climbs from 0 to 60 and
    // falls back every seven points.
    RiZoda1_VectorTrackInfo track;
    for (int i = 0; i < 100; ++i)
        track.vTrackPoint.push_back({static_cast<float>(i * 12 - 600), static_cast<float>(i % 7) * 10, 0, 0, 0, 0});
    RiZoda1_FishTrackUtil::AddTmpTrack(kTrack, track);
    // The maker and the shot service are static hooks. Both are set before the container is
    // created, so that it works with the types defined here.
    RiZoda1_FishContain::s_fishMakers["RiZoda1_FishBase"] = [](RiZoda1_FishContain* c) {
        return std::make_unique<TrackFish>(c);
    };
    RiZoda1_GameContain::s_services.makeShotContain = [](RiZoda1_GameContain&) { return std::make_unique<MovingShots>(); };
    RiZoda1_FishMainLogic main;
    RiZoda1_GameContain* game = RiZoda1_GameContain::create(&main, nullptr);
    for (int i = 0; i < kFish; ++i) {
        RiZoda1_FishGeneralInfo r;
        r.iFishType = 1;
        // The ids 1 to 1,000 are also the starting steps of the fish.
        r.iMainID = i + 1;
        game->m_fishContain->AddFishBase(r);
    }
    // One iteration is one position step, which moves the fish and the shots together.
    for (auto _ : state) game->UtPosition();
    state.counters["fish"] = static_cast<double>(game->m_fishContain->m_lisFishs.size());
    // The container goes first, because its fish hold bare pointers into the track store that is
    // cleared last. The hooks are static too and are emptied so that the next call starts afresh.
    RiZoda1_GameContain::Close();
    RiZoda1_GameContain::s_services = {};
    RiZoda1_FishContain::s_fishMakers.clear();
    RiZoda1_FishTrackUtil::ClearAllTrackData();
}
BENCHMARK(BM_TablePositionStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // The time is in microseconds as registered, so 1,000 us of the 50,000 us frame comes out
        // as 2 %.
        const double us = r.real("BM_TablePositionStep");
        std::printf("track and shot moves: %.0f fish, %d shots\n", r.counter("BM_TablePositionStep", "fish"), kShots);
        bench::result("rizoda_table_positions_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
