#pragma once
// Calls of script functions by table and name with a cache: a table and a
// function are looked up once and kept while the object lives (a function
// replaced later under the same name is not seen). Lookups go to the current
// script state; refs of a closed state are looked up again.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

class BJ_LuaCall : public engine::Component {
public:
    std::map<std::string, std::map<std::string, engine::lua::FunctionRef>> luaFuncs;
    engine::lua::LuaHost* m_pLuaSvr = nullptr;  // kept, not used by the calls
    static inline engine::Ref<BJ_LuaCall> _instance;

    static BJ_LuaCall* getInst();
    static void Close();
    void setLuaSvr(engine::lua::LuaHost* svr) { m_pLuaSvr = svr; }
    // The function's first result, or nil (also for a missing table or function).
    static engine::Value Call(const std::string& tableName, const std::string& funcName, const engine::ValueArray& args);
    engine::Value CallLuaFunc(const std::string& tableName, const std::string& funcName, const engine::ValueArray& args);
};
