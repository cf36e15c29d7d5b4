#pragma once
// A fishing game's own room lobby as a player meets it: the hall's loader
// brings up the lobby scene, the lobby's script lists the game's rooms as
// buttons, and the player touches one; the game's loader then enters the
// table scene of that room.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameRoads.h"

namespace engine::lua {
class LuaHost;
}

namespace road {

struct FishLobby {
    std::string lobbyScene;  // "by_lobby"
    std::string tableScene;  // "by_game"
    // The lobby script's global table ("by_lobby_logic"), which says how many
    // rooms it shows (`rooms`, nil until the list is in) and their types
    // (`roomTypes`, "1,2"), one button each under "room_list/room_<n>".
    std::string script;
    std::string scriptAsset;  // the lobby script's asset, for the report
    // The lobby script's state; null until the room logic's host is up.
    std::function<engine::lua::LuaHost*()> lobbyState;
};

// "enter game" (the lobby scene with its script up), "game lobby" (its rooms
// shown) and "room choice" (the player touched the first room shown; the
// table scene is active, `runnerMade`, and `roomType` is the room touched).
std::vector<RoadStep> fishLobbySteps(const FishLobby& lobby, std::function<bool()> runnerMade,
                                     std::function<int32_t()> roomType);

}  // namespace road
