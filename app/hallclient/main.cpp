// The client: boots the engine headless, points it at an operator (by default
// an embedded local one on loopback), takes the road from the login through
// the lobby into each game asked for and back, and runs the frame loop on the
// real or the stepped clock, logging one line per step and a summary at the end.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/Login/Bindings.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/NewAdd/Bindings.h"
#include "Game_Logic/By/ShellBindings.h"
#include "Game_Logic/Qelt/Bindings.h"
#include "Game_Logic/Jewel/Bindings.h"
#include "Game_Logic/DMOQ/Bindings.h"
#include "Game_Logic/BJack/Bindings.h"
#include "Game_Logic/Pk5/Bindings.h"
#include "Game_Logic/Roulette/Bindings.h"
#include "Game_Logic/Qelt/Qelt_Loader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/Bindings.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "Game_Logic/SlotBase/Bindings.h"
#include "Game_Logic/SlotBaseOld/Bindings.h"
#include "Game_Logic/Zupp/Bindings.h"
#include "Game_Logic/Prindlewix/Bindings.h"
#include "Game_Logic/Vokt/Bindings.h"
#include "Game_Logic/Crimb/Bindings.h"
#include "Game_Logic/Duko/Bindings.h"
#include "Game_Logic/Vyq/Bindings.h"
#include "Game_Logic/Zelu/Bindings.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/PlatformApi/PlatformDesktopSide.h"
#include "PexaBase5/Video/Bindings.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/ZipFileHelper.h"
#include "GameRoad.h"
#include "GameRoads.h"
#include "LoginRoad.h"
#include "ErrorReports.h"
#include "Road.h"
#include "RunReport.h"
#include "SlotTitleBindings.h"
#include "ChatRoad.h"
#include "LobbyTourRoad.h"
#include "ServicesRoad.h"
#include "TopUpRoad.h"
#include "Trace.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "operator/CardTableOperators.h"
#include "operator/FishTableStandIn.h"
#include "operator/LoopbackOperator.h"
#include "operator/SessionFaults.h"

#ifndef HALL_SOURCE_DIR
#define HALL_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

// The table games' operator answers a round with a pocket or a card that does not exist.
constexpr const char* kBadResult = "bad-result";
// The older slot title's operator never answers its second spin.
constexpr const char* kLostResult = "lost-result";
// The jackpot slot title's operator pays one more than the board on its third spin.
constexpr const char* kWrongPayout = "wrong-payout";
// The slot titles' operator stops none of their scenario's spins on a feature.
constexpr const char* kWithheldFeature = "withheld-feature";
// The fishing table's ports lead nowhere; the table refuses the login.
constexpr const char* kTablePortRefused = "table-port-refused";
constexpr const char* kTableLoginRefused = "table-login-refused";
// The version the embedded operator gives its packs.
constexpr int kContentVersion = 1;
constexpr const char* kDefaultUserToken = "demo-user-token";
// Where the stepped clock's wall time starts: 2026-01-01 00:00:00 UTC.
constexpr int64_t kSteppedEpochUnixMs = 1'767'225'600'000;
std::atomic<bool> g_stop{false};
void onSignal(int) { g_stop = true; }

struct Options {
    double frameRate = 30.0;
    double duration = 3.0;
    int seed = 0;
    std::string dataDir;
    std::string operatorUrl;
    std::string contentDir = std::string(HALL_SOURCE_DIR) + "/content";
    std::string logLevel = "info";
    double stepTimeout = 10.0;  // longest wait of one step on the operator
    double play = 3.0;          // seconds of play at each table
    double idle = 0;            // seconds each table then idles, its CPU in the summary
    int spins = 20;             // spins of a slot title
    std::string games = "all";  // "all" or ids: the games entered, in order
    std::string clock = "real";
    std::string tracePath;      // the games' message trace
    std::string operatorFault;  // one step the embedded operator gets wrong
    int faultGame = -1;         // the game whose servers get it wrong; -1: every game
    bool lobbyOnly = false;     // the cold start alone: no game
};

// "game 42", "games 56, 550"; "every game" for none.
std::string gamesText(const std::vector<int32_t>& ids) {
    if (ids.empty()) return "every game";
    return (ids.size() == 1 ? "game " : "games ") + road::joinedIds(ids);
}

// The operator faults, one a line, with the games each applies to, for --help.
std::string operatorFaultList() {
    std::string out = "Operator faults (--operator-fault NAME; --fault-game ID keeps it to one game):\n";
    for (const auto& fault : localop::operatorFaults())
        out += fmt::format("  {:<20} {}: {}\n", fault.name, gamesText(fault.games), fault.what);
    return out;
}

std::string faultNameList() {
    std::string out;
    for (const auto& fault : localop::operatorFaults()) out += (out.empty() ? "" : ", ") + fault.name;
    return out;
}

// Why the fault cannot be injected into the games played; empty when it can.
std::string faultRefusal(const Options& o, const std::vector<int32_t>& games) {
    const bool played = std::find(games.begin(), games.end(), o.faultGame) != games.end();
    if (o.operatorFault.empty())
        return o.faultGame >= 0 ? "--fault-game needs an --operator-fault" : std::string();
    if (!o.operatorUrl.empty()) return "--operator-fault needs the embedded operator (it cannot be used with --operator)";
    if (o.faultGame >= 0 && !played)
        return fmt::format("--fault-game {} is not among the games played ({})", o.faultGame, road::joinedIds(games));
    const localop::OperatorFault* fault = localop::operatorFaultNamed(o.operatorFault);
    if (!fault) return "no operator fault \"" + o.operatorFault + "\" (faults: " + faultNameList() + ")";
    const std::vector<int32_t> targets = o.faultGame >= 0 ? std::vector<int32_t>{o.faultGame} : games;
    if (std::any_of(targets.begin(), targets.end(), [fault](int32_t id) { return fault->appliesTo(id); })) return {};
    return fmt::format("--operator-fault {} applies to {} only, not to {}", fault->name, gamesText(fault->games),
                       gamesText(targets));
}

std::string freshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "hallclient-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

engine::log::Level levelFromName(const std::string& name) {
    if (name == "warning") return engine::log::Level::Warning;
    if (name == "error") return engine::log::Level::Error;
    return engine::log::Level::Info;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hallclient: the game-hall client (headless engine) against an operator"};
    Options o;
    app.add_option("--duration", o.duration, "Seconds of frames before an orderly exit (0 = until interrupted)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--frame-rate", o.frameRate,
                   "Frames per second (0 = as fast as possible); with --clock stepped, also the step")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--seed", o.seed, "Seed of the engine's random source")->capture_default_str();
    app.add_option("--data", o.dataDir, "Data folder (default: a fresh temporary folder, removed at exit)");
    app.add_option("--operator", o.operatorUrl,
                   "Base URL of an operator to use instead of the embedded local one (e.g. http://127.0.0.1:8080)");
    app.add_option("--content", o.contentDir, "Content folder the embedded operator serves")->capture_default_str();
    app.add_option("--log-level", o.logLevel, "Lowest engine log level shown: info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}))
        ->capture_default_str();
    app.add_option("--step-timeout", o.stepTimeout, "Seconds one step may wait for the operator before it fails")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--play", o.play,
                   "Seconds of play at each table before returning to the lobby (30 or more lets the keep-alive go out; "
                   "without it, a table whose operator plays a tour plays it whole)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--idle", o.idle,
                   "Seconds each table then idles, the player doing nothing; the summary gives the CPU they took")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--spins", o.spins, "Spins a slot title plays before it returns to the lobby")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--game", o.games,
                   "Games entered from the lobby, in order: ids separated by commas (901,57), or all: every game "
                   "with a road whose content is present and which the lobby lists (roads: " +
                       road::joinedIds(road::GameRoads::ids()) + ")")
        ->check([](const std::string& text) {
            std::string why;
            auto choice = road::parseGames(text, &why);
            if (choice && !road::chosenGames(*choice, {}, &why)) choice.reset();
            return choice ? std::string() : why;
        })
        ->capture_default_str();
    app.add_option("--clock", o.clock,
                   "real: frames move time by the wall; stepped: each frame moves it by 1/frame-rate, and the "
                   "embedded operator's answers wait for the frame, so runs with the same --seed repeat a game's trace")
        ->check(CLI::IsMember({"real", "stepped"}))
        ->capture_default_str();
    app.add_option("--trace", o.tracePath,
                   "Write each game's messages to this file: frame since the game's first, game, way, type, hex");
    app.add_option("--fault-game", o.faultGame,
                   "The game whose servers get --operator-fault wrong (default: every game played it applies to)");
    app.add_option("--operator-fault", o.operatorFault,
                   "Make the embedded operator get one step wrong, to see the client fail it (the faults are "
                   "listed below)")
        ->check([](const std::string& name) {
            return localop::operatorFaultNamed(name) ? std::string()
                                                     : "no operator fault \"" + name + "\" (faults: " +
                                                           faultNameList() + ")";
        });
    app.add_flag("--lobby-only", o.lobbyOnly, "Stay in the lobby: the cold start alone, no game");
    app.footer(operatorFaultList() +
               "\nExamples:\n"
               "  hallclient                                   every game, 3 s of play each, then 3 s of lobby\n"
               "  hallclient --game 901,57 --clock stepped --seed 7 --trace run.txt\n"
               "                                               the demo table and the largest fishing game, stepped,\n"
               "                                               their messages written to run.txt\n"
               "  hallclient --game 901 --operator-fault sitdown-refused\n"
               "                                               the demo table's sit-down is refused: the run fails\n"
               "                                               at that step, naming the fault\n");
    // "all" on the embedded operator: the games whose content it has.
    std::function<bool(const std::string&)> present;
    std::vector<int32_t> games;
    std::string why;
    try {
        app.parse(argc, argv);
        if (o.clock == "stepped" && o.frameRate <= 0)
            throw CLI::ValidationError("--clock", "stepped needs a --frame-rate above 0");
        if (o.operatorUrl.empty())
            present = [&o](const std::string& folder) {
                return fs::is_directory(fs::path(o.contentDir) / "bundles" / folder);
            };
        games = road::chosenGames(*road::parseGames(o.games, &why), present, &why).value_or(std::vector<int32_t>{});
        // A fault the games played have no step for would pass unseen: refused before anything runs.
        if (auto refused = faultRefusal(o, games); !refused.empty())
            throw CLI::ValidationError("--operator-fault", refused);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    const bool stepped = o.clock == "stepped";
    // The user's token the embedded operator's hall hands out and its tables
    // expect. From the environment, so it shows in no process list; never logged.
    const char* token = std::getenv("HALL_USER_TOKEN");
    localop::setFishUserToken(token && *token ? token : kDefaultUserToken);
    const auto choice = road::parseGames(o.games, &why);
    const localop::OperatorFault* injected = localop::operatorFaultNamed(o.operatorFault);

    RunReport report;
    engine::log::setMinimumLevel(levelFromName(o.logLevel));

    const bool ownData = o.dataDir.empty();
    if (ownData) o.dataDir = freshDataDir();
    std::error_code ec;
    std::unique_ptr<localop::LoopbackOperator> local;
    // A failed step ends the run; a data folder made for it goes too.
    auto fail = [&](const std::string& step, const std::string& why) {
        report.failed(step, why);
        report.summary(engine::Time::frameCount());
        local.reset();
        // An extraction still writing into the folder is stopped and waited for first.
        ZipFileHelper::cancelAll();
        if (ownData && !o.dataDir.empty()) fs::remove_all(o.dataDir, ec);
        return report.exitCode();
    };
    if (o.dataDir.empty() || (fs::create_directories(o.dataDir, ec), ec))
        return fail("data folder", o.dataDir.empty() ? "no temporary folder" : ec.message());
    engine::Platform::current().setSandbox(o.dataDir);
    report.passed("data folder", o.dataDir);

    if (o.operatorUrl.empty()) {
        if (!fs::is_directory(o.contentDir, ec)) return fail("local operator", "no content folder " + o.contentDir);
        const OperatorThreads operatorSide;  // so that the summary tells its CPU from the client's
        local = std::make_unique<localop::LoopbackOperator>(o.contentDir);
        std::string error;
        if (!local->publishBundles([](std::string_view stem) { return AbHeadRule::makeHead(stem); },
                                   kContentVersion, &error))
            return fail("local operator", "cannot pack " + o.contentDir + "/bundles: " + error);
        if (const auto bundleFault = localop::bundleFaultNamed(o.operatorFault))
            if (!localop::applyBundleFault(*local->bundles(), "lobby", *bundleFault, &error))
                return fail("local operator", "cannot plant " + o.operatorFault + ": " + error);
        o.operatorUrl = "http://127.0.0.1:" + std::to_string(local->http().port());
        local->hall().setUser(localop::LocalCentre::kUserId, localop::fishUserToken());
        // A newer app is out; the player opens its page and takes it later.
        local->hall().offerUpdate({road::kUpdateUrl, road::kUpdateMessage, road::kUpdateAward});
        // The lobby's pack is large enough for the player to be asked before it downloads.
        local->hall().askBeforeUpdatesAbove(road::kAskAboveBytes);
        local->hall().servePictures();
        local->hall().serveProxy();
        try {
            // The hall's messages go over https (a card's PIN goes nowhere else);
            // the client trusts the embedded hall's test authority by its setting.
            local->hall().serveSecure();
            engine::net::HttpClient::setExtraCaFile(local->hall().caFile());
        } catch (const std::exception& e) {
            return fail("local operator", std::string("no https hall: ") + e.what());
        }
        // One room per game, scripted by the game's stand-in; every session
        // server speaks the client's payload cipher, and on the stepped clock
        // its answers wait for the client's next frame.
        local->useSessionCipher(std::make_shared<localop::PayloadCipher>(AESCrypt::KEY(), AESCrypt::KeyPadByte()));
        local->holdSessionWrites(stepped);
        const auto fault = localop::LocalCentre::faultNamed(o.operatorFault)
                               .value_or(localop::LocalCentre::Fault::None);
        const auto sessionFault = localop::sessionFaultNamed(o.operatorFault);
        localop::setFishContentRoot(o.contentDir);
        for (int32_t id : games) {
            local->registerGame(id, road::GameRoads::find(id)->standIn);
            const bool faulty = injected && injected->appliesTo(id) && (o.faultGame < 0 || o.faultGame == id);
            localop::tableRules() = {uint32_t(o.seed), faulty && o.operatorFault == kBadResult,
                                         faulty && o.operatorFault == kLostResult,
                                         faulty && o.operatorFault == kTablePortRefused,
                                         faulty && o.operatorFault == kTableLoginRefused, o.contentDir};
            localop::tableRules().wrongPayout = faulty && o.operatorFault == kWrongPayout;
            localop::tableRules().withheldFeatures = faulty && o.operatorFault == kWithheldFeature;
            auto& room = local->openRoom({id, 1}, faulty ? fault : localop::LocalCentre::Fault::None);
            if (faulty && sessionFault) localop::applySessionFault(room, *sessionFault);
        }
        report.passed("local operator", local->describe());
        if (injected) {
            std::vector<int32_t> where;
            for (int32_t id : games)
                if (injected->appliesTo(id) && (o.faultGame < 0 || o.faultGame == id)) where.push_back(id);
            report.injected(injected->name, injected->what, gamesText(where));
        }
    } else {
        report.passed("operator", o.operatorUrl);
    }

    // A server that stops answering shows its box within one step's wait.
    const float answerSeconds = float(o.stepTimeout / 2);
    ServerConnector::s_fCentAnswerSeconds = std::min(ServerConnector::s_fCentAnswerSeconds.load(), answerSeconds);
    GameLogicBase::s_fPlayAnswerSeconds = answerSeconds;
    // On the stepped clock a frame pumps as many messages as it would on any
    // machine: the count bounds it, not how fast the wall went.
    if (stepped) GameLogicBase::s_fPumpBudgetSeconds = 1e9;

    engine::EngineHost host(stepped ? engine::EngineHost::ClockKind::Manual : engine::EngineHost::ClockKind::Real);
    road::useSteppedClock(stepped ? o.frameRate : 0);
    // The stepped clock's wall time moves with it, from a fixed instant in UTC,
    // so that no message or trace carries the day or the zone of the run.
    if (stepped) {
        engine::WallClock::setEpochUnixMs(kSteppedEpochUnixMs);
        engine::WallClock::setZoneOffsetMinutes(0);
        // The embedded hall's clock is the stepped one too (it answers on its
        // own thread: the frame publishes the whole seconds).
        if (local) {
            static std::atomic<int64_t> steppedSeconds{kSteppedEpochUnixMs / 1000};
            local->hall().setClock([] { return steppedSeconds.load(); });
            engine::EngineHost::addPhaseHook(engine::Phase::FrameStart, "hallclient.hallClock",
                                             [] { steppedSeconds = engine::WallClock::unixMs() / 1000; });
        }
    }
    // Ctrl-C or a stop request ends the run in order (quit hooks run): a step
    // under way fails, the frame loop ends.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    engine::EngineHost::addPhaseHook(engine::Phase::FrameStart, "hallclient.stop", [&host] {
        if (g_stop) host.requestQuit();
    });
    engine::Random::initState(o.seed);
    engine::Platform::current().app.version = road::kAppVersion;
    // No Android side on the desktop: its classes answer with fixed values.
    if (auto* side = engine::Platform::current().scripted()) {
        installDesktopPlatformSide(*side);
        road::installDesktopStore(*side);
        road::installDesktopLocation(*side);
        // Nothing in the run reads the side's record of calls: it would only grow.
        engine::EngineHost::addPhaseHook(engine::Phase::FrameStart, "hallclient.deviceCalls",
                                         [side] { side->clearCalls(); });
    }
    road::installDesktopAttribution();
    road::installDesktopPush();
    // The hall's hooks are the login scene's to install (the road enters it as a player would).
    // The hall's script surface, the relay scene "scene_reflect" and the
    // scenes of the road.
    registerHallBaseBindings();
    registerUtilsBindings();
    registerLoginBindings();
    registerChannelBindings();
    // The games' switches that the hall sets.
    registerQARVBindings();
    registerFishCoreBindings();
    registerRiZoda1UdpSocketMsgBindings();
    registerRiZoda1ShellBindings();
    registerSlotBaseBindings();
    registerSlotBaseOldBindings();
    registerZuppBindings();
    registerPrindlewixBindings();
    registerVoktBindings();
    registerCrimbBindings();
    registerSlotTitleBindings();
    registerDukoBindings();
    registerZeluBindings();
    registerVyqBindings();
    registerQeltBindings();
    registerByBindings();
    registerJewelBindings();
    registerDMOQBindings();
    registerPk5Bindings();
    registerRouletteBindings();
    registerBJackBindings();
    registerVideoBindings();
    road::registerScenes();
    report.passed("engine", "seed " + std::to_string(o.seed) + (stepped ? ", stepped clock" : ""));
    std::unique_ptr<road::Trace> trace;
    if (!o.tracePath.empty()) {
        trace = std::make_unique<road::Trace>(o.tracePath);
        if (!trace->ok()) return fail("trace", "cannot write " + o.tracePath);
    }

    road::HeadlessMsgBox box;
    // A step that ends with a box shown names its text; one cut short by a
    // stop request says so rather than what it was waiting for.
    auto endRun = [&](const std::string& step, std::string why) {
        if (host.quitRequested()) why = "the run was stopped";
        for (const auto& text : box.take()) why += " (message box: " + text + ")";
        return fail(step, why);
    };
    // What the app package ships, laid out for this operator.
    if (auto why = road::installApp(o.contentDir + "/app"); !why.empty()) return fail("app install", why);
    engine::BuiltinResources::main().setRoot(o.contentDir + "/resources");
    AssetLoader::_assetBundlePath = (fs::path(o.dataDir) / "assets").string();
    AssetCache::Instance();
    const std::string hallUrl = local ? local->hall().serveSecure() : o.operatorUrl + localop::HallEndpoints::kPath + "?d=";
    const std::string maskWordUrl = local ? local->hall().maskWordUrl()
                                          : o.operatorUrl + localop::HallEndpoints::kMaskWordPath;
    road::useAddressConfig(road::addressConfig(hallUrl, maskWordUrl));
    report.passed("app install", hallUrl);

    if (auto failure = road::toLobby(host, report, box, o.stepTimeout, o.frameRate,
                                         local ? local->bundles() : nullptr, local != nullptr))
        return endRun(failure->step, failure->why);
    report.reached("to the lobby");
    if (local) {
        // What the start-up reported to the hall so far (the events are not waited for).
        const auto& hall = local->hall();
        report.passed("hall events",
                      fmt::format("{} device, {} user, {} recorder, {} game events",
                                  hall.countOf(MacEventLog::MSG_TYPE), hall.countOf(Lb_HttpMsgId::LOBBY_EVENT_LOG_MSG),
                                  hall.countOf(Lb_HttpMsgId::FOREST_MAC_GAME_STATE),
                                  hall.countOf(Lb_HttpMsgId::GAME_EVENT_INFO_MSG)));
        if (auto failure = road::installAttribution(report, hall)) return endRun(failure->step, failure->why);
    }

    if (!o.lobbyOnly) {
        // A game's bundles come when the lobby enters it, from the address the version check gave.
        const road::GameRun run{.hallUrl = hallUrl,
                                .assetsUrl = Bs_GlobalData::current()->sAssetsUrl,
                                .bundleRoot = AssetLoader::_assetBundlePath,
                                .version = std::to_string(kContentVersion),
                                .stepTimeout = o.stepTimeout,
                                .frameRate = o.frameRate,
                                .playSeconds = o.play,
                                .playAsked = app.count("--play") > 0,
                                .idleSeconds = o.idle,
                                .seed = o.seed,
                                .spins = o.spins,
                                .local = local.get(),
                                .trace = trace.get(),
                                .fault = o.operatorFault,
                                .faultGame = o.faultGame};
        if (auto failed = road::playGames(host, report, box, run, *choice, games))
            return endRun(failed->step, failed->why);
        report.reached("game and back");
    }

    // Back in the lobby after the games (so that they start where they always
    // did): the shop, each channel once, a refusal and a declined payment;
    // the hall's widgets and services; the chat.
    if (auto failed = road::topUps(host, report, box, road::demoTopUps(), local ? &local->hall().topUp() : nullptr,
                                   localop::LocalCentre::kUserId, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::lobbyTour(host, report, o.stepTimeout, o.frameRate, trace.get(),
                                        local ? &local->hall() : nullptr))
        return endRun(failed->step, failed->why);
    if (auto failed = road::adPager(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::bulletin(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    const road::ServicePeers peers{.webSocket = local ? &local->webSocket() : nullptr,
                                   .pictures = local ? local->hall().pictures() : nullptr,
                                   .device = engine::Platform::current().scripted(),
                                   .socialPicture = local ? local->http().url("/files/operator/social/head_10002001.png") : "",
                                   .files = local ? &local->http() : nullptr};
    if (auto failed = road::servicesTour(host, report, peers, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::chatTour(host, report, local ? &local->chat() : nullptr,
                                     local ? local->hall().proxy() : nullptr, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    // Last, so that the volumes the player sets there meet none of the checks above.
    if (auto failed = road::settings(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::gameRow(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::venueTabs(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::lineAccount(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::paintCard(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::newsCarousel(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::shareLocation(host, report, local ? &local->hall() : nullptr, localop::LocalCentre::kUserId,
                                          o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::followPush(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);
    if (auto failed = road::hallRadio(host, report, o.stepTimeout, o.frameRate, trace.get()))
        return endRun(failed->step, failed->why);

    host.run(o.frameRate, o.duration);
    report.passed("frames", std::to_string(engine::Time::frameCount()) + " frames");
    if (local) {
        // What the error-report collector sent the hall (user event 234): the
        // error lines logged to be reported, never the ordinary ones that
        // carry the marker "[ignore_report]".
        if (auto why = road::errorReportsFailure(local->hall().messages().messages()))
            return fail("error reports", *why);
        report.passed("error reports", road::errorReportsLine(local->hall().messages().messages()));
    }

    // Read while the operator's threads still run, so that the summary tells
    // their CPU from the client's.
    (void)cpuUse();
    local.reset();
    if (ownData) fs::remove_all(o.dataDir, ec);
    report.passed("exit");
    report.summary(engine::Time::frameCount());
    return report.exitCode();
}
