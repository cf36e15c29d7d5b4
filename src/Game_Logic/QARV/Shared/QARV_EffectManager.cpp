/*
 * Calls a named function of the effect manager's script table, turning a missing table, missing
 * function or thrown error into false.
 */
#include "Game_Logic/QARV/Shared/QARV_EffectManager.h"

#include <exception>

#include "PexaBase5/LogManager.h"

bool QARV_EffectManager::LuaProcessWithArgs(const std::string& funcName, const engine::ValueArray& args) {
    if (!luaTable) return false;
    try {
        auto it = m_dicLuaFunc.find(funcName);
        if (it == m_dicLuaFunc.end()) {
            engine::lua::FunctionRef fn = QARV_Script::FieldFunction(luaTable, funcName);
            if (!fn) return false;
            // Only functions that were found are cached, so a missing name is looked up again next
            // time.
            it = m_dicLuaFunc.emplace(funcName, std::move(fn)).first;
        }
        engine::Value out = QARV_Script::FirstResult(it->second, args);
        // A nil, a number or a string counts as false.
        return out.isBool() && out.asBool();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("QARV_EffectManager " + funcName + " failed: " + e.what());
        return false;
    }
}
