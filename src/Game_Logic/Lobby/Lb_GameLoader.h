#pragma once
// The lobby's registry of game loaders: game modules register a loader per
// game id from the scripts; loadGame runs it, or tells the player the game is
// closed. Also the old ways back to the lobby scene.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/lua/Callback.h"

class Lb_GameLoader {
public:
    Lb_GameLoader() = delete;

    enum LEVEL : int32_t { NULL_ = 0, START_UI = 1, LOBBY = 2, GAME = 3 };
    using GameLoaderFun = engine::Callback<void()>;

    static inline LEVEL m_eLevel = NULL_;
    static inline std::map<int32_t, GameLoaderFun> m_mapAllLoaders;

    // A null loader removes a known id and is ignored for a new one.
    static void registerGameLoader(int32_t iGameId, GameLoaderFun loader);
    static void loadGame(int32_t iGameId);
    // Current game id as given; the packers and the recorder get 0 below 1.
    static void changeGameId(int32_t iGameId);
    static void returnToLobbyTmp();
    static void Logout() { returnToLobbyTmp(); }
    static void returnToLobby() { returnToLobbyTmp(); }
    static void returnToLobbyShop() { returnToLobbyTmp(); }
    static void returnToLobbyGame(int32_t /*iGameId*/) { returnToLobbyTmp(); }
    static void setGuildFlag(bool bGuild);
    static LEVEL getLevel() { return m_eLevel; }
};
