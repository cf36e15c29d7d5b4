/*
 * Registers the game's outer classes for the scripts: the script call bridge, the logic runner and
 * the main logic. The table bindings are pulled in first, so one call to registerByGameBindings
 * covers both sets.
 */
#include "Game_Logic/By/Game/GameBindings.h"

#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_GameLogicRunner.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/TableBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerByGameBindings() {
    // Has its own guard under another name, so it stays a single registration even if it was
    // already called elsewhere.
    registerByTableBindings();
    reg::runOnce("Game_Logic.By.game", [] {
        using C = By_LuaCall;
        reg::Class<C>("By_LuaCall")
            .staticMethod("getInst", [] { return C::getInst(); })
            .staticMethod("Call", [](const std::string& t, const std::string& f, const engine::ValueArray& args) {
                // The only one of these bridge calls besides getInst that hands a result back to
                // the script.
                return C::Call(t, f, args);
            })
            .staticMethod("doString", [](const std::string& s) { C::doString(s); })
            .staticMethod("showLoadingProgress", [](int32_t i, int32_t n) { C::showLoadingProgress(i, n); })
            .staticMethod("Close", [] { C::Close(); });
        using R = By_GameLogicRunner;
        reg::Class<R>("By_GameLogicRunner")
            .base<engine::Component>()
            .staticMethod("Disconnect", [] { R::Disconnect(); });
        // The runner is a component, so it is also registered as a component type; the other two
        // classes here are not.
        engine::registerComponentType<R>("By_GameLogicRunner");
        using M = By_FishMainLogic;
        // The room and port settings are bound as fields, so scripts work on the members directly,
        // with no method of this class in between. Seats can be looked up by server index or by
        // client index; the two are separate methods, so a script must know which index it holds.
        reg::Class<M>("By_FishMainLogic")
            .base<GameLogicBase>()
            .staticMethod("sharedInst", [] { return M::sharedInst(); })
            .staticMethod("Close", [] { M::Close(); })
            .field("m_iSelectRoom", &M::m_iSelectRoom)
            .field("iUdpMainPort", &M::iUdpMainPort)
            .field("iStartTableId", &M::iStartTableId)
            .field("iMaxTableForOnePort", &M::iMaxTableForOnePort)
            .field("iClientKickLimit", &M::iClientKickLimit)
            .method("LoginGame", &M::LoginGame)
            .method("GetMaxPlayers", [](M& m) { return m.GetMaxPlayers(); })
            .method("GetClientPos", [](M& m, int32_t seat) { return m.GetClientPos(seat); })
            .method("getPlayerNodeByServerIndex", &M::getPlayerNodeByServerIndex)
            .method("getPlayerNodeByClientIndex", &M::getPlayerNodeByClientIndex)
            .method("getTableItem", &M::getTableItem)
            .method("SendMsgFromLua", &M::SendMsgFromLua)
            .method("sendRefreshMyReq", &M::sendRefreshMyReq)
            .method("ClearTablePlayerWhenOtherPlayerLeave", &M::ClearTablePlayerWhenOtherPlayerLeave)
            .method("fastMatchInit", &M::fastMatchInit);
    });
}
