#pragma once
// Native calls into the second fishing game's scripts: functions of global
// tables by name, cached once found, and chunks of text. Lookups go to the
// current Lua state; the host only tells whether the scripts are up. One
// instance, on the scene object "LuaCall" (not kept across scenes).
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

class RiZoda1_LuaCall : public engine::Component {
public:
    // Table name -> function name -> function. A found function stays cached
    // (also when the script replaces it) until the instance is closed.
    std::map<std::string, std::map<std::string, engine::lua::FunctionRef>> luaFuncs;
    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    static inline engine::Ref<RiZoda1_LuaCall> _self;

    static RiZoda1_LuaCall* getInst();
    static void setLuaSvr(engine::lua::LuaHost* host);
    // The first result, or nil (no host, no table, no function). A failing
    // script function throws ScriptError to the caller.
    engine::Value CallLuaFunc(const std::string& tableName, const std::string& funcName,
                              const engine::ValueList& args);
    static engine::Value Call(const std::string& tableName, const std::string& funcName,
                              const engine::ValueList& args);
    static void doString(const std::string& text);
    // "loading_progress.utProgress(<index>, <count>);"
    static void showLoadingProgress(int32_t index, int32_t count);
    static void Close();
};
