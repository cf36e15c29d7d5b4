/*
 * Looks up a named function in a script table and returns a reference to it, leaving the Lua stack
 * at the height it found.
 */
#include "Game_Logic/Utils/ScriptTableField.h"

#include "engine/lua/Callback.h"

namespace ScriptTableField {

engine::lua::FunctionRef Function(const engine::lua::TableRef& table, std::string_view name) {
    if (!table || !table->valid()) return nullptr;
    lua_State* L = table->state();
    const int top = lua_gettop(L);
    engine::lua::FunctionRef out;
    if (table->push(L) && lua_istable(L, -1)) {
        // The length is passed along because a string_view need not end in a zero.
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, -2);
        if (lua_isfunction(L, -1)) out = engine::lua::makeRef(L, -1);
    }
    lua_settop(L, top);
    return out;
}

}  // namespace ScriptTableField
