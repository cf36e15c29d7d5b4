#pragma once
// Enters and leaves the first fishing game: its room lobby "by_lobby" and table
// scene "by_game" load directly after the hall state is cleared, from the scene
// files of its bundle (by/scenes); the way back to the hall is the hall's own
// return through the relay scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class By_Loader {
public:
    By_Loader() = delete;

    static constexpr const char* kLobbyScene = "by_lobby";
    static constexpr const char* kGameScene = "by_game";

    static void Register() {}
    static void loadBy();
    static void loadLobby();
    static void loadGame();
    static void ReturnToLobby();
    // Waits (at most 10 frames) for the loading screen to show, then clears the
    // hall state and loads the scene.
    static engine::Task loadLobbyAfterLoadingVisible(std::string sceneName);
    static engine::TaskHandle startLoadLobbyAfterLoadingVisible(const std::string& sceneName);
    static void clearSomething();
};
