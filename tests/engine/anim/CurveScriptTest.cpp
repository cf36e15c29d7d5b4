/*
 * Passes curves between Lua scripts, fixture values and a C++ component field, and checks that
 * evaluation agrees on each side. The component is handed to Lua as the global "h", so what a
 * script assigns to its registered "curve" field can be read back from the C++ object. The script
 * host is closed after each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/Bindings.h"
#include "engine/anim/Curve.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

using namespace engine;

namespace {

class CurveHolder : public Component {
public:
    Curve curve;
};

class CurveScripts : public ::testing::Test {
protected:
    void SetUp() override {
        registerAnimBindings();
        reg::runOnce("test.anim.curves", [] {
            reg::Class<CurveHolder>("AnimCurveHolder")
                .base<Component>()
                .field("curve", &CurveHolder::curve, reg::serialized);
        });
        holder = SceneObject::create("wheel")->add<CurveHolder>();
        lua = lua::LuaHost::create();
        lua->init(false);
        lua->setGlobal("h", Value(holder));
    }
    void TearDown() override { lua->close(); }
    CurveHolder* holder = nullptr;
    std::unique_ptr<lua::LuaHost> lua;
};

}  // namespace

TEST_F(CurveScripts, AScriptSetsACurveFieldAndBothSidesEvaluateIt) {
    ASSERT_TRUE(lua->doString(R"(
        local c = Curve({ CurveKey(0, 0), CurveKey(1, 2) })
        c:AddKey(0.5, 1.5)
        h.curve = c
        mid = h.curve:Evaluate(0.5)
        count = h.curve.length
        local lin = Curve.Linear(0, 0, 2, 4)
        lin.postWrapMode = CurveWrapMode.Loop
        h.curve = lin
    )")) << "script failed";
    EXPECT_DOUBLE_EQ(lua->global("mid").asDouble(), 1.5);
    EXPECT_EQ(lua->global("count").asInt(), 3);
    // The last assignment wins, so the field now holds the line from 0 to 4 over 2 s, which is 2
    // at time 1.
    EXPECT_FLOAT_EQ(holder->curve.evaluate(1), 2);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(3), 2);  // looped back to 1
}

TEST_F(CurveScripts, FixturesGiveACurveAsItsKeys) {
    ValueArray keys;
    keys.push_back(Value(ValueArray{Value(0.0), Value(0.0)}));
    // A key is an array of time and value, optionally followed by two tangents.
    keys.push_back(Value(ValueArray{Value(1.0), Value(3.0), Value(0.0), Value(0.0)}));
    reg::setField(*holder, "curve", Value(keys));
    EXPECT_EQ(holder->curve.length(), 2u);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(1), 3);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(0.5f), 1.5f);  // flat tangents: 3t^2 - 2t^3
    // A bare number is not a key, so the whole value is refused with an exception.
    EXPECT_THROW(reg::setField(*holder, "curve", Value(ValueArray{Value(1.0)})), std::exception);
}

