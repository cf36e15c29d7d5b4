/*
 * Holds the table of game roads by id and builds the opening steps shared by games with a
 * play-server session. The games' files fill the table through `add` during static initialisation;
 * later lookups read it through `find` and `ids`.
 */
#include "GameRoads.h"

#include <map>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/ServerConnector.h"

namespace road {

namespace {

// Built on first use: the games' files register before main runs.
std::map<int32_t, GameRoadEntry>& registry() {
    static std::map<int32_t, GameRoadEntry> roads;
    return roads;
}

}  // namespace

bool GameRoads::add(GameRoadEntry entry) {
    const int32_t id = entry.gameId;
    return registry().emplace(id, std::move(entry)).second;
}

// The pointer stays valid while other roads are added, since map nodes do not move and nothing
// here erases one.
const GameRoadEntry* GameRoads::find(int32_t gameId) {
    auto it = registry().find(gameId);
    return it != registry().end() ? &it->second : nullptr;
}

std::vector<int32_t> GameRoads::ids() {
    std::vector<int32_t> out;
    for (const auto& [id, entry] : registry()) out.push_back(id);
    return out;
}

std::vector<RoadStep> sessionSteps(std::function<GameLogicBase*()> session, std::function<bool()> loggedIn) {
    // Fetches the session anew on each poll, so a missing session or connector just means not yet.
    auto listed = [session] {
        GameLogicBase* s = session();
        ServerConnector* c = s ? s->GetConnector() : nullptr;
        return c && !c->m_bCentServer && !c->GetServers().empty();
    };
    // The first step's detail uses the session unchecked, so call it only while its `done` holds.
    return {
        {"centre server", listed,
         [session] { return std::to_string(session()->GetConnector()->GetServers().size()) + " play server(s)"; },
         "no server list", {}},
        {"play server login", loggedIn, [] { return std::string(); }, "not logged in", {}},
        {"sit-down", [session] { return session() && session()->GetGameStatus() == 2; },
         [] { return "table " + std::to_string(AppInfo::iSitTableNum); }, "not seated", {}},
    };
}

}  // namespace road
