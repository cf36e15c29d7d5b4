#include "Game_Logic/QARV/Game/FishLogic/RoomFlowBindings.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Game/UI/QARV_Test.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_EffectManager.h"
#include "Game_Logic/QARV/Shared/QARV_Loader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

void bindBridges() {
    // Players cross to the scripts by reference.
    reg::Class<QARV_Borrowed<QARV_PlayerNode>>("QARV_PlayerNodeRef", true);

    using C = QARV_LuaCall;
    reg::Class<C>("QARV_LuaCall")
        .staticMethod("getInst", [] { return C::getInst(); })
        .staticMethod("Close", [] { C::Close(); })
        .staticMethod("Call", [](std::string t, std::string f, engine::ValueArray args) { return C::Call(t, f, args); })
        .staticMethod("doString", [](std::string s) { C::doString(s); })
        .staticMethod("showLoadingProgress", [](int32_t i, int32_t n) { C::showLoadingProgress(i, n); });
    engine::registerComponentType<C>("QARV_LuaCall");

    using U = QARV_GameUI;
    reg::Class<U>("QARV_GameUI")
        .staticMethod("OpenUI", [] { U::OpenUI(); })
        .staticMethod("Instance", [] { return U::Instance(); })
        .staticMethod("ShowTollgateFrame",
                      [](int32_t a, int32_t b, int32_t c, int32_t d) { U::ShowTollgateFrame(a, b, c, d); })
        .method("CallLuaFunc", [](U& ui, std::string f, engine::ValueArray args) { return ui.CallLuaFunc(f, args); })
        .method("onBtnDebug", &U::onBtnDebug)
        .method("Close", &U::Close)
        .field("showCollision", &U::showCollision);
    engine::registerComponentType<U>("QARV_GameUI");

    using E = QARV_EffectManager;
    reg::Class<E>("QARV_EffectManager")
        .method("LuaProcess", [](E& e, std::string f, engine::ValueArray args) { return e.LuaProcessWithArgs(f, args); });
    engine::registerComponentType<E>("QARV_EffectManager");

    reg::Class<QARV_DrawLines>("QARV_DrawLines")
        .method("ShowCollision", &QARV_DrawLines::ShowCollision)
        .field("drawInfo", &QARV_DrawLines::drawInfo);
    engine::registerComponentType<QARV_DrawLines>("QARV_DrawLines");
    reg::Class<QARV_Test>("QARV_Test").method("GenObject", &QARV_Test::GenObject);
    engine::registerComponentType<QARV_Test>("QARV_Test");
}

void bindLoaders() {
    using L = QARV_Loader;
    reg::Class<L>("QARV_Loader")
        .staticMethod("register", [] { L::register_(); })
        .staticMethod("loadBy", [] { L::loadBy(); })
        .staticMethod("loadLobby", [] { L::loadLobby(); })
        .staticMethod("loadGame", [] { L::loadGame(); })
        .staticMethod("ReturnToLobby", [] { L::ReturnToLobby(); })
        .staticMethod("fishReturnToLogin", [] { L::fishReturnToLogin(); });
    using A = QARV_AssetLoader;
    reg::Class<A>("QARV_AssetLoader")
        .staticMethod("sharedInst", [] { return A::sharedInst(); })
        .staticMethod("Close", [] { A::Close(); })
        .method("ClearAssetCache", &A::ClearAssetCache);
}

}  // namespace

void registerQARVRoomFlowBindings() {
    reg::runOnce("Game_Logic.QARV.RoomFlow", [] {
        bindBridges();
        bindLoaders();
    });
}
