// The client: boots the engine headless and runs the frame loop on the real clock.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Base/HallBridgeHooks.h"
#include "Game_Logic/Base/HallDataHooks.h"
#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace {
std::atomic<bool> g_stop{false};
void onSignal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hallclient: the game-hall client (headless engine)"};
    double frameRate = 30.0;
    double duration = 0.0;
    int seed = 0;
    app.add_option("--frame-rate", frameRate, "Frames per second (0 = as fast as possible)")->check(CLI::NonNegativeNumber);
    app.add_option("--duration", duration, "Seconds to run before an orderly end (0 = until quit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", seed, "Seed of the engine's random source");
    CLI11_PARSE(app, argc, argv);

    engine::EngineHost host(engine::EngineHost::ClockKind::Real);
    engine::Random::initState(seed);
    // No Android side on the desktop: its classes answer with fixed values.
    if (auto* side = engine::Platform::current().scripted()) installDesktopPlatformSide(*side);
    installHallBridgeHooks();
    installHallDataHooks();
    // The hall's script surface and the relay scene "scene_reflect".
    registerHallBaseBindings();
    registerLobbyBindings();
    Lb_EventLog::installAsHallReporter();
    // Ctrl-C or a stop request ends the loop in order (quit hooks run).
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    engine::EngineHost::addPhaseHook(engine::Phase::FrameStart, "hallclient.stop", [&host] {
        if (g_stop) host.requestQuit();
    });
    ENGINE_LOG_INFO("hallclient: start (frame rate {}, duration {} s, seed {})", frameRate, duration, seed);
    host.run(frameRate, duration);
    ENGINE_LOG_INFO("hallclient: end after {} frames", engine::Time::frameCount());
    return 0;
}
