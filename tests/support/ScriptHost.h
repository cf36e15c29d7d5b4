#pragma once
// A Lua host for binding tests: made current at construction, every script
// error collected in `errors` (shown when a run fails).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/lua/LuaHost.h"

namespace testsupport {

class ScriptHost {
public:
    ScriptHost() : lua(engine::lua::LuaHost::create()) {
        lua->init(false);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
    }
    // A failure names the script's error.
    ::testing::AssertionResult run(const std::string& code) {
        if (lua->doString(code)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << errors;
    }
    engine::Value global(const std::string& name) { return lua->global(name); }
    void set(const std::string& name, const engine::Value& v) { lua->setGlobal(name, v); }

    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

}  // namespace testsupport
