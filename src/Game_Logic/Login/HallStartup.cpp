#include "Game_Logic/Login/HallStartup.h"

#include "Game_Logic/Base/HallBridgeHooks.h"
#include "Game_Logic/Base/HallDataHooks.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/LobbyHooks.h"
#include "Game_Logic/Login/LoginHooks.h"
#include "Game_Logic/Utils/UtilsHooks.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RendererAsset.h"

void installHallHooks() {
    installHallBridgeHooks();
    installHallDataHooks();
    installUtilsHooks();
    installLobbyHooks();
    installLoginHooks();
    Lb_EventLog::installAsHallReporter();
    // The shaders the hall ships for every game: the slot reels' and the card tables' grey and fade, the
    // frosted glass of the hall's panels, and the gradient masks' composites of skeletal content.
    for (const char* shader : {"CustomUI/SlotGray", "Custom/SimpleAlpha", "UI/GlassBlur", "UI/GradComposite"})
        if (!engine::Shaders::find(shader)) engine::Shaders::add(shader);
    // The render pipeline runs the features the hall's renderer asset names (the glass panels' blur).
    constexpr const char* kRenderer = "renderer/hall_renderer";
    if (auto renderer = engine::BuiltinResources::main().load<engine::RendererAsset>(kRenderer))
        engine::applyRenderer(*renderer);
    else
        ENGINE_LOG_ERROR("Hall renderer: {} is missing or not a renderer asset", kRenderer);
}
