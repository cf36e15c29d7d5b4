// The first fishing game's fish objects in one 50 ms logic frame: 500 live
// fish on pooled bodies with three collision bones each step along long
// tracks and project their bones through the main camera. Ends with the share
// of the 50 ms budget (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// The benchmark fills a static track table, sets up a tagged camera and starts the game container,
// then stocks its pool with bodies before adding the fish. The timed loop calls Update on each
// listed fish directly, leaving out the container's own update and any spawning. Static state is
// closed and reset at the end, because it would otherwise outlive the run.
constexpr int kFish = 500;
// The same number names the body's children, forms the pool key and goes into each fish record, so
// the three must change together.
constexpr int kType = 12;

// A body as the templates have it: the type's child with its mesh child, and
// three collision bones.
engine::SceneObject* fishBody() {
    auto* root = engine::SceneObject::create("fish");
    const std::string type = std::to_string(kType);
    auto* child = engine::SceneObject::create(type, root->transform());
    engine::SceneObject::create(type, child->transform());
    // The bones sit side by side at x = -1, 0 and 1.
    for (int i = 0; i < 3; ++i)
        engine::SceneObject::create("Collsion" + std::to_string(i), root->transform())
            ->transform()
            ->setLocalPosition({static_cast<float>(i) - 1, 0, 0.5f});
    return root;
}

void BM_ByFishUpdate(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    auto track = std::make_shared<By_VectorTrackInfo>();
    // The 65,536 points leave room ahead of every start: the last fish begins at 499 * 50 =
    // 24,950, with 40,586 points still to go.
    for (int i = 0; i < (1 << 16); ++i)
        track->vTrackPoint.push_back({static_cast<float>(i % 600) - 300, static_cast<float>(i % 360) - 180, 45});
    // Key 1 is the track the fish records below name in iTrackID.
    By_FishTrackUtil::m_mapVcSmallTrackPoint[1] = track;
    auto* camObject = engine::SceneObject::create("main_camera");
    camObject->setTag("MainCamera");
    camObject->add<engine::Camera>();
    camObject->transform()->setPosition({0, 200, 0});
    camObject->transform()->setEulerAngles({90, 0, 0});
    By_FishMainLogic* main = By_FishMainLogic::sharedInst();
    By_GameContain* game = By_GameContain::create(main, nullptr);
    game->GameStart();
    const std::string key = By_FishBase::kBodyFolder + std::to_string(kType);
    // One body per fish goes into the pool first, under the key for its type, so that adding the
    // fish can draw on prepared bodies.
    for (int i = 0; i < kFish; ++i) game->ReturnGameObject(key, fishBody(), true);
    for (int i = 0; i < kFish; ++i) {
        By_FishGeneralInfo rec;
        rec.iFishType = kType;
        rec.iMainID = 1000 + i;
        rec.iTrackID = 1;
        // Starts are 50 points apart, so the fish are not all at the same place on the shared
        // track.
        rec.iNowFrameIndex = i * 50;
        game->m_fishContain->AddFishBase(rec);
    }
    By_FishContain& fishes = *game->m_fishContain;
    // One iteration is one step of the whole shoal, so the reported time is per logic frame and
    // not per fish.
    for (auto _ : state)
        for (By_FishBase* f : fishes.m_lisFishs) f->Update();
    // Both counters are read before Close. The points come from the first fish alone and stand for
    // the rest, so the list must not be empty.
    state.counters["fish"] = static_cast<double>(fishes.m_lisFishs.size());
    state.counters["points"] = static_cast<double>(fishes.m_lisFishs.front()->m_lisCollisionPoint.size());
    // The library may call this function several times while it settles on an iteration count, so
    // each call has to leave the statics ready for a new setup.
    By_GameContain::Close();
    By_FishMainLogic::Close();
    By_GameContain::s_services = {};
    By_DataHooks::ResetAll();
}
BENCHMARK(BM_ByFishUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_ByFishUpdate");
        std::printf("first-game fish updates: %.0f fish, %.0f points each\n", r.counter("BM_ByFishUpdate", "fish"),
                    r.counter("BM_ByFishUpdate", "points"));
        // Time is in microseconds and the frame is 50,000 of them: 500 us gives 1 %.
        bench::result("by_fish_update_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
