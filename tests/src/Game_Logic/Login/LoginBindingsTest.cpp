/*
 * Registers the login and slot bindings in a Lua state and checks that a script can call their
 * functions and that static fields written on one side are seen on the other.
 */
#include "Game_Logic/Login/Bindings.h"

#include <gtest/gtest.h>

#include "Game_Logic/SlotBase/Bindings.h"
#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/Utils/MacEventLog.h"
#include "engine/lua/LuaHost.h"
#include "src/Game_Logic/Base/HallFixture.h"

namespace {

class LoginBindingsTest : public halltest::HallTest {};

TEST_F(LoginBindingsTest, ScriptsSeeTheLoginSurface) {
    registerLoginBindings();
    registerSlotBaseBindings();
    auto* lua = hallState();
    ASSERT_NE(lua, nullptr);
    // Set from C++ before the script runs, while closeFlag goes the other way, so both directions
    // are covered.
    Slot_Main::FAST_STOP_FLAG = 1;
    ASSERT_TRUE(lua->doString(R"(
        coins = Lb_UtUi.changeKmy(2500000)
        fast = Slot_Main.FAST_STOP_FLAG
        MacEventLog.closeFlag = 3
        hasLogin = Lb_LoginUi ~= nil and Lb_CheckAppVersionHandler.checkAppVersion ~= nil
    )"));
    // 2500000 becomes "2m": the fraction is dropped, not rounded up.
    EXPECT_EQ(lua->global("coins").asString(), "2m");
    EXPECT_EQ(lua->global("fast").asInt(), 1);
    EXPECT_EQ(MacEventLog::closeFlag, 3);
    EXPECT_TRUE(lua->global("hasLogin").asBool());
    // Both fields are static and outlive the test, so they go back to 0.
    MacEventLog::closeFlag = 0;
    Slot_Main::FAST_STOP_FLAG = 0;
}

}  // namespace
