// The quadratic Bezier mover on the manual clock.
#include <cmath>
#include <numbers>

#include "Game_Logic/Jewel/Jewel_BezierMove.h"
#include "JewelFixture.h"

namespace jewel {
namespace {

using V = engine::Vector3;

// Checks the curve maths and the ease functions as plain calls first, then whole movers on one
// scene object that the fixture makes. AddBezierMove only sets a mover up. The position changes as
// frames(n) advances the manual clock, 32 frames to the second, and at the end the callback runs
// and the component leaves the object. The later tests therefore count frames to the landing and
// allow a spare one before looking for the component.
class JewelMover : public JewelBoard {
protected:
    engine::SceneObject* obj = engine::SceneObject::create("moved");
};

void expectNear(V a, V b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(JewelBezier, PointIsTheQuadraticForm) {
    Bezier2Order b({0, 0, 0}, {10, 20, 0}, {40, 0, 4});
    expectNear(b.GetPointAtTime(0), {0, 0, 0});
    expectNear(b.GetPointAtTime(0.5f), {15, 10, 1});  // 0.25 p0 + 0.5 p1 + 0.25 p2
    expectNear(b.GetPointAtTime(1), {40, 0, 4});
    // At t = 2 the weights are (1-t)^2 = 1, 2t(1-t) = -4 and t^2 = 4, so x is -4*10 + 4*40 = 120.
    expectNear(b.GetPointAtTime(2), {120, -80, 16});  // not clamped: p0 - 4 p1 + 4 p2
}

TEST(JewelBezier, EaseCodes) {
    const float pi = std::numbers::pi_v<float>;
    // Two parabolas that meet at 0.5: v = 0.25 gives u = 0.5 and 0.125, while v = 0.75 gives u =
    // 1.5 and 0.875.
    auto inOutQuad = [](float v) {
        float u = 2 * v;
        return u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
    };
    struct Case {
        int code;
        std::function<float(float)> curve;
    } cases[] = {
        {1, [](float v) { return v; }},
        {2, [&](float v) { return 1 - std::cos(v * pi / 2); }},
        {3, [&](float v) { return std::sin(v * pi / 2); }},
        {4, [&](float v) { return -(std::cos(v * pi) - 1) / 2; }},
        {5, [](float v) { return v * v; }},
        {6, [](float v) { return -v * (v - 2); }},
        {7, inOutQuad},
        {0, [](float v) { return v; }},
        {8, [](float v) { return v; }},
        {99, [](float v) { return v; }},
        {-3, [](float v) { return v; }},
    };
    for (const auto& c : cases) {
        auto f = Jewel_BezierMove::EaseFuncForCode(c.code);
        for (float v : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            EXPECT_NEAR(f(0, 1, v), c.curve(v), 1e-6) << c.code << " at " << v;
            // The second argument is the end value, not the amount of change: code 5 at 0.5 gives
            // 2 + 4 * 0.25 = 3, where an amount of 6 would give 3.5.
            EXPECT_NEAR(f(2, 6, v), 2 + 4 * c.curve(v), 1e-5) << c.code << " at " << v;
        }
    }
}

TEST_F(JewelMover, OtherCodesMoveLinearlyAlongTheCurve) {
    for (int code : {0, 8, 99}) {
        obj->transform()->setPosition({});
        Jewel_BezierMove::AddBezierMove(obj, {0, 0, 0}, {50, 50, 0}, {100, 0, 0}, false, 1.0f, code, nullptr);
        frames(16);  // half the duration
        // Linear progress 0.5 gives x = 0.5 * 50 + 0.25 * 100 = 50 and y = 0.5 * 50 = 25.
        expectNear(obj->transform()->position(), {50, 25, 0});
        frames(16);
        expectNear(obj->transform()->position(), {100, 0, 0});
        frames(1);
        EXPECT_EQ(obj->get<Jewel_BezierMove>(), nullptr) << code;
    }
}

TEST_F(JewelMover, DurationBelowAFrameEndsOnTheFirstFrame) {
    int calls = 0;
    // One frame is 0.03125 s, over three times this duration. Progress has to stop at 1, because
    // code 6 at 3.125 would give about -3.5 and throw the object far behind its start.
    Jewel_BezierMove::AddBezierMove(obj, {0, 0, 0}, {5, 5, 0}, {10, 0, 0}, false, 0.01f, 6, [&] { ++calls; });
    EXPECT_EQ(obj->transform()->position(), (V{0, 0, 0}));  // the call itself does not move
    frames(1);
    EXPECT_EQ(obj->transform()->position(), (V{10, 0, 0}));
    EXPECT_EQ(calls, 1);
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(obj->get<Jewel_BezierMove>(), nullptr);
}

TEST_F(JewelMover, LocalOrWorld) {
    auto* parent = engine::SceneObject::create("parent");
    parent->transform()->setPosition({100, 0, 0});
    obj->transform()->setParent(parent->transform(), false);
    // The parent stands at x = 100, so the same end point means world x 110 in local mode and
    // local x -90 in world mode.
    Jewel_BezierMove::AddBezierMove(obj, {0, 0, 0}, {0, 0, 0}, {10, 10, 0}, true, 0.25f, 1, nullptr);
    frames(8);
    EXPECT_EQ(obj->transform()->localPosition(), (V{10, 10, 0}));
    EXPECT_EQ(obj->transform()->position(), (V{110, 10, 0}));
    Jewel_BezierMove::AddBezierMove(obj, {0, 0, 0}, {0, 0, 0}, {10, 10, 0}, false, 0.25f, 1, nullptr);
    frames(8);
    EXPECT_EQ(obj->transform()->position(), (V{10, 10, 0}));
    EXPECT_EQ(obj->transform()->localPosition(), (V{-90, 10, 0}));
}

TEST_F(JewelMover, CallbackSeesTheEndAndMayStartAnotherMover) {
    std::vector<V> seen;
    Jewel_BezierMove::AddBezierMove(obj, {0, 0, 0}, {0, 50, 0}, {0, 100, 0}, false, 0.125f, 7, [&] {
        seen.push_back(obj->transform()->position());
        // The new mover is added while the first is still finishing. Clearing up the first must
        // not take the second with it, or the second position would not be recorded.
        Jewel_BezierMove::AddBezierMove(obj, {0, 100, 0}, {50, 100, 0}, {100, 100, 0}, false, 0.125f, 1,
                                        [&] { seen.push_back(obj->transform()->position()); });
    });
    frames(4);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (V{0, 100, 0}));
    frames(5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], (V{100, 100, 0}));
    frames(1);
    EXPECT_EQ(obj->get<Jewel_BezierMove>(), nullptr);
}

TEST_F(JewelMover, ScriptMoverWithScriptCallback) {
    testsupport::ScriptHost script;
    script.set("obj", engine::Value(static_cast<engine::Object*>(obj)));
    ASSERT_TRUE(script.run(R"(
        done = 0
        Jewel_BezierMove.AddBezierMove(obj, Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 0), false, 0.0625, 3,
                                       function() done = done + 1 end)
    )"));
    // 0.0625 s is two frames, and the third would show a callback that ran twice.
    frames(3);
    EXPECT_EQ(script.global("done").asInt(), 1);
    EXPECT_EQ(obj->transform()->position(), (V{2, 0, 0}));
}

}  // namespace
}  // namespace jewel
