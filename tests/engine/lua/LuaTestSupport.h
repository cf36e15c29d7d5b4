#pragma once
// A host with captured error and print output, for the Lua tests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/lua/LuaHost.h"

namespace luatest {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host = engine::lua::LuaHost::create();
        host->setErrorHook([this](const std::string& text) { errors.push_back(text); });
        host->setPrintHook([this](const std::string& text) { printed.push_back(text); });
        host->setLoader([this](const std::string& name) -> std::optional<std::string> {
            asked.push_back(name);
            auto it = chunks.find(name);
            if (it == chunks.end()) return std::nullopt;
            return it->second;
        });
        host->init(true);
    }

    // Runs `code`; true when it ran without error.
    bool run(const std::string& code) { return host->doString(code); }

    // Runs `code` expecting it to fail with a message containing `part`.
    void expectError(const std::string& code, const std::string& part) {
        errors.clear();
        EXPECT_FALSE(host->doString(code)) << code;
        ASSERT_EQ(errors.size(), 1u) << code;
        EXPECT_NE(errors[0].find(part), std::string::npos) << code << "\n got: " << errors[0];
        EXPECT_NE(errors[0].find("stack traceback:"), std::string::npos) << errors[0];
    }

    std::unique_ptr<engine::lua::LuaHost> host;
    std::vector<std::string> errors;
    std::vector<std::string> printed;
    std::vector<std::string> asked;
    std::map<std::string, std::string> chunks;
};

}  // namespace luatest
