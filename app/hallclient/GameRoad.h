#pragma once
// The main run's steps from the lobby into each game and back: the lobby
// script's game list, the game's bundles when they are missing or old, its
// room list, the hall's game loader through the relay scene into the game's
// entry scene, the game's own steps to its table (GameRoads.h), a spell of
// play, the way back to the lobby. Each passed step is one line of the
// report and each game adds one line to the summary; a step that shows a
// message box or waits too long ends the run, naming the game.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RunReport;

namespace engine {
class EngineHost;
}

namespace localop {
class LoopbackOperator;
}

namespace road {

class HeadlessMsgBox;
class Trace;

struct GameRun {
    std::string hallUrl;        // the hall message address, ending "?d="
    std::string assetsUrl;      // where the operator serves bundle folders
    std::string bundleRoot;     // where the client keeps them
    std::string version;        // the operator's version of a game folder it does not name
    double stepTimeout = 10.0;  // seconds one step may wait
    double frameRate = 30.0;
    double playSeconds = 2.0;   // seconds of play at the table
    bool playAsked = true;      // --play was given; without it a play lasts a road's whole tour
    double idleSeconds = 0;     // seconds the table then idles (no input), measured in the summary
    int seed = 0;               // each game starts the engine's random source from it
    int spins = 20;             // spins a slot title plays
    // The embedded operator (null for another one): on the stepped clock its
    // session servers let their answers out between frames.
    localop::LoopbackOperator* local = nullptr;
    Trace* trace = nullptr;
    std::string fault;    // the operator fault injected, or empty
    int32_t faultGame = -1;  // the game whose servers inject it; -1: every game
};

struct StepFailure {
    std::string step;
    std::string why;
};

// "901, 990".
std::string joinedIds(const std::vector<int32_t>& ids);

// What `--game` asked for: ids in order, or every game ("all").
struct GameChoice {
    bool all = false;
    std::vector<int32_t> ids;
};
// "901,990" or "all"; none (with why) for anything else.
std::optional<GameChoice> parseGames(const std::string& text, std::string* why);
// The ids to offer the lobby: the ones asked for, or for "all" every
// registered game whose content folder `present` says is there (without
// `present`, every registered one). Why not, for an id without a road.
std::optional<std::vector<int32_t>> chosenGames(const GameChoice& choice,
                                                const std::function<bool(const std::string& folder)>& present,
                                                std::string* why);

// Enters each game in turn from a started lobby and returns to it; for "all"
// a game the lobby does not list is left out. None when all passed.
std::optional<StepFailure> playGames(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                     const GameRun& run, const GameChoice& choice, std::vector<int32_t> ids);

}  // namespace road
