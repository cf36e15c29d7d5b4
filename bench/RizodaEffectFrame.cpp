// The second fishing game's effects in one drawn frame of 33 ms: a big drop
// whose burst sends 300 coins to the seat (restarted whenever it lands),
// plus 50 lock markers and 50 speech bubbles following their fish, with the
// 50 ms effect tick run once per frame. Ends with the share of the 33 ms
// frame (target <= 3 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/Effects/EffectBindings.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_CoinDrop.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_Locker.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/LogManager.h"
#include "Report.h"
#include "engine/anim/Bindings.h"
#include "engine/assets/Template.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Bindings.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"

namespace {

// kFollowed sets both crowds at once: each fish gets one lock marker and one speech bubble, so 50
// fish give 50 of each.
constexpr int kCoins = 300, kFollowed = 50;

// The span only views the string's bytes, so json has to stay alive until the parse returns. The
// same goes for the temporary that burstJson() hands in.
std::shared_ptr<engine::Template> parse(const std::string& json) {
    std::string error;
    return engine::Template::parse("bench", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
}

// Builds the burst template as text: a root with the coin component, one row below it, and 300
// children named c0 to c299 in that row. Each of them nests two objects called Coin, and the inner
// one carries the ClipPlayer.
std::string burstJson() {
    std::string coins;
    for (int i = 0; i < kCoins; ++i) {
        // The comma goes in front of every entry but the first, because JSON allows none after the
        // last.
        if (i) coins += ",";
        coins += R"({"name":"c)" + std::to_string(i) +
                 R"(","children":[{"name":"Coin","children":[{"name":"Coin","components":[{"type":"ClipPlayer"}]}]}]})";
    }
    return R"({"format":"template/1","root":{"name":"burst","components":[{"type":"RiZoda1_CoinEffMono"}],
        "children":[{"name":"eff_jinbi_baochu1","children":[{"name":"row","children":[)" +
           coins + "]}]}]}}";
}

struct Fish : RiZoda1_FishBase {
    Fish() : RiZoda1_FishBase(nullptr) {}
};

// Members are built in the order they are declared, so the engine host is up before the player
// nodes and before the constructor body creates any scene object.
struct Setup {
    engine::EngineHost host;
    RiZoda1_EffectManager* mgr = nullptr;
    std::vector<std::unique_ptr<RiZoda1_PlayerNode>> lockers;
    std::vector<Fish*> fish;
    RiZoda1_PlayerNode winner;
    int64_t drops = 0;

    Setup() {
        engine::log::setStderrEnabled(false);
        // The templates below name their components by type string, so the bindings for those
        // types are registered before anything is built from them.
        engine::registerRenderBindings();
        engine::registerUiBindings();
        engine::registerAnimBindings();
        engine::registerTweenBindings();
        registerRiZoda1EffectBindings();
        RiZoda1_GlobalData::strGamePath = "rz";
        auto root = parse(R"({"format":"template/1","root":{"name":"uieffect","children":[
            {"name":"Camera","components":[{"type":"Camera","orthographic":true,"orthographicSize":360}]},
            {"name":"GoldParent","children":[{"name":"world_pos"}]},{"name":"NumParent"},{"name":"BakkaParent"},
            {"name":"DialParent"},{"name":"PropParent"},{"name":"LockParent"},{"name":"LightingParent"},
            {"name":"SpeakParent","children":[{"name":"Clone","children":[{"name":"speak","active":false,
              "components":[{"type":"Image"}],
              "children":[{"name":"Text","rect":{"sizeDelta":[200,40]},"components":[{"type":"Label"}]}]}]}]}]}})");
        auto plain = parse(R"({"format":"template/1","root":{"name":"marker"}})");
        auto burst = parse(burstJson());
        auto label = parse(R"({"format":"template/1","root":{"name":"num","children":[
            {"name":"t","components":[{"type":"Label"}]}]}})");
        // Captures the four templates by value, so the shared pointers keep them alive after the
        // constructor returns. The hook and the "rz" game path are set before Instance() is
        // called, since the keys compared here start with that path. Any other key gets null.
        RiZoda1_AssetLoader::loadSync = [=](const std::string& key) -> engine::AssetPtr {
            if (key == "rz/game/ui/uieffect") return root;
            if (key == "rz/game/uieffect/prefab/baiozhi_suoding") return plain;
            if (key == "rz/game/effect/coin/eff_jinbi_baochu_1") return burst;
            if (key == "rz/game/effect/coin/gold_num") return label;
            return nullptr;
        };
        mgr = RiZoda1_EffectManager::Instance();
        for (int i = 0; i < kFollowed; ++i) {
            auto* go = engine::SceneObject::create("fish");
            auto* f = go->add<Fish>();
            f->m_iFishType = 1;
            f->m_pFishBodyInfo = engine::SceneObject::create("body", go->transform());
            // The fish stand in a row 10 units apart, from x = -250 for the first to x = 240 for
            // the last.
            f->m_pFishBodyInfo->transform()->setPosition({static_cast<float>(i * 10 - 250), 100, 0});
            fish.push_back(f);
            // Each node sits in its own unique_ptr, so the raw pointer given to ShowLock stays
            // good when the vector grows.
            lockers.push_back(std::make_unique<RiZoda1_PlayerNode>());
            mgr->ShowLock(lockers.back().get(), f, 0);
            mgr->ShowSpeak(f, "speech of fish " + std::to_string(i));
        }
        LogManager::getInst()->resetRates();
    }

    // One drawn frame: restart the drop if it has ended, move the fish, then run the effect tick
    // and the engine step, so that both work on positions that have just changed.
    void frame() {
        auto& busy = mgr->coinDrop->m_dicBakkaBusy[1];
        // The list is empty on the first frame too, so that frame starts the first drop. Later
        // frames start another only when the running one has left the list, and drops counts the
        // starts.
        if (busy.empty()) {
            ++drops;
            mgr->coinDrop->ShowBakkaGold(1, {0, 0, 0}, {0, -300, 0}, &winner, 1000, nullptr);
        }
        // The fish swim on, so markers and bubbles really move.
        for (Fish* f : fish) {
            engine::Transform* t = f->m_pFishBodyInfo->transform();
            t->setPosition(t->position() + engine::Vector3{0.5f, 0, 0});
        }
        mgr->Ut50Millic();
        host.step(0.033);
    }
};

// Kept to the end of the process: the scene goes down with it, not before
// the engine's own statics.
Setup& setup() {
    // Google Benchmark may call the benchmark function several times while it settles on an
    // iteration count. The local static builds the scene on the first call and returns the same
    // one afterwards, so the drop count and the fish positions carry over.
    static Setup* s = new Setup;
    return *s;
}

void BM_EffectFrame(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) s.frame();
    // Without all 50 markers and at least one drop the frame would do too little work and look
    // fast, so the run is reported as an error instead of a time.
    if (s.mgr->locker->m_listBusyLocks.size() != kFollowed || s.drops < 1) state.SkipWithError("effects not running");
    state.counters["drops"] = static_cast<double>(s.drops);
}
BENCHMARK(BM_EffectFrame);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // No unit is set at registration, so the time is in nanoseconds. A frame of 33 ms is 33e6
        // ns, so 330,000 ns comes out as 1 %.
        const double ns = r.real("BM_EffectFrame");
        std::printf("effect frame: %.0f ns\n", ns);
        bench::result("rizoda_effect_frame_share_of_33ms_frame", ns / 33e6 * 100.0, "%", "<=", 3);
    });
}
