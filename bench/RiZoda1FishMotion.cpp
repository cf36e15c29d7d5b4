// One 33 ms drawn frame of the second fishing game's fish motion: 1,000
// track controllers placing their bodies (rotation mode 0 on 300-point
// tracks) and the baked clock advancing 33 ms over 100 fish whose looping
// actions have 500 vertices a frame. Ends with the frame's share of 33 ms
// (target: at most 3 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_TrackControler.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace {

// Sets up two independent groups of fish and times one frame of both together: track controllers
// moving scene objects, and a manager playing baked vertex actions. Tracks and animation data go
// into static stores first, then controllers and fish are attached to them by id and type. The
// timed loop updates every controller and then advances the manager's clock.
constexpr int kTrackFish = 1000, kBakedFish = 100, kVertices = 500, kTrackPoints = 300, kTracks = 8;
// Ties the fish to their animation data: the same value is the fish's type, the data's type and
// the key in the dictionary.
constexpr int32_t kBakedType = 31;

class BakedFish : public RiZoda1_FishBase {
public:
    explicit BakedFish(int32_t id) : RiZoda1_FishBase(nullptr) {
        m_iFishType = kBakedType;
        m_iMainID = id;
    }
    void Do_ShowActEnd() override {}
};

void BM_DrawnFrameMotion(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    for (int id = 1; id <= kTracks; ++id) {
        RiZoda1_VectorTrackInfo t;
        t.iTrackDegree = 2;
        // Points run from x = -7 to about 7.95, the sine's frequency grows with the id so that the
        // tracks differ, and z falls from -10 to -49 before starting again every 40 points.
        for (int i = 0; i < kTrackPoints; ++i)
            t.vTrackPoint.push_back({i * 0.05f - 7, std::sin(i * 0.02f * id) * 3, -10.0f - (i % 40), 0, 0, 0});
        RiZoda1_FishTrackUtil::AddTmpTrack(id, std::move(t));
    }
    std::vector<RiZoda1_TrackControler> tracks(kTrackFish);
    for (int i = 0; i < kTrackFish; ++i) {
        auto* body = engine::SceneObject::create("fish");
        // Spreads the fish over track ids 1 to 8 and the third argument over 0 to 399: fish 58
        // gets track 3 and 6.
        tracks[size_t(i)].Init(body->transform(), 1 + i % kTracks, (i * 7) % 400);
        tracks[size_t(i)].cycle = true;
    }

    auto data = std::make_shared<RiZoda1_FishAnimData>();
    data->iFishType = kBakedType;
    data->animNames = {"idle"};
    data->wrapModes = {engine::WrapMode::Loop};
    data->time = {1.0f};
    // One action of 50 frames with 500 vertices each. The arrays run in parallel, index 0 of each
    // belonging to "idle".
    data->verties.emplace_back(50, std::vector<engine::Vector3>(kVertices, engine::Vector3(1, 2, 3)));
    data->normals.emplace_back(50, std::vector<engine::Vector3>(kVertices, engine::Vector3(0, 0, 1)));
    RiZoda1_FishAnimManage::m_dicFishAnimData[kBakedType] = data;
    auto* manage = engine::SceneObject::create("fishContain")->add<RiZoda1_FishAnimManage>();
    std::vector<std::unique_ptr<BakedFish>> baked;
    for (int i = 0; i < kBakedFish; ++i) {
        baked.push_back(std::make_unique<BakedFish>(i + 1));
        auto* filter = engine::SceneObject::create("baked")->add<engine::MeshFilter>();
        // Each fish gets a mesh of its own, so no two share a target.
        filter->sharedMesh = std::make_shared<engine::Mesh>();
        baked.back()->m_mesh = filter;
        manage->Register(baked.back().get(), nullptr);
        manage->Play(baked.back().get(), "idle");
    }
    host.step(1.0 / 30);  // the drawn frame's delta the controllers read
    int64_t nowMs = 1000;
    // Gives the clock a starting point outside the timing, so the first timed call, at 1033, is a
    // 33 ms advance like the rest.
    manage->UpdateBaked(nowMs);
    for (auto _ : state) {
        for (auto& t : tracks) t.Update();
        nowMs += 33;
        manage->UpdateBaked(nowMs);
    }
    // Both stores are static and outlive this function, which the library may call several times
    // while settling the iteration count.
    RiZoda1_FishAnimManage::m_dicFishAnimData.clear();
    RiZoda1_FishTrackUtil::ClearAllTrackData();
}
// The unit matters to main, which divides by 33000 microseconds: 330 is 1 %, and the 3 % target is
// 990.
BENCHMARK(BM_DrawnFrameMotion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_DrawnFrameMotion");
        // 1000 track updates + 100 baked fish of 500 vertices.
        bench::result("rizoda1_fish_motion_share_of_33ms_frame", us / 33000.0 * 100.0, "%", "<=", 3);
    });
}
