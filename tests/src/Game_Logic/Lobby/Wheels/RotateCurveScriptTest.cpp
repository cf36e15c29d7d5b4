#include <gtest/gtest.h>

#include "Game_Logic/Lobby/Bindings.h"
#include "Game_Logic/Lobby/Lb_LuckyRotate.h"
#include "engine/anim/Bindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

TEST(RotateCurveScripts, ScriptsSetTheWheelsEasingCurve) {
    registerLobbyBindings();
    engine::registerAnimBindings();
    auto* obj = engine::SceneObject::create("wheel");
    auto* wheel = obj->add<Lb_LuckyRotate>();
    auto* wheelNew = obj->add<Lb_LuckyRotateNew>();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    lua->setGlobal("w", engine::Value(wheel));
    lua->setGlobal("n", engine::Value(wheelNew));
    ASSERT_TRUE(lua->doString(R"(
        w.rotateCurve = Curve.Linear(0, 0, 1, 1)
        local c = Curve()
        c:AddKey(0, 0)
        c:AddKey(1, 0.5)
        n.rotateCurve = c
        back = w.rotateCurve:Evaluate(0.25)
    )"));
    EXPECT_FLOAT_EQ(wheel->rotateCurve.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(wheelNew->rotateCurve.evaluate(1), 0.5f);
    EXPECT_DOUBLE_EQ(lua->global("back").asDouble(), 0.25);
    lua->close();
}
