#pragma once
// Native calls into the game's scripts by global table and function name, and
// short chunks of script text. Tables and functions are resolved once each and
// then served from the bridge's caches. One bridge, on the scene object
// "LuaCall" (not kept across scenes); it calls nothing until the scene runner
// hands it the game's Lua host.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"

class QARV_LuaCall : public FishBehaviour {
public:
    static inline QARV_ArgArrays s_args;
    static inline engine::ValueArray& s_args0 = s_args.s_args0;
    static inline engine::ValueArray& s_args1 = s_args.s_args1;
    static inline engine::ValueArray& s_args2 = s_args.s_args2;
    static inline engine::ValueArray& s_args3 = s_args.s_args3;
    static inline engine::ValueArray& s_args4 = s_args.s_args4;

    std::map<std::string, engine::lua::TableRef> luaTables;
    std::map<std::string, std::map<std::string, engine::lua::FunctionRef>> luaFuncs;
    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    static inline engine::Ref<QARV_LuaCall> _self;

    static QARV_LuaCall* getInst();
    static void setLuaSvr(engine::lua::LuaHost* svr);
    static void Close();

    // The function's first result, or nil: no host, no table, no function. A
    // failing script function is logged and gives nil.
    engine::Value CallLuaFuncWithArgs(const std::string& tableName, const std::string& funcName,
                                      const engine::ValueArray& args);

    static engine::Value Call(const std::string& t, const std::string& f) {
        return getInst()->CallLuaFuncWithArgs(t, f, s_args0);
    }
    static engine::Value Call(const std::string& t, const std::string& f, const engine::ValueArray& args) {
        return getInst()->CallLuaFuncWithArgs(t, f, args);
    }
    // One to four typed arguments through the shared array of that arity.
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    static engine::Value Call(const std::string& t, const std::string& f, const A&... args) {
        QARV_LuaCall* self = getInst();
        return QARV_CallWithSlots(
            s_args.ofArity(sizeof...(A)),
            [&](const engine::ValueArray& slots) { return self->CallLuaFuncWithArgs(t, f, slots); }, args...);
    }

    static void doString(const std::string& str);
    // "loading_progress.utProgress(<index>, <count>);"
    static void showLoadingProgress(int32_t index, int32_t count);

private:
    engine::lua::FunctionRef resolve(const std::string& tableName, const std::string& funcName);
};
