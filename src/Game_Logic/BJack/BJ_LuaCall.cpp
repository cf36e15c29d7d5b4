/*
 * Routes script calls made by table and function name through one component, created on first use,
 * whose cache spares repeated lookups. The static Call finds that component and passes on to
 * CallLuaFunc, which asks for the current host on every call. An exception on the way is logged
 * and becomes nil, so callers cannot tell it from a missing function.
 */
#include "Game_Logic/BJack/BJ_LuaCall.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::lua::LuaHost;

BJ_LuaCall* BJ_LuaCall::getInst() {
    if (auto* call = _instance.get()) return call;
    auto* obj = engine::SceneObject::create("LuaCall");
    _instance = obj->add<BJ_LuaCall>();
    return _instance.get();
}

void BJ_LuaCall::Close() {
    if (auto* call = _instance.get()) engine::destroy(call->sceneObject());
    _instance = {};
}

engine::Value BJ_LuaCall::Call(const std::string& tableName, const std::string& funcName,
                               const engine::ValueArray& args) {
    return getInst()->CallLuaFunc(tableName, funcName, args);
}

engine::Value BJ_LuaCall::CallLuaFunc(const std::string& tableName, const std::string& funcName,
                                      const engine::ValueArray& args) {
    LuaHost* host = LuaHost::current();
    if (!host) return {};
    try {
        auto table = luaFuncs.find(tableName);
        if (table == luaFuncs.end()) {
            // An unknown table is not entered in the cache, so one that a script defines later is
            // found by the next call.
            if (!host->table(tableName)) return {};
            table = luaFuncs.emplace(tableName, std::map<std::string, engine::lua::FunctionRef>{}).first;
        }
        auto fn = table->second.find(funcName);
        // A cached ref that has become invalid is looked up again and overwritten in place.
        if (fn == table->second.end() || !fn->second || !fn->second->valid()) {
            engine::lua::FunctionRef found = host->function(tableName + "." + funcName);
            if (!found) return {};
            fn = table->second.insert_or_assign(funcName, found).first;
        }
        engine::ValueList out = host->callRef(fn->second, args.vec());
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("BJ_LuaCall.Call: ") + e.what());
        return {};
    }
}
