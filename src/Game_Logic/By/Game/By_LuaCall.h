#pragma once
// Calls from the first fishing game's own code into its Lua script: functions
// by table and function name (looked up once, kept until Close), a line of
// Lua text, and the script's loading bar. The calls go to the current Lua
// state (the game's own once its runner made it); the host set here only
// tells whether there is one.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine::lua {
class LuaHost;
class CachedFunction;
}  // namespace engine::lua

class By_LuaCall : public engine::Component {
public:
    By_LuaCall();
    ~By_LuaCall() override;

    // Made on first use, on a scene object "LuaCall".
    static By_LuaCall* getInst();
    static void setLuaSvr(engine::lua::LuaHost* svr) { getInst()->m_pLuaSvr = svr; }
    static engine::Value Call(const std::string& t, const std::string& f, const engine::ValueArray& args) {
        return getInst()->CallLuaFunc(t, f, args);
    }
    // The function's first result; nil without a host, table or function. A
    // script error is logged and gives nil.
    engine::Value CallLuaFunc(const std::string& tableName, const std::string& funcName,
                              const engine::ValueArray& args);
    static void doString(const std::string& str);
    // Runs "loading_progress.utProgress(<index>, <count>);".
    static void showLoadingProgress(int32_t index, int32_t count);
    // Destroys the instance and with it the function cache.
    static void Close();

    std::map<std::string, std::map<std::string, std::shared_ptr<engine::lua::CachedFunction>>> luaFuncs;
    engine::lua::LuaHost* m_pLuaSvr = nullptr;
    static inline engine::Ref<By_LuaCall> _self;

private:
    // The state the cache was filled from: another state empties it.
    engine::lua::LuaHost* m_pCacheState = nullptr;
};
