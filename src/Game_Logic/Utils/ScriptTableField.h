#pragma once
// A function stored in a field of a script table, read raw (no metamethods).
#include <string_view>

#include "engine/lua/LuaHost.h"

namespace ScriptTableField {
// Null when the table is gone or the field holds no function.
engine::lua::FunctionRef Function(const engine::lua::TableRef& table, std::string_view name);
}  // namespace ScriptTableField
