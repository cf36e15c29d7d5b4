#pragma once
// The hall's scene switches: login -> lobby, lobby -> game, game -> lobby and
// back to the login, all but the test login through the relay scene, most of
// them after clearing the hall state that the old scene's callbacks and caches
// still hold. Every operation returns before the new scene has loaded.
#include <cstdint>
#include <string>

#include "engine/lua/Callback.h"

// What the relay scene does next: load reflectSceneName, after waiting for the
// old Lua state to close when waitForCloseLua holds, unless onReady is set.
struct Bs_RelayTarget {
    std::string reflectSceneName;
    bool waitForCloseLua = false;
    engine::Callback<void()> onReady;
};

class Bs_GameLoader {
public:
    Bs_GameLoader() = delete;

    // Loading-screen types asked for before a switch.
    static constexpr int32_t TYPE_ENTER_LOBBY = 0;
    static constexpr int32_t TYPE_ENTER_GAME = 1;
    static constexpr int32_t TYPE_BACK_LOBBY = 2;
    static constexpr int32_t TYPE_BACK_LOGIN = 3;

    // The relay scene and its target; the relay's controller (the lobby's
    // Lb_SceneReflect) reads the target under its own names.
    static constexpr const char* kRelaySceneName = "scene_reflect";
    static inline Bs_RelayTarget relay;

    static void logout() {}
    // The relay always waits for the Lua state; the argument changes nothing.
    static void returnToLogin(bool waitForCloseLua);
    // Through the lobby's relay pass straight on to the login (two passes).
    static void fishReturnToLogin();
    static void returnToLobby() { gotoLobby(true); }
    static void enterToLobby() { gotoLobby(false); }
    static void gotoLobby(bool isBack);
    static void clearSomething() { clearHallState(true); }
    // The clearing steps in their order; the game-lobby loader leaves the WebSocket alone.
    static void clearHallState(bool withWebSocket);
    // Sets the relay's target and wait flag and loads the relay scene.
    static void toRelay(const std::string& target, bool wait);
    static void recordPlayGame();
    static void loadGame(int32_t iGameId);
    static void changeGame(int32_t iGameId);
    static void reloadLobby();
    static void returnToTestLogin();
    static void changeGameId(int32_t iGameId);

private:
    static void showLoadUi(int32_t type);
    static void enterGame(int32_t iGameId, bool withRecords);
};
