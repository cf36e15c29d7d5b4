// One logic frame of the largest fishing game with 1,000 fish, 200 shots and
// 50 nets: every container step and the collision pass, with light stand-ins
// for fish, shots and nets. The shots sit where no fish is, so each one tests
// its outline against every fish (the pass's worst case); fish and shots keep
// their outlines' boxes, as their owners do when they recompute them. Ends with the
// frame's share of its 50 ms budget (target: at most 2%).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BoardFish.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_NetContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishCollision.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Report.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFish = 1000, kShots = 200, kNets = 50;

// A shot parked at the board's right edge, testing every fish as a live shot does.
struct Shot : QARV_ShotBase {
    using QARV_ShotBase::QARV_ShotBase;
    void SetShotInfo(const QARV_ShotGeneralInfo& info, engine::SceneObject* parent) override {
        QARV_ShotBase::SetShotInfo(info, parent);
        const int32_t y = (m_iShotID * 7) % 700;
        m_lisCollisionPoint = {{1100, y}, {1110, y}, {1110, y + 10}, {1100, y + 10}};
        box = QARV_CollisionBox::Of(m_lisCollisionPoint);
        m_iShotStatus = QARV_ShotStatus::NORMAL;  // parked without a body
    }
    // Parked for ever: the real step would end the shot after its lifetime.
    void UtShot() override {
        ResetInsuranceTime();
        QARV_ShotBase::UtShot();
    }
    bool CollisionObject(const std::vector<QARV_IBumped*>& fish) override {
        if (m_iShotStatus != QARV_ShotStatus::NORMAL) return false;
        for (QARV_IBumped* f : fish)
            if (QARV_FishCollision::OccurCollision(*f, m_lisCollisionPoint, box)) return true;
        return false;
    }
    QARV_CollisionBox box;
};

// A net that stays on the board: the real one leaves after its frames on screen.
struct Net : QARV_NetBase {
    using QARV_NetBase::QARV_NetBase;
    void UtNet() override {
        m_iCollisionUt = 0;
        QARV_NetBase::UtNet();
    }
};

struct Table : IQARV_MainLogic {
    QARV_TableItem* getTableItem() override { return &table; }
    QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t) override { return nullptr; }
    QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t) override { return nullptr; }
    QARV_PlayerNode* GetSelfNode() override { return nullptr; }
    QARV_TableItem table;
};

void BM_LogicFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::EngineHost host;
    QARV_GlobalData::iFishGameState = 1;
    auto& s = QARV_GameContain::s_services;
    s.makeFishContain = [](QARV_GameContain&) { return std::make_unique<bench::BoardFishContain>(kFish); };
    QARV_ShotContain::ShotClasses()["QARV_ShotWithTrail"] = [](QARV_ShotContain* c) { return std::make_unique<Shot>(c); };
    QARV_NetContain::NetClasses()["QARV_NetBase"] = [](QARV_NetContain* c) { return std::make_unique<Net>(c); };
    Table table;
    QARV_GameContain* c = QARV_GameContain::create(&table, nullptr);
    c->m_netContain->Init();
    for (int i = 0; i < kShots; ++i) {
        auto r = c->GetIdleShotGeneral();
        r->iShotID = i + 1;
        r->iPos = i % 4;
        c->AddShotGeneral(r);
    }
    for (int i = 0; i < kNets; ++i) c->AddNetGeneral(c->GetIdleNetGeneral());
    c->Next();  // creates the shots and nets
    for (auto _ : state) c->Next();
    state.counters["shots"] = static_cast<double>(c->m_shotContain->Shots().size());
    state.counters["nets"] = static_cast<double>(c->m_netContain->Nets().size());
    QARV_GameContain::Close();
    s = {};
    QARV_ShotContain::ResetShotClasses();
    QARV_NetContain::ResetNetClasses();
    QARV_GlobalData::Reset();
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double us = r.real("BM_LogicFrame");  // microseconds
        std::printf("logic frame: 1000 fish, %.0f shots, %.0f nets\n", r.counter("BM_LogicFrame", "shots"),
                    r.counter("BM_LogicFrame", "nets"));
        bench::result("fish_logic_frame_share_of_50ms_frame", us / 50000.0 * 100.0, "%", "<=", 2);
    });
}
