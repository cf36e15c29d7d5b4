// The two fishing games' table loops at 60 drawn frames a second with their
// real containers on the demo stages of content/bundles/by and
// content/bundles/rizoda1 (the stages the operator's tables run): the game
// container's loading of the demo data,
// then per drawn frame the engine's frame, whose fixed steps run the 50 ms
// logic frames (the stage spawning from its data, the fish, shot, net and
// gun containers, the collision pass). Each table is kept at 1,000 fish
// (more of the kinds and tracks the stage made), 200 shots and 50 nets of
// the other seats, and measured once it holds them. Ends with each table's
// logic frames, mean, p99 and worst (target: the worst at most 5 ms, a
// tenth of the frame), and the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Data/By_DataLoad.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/ShellBindings.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_NetContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_ShotContain.h"
#include "Game_Logic/By/Weapons/By_NetBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetContain.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotContain.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/KeySaver/KeyStoreFile.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "Report.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/anim/Bindings.h"
#include "engine/assets/BundlePacker.h"
#include "engine/audio/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/physics/Bindings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Bindings.h"
#include "support/TempDir.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."  // run from the checkout
#endif

namespace {

constexpr double kDrawnFrame = 1.0 / 60.0;
constexpr double kLogicFrame = 0.050;

constexpr size_t kFish = 1000, kShots = 200, kNets = 50;

// The logic frames' own times, as the game container reports them.
struct FrameTimes {
    int64_t spawns = 0;
    bench::Samples seconds;
    // SLOW_MS=<ms> prints each slower frame's window on the monotonic clock
    // to stderr, for `perf record -k CLOCK_MONOTONIC` and `perf script --time`.
    void took(double s) {
        seconds.add(s);
        static const double slow = std::getenv("SLOW_MS") ? std::atof(std::getenv("SLOW_MS")) / 1000.0 : 1e9;
        if (s > slow) {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const double now = double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
            std::fprintf(stderr, "SLOW %.6f,%.6f %.3f ms\n", now - s, now, s * 1000);
        }
    }
    int64_t frames() const { return int64_t(seconds.size()); }
};

// Ids far above the stage's own, so that no top-up meets a stage fish.
constexpr int32_t kTopUpIds = 5000000;

}  // namespace

namespace bench_load {

// Keeps a table at the measured load: more fish of the kinds and tracks the
// stage made, and shots and nets of the other seats, at places `place(n, salt)`.
struct Load {
    int32_t nextId = kTopUpIds;
    int64_t made = 0;

    template <class Shots, class Nets, class Game, class Fish, class Origin, class NetType, class Place>
    void topUp(Game& game, const std::vector<Fish*>& fish, Origin origin, NetType netType, Place place) {
        // Fish still waiting for their bodies count as on the board already.
        size_t waiting = 0;
        if constexpr (requires { game.PendingFishCount(); }) waiting = game.PendingFishCount();
        for (size_t n = fish.size() + waiting, i = 0; n < kFish && !fish.empty(); ++n, ++i) {
            const auto* like = fish[i % fish.size()];
            auto rec = game.GetIdleFishGeneral();
            rec->iFishType = like->m_iFishType;
            rec->iTrackID = like->m_iTrackID;
            rec->iMainID = nextId++;
            // Somewhere in the first half of the copied fish's track: a start
            // past its end is a fish that has already swum off (the stage's
            // short tracks are a few dozen frames), gone in the frame it came.
            const int32_t span = std::clamp(like->m_iExistFrames / 2, 1, 200);
            rec->iNowFrameIndex = int32_t(n * 7 % size_t(span));
            game.AddFishGeneral(rec, origin);
        }
        if (auto* shots = dynamic_cast<Shots*>(game.m_shotContain.get()))
            for (size_t n = shots->m_listShots.size(); n < kShots; ++n, ++made) {
                auto r = game.GetIdleShotGeneral();
                r->iPos = 1 + int32_t(made % 3);
                r->iShotID = int32_t(made % 249) + 1;
                r->position = place(made, 53);
                r->fAngle = float(made * 71 % 360);
                game.AddShotGeneral(r);
            }
        if (auto* nets = dynamic_cast<Nets*>(game.m_netContain.get()))
            for (size_t n = nets->m_lisNets.size(); n < kNets; ++n, ++made) {
                auto r = game.GetIdleNetGeneral();
                r->iPos = 1 + int32_t(made % 3);
                r->netType = netType;
                r->position = place(made, 37);
                game.AddNetGeneral(r);
            }
    }
    template <class Shots, class Game>
    static size_t shots(Game* game) {
        auto* s = game ? dynamic_cast<Shots*>(game->m_shotContain.get()) : nullptr;
        return s ? s->m_listShots.size() : 0;
    }
    template <class Nets, class Game>
    static size_t nets(Game* game) {
        auto* s = game ? dynamic_cast<Nets*>(game->m_netContain.get()) : nullptr;
        return s ? s->m_lisNets.size() : 0;
    }
};

}  // namespace bench_load

namespace {

// A table scene's camera, orthographic, seeing halfHeight units above and below its middle.
void tableCamera(const char* name, engine::SceneObject* parent, engine::Vector3 at, engine::Vector3 turn,
                 float halfHeight) {
    auto* cam = engine::SceneObject::create(name, parent->transform())->add<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = halfHeight;
    cam->transform()->setPosition(at);
    cam->transform()->setLocalEulerAngles(turn);
}

// The first game's board cameras look down on it, as its table scene has them.
void boardCamera(const char* name, engine::SceneObject* parent) {
    tableCamera(name, parent, {0, 10, 0}, {90, 0, 0}, 3.6f);
}

// What a table needs around it: a sandbox of its own, the device's fixed
// answers, the game's bundles packed from their sources where the lobby's
// download puts them, a script state for the loading's progress calls.
struct Device {
    testsupport::TempDir sandbox{"bench_fish"};
    std::unique_ptr<engine::lua::LuaHost> lua = engine::lua::LuaHost::create();

    Device() {
        engine::Platform& p = engine::Platform::reset();
        p.setSandbox(sandbox.path());
        // The hall's flags file follows the sandbox, not an earlier table's.
        Utilities::KeySaver::store().unload();
        installDesktopPlatformSide(*p.scripted());
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/bundles");
        // The containers pace their logic frames by the wall clock.
        engine::WallClock::setFollowFixedSteps(true);
        lua->init(false);
    }
    // Packs content/bundles/<folder> below the asset root; false (with why) when it cannot.
    bool pack(const std::string& folder, std::string* why) {
        engine::pack::Options options;
        options.head = &AbHeadRule::makeHead;
        return engine::pack::packFolder(std::string(HALL_SOURCE_DIR) + "/content/bundles", folder,
                                        AssetLoader::AssetBundlePath(), options, *why)
            .has_value();
    }
    ~Device() {
        engine::WallClock::setFollowFixedSteps(false);
        engine::WallClock::useSystem();
    }
};

// The engine's component kinds, as the client registers them.
void registerEngineKinds() {
    engine::registerUiBindings();
    engine::registerAnimBindings();
    engine::registerPhysicsBindings();
    engine::registerTweenBindings();
    engine::registerAudioBindings();
}

// Steps the table's loading until its callback or its failure; the failure's text, empty when loaded.
template <class Failed>
std::string loadTable(engine::EngineHost& host, const bool& loaded, Failed failed) {
    for (int i = 0; i < 600 && !loaded && failed().empty(); ++i) host.step(kDrawnFrame);
    if (loaded) return {};
    return failed().empty() ? "the table did not load" : failed();
}

struct ByTable {
    engine::EngineHost host{engine::EngineHost::ClockKind::Manual};
    Device device;
    FrameTimes times;
    std::string failure;

    bool start() {
        device.lua->doString(
            "loading_progress = { utProgress = function() end }\n"
            "by_gamemsg = { handleMsg = function() return false end, handleMainMsg = function() end }");
        By_LuaCall::setLuaSvr(device.lua.get());
        if (!device.pack("by", &failure)) return false;
        AssetCache::Instance();
        registerEngineKinds();
        registerByBindings();
        AppInfo::iGameId = 550;
        // The table's parts as the game's loader wires them: without them the
        // table has no shot, net or collision containers and the load holds
        // fish only.
        By_GlobalData::InstallGameHooks();
        By_GlobalData::selectedRoomType = 1;
        engine::SceneObject* cams = engine::SceneObject::create("cameras");
        boardCamera("FishMainCamera", cams);
        boardCamera("FishGunCamera", cams);
        By_GameContain::s_services.onLogicFrame = [this](double seconds) { times.took(seconds); };
        By_GameContain::s_services.onSpawn = [this](int32_t, int32_t, int32_t) { ++times.spawns; };
        By_FishMainLogic* main = By_FishMainLogic::sharedInst();
        By_GameContain* game = By_GameContain::create(main, nullptr);
        bool loaded = false;
        game->Initialize([&loaded] { loaded = true; });
        failure = loadTable(host, loaded, [] { return By_DataLoad::lastFailure; });
        if (!failure.empty()) return false;
        if (!game->GameStart()) {
            failure = "the table did not start";
            return false;
        }
        // Where the demo table's login puts a client joining at its opening.
        game->m_fishTollGate->SetNowTollGateInfo(1, 1, 1, 0, {}, {}, {});
        times = {};
        return true;
    }

    size_t fishLiving() const {
        By_GameContain* game = By_GameContain::Instance();
        return game && game->m_fishContain ? game->m_fishContain->m_lisFishs.size() : 0;
    }

    // The load the table is measured with; queued for the next logic frame.
    bench_load::Load load;
    void topUp() {
        By_GameContain* game = By_GameContain::Instance();
        if (game && game->m_fishContain)
            load.topUp<By_ShotContain, By_NetContain>(*game, game->m_fishContain->m_lisFishs, By_GeneralType::SPECIAL, By_NetBase::NET_NORMAL,
                                                       [](int64_t n, int salt) {  // the board below its camera
                                                           return engine::Vector3{float(n * salt % 100) / 25.0f - 2.0f, 0,
                                                                                  float(n * (salt / 2) % 60) / 25.0f - 1.2f};
                                                       });
    }
    size_t shotsLiving() const { return bench_load::Load::shots<By_ShotContain>(By_GameContain::Instance()); }
    size_t netsLiving() const { return bench_load::Load::nets<By_NetContain>(By_GameContain::Instance()); }

    ~ByTable() {
        By_GameContain::Close();
        By_FishMainLogic::Close();
        By_GameContain::s_services = {};
        By_DataHooks::ResetAll();
        By_AssetLoader::Close();
        By_LuaCall::Close();
    }
};

// Runs a started table for the benchmark's drawn frames and reports its logic frames.
template <class Table>
void tableLoop(benchmark::State& state) {
    engine::log::setMinimumLevel(engine::log::Level::Error);
    Table t;
    if (!t.start()) {
        state.SkipWithError(t.failure.c_str());
        return;
    }
    // Filled before the clock starts: the stage's first fish, then the load.
    int64_t lastFrame = -1;
    auto step = [&] {
        // Topped up once per logic frame, after the container took what was queued.
        if (t.times.frames() != lastFrame) {
            lastFrame = t.times.frames();
            t.topUp();
        }
        t.host.step(kDrawnFrame);
    };
    for (int i = 0; i < 1200 && (t.fishLiving() < kFish || t.shotsLiving() < kShots * 9 / 10); ++i) step();
    t.times.seconds.clear();
    lastFrame = -1;
    double fish = 0, shots = 0, nets = 0;  // summed over the drawn frames
    for (auto _ : state) {
        step();
        fish += double(t.fishLiving());
        shots += double(t.shotsLiving());
        nets += double(t.netsLiving());
    }
    // A stage that made nothing measured an empty board.
    if (t.times.spawns == 0) {
        state.SkipWithError("the demo stage made no fish");
        return;
    }
    state.counters["logic_frames"] = double(t.times.frames());
    state.counters["spawns"] = double(t.times.spawns);
    const double drawn = double(state.iterations());
    state.counters["fish"] = fish / drawn;
    state.counters["shots"] = shots / drawn;
    state.counters["nets"] = nets / drawn;
    t.times.seconds.count(state);
}

void BM_ByTableLoop(benchmark::State& state) { tableLoop<ByTable>(state); }
// One minute of the table: 3,600 drawn frames, 1,200 logic frames.
BENCHMARK(BM_ByTableLoop)->Unit(benchmark::kMicrosecond)->Iterations(3600);

struct RizodaTable {
    engine::EngineHost host{engine::EngineHost::ClockKind::Manual};
    Device device;
    FrameTimes times;
    std::string failure, missing;

    bool start() {
        device.lua->doString("loading_progress = { utProgress = function() end }");
        RiZoda1_LuaCall::setLuaSvr(device.lua.get());
        if (!device.pack("rizoda1", &failure)) return false;
        AssetCache::Instance();
        registerEngineKinds();
        registerRiZoda1ShellBindings();
        AppInfo::iGameId = 56;
        RiZoda1_GlobalData::EnterFromHall(56, "rizoda1");
        RiZoda1_GlobalData::selectedRoomType = 1;
        engine::SceneObject* cams = engine::SceneObject::create("cameras");
        // As the second game's play scene has them: the fish's sea faces the
        // screen, four units a pixel; the guns' table lies flat below its camera.
        for (const char* name : {"FishMainCamera", "FishThreeCamera"})
            tableCamera(name, cams, {0, 0, -100}, {0, 0, 0}, 1440);
        tableCamera("FishGunCamera", cams, {0, 0, 0}, {90, 0, 0}, 15);
        auto& services = RiZoda1_GameContain::s_services;
        services.onLogicFrame = [this](double seconds) { times.took(seconds); };
        services.onSpawn = [this](int32_t, int32_t, int32_t) { ++times.spawns; };
        services.onDataMissing = [this](const std::string& what) {
            if (missing.empty()) missing = "spawn data not loaded: " + what;
        };
        RiZoda1_GameContain* game = RiZoda1_GameContain::create(RiZoda1_FishMainLogic::sharedInst(), nullptr);
        bool loaded = false;
        game->Initialize([&loaded] { loaded = true; });
        failure = loadTable(host, loaded, [this] { return missing; });
        if (!failure.empty()) return false;
        if (!game->GameStart()) {
            failure = "the table did not start";
            return false;
        }
        // Where the demo table's login puts a client joining at its opening.
        auto* gate = dynamic_cast<RiZoda1_FishTollGate*>(game->m_fishTollGate.get());
        if (!gate) {
            failure = "the table has no stage";
            return false;
        }
        gate->SetNowTollGateInfo(1, 1, 1, 0, {}, {}, {});
        times = {};
        return true;
    }

    size_t fishLiving() const {
        RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
        return game && game->m_fishContain ? game->m_fishContain->Fishs().size() : 0;
    }

    // The load the table is measured with; queued for the next logic frame.
    bench_load::Load load;
    void topUp() {
        RiZoda1_GameContain* game = RiZoda1_GameContain::Instance();
        if (game && game->m_fishContain)
            load.topUp<RiZoda1_ShotContain, RiZoda1_NetContain>(
                *game, game->m_fishContain->Fishs(), RiZoda1_FishGeneralType::SPECIAL, RiZoda1_NetClassType::NET_NORMAL,
                [](int64_t n, int salt) {  // screen pixels
                    return engine::Vector3{float(n * salt % 1100 + 50), float(n * (salt / 2) % 300 + 20), 0};
                });
    }
    size_t shotsLiving() const { return bench_load::Load::shots<RiZoda1_ShotContain>(RiZoda1_GameContain::Instance()); }
    size_t netsLiving() const { return bench_load::Load::nets<RiZoda1_NetContain>(RiZoda1_GameContain::Instance()); }

    ~RizodaTable() {
        RiZoda1_GameContain::Close();
        RiZoda1_FishMainLogic::Close();
        RiZoda1_GameContain::s_services.onLogicFrame = {};
        RiZoda1_GameContain::s_services.onSpawn = {};
        RiZoda1_GameContain::s_services.onDataMissing = {};
        RiZoda1_AssetLoader::Close();
        RiZoda1_LuaCall::Close();
    }
};

void BM_RizodaTableLoop(benchmark::State& state) { tableLoop<RizodaTable>(state); }
BENCHMARK(BM_RizodaTableLoop)->Unit(benchmark::kMicrosecond)->Iterations(3600);

void printTable(const bench::Report& r, const char* name, const char* title) {
    const double frames = r.counter(name, "logic_frames");
    if (!(frames > 0)) {  // also NaN: not run
        std::printf("%s: not run\n", title);
        return;
    }
    // The drawn frames' CPU over the logic frames they carried.
    const double perLogicMs = r.cpu(name) * 3600.0 / frames / 1000.0;
    std::printf("%s: %.0f logic frames, %.0f spawns; on average %.0f fish, %.0f shots, %.0f nets\n", title, frames,
                r.counter(name, "spawns"), r.counter(name, "fish"), r.counter(name, "shots"), r.counter(name, "nets"));
    std::printf("%s: logic frame mean %.3f ms, p99 %.3f ms, worst %.3f ms; "
                "CPU per logic frame with the drawn frames between %.3f ms\n",
                title, r.counter(name, "mean_ms"), r.counter(name, "p99_ms"), r.counter(name, "worst_ms"), perLogicMs);
}

void resultOf(const bench::Report& r, const char* name, const char* result) {
    bench::result(result, r.counter(name, "worst_ms"), "ms", "<=", 5);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        printTable(r, "BM_ByTableLoop", "first fishing table (550)");
        printTable(r, "BM_RizodaTableLoop", "second fishing table (56)");
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident memory: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
        resultOf(r, "BM_ByTableLoop", "first_fish_table_worst_logic_frame");
        resultOf(r, "BM_RizodaTableLoop", "second_fish_table_worst_logic_frame");
    });
}
