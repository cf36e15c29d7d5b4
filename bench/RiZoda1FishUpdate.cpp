// The second fishing game's fish objects: 1,000 live fish with 8-point
// outlines, each running one fixed step along its track (UtTrack) and one
// 50 ms logic frame (Update). Ends with the share of the 50 ms budget
// (target: at most 1 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/Utils/ScreenProjection.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFish = 1000, kPoints = 8, kTrackPoints = 300, kTracks = 8;
constexpr int32_t kType = 5;

// A fish on its own body as the templates have it: the type's child with its
// model child and the outline bones.
class BenchFish : public RiZoda1_FishBase {
public:
    using RiZoda1_FishBase::RiZoda1_FishBase;
    engine::SceneObject* GetFishBody() override {
        const std::string t = std::to_string(kType);
        auto* body = engine::SceneObject::create("fish");
        auto* lv = engine::SceneObject::create(t, body->transform());
        auto* model = engine::SceneObject::create(t, lv->transform());
        for (int i = 0; i < kPoints; ++i)
            engine::SceneObject::create("Point" + std::to_string(i), model->transform())
                ->transform()
                ->setLocalPosition({std::cos(i * 0.785f), std::sin(i * 0.785f), 0});
        return body;
    }
};

void BM_RiZoda1FishUpdate(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    RiZoda1_GlobalData::GAME_ID = 56;
    for (int id = 1; id <= kTracks; ++id) {
        RiZoda1_VectorTrackInfo t;
        t.iTrackDegree = 2;
        for (int i = 0; i < kTrackPoints; ++i)
            t.vTrackPoint.push_back({i * 0.05f - 7, std::sin(i * 0.02f * id) * 3, -10.0f - (i % 40), 0, 0, 0});
        RiZoda1_FishTrackUtil::AddTmpTrack(id, std::move(t));
    }
    auto* cam = engine::SceneObject::create("main_camera");
    cam->setTag("MainCamera");
    cam->add<engine::Camera>();
    std::vector<std::unique_ptr<BenchFish>> fish;
    for (int i = 0; i < kFish; ++i) {
        fish.push_back(std::make_unique<BenchFish>(nullptr));
        RiZoda1_FishGeneralInfo rec;
        rec.iFishType = kType;
        rec.iMainID = 1000 + i;
        rec.iTrackID = 1 + i % kTracks;
        rec.iNowFrameIndex = (i * 7) % 400;
        fish.back()->m_bCycle = true;
        fish.back()->SetFishInfo(rec);
    }
    host.step(0.05);
    // As the fish container runs them: the fixed step and the logic frame,
    // each in its own projection scope, the next fish's outline asked for
    // while one runs.
    const auto ahead = [&](size_t i) {
        if (i + 3 < fish.size()) fish[i + 3]->PrefetchOutlineHolder();
        if (i + 2 < fish.size()) fish[i + 2]->PrefetchOutlineList();
        if (i + 1 < fish.size()) fish[i + 1]->PrefetchOutline();
    };
    for (auto _ : state) {
        {
            const ScreenProjection::Frame step;
            for (size_t i = 0; i < fish.size(); ++i) {
                ahead(i);
                fish[i]->UtTrack();
            }
        }
        const ScreenProjection::Frame frame;
        for (size_t i = 0; i < fish.size(); ++i) {
            ahead(i);
            fish[i]->Update();
        }
    }
    state.counters["fish"] = static_cast<double>(fish.size());
    state.counters["points"] = static_cast<double>(fish.front()->m_lisCollisionPoint.size());
    fish.clear();
}
BENCHMARK(BM_RiZoda1FishUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_RiZoda1FishUpdate");
        std::printf("second-game fish steps and frames: %.0f fish, %.0f points each\n",
                    r.counter("BM_RiZoda1FishUpdate", "fish"), r.counter("BM_RiZoda1FishUpdate", "points"));
        bench::result("rizoda1_fish_update_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 1);
    });
}
