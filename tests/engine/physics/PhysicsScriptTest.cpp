/*
 * Runs a Lua script that sets gravity and configures a body through the bound names, then checks
 * the motion from C++ and from Lua.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/physics/Bindings.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using engine::lua::LuaHost;

TEST(PhysicsScripts, ScriptsSetGravityAndBodiesByTheirBoundNames) {
    EngineHost host;
    // The script below finds Physics2D and Body2D by name, so the bindings are registered before
    // it runs.
    registerPhysicsBindings();
    Time::setFixedDeltaTime(0.1f);
    auto* obj = SceneObject::create("box");
    auto lua = LuaHost::create();
    lua->init(false);
    lua->setGlobal("obj", Value(obj));
    ASSERT_TRUE(lua->doString(R"(
        Physics2D.gravity = Vector2(0, -5)
        local body = obj:AddComponent("Body2D")
        body.velocity = Vector2(2, 0)
        body.angularVelocity = 30
        body.gravityScale = 2
    )"));
    host.step(0.1);
    ASSERT_NE(obj->get<Body2D>(), nullptr);
    EXPECT_NEAR(obj->transform()->position().x, 0.2f, 1e-5);
    // Gravity -5 times scale 2 over one 0.1 s step gives -1.
    EXPECT_NEAR(obj->get<Body2D>()->velocity.y, -1.0f, 1e-5);
    ASSERT_TRUE(lua->doString("r = obj:GetComponent('Body2D').velocity.y"));
    EXPECT_NEAR(lua->global("r").asDouble(), -1.0, 1e-5);
    lua->close();
}
