#pragma once
// The table's effect manager as the scripts and the table screen reach it: the
// effect script's table, whose functions may take effect steps over, the
// typed calls into it, and the fish-score event. The effects themselves build
// on this class.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Shared/QARV_ScriptArgs.h"
#include "engine/lua/Callback.h"
#include "engine/lua/LuaHost.h"

// One fish score shown for the local seat.
struct QARV_FishScoreEventInfo {
    int32_t fishType = 0;
    int32_t mainID = 0;
    int32_t playerPos = 0;
    int64_t scoreAmount = 0;
    int64_t shotBet = 0;
    int32_t fishKind = 0;
};

class QARV_EffectManager : public FishBehaviour {
public:
    static inline QARV_ArgArrays s_args;
    static inline engine::ValueArray& s_args0 = s_args.s_args0;
    static inline engine::ValueArray& s_args1 = s_args.s_args1;
    static inline engine::ValueArray& s_args2 = s_args.s_args2;
    static inline engine::ValueArray& s_args3 = s_args.s_args3;
    static inline engine::ValueArray& s_args4 = s_args.s_args4;

    static inline engine::lua::Event<QARV_FishScoreEventInfo> OnFishScoreShown;
    static void FireFishScoreShown(const QARV_FishScoreEventInfo& info) { OnFishScoreShown.invoke(info); }

    // The effect script's table; none: no step is taken over.
    engine::lua::TableRef luaTable;
    std::map<std::string, engine::lua::FunctionRef> m_dicLuaFunc;

    // True when the script function exists and returned true. A failing script
    // function is logged and gives false.
    bool LuaProcessWithArgs(const std::string& funcName, const engine::ValueArray& args);
    bool LuaProcess(const std::string& funcName) { return LuaProcessWithArgs(funcName, s_args0); }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    bool LuaProcess(const std::string& funcName, const A&... args) {
        return QARV_CallWithSlots(
            s_args.ofArity(sizeof...(A)),
            [&](const engine::ValueArray& slots) { return LuaProcessWithArgs(funcName, slots); }, args...);
    }
};
