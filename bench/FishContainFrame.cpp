// The fish container's logic frame with 1,000 fish on pooled bodies (each
// update steps the cursor and projects four collision objects through the UI
// camera), followed by one touch pick over all of them. Ends with the share of
// the 50 ms budget (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Report.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFish = 1000;

// A root with four corner children, c0 to c3, that outline a rectangle 1.0 wide and 0.6 high
// around it. The refs in collisionList name these children, so renaming one means changing its ref
// too.
constexpr const char* kBody = R"({ "format": "template/1",
  "root": { "name": "1001",
    "components": [ { "type": "FishPrefabInfo",
                      "fields": { "autoFire": { "ref": "autofire" },
                                  "collisionList": [ { "ref": "c0" }, { "ref": "c1" }, { "ref": "c2" }, { "ref": "c3" } ] } } ],
    "children": [ { "name": "autofire" },
                  { "name": "c0", "transform": { "pos": [-0.5, 0.3, 0] } },
                  { "name": "c1", "transform": { "pos": [0.5, 0.3, 0] } },
                  { "name": "c2", "transform": { "pos": [0.5, -0.3, 0] } },
                  { "name": "c3", "transform": { "pos": [-0.5, -0.3, 0] } } ] } })";

// The container gets a table item but no player nodes: each lookup answers null, so this run
// covers fish without any seated player.
struct Table : IQARV_MainLogic {
    QARV_TableItem* getTableItem() override { return &table; }
    QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t) override { return nullptr; }
    QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t) override { return nullptr; }
    QARV_PlayerNode* GetSelfNode() override { return nullptr; }
    QARV_TableItem table;
};

void BM_FishFrameAndTouch(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    registerQARVGameContainBindings();
    QARV_GlobalData::iFishGameState = 1;
    engine::Platform::current().screen.setSize(1200, 720);
    std::string error;
    const std::string text = kBody;
    std::shared_ptr<engine::Template> body =
        engine::Template::parse("1001", {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
    // Every asset name gets the same template. The lambda holds its own shared_ptr, which keeps
    // the template alive until s_services is cleared at the end.
    QARV_GameContain::s_services.loadAsset = [body](const std::string&) { return body; };
    Table table;
    QARV_GameContain* game = QARV_GameContain::create(&table, nullptr);
    auto* camObj = engine::SceneObject::create("ui");
    camObj->transform()->setPosition({0, 0, -10});
    auto* cam = camObj->add<engine::Camera>();
    cam->orthographic = true;
    QARV_GlobalData::values.uiMainCamera = cam;
    game->m_fishCamera = cam;
    auto contain = std::make_unique<QARV_FishContain>(&table, nullptr, game);
    contain->Init();
    for (int i = 0; i < kFish; ++i) {
        QARV_FishGeneralInfo r;
        r.iFishType = 1001;
        r.iMainID = i + 1;
        // About 1.07 billion frames, far more than the timed loop reaches, so the fish count
        // should not shrink through expiry while it is measured.
        r.iFreeFishExistFrames = 1 << 30;
        // A grid of 40 columns and 25 rows, 0.4 apart: i = 0 lands at (-8, -5) and i = 999 at
        // (7.6, 4.6). Neighbouring outlines overlap, being wider and higher than the spacing. A
        // null result is skipped, so the fish counter below shows how many really were added.
        if (QARV_FishBase* f = contain->AddFishBase(r))
            f->GetRootNode()->setPosition({static_cast<float>(i % 40) * 0.4f - 8, static_cast<float>(i / 40) * 0.4f - 5, 0});
    }
    // The middle of the 1200 by 720 screen, which the camera centred on x = 0, y = 0 maps to the
    // grid's interior. Fish i = 500, for example, is placed at (0, -0.2), and its outline reaches
    // from y = -0.5 to 0.1.
    QARV_FishContainHooks::pointerPosition = [] { return engine::Vector2{600, 360}; };
    QARV_FishBase* picked = nullptr;
    for (auto _ : state) {
        contain->Update();
        picked = contain->getFishUnderMouse();
        benchmark::DoNotOptimize(picked);
    }
    state.counters["fish"] = static_cast<double>(contain->m_lisFishs.size());
    // The container was built with a pointer to the game container, so it goes first, while that
    // is still open. The statics reset after it outlive this function and would otherwise carry
    // the camera, the hooks and the template into later code.
    contain.reset();
    QARV_FishContain::m_animManage = nullptr;
    QARV_GameContain::Close();
    QARV_GameContain::s_services = {};
    QARV_FishContainHooks::Reset();
    QARV_GlobalData::Reset();
}
BENCHMARK(BM_FishFrameAndTouch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_FishFrameAndTouch");
        std::printf("fish frame and touch pick: %.0f fish\n", r.counter("BM_FishFrameAndTouch", "fish"));
        // The division by 50000 relies on the benchmark's microsecond unit: 1,000 us gives 2%,
        // exactly the limit.
        bench::result("fish_frame_and_touch_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
