#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

void expectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

constexpr float kH = 0.70710678f;

struct EulerCase {
    Vector3 euler;
    Quaternion q;
};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 90, 0}, {0, kH, 0, kH}},
        {{90, 0, 0}, {kH, 0, 0, kH}},
        {{0, 0, 90}, {0, 0, kH, kH}},
        {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}},
        {{0, 180, 0}, {0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::euler(c.euler);
        EXPECT_NEAR(q.x, c.q.x, 1e-6f) << c.euler.toString();
        EXPECT_NEAR(q.y, c.q.y, 1e-6f) << c.euler.toString();
        EXPECT_NEAR(q.z, c.q.z, 1e-6f) << c.euler.toString();
        EXPECT_NEAR(q.w, c.q.w, 1e-6f) << c.euler.toString();
    }
    // Yaw 90 turns forward to the right; pitch 90 looks down; z goes first.
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(90, 0, 90) * Vector3::right(), Vector3::forward());
}

TEST(QuaternionTest, EulerAnglesReadBackIn0To360) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{-30, 0, 0}, {330, 0, 0}},     {{10, 20, 30}, {10, 20, 30}}, {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 370}, {0, 0, 10}},      {{90, 30, 0}, {90, 30, 0}},   {{45, 135, 300}, {45, 135, 300}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [in, out] : cases) expectNear(Quaternion::euler(in).eulerAngles(), out, 2e-3f);
}

TEST(QuaternionTest, LookRotationHandComputedCases) {
    EXPECT_EQ(Quaternion::lookRotation(Vector3::right()), Quaternion(0, kH, 0, kH));
    EXPECT_EQ(Quaternion::lookRotation(Vector3::back()), Quaternion(0, 1, 0, 0));
    expectNear(Quaternion::lookRotation({1, 0, 1}).eulerAngles(), {0, 45, 0});
    expectNear(Quaternion::lookRotation({0, -1, 1}).eulerAngles(), {45, 0, 0});
    // Rolled: up given as the world's right.
    expectNear(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right());
    // Forward parallel to up still points forward where asked; zero forward is identity.
    expectNear(Quaternion::lookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    EXPECT_TRUE(Quaternion::lookRotation(Vector3::zero()).equalsExactly(Quaternion::identity()));
}

TEST(QuaternionTest, BlendsAndAngles) {
    Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::angle(a, b), 90.0f, 1e-3f);
    expectNear(Quaternion::slerp(a, b, 0.5f).eulerAngles(), {0, 45, 0}, 1e-3f);
    expectNear(Quaternion::nlerp(a, b, 0.5f).eulerAngles(), {0, 45, 0}, 1e-3f);
    expectNear(Quaternion::rotateTowards(a, b, 30).eulerAngles(), {0, 30, 0}, 1e-3f);
    expectNear(Quaternion::fromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(), Vector3::up());
    expectNear(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    expectNear(Quaternion::inverse(b) * (b * Vector3(1, 2, 3)), {1, 2, 3});
    // Written values stay as written (no normalizing on assignment).
    Quaternion raw(0, 0, 0, 2);
    EXPECT_EQ(raw.w, 2.0f);
}

TEST(VectorTest, EqualityToleranceAndTinyNormalize) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().equalsExactly(Vector3::zero()));
    expectNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
    EXPECT_NEAR(Vector3::angle(Vector3::right(), Vector3::forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::signedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    expectNear(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
}

TEST(MatrixTest, TrsInverseAndProjection) {
    Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(0, 90, 0), {2, 2, 2});
    expectNear(m.multiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    expectNear(m.inverse().multiplyPoint3x4({3, 2, 3}), {0, 0, 1});
    expectNear(m.lossyScale(), {2, 2, 2});
    EXPECT_EQ(Matrix4x4::scale({0, 1, 1}).inverse(), Matrix4x4::zero());
    // A point on the near plane straight ahead maps to clip z = -1.
    Matrix4x4 p = Matrix4x4::perspective(90, 1, 1, 100);
    expectNear(p.multiplyPoint({0, 0, -1}), {0, 0, -1});
    expectNear(p.multiplyPoint({1, 1, -1}), {1, 1, -1});
}

TEST(ColorTest, HsvKeepsValuesAboveOneAndGammaRoundTrips) {
    Color c = Color::hsvToRgb(0, 1, 2);
    EXPECT_TRUE(c.equalsExactly(Color(2, 0, 0, 1)));
    float h, s, v;
    Color::rgbToHsv(Color(0, 0.5f, 1), h, s, v);
    EXPECT_NEAR(h, 0.5833333f, 1e-5f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.2140411f, 1e-5f);
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().gamma().r, 0.5f, 1e-5f);
    EXPECT_EQ(Color32::fromColor(Color(1.5f, 0.5f, -1, 1)), Color32(255, 128, 0, 255));
}

TEST(MathUtilTest, ScalarHelpers) {
    EXPECT_FLOAT_EQ(math::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(math::deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(math::repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(math::pingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(math::inverseLerp(2, 2, 5), 0);
    EXPECT_EQ(math::roundToInt(2.5f), 2);
    EXPECT_EQ(math::roundToInt(3.5f), 4);
    EXPECT_EQ(math::roundToInt(-2.5f), -2);
    float vel = 0;
    float x = 0;
    for (int i = 0; i < 200; ++i) x = math::smoothDamp(x, 10, vel, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10, 1e-3f);
    for (float fx : {0.0f, 0.3f, 12.7f, -5.2f}) {
        float n = math::noise2d(fx, fx * 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        EXPECT_EQ(n, math::noise2d(fx, fx * 0.5f));
    }
}

TEST(NameHashTest, Fnv1a32AsInt32) {
    EXPECT_EQ(nameHash(""), static_cast<int32_t>(0x811c9dc5u));
    EXPECT_EQ(nameHash("a"), static_cast<int32_t>(0xe40c292cu));
    EXPECT_EQ(nameHash("foobar"), static_cast<int32_t>(0xbf9cf968u));
}

TEST(NumericTest, WrapAndShiftTables) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct {
        int32_t got, want;
    } cases[] = {
        {wrapAdd32(kMax, 1), kMin},       {wrapSub32(kMin, 1), kMax},      {wrapMul32(65536, 65536), 0},
        {wrapMul32(kMax, 2), -2},         {wrapNeg32(kMin), kMin},         {shl32(1, 33), 2},
        {shl32(1, 32), 1},                {shl32(1, 31), kMin},            {shr32(int32_t{-1}, 33), kMax},
        {asr32(-8, 33), -4},              {asr32(-1, 31), -1},             {asr32(kMin, 63), -1},
        {truncToInt32(2.9), 2},           {truncToInt32(-2.9), -2},        {truncToInt32(NAN), 0},
        {truncToInt32(3e9), kMax},        {truncToInt32(-3e9), kMin},      {truncToInt32(INFINITY), kMax},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    EXPECT_EQ(shl64(int64_t{1}, 65), 2);
    EXPECT_EQ(shr32(0x80000000u, 31), 1u);
}

TEST(NumericTest, RoundingTables) {
    const std::pair<double, double> halfEven[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2},
                                                  {2.4999, 2}, {-3.5, -4}, {1e300, 1e300}};
    for (auto [in, out] : halfEven) EXPECT_EQ(roundHalfEven(in), out) << in;
    EXPECT_TRUE(std::isnan(roundHalfEven(NAN)));
    const std::pair<double, double> halfAway[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {0.5, 1}};
    for (auto [in, out] : halfAway) EXPECT_EQ(roundHalfAway(in), out) << in;
    EXPECT_EQ(f32(0.1), 0.1f);
}

TEST(RandomTest, SeededSourcesRepeatAndStayInRange) {
    Random::initState(42);
    int a = Random::range(0, 10);
    float f = Random::value();
    Random::initState(42);
    EXPECT_EQ(Random::range(0, 10), a);
    EXPECT_EQ(Random::value(), f);
    for (int i = 0; i < 1000; ++i) {
        int r = Random::range(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 3);
        float v = Random::range(1.0f, 2.0f);
        EXPECT_GE(v, 1.0f);
        EXPECT_LE(v, 2.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(Random::range(5, 5), 5);
    SeededRandom s1(7), s2(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s1.next(100), s2.next(100));
    EXPECT_EQ(s1.next(0), 0);
    EXPECT_EQ(s1.next(4, 4), 4);
    double d = s1.nextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
}

}  // namespace

namespace {

TEST(GeometryTest, RectsBoxesPlanesAndRays) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_FALSE(r.contains({10, 2}));  // max edge excluded
    EXPECT_TRUE(Rect(10, 5, -10, -5).contains({5, 2}));
    EXPECT_TRUE(r.overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(Rect::pointToNormalized(r, {5, 2.5f}) == Vector2(0.5f, 0.5f));

    Bounds b({0, 0, 0}, {2, 2, 2});
    float d = 0;
    EXPECT_TRUE(b.intersectRay({0, 0, -5}, {0, 0, 1}, d));
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_FALSE(b.intersectRay({0, 5, -5}, {0, 0, 1}, d));
    EXPECT_FALSE(b.intersectRay({0, 0, 5}, {0, 0, 1}, d));  // behind the ray
    b.encapsulate({3, 0, 0});
    EXPECT_TRUE(b.max() == Vector3(3, 1, 1));
    EXPECT_TRUE(b.contains({2.5f, 0, 0}));

    Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.raycast(Ray({0, 10, 0}, {0, -2, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_FALSE(ground.raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint({0, -3, 0}), -3.0f);
    EXPECT_TRUE(ground.closestPointOnPlane({1, 5, 2}) == Vector3(1, 0, 2));
}

}  // namespace
