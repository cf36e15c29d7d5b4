/*
 * Describes the hall frame's C++ classes to the script side through engine::reg, in three groups:
 * the Lua host and its helpers, the loaders, and the script game session with its runners. The
 * quoted names are what scripts use, case included, so changing one breaks the scripts that rely
 * on it. Members are bound directly where their signature suits scripts; lambdas stand in where
 * arguments need converting, an overload must be picked or a pointer needs another type.
 * registerHallBaseBindings is the entry point and ties the groups to the other binding sets.
 */
#include "Game_Logic/Base/UiScriptBindings.h"
#include "Game_Logic/Base/Bindings.h"

#include "Game_Logic/Base/Bs_AsyncPreLoader.h"
#include "Game_Logic/Base/Bs_BullManager.h"
#include "Game_Logic/Base/Bs_DelayLoadLevel.h"
#include "Game_Logic/Base/Bs_GameLoader.h"
#include "Game_Logic/Base/Bs_LuaCall.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Base/HallDataBindings.h"
#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "Game_Logic/Base/LuaGameBase/Lua_LogicRunner.h"
#include "Game_Logic/Base/LuaGameBase/Lua_RoomLogic.h"
#include "Game_Logic/Base/Ol/Ol_Loader.h"
#include "Game_Logic/Base/Ol/Ol_LogicRunner.h"
#include "Game_Logic/Base/PresentationBindings.h"
#include "Game_Logic/Base/WebSocketBindings.h"
#include "PexaBase5/Bindings.h"
#include "PexaBase5/CTcpClient.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;
using engine::lua::LuaHost;

namespace {

// Returns a copy, so the native code works on its own strings and not on the script's array.
std::vector<std::string> texts(const engine::Array<std::string>& a) { return a.vec(); }

// LuaHost comes first and under the script name LuaSvr, because functions of the classes below
// take it as a parameter.
void bindLuaHost() {
    // A state is only handed around (guards, identity); scripts call nothing on it.
    reg::Class<LuaHost>("LuaSvr");

    // The host pointer is read-only for scripts, while onLuaDestroy stays writable so that a
    // script can install its own callback there.
    reg::Class<Bs_LuaManager>("Bs_LuaManager")
        .base<engine::Component>()
        .field("m_pLuaSvr", &Bs_LuaManager::m_pLuaSvr, reg::readOnly)
        .field("onLuaDestroy", &Bs_LuaManager::onLuaDestroy)
        .method("onTick", &Bs_LuaManager::onTick)
        .staticMethod("getInst", [] { return Bs_LuaManager::getInst(); })
        .staticMethod("getLuaSvr", [] { return Bs_LuaManager::getLuaSvr(); })
        .staticMethod("destroy", [] { Bs_LuaManager::destroy(); });

    // Scripts name the target by table and function and pass the arguments as one value array;
    // exist lets them test for a member of a table before calling it.
    reg::Class<Bs_LuaCall>("Bs_LuaCall")
        .base<engine::Component>()
        .staticMethod("Call",
                      [](LuaHost* svr, const std::string& table, const std::string& fn, engine::ValueArray args) {
                          return Bs_LuaCall::Call(svr, table, fn, args);
                      })
        .staticMethod("exist", [](LuaHost* svr, const std::string& table, const std::string& member) {
            return Bs_LuaCall::exist(svr, table, member);
        });
    // Registered with its base alone: scripts can hold one and use it as a component, but it
    // offers no members of its own.
    reg::Class<Bs_LuaHandler>("Bs_LuaHandler").base<engine::Component>();

    reg::Class<Bs_Tools>("Bs_Tools")
        .staticMethod("AddLuaErrorDelegate", [](LuaHost* svr) { Bs_Tools::AddLuaErrorDelegate(svr); })
        .staticMethod("getTxtAsset",
                      [](const engine::Value& path) {
                          // A nil path is answered with nil before toString could turn it into the
                          // name of some asset.
                          if (path.isNil()) return engine::Value();
                          auto text = Bs_Tools::getTxtAsset(path.toString());
                          // A missing text also becomes nil, so a script can tell it from a text
                          // that was found.
                          return text ? engine::Value(*text) : engine::Value();
                      })
        .staticMethod("getLuaSvr", [] { return Bs_Tools::getLuaSvr(); })
        .constant("isEditor", Bs_Tools::isEditor);
}

void bindLoaders() {
    // All entries are static, so scripts need no loader object. The lambdas fix the script
    // signatures: returnToLogin and gotoLobby take their flag explicitly, and loadGame, changeGame
    // and changeGameId take a 32-bit game id.
    reg::Class<Bs_GameLoader>("Bs_GameLoader")
        .staticMethod("logout", [] { Bs_GameLoader::logout(); })
        .staticMethod("returnToLogin", [](bool wait) { Bs_GameLoader::returnToLogin(wait); })
        .staticMethod("fishReturnToLogin", [] { Bs_GameLoader::fishReturnToLogin(); })
        .staticMethod("returnToLobby", [] { Bs_GameLoader::returnToLobby(); })
        .staticMethod("enterToLobby", [] { Bs_GameLoader::enterToLobby(); })
        .staticMethod("gotoLobby", [](bool isBack) { Bs_GameLoader::gotoLobby(isBack); })
        .staticMethod("clearSomething", [] { Bs_GameLoader::clearSomething(); })
        .staticMethod("recordPlayGame", [] { Bs_GameLoader::recordPlayGame(); })
        .staticMethod("loadGame", [](int32_t id) { Bs_GameLoader::loadGame(id); })
        .staticMethod("changeGame", [](int32_t id) { Bs_GameLoader::changeGame(id); })
        .staticMethod("reloadLobby", [] { Bs_GameLoader::reloadLobby(); })
        .staticMethod("returnToTestLogin", [] { Bs_GameLoader::returnToTestLogin(); })
        .staticMethod("changeGameId", [](int32_t id) { Bs_GameLoader::changeGameId(id); });

    // ReturnToLobby is spelled with a capital here, unlike returnToLobby on the other classes; Lua
    // names are case sensitive, so both spellings have to stay.
    reg::Class<Ol_Loader>("Ol_Loader")
        .staticMethod("loadGame", [] { Ol_Loader::loadGame(); })
        .staticMethod("loadLobby", [] { Ol_Loader::loadLobby(); })
        .staticMethod("ReturnToLobby", [] { Ol_Loader::ReturnToLobby(); });

    // Scripts create their own loaders, but the two counters are read-only because startLoading
    // and its completions maintain them. The static flags are writable and shared by all loaders:
    // a script that leaves the scene can set m_bResLoadError to true, and completions still on
    // their way then stop before they are counted or request another asset.
    reg::Class<Bs_AsyncPreLoader>("Bs_AsyncPreLoader")
        .ctor<>()
        .field("m_iNowIndex", &Bs_AsyncPreLoader::m_iNowIndex, reg::readOnly)
        .field("completedCount", &Bs_AsyncPreLoader::completedCount, reg::readOnly)
        .staticField("m_bResLoadError", &Bs_AsyncPreLoader::m_bResLoadError)
        .staticField("m_bSyncLoadResCheck", &Bs_AsyncPreLoader::m_bSyncLoadResCheck)
        .staticField("m_bAsyncLoadResCheck", &Bs_AsyncPreLoader::m_bAsyncLoadResCheck)
        .method("addRes", &Bs_AsyncPreLoader::addRes)
        .method("addRess", [](Bs_AsyncPreLoader& p, engine::Array<std::string> paths) { p.addRess(texts(paths)); })
        .method("setProgressListener", &Bs_AsyncPreLoader::setProgressListener)
        .method("startLoading", &Bs_AsyncPreLoader::startLoading)
        .staticMethod("returnToLobby", [] { Bs_AsyncPreLoader::returnToLobby(); })
        .staticMethod("popupAsyncResLoadError", [] { return Bs_AsyncPreLoader::popupAsyncResLoadError(); })
        .staticMethod("delayPreLoadRes", [](engine::Value paths, engine::Callback<void(int32_t, bool)> cb) {
            // A nil list requests nothing, and the callback is not called at all.
            if (paths.isNil()) return;
            std::vector<std::string> list;
            for (const engine::Value& v : paths.asArray()) list.push_back(v.toString());
            // The list may be local: delayPreLoadRes walks it before returning, and its completion
            // lambdas keep only the callback and the index.
            Bs_AsyncPreLoader::delayPreLoadRes(&list, std::move(cb));
        });

    // LoadLevel is registered twice under one name, with and without a delay; the short form ends
    // up with the header's default of 2 seconds. delayLoad does the same work on a component that
    // already exists.
    reg::Class<Bs_DelayLoadLevel>("Bs_DelayLoadLevel")
        .base<engine::Component>()
        .staticMethod("LoadLevel",
                      [](const std::string& name, float seconds) { Bs_DelayLoadLevel::LoadLevel(name, seconds); })
        .staticMethod("LoadLevel", [](const std::string& name) { Bs_DelayLoadLevel::LoadLevel(name); })
        .method("delayLoad", &Bs_DelayLoadLevel::delayLoad);

    reg::Class<Bs_BullManager>("Bs_BullManager")
        .staticField("onCheckSelf", &Bs_BullManager::onCheckSelf)
        .staticMethod("checkSelf", [] { Bs_BullManager::checkSelf(); });
}

void bindScriptGames() {
    // The handler fields are writable, so a script game installs its callbacks by assigning them
    // on the session from sharedInst. gameVersion goes through a getter that returns a copy and a
    // setter that takes over the new text. SendMsg unwraps the script's byte array into the plain
    // vector the native method expects. GetPlaySocket hands the socket out as its base type
    // CTcpBaseClient; the cast needs the full class definition, which is why the TCP client header
    // is included.
    reg::Class<Lua_GameLogic>("Lua_GameLogic")
        .base<GameLogicBase>()
        .staticMethod("sharedInst", [] { return Lua_GameLogic::sharedInst(); })
        .field("tokenInvalid", &Lua_GameLogic::tokenInvalid)
        .field("globalNetHandler", &Lua_GameLogic::globalNetHandler)
        .field("otherMsgHandler", &Lua_GameLogic::otherMsgHandler)
        .field("authenHandler", &Lua_GameLogic::authenHandler)
        .field("sitDownHandler", &Lua_GameLogic::sitDownHandler)
        .field("playerChangedHandler", &Lua_GameLogic::playerChangedHandler)
        .field("needPromptHandler", &Lua_GameLogic::needPromptHandler)
        .field("printLog", &Lua_GameLogic::printLog)
        .field("authenOk", &Lua_GameLogic::authenOk)
        .field("fmodResourcePath", &Lua_GameLogic::fmodResourcePath)
        .field("funcReturnToLobby", &Lua_GameLogic::funcReturnToLobby)
        .field("onSendMsgFromLua", &Lua_GameLogic::onSendMsgFromLua)
        .field("onNetDisconnect", &Lua_GameLogic::onNetDisconnect)
        .field("iMaxReAuthenTimes", &Lua_GameLogic::iMaxReAuthenTimes)
        .field("iCurrReAuthenTimes", &Lua_GameLogic::iCurrReAuthenTimes)
        .field("iOnceTryAuthenTime", &Lua_GameLogic::iOnceTryAuthenTime)
        .prop("gameVersion", [](const Lua_GameLogic& s) { return s.gameVersion; }, [](Lua_GameLogic& s, std::string v) { s.gameVersion = std::move(v); })
        .method("Initialise", &Lua_GameLogic::Initialise)
        .method("SendMsgFromLua", &Lua_GameLogic::SendMsgFromLua)
        .method("SendGroupMsgFromLua", &Lua_GameLogic::SendGroupMsgFromLua)
        .method("ConnectServer", &Lua_GameLogic::ConnectServer)
        .method("DisConnect", &Lua_GameLogic::DisConnect)
        .method("IsConnect", &Lua_GameLogic::IsConnect)
        .method("LockMsg", &Lua_GameLogic::LockMsg)
        .method("GetLockStatus", &Lua_GameLogic::GetLockStatus)
        .method("SetUseReconnect", &Lua_GameLogic::SetUseReconnect)
        .method("GetUseReconnect", &Lua_GameLogic::GetUseReconnect)
        .method("SetSocketRecvCallbackMaxTime", &Lua_GameLogic::SetSocketRecvCallbackMaxTime)
        .method("GetMaxPlayers", &Lua_GameLogic::GetMaxPlayers)
        .method("NeedPrompt", &Lua_GameLogic::NeedPrompt)
        .method("clearWhenQuit", &Lua_GameLogic::clearWhenQuit)
        .method("returnToLobby", &Lua_GameLogic::returnToLobby)
        .method("SendMsg", [](Lua_GameLogic& s, int32_t type, const engine::Bytes& record) { return s.SendMsg(type, record.vec()); })
        .method("GetSelfPlayerNode", [](Lua_GameLogic& s) { return s.GetSelfPlayerNode(); })
        .method("GetPlaySocket", [](Lua_GameLogic& s) { return static_cast<CTcpBaseClient*>(s.PlaySocket()); });

    // getInst can return null when no runner exists, so scripts have to check it as the native
    // callers do. gameLogic is read-only: scripts work with the runner's session but cannot swap
    // it for another, while room type, address and port can be set from the script.
    reg::Class<Lua_LogicRunner>("Lua_LogicRunner")
        .base<CustomBehaviour>()
        .staticMethod("getInst", [] { return Lua_LogicRunner::getInst(); })
        .method("getLuaSvr", &Lua_LogicRunner::getLuaSvr)
        .field("gameLogic", &Lua_LogicRunner::gameLogic, reg::readOnly)
        .field("m_iRoomType", &Lua_LogicRunner::m_iRoomType)
        .field("sIP", &Lua_LogicRunner::sIP)
        .field("iPort", &Lua_LogicRunner::iPort)
        .field("bEditor", &Lua_LogicRunner::bEditor)
        .method("getServerInfo", &Lua_LogicRunner::getServerInfo)
        .method("returnToLobby", &Lua_LogicRunner::returnToLobby)
        .method("pump", &Lua_LogicRunner::pump);

    reg::Class<Lua_RoomLogic>("Lua_RoomLogic")
        .base<engine::Component>()
        .field("m_iRoomInfoOk", &Lua_RoomLogic::m_iRoomInfoOk)
        .field("onRoomInfoDone", &Lua_RoomLogic::onRoomInfoDone)
        .method("CallRoomInfoDone", [](Lua_RoomLogic& r, int32_t code, const std::string& text) {
            // Scripts pass the code as a plain integer, and the cast does not translate it: the
            // number must already be that of a RoomInfoErrCode value.
            r.CallRoomInfoDone(static_cast<RoomInfoErrCode>(code), text);
        });

    reg::Class<Ol_LogicRunner>("Ol_LogicRunner")
        .base<CustomBehaviour>()
        .method("getLuaSvr", &Ol_LogicRunner::getLuaSvr)
        .method("returnToLobby", &Ol_LogicRunner::returnToLobby);
}

}  // namespace

// The order matters to whoever adds a class: the base library, presentation and UI script sets are
// registered before this file's own classes, the hall data and the web socket connector after
// them.
void registerHallBaseBindings() {
    registerPexaBase5Bindings();
    registerHallPresentationBindings();
    registerUiScriptBindings();
    // The key guards only the three groups of this file, so a second call does not register them
    // again. The register functions outside the block are called each time.
    reg::runOnce("Game_Logic.Base", [] {
        bindLuaHost();
        bindLoaders();
        bindScriptGames();
    });
    registerHallDataBindings();
    // The hall's global data hands the connector to the scripts.
    registerWebSocketConnectorBindings();
}
