#pragma once
// Switches the app into the mahjong scenes and back to the hall's lobby.
class Qelt_Loader {
public:
    Qelt_Loader() = delete;

    static constexpr const char* kLobbyScene = "qelt_lobby";
    static constexpr const char* kGameScene = "qelt_game";

    static void Register() {}
    static void loadQelt();
    static void loadLobby();
    static void loadGame();
    static void ReturnToLobby();
    // The hall's state cleared before entering a mahjong scene.
    static void clearSomething();
};
