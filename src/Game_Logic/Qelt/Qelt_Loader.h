#pragma once
// Switches the app into the mahjong scenes and back to the hall's lobby.
#include <cstdint>

class Qelt_Loader {
public:
    Qelt_Loader() = delete;

    static constexpr const char* kLobbyScene = "qelt_lobby";
    static constexpr const char* kGameScene = "qelt_game";
    // The runner's start mode in each scene (its scene file under the
    // bundle's scenes/ sets it): the room choice waits one more frame and has
    // no session; the table makes its own.
    static constexpr int32_t kLobbyRunnerType = 0;
    static constexpr int32_t kGameRunnerType = 2;

    static void Register() {}
    static void loadQelt();
    static void loadLobby();
    static void loadGame();
    static void ReturnToLobby();
    // The hall's state cleared before entering a mahjong scene.
    static void clearSomething();
};
