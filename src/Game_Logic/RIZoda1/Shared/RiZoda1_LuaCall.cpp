/*
 * Carries native calls into the scripts through one component that getInst makes on demand.
 * setLuaSvr has to hand over a host before a call can reach a script. The code then runs in
 * LuaHost::current(), so a call needs both the stored host and a current state.
 */
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

using engine::lua::LuaHost;

RiZoda1_LuaCall* RiZoda1_LuaCall::getInst() {
    // An instance whose object is already queued for destruction counts as gone. The replacement
    // starts with an empty function cache and no host, so setLuaSvr has to be called again.
    if (RiZoda1_LuaCall* self = _self.get(); self && !self->sceneObject()->destroyPending()) return self;
    auto* obj = engine::SceneObject::create("LuaCall");
    _self = obj->add<RiZoda1_LuaCall>();
    return _self.get();
}

void RiZoda1_LuaCall::setLuaSvr(LuaHost* host) { getInst()->m_pLuaSvr = host; }

engine::Value RiZoda1_LuaCall::CallLuaFunc(const std::string& tableName, const std::string& funcName,
                                           const engine::ValueList& args) {
    if (!m_pLuaSvr) return {};
    LuaHost* state = LuaHost::current();
    if (!state) return {};
    auto table = luaFuncs.find(tableName);
    if (table == luaFuncs.end()) {
        // The table is checked before its cache entry is made, and a miss is not remembered, so a
        // table that a script defines later is found by the next call.
        if (!state->table(tableName)) return {};
        table = luaFuncs.emplace(tableName, std::map<std::string, engine::lua::FunctionRef>{}).first;
    }
    auto fn = table->second.find(funcName);
    if (fn == table->second.end()) {
        if (!state->table(tableName)) return {};
        engine::lua::FunctionRef found = state->function(tableName + "." + funcName);
        if (!found) return {};
        fn = table->second.emplace(funcName, std::move(found)).first;
    }
    engine::ValueList out = state->callRef(fn->second, args);
    return out.empty() ? engine::Value() : out.front();
}

engine::Value RiZoda1_LuaCall::Call(const std::string& tableName, const std::string& funcName,
                                    const engine::ValueList& args) {
    return getInst()->CallLuaFunc(tableName, funcName, args);
}

void RiZoda1_LuaCall::doString(const std::string& text) {
    RiZoda1_LuaCall* self = getInst();
    LuaHost* state = LuaHost::current();
    if (!self->m_pLuaSvr || !state) {
        LogManager::getInst()->LogError("do " + text + " failed, m_pLuaSvr == null");
        return;
    }
    state->doString(text);
}

void RiZoda1_LuaCall::showLoadingProgress(int32_t index, int32_t count) {
    doString("loading_progress.utProgress(" + std::to_string(index) + ", " + std::to_string(count) + ");");
}

void RiZoda1_LuaCall::Close() {
    // Reads _self rather than getInst(), so closing with no instance does not create one.
    if (RiZoda1_LuaCall* self = _self.get()) engine::destroy(self->sceneObject());
    _self = nullptr;
}
