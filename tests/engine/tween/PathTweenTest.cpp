/*
 * Drives path tweens and a shake tween on a single transform and compares where it ends up with
 * positions worked out by hand. The fixture owns a live engine host and one scene object. Tests
 * build a tween on that object, advance it with host.step and read the transform back, or
 * initialise it with forceInit and query the curve without any frame. A path begins at the
 * transform's current position, so the listed points are only the ones after the start. Times and
 * expected positions belong together: changing a step means recalculating what follows it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/tween/Bindings.h"
#include "engine/tween/Shortcuts.h"

using namespace engine;

namespace {

class PathTween : public ::testing::Test {
protected:
    void SetUp() override {
        registerTweenBindings();
        // The limit is raised so that the one-second steps below reach the tweens whole.
        Time::setMaximumDeltaTime(10);
        tr = SceneObject::create("fish")->transform();
    }
    // As a member it is built before SetUp runs and destroyed after the test body, so the Time and
    // SceneObject calls happen while a host exists.
    EngineHost host;
    Transform* tr = nullptr;
};

void expectNear(Vector3 got, Vector3 want, float tol, const char* what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

}  // namespace

TEST_F(PathTween, CatmullRomPointsMatchTheCurveThroughThePoints) {
    // (0,0) -> (1,1) -> (2,0) -> (3,1): values from the uniform Catmull-Rom formula
    // 0.5 (2 P1 + (P2 - P0) t + (2 P0 - 5 P1 + 4 P2 - P3) t^2 + (-P0 + 3 P1 - 3 P2 + P3) t^3).
    auto open = tween::path(tr, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1, false, PathType::CatmullRom);
    open->forceInit();
    ASSERT_EQ(open->segmentCount(), 3);
    struct Sample {
        int segment;
        float t;
        Vector3 want;
    };
    // For y in segment 0 at t = 0.5 the four points are -1, 0, 1, 0, giving 0.5 (2 * 0.5 + 2 *
    // 0.25 - 2 * 0.125) = 0.625.
    const Sample openCases[] = {
        {0, 0, {0, 0, 0}},      {0, 0.5f, {0.5f, 0.625f, 0}},  // first tangent from the mirrored (-1, -1)
        {1, 0.25f, {1.25f, 0.84375f, 0}}, {1, 0.5f, {1.5f, 0.5f, 0}},
        {2, 0.5f, {2.5f, 0.375f, 0}},     {2, 1, {3, 1, 0}},  // last tangent from the mirrored (4, 2)
    };
    for (const Sample& s : openCases) expectNear(open->curvePoint(s.segment, s.t), s.want, 1e-5f, "open");

    tr->setPosition({0, 0, 0});
    auto closed = tween::path(tr, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1, false, PathType::CatmullRom);
    closed->setClosed();
    closed->forceInit();
    // Three segments reach the listed points and the fourth leads back to the start.
    ASSERT_EQ(closed->segmentCount(), 4);
    // At t = 0.5 the formula reduces to (-P0 + 9 P1 + 9 P2 - P3) / 16, so x = (-3 + 0 + 9 - 2) /
    // 16 = 0.25.
    expectNear(closed->curvePoint(0, 0.5f), {0.25f, 0.5f, 0}, 1e-5f, "closed first");  // before (0,0) comes (3,1)
    expectNear(closed->curvePoint(3, 0.5f), {1.5f, 0.5f, 0}, 1e-5f, "closed last");    // after (0,0) comes (1,1)
    open->kill();
    closed->kill();
}

TEST_F(PathTween, CurvedPathMovesAtConstantSpeedAndEndsOnItsLastPoint) {
    // Symmetric about x = 1: half the length is at the middle point.
    auto p = tween::path(tr, {{1, 1, 0}, {2, 0, 0}}, 2, false, PathType::CatmullRom);
    std::vector<int> waypoints;
    p->onWaypointChange([&](int i) { waypoints.push_back(i); });
    p->forceInit();
    // Straight lines through the three points measure about 2.83, and a curve through them has to
    // be longer.
    const float chord = 2 * std::sqrt(2.0f);
    EXPECT_GT(p->pathLength(), chord);
    EXPECT_LT(p->pathLength(), chord * 1.2f);
    expectNear(p->pathPoint(0.5f), {1, 1, 0}, 1e-3f, "middle");
    // No ease is set. Being at the middle now needs progress of 0.5 at half the time; out-quad
    // would already be at 0.75.
    host.step(1);
    expectNear(tr->position(), {1, 1, 0}, 1e-3f, "after half the time");
    host.step(1);
    expectNear(tr->position(), {2, 0, 0}, 1e-5f, "end");
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2}));
}

TEST_F(PathTween, ClosedSpeedBasedPathReturnsToItsStart) {
    tr->setPosition({0, 0, 0});
    auto p = tween::path(tr, {{4, 0, 0}, {4, 4, 0}}, 4);  // 4 units a second
    // Speed-based turns the 4 from seconds into units a second: a length of about 13.66 gives a
    // duration of about 3.41.
    p->setClosed().setSpeedBased();
    std::vector<int> waypoints;
    p->onWaypointChange([&](int i) { waypoints.push_back(i); });
    host.step(1);
    // 4 + 4 + the diagonal back.
    const float len = 8 + 4 * std::sqrt(2.0f);
    EXPECT_NEAR(p->pathLength(), len, 1e-4);
    EXPECT_NEAR(p->duration(false), len / 4, 1e-5);
    expectNear(tr->position(), {4, 0, 0}, 1e-4f, "one second in");
    host.step(len / 4 - 1);
    expectNear(tr->position(), {0, 0, 0}, 1e-4f, "back at the start");
    // Index 0 is the start, and closing the path adds index 3 for the return to it.
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PathTween, OrientationFollowsThePath) {
    tr->setPosition({0, 0, 0});
    auto flat = tween::path(tr, {{0, 10, 0}, {-10, 10, 0}}, 2);
    flat->setOrientation(PathOrient::ToPath2D);
    // The path is 20 units long over 2 seconds, so this is (0, 5), heading up; one second later it
    // is (-5, 10), heading left.
    host.step(0.5);
    EXPECT_NEAR(tr->eulerAngles().z, 90, 1e-2);  // +x turned up the screen
    host.step(1.0);
    EXPECT_NEAR(tr->eulerAngles().z, 180, 1e-2);
    host.step(0.5);  // at the open end the direction comes from behind
    EXPECT_NEAR(tr->eulerAngles().z, 180, 1e-2);

    auto* other = SceneObject::create("shell")->transform();
    auto deep = tween::path(other, {{10, 0, 0}}, 1);
    deep->setOrientation(PathOrient::ToPath);
    host.step(0.5);
    const Vector3 fwd = other->forward();
    expectNear(fwd, {1, 0, 0}, 1e-4f, "forward along +x");
}

TEST_F(PathTween, ScriptsBuildCurvedPaths) {
    auto host2 = lua::LuaHost::create();
    host2->init(false);
    host2->setGlobal("t", Value(tr));
    ASSERT_TRUE(host2->doString(R"(
        local p = Tweens.Path(t, { Vector3(1, 1, 0), Vector3(2, 0, 0) }, 2, PathType.CatmullRom, false)
        p:SetOrientToPath(PathOrient.ToPath2D):SetSpeedBased(false)
        kind = p.pathType
        mid = p:CurvePoint(0, 0.5)
    )"));
    EXPECT_EQ(host2->global("kind").asInt(), static_cast<int>(PathType::CatmullRom));
    // Closed inside the test body, while the fixture's engine host still exists.
    host2->close();
}

TEST_F(PathTween, ShakeDirectionsTurnBackByAtMostTheRandomness) {
    for (float randomness : {0.0f, 20.0f, 90.0f}) {
        // A fixed seed gives the same knots on every run, and the linear ease below keeps progress
        // equal to elapsed time.
        Random::initState(11);
        tr->setLocalPosition({0, 0, 0});
        auto s = tween::shakePosition(tr, 1, {1, 1, 1}, 10, randomness, true);
        s->setEase(Ease::Linear);
        // At 0.1 k seconds the offset is knot k - 1, faded by 1 - 0.1 k.
        std::vector<Vector3> knots;
        // Stops at 0.8 seconds because the fade goes to zero at 1, where undoing it would divide
        // by zero. At k = 3 the offset is 0.7 long and is scaled back to 1.
        for (int k = 1; k <= 8; ++k) {
            host.step(0.1);
            knots.push_back(tr->localPosition() * (1.0f / (1 - 0.1f * static_cast<float>(k))));
        }
        float widest = 0;
        for (size_t i = 1; i < knots.size(); ++i) {
            EXPECT_NEAR(knots[i].magnitude(), 1, 1e-3) << randomness;
            // Reversing the previous knot makes an exact turn back measure 0 degrees, so the angle
            // is the deviation that randomness allows.
            widest = std::max(widest, Vector3::angle(knots[i - 1] * -1.0f, knots[i]));
        }
        EXPECT_LE(widest, randomness + 0.05f);
        // Without a lower bound, a shake that ignored its randomness would pass as well.
        if (randomness > 0) {
            EXPECT_GT(widest, 0.5f);
        }
        host.step(0.3);
        expectNear(tr->localPosition(), {0, 0, 0}, 1e-6f, "back at rest");
    }
}
