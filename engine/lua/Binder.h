#pragma once
// Puts the registry's classes and enums into a Lua state: one global table per
// class (statics, constants, constructors as Name(...) and Name.New(...)) and
// per enum (names -> integers), plus the `engine` helper table. Instance
// metatables are built on first use of a class in the state.
#include "engine/lua/Bind.h"

namespace engine::lua {

// Binds every class and enum registered so far (and again those registered
// since, when called again).
void bindRegistry(lua_State* L, bool extended);
// Pushes the instance metatable of `cls`, building it on first use.
void pushMetatable(lua_State* L, const reg::ClassInfo* cls);

}  // namespace engine::lua
