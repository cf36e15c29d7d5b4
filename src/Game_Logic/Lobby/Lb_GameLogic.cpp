/*
 * Starts the lobby's scripts from a coroutine that checks for the Lua state once a frame. The main
 * chunk must run before the main function is called; if it fails, the coroutine logs that and
 * ends.
 */
#include "Game_Logic/Lobby/Lb_GameLogic.h"

#include "Game_Logic/Base/Bs_LuaManager.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/LuaHost.h"

void Lb_GameLogic::onStart() { startTask(startLobby()); }

engine::Task Lb_GameLogic::startLobby() {
    while (!Bs_LuaManager::getLuaSvr()) co_await engine::nextFrame();
    engine::lua::LuaHost* svr = Bs_LuaManager::getLuaSvr();
    if (!svr->runScript(kMainChunk, false)) {
        LogManager::getInst()->LogError(std::string("Lb_GameLogic: the lobby chunk ") + kMainChunk + " did not run");
        co_return;
    }
    if (!svr->tryCall(kMainFunction, engine::Value(static_cast<engine::Object*>(this))))
        LogManager::getInst()->LogError(std::string("Lb_GameLogic: ") + kMainFunction + " failed");
}
