/*
 * Publishes the room flow's classes to the scripts under fixed text names and connects this game
 * to the hall. registerQARVRoomFlowBindings runs the three bind functions once per process, then
 * installs the hall slots on each call. Most classes are bound for script calls, some are also
 * registered as component types, and a few only as the latter. The text names are what scripts
 * use, so renaming a C++ member does not change them, while changing a text breaks the scripts
 * that use it.
 */
#include "Game_Logic/QARV/Game/FishLogic/RoomFlowBindings.h"

#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/UI/QARV_DrawLines.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Game/UI/QARV_Test.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_Loader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "PexaBase5/HallServices.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Binds the two-way bridge to the scripts, the game UI and the debug drawing pieces.
void bindBridges() {
    // Players cross to the scripts by reference.
    reg::Class<QARV_Borrowed<QARV_PlayerNode>>("QARV_PlayerNodeRef", true);

    using C = QARV_LuaCall;
    // Each lambda gives the binder one plain signature, with strings and argument arrays taken by
    // value, so the call does not depend on storage held by the script side.
    reg::Class<C>("QARV_LuaCall")
        .staticMethod("getInst", [] { return C::getInst(); })
        .staticMethod("Close", [] { C::Close(); })
        .staticMethod("Call", [](std::string t, std::string f, engine::ValueArray args) { return C::Call(t, f, args); })
        .staticMethod("doString", [](std::string s) { C::doString(s); })
        .staticMethod("showLoadingProgress", [](int32_t i, int32_t n) { C::showLoadingProgress(i, n); });
    // A separate step from the class binding above: that one serves script calls, this one makes
    // the type known as a component.
    engine::registerComponentType<C>("QARV_LuaCall");

    using U = QARV_GameUI;
    // ShowTollgateFrame takes four ints, as many as QARV_FishTollGate::Update passes under the
    // same name: toll gate, frame, lineup and swatch.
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

    reg::Class<QARV_DrawLines>("QARV_DrawLines")
        .method("ShowCollision", &QARV_DrawLines::ShowCollision)
        .field("drawInfo", &QARV_DrawLines::drawInfo);
    engine::registerComponentType<QARV_DrawLines>("QARV_DrawLines");
    reg::Class<QARV_Test>("QARV_Test").method("GenObject", &QARV_Test::GenObject);
    engine::registerComponentType<QARV_Test>("QARV_Test");
}

void bindLoaders() {
    using L = QARV_Loader;
    // register is a C++ keyword, so the method carries a trailing underscore while scripts see the
    // plain name.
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

void bindRoomFlow() {
    using M = QARV_FishMainLogic;
    // Players and the table item are handed out by this class, so scripts start from sharedInst
    // and reach the rest through it. The fields at the end are bound directly, so a script's write
    // changes the live object without passing through a method.
    reg::Class<M>("QARV_FishMainLogic")
        .staticMethod("sharedInst", [] { return M::sharedInst(); })
        .staticMethod("Close", [] { M::Close(); })
        .method("LoginGame", &M::LoginGame)
        .method("GetClientPos", [](M& m, int32_t seat) { return m.GetClientPos(seat); })
        .method("getPlayerNodeByClientIndex", [](M& m, int32_t i) { return m.getPlayerNodeByClientIndex(i); })
        .method("getPlayerNodeByServerIndex", [](M& m, int32_t i) { return m.getPlayerNodeByServerIndex(i); })
        .method("getEnterPlayerNodeByServerIndex", &M::getEnterPlayerNodeByServerIndex)
        .method("getTableItem", [](M& m) { return m.getTableItem(); })
        .method("getUdpLogic", &M::getUdpLogic)
        .method("SendMsgFromLua", &M::SendMsgFromLua)
        .method("sendRefreshMyReq", &M::sendRefreshMyReq)
        .field("m_iSelectRoom", &M::m_iSelectRoom)
        .field("iUdpMainPort", &M::iUdpMainPort)
        .field("iStartTableId", &M::iStartTableId)
        .field("iMaxTableForOnePort", &M::iMaxTableForOnePort)
        .field("iClientKickLimit", &M::iClientKickLimit);

    using U = QARV_FishUdpLogic;
    reg::Class<U>("QARV_FishUdpLogic")
        .method("SendMsgFromLua", &U::SendMsgFromLua)
        .method("SendKeepAlive", &U::SendKeepAlive)
        .method("sendUdpLoginReq", &U::sendUdpLoginReq)
        .method("onPlayerEnter", &U::onPlayerEnter)
        .method("RegistFunc", [](U& u, int32_t key, engine::Callback<void(engine::Bytes, int32_t)> fn) {
            // The script callback is captured by value, so the registered handler has its own copy
            // and does not depend on the argument of this call.
            u.RegistFunc(key, [fn](const engine::Bytes& b, int32_t n) { fn(b, n); });
        });

    using T = QARV_TableItem;
    // The one class bound here with a constructor: scripts can make table items themselves, and
    // reach the inherited members through the TableItemBase binding.
    reg::Class<T>("QARV_TableItem")
        .base<TableItemBase>()
        .ctor<>()
        .method("IsAwardFish", &T::IsAwardFish)
        .method("AddNetExplosionGold", &T::AddNetExplosionGold)
        .method("ReduceNetExplosionGold", &T::ReduceNetExplosionGold)
        .method("CheckNetExplosionGold", &T::CheckNetExplosionGold)
        .field("m_iTollGateId", &T::m_iTollGateId)
        .field("m_iRandSwatchId", &T::m_iRandSwatchId)
        .field("m_iLineupId", &T::m_iLineupId)
        .field("m_iServerFrameIndex", &T::m_iServerFrameIndex)
        .field("m_bIsInFastMatchTurn", &T::m_bIsInFastMatchTurn)
        .field("m_iCurServerBossStatus", &T::m_iCurServerBossStatus)
        .field("m_iServerBossCurShield", &T::m_iServerBossCurShield)
        .field("m_iServerBossType", &T::m_iServerBossType)
        .field("m_iSpecialBossStatus", &T::m_iSpecialBossStatus);

    using R = QARV_GameLogicRunner;
    // Scripts give OnPlayStop only the flag; its first argument is fixed to null here.
    reg::Class<R>("QARV_GameLogicRunner")
        .method("Disconnect", &R::Disconnect)
        .method("OnPlayStop", [](R& r, bool manually) { r.OnPlayStop(nullptr, manually); });
    engine::registerComponentType<R>("QARV_GameLogicRunner");
    // Registered as a component type only, with no methods or fields for scripts.
    engine::registerComponentType<QARV_TableLoading>("QARV_TableLoading");
}

// The hall's enter-game screen sets up this game's data for its entry.
struct QARV_InitFishGameHook {
    // The handler found at installation. It may be empty, in which case the entry of another game
    // does nothing here.
    std::function<void(int32_t, const std::string&)> previous;
    void operator()(int32_t gameId, const std::string& gamePath) const {
        // The game id is read when the hook runs. InitBy takes the path first and the id second,
        // the reverse of this call's own arguments.
        if (gameId == QARV_GlobalData::values.GAME_ID) QARV_GlobalMethod::InitBy(gamePath, gameId);
        else if (previous) previous(gameId, gamePath);
    }
};

void installHallSlots() {
    // The id is read now, as the key, but the server value is read on each call, so later changes
    // to gameSvr are seen.
    Bs_Tools::setFishGameSvr(QARV_GlobalData::values.GAME_ID, [] { return QARV_GlobalData::values.gameSvr; });
    // Keeps the hook from wrapping itself: without the test each further call would add another
    // layer around the last one. The present handler is copied in as previous before the slot is
    // overwritten.
    if (!HallServices::initFishGame.function().target<QARV_InitFishGameHook>())
        HallServices::initFishGame = QARV_InitFishGameHook{HallServices::initFishGame};
}

}  // namespace

void registerQARVRoomFlowBindings() {
    reg::runOnce("Game_Logic.QARV.RoomFlow", [] {
        bindBridges();
        bindLoaders();
        bindRoomFlow();
    });
    // Outside runOnce, so it runs again on each call; this is why installHallSlots checks for its
    // own hook.
    installHallSlots();
}
