#pragma once
// Switches between the hall and a game that has a lobby of its own (entry
// scene "ol_lobby"), through the relay scene.
class Ol_Loader {
public:
    Ol_Loader() = delete;

    // To the game's play scene (sGameScene, trimmed).
    static void loadGame();
    // Room type 0, then to the game's own lobby (sGameEntryScene, trimmed).
    static void loadLobby();
    // Room type 0, then back to the hall lobby.
    static void ReturnToLobby();
};
