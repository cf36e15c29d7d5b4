#pragma once
// The scene component of a game's own lobby scene: creates the game's Lua
// state, fetches the room information and starts the game's lobby script
// (P + "/uiqv/lobby/uiqv@" + P + "_lobbyui" for game path P). No session of
// its own: the script does all networking.
#include <memory>
#include <string>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"

class Lua_RoomLogic;

class Ol_LogicRunner : public CustomBehaviour {
public:
    Ol_LogicRunner();
    ~Ol_LogicRunner() override;

    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    engine::Ref<Lua_RoomLogic> roomLogic;

    engine::lua::LuaHost* getLuaSvr() const { return m_pLuaSvr; }
    virtual void clearWhenQuit() {}
    virtual void returnToLobby();

    static std::string scriptName(const std::string& gamePath);

    void onStart() override;
    void onDestroy() override;

private:
    engine::Task start();
    void startScript();

    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
