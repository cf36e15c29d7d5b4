// The slot titles' jackpot counters and the Brak reel: one fixed step of five
// titles x five tiers x nine places, with all places rolling (the worst case)
// and with the units places alone (the steady state between carries), and one
// frame of a spinning reel. Reports each as a share of a 16.7 ms frame
// (target <= 1 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Report.h"

#include "Game_Logic/Brak/Brak_LogicRoller.h"
#include "Game_Logic/Brak/Brak_NumMain.h"
#include "Game_Logic/Grelb/Grelb_NumMain.h"
#include "Game_Logic/Olvo/Olvo_NumMain.h"
#include "Game_Logic/Quolvanth/Quolvanth_NumMain.h"
#include "Game_Logic/Tramvel/Tramvel_NumMain.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Two timings feed one report. The counter benchmark builds all the counters untimed, gathers
// every digit roller as a raw component pointer in one vector, and then times only direct
// onFixedStep calls over that vector. The reel benchmark does the same with onUpdate on a single
// hand-built reel. Neither loop steps the host, so engine scheduling and drawing stay out of the
// figures. main reads the times back by benchmark name, which ties its strings to the
// registrations.
constexpr double kFrameNs = 16.7e6;

// The whole subtree is built before the node is returned, so the places "1" to "9", their images
// and both commas are in place when a caller adds the counter component to it.
engine::SceneObject* counterNode(const std::string& name, engine::Transform* parent = nullptr) {
    auto* obj = engine::SceneObject::createWith<engine::RectTransform>(name, parent);
    for (int d = 1; d <= 9; ++d) {
        auto* p = engine::SceneObject::createWith<engine::RectTransform>(std::to_string(d), obj->transform());
        auto* img = engine::SceneObject::createWith<engine::RectTransform>("digit", p->transform());
        static_cast<engine::RectTransform*>(img->transform())->setSizeDelta({30, 50});
        img->add<engine::Image>();
    }
    engine::SceneObject::create("comma_b", obj->transform());
    engine::SceneObject::create("comma_a", obj->transform());
    return obj;
}

// The asset cache asks the device for its storage root.
void deviceSide() {
    const auto root = std::filesystem::temp_directory_path() / "bench_slot_titles";
    std::filesystem::create_directories(root);
    // The reset comes before current() is asked for the scripted side, so the class and its canned
    // result are defined on the platform the benchmark goes on to use. The sandbox and the Java
    // call both name the same directory.
    engine::Platform::reset().setSandbox(root.string());
    auto* side = engine::Platform::current().scripted();
    side->defineClass("com.plovik.base.AndroidApi");
    side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", root.string());
}

// Digit sprites named prefix + "0".."9" for every prefix given.
std::shared_ptr<SpriteAtlas> digits(std::initializer_list<const char*> prefixes) {
    auto atlas = std::make_shared<SpriteAtlas>("digits");
    for (const char* p : prefixes)
        for (int d = 0; d < 10; ++d)
            atlas->m_Sprites.push_back(
                std::make_shared<engine::Sprite>(p + std::to_string(d), nullptr, engine::AssetRect{0, 0, 30, 40}));
    // Sprites are stored prefix by prefix, digits in ascending order. The five Brak prefixes give
    // 50 sprites, from "grand_0" to "mini_9".
    return atlas;
}

// Every place of the counter rolling with steps owed, so all nine move.
bool g_allPlaces = true;

template <class Jp>
void rollAll(Jp* jp, std::vector<engine::Component*>& places) {
    // A nine-digit value, so each of the nine places made by counterNode has a digit of its own.
    jp->Init(987654321);
    jp->StartRoll();
    for (auto& r : jp->m_lstRollers) {
        // 1 << 30 is 1073741824 steps, far more than a timing loop gets through, so no place comes
        // to rest halfway and makes the average look cheaper.
        if (g_allPlaces) r->StartRoll(1 << 30);
        // Idle places are collected too, so both modes walk a vector of the same length and differ
        // only in the work done per place. The pointers are borrowed from m_lstRollers and hold
        // only while that list keeps its rollers.
        places.push_back(r.get());
    }
}

template <class Jp, class Main>
void titleTiers(std::vector<engine::Component*>& places) {
    for (int t = 0; t < 5; ++t) {
        Jp* jp = counterNode("jp")->add<Jp>();
        // The counter is registered under its tier before rollAll gives it a value and starts it.
        Main::getInstance()->AddJp(jp, t);
        rollAll(jp, places);
    }
}

void BM_JackpotCountersFixedStep(benchmark::State& state) {
    // Set before any counter is built, because rollAll reads the flag during set-up and not in the
    // timed loop.
    g_allPlaces = state.range(0) != 0;
    engine::EngineHost host;
    engine::Time::setFixedDeltaTime(0.02f);
    deviceSide();
    // Icons are loaded into each title's singleton before its counters are added. Brak alone gets
    // a separate digit set for each of its five tiers.
    Tramvel_NumMain::getInstance()->LoadNumIcon(digits({""}));
    Quolvanth_NumMain::getInstance()->LoadNumIcon(digits({""}));
    Brak_NumMain::getInstance()->LoadNumIcon(digits({"grand_", "super_", "major_", "minor_", "mini_"}));
    Grelb_NumMain::getInstance()->LoadNumIcon(digits({""}));
    std::vector<engine::Component*> places;
    titleTiers<Tramvel_NumJp, Tramvel_NumMain>(places);
    titleTiers<Quolvanth_NumJp, Quolvanth_NumMain>(places);
    titleTiers<Brak_NumJp, Brak_NumMain>(places);
    titleTiers<Grelb_NumJp, Grelb_NumMain>(places);
    auto* root = engine::SceneObject::create("olvo");
    for (int t = 0; t < 5; ++t) {
        // Olvo's AddJp is given a parent and a child name instead of a component, so the named
        // node has to exist under the root first. The counter is then fetched back through info().
        counterNode("jp" + std::to_string(t), root->transform());
        Olvo_NumMain::getInstance()->AddJp(t, 50, 200, root->transform(), "jp" + std::to_string(t), "", "");
        rollAll(Olvo_NumMain::getInstance()->info(t, "bench").pNumJp.get(), places);
    }
    for (auto _ : state) {
        // 5 titles x 5 tiers x 9 places make 225 calls per iteration.
        for (engine::Component* p : places) p->onFixedStep();
        benchmark::ClobberMemory();
    }
    state.counters["places"] = static_cast<double>(places.size());
    // Runs after the last use of places, since 45 of its pointers come from counters reached
    // through this singleton, and while the host still exists.
    Olvo_NumMain::getInstance()->ClearJp();
}
// The arguments become the name suffixes "/1" (all places) and "/0" (units only) that main looks
// up.
BENCHMARK(BM_JackpotCountersFixedStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_BrakReelFrame(benchmark::State& state) {
    engine::EngineHost host;
    auto* root = engine::SceneObject::createWith<engine::RectTransform>("reel");
    auto* reel = root->add<Brak_LogicRoller>();
    for (int k = 0; k < 5; ++k) {
        auto* item = engine::SceneObject::createWith<engine::RectTransform>("item", root->transform());
        auto* rt = static_cast<engine::RectTransform*>(item->transform());
        rt->setSizeDelta({100, 100});
        // Items sit at y = -100, 0, 100, 200 and 300, one item height apart. The spacing has to
        // agree with fItemHeight, and the number of items with iGridCount, both set below.
        rt->setAnchoredPosition({0, -100.0f + 100.0f * static_cast<float>(k)});
        reel->pItems.push_back(item);
    }
    reel->fItemHeight = 100;
    reel->iShowCount = 3;
    reel->iGridCount = 5;
    // At 1/60 s a frame this is 50 units, half an item height.
    reel->fNormalSpd = 3000;
    reel->iWillStopCount = 10;
    // A constant id and an empty setter keep random draws and item drawing out of the timing,
    // leaving the reel's own movement.
    reel->onRandItemData = [] { return engine::Value(int64_t{3}); };
    reel->onSetItemData = [](engine::SceneObject*, engine::Value) {};
    reel->startRoll();
    // One real 1/60 s frame passes before the loop, which then calls onUpdate without moving the
    // engine clock on.
    host.step(1.0 / 60);
    for (auto _ : state) {
        reel->onUpdate();
        benchmark::DoNotOptimize(reel->m_fMoveValue);
    }
}
BENCHMARK(BM_BrakReelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        // Times are registered in microseconds, so x 1000 gives the nanoseconds that kFrameNs is
        // in.
        const double all = r.real("BM_JackpotCountersFixedStep/1") * 1000.0;
        const double units = r.real("BM_JackpotCountersFixedStep/0") * 1000.0;
        const double reel = r.real("BM_BrakReelFrame") * 1000.0;
        std::printf("BM_BrakReelFrame: %.3f us per frame\n", reel / 1000.0);
        std::printf("BM_JackpotCountersFixedStep/0: %.2f us per fixed step, units places rolling; %.3f %% of a 16.7 ms "
                    "frame\n",
                    units / 1000.0, 100.0 * units / kFrameNs);
        std::printf("BM_JackpotCountersFixedStep/1: %.2f us per fixed step of %.0f places all rolling\n", all / 1000.0,
                    r.counter("BM_JackpotCountersFixedStep/1", "places"));
        bench::result("brak_reel_frame_share_of_16.7ms_frame", 100.0 * reel / kFrameNs, "%", "<=", 1);
        // The 1 % limit equals 167 us: 100 x 167000 / 16.7e6 = 1. One whole fixed step is charged
        // to one frame, although at 0.02 s a step a 16.7 ms frame needs only about 0.84 of one.
        // The units-only figure is printed above but not held to a limit.
        bench::result("jackpot_counters_all_rolling_share_of_16.7ms_frame", 100.0 * all / kFrameNs, "%", "<=", 1);
    });
}
