#include "GameRoad.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <exception>
#include <functional>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Lobby/Lb_GameLogic.h"
#include "Game_Logic/Login/Lb_LoginUi.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "Road.h"
#include "RunReport.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/lua/LuaHost.h"

namespace road {

namespace {

using engine::lua::LuaHost;

// The game's own state while its runner lives.
LuaHost* gameState() {
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->getLuaSvr() : nullptr;
}

Lua_GameLogic* session() {
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->gameLogic : nullptr;
}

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

class Steps {
public:
    Steps(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box, const GameRun& run)
        : host_(host), report_(report), box_(box), run_(run), id_(std::to_string(run.gameId)) {}

    std::optional<StepFailure> all() {
        for (auto step : {&Steps::gameList, &Steps::gameBundles, &Steps::roomList, &Steps::enterGame, &Steps::centre, &Steps::login,
                          &Steps::sitDown, &Steps::messages, &Steps::backToLobby})
            if (!(this->*step)()) return failure_;
        return std::nullopt;
    }

private:
    bool fail(std::string step, std::string why) {
        failure_ = StepFailure{std::move(step), std::move(why)};
        return false;
    }
    // Unless `done` holds in time, the step fails with why it did not.
    bool waitFor(const std::function<bool()>& done, const std::string& step, const std::string& what) {
        auto why = waitStep(host_, box_, done, what, run_.stepTimeout, run_.frameRate);
        return why ? fail(step, *why) : true;
    }

    bool gameList() {
        // Without the login's start-up the hall has neither the operator's
        // address nor its proxy switch: the address given, straight sockets.
        if (!Bs_GlobalHttpLogic::IsReadyForSend()) {
            Bs_GlobalHttpLogic::getInst()->setURL(run_.hallUrl);
            Bs_PyLogic::Instance()->m_bUsePy = false;
        }
        std::string why;
        auto ids = call(Bs_LuaManager::getLuaSvr(), "lobby_main_logic.listGames", &why);
        if (!ids) return fail("game list", why);
        auto entry = Bs_GlobalData::current()->gameInfo()->getById(run_.gameId);
        if (!entry) return fail("game list", "game " + id_ + " is not in the game list (" + *ids + ")");
        // The relay loads the entry scene the list names: the game's runner lives there.
        engine::Scenes::registerBuilder(entry->sGameEntryScene,
                                        [] { engine::SceneObject::create("runner")->add<Lua_LogicRunner>(); });
        report_.passed("game list", "games " + *ids + "; " + id_ + " enters " + entry->sGameEntryScene);
        game_ = entry;
        return true;
    }

    // The lobby brings a game's bundles up to date before it enters the game.
    bool gameBundles() {
        Bs_GlobalData::current()->gameInfo()->checkLocalVersion(game_);
        const std::string folder = game_->sGamePath;
        if (!belowRoot(folder)) return fail("resource update", "game " + id_ + " names the folder \"" + folder + "\"");
        if (game_->iDdStatus == 3) return fail("resource update " + folder, "the app is older than the game needs");
        if (game_->iDdStatus == 1) return true;
        BundleFolder f{run_.assetsUrl + "/" + folder, run_.bundleRoot + "/" + folder,
                       game_->gameVerNum != "0" ? game_->gameVerNum : run_.version, run_.gameId};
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
        if (!call(hall, "lobby_main_logic.pickRoom", &why, engine::Value(int64_t(run_.gameId))))
            return fail("room list", why);
        if (!waitFor([hall] { return !hall->global("lobby_main_logic.room").isNil(); }, "room list",
                     "no room list for game " + id_))
            return false;
        const engine::Value room = hall->global("lobby_main_logic.room");
        if (!room.truthy()) return fail("room list", "the hall listed no room of game " + id_);
        report_.passed("room list", hall->global("lobby_main_logic.rooms").toString() + " room(s), room type " +
                                        room.toString());
        return true;
    }

    bool enterGame() {
        std::string why;
        if (!call(Bs_LuaManager::getLuaSvr(), "lobby_main_logic.enterGame", &why, engine::Value(int64_t(run_.gameId))))
            return fail("enter game", why);
        if (!waitFor([] { return scriptFlag(gameState(), "demo_game.started"); }, "enter game",
                     "main_" + id_ + " did not run"))
            return false;
        const engine::Value centre = gameState()->global("demo_game.centre");
        if (centre.isNil()) return fail("enter game", "the game has no room to connect to");
        report_.passed("enter game", "main_" + id_ + ", centre " + centre.toString());
        return true;
    }

    bool centre() {
        auto listed = [] {
            Lua_GameLogic* s = session();
            ServerConnector* c = s ? s->GetConnector() : nullptr;
            return c && !c->m_bCentServer && !c->GetServers().empty();
        };
        if (!waitFor(listed, "centre server", "no server list")) return false;
        report_.passed("centre server", std::to_string(session()->GetConnector()->GetServers().size()) +
                                            " play server(s)");
        return true;
    }

    bool login() {
        if (!waitFor([] { return session() && session()->authenOk; }, "play server login", "not logged in"))
            return false;
        report_.passed("play server login");
        return true;
    }

    bool sitDown() {
        if (!waitFor([] { return session() && session()->GetGameStatus() == 2; }, "sit-down", "not seated"))
            return false;
        report_.passed("sit-down", "table " + std::to_string(AppInfo::iSitTableNum));
        return true;
    }

    bool messages() {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(run_.playSeconds));
        auto answers = [] {
            LuaHost* game = gameState();
            const engine::Value n = game ? game->global("demo_game.received") : engine::Value();
            return n.isInt() ? n.asInt() : 0;
        };
        // The table plays until its time is up and an answer came, or something goes wrong.
        frameUntil(host_, [&] { return (Clock::now() >= end && answers() > 0) || box_.IsVisible() || !session(); },
                   run_.playSeconds + run_.stepTimeout, run_.frameRate);
        LuaHost* game = gameState();
        if (box_.IsVisible() || !game) return fail("game messages", "the table ended early");
        const engine::Value sent = game->global("demo_game.sent"), received = game->global("demo_game.received");
        if (!received.isInt() || received.asInt() < 1)
            return fail("game messages", "no answer from the play server (" + sent.toString() + " sent)");
        report_.passed("game messages", sent.toString() + " sent, " + received.toString() + " received");
        return true;
    }

    bool backToLobby() {
        std::string why;
        if (!call(gameState(), "demo_game.leave", &why)) return fail("return to lobby", why);
        auto inLobby = [] {
            return engine::Scenes::activeName() == "lobby" && !gameState() &&
                   scriptFlag(hallState(), "lobby_main_logic.started");
        };
        if (!waitFor(inLobby, "return to lobby", std::string(Lb_GameLogic::kMainFunction) + " did not run again"))
            return false;
        report_.passed("return to lobby");
        return true;
    }

    engine::EngineHost& host_;
    RunReport& report_;
    HeadlessMsgBox& box_;
    const GameRun& run_;
    const std::string id_;
    StepFailure failure_;
    std::shared_ptr<Bs_GameInfoItem> game_;
};

}  // namespace

void installLobbyScene() {
    engine::Scenes::registerBuilder("lobby", [] { engine::SceneObject::create("lobby")->add<Lb_GameLogic>(); });
}

std::optional<StepFailure> playGame(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                    const GameRun& run) {
    // The texts the session's message boxes show; the login loads them when it runs.
    Lb_LoginUi::loadLanguageText();
    return Steps(host, report, box, run).all();
}

}  // namespace road
