/*
 * Checks the roulette from the path up to the whole wheel. A circuit turns a distance into a
 * position, a tracker moves its target along the circuit at a pace set by length and time, and the
 * wheel runs two trackers in turn before it judges the pocket. Time goes in fixed steps of 0.02 s,
 * so most expectations are counts of steps. The circuit tests call the parts directly, while the
 * wheel tests step an engine host and read the callbacks from a list of events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game_Logic/Roulette/Roulette_SceWPointTrack.h"
#include "Game_Logic/Roulette/Roulette_TurnTable.h"
#include "Game_Logic/Roulette/Roulette_WayPointCircuit.h"
#include "Game_Logic/Roulette/Roulette_WayPointProgressTracker.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;

// The position is local to the parent; without one the object is a root.
engine::SceneObject* make(const std::string& name, engine::Transform* parent, Vector3 at = {}) {
    auto* o = engine::SceneObject::create(name, parent);
    o->transform()->setLocalPosition(at);
    return o;
}

// Adds the circuit to the holder itself and its way points as children wp0, wp1 and so on. Moving
// or turning the holder therefore moves the path, and its child count tells how many way points it
// still has.
Roulette_WayPointCircuit* circuitOf(engine::Transform* holder, const std::vector<Vector3>& points) {
    auto* c = holder->sceneObject()->add<Roulette_WayPointCircuit>();
    for (size_t k = 0; k < points.size(); ++k)
        c->pWayPoints.emplace_back(make("wp" + std::to_string(k), holder, points[k])->transform());
    return c;
}

void expectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

class RouletteCircuit : public ::testing::Test {
protected:
    bool logged(const std::string& text) const { return logs.count(text) > 0; }
    engine::EngineHost host;
    testsupport::LogCapture logs;
};

// The square closes on itself, so its length is 4 x 10 = 40 and distances are taken round it: 45
// becomes 5, while -5 and -45 both become 35, half way down the last side at (0, 5).
TEST_F(RouletteCircuit, RoutePositionsWrapBothWays) {
    auto* holder = make("path", nullptr);
    auto* c = circuitOf(holder->transform(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    c->m_bSmoothRoute = false;
    struct Case {
        float dist;
        Vector3 at;
    } cases[] = {{5, {5, 0, 0}}, {45, {5, 0, 0}}, {-5, {0, 5, 0}}, {35, {0, 5, 0}}, {-45, {0, 5, 0}}, {20, {10, 10, 0}}};
    for (const auto& k : cases) expectNear(c->GetRoutePosition(k.dist), k.at, "straight at " + std::to_string(k.dist));
    // Nothing here asked for the cache or stepped the host, so the length was worked out by the
    // lookups themselves. Four points give five distances, 0 to 40, the last one closing the loop.
    EXPECT_FLOAT_EQ(c->m_pLength, 40);
    ASSERT_EQ(c->m_pDistances.size(), 5u);
    EXPECT_FLOAT_EQ(c->m_pDistances[4], 40);

    // Smoothing is switched on the same circuit after it was used, so the choice has to be read at
    // each lookup.
    c->m_bSmoothRoute = true;
    expectNear(c->GetRoutePosition(10), {10, 0, 0}, "smooth through a way point");
    expectNear(c->GetRoutePosition(50), {10, 0, 0}, "smooth, wrapped");
    // Half way along a side of the square the curve bows outwards.
    Vector3 mid = c->GetRoutePosition(5);
    // From the neighbours (0,10), (0,0), (10,0) and (10,10) the middle is (-p0 + 9 p1 + 9 p2 - p3)
    // / 16, which is (5, -1.25).
    EXPECT_NEAR(mid.x, 5, 1e-4);
    EXPECT_LT(mid.y, 0);
    // Distance 15 is half way up the side from (10,0) to (10,10), so the unit direction is close
    // to +y.
    const auto point = c->GetRoutePoint(15);
    EXPECT_NEAR(point.pDirection.magnitude(), 1, 1e-4);
    EXPECT_GT(point.pDirection.y, 0.9f);
}

TEST_F(RouletteCircuit, CatmullRomMeetsItsInnerPoints) {
    const Vector3 p0{-1, 0, 0}, p1{0, 0, 0}, p2{1, 1, 0}, p3{2, 1, 0};
    expectNear(Roulette_WayPointCircuit::CmullRom(p0, p1, p2, p3, 0), p1, "t 0");
    expectNear(Roulette_WayPointCircuit::CmullRom(p0, p1, p2, p3, 1), p2, "t 1");
    expectNear(Roulette_WayPointCircuit::CmullRom(p0, p1, p2, p3, 0.5f), {0.5f, 0.5f, 0}, "t 0.5");
}

TEST_F(RouletteCircuit, FollowedLengthAndItsErrors) {
    auto* holder = make("path", nullptr);
    auto* c = circuitOf(holder->transform(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // The followed length is a sum of sides between two indices, apart from the closed length: 0
    // to 2 is two sides, 20. The end index may run past the last point, so 1 to 5 is four sides,
    // 40.
    c->SetTotalCircuitLength(0, 2);
    EXPECT_FLOAT_EQ(c->fTotalCircuitLength, 20);
    c->SetTotalCircuitLength(1, 5);  // round the corner back to the start
    EXPECT_FLOAT_EQ(c->fTotalCircuitLength, 40);
    // An empty span, a negative start, a start past the last point (index 3) and an end before the
    // start. Each is logged and sets the length to 0 instead of keeping the former one.
    for (auto [from, to] : {std::pair{2, 2}, {-1, 3}, {4, 6}, {3, 1}}) {
        logs.clear();
        c->SetTotalCircuitLength(from, to);
        EXPECT_EQ(c->fTotalCircuitLength, 0);
        EXPECT_TRUE(logged("======= SetTotalCircuitLength ======= iStartIndex = " + std::to_string(from) +
                                  " iEndIndex = " + std::to_string(to) + " is not valid!!!"));
    }
    auto* empty = make("none", nullptr)->add<Roulette_WayPointCircuit>();
    logs.clear();
    empty->CachePositionsAndDistances();
    EXPECT_TRUE(logged("======= CachePositionsAndDistances ======= pWayPoints is not Valid!!!"));
    // A circuit without points answers with the origin, so a follower of it reads no missing
    // point.
    EXPECT_EQ(empty->GetRoutePosition(3), (Vector3{}));
}

TEST_F(RouletteCircuit, FollowerCoversItsPathInTheTimeGiven) {
    auto* holder = make("path", nullptr);
    auto* c = circuitOf(holder->transform(), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    c->m_bSmoothRoute = false;
    auto* ball = make("ball", nullptr, {5, 5, 0});
    auto* f = ball->add<Roulette_WayPointProgressTracker>();
    f->pCircuit = c;
    f->pTarget = ball->transform();
    // Needed before InitPlayVariable, which takes its pace from this length: 20, without the
    // closing side.
    c->SetTotalCircuitLength(0, 2);

    logs.clear();
    // With no time left there is no pace to work out, so the call is refused before the ball is
    // touched.
    EXPECT_FALSE(f->InitPlayVariable(0.02f, 0, 0));
    EXPECT_TRUE(logged("======= InitPlayVariable ======= fUtTime = 0.02 iLeftTime = 0 fTotalCircuitLength = 20 is not valid!!!"));
    EXPECT_EQ(ball->transform()->localPosition(), (Vector3{5, 5, 0}));

    ASSERT_TRUE(f->InitPlayVariable(0.02f, 0.4f, 99));
    // 0.4 s is 20 steps over a length of 20, so progress is 1 a step, and the look-ahead is twice
    // that.
    EXPECT_FLOAT_EQ(f->m_fLookAheadForTargetOffset, 2);
    EXPECT_EQ(ball->transform()->localPosition(), (Vector3{0, 0, 0}));  // on way point 0
    for (int k = 0; k < 10; ++k) f->UtTrack();
    // The target is placed before progress moves on: the tenth step puts it at 9 + 2 = 11 and then
    // takes progress to 10.
    EXPECT_NEAR(f->m_fProgressDistance, 10, 1e-3);
    expectNear(ball->transform()->localPosition(), {11, 0, 0}, "target one look-ahead ahead of the last progress");
    EXPECT_FALSE(f->checkMoveOver());
    // One step more than the 20 that fit in 0.4 s, so a small rest from float subtraction cannot
    // hold off the end.
    for (int k = 0; k < 11; ++k) f->UtTrack();
    EXPECT_TRUE(f->checkMoveOver());
    const float left = f->m_fLeftTime;
    f->UtTrack();  // time used up: nothing moves
    EXPECT_EQ(f->m_fLeftTime, left);
}

TEST_F(RouletteCircuit, FinalFollowerAddsTimeAndVariesItsPace) {
    auto* holder = make("path", nullptr);
    auto* c = circuitOf(holder->transform(), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    auto* ball = make("ball", nullptr);
    auto* f = ball->add<Roulette_SceWPointTrack>();
    EXPECT_FLOAT_EQ(f->m_fUtTime, 0.025f);
    f->pCircuit = c;
    f->pTarget = ball->transform();
    c->SetTotalCircuitLength(0, 2);
    ASSERT_TRUE(f->InitPlayVariable(0.02f, 0.4f));
    // 20 more steps of 0.02 s are 0.4 s, so the time left is 0.8 s and the look-ahead falls from 2
    // to 1.
    f->AddTime(20);  // twice the time: half the pace
    EXPECT_FLOAT_EQ(f->m_fLeftTime, 0.8f);
    EXPECT_FLOAT_EQ(f->m_fLookAheadForTargetOffset, 1);

    f->m_bRandSpeed = true;
    // Lowers the look-ahead from 1 to -2, so a slowed follower can aim behind its own progress for
    // a while. The random time then holds this one step.
    f->UtTrack();  // a fresh random period slows it by 3
    EXPECT_FLOAT_EQ(f->m_fLookAheadForTargetOffset, -2);
    EXPECT_FLOAT_EQ(f->m_fRandomTime, 0.02f);
}

// A wheel with its ball, a drop path circling with the ball and a final path,
// laid out as the scene does under "roulette_pan/root/roulette".
class RouletteWheel : public ::testing::Test {
protected:
    RouletteWheel() {
        auto* pan = make("roulette_pan", nullptr);
        auto* root = make("root", pan->transform());
        top = make("roulette", root->transform())->transform();
        way = make("way", top);
        drama = make("drama", top);
        way1 = make("way1", top)->transform();
        sce1 = make("sce1", top)->transform();
        ball = make("ball", top, {0, 10, 0})->transform();
        ball->setLocalEulerAngles({0, 0, 1.5f});
        wheel = make("wheel", top)->add<Roulette_TurnTable>();
        // The drop path starts where the ball stands, at y 10, and runs 6 inwards; the final path
        // is 3 long. Indices 0 to 3 below take three sides of each and leave out the closing one.
        dropPath = circuitOf(way1, {{0, 10, 0}, {0, 8, 0}, {0, 6, 0}, {0, 4, 0}});
        finalPath = circuitOf(sce1, {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {0, -3, 0}});
        // Both trackers sit on the ball and move that same ball, so the wheel has to run them one
        // after the other.
        drop = ball->sceneObject()->add<Roulette_WayPointProgressTracker>();
        drop->pCircuit = dropPath;
        drop->pTarget = ball;
        last = ball->sceneObject()->add<Roulette_SceWPointTrack>();
        last->pCircuit = finalPath;
        last->pTarget = ball;
        wheel->pWPProgressTracker = drop;
        wheel->pSWPTracker = last;
        wheel->m_objBall = ball;
        wheel->m_objWay1 = way1;
        wheel->m_tranSce1 = sce1;
        wheel->iStartIndex = 0;
        wheel->iEndIndex = 3;
        wheel->iSceStartIndex = 0;
        wheel->iSceEndIndex = 3;
        // The callbacks write to one list, so a test can check their order as well as their
        // values.
        wheel->onGoInside = [this] { events.push_back("inside " + std::to_string(steps())); };
        wheel->onMoveOverBack = [this](int32_t r, int32_t grid) {
            events.push_back("rest " + std::to_string(r) + " " + std::to_string(grid));
        };
        wheel->onGameEnd = [this](int32_t r) { events.push_back("end " + std::to_string(r)); };
        host.step(0.0);  // start: the fixed holders are looked up
    }
    // Steps run since the spin began (the show time counts them).
    int steps() const { return static_cast<int>(std::lround((showTime - wheel->m_fShowTime) / 0.02f)); }
    // Play_TurnTable works out the drop window from m_iGrid, so a test sets the grid before spin()
    // and its own window after it.
    void spin(int index, float showSeconds = 15) {
        showTime = showSeconds;
        wheel->m_fShowTime = showSeconds;
        wheel->Play_TurnTable(index, 1);
        wheel->Init();
        wheel->PlayBall();
    }
    // Frames of 0.1 s hold five steps, under the wheel's six a frame, so no time piles up between
    // frames. The frame count is rounded because 7.1 / 0.1 may come out just below 71.
    void run(double seconds) {
        for (int k = 0; k < std::lround(seconds / 0.1); ++k) host.step(0.1);
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    engine::Transform* top = nullptr;
    engine::SceneObject* way = nullptr;
    engine::SceneObject* drama = nullptr;
    engine::Transform* way1 = nullptr;
    engine::Transform* sce1 = nullptr;
    engine::Transform* ball = nullptr;
    Roulette_TurnTable* wheel = nullptr;
    Roulette_WayPointCircuit* dropPath = nullptr;
    Roulette_WayPointCircuit* finalPath = nullptr;
    Roulette_WayPointProgressTracker* drop = nullptr;
    Roulette_SceWPointTrack* last = nullptr;
    std::vector<std::string> events;
    float showTime = 15;
};

// With 38 pockets of 9.473684 degrees, the window is 0.6 of a pocket wide and moves one pocket per
// grid. It wraps as a whole once its lower end passes 360: grid 31 keeps an upper end of 363.63,
// while grid 32 goes from 367.42 to 7.42.
TEST_F(RouletteWheel, DropWindowFromTheDefaults) {
    struct Case {
        int32_t grid;
        float min, max;
    } cases[] = {{0, 64.26f, 69.95f}, {31, 357.95f, 363.63f}, {32, 7.42f, 13.10f}};
    for (const auto& c : cases) {
        wheel->m_iGrid = c.grid;
        wheel->Play_TurnTable(5, 1);
        EXPECT_NEAR(wheel->m_fMinAngle, c.min, 0.01) << c.grid;
        EXPECT_NEAR(wheel->m_fMaxAngle, c.max, 0.01) << c.grid;
    }
    // Index 5 stands four pockets on, as indices count from 1.
    EXPECT_NEAR(wheel->m_fLastframAngle, 4 * 9.473684f, 1e-4);
    // The window is still that of grid 32, the last case of the loop: 7.42 to 13.10.
    EXPECT_TRUE(wheel->CheckIncludedAngle(7.43f));
    EXPECT_FALSE(wheel->CheckIncludedAngle(13.2f));
    EXPECT_EQ(Roulette_TurnTable::m_iTurnTableId[0], -1);
    EXPECT_EQ(Roulette_TurnTable::m_iTurnTableId[37], 1);
}

TEST_F(RouletteWheel, AFrameRunsAtMostSixStepsAndCarriesTheRest) {
    wheel->Play_TurnTable(1, 1);
    // Ten steps are due, six run, and the other four stay as 0.08 s. The next 0.01 s makes 0.09,
    // enough for those four with 0.01 over.
    host.step(0.2);
    EXPECT_NEAR(wheel->m_fShowTime, 15 - 6 * 0.02f, 1e-4);
    EXPECT_NEAR(wheel->m_fCurTime, 0.08f, 1e-4);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 6 * 1.2f, 1e-3);
    EXPECT_NEAR(wheel->fAngles, 360 - 6 * 1.2f, 1e-3);  // the wheel alone moves the relative angle
    host.step(0.01);
    EXPECT_NEAR(wheel->m_fShowTime, 15 - 10 * 0.02f, 1e-4);
    EXPECT_NEAR(wheel->m_fCurTime, 0.01f, 1e-4);
}

TEST_F(RouletteWheel, TheBallDropsOnlyAfterTheLapsAsked) {
    wheel->_iCircle = 2;
    spin(1);
    // Written after spin(), because Play_TurnTable would overwrite it. With the window wide open,
    // the lap count alone decides.
    wheel->m_fMinAngle = 0;  // any relative angle lets it drop
    wheel->m_fMaxAngle = 360;
    run(7.1);  // 355 steps: two laps counted (one every 120 steps)
    EXPECT_EQ(wheel->m_iCircle, 2);
    EXPECT_TRUE(events.empty());
    run(0.2);
    ASSERT_FALSE(events.empty());
    // Step 360 ends the third lap, so the count has to go beyond _iCircle, not just reach it.
    EXPECT_EQ(events[0], "inside 360");
    // way1 circles with the ball, so at the drop its four way points are handed over to `way`.
    EXPECT_EQ(way1->childCount(), 0);
    EXPECT_EQ(way->transform()->childCount(), 4);
}

TEST_F(RouletteWheel, LandingIsReportedThenTheShowEnds) {
    wheel->m_iGrid = 0;
    spin(1);
    run(15.2);
    ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
    // The step number is left out, since here the drop waits for the real window.
    EXPECT_EQ(events[0].rfind("inside ", 0), 0u);
    // Once at rest the ball is a child of the wheel, so it turns along with its pocket.
    EXPECT_EQ(ball->parent(), wheel->transform());
    EXPECT_EQ(drama->transform()->childCount(), 4);
    EXPECT_FALSE(wheel->m_bGameOpen);
    const int32_t grid = wheel->iErrorGrid;
    const int32_t result = wheel->icheckResultType;
    EXPECT_EQ(events[1], "rest " + std::to_string(result) + " " + std::to_string(grid));
    EXPECT_EQ(events[2], "end " + std::to_string(result));
    // Where it lies: the pocket it reports as the miss is exactly the one it sits in.
    if (result == 1) {
        // Pockets count from 0 and ids from 1, so pocket `grid` belongs to id grid + 1.
        wheel->m_iId = grid + 1;
        wheel->CheckResult();
        EXPECT_EQ(wheel->icheckResultType, 0);
    }
}

TEST_F(RouletteWheel, AShowThatEndsFirstReportsTwo) {
    // One second is 50 steps, not even one lap, so the ball never drops and the end comes without
    // a "rest" event.
    wheel->_iCircle = 100;
    spin(1, 1.0f);
    run(1.2);
    EXPECT_EQ(events, (std::vector<std::string>{"end 2"}));
    EXPECT_FALSE(wheel->m_bStart);
    EXPECT_EQ(wheel->m_iCircle, 0);
    // Further frames must not report the end a second time.
    run(0.5);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(RouletteWheel, LandingCheckFindsThePocketUnderTheBall) {
    // Keeps the local position as it is, so the positions set below are relative to the wheel.
    ball->setParent(wheel->transform(), false);
    const float pitch = 9.473684f;
    struct Case {
        float pockets;  // angle from +y towards +x, in pockets
        int32_t id;
        int32_t result, grid;
    } cases[] = {
        {0, 1, 0, -1},      {3, 4, 0, -1},     {3.3f, 4, 0, -1}, {2, 1, 1, 2},
        {2.3f, 1, 1, 2},    // past a wrong pocket's centre: still a miss
        {1.7f, 1, 1, 2},    {37.8f, 1, 0, -1}, // 38 wraps to pocket 0
        {20, 21, 0, -1},    {20, 5, 1, 20},
    };
    for (const auto& c : cases) {
        // Three pockets are 28.42 degrees, or 0.496 rad, which puts the ball at about (5.71,
        // 10.55).
        const float rad = c.pockets * pitch / 57.29578f;
        ball->setLocalPosition({12 * std::sin(rad), 12 * std::cos(rad), 0});
        wheel->m_iId = c.id;
        // A hit leaves this field alone, so the -1 shows that no miss was written.
        wheel->iErrorGrid = -1;
        wheel->CheckResult();
        EXPECT_EQ(wheel->icheckResultType, c.result) << c.pockets;
        EXPECT_EQ(wheel->iErrorGrid, c.grid) << c.pockets;
    }
}

}  // namespace
