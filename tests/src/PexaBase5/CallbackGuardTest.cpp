#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/lua/ClosedCall.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using Level = engine::log::Level;

// A component's script callback that outlives its script: the late call is a
// logged no-op naming the component's callback, and the name goes with the call.
TEST(CallbackGuard, ALateCallIntoAClosedScriptNamesTheCallback) {
    LogManager::getInst()->resetRates();
    testsupport::ScriptHost host;
    ASSERT_TRUE(host.run("seen = 0; function onEnable(n) seen = seen + n end"));
    engine::Callback<void(int)> cb(host.lua->function("onEnable"));
    Utilities::callLogged("Icon.onEnableCallback", cb, 2);
    EXPECT_EQ(host.global("seen").asInt(), 2);

    host.lua->close();
    testsupport::LogCapture logs;
    Utilities::callLogged("Icon.onEnableCallback", cb, 3);
    EXPECT_EQ(logs.count(Level::Warning, "call into a closed Lua state ignored: Icon.onEnableCallback"), 1);
    EXPECT_TRUE(engine::lua::ClosedCallName::current().empty());
    cb(4);  // a call outside the guard has no name to give
    EXPECT_EQ(logs.count(Level::Warning, "call into a closed Lua state ignored"), 2);
}

// Nested guards name the innermost caller, and each restores the outer name;
// a failing callback is still logged with its own name.
TEST(CallbackGuard, NestedCallsNameTheInnermostAndAFailureIsLogged) {
    LogManager::getInst()->resetRates();
    testsupport::LogCapture logs;
    std::string inner;
    Utilities::callLogged("Outer.cb", [&] {
        Utilities::callLogged("Inner.cb", [&] { inner = std::string(engine::lua::ClosedCallName::current()); });
        EXPECT_EQ(engine::lua::ClosedCallName::current(), "Outer.cb");
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(inner, "Inner.cb");
    EXPECT_TRUE(engine::lua::ClosedCallName::current().empty());
    EXPECT_EQ(logs.count(Level::Error, "Outer.cb exception: boom"), 1);
}

}  // namespace
