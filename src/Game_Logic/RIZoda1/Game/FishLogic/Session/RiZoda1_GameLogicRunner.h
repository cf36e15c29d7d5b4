#pragma once
// The play scene's component of the second fishing game: frame timing, the
// scene's own script state, the UI roots, the coin effects warmed up, then
// the main logic initialised and its login started; each drawn frame it runs
// the main logic's loop. Leaving the scene disconnects the three sockets.
#include <functional>
#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

class RiZoda1_GameLogicRunner : public engine::Component {
public:
    RiZoda1_GameLogicRunner();
    ~RiZoda1_GameLogicRunner() override;

    RiZoda1_FishMainLogic* m_sGameLogic = nullptr;  // the singleton; not owned
    // Opens the game interface once the UI roots are known.
    static inline engine::Hook<void()> s_openUI{"RiZoda1_GameLogicRunner::s_openUI", "RIZoda1"};

    // Play, group and game sockets closed and emptied, tweens stopped, the
    // game's singletons closed.
    void Disconnect();
    // The background music monitor's callback; nothing to do.
    void OnPlayStop(const std::string&, bool) {}

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Task start();
    engine::Task InitLuaSvr();
    engine::Task LoadEffectAssets();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
