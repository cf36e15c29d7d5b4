// One logic frame's collision pass of the second fishing game: 1,000 fish
// with 8-point outlines spread over a 1920 x 1080 screen, 200 flying shots of
// the local player (4-point outlines, first overlapping fish in list order)
// and 20 nets. Ends with the pass's share of the 50 ms logic frame (target:
// at most 2 %).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_FishCollision.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFish = 1000, kShots = 200, kNets = 20;

// A fish whose outline and box are refreshed once a frame, as the kinds do.
class OutlineFish : public RiZoda1_FishBase {
public:
    OutlineFish(int32_t cx, int32_t cy, int32_t r) : RiZoda1_FishBase(nullptr) {
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265358979 / 4;
            outline.emplace_back(cx + static_cast<int32_t>(r * std::cos(a)), cy + static_cast<int32_t>(r * std::sin(a)));
        }
        box = RiZoda1_OutlineBox::Of(outline);
    }
    const RiZoda1_Outline& GetCollision() override { return outline; }
    RiZoda1_OutlineBox GetCollisionBox() override { return box; }
    RiZoda1_Outline outline;
    RiZoda1_OutlineBox box;
};

class Shot : public RiZoda1_IBump {
public:
    Shot(int32_t x, int32_t y) : outline{{x - 6, y - 6}, {x + 6, y - 6}, {x + 6, y + 6}, {x - 6, y + 6}} {
        box = RiZoda1_OutlineBox::Of(outline);
    }
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) override {
        for (RiZoda1_IBumped* f : objects)
            if (RiZoda1_FishCollision::OccurCollision(f->GetCollision(), f->GetCollisionBox(), outline, box)) {
                ++hits;
                return true;
            }
        return false;
    }
    RiZoda1_Outline outline;
    RiZoda1_OutlineBox box;
    int64_t hits = 0;
};

// A net of the local player: its request goes out the first time only.
class Net : public RiZoda1_IBump {
public:
    bool CollisionObject(const std::vector<RiZoda1_IBumped*>&) override {
        if (done) return false;
        done = true;
        return true;
    }
    bool done = false;
};

class List : public IRiZoda1_BumpList {
public:
    size_t BumpCount() const override { return items.size(); }
    RiZoda1_IBump* BumpAt(size_t i) override { return items[i].get(); }
    std::vector<std::unique_ptr<RiZoda1_IBump>> items;
};

void BM_UtCollisionOperate(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    RiZoda1_FishContain fishContain(nullptr, nullptr, nullptr);
    std::vector<std::unique_ptr<OutlineFish>> fish;
    for (int i = 0; i < kFish; ++i) {
        fish.push_back(std::make_unique<OutlineFish>((i * 397) % 1920, (i * 211) % 1080, 20 + i % 60));
        fishContain.m_lisFishs.push_back(fish.back().get());
    }
    List shots, nets, supports;
    for (int i = 0; i < kShots; ++i) shots.items.push_back(std::make_unique<Shot>((i * 613) % 1920, (i * 331) % 1080));
    for (int i = 0; i < kNets; ++i) nets.items.push_back(std::make_unique<Net>());
    RiZoda1_CollisionOperator op(&shots, &fishContain, &nets, nullptr, &supports);
    for (auto _ : state) op.UtCollisionOperate();
    fishContain.m_lisFishs.clear();
}
BENCHMARK(BM_UtCollisionOperate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_UtCollisionOperate");
        // UtCollisionOperate, 1000 fish x 200 shots + 20 nets.
        bench::result("rizoda1_collision_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
