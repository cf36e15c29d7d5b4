/*
 * Checks coins that fly along two joined curves, first one coin alone and then a flyer that
 * launches many. Each coin turns frame time into fixed steps along a numbered list of points, so
 * the tests choose frame lengths that give a known number of steps and compare point numbers. The
 * flyer releases coins either after a time gap or as a chain that fills the points behind the
 * leading coin. InitFly starts a flight, the host's frames drive it, and callbacks report each
 * arrival and the end of the whole flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PexaBase5/AnimationPlay/CoinMove.h"
#include "PexaBase5/AnimationPlay/NewCoinFly.h"
#include "PexaBase5/AnimationPlay/TestNewCoinFly.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"

using Utilities::CoinMove;
using Utilities::NewCoinFly;
using engine::Vector3;

namespace {

// The weights u * u, 2 * t * u and t * t add up to 1, so t = 0 gives a and t = 1 gives c.
Vector3 quadratic(Vector3 a, Vector3 b, Vector3 c, float t) {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * t * u) + c * (t * t);
}

void expectNear(Vector3 a, Vector3 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Moves one coin every frame, as its flyer does.
class CoinDriver : public engine::Component {
public:
    CoinMove coin;
    // DoUpdate takes no time argument, so it has to run once in each frame.
    void onUpdate() override { coin.DoUpdate(); }
};

class CoinFlight : public ::testing::Test {
protected:
    // Seeded so that anything random in a flight repeats from run to run.
    CoinFlight() { engine::Random::initState(7); }
    NewCoinFly* makeFlyer() {
        tmpl = engine::SceneObject::create("coin");
        auto* fly = engine::SceneObject::create("flyer")->add<NewCoinFly>();
        // Coins are copied from this template. A further call makes a new template and a new
        // flyer, and tmpl then refers to the newest.
        fly->g_arrTemplete = {tmpl};
        return fly;
    }
    engine::EngineHost host;
    engine::SceneObject* tmpl = nullptr;
};

TEST_F(CoinFlight, CoinShowsEveryOtherPointOfBothCurvesAtFixedSteps) {
    auto* coinObj = engine::SceneObject::create("coin");
    auto* driver = coinObj->add<CoinDriver>();
    CoinMove& c = driver->coin;
    const Vector3 start{0, 0, 0}, end{400, 0, 0}, center{200, 0, 0};
    // Each control point is the middle of its half plus an offset, which gives (100, 40, 0) and
    // (300, -40, 0).
    const Vector3 stage1 = (start + center) / 2 + Vector3{0, 40, 0}, stage2 = (end + center) / 2 + Vector3{0, -40, 0};
    std::vector<std::pair<int, float>> finished;
    c.Init(coinObj->transform(), 20, 0, start, end, {0, 40, 0}, {0, -40, 0}, 2, 0.5f, 0.5f, 0.03f);
    c.RegisterFunc(7, [&](int32_t index, float moveTime) { finished.emplace_back(index, moveTime); });
    EXPECT_EQ(c.GetStateLevel(), CoinMove::COIN_FLY_STAGE1);
    // An update advances by the steps due, shows that point and then advances once more. With one
    // step per frame the coin shows 1, 3, 5 and so on, and ten frames use up the 20 points of a
    // curve.
    for (int i : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}) {
        host.step(0.03f);
        expectNear(coinObj->transform()->position(), quadratic(start, stage1, center, static_cast<float>(i) / 20));
    }
    for (int i : {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}) {
        host.step(0.03f);
        EXPECT_EQ(c.GetStateLevel(), CoinMove::COIN_FLY_STAGE2);
        expectNear(coinObj->transform()->position(), quadratic(center, stage2, end, static_cast<float>(i) / 20));
    }
    // 20 steps of 0.015 shrink 2 to 1.7.
    EXPECT_NEAR(coinObj->transform()->localScale().x, 1.7f, 1e-4f);
    // The last curve is used up after frame 20, but the end is only noticed in the next update, so
    // the reported time is 21 frames.
    EXPECT_TRUE(finished.empty());
    host.step(0.03f);
    EXPECT_TRUE(c.IsEnd());
    expectNear(coinObj->transform()->position(), end);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, 7);
    EXPECT_NEAR(finished[0].second, 21 * 0.03f, 1e-4f);
    host.stepFrames(5, 0.03f);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(CoinFlight, LongFramesSkipPointsAndShrinkingStopsAtTheEndScale) {
    auto* coinObj = engine::SceneObject::create("coin");
    auto* driver = coinObj->add<CoinDriver>();
    CoinMove& c = driver->coin;
    c.Init(coinObj->transform(), 20, 3, {0, 0, 0}, {400, 0, 0}, {}, {}, 1, 0.5f, 10, 0.03f);
    EXPECT_EQ(c.GetCurrPoint(), 3);
    // Init already places the coin on its starting point, before any frame runs.
    expectNear(coinObj->transform()->position(), quadratic({0, 0, 0}, {100, 0, 0}, {200, 0, 0}, 3.0f / 20));
    host.step(0.1f);  // 3 steps of 0.03: 3 + 3, shown, then one more
    EXPECT_EQ(c.GetCurrPoint(), 7);
    EXPECT_FLOAT_EQ(coinObj->transform()->localScale().x, 0.5f);  // 1 - 0.9, held at 0.5
    // 0.01 + 0.021 = 0.031 is just over one step: point 7 becomes 8, is shown, and moves on to 9.
    host.step(0.021f);  // with the 0.01 s left over: one more step
    EXPECT_EQ(c.GetCurrPoint(), 9);

    // Out-of-range paths leave the coin where it is, finished.
    CoinMove bad;
    // A path without points cannot be followed; a step length of 0, further down, cannot divide
    // time into steps. Both coins count as finished straight from Init.
    bad.Init(coinObj->transform(), 0, 0, {}, {1, 0, 0}, {}, {}, 1, 1, 1, 0.03f);
    EXPECT_TRUE(bad.IsEnd());
    CoinMove still;
    still.Init(coinObj->transform(), 20, 0, {}, {1, 0, 0}, {}, {}, 1, 1, 1, 0);
    EXPECT_TRUE(still.IsEnd());
}

TEST_F(CoinFlight, GapModeLaunchesAtMostOneCoinPerFrame) {
    // Raised so that the 0.5 s frames below reach the flyer uncut.
    engine::Time::setMaximumDeltaTime(1.0f);
    NewCoinFly* fly = makeFlyer();
    fly->g_iCoinCount = 3;
    fly->InitFly({10, 0, 0}, {500, 0, 0});
    // Shorter than the 0.2 s gap, so no coin leaves yet.
    host.step(0.1f);
    EXPECT_EQ(fly->launched(), 0);
    for (int want : {1, 2, 3, 3}) {
        host.step(0.5f);  // 0.5 s holds two gaps of 0.2 s, yet one coin leaves
        EXPECT_EQ(fly->launched(), want);
    }
    // Copies under the flyer, at the start scale.
    engine::Transform* t = fly->coins()[0]->m_sTrans.get();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), fly->transform());
    EXPECT_LT(t->localScale().x, 2.0f);  // shrinking from the start scale
    EXPECT_GE(t->localScale().x, 0.5f);
    // Copies hang under the flyer, not under the template, which would otherwise be copied along
    // with earlier coins.
    EXPECT_EQ(tmpl->transform()->childCount(), 0);
}

TEST_F(CoinFlight, ChainModeFillsThePointsBehindTheLeadingCoin) {
    struct Case {
        int coins;
        std::vector<int> points;  // of the coins launched behind the leader
    };
    for (const Case& c : {Case{20, {4, 3, 2, 1, 0}}, Case{4, {4, 3, 2}}}) {
        NewCoinFly* fly = makeFlyer();
        fly->g_bChainSpawn = true;
        fly->g_iCoinCount = c.coins;
        fly->InitFly({0, 0, 0}, {400, 0, 0});
        // 0.13 s holds four steps of 0.03: the leader shows point 4 and moves on to 5.
        host.step(0.13f);  // the leader leaves and moves on to point 5
        ASSERT_EQ(fly->launched(), 1);
        EXPECT_EQ(fly->coins()[0]->GetCurrPoint(), 5);
        host.step(0.001f);  // too short a frame for any coin to move
        // One follower is placed on each free point from 4 down to 0, unless the coins run out:
        // with 4 in total only three can follow. Indexes start at 1 with the leader, so the first
        // follower is 2.
        ASSERT_EQ(fly->launched(), 1 + static_cast<int>(c.points.size())) << c.coins;
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(fly->coins()[i + 1]->GetCurrPoint(), c.points[i]) << c.coins;
            EXPECT_EQ(fly->coins()[i + 1]->m_iIndex, static_cast<int>(i) + 2);
        }
    }
}

TEST_F(CoinFlight, ChainModeAfterTheFirstCurveAndToTheLastArrival) {
    NewCoinFly* fly = makeFlyer();
    fly->g_bChainSpawn = true;
    fly->g_iCoinCount = 30;
    fly->g_iPointCount = 6;
    std::vector<int> arrived;
    int all = 0;
    fly->OnOneFinish = [&](NewCoinFly*, int32_t index) { arrived.push_back(index); };
    fly->OnAllFinish = [&](NewCoinFly*) { ++all; };
    fly->InitFly({0, 0, 0}, {400, 0, 0});
    // 0.25 / 0.03 gives 8 steps, more than the 6 points of a curve.
    host.step(0.25f);  // 8 steps: the leader is on its second curve
    ASSERT_EQ(fly->coins()[0]->GetStateLevel(), CoinMove::COIN_FLY_STAGE2);
    host.step(0.001f);
    ASSERT_EQ(fly->launched(), 6);  // points 4, 3, 2, 1, 0
    EXPECT_EQ(fly->coins()[1]->GetCurrPoint(), 4);
    EXPECT_EQ(fly->coins()[5]->GetCurrPoint(), 0);
    // 200 * 0.03 = 6 s is enough for all 30 coins. The flight must report its end once, after the
    // last index has arrived.
    host.stepFrames(200, 0.03f);
    EXPECT_TRUE(fly->completed());
    EXPECT_EQ(all, 1);
    ASSERT_EQ(arrived.size(), 30u);
    EXPECT_EQ(arrived.back(), 30);
}

TEST_F(CoinFlight, FirstArrivalEstimatesTheRemainingDuration) {
    NewCoinFly* fly = makeFlyer();
    fly->g_iCoinCount = 20;
    fly->g_iPointCount = 4;
    fly->g_fOneFrameTime = 0.24f;
    std::vector<int> arrived;
    fly->OnOneFinish = [&](NewCoinFly*, int32_t index) { arrived.push_back(index); };
    fly->InitFly({0, 0, 0}, {100, 0, 0});
    host.stepFrames(4, 0.24f);
    EXPECT_TRUE(arrived.empty());
    // A frame of 0.24 s exceeds the gap of 0.2 s, so one coin leaves per frame. With 4 points per
    // curve a coin needs five frames, 5 * 0.24 = 1.2 s.
    host.step(0.24f);  // coin 5 leaves; coin 1 arrives after 1.2 s
    ASSERT_EQ(arrived, (std::vector<int>{1}));
    EXPECT_EQ(fly->launched(), 5);
    // After the first arrival 20 - 5 = 15 coins still have to leave, 0.2 s apart, and the last of
    // them needs 1.2 s to fly: 3 + 1.2 = 4.2.
    EXPECT_NEAR(fly->duration, 0.2f * 15 + 1.2f, 1e-4f);
}

TEST_F(CoinFlight, OutOfRangeFlightsDoNotStartAndNewFlightsStartOver) {
    NewCoinFly* fly = makeFlyer();
    struct Case {
        int coins, points;
        float step;
    };
    // One value at a time is 0: the coin count, the point count, then the step length. Each makes
    // InitFly finish the flight at once.
    for (Case c : {Case{0, 20, 0.03f}, Case{20, 0, 0.03f}, Case{20, 20, 0}}) {
        fly->g_iCoinCount = c.coins;
        fly->g_iPointCount = c.points;
        fly->g_fOneFrameTime = c.step;
        fly->InitFly({}, {1, 0, 0});
        EXPECT_TRUE(fly->completed());
    }
    fly->g_iCoinCount = 2;
    fly->g_iPointCount = 20;
    fly->g_fOneFrameTime = 0.03f;
    int all = 0;
    fly->OnAllFinish = [&](NewCoinFly*) { ++all; };
    fly->InitFly({}, {1, 0, 0});
    host.stepFrames(3, 0.2f);
    EXPECT_EQ(fly->launched(), 2);
    // The interrupted flight never reports its end, so OnAllFinish runs once, for the second
    // flight. Its two coins join the two already in the scene, which makes 4 children.
    fly->InitFly({}, {2, 0, 0});  // starts over; the earlier coins stay in the scene
    EXPECT_EQ(fly->launched(), 0);
    EXPECT_EQ(fly->transform()->childCount(), 2);
    host.stepFrames(100, 0.05f);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(fly->transform()->childCount(), 4);
}

TEST_F(CoinFlight, TestComponentStartsAFlightFromItsButton) {
    NewCoinFly* fly = makeFlyer();
    auto* holder = engine::SceneObject::create("tester");
    // Inactive while it is assembled, so the component does not wake before its flyer and button
    // are assigned.
    holder->setActive(false);
    auto* button = engine::SceneObject::createWith<engine::RectTransform>("button", holder->transform())->add<engine::Button>();
    auto* tester = holder->add<Utilities::TestNewCoinFly>();
    tester->sNewCoinFly = fly;
    tester->sButton = button;
    tester->sStartPos = {1, 2, 0};
    tester->sEndPos = {9, 2, 0};
    holder->setActive(true);  // wakes and wires the click
    // A flyer that has not been started counts as completed, which lets the button press show as a
    // change.
    EXPECT_TRUE(fly->completed());
    button->press();
    EXPECT_FALSE(fly->completed());
    // Just over the 0.2 s gap, so exactly one coin leaves and carries the tester's two positions.
    host.step(0.25f);
    ASSERT_EQ(fly->launched(), 1);
    EXPECT_EQ(fly->coins()[0]->m_sStartPos, (Vector3{1, 2, 0}));
    EXPECT_EQ(fly->coins()[0]->m_sEndPos, (Vector3{9, 2, 0}));
}

}  // namespace
