/*
 * Resolves a script function in the current Lua state and runs it, so that a missing table, a
 * missing function or a thrown std::exception gives the caller an empty result.
 */
#include "Game_Logic/Base/Bs_LuaCall.h"

#include "PexaBase5/LogManager.h"
#include "engine/lua/LuaHost.h"

using engine::lua::LuaHost;

engine::Value Bs_LuaCall::Call(LuaHost* luaSvr, const std::string& tableName, const std::string& funcName,
                               const engine::ValueArray& args) {
    if (!luaSvr) return {};
    try {
        LuaHost* current = LuaHost::current();
        // The table is tested before the dotted name is resolved, so a call into a table the
        // scripts have not defined ends with nil and no log line.
        if (!current || !current->table(tableName)) return {};
        auto fn = current->function(tableName + "." + funcName);
        if (!fn) return {};
        engine::ValueList out = current->callRef(fn, args.vec());
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Bs_LuaCall.Call: ") + e.what());
        return {};
    }
}

// The state argument is unused here: the answer depends on the current state alone.
bool Bs_LuaCall::exist(LuaHost*, const std::string& tableName, const std::string& memberName) {
    try {
        LuaHost* current = LuaHost::current();
        return current && current->exists(tableName, memberName);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Bs_LuaCall.Call: ") + e.what());
        return false;
    }
}
