/*
 * Drives the wheel through the script bindings: fields, a callback and methods are used from a
 * script, then read back natively. Both binding sets are registered before the script host is
 * made.
 */
#include <gtest/gtest.h>

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Roulette/Bindings.h"
#include "Game_Logic/Roulette/Roulette_TurnTable.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "support/ScriptHost.h"

namespace {

TEST(RouletteScript, TheWheelIsDrivenFromTheScripts) {
    registerHallBaseBindings();
    registerRouletteBindings();
    engine::EngineHost host;
    auto* wheel = engine::SceneObject::create("wheel")->add<Roulette_TurnTable>();
    testsupport::ScriptHost s;
    s.set("wheel", engine::Value(engine::Ref<engine::Object>(wheel)));
    ASSERT_TRUE(s.run(R"(
        ended = -1
        wheel.m_fShowTime = 0.05
        wheel.m_iGrid = 2
        wheel.onGameEnd = function(r) ended = r end
        wheel:Play_TurnTable(3, 1)
        wheel:PlayBall()
        open = wheel.m_bGameOpen
    )"));
    EXPECT_TRUE(s.global("open").truthy());
    EXPECT_EQ(wheel->m_iId, 3);
    EXPECT_TRUE(wheel->m_bStart);
    // One 0.1 s frame outlasts the 0.05 s show, so the show ends before a landing and reports 2.
    host.step(0.1);
    EXPECT_EQ(s.global("ended").asInt(), 2);
    EXPECT_FALSE(wheel->m_bGameOpen);
}

}  // namespace
