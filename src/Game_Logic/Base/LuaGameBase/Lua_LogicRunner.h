#pragma once
// The scene component of a script-driven game's entry scene: creates the
// game's own Lua state, builds the session, waits for the room information
// (unless a replay is set), starts the game's script and calls its
// "main_<game id>"(runner, session), and pumps the session every 20 ms. Each
// game may derive its own runner (GenGameLogic, clearWhenQuit, callbackStart).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"

class Lua_RoomLogic;

class Lua_LogicRunner : public CustomBehaviour {
public:
    static constexpr int64_t kPumpIntervalNs = 20'000'000;  // game time
    static constexpr int32_t kTestServerPort = 11108;
    // The developers' test server (a setting).
    static inline std::string s_strTestServerIP = "127.0.0.1";

    Lua_LogicRunner();
    ~Lua_LogicRunner() override;

    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    Lua_GameLogic* gameLogic = nullptr;
    int32_t m_iRoomType = 0;
    std::string sIP;
    int32_t iPort = 0;
    bool bEditor = false;
    static inline engine::Ref<Lua_LogicRunner> _self;

    static Lua_LogicRunner* getInst() { return _self.get(); }
    engine::lua::LuaHost* getLuaSvr() const { return m_pLuaSvr; }
    // The centre server of the current game and room; false (and "", 0) when unknown.
    bool getServerInfo();

    virtual void clearWhenQuit() {}
    virtual void returnToLobby();
    virtual void callbackStart() {}
    virtual Lua_GameLogic* GenGameLogic() { return new Lua_GameLogic(); }

    // One pump of the session (every 20 ms of game time).
    void pump();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    // The script of a game: path + "/uiqv/uiqv@script_" + id.
    static std::string scriptName(const std::string& gamePath, int32_t gameId);
    // Where a game's `require` looks for a bare module name (letters, digits
    // and "_"): the game's own script bundle, then the scripts the hall's
    // bundle holds for the games to share. Any other name is an asset name and
    // stands as it is.
    static std::vector<std::string> moduleNames(const std::string& gamePath, const std::string& name);

private:
    // Straight to the test server, with the proxy list of the current game.
    void testConnect();
    engine::Task start();
    engine::Task pumpLoop();
    void startScript();

    std::unique_ptr<engine::lua::LuaHost> m_pHost;
    std::unique_ptr<Lua_GameLogic> m_pGameLogic;
};
