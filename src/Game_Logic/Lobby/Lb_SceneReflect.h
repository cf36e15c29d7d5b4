#pragma once
// Controller of the relay scene "scene_reflect". Every scene switch of the hall
// except the test login comes through here: wait 1 s, then while
// waitForCloseLua holds and a Lua state is current, look again every 0.2 s;
// then run onReady (cleared first) or load reflectSceneName. The statics are
// set by the switches (they live with the scene loader) and never reset here.
#include <string>

#include "Game_Logic/Base/Bs_GameLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/lua/Callback.h"

class Lb_SceneReflect : public engine::Component {
public:
    static constexpr const char* kSceneName = Bs_GameLoader::kRelaySceneName;

    static inline std::string& reflectSceneName = Bs_GameLoader::relay.reflectSceneName;
    static inline bool& waitForCloseLua = Bs_GameLoader::relay.waitForCloseLua;
    static inline engine::Callback<void()>& onReady = Bs_GameLoader::relay.onReady;

    void onStart() override;

    // Registers the relay scene (one object holding this component).
    static void registerScene();

private:
    engine::Task relay();
};
