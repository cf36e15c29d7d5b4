/*
 * Finds a function in a held script table and calls it for its first result, giving null or nil
 * when the table, function or host is absent.
 */
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"

#include <string>

namespace QARV_Script {

engine::lua::FunctionRef FieldFunction(const engine::lua::TableRef& table, std::string_view name) {
    if (!table || !table->valid()) return nullptr;
    lua_State* L = table->state();
    engine::lua::detail::TopGuard guard(L);
    if (!table->push(L) || !lua_istable(L, -1)) return nullptr;
    lua_pushlstring(L, name.data(), name.size());
    // The raw read skips metamethods, so a function reachable only through __index is not found.
    lua_rawget(L, -2);
    return lua_isfunction(L, -1) ? engine::lua::makeRef(L, -1) : nullptr;
}

engine::Value FirstResult(const engine::lua::FunctionRef& fn, const engine::ValueArray& args) {
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    if (!fn || !host) return {};
    engine::ValueList out = host->callRef(fn, args.vec());
    return out.empty() ? engine::Value() : out.front();
}

}  // namespace QARV_Script
