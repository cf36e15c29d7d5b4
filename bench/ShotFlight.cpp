// The players' shots of one 50 ms logic frame of the largest fishing game:
// 200 real shots with pooled bodies flying three drawn frames (60 per second),
// their logic-frame step (lifetimes, screen points through the gun camera) and
// their collision pass against 1,000 fish. The shots fly in a strip where no
// fish is, so each one tests its outline against every fish (the worst case).
// Reports the frame's share of its 50 ms budget (target: at most 2%) and the
// heap allocations of the motion (target: none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BoardFish.h"
#include "CountingAllocator.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/ShotBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFish = 1000, kShots = 200, kDrawnFrames = 3;

struct Table : IQARV_MainLogic {
    Table() { self.cTableNumExtra = 0; }
    QARV_TableItem* getTableItem() override { return &table; }
    QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t i) override { return i == 0 ? &self : nullptr; }
    QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t i) override { return i == 0 ? &self : nullptr; }
    QARV_PlayerNode* GetSelfNode() override { return &self; }
    QARV_TableItem table;
    QARV_PlayerNode self;
};

// A body with a head and a 10-unit square of four collision markers.
engine::SceneObject* makeBody() {
    engine::SceneObject* b = engine::SceneObject::create("shot_body");
    engine::SceneObject::create("shotHead", b->transform());
    const float c[4][2] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    for (int i = 0; i < 4; ++i)
        engine::SceneObject::create("Collsion" + std::to_string(i), b->transform())
            ->transform()
            ->setLocalPosition({c[i][0], 0, c[i][1]});
    return b;
}

void BM_ShotFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    engine::Platform::current().screen.setSize(1200, 720);
    QARV_FishParam::TakeScreenSize();
    QARV_GlobalData::iFishGameState = 1;
    registerQARVShotBindings();
    QARV_ShotWorld::Reset();
    // Looking down at the board: 1 world unit = 1 pixel, the origin at the screen's centre.
    engine::SceneObject* camObj = engine::SceneObject::create("gun camera");
    camObj->transform()->setPosition({0, 100, 0});
    camObj->transform()->setEulerAngles({90, 0, 0});
    auto* cam = camObj->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 360;
    QARV_ShotWorld::gunCamera = [cam] { return cam; };
    QARV_ShotWorld::fishCamera = [cam] { return cam; };
    auto& s = QARV_GameContain::s_services;
    s.makeFishContain = [](QARV_GameContain&) { return std::make_unique<bench::BoardFishContain>(kFish); };
    Table table;
    QARV_GameContain* c = QARV_GameContain::create(&table, nullptr);
    const std::string key = "torvekby1/game/shot/prefab/shot_1";
    for (int i = 0; i < kShots; ++i) {
        c->ReturnGameObject(key, makeBody(), false);
        auto r = c->GetIdleShotGeneral();
        r->iShotID = i % 249 + 1;
        r->iPos = 0;
        r->iShotBodyType = 1;
        r->iLockedMainId = 0;
        // A strip at screen x 1100 to 1190, heading up or down the screen.
        r->position = {500.0f + static_cast<float>(i % 10) * 9.0f, 0, static_cast<float>(i % 40) * 16.0f - 320.0f};
        r->fAngle = i % 2 ? 0.0f : 180.0f;
        c->AddShotGeneral(r);
    }
    QARV_ShotContain* shots = c->m_shotContain.get();
    shots->Update();  // makes the shots
    uint64_t motionAllocs = 0, frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::allocations();
        for (int f = 0; f < kDrawnFrames; ++f) shots->MonoUpdate(1.0f / 60.0f);
        motionAllocs += bench::allocations() - before;
        for (QARV_ShotBase* shot : shots->Shots()) shot->ResetInsuranceTime();  // they fly for ever
        shots->Update();
        c->m_collisionOperator->UtCollisionOperate();
        ++frames;
    }
    state.counters["shots"] = static_cast<double>(shots->Shots().size());
    state.counters["motion_allocs"] = frames ? static_cast<double>(motionAllocs) / static_cast<double>(frames) : 0;
    QARV_GameContain::Close();
    s = {};
    QARV_ShotWorld::Reset();
    QARV_ShotContain::ResetShotClasses();
    QARV_GlobalData::Reset();
}
BENCHMARK(BM_ShotFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_ShotFrame");  // microseconds
        std::printf("shots: %.0f, 3 drawn frames, collision against 1000 fish\n", r.counter("BM_ShotFrame", "shots"));
        bench::result("shot_motion_allocations_per_frame", r.counter("BM_ShotFrame", "motion_allocs"), "", "<=", 0);
        bench::result("shot_flight_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
