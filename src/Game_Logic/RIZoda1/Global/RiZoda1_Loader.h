#pragma once
// Scene switches of the second fishing game: its own lobby scene, its play
// scene and back to the hall. Each clears the hall state first, so nothing
// cached in one scene is reused by the next. Every call returns before the
// new scene has loaded.
#include <string>

#include "engine/core/Task.h"

class RiZoda1_Loader {
public:
    RiZoda1_Loader() = delete;

    static constexpr const char* kLobbyScene = "rizoda1_lobby";
    static constexpr int32_t kEnterGameLoadType = 1;

    // The scripts register the game with the lobby themselves.
    static void register_() {}
    static void loadBy();
    // Always "rizoda1_lobby", loaded without the relay scene.
    static void loadLobby();
    // strGamePath + "_game".
    static void loadGame();
    // The hall's return clears the hall state itself.
    static void ReturnToLobby();
    // Waits (at most 10 frames) while the loading screen is still to show,
    // then for the frame's end, then clears and loads the scene.
    static engine::Task loadLobbyAfterLoadingVisible(std::string sceneName);
    // The hall-state clearing, in the hall's order.
    static void clearSomething();

private:
    static void showEnterLoading(int32_t byLoadFlag);
};
