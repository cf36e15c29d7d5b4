#pragma once
// The scene component that starts the mahjong game in its scene: the game's
// Lua state and texts, the session when its mode asks for one, the network
// pumped every 0.1 s, then the room information and the game's main script.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

class Qelt_LogicRunner : public CustomBehaviour {
public:
    static constexpr int64_t kPumpIntervalNs = 100'000'000;  // game time
    static constexpr const char* kTipsAsset = "qelt/config/qelt_tips";
    static constexpr const char* kTipsKey = "qelt/config/qelt_config";

    Qelt_LogicRunner();
    ~Qelt_LogicRunner() override;

    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    // 2: the runner makes the session; 0: one more frame before the session step.
    int32_t m_iType = 0;
    bool m_bEditor = true;
    Lua_GameLogic* m_pGameLogic = nullptr;  // may be set by the scripts
    int32_t m_iRoomType = 0;
    std::string m_sIP;
    int32_t m_iPort = 0;

    // Closes the table view.
    static inline engine::Hook<void()> closeTableView{"Qelt_LogicRunner::closeTableView", "Qelt"};
    // Installs every hook of the game; the runner calls it when it is created.
    static void InstallGameHooks();

    static Qelt_LogicRunner* getInst() { return s_pInst.get(); }
    engine::lua::LuaHost* getLuaSvr() const { return m_pLuaSvr; }
    bool getServerInfo();
    void LoadLanguage();
    void UtMsg();
    void DisConnect();
    void returnToLobby();

    // A script's bytes: the bit-width variant from bundles first, then the name as given.
    static std::optional<std::string> loadScript(const std::string& name);
    static std::string scriptName(const std::string& gamePath, int32_t gameId);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Task start();
    engine::Task pumpLoop();
    void onRoomInfoDone();

    std::unique_ptr<engine::lua::LuaHost> m_pHost;
    std::unique_ptr<Lua_GameLogic> m_pOwnLogic;
    static inline engine::Ref<Qelt_LogicRunner> s_pInst;
};
