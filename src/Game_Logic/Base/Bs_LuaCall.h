#pragma once
// Calls into whatever Lua state is current. The state argument only guards:
// null returns at once; the lookup itself always uses the current state.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine::lua {
class LuaHost;
}

class Bs_LuaCall : public engine::Component {
public:
    // The first result of table.function(args...), or nil: also when the global
    // is missing or no table, or the member is missing or no function. Failures
    // are logged as "Bs_LuaCall.Call: " + message.
    static engine::Value Call(engine::lua::LuaHost* luaSvr, const std::string& tableName,
                              const std::string& funcName, const engine::ValueArray& args);
    // The global table exists and has a non-nil member of that name.
    static bool exist(engine::lua::LuaHost* luaSvr, const std::string& tableName, const std::string& memberName);
};

// A marker scripts attach; no behaviour.
class Bs_LuaHandler : public engine::Component {};
