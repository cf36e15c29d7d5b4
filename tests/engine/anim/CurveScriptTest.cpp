#include <gtest/gtest.h>

#include "engine/anim/Bindings.h"
#include "engine/anim/ColorGradient.h"
#include "engine/anim/Curve.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"

using namespace engine;

namespace {

class CurveHolder : public Component {
public:
    Curve curve;
    ColorGradient gradient;
};

class CurveScripts : public ::testing::Test {
protected:
    void SetUp() override {
        registerAnimBindings();
        reg::runOnce("test.anim.curves", [] {
            reg::Class<CurveHolder>("AnimCurveHolder")
                .base<Component>()
                .field("curve", &CurveHolder::curve, reg::serialized)
                .field("gradient", &CurveHolder::gradient);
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
    EXPECT_FLOAT_EQ(holder->curve.evaluate(1), 2);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(3), 2);  // looped back to 1
}

TEST_F(CurveScripts, FixturesGiveACurveAsItsKeys) {
    ValueArray keys;
    keys.push_back(Value(ValueArray{Value(0.0), Value(0.0)}));
    keys.push_back(Value(ValueArray{Value(1.0), Value(3.0), Value(0.0), Value(0.0)}));
    reg::setField(*holder, "curve", Value(keys));
    EXPECT_EQ(holder->curve.length(), 2u);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(1), 3);
    EXPECT_FLOAT_EQ(holder->curve.evaluate(0.5f), 1.5f);  // flat tangents: 3t^2 - 2t^3
    EXPECT_THROW(reg::setField(*holder, "curve", Value(ValueArray{Value(1.0)})), std::exception);
}

TEST_F(CurveScripts, GradientsBlendOrStepBetweenTheirKeys) {
    ColorGradient g({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {0, 1}});
    struct Case {
        GradientMode mode;
        float t;
        Color want;
    };
    const Case cases[] = {
        {GradientMode::Blend, -1, {1, 0, 0, 1}},      {GradientMode::Blend, 0.25f, {0.75f, 0, 0.25f, 0.75f}},
        {GradientMode::Blend, 1, {0, 0, 1, 0}},        {GradientMode::Blend, 2, {0, 0, 1, 0}},
        {GradientMode::Fixed, 0.25f, {0, 0, 1, 0}},   {GradientMode::Fixed, 0, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        g.mode = c.mode;
        const Color got = g.evaluate(c.t);
        EXPECT_NEAR(got.r, c.want.r, 1e-6) << c.t;
        EXPECT_NEAR(got.b, c.want.b, 1e-6) << c.t;
        EXPECT_NEAR(got.a, c.want.a, 1e-6) << c.t;
    }
    EXPECT_EQ(ColorGradient().evaluate(0.5f), Color::white());

    ASSERT_TRUE(lua->doString(R"(
        local g = ColorGradient()
        g:SetKeys({ GradientColorKey(Color(0, 1, 0, 1), 1), GradientColorKey(Color(1, 1, 1, 1), 0) },
                  { GradientAlphaKey(0.5, 0) })
        h.gradient = g
        green = h.gradient:Evaluate(0.5).r
        first = h.gradient.colorKeys[1].time
    )"));
    EXPECT_DOUBLE_EQ(lua->global("green").asDouble(), 0.5);
    EXPECT_DOUBLE_EQ(lua->global("first").asDouble(), 0);  // sorted by time
    EXPECT_FLOAT_EQ(holder->gradient.evaluate(1).a, 0.5f);
}
