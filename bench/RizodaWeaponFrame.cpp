// The second fishing game's weapons in one 50 ms logic frame: 200 own shots
// moving (one fixed step) and bouncing, each tested against the outlines of
// 1,000 fish by the table's collision pass, and 80 nets stepping. Shots are
// kept at 200 and nets at 80 by queuing new ones as old ones end. Ends with
// the share of the 50 ms logic frame (target <= 2 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/Collision/RiZoda1_CollisionOperator.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "Game_Logic/RIZoda1/Weapons/WeaponBindings.h"
#include "PexaBase5/LogManager.h"
#include "Report.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

constexpr int kShots = 200, kNets = 80, kFish = 1000;

// The span views the string without copying it, so json must live until the parse returns.
std::shared_ptr<engine::Template> parse(const std::string& json) {
    std::string error;
    return engine::Template::parse("bench", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
}

// A fish with a square outline in the upper part of the board, out of the shots' way.
struct BoardFish : RiZoda1_FishBase {
    explicit BoardFish(RiZoda1_FishContain* c) : RiZoda1_FishBase(c) {}
    // Sets the fields by hand, as the base version is not called. The outline is a fixed box 40
    // wide and 30 high whose corner comes from the id: fish 1 has x = 37 and y = 463, so it covers
    // 37 to 77 by 463 to 493. No box reaches below y = 450, while new shots start at y = 319 or
    // lower.
    bool SetFishInfo(const RiZoda1_FishGeneralInfo& info) override {
        m_iFishType = info.iFishType;
        m_iMainID = info.iMainID;
        m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
        m_pFishBodyInfo = engine::SceneObject::create("fish");
        const int32_t x = (info.iMainID * 37) % 1100, y = 450 + (info.iMainID * 13) % 250;
        m_lisCollisionPoint = {{x, y}, {x + 40, y}, {x + 40, y + 30}, {x, y + 30}};
        return true;
    }
    // Both steps are empty, so the outlines stay where SetFishInfo put them and the fish add no
    // time of their own.
    void Update() override {}
    void UtTrack() override {}
};

struct Setup {
    engine::EngineHost host;
    RiZoda1_FishMainLogic main;
    std::shared_ptr<RiZoda1_PlayerNode> self = std::make_shared<RiZoda1_PlayerNode>();
    RiZoda1_GameContain* game = nullptr;
    RiZoda1_ShotContain* shots = nullptr;
    RiZoda1_NetContain* nets = nullptr;
    std::unique_ptr<IRiZoda1_CollisionOperator> pass;
    int32_t nextId = 1;
    int64_t made = 0;

    Setup() {
        engine::log::setStderrEnabled(false);
        // With a fixed step of 0.05 s, the single UtPosition in frame() covers the whole 50 ms of
        // a logic frame.
        engine::Time::setFixedDeltaTime(0.05f);
        installRiZoda1WeaponHooks();
        // The four markers are the corners of a square 4 units wide around the shot's centre.
        auto shot = parse(R"({"format":"template/1","root":{"name":"shot","children":[
            {"name":"Collsion0","transform":{"pos":[-2,-2,0]}},{"name":"Collsion1","transform":{"pos":[2,-2,0]}},
            {"name":"Collsion2","transform":{"pos":[2,2,0]}},{"name":"Collsion3","transform":{"pos":[-2,2,0]}}]}})");
        auto net = parse(R"({"format":"template/1","root":{"name":"net"}})");
        // The lambda holds both templates by value, so they outlive the constructor. A key that
        // contains "/shot/" gets the shot body, and every other key gets the plain net object.
        RiZoda1_AssetLoader::loadSync = [=](const std::string& key) -> engine::AssetPtr {
            return key.find("/shot/") != std::string::npos ? shot : net;
        };
        main.m_sTableItem = std::make_shared<RiZoda1_TableItem>();
        // Seat 1 is made the player's own seat in the node, in the static table fields and in the
        // table itself. The shots in refill() use the same seat, which makes them own shots.
        self->cTableNumExtra = 1;
        RiZoda1_TableItem::g_iServerPos = 1;
        RiZoda1_TableItem::g_pSelfNode = self;
        main.getTableItem()->SetPlayerNode(1, self);
        RiZoda1_FishContain::s_fishMakers["RiZoda1_FishBase"] = [](RiZoda1_FishContain* c) {
            return std::make_unique<BoardFish>(c);
        };
        game = RiZoda1_GameContain::create(&main, nullptr);
        game->tableItem = main.getTableItem();
        // The casts give access to the concrete lists that refill() counts. They yield null for
        // any other container type, and the results are used at once, so the weapon hooks have to
        // be installed before create().
        shots = dynamic_cast<RiZoda1_ShotContain*>(game->m_shotContain.get());
        nets = dynamic_cast<RiZoda1_NetContain*>(game->m_netContain.get());
        shots->Init();
        nets->Init();
        for (int i = 1; i <= kFish; ++i) {
            auto r = game->GetIdleFishGeneral();
            r->iFishType = 1;
            r->iMainID = i;
            game->m_fishContain->AddFishBase(*r);
            game->ReturnFishGeneral(r);
        }
        pass = RiZoda1_CollisionOperator::MakeFor(*game);
        LogManager::getInst()->resetRates();
    }

    // Queues as many new shots and nets as the lists are short of 200 and 80. The loops count with
    // their own n instead of reading the size again, so they end even though a queued item may not
    // be in the list yet.
    void refill() {
        for (size_t n = shots->m_listShots.size(); n < size_t(kShots); ++n) {
            auto r = game->GetIdleShotGeneral();
            r->iPos = 1;
            r->iShotID = nextId;
            // Ids go from 1 to 249 and then start again: 248 becomes 249, and 249 becomes 1.
            nextId = nextId % 249 + 1;
            // The start follows from the running count alone, so every run fires the same
            // sequence. Shot 0 starts at (50, 20) with angle 0 and shot 1 at (103, 49) with angle
            // 71. Starts stay within x 50 to 1149 and y 20 to 319.
            r->position = {float((made * 53) % 1100 + 50), float((made * 29) % 300 + 20), 0};
            r->fAngle = float((made * 71) % 360);
            game->AddShotGeneral(r);
            ++made;
        }
        for (size_t n = nets->m_lisNets.size(); n < size_t(kNets); ++n) {
            auto r = game->GetIdleNetGeneral();
            r->iPos = 2;
            r->netType = RiZoda1_NetClassType::NET_VIRTUAL;
            game->AddNetGeneral(r);
        }
    }

    // The order matters: new items are queued first, then the shots move and are updated, then the
    // nets, and the collision pass comes last so that it tests the positions of this frame.
    void frame() {
        refill();
        shots->UtPosition();
        shots->Update();
        nets->Update();
        pass->UtCollisionOperate();
    }
};

Setup& setup() {
    // Built on the first call and never deleted, so the static tables and hooks it fills stay
    // valid for repeated calls of the benchmark.
    static Setup* s = new Setup;
    return *s;
}

void BM_WeaponFrame(benchmark::State& state) {
    Setup& s = setup();
    // One frame runs before the clock starts, so that the first filling with 200 shots and 80 nets
    // is not measured.
    s.frame();
    for (auto _ : state) s.frame();
    // Some shots and nets may have ended in the last frame, and their replacements are queued only
    // by the next one. The check therefore accepts 180 shots and 40 nets, but wants all 1,000
    // fish.
    if (s.shots->m_listShots.size() < size_t(kShots) * 9 / 10 || s.nets->m_lisNets.size() < size_t(kNets) / 2 ||
        s.game->m_fishContain->Fishs().size() != size_t(kFish))
        state.SkipWithError("weapons not running");
    state.counters["shots_made"] = static_cast<double>(s.made);
}
BENCHMARK(BM_WeaponFrame);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // The time is in nanoseconds, so 1,000,000 ns of the 50e6 ns frame comes out as 2 %.
        const double ns = r.real("BM_WeaponFrame");
        std::printf("weapon frame: %.0f ns\n", ns);
        bench::result("rizoda_weapon_frame_share_of_50ms_frame", ns / 50e6 * 100.0, "%", "<=", 2);
    });
}
