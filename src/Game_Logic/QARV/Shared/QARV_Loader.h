#pragma once
// Scene switches of the largest fishing game: its own lobby (room choice), its
// table, and back to the hall's lobby or login. The game's scenes load by name,
// without the hall's relay scene, after the hall state is cleared. Every call
// returns before the new scene has loaded.
#include <cstdint>

class QARV_Loader {
public:
    QARV_Loader() = delete;

    // The hall's enter-game loading screen (it initialises the game's data).
    static constexpr int32_t kEnterGameLoadType = 1;

    static void register_() {}
    static void loadBy();
    // strGamePath + "_lobby"; the chosen room goes back to 0.
    static void loadLobby();
    // strGamePath + "_game"; the chosen room stays.
    static void loadGame();
    static void ReturnToLobby();
    static void fishReturnToLogin();

private:
    static void showEnterLoading(int32_t byLoadFlag);
};
