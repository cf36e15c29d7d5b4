/*
 * Drives a script-driven game through the global table its Lua script keeps: the entering steps
 * poll that table, and leaving calls a function in it. The Lua state and the session are looked up
 * through the runner on every use rather than stored, and come back null when there is no runner.
 * The first poll that finds the script started also wraps the session's three message callbacks,
 * which from then on feed the trace and onMessage. The wrappers reach the road through a shared
 * cell that the destructor empties.
 */
#include "ScriptGameRoad.h"

#include <exception>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Road.h"
#include "Trace.h"
#include "engine/lua/LuaHost.h"

namespace road {

using engine::lua::LuaHost;

ScriptGameRoad::ScriptGameRoad(const RoadContext& context, std::string module)
    : gameId_(context.gameId),
      id_(std::to_string(context.gameId)),
      module_(std::move(module)),
      trace_(context.trace),
      self_(std::make_shared<ScriptGameRoad*>(this)) {}

// The wrapped callbacks hold copies of self_, so the cell outlives the road; nulling it stops
// their recording while the script's own callbacks still run.
ScriptGameRoad::~ScriptGameRoad() { *self_ = nullptr; }

LuaHost* ScriptGameRoad::gameState() {
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->getLuaSvr() : nullptr;
}

Lua_GameLogic* ScriptGameRoad::scriptSession() {
    Lua_LogicRunner* runner = Lua_LogicRunner::getInst();
    return runner ? runner->gameLogic : nullptr;
}

GameLogicBase* ScriptGameRoad::session() const { return scriptSession(); }

int64_t ScriptGameRoad::count(const std::string& field) const {
    LuaHost* game = gameState();
    const engine::Value n = game ? game->global(module_ + "." + field) : engine::Value();
    return n.isInt() ? n.asInt() : 0;
}

// The watch is installed on the first poll that sees the script's flag. If there is no session
// yet, watching_ stays false and the next poll tries again.
bool ScriptGameRoad::started() {
    if (!scriptFlag(gameState(), module_ + ".started")) return false;
    if (!watching_) watch();
    return true;
}

// The script has set its callbacks once main ran: each is wrapped, the script's
// own still runs.
void ScriptGameRoad::watch() {
    Lua_GameLogic* s = scriptSession();
    if (!s) return;
    watching_ = true;
    auto self = self_;
    auto seen = [self](const char* way, int32_t type, const std::vector<uint8_t>& bytes) {
        ScriptGameRoad* road = *self;
        if (!road) return;
        if (road->trace_) road->trace_->record(road->gameId_, way, type, bytes);
        road->onMessage(way, type, bytes);
    };
    auto global = s->globalNetHandler;
    s->globalNetHandler = [global, seen](int32_t id, int32_t len, engine::Bytes bytes, int32_t len2) {
        // Recorded before the script's handler runs, with the second byte as the type, or -1 when
        // the message has fewer than two bytes.
        seen("recv", bytes.size() >= 2 ? bytes[1] : -1, bytes.vec());
        return global(id, len, bytes, len2);
    };
    auto other = s->otherMsgHandler;
    s->otherMsgHandler = [other, seen](int32_t type, engine::Bytes bytes) {
        seen("other", type, bytes.vec());
        other(type, bytes);
    };
    auto sent = s->onSendMsgFromLua;
    s->onSendMsgFromLua = [sent, seen](int32_t type, engine::Bytes body) {
        seen("send", type, body.vec());
        sent(type, body);
    };
}

std::vector<RoadStep> ScriptGameRoad::enterSteps() {
    const std::string centre = module_ + ".centre";
    // A main that gave up on its scene says why at once, rather than never starting.
    auto setUpFailure = [this]() -> std::string {
        LuaHost* game = gameState();
        const engine::Value v = game ? game->global(module_ + ".failure") : engine::Value();
        return v.isString() ? v.toString() : std::string();
    };
    std::vector<RoadStep> steps{{
        "enter game",
        [this, setUpFailure] { return started() || !setUpFailure().empty(); },
        [this, centre] { return "main_" + id_ + ", centre " + gameState()->global(centre).toString(); },
        "main_" + id_ + " did not run",
        [this, centre, setUpFailure]() -> std::optional<std::string> {
            if (!started()) return "main_" + id_ + ": " + setUpFailure();
            if (gameState()->global(centre).isNil()) return "the game has no room to connect to";
            return std::nullopt;
        },
    }};
    // The session is passed as a function and looked up anew on each call, since none need exist
    // while the list is built.
    for (auto& step : sessionSteps([] { return static_cast<GameLogicBase*>(scriptSession()); },
                                   [] { return scriptSession() && scriptSession()->authenOk; }))
        steps.push_back(std::move(step));
    return steps;
}

bool ScriptGameRoad::leave(std::string* why) {
    LuaHost* game = gameState();
    const std::string fn = module_ + ".leave";
    if (!game) {
        *why = "no Lua state for " + fn;
        return false;
    }
    // A false result is reported as a missing function, an exception as one that ran and failed;
    // why is written only on failure.
    try {
        if (!game->tryCall(fn)) {
            *why = "the script has no " + fn;
            return false;
        }
    } catch (const std::exception& e) {
        *why = fn + " failed: " + e.what();
        return false;
    }
    return true;
}

bool ScriptGameRoad::gone() const { return !gameState(); }

}  // namespace road
