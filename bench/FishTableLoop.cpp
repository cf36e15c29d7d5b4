// The largest fishing game's table loop at 60 drawn frames a second against
// the table stand-in on loopback: the room flow up to the table login once,
// then per drawn frame the engine's frame (the game container's fixed steps:
// the demo toll gate spawning from its data, the shot, net and fish-shot
// containers, the collision pass) and the logic root's pump of its three
// sockets. The fish, gun, shot and net containers are the game's own, their
// bodies the demo bundle's, seen through cameras over the table's plane as
// in the main run; the player fires on his own. Ends with the CPU of one
// 50 ms logic frame as a share of its 50 ms (target: at most 5%) and the
// process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "PexaBase5/ServerConnector.h"
#include "Report.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/lua/LuaHost.h"
#include "src/Game_Logic/QARV/Game/FishLogic/SpawnDataFixtures.h"
#include "src/Game_Logic/QARV/Game/RoomFlow/RoomListing.h"
#include "operator/FishTableStandIn.h"
#include "operator/ProxyServers.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."  // run from the checkout
#endif

namespace {

constexpr double kDrawnFrame = 1.0 / 60.0;
constexpr double kLogicFrameMs = 50.0;

struct Table {
    engine::EngineHost host{engine::EngineHost::ClockKind::Manual};
    std::unique_ptr<engine::lua::LuaHost> lua = engine::lua::LuaHost::create();
    localop::ConnectProxy proxy;
    localop::LocalCentre centre{{57, 1}};
    localop::FishTableStandIn table;

    engine::BuiltinResources bodies{std::string(HALL_SOURCE_DIR) + "/content/bundles"};

    explicit Table(localop::FishSpawnTrace trace) : table(std::move(trace)) {}

    void frame() {
        host.step(kDrawnFrame);
        if (QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst()) logic->LoopLogic();
    }

    bool start() {
        // The desktop's answers for the device's classes, as in the main run.
        if (auto* side = engine::Platform::current().scripted()) installDesktopPlatformSide(*side);
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        registerQARVBindings();
        QARV_GlobalData::Reset();
        QARV_GlobalMethod::InitBy("torvekby1", 57);
        AppInfo::iGameId = 57;
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "bench";
        lua->init(false);
        lua->doString("loading_progress = { utProgress = function() end }\n"
                      "torvekby1_gamemsg = { handleMsg = function() end, handleMainMsg = function() end }");
        QARV_LuaCall::setLuaSvr(lua.get());
        auto& s = QARV_GameContain::s_services;
        s = {};
        // A body's template stands in its bundle's folder: "<key>/<name>.tpl.json".
        s.loadAsset = [this](const std::string& key) -> std::shared_ptr<engine::Asset> {
            const size_t slash = key.rfind('/');
            return bodies.load(key + "/" + key.substr(slash == std::string::npos ? 0 : slash + 1));
        };
        QARV_TableLoading::s_steps = {};
        QARV_TableLoading::s_steps.loadText = [](const std::string&) { return std::optional<std::string>{}; };
        QARV_TableLoading::UseTableSubsystems();
        QARV_ShotWorld::InstallDefaults();
        QARV_FishUdpLogic::s_startContainer = &QARV_TableLoading::Start;
        if (!cameras()) return false;

        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn");
        qarv_spawnasset::s_loader = [](const std::string& path, std::function<void(engine::AssetPtr)> done) {
            done(engine::BuiltinResources::main().load(path));
        };
        spawnfixtures::clearAllTables();
        QARV_FishTrackUtil::LoadAllTrackData();
        QARV_FishScriptUtil::LoadAllScriptData();
        QARV_FishRandSwatchUtil::LoadAllRandSwatchData(1);
        QARV_FishTollGateUtil::LoadAllTollGateData();
        QARV_FishLineupUtil::LoadAllFishLieupData(1);

        roomflow::listRoom(centre, proxy.port());
        table.announceIn(centre, 1001);
        QARV_GlobalMethod::SetFishGameState(1);
        QARV_FishMainLogic* logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
        if (!logic->LoginGame(1)) return false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            frame();
            if (QARV_GameContain* c = QARV_GameContain::Instance(); c && c->m_bStart) {
                for (int32_t seat = 0; seat < 4; ++seat)
                    if (QARV_PlayerNode* node = logic->getPlayerNodeByServerIndex(seat); node && node->IsSelf())
                        node->SetAutoFireTimes(-1);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The main run's eyes: the table scene's roots but its runner (which
    // would start the game's own Lua state and session).
    static bool cameras() {
        const std::string file = std::string(HALL_SOURCE_DIR) + "/content/bundles/torvekby1/scenes/torvekby1_game.scene.json";
        std::ifstream in(file, std::ios::binary);
        engine::Json doc = engine::Json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("roots")) return false;
        auto& roots = doc["roots"];
        for (auto it = roots.begin(); it != roots.end();)
            it = it->value("name", "") == "runner" ? roots.erase(it) : it + 1;
        const std::string text = doc.dump();
        std::string error;
        const auto scene = engine::Template::parse(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
        engine::registerRenderBindings();
        if (!scene || engine::instantiateRoots(*scene, nullptr, error, {}).empty()) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            return false;
        }
        const auto camera = [](const char* path) {
            engine::SceneObject* o = engine::SceneObject::find(path);
            return o ? o->get<engine::Camera>() : nullptr;
        };
        QARV_GlobalData::values.uiCamera = camera("uiroot/camera");
        QARV_GlobalData::values.uiMainCamera = camera("MainCamera");
        return QARV_GlobalData::values.uiCamera && QARV_GlobalData::values.uiMainCamera;
    }

    ~Table() {
        QARV_FishMainLogic::Close();
        if (QARV_TableLoading::Current()) QARV_TableLoading::Close();
        QARV_LuaCall::Close();
        qarv_spawnasset::s_loader = nullptr;
        spawnfixtures::clearAllTables();
        roomflow::forgetTable();
        roomflow::forgetPlayer();
    }
};

void BM_TableLoop(benchmark::State& state) {
    engine::log::setMinimumLevel(engine::log::Level::Error);
    auto trace = localop::FishSpawnTrace::read(localop::FishSpawnTrace::demoPath(std::string(HALL_SOURCE_DIR) +
                                                                                        "/content"));
    if (!trace) {
        state.SkipWithError("no spawning trace");
        return;
    }
    Table t(std::move(*trace));
    if (!t.start()) {
        state.SkipWithError("the table did not start");
        return;
    }
    QARV_GameContain* c = QARV_GameContain::Instance();
    auto* gate = dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get());
    const int32_t first = gate ? gate->GetNowTollGateFrameIndex() : 0;
    for (auto _ : state) t.frame();
    const int32_t frames = gate ? gate->GetNowTollGateFrameIndex() - first : 0;
    state.counters["logic_frames"] = frames;
}
BENCHMARK(BM_TableLoop)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const double drawnUs = r.cpu("BM_TableLoop");
        // Three drawn frames at 60 a second carry one 50 ms logic frame.
        const double perLogicMs = drawnUs * (kLogicFrameMs / (kDrawnFrame * 1000.0)) / 1000.0;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("logic frames run: %.0f of 3600 drawn frames\n", r.counter("BM_TableLoop", "logic_frames"));
        std::printf("peak resident memory: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
        std::printf("CPU per 50 ms logic frame: %.3f ms\n", perLogicMs);
        bench::result("fish_table_loop_cpu_share_of_50ms_frame", 100.0 * perLogicMs / kLogicFrameMs, "%", "<=", 5);
    });
}
