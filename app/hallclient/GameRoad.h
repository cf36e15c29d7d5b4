#pragma once
// The main run's steps from the lobby into a script-driven game and back: the
// lobby script's game list, the game's bundles when they are missing or old,
// its room list, the hall's game loader through the
// relay scene into the game's runner, the centre server's list, the play
// server's login and sit-down, a spell of game messages each way, the way
// back to the lobby. Each passed step is one line of the report; a step that
// shows a message box or waits too long ends the run.
#include <cstdint>
#include <optional>
#include <string>

class RunReport;

namespace engine {
class EngineHost;
}

namespace road {

class HeadlessMsgBox;

struct GameRun {
    int32_t gameId = 901;
    std::string hallUrl;        // the hall message address, ending "?d="
    std::string assetsUrl;      // where the operator serves bundle folders
    std::string bundleRoot;     // where the client keeps them
    std::string version;        // the operator's version of a game folder it does not name
    double stepTimeout = 10.0;  // seconds one step may wait
    double frameRate = 30.0;
    double playSeconds = 2.0;   // seconds of game messages at the table
};

struct StepFailure {
    std::string step;
    std::string why;
};

// Installs the lobby scene the relay returns to; call before the lobby starts.
void installLobbyScene();

// Runs the steps in order from a started lobby; none when all passed.
std::optional<StepFailure> playGame(engine::EngineHost& host, RunReport& report, HeadlessMsgBox& box,
                                    const GameRun& run);

}  // namespace road
