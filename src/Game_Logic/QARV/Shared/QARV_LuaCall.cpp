/*
 * Runs script functions and script text for native code through one bridge object. A call passes
 * through resolve, which tries the function cache, then the table cache, then the current Lua
 * host. setLuaSvr has to come first: until then calls give nil and script text is refused with a
 * logged error.
 */
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"

#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::lua::LuaHost;

QARV_LuaCall* QARV_LuaCall::getInst() {
    // A bridge whose object is about to be destroyed counts as gone. Its replacement starts with
    // empty caches and no host, so setLuaSvr is needed again.
    if (QARV_LuaCall* self = _self.get(); self && !self->sceneObject()->destroyPending()) return self;
    auto* obj = engine::SceneObject::create("LuaCall");
    _self = obj->add<QARV_LuaCall>();
    return _self.get();
}

void QARV_LuaCall::setLuaSvr(LuaHost* svr) { getInst()->m_pLuaSvr = svr; }

void QARV_LuaCall::Close() {
    if (QARV_LuaCall* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}

engine::lua::FunctionRef QARV_LuaCall::resolve(const std::string& tableName, const std::string& funcName) {
    auto& funcs = luaFuncs[tableName];
    // A cached function is used as long as its reference is valid, even if the script has since
    // put another function in that field.
    if (auto it = funcs.find(funcName); it != funcs.end() && it->second && it->second->valid()) return it->second;
    auto table = luaTables.find(tableName);
    if (table == luaTables.end() || !table->second || !table->second->valid()) {
        LuaHost* main = LuaHost::current();
        engine::lua::TableRef found = main ? main->table(tableName) : nullptr;
        if (!found) return nullptr;
        // insert_or_assign also replaces an entry whose table is no longer valid; a plain emplace
        // would keep the old one.
        table = luaTables.insert_or_assign(tableName, std::move(found)).first;
    }
    engine::lua::FunctionRef fn = QARV_Script::FieldFunction(table->second, funcName);
    if (fn) funcs[funcName] = fn;
    return fn;
}

engine::Value QARV_LuaCall::CallLuaFuncWithArgs(const std::string& tableName, const std::string& funcName,
                                                const engine::ValueArray& args) {
    if (!m_pLuaSvr) return {};
    try {
        // An unresolved function arrives as null, which FirstResult turns into nil.
        return QARV_Script::FirstResult(resolve(tableName, funcName), args);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("QARV_LuaCall " + tableName + "." + funcName + " failed: " + e.what());
        return {};
    }
}

void QARV_LuaCall::doString(const std::string& str) {
    QARV_LuaCall* self = getInst();
    LuaHost* main = LuaHost::current();
    if (!self->m_pLuaSvr || !main) {
        LogManager::getInst()->LogError("do " + str + " failed, m_pLuaSvr == null");
        return;
    }
    main->doString(str);
}

void QARV_LuaCall::showLoadingProgress(int32_t index, int32_t count) {
    doString("loading_progress.utProgress(" + std::to_string(index) + ", " + std::to_string(count) + ");");
}
