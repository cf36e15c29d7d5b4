#pragma once
// The first fishing game's table scene component: frame pacing, the game's own
// Lua state, the UI root and camera, the game UI, the coin effects warmed up,
// then the main logic initialised and the room login started; each drawn
// frame it runs the main logic's loop. Its teardown closes the game's Lua
// state; Disconnect closes the game's sockets and singletons.
#include <memory>
#include <string>

#include "PexaBase5/SoundMonitor.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"

class By_FishMainLogic;

class By_GameLogicRunner : public engine::Component, public ISoundListener {
public:
    static constexpr float kTargetFixedStep = 0.05f;
    static constexpr int kTargetFrameRate = 30;
    static constexpr const char* kCoinEffects[] = {"by/game/effect/coin/eff_jinbi_baochu_2",
                                                   "by/game/effect/coin/eff_jinbi_baochu_3",
                                                   "by/game/effect/coin/fishwin"};

    By_GameLogicRunner();
    ~By_GameLogicRunner() override;

    By_FishMainLogic* m_sGameLogic = nullptr;  // the singleton; not owned

    // Play, group and table sockets closed and emptied, tweens stopped, the
    // game's singletons closed.
    static void Disconnect();
    void OnPlayStop(engine::AudioClip*, bool) override {}

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Task start();
    engine::Task InitLuaSvr();
    engine::Task LoadEffectAssets();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
    engine::Ref<SoundMonitor> m_listenMonitor;  // the monitor this runner listens to
};
