#pragma once
// The component of the fishing game's table scene: starts, in a fixed order,
// the frame rates, the game's own Lua state, the screen, the coin effects and
// the logic root, sends the player into the chosen room and then pumps the
// logic root once per drawn frame. Its disconnect is what the script calls
// before leaving the table; the scene's end closes the game's Lua state.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "PexaBase5/SoundMonitor.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"

class QARV_FishMainLogic;

class QARV_GameLogicRunner : public CustomBehaviour, public ISoundListener {
public:
    static constexpr float s_wait02 = 0.2f;
    static constexpr int32_t kCoinEffects = 6;

    QARV_FishMainLogic* m_sGameLogic = nullptr;

    // The shared random generator's seed: local ticks modulo 1,000,000.
    static int32_t SeedOf(int64_t localTicks) { return int32_t(localTicks % 1000000); }

    void Disconnect();
    // The hall's background music stopped: nothing to do here.
    void OnPlayStop(engine::AudioClip*, bool) override {}

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Task start();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
