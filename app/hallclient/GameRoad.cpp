#include "GameRoad.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/Lb_GameLogic.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "GameRoads.h"
#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/ZipFileHelper.h"
#include "Road.h"
#include "RunReport.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"
#include "engine/net/Traffic.h"
#include "operator/ProxyServers.h"
#include "operator/LoopbackOperator.h"

namespace road {

namespace {

using engine::lua::LuaHost;

// A folder named by a downloaded list stays below the bundle root.
bool belowRoot(const std::string& folder) {
    const std::filesystem::path p(folder);
    if (folder.empty() || p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Calls a script function; the text of its first result, or why it failed.
std::optional<std::string> call(LuaHost* state, std::string_view fn, std::string* why, const engine::Value& arg = {}) {
    if (!state) {
        *why = "no Lua state for " + std::string(fn);
        return std::nullopt;
    }
    try {
        auto results = arg.isNil() ? state->tryCall(fn) : state->tryCall(fn, arg);
        if (!results) {
            *why = "the script has no " + std::string(fn);
            return std::nullopt;
        }
        return results->empty() ? std::string() : results->front().toString();
    } catch (const std::exception& e) {
        *why = std::string(fn) + " failed: " + e.what();
        return std::nullopt;
    }
}

// Without the login's start-up the hall has neither the operator's address
// nor its proxy switch: the address given, straight sockets.
void readyHall(const GameRun& run) {
    if (!Bs_GlobalHttpLogic::IsReadyForSend()) {
        Bs_GlobalHttpLogic::getInst()->setURL(run.hallUrl);
        Bs_PyLogic::Instance()->m_bUsePy = false;
    }
}

// On the stepped clock, against the embedded operator, the game's servers
// hold what they write. Between two frames the gate waits until every HTTP
// transfer has ended and the servers have read and answered everything the
// client wrote, then lets one held message out to each client socket that has
// nothing waiting and waits until it is queued there. Every frame thus meets
// the same messages, however fast the wall, the network and the pool threads
// were, and frames need not wait for the wall. The room's first message
// waits for a whole second of the clock: the session's whole-second counts
// (its keep-alive) then fall on the same frames of its trace however many
// frames the game's loading took before it.
class NetworkGate {
public:
    NetworkGate(localop::LocalCentre& room, GameRoad& road, double bound)
        : room_(room), road_(road), bound_(bound) {}

    void operator()() {
        waitWall([] { return engine::net::transfersInFlight() == 0; }, bound_);
        // A pack unpacks on a worker: the frames it takes must not follow the wall.
        waitWall([] { return !ZipFileHelper::anyExtracting(); }, bound_);
        waitWall([this] { return room_.idle(); }, bound_);
        // A session that goes through the hall's proxy opens once its tunnel's
        // answer is read, which the wall decides: each frame meets it read.
        waitWall([this] { return (!room_.proxy() || room_.proxy()->idle()) && !tunnelPending(); }, bound_);
        road_.betweenFrames(bound_);
        // A game that reaches the room through a proxy: what the road's wait
        // on the proxy only now passed on is taken before the room's answers
        // are let out, or an answer comes a frame late now and then.
        waitWall([this] { return room_.idle(); }, bound_);
        GameLogicBase* s = road_.session();
        ServerConnector* c = s ? s->GetConnector() : nullptr;
        if (!c) return;
        AllStackBase* group = s->GetAllStack();
        const std::pair<localop::FramedServer*, CNetSocket*> pairs[] = {
            {&room_.centre(), &c->CentServerSocket()},
            {&room_.play(), &c->ServerSocket()},
            {&room_.group(), group ? &group->GetTcpClient() : nullptr},
        };
        if (!released_ && !onSteppedSecond()) return;
        for (const auto& [server, client] : pairs) {
            if (!client || client->PendingPkgCount() > 0 || !server->releaseOne()) continue;
            released_ = true;
            waitWall([client] { return client->PendingPkgCount() > 0; }, bound_);
        }
    }

private:
    bool tunnelPending() const {
        GameLogicBase* s = road_.session();
        ServerConnector* c = s ? s->GetConnector() : nullptr;
        if (!c) return false;
        AllStackBase* group = s->GetAllStack();
        return c->CentServerSocket().TunnelPending() || c->ServerSocket().TunnelPending() ||
               (group && group->GetTcpClient().TunnelPending());
    }

    localop::LocalCentre& room_;
    GameRoad& road_;
    double bound_;
    bool released_ = false;  // the room has let a message out
};

// The gate is the game's while its steps run.
struct GateScope {
    ~GateScope() { setFrameGate({}); }
};

class Steps {
public:
    Steps(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box, const GameRun& run, int32_t gameId,
          std::shared_ptr<GameRoad> road)
        : host_(host), report_(report), box_(box), run_(run), gameId_(gameId), id_(std::to_string(gameId)),
          road_(std::move(road)) {}

    std::optional<StepFailure> all() {
        GateScope scope;
        if (steppedClock() && run_.local)
            if (localop::LocalCentre* room = run_.local->centre(gameId_))
                setFrameGate(NetworkGate(*room, *road_, std::min(run_.stepTimeout, 2.0)));
        for (auto step : {&Steps::gameList, &Steps::gameBundles, &Steps::roomList, &Steps::enterGame, &Steps::play,
                          &Steps::idle, &Steps::backToLobby})
            if (!(this->*step)()) return failure_;
        const std::string line = road_->kind() + ": " + road_->summary();
        report_.passed("game " + id_, line);
        report_.gameLine("game " + id_, line);
        return std::nullopt;
    }

private:
    // The failure names the game: several may be played in one run.
    bool fail(std::string step, std::string why) {
        failure_ = StepFailure{std::move(step), "game " + id_ + ": " + why};
        return false;
    }
    // Unless `done` holds in time, the step fails with why it did not.
    bool waitFor(const std::function<bool()>& done, const std::string& step, const std::string& what) {
        auto why = waitStep(host_, box_, done, what, run_.stepTimeout, run_.frameRate);
        return why ? fail(step, *why) : true;
    }

    bool gameList() {
        readyHall(run_);
        std::string why;
        auto ids = call(Bs_LuaManager::getLuaSvr(), "lobby_main_logic.listGames", &why);
        if (!ids) return fail("game list", why);
        auto entry = Bs_GlobalData::current()->gameInfo()->getById(gameId_);
        if (!entry) return fail("game list", "not in the game list (" + *ids + ")");
        // The relay loads the entry scene the list names, from the game's bundle.
        report_.passed("game list", "games " + *ids + "; " + id_ + " enters " + entry->sGameEntryScene);
        game_ = entry;
        return true;
    }

    // The lobby brings a game's bundles up to date before it enters the game.
    bool gameBundles() {
        Bs_GlobalData::current()->gameInfo()->checkLocalVersion(game_);
        const std::string folder = game_->sGamePath;
        if (!belowRoot(folder)) return fail("resource update", "the game list names the folder \"" + folder + "\"");
        if (game_->iDdStatus == 3) return fail("resource update " + folder, "the app is older than the game needs");
        if (game_->iDdStatus == 1) return true;
        BundleFolder f{run_.assetsUrl + "/" + folder, run_.bundleRoot + "/" + folder,
                       game_->gameVerNum != "0" ? game_->gameVerNum : run_.version, gameId_};
        if (auto why = updateFolder(host_, f, run_.stepTimeout, run_.frameRate); !why.empty())
            return fail("resource update " + folder, why);
        report_.passed("resource update " + folder, f.rtBaseUrl);
        if (auto why = checkFolder(host_, f, run_.stepTimeout, run_.frameRate); !why.empty())
            return fail("resource check " + folder, why);
        report_.passed("resource check " + folder);
        return true;
    }

    bool roomList() {
        std::string why;
        LuaHost* hall = Bs_LuaManager::getLuaSvr();
        if (!call(hall, "lobby_main_logic.pickRoom", &why, engine::Value(int64_t(gameId_))))
            return fail("room list", why);
        if (!waitFor([hall] { return !hall->global("lobby_main_logic.room").isNil(); }, "room list",
                     "no room list"))
            return false;
        const engine::Value room = hall->global("lobby_main_logic.room");
        if (!room.truthy()) return fail("room list", "the hall listed no room");
        report_.passed("room list", hall->global("lobby_main_logic.rooms").toString() + " room(s), room type " +
                                        room.toString());
        return true;
    }

    // The lobby's loader, then the game's own steps to its table.
    bool enterGame() {
        // Each game draws from the seed, however long the road before it took.
        engine::Random::initState(run_.seed);
        std::string why;
        if (!call(Bs_LuaManager::getLuaSvr(), "lobby_main_logic.enterGame", &why, engine::Value(int64_t(gameId_))))
            return fail("enter game", why);
        for (const RoadStep& step : road_->enterSteps()) {
            if (!waitFor(step.done, step.name, step.stuck)) return false;
            if (step.check)
                if (auto wrong = step.check()) return fail(step.name, *wrong);
            report_.passed(step.name, step.detail ? step.detail() : std::string());
        }
        if (!hooksFilled()) return false;
        if (const std::string m = road_->milestone(); !m.empty()) report_.reached(m);
        return true;
    }

    // Once the table runs, every hook it reads is filled but those left empty on purpose.
    bool hooksFilled() {
        auto joined = [](const std::vector<std::string>& names) {
            std::string out;
            for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
            return out;
        };
        const EmptyHooks empty = emptyHooksOf(hookOwnersOfGame(gameId_));
        if (!empty.unexpected.empty()) return fail("hooks", "empty: " + joined(empty.unexpected));
        report_.passed("hooks", empty.onPurpose.empty() ? "none empty" : "empty on purpose: " + joined(empty.onPurpose));
        return true;
    }

    bool play() {
        road_->startPlay();
        // Without --play a table whose operator plays a tour plays it whole, on either clock.
        const double seconds = run_.playAsked ? run_.playSeconds : std::max(run_.playSeconds, road_->tourSeconds());
        const double end = engine::Time::realtimeSinceStartupAsDouble() + seconds;
        auto timeUp = [end] { return engine::Time::realtimeSinceStartupAsDouble() >= end; };
        // The table plays until the game is done with its time, or something goes wrong.
        const double settle = run_.playAsked ? 0.0 : road_->tourSettleSeconds();
        const double bound = std::max(seconds + settle, road_->playSecondsNeeded()) + run_.stepTimeout;
        const auto foreignBox = [&] { return box_.IsVisible() && !road_->expectsBox(box_.shown()); };
        framePlayUntil(host_, [&] { return road_->playDone(timeUp()) || foreignBox() || road_->gone(); }, bound,
                       run_.frameRate, road_->playFollowsClock());
        if (foreignBox() || road_->gone()) return fail(road_->playStep(), "the table ended early");
        // The game's own boxes were the road's to read and answer.
        box_.take();
        if (auto why = road_->playFailure()) return fail(road_->playStep(), *why);
        report_.passed(road_->playStep(), road_->playDetail());
        return true;
    }

    // The table left alone: frames run, the player does nothing, and the
    // summary tells what that took from the processor.
    bool idle() {
        if (run_.idleSeconds <= 0) return true;
        const CpuUse before = cpuUse();
        const uint64_t firstFrame = engine::Time::frameCount();
        const auto start = std::chrono::steady_clock::now();
        const double end = engine::Time::realtimeSinceStartupAsDouble() + run_.idleSeconds;
        auto over = [&] {
            return engine::Time::realtimeSinceStartupAsDouble() >= end || box_.IsVisible() || road_->gone();
        };
        frameUntil(host_, over, run_.idleSeconds + run_.stepTimeout, run_.frameRate);
        if (box_.IsVisible() || road_->gone()) return fail("idle table", "the table ended while it idled");
        const uint64_t frames = engine::Time::frameCount() - firstFrame;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        report_.idled("game " + id_, before, frames, wall);
        report_.passed("idle table", std::to_string(frames) + " frames");
        return true;
    }

    bool backToLobby() {
        std::string why;
        if (!road_->leave(&why)) return fail("return to lobby", why);
        auto inLobby = [this] {
            return engine::Scenes::activeName() == "lobby" && road_->gone() &&
                   scriptFlag(hallState(), "lobby_main_logic.started");
        };
        if (!waitFor(inLobby, "return to lobby", std::string(Lb_GameLogic::kMainFunction) + " did not run again"))
            return false;
        if (auto left = road_->leftFailure()) return fail("return to lobby", *left);
        report_.passed("return to lobby");
        return true;
    }

    engine::EngineHost& host_;
    RunReport& report_;
    HeadlessMsgBox& box_;
    const GameRun& run_;
    const int32_t gameId_;
    const std::string id_;
    std::shared_ptr<GameRoad> road_;
    StepFailure failure_;
    std::shared_ptr<Bs_GameInfoItem> game_;
};

}  // namespace

std::string joinedIds(const std::vector<int32_t>& ids) {
    std::string out;
    for (int32_t id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

std::optional<GameChoice> parseGames(const std::string& text, std::string* why) {
    GameChoice choice;
    if (text == "all") {
        choice.all = true;
        return choice;
    }
    size_t at = 0;
    while (at <= text.size()) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        int32_t id = 0;
        size_t used = 0;
        try {
            id = std::stoi(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (part.empty() || used != part.size() || id < 0) {
            *why = "\"" + text + "\" is neither \"all\" nor game ids separated by commas";
            return std::nullopt;
        }
        choice.ids.push_back(id);
        at = comma + 1;
    }
    return choice;
}

std::optional<std::vector<int32_t>> chosenGames(const GameChoice& choice,
                                                const std::function<bool(const std::string& folder)>& present,
                                                std::string* why) {
    const std::vector<int32_t> known = GameRoads::ids();
    if (!choice.all) {
        for (int32_t id : choice.ids)
            if (!GameRoads::find(id)) {
                *why = "no road for game " + std::to_string(id) + " (roads: " + joinedIds(known) + ")";
                return std::nullopt;
            }
        return choice.ids;
    }
    std::vector<int32_t> ids;
    for (int32_t id : known)
        if (!present || present(GameRoads::find(id)->folder)) ids.push_back(id);
    return ids;
}

std::optional<StepFailure> playGames(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                     const GameRun& run, const GameChoice& choice, std::vector<int32_t> ids) {
    // The texts the session's message boxes show; the login loads them when it runs.
    Lb_LoginUi::loadLanguageText();
    if (choice.all) {
        // Every game means every game the lobby lists.
        readyHall(run);
        std::string why;
        if (!call(Bs_LuaManager::getLuaSvr(), "lobby_main_logic.listGames", &why)) return StepFailure{"games", why};
        std::erase_if(ids, [](int32_t id) { return !Bs_GlobalData::current()->gameInfo()->getById(id); });
    }
    report.passed("games", ids.empty() ? "none" : joinedIds(ids));
    for (int32_t id : ids) {
        const bool faulty = run.faultGame < 0 || run.faultGame == id;
        auto road = std::shared_ptr<GameRoad>(
            GameRoads::find(id)->make(RoadContext{id, run.trace, run.spins, faulty ? run.fault : std::string()}));
        if (auto failed = Steps(host, report, box, run, id, road).all()) return failed;
    }
    return std::nullopt;
}

}  // namespace road
