/*
 * Forwards life-cycle calls to script callbacks. Each passes CanInvokeLua first and then calls a
 * local copy of its callback through Utilities::callLogged; onDestroy only empties the callbacks.
 */
#include "Game_Logic/QARV/Global/Util/LuaBehaviour.h"

#include "PexaBase5/CallbackGuard.h"
#include "engine/lua/LuaHost.h"

bool LuaBehaviour::IsLuaAlive() {
    engine::lua::LuaHost* main = engine::lua::LuaHost::current();
    return main && main->isOpen();
}

bool LuaBehaviour::CanInvokeLua() {
    // Tested before the Lua state, so a stopped game returns here and keeps its callbacks for
    // later.
    if (FishGameStop()) return false;
    if (IsLuaAlive()) return true;
    ClearLuaCallbacks();
    return false;
}

void LuaBehaviour::ClearLuaCallbacks() {
    onAwakeCallback.reset();
    onStartCallback.reset();
    onUpdateCallback.reset();
    onDisableCallback.reset();
    onEnableCallback.reset();
}

void LuaBehaviour::run(const char* where, const LuaCallback& callback) {
    if (!CanInvokeLua()) return;
    // Taken now: the script may replace the callback while it runs.
    LuaCallback now = callback;
    Utilities::callLogged(where, now);
}

void LuaBehaviour::onCreate() { run("LuaBehaviour.onAwake", onAwakeCallback); }
void LuaBehaviour::onStart() { run("LuaBehaviour.onStart", onStartCallback); }
void LuaBehaviour::onEnable() { run("LuaBehaviour.onEnable", onEnableCallback); }
void LuaBehaviour::onDisable() { run("LuaBehaviour.onDisable", onDisableCallback); }
void LuaBehaviour::onDestroy() { ClearLuaCallbacks(); }

void LuaBehaviour::onUpdate() {
    // CanInvokeLua comes before the pause test, so even a paused component empties its callbacks
    // once the state is closed.
    if (!CanInvokeLua() || _pause) return;
    LuaCallback now = onUpdateCallback;
    Utilities::callLogged("LuaBehaviour.onUpdate", now);
}
