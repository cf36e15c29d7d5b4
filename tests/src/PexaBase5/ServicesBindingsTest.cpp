/*
 * Checks that Lua scripts reach the timer, log, compression and keychain services. The fixture
 * registers the bindings, creates the Lua host and collects script errors; the tests then run
 * scripts, step the engine and compare globals and captured log lines. Log rates belong to a
 * singleton and are reset for each test, because the expected line counts depend on a fresh limit.
 */
#include "PexaBase5/Bindings.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/TimerHelper.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/lua/LuaHost.h"

namespace {

class ServicesBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        registerPexaBase5Bindings();  // the folder's registration brings the services too
        lua = engine::lua::LuaHost::create();
        lua->init(false);
        lua->setErrorHook([this](const std::string& text) { errors += text; });
        LogManager::getInst()->resetRates();
    }
    void TearDown() override {
        // Released while errors is still alive. The error hook appends to that string, which is
        // declared after lua and would be destroyed before it.
        lua.reset();
        engine::log::setStderrEnabled(true);
    }
    void run(const std::string& code) { ASSERT_TRUE(lua->doString(code)) << errors; }
    int64_t number(const std::string& name) { return lua->global(name).asInt(); }

    engine::EngineHost host;
    std::unique_ptr<engine::lua::LuaHost> lua;
    std::string errors;
};

TEST_F(ServicesBindingsTest, ScriptsRunTimersAndAFailingOneIsDroppedWithItsTraceback) {
    engine::log::LogCapture logs;
    // The repeating timer is paused at once, so the first second adds nothing to total, while the
    // countdown uses up its two steps of 0.5 s. After the resume one more second brings a single
    // call with the parameter 5.
    run(R"(
        local T = Utilities.TimerHelper
        total, ticks = 0, 0
        every = T.addCallback(function(p) total = total + p end, 1.0, 5, -1, false)
        bad = T.addCallback2(function() error("timer went wrong") end, 1.0)
        down = T.addCountDown(function() ticks = ticks + 1 end, 0.5, nil, 2, true)
        paused = T.setTimerPause(every, true)
    )");
    EXPECT_TRUE(lua->global("paused").asBool());
    host.stepFrames(4, 0.25);
    EXPECT_EQ(number("total"), 0);  // paused
    EXPECT_EQ(number("ticks"), 2);
    run("Utilities.TimerHelper.setTimerPause(every, false)");
    host.stepFrames(4, 0.25);
    EXPECT_EQ(number("total"), 5);
    run("dropped = Utilities.TimerHelper.dropCallback(bad)");
    EXPECT_FALSE(lua->global("dropped").asBool());  // gone after failing
    // Two seconds have passed, yet the failure is logged once, with the Lua message and its
    // traceback.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "catch TimerHelper callback exception: "), 1u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "timer went wrong"), 1u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "stack traceback:"), 1u);
}

TEST_F(ServicesBindingsTest, ScriptsLogThroughTheRateLimitAndCompressText) {
    engine::log::LogCapture logs;
    run(R"(
        local log = LogManager.getInst()
        for i = 1, 40 do log:Log("tick " .. i, "lua/lobby_main_logic.lua", 12) end
        log:LogError("bad", "lua/lobby_main_logic.lua", 13)
        for i = 1, 40 do log:Log("print", "Bs_LuaLogger.cpp", 1) end
        packed = GZipTextHelper.GZipCompressString("大厅 lobby")
        back = GZipTextHelper.GZipDecompressString(packed)
        ok, err = pcall(GZipTextHelper.GZipDecompressString, "@@@@")
        key = KeychainReader.keychainGet("uid")
    )");
    // Of 40 lines from one script file and line, 30 get through and one warning names the place;
    // the other 10 are dropped. The 40 lines given under Bs_LuaLogger.cpp all pass, as that source
    // is exempt.
    EXPECT_EQ(logs.count(engine::log::Level::Info, "tick "), 30u);
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "lua/lobby_main_logic.lua:12 "), 1u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "[ignore_report]bad"), 1u);
    EXPECT_EQ(logs.count(engine::log::Level::Info, "print"), 40u);
    auto lines = logs.lines();
    // Stops the test here if nothing was captured, since front() on an empty list is undefined.
    // The line must carry the script's file name, not that of the C++ binding.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::string(lines.front().file), "lua/lobby_main_logic.lua");
    EXPECT_EQ(lua->global("back").asString(), "大厅 lobby");
    // Malformed input raises a Lua error that pcall can catch, rather than returning an empty
    // text.
    EXPECT_FALSE(lua->global("ok").asBool());
    EXPECT_TRUE(lua->global("key").isNil());
}

}  // namespace
