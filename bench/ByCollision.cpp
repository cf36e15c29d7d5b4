// One logic frame of the first fishing game's hits: 1,000 fish with 8-point
// outlines over a 1200 x 720 board against 200 own shots (4-point outlines,
// flying between the fish) and 50 nets, plus one fast tick moving the shots.
// Ends with the share of the 50 ms logic frame (target: at most 2 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/Collision/By_CollisionOperator.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Weapons/By_NetBase.h"
#include "Game_Logic/By/Weapons/By_ShotBase.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr int kFish = 1000, kShots = 200, kNets = 50;

struct Board {
    std::vector<std::unique_ptr<By_FishBase>> fish;
    std::vector<By_IBumped*> list;
    std::vector<std::unique_ptr<By_ShotBase>> shots;
    std::vector<std::unique_ptr<By_NetBase>> nets;

    Board() {
        for (int i = 0; i < kFish; ++i) {
            auto f = std::make_unique<By_FishBase>(nullptr);
            const int32_t cx = 20 + (i * 37) % 1160, cy = 20 + (i * 53) % 680, r = 6;
            for (int k = 0; k < 8; ++k) {
                const double a = k * 3.14159265358979 / 4;
                f->m_lisCollisionPoint.push_back(
                    {cx + static_cast<int32_t>(r * std::cos(a)), cy + static_cast<int32_t>(r * std::sin(a))});
            }
            list.push_back(f.get());
            fish.push_back(std::move(f));
        }
        for (int i = 0; i < kShots; ++i) {
            auto s = std::make_unique<By_ShotBase>(nullptr);
            s->m_bSelf = true;
            s->m_fCurSpeed = 20;
            // Between the fish rows: the shots miss, so every shot scans every fish.
            const int32_t x = 3 + (i * 97) % 1190, y = 1 + (i * 7) % 2;
            s->m_lisCollisionPoint = {{x - 1, y - 1}, {x + 1, y - 1}, {x + 1, y + 1}, {x - 1, y + 1}};
            s->m_shotObj = engine::Ref(engine::SceneObject::create("shot"));
            s->direction = {0, 0, 1};
            shots.push_back(std::move(s));
        }
        for (int i = 0; i < kNets; ++i) {
            auto n = std::make_unique<By_NetBase>(nullptr);
            n->m_iNetStatus = By_NetBase::NET_STATUS::HAVE_COLLISION;
            nets.push_back(std::move(n));
        }
    }
};

template <class T>
struct List : IBy_BumpList {
    std::vector<std::unique_ptr<T>>* items;
    explicit List(std::vector<std::unique_ptr<T>>* v) : items(v) {}
    size_t BumpCount() const override { return items->size(); }
    By_IBump* BumpAt(size_t i) override { return (*items)[i].get(); }
};

void BM_ByCollisionFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    Board board;
    By_FishContain fishes(nullptr, nullptr, nullptr);
    for (auto& f : board.fish) fishes.m_lisFishs.push_back(f.get());
    List<By_ShotBase> shots(&board.shots);
    List<By_NetBase> nets(&board.nets);
    By_CollisionOperator pass(&shots, &fishes, &nets, nullptr, nullptr);
    int64_t hits = 0;
    for (auto _ : state) {
        for (auto& s : board.shots) s->FastUtShot();
        pass.UtCollisionOperate();
    }
    for (auto& s : board.shots) hits += s->GetShotStatus() != By_ShotStatus::NORMAL;
    fishes.m_lisFishs.clear();
    benchmark::DoNotOptimize(hits);
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_ByCollisionFrame)->Unit(benchmark::kMicrosecond);

// 40 nets of other seats offered 500 live fish in one collision step.
void BM_ByNets40(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    Board board;
    board.fish.resize(500);
    board.nets.resize(40);
    By_FishContain fishes(nullptr, nullptr, nullptr);
    for (auto& f : board.fish) fishes.m_lisFishs.push_back(f.get());
    List<By_NetBase> nets(&board.nets);
    By_CollisionOperator pass(nullptr, &fishes, &nets, nullptr, nullptr);
    for (auto _ : state) pass.UtCollisionOperate();
    fishes.m_lisFishs.clear();
}
BENCHMARK(BM_ByNets40)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_ByCollisionFrame");
        // Collision + fast tick, 1000 fish x 200 shots + 50 nets; nets, 40 nets x 500 fish.
        bench::result("by_collision_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
        bench::result("by_nets40_share_of_50ms_frame", r.real("BM_ByNets40") / 50000.0 * 100.0, "%", "<=", 2);
    });
}
