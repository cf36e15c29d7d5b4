/*
 * Calls Lua functions by table and function name through a cache tied to one Lua state. getInst
 * makes the component on first use, CallLuaFunc fills the cache as it goes, and the cache is
 * emptied when the current state changes, when its state closes, or when Close destroys the
 * component.
 */
#include "Game_Logic/By/Game/By_LuaCall.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

using engine::lua::CachedFunction;
using engine::lua::LuaHost;

By_LuaCall::By_LuaCall() = default;
By_LuaCall::~By_LuaCall() = default;

By_LuaCall* By_LuaCall::getInst() {
    if (By_LuaCall* live = _self.get()) return live;
    auto* obj = engine::SceneObject::create("LuaCall");
    auto* self = obj->add<By_LuaCall>();
    _self = engine::Ref<By_LuaCall>(self);
    return self;
}

engine::Value By_LuaCall::CallLuaFunc(const std::string& tableName, const std::string& funcName,
                                      const engine::ValueArray& args) {
    if (!m_pLuaSvr) return {};
    LuaHost* state = LuaHost::current();
    if (!state) return {};
    // Functions kept from another state can't be used here, so the cache starts over and remembers
    // the new state.
    if (state != m_pCacheState) {
        luaFuncs.clear();
        m_pCacheState = state;
        // A closed state's functions must not be called through the cache.
        engine::Ref<By_LuaCall> self(this);
        state->addCloseHook([self, state] {
            // The component may be destroyed, or refilled from a newer state, before this hook
            // runs; then nothing of this state is left to clear.
            if (By_LuaCall* live = self.get(); live && live->m_pCacheState == state) {
                live->luaFuncs.clear();
                live->m_pCacheState = nullptr;
            }
        });
    }
    try {
        auto table = luaFuncs.find(tableName);
        if (table == luaFuncs.end()) {
            // A table that a script defines later is found on the next call, because a miss leaves
            // no entry.
            if (!state->table(tableName)) return {};  // nothing kept for a missing table
            table = luaFuncs.emplace(tableName, std::map<std::string, std::shared_ptr<CachedFunction>>{}).first;
        }
        auto& fn = table->second[funcName];
        if (!fn) fn = std::make_shared<CachedFunction>(*state, tableName, funcName);
        engine::lua::FunctionRef ref = fn->resolve();
        if (!ref) return {};
        engine::ValueList out = state->callRef(ref, args.vec());
        return out.empty() ? engine::Value() : out.front();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("By_LuaCall.Call " + tableName + "." + funcName + ": " + e.what());
        return {};
    }
}

void By_LuaCall::doString(const std::string& str) {
    By_LuaCall* self = getInst();
    LuaHost* state = LuaHost::current();
    if (!self->m_pLuaSvr || !state) {
        LogManager::getInst()->LogError("do " + str + " failed, m_pLuaSvr == null");
        return;
    }
    state->doString(str, "By_LuaCall");
}

void By_LuaCall::showLoadingProgress(int32_t index, int32_t count) {
    doString("loading_progress.utProgress(" + std::to_string(index) + ", " + std::to_string(count) + ");");
}

// With _self reset, a later getInst makes a new component, whose m_pLuaSvr is null until setLuaSvr
// is called again.
void By_LuaCall::Close() {
    if (By_LuaCall* live = _self.get()) engine::destroy(live->sceneObject());
    _self = nullptr;
}
