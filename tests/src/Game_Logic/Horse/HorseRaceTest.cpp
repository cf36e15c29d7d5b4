/*
 * Runs horses round a ring of way points and checks their pace, distance, callbacks and drawing
 * order, then does the same for a frame animator and the script bindings. Race builds the ring,
 * one tracker per horse and the controller that holds them. Init gives the active horses a
 * distance and a first pace; once bGameOpen is set, the controller moves them in steps of 0.02 s,
 * driven by host frames or by direct calls to step(). Random paces come from one shared generator,
 * so the tests that compare a whole course seed it before Init.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Horse/Bindings.h"
#include "Game_Logic/Horse/Horse_FrameAnimator.h"
#include "Game_Logic/Horse/Horse_GameControl.h"
#include "Game_Logic/Horse/WayPointProgressTracker.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "support/ScriptHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testsupport::LogCapture;
constexpr auto kError = engine::log::Level::Error;

// A round track of `points` way points (radius 300) with `horses` horses on it,
// each tracker on its own horse.
struct Race {
    // Race keeps plain pointers and has no destructor, so it frees none of the scene objects it
    // creates.
    explicit Race(int points = 32, int horses = 3) {
        track = SceneObject::create("track");
        circuit = track->add<WayPointCircuit>();
        for (int k = 0; k < points; ++k) {
            auto* p = SceneObject::create("wp" + std::to_string(k), track->transform())->transform();
            // Points sit at equal angles, 11.25 degrees apart for 32 of them. Point 0 lands on
            // (300, 0), which the set-up test relies on as the starting place.
            const float a = 2 * 3.14159265f * static_cast<float>(k) / static_cast<float>(points);
            p->setLocalPosition({300 * std::cos(a), 300 * std::sin(a), 0});
            circuit->pWayPoints.emplace_back(p);
        }
        control = SceneObject::create("race")->add<Horse_GameControl>();
        for (int h = 0; h < horses; ++h) {
            auto* horse = SceneObject::create("horse" + std::to_string(h), track->transform());
            auto* t = horse->add<WayPointProgressTracker>();
            t->pCircuit = circuit;
            t->pTarget = horse->transform();
            t->iIndex = h;
            trackers.push_back(t);
            control->pWPProgressTracker.emplace_back(t);
        }
        control->iHorseNum = horses;
        control->iStartIndex = 0;
        // The end index is one past the last point, so that the range takes in the closing
        // segment: 0 to 32 covers 32 segments, 0 to 31 would leave out the one from point 31 back
        // to point 0.
        control->iEndIndex = points;
    }
    // Sums straight segments, with the modulo joining the last point to the first. For 32 points
    // that is 32 x 58.81, about 1882, a little under the circle's 1885, so expectations must use
    // this sum and not the radius.
    float ringLength() const {
        float sum = 0;
        const size_t n = circuit->pWayPoints.size();
        for (size_t k = 0; k < n; ++k)
            sum += Vector3::distance(circuit->pWayPoints[k]->localPosition(),
                                     circuit->pWayPoints[(k + 1) % n]->localPosition());
        return sum;
    }
    // Runs frames of dt until the race ends; returns the frames run.
    int runToEnd(engine::EngineHost& host, double dt, int cap = 10000) {
        int frames = 0;
        // The callback captures this Race by pointer, so the Race must stay alive and in place for
        // as long as its controller can still end a race.
        control->onGameEnd = [this] { ++ends; };
        control->bGameOpen = true;
        // The controller clears bGameOpen itself when time is out. The cap turns a race that never
        // ends into a failed expectation instead of a hanging test, since ends then stays 0.
        while (control->bGameOpen && frames < cap) {
            host.step(dt);
            ++frames;
        }
        return frames;
    }
    SceneObject* track = nullptr;
    WayPointCircuit* circuit = nullptr;
    Horse_GameControl* control = nullptr;
    std::vector<WayPointProgressTracker*> trackers;
    int ends = 0;
};

class HorseRace : public ::testing::Test {
protected:
    engine::EngineHost host;
};

TEST_F(HorseRace, SetUpStartsOnTheFirstWayPointAtTheAveragePace) {
    Race race(32, 1);
    engine::Random::initState(7);
    race.control->iDistance = {400};
    race.control->fLeftTime = 10;
    // Puts the horse off the track first, so that finding it on point 0 afterwards proves Init
    // moved it.
    race.trackers[0]->transform()->setLocalPosition({5, 5, 5});
    race.control->Init();
    const auto* t = race.trackers[0];
    const float d = race.ringLength() + 400;
    EXPECT_NEAR(t->m_fAllDistance, d, 1e-2);
    EXPECT_EQ(t->m_fLeftDistance, t->m_fAllDistance);
    // A horse advances half its look-ahead per step, hence the factor 2. Here 10 s make 500 steps
    // and the distance is about 2282, so the look-ahead is about 9.13 and the horse covers about
    // 4.56 a step.
    EXPECT_FLOAT_EQ(t->GetCurrSpeed(), 2 * t->m_fAllDistance / (10.0f / 0.02f));
    EXPECT_EQ(t->transform()->localPosition(), Vector3(300, 0, 0));
    EXPECT_GE(t->m_fRandTime, 2.0f);
    EXPECT_LE(t->m_fRandTime, 5.0f);
    EXPECT_FALSE(race.control->bGameOpen);  // Init does not start the race
}

TEST_F(HorseRace, InvalidRangesAreLoggedAndChangeNothing) {
    Race race(8, 1);
    auto* t = race.trackers[0];
    struct Case { int start, end; };
    // An empty range, a negative start and a start past the last index (7 here). An end past the
    // ring is not an error in itself, as the next test shows.
    for (const Case c : std::vector<Case>{{3, 3}, {-1, 4}, {8, 10}}) {
        LogCapture log;
        t->InitCircuitLength(c.start, c.end);
        EXPECT_EQ(race.circuit->fTotalCircuitLength, 0.0f) << c.start;
        EXPECT_EQ(log.count(kError, "======= SetTotalCircuitLength ======= iStartIndex = " + std::to_string(c.start) +
                                        " iEndIndex = " + std::to_string(c.end) + " is not valid!!!"),
                  1);
        // 42 is a marker: a refused call must leave the pace as it found it, not reset it. The
        // extra distance of 100 does not rescue a circuit whose length is still 0.
        t->m_fLookAheadForTargetOffset = 42;
        EXPECT_FALSE(t->InitPlayVariable(0.02f, 30, 100));
        EXPECT_EQ(log.count(kError, "======= InitPlayVariable ======= fUtTime = 0.02 iLeftTime = 30 "
                                    "fTotalCircuitLength = 0 is not valid!!!"),
                  1);
        EXPECT_EQ(t->m_fLookAheadForTargetOffset, 42.0f);
        EXPECT_EQ(t->m_fAllDistance, 0.0f);
    }
    // With a valid length in place, the step is the only bad argument left, so the refusals below
    // can come from nothing else.
    t->InitCircuitLength(0, 8);
    for (float step : {0.0f, -0.02f}) {
        LogCapture log;
        EXPECT_FALSE(t->InitPlayVariable(step, 30, 0));
        EXPECT_EQ(log.count(kError, "is not valid!!!"), 1);
    }
    LogCapture log;
    EXPECT_FALSE(t->InitPlayVariable(0.02f, 0, 0));
    EXPECT_EQ(log.count(kError, "is not valid!!!"), 1);
}

TEST_F(HorseRace, RangePastTheRingRunsMoreThanOneLap) {
    Race race(8, 1);
    const auto& wp = race.circuit->pWayPoints;
    const float seg01 = Vector3::distance(wp[0]->localPosition(), wp[1]->localPosition());
    const float seg12 = Vector3::distance(wp[1]->localPosition(), wp[2]->localPosition());
    // Indexes wrap modulo 8, so 0 to 10 is one full lap of 8 segments plus the segments 0-1 and
    // 1-2 again.
    race.circuit->SetTotalCircuitLength(0, 10);
    EXPECT_NEAR(race.circuit->fTotalCircuitLength, race.ringLength() + seg01 + seg12, 1e-3);
    // Segment 7 to 8 wraps to 7-0. The polygon is regular, so it is as long as segment 0-1.
    race.circuit->SetTotalCircuitLength(7, 8);  // the closing segment
    EXPECT_NEAR(race.circuit->fTotalCircuitLength, seg01, 1e-3);
}

TEST_F(HorseRace, RandomIntervalAndSpeedRules) {
    Race race(8, 1);
    auto* t = race.trackers[0];
    engine::Random::initState(3);
    struct TimeCase { float min, max; bool random; };
    // A minimum below 1 or above the maximum makes GetRandTime fall back to exactly 1. Equal
    // bounds are still valid, so {1, 1} passes the range check with 1 as well.
    for (const TimeCase c : std::vector<TimeCase>{{0.5f, 5, false}, {2, 1, false}, {1, 1, true}, {2, 5, true}}) {
        t->fMinTime = c.min;
        t->fMaxTime = c.max;
        for (int k = 0; k < 20; ++k) {
            const float r = t->GetRandTime();
            if (c.random) {
                EXPECT_GE(r, c.min);
                EXPECT_LE(r, c.max);
            } else {
                EXPECT_EQ(r, 1.0f) << c.min << " " << c.max;
            }
        }
    }
    struct SpeedCase { bool on; float min, max; bool changes; };
    // The pace is redrawn only with the switch on, a minimum above 0 and a maximum not below it.
    // Each of the first three cases breaks one of these conditions.
    for (const SpeedCase c : std::vector<SpeedCase>{
             {true, 0, 13, false}, {true, 6, 5, false}, {false, 6, 13, false}, {true, 6, 13, true}}) {
        t->bRandSpeed = c.on;
        t->fMinSpeed = c.min;
        t->fMaxSpeed = c.max;
        // The look-ahead is the value GetCurrSpeed returns. 100 lies outside every range tried, so
        // a redraw cannot be mistaken for no change.
        t->m_fLookAheadForTargetOffset = 100;
        t->GetRandSpeed();
        if (c.changes) {
            EXPECT_GE(t->GetCurrSpeed(), c.min);
            EXPECT_LE(t->GetCurrSpeed(), c.max);
        } else {
            EXPECT_EQ(t->GetCurrSpeed(), 100.0f) << c.min << " " << c.max;
        }
    }
}

TEST_F(HorseRace, HorseHeldAtItsPaceCoversItsDistanceAsTimeRunsOut) {
    Race race(32, 1);
    auto* t = race.trackers[0];
    // A random draw would replace the pace Init worked out, and the distance zone would have it
    // worked out again near the finish, so both are turned off.
    t->bRandSpeed = false;
    t->fProtectDistance = 0;
    race.control->iDistance = {300};
    race.control->fLeftTime = 10;
    race.control->Init();
    const float pace = t->GetCurrSpeed();
    // A frame of 1/30 s is longer than a step of 0.02 s, yet one frame still runs just one step.
    race.runToEnd(host, 1.0 / 30);
    EXPECT_EQ(t->GetCurrSpeed(), pace);
    // The controller's last step ends the race, so the horse runs one step less
    // than its own clock allows: half a look-ahead short at most.
    EXPECT_NEAR(t->m_fProgressDistance, t->m_fAllDistance, pace);
}

TEST_F(HorseRace, EndPhaseSettlesOnceAndStopsSpeedChanges) {
    Race race(32, 1);
    auto* t = race.trackers[0];
    engine::Random::initState(11);
    race.control->iDistance = {0};
    race.control->fLeftTime = 20;
    race.control->Init();
    // Equal bounds make the random pace known: every draw gives 8. They are set after Init, so the
    // first pace is still the average one.
    t->fMinSpeed = t->fMaxSpeed = 8;
    t->AddSpeed(1.5f);
    // 20 s are 1000 steps, so the average look-ahead is about 3.76, and the boost brings it to
    // about 5.26.
    EXPECT_FLOAT_EQ(t->GetCurrSpeed(), 2 * t->m_fAllDistance / 1000 + 1.5f);
    int steps = 0;
    while (!t->m_bEnd && steps < 1000) {
        race.control->step();
        ++steps;
    }
    ASSERT_TRUE(t->m_bEnd);
    EXPECT_LE(t->m_fLeftDistance, 500.0f);
    // At look-ahead 8 a step covers 4, so adding 8 back must reach beyond the threshold. If the
    // end phase had begun several steps late, this would fail.
    EXPECT_GT(t->m_fLeftDistance + 8, 500.0f);  // it began on the step that crossed 500
    // The same formula as at the start, now over what is left: twice the distance divided by the
    // remaining steps.
    const float settled = 2 * t->m_fLeftDistance / (t->m_fLeftTime / 0.02f);
    EXPECT_FLOAT_EQ(t->GetCurrSpeed(), settled);
    // The next redraw is put off until the remaining time is used up, which keeps random draws out
    // of the end phase.
    EXPECT_EQ(t->m_fRandTime, t->m_fLeftTime);
    t->AddSpeed(5);
    // 200 steps are 4 s, long enough for a redraw or the refused boost to show up in the pace.
    for (int k = 0; k < 200; ++k) race.control->step();
    EXPECT_FLOAT_EQ(t->GetCurrSpeed(), settled);
}

TEST_F(HorseRace, EndPhaseByTimeLeft) {
    Race race(32, 1);
    auto* t = race.trackers[0];
    t->bRandSpeed = false;
    t->fProtectTime = 2;
    // With the distance zone at 0, only the clock can start the end phase.
    t->fProtectDistance = 0;
    race.control->iDistance = {0};
    race.control->fLeftTime = 10;
    race.control->Init();
    int steps = 0;
    while (!t->m_bEnd && steps < 1000) {
        race.control->step();
        ++steps;
    }
    EXPECT_NEAR(t->m_fLeftTime, 2.0f, 0.021f);
    // The zone begins with 2 s left of 10, so after 8 s, or 400 steps. Repeated float subtraction
    // of 0.02 can shift that by one step.
    EXPECT_NEAR(steps, 400, 1);
}

TEST_F(HorseRace, EveryHorseReachesItsDistanceAtTimeOutWhateverTheFrameRate) {
    struct Run {
        int frames = 0;
        std::vector<float> progress;
        std::vector<Vector3> places;
        int rankCalls = 0, moveCalls = 0;
    };
    auto run = [&](double dt) {
        Race race(32, 4);
        // Seeding inside the lambda gives both runs the same sequence of draws; without it the
        // second run would carry on where the first stopped.
        engine::Random::initState(2024);
        race.control->iDistance = {0, 250, 500, 900};
        race.control->fLeftTime = 12;
        race.control->Init();
        Run r;
        race.control->onGameRank = [&] { ++r.rankCalls; };
        race.control->onBgMove = [&] { ++r.moveCalls; };
        r.frames = race.runToEnd(host, dt);
        EXPECT_EQ(race.ends, 1);
        for (auto* t : race.trackers) {
            EXPECT_TRUE(t->m_bEnd);
            // Settled pace times the steps the race leaves it: within one step.
            EXPECT_NEAR(t->m_fProgressDistance, t->m_fAllDistance, t->GetCurrSpeed()) << t->iIndex;
            r.progress.push_back(t->m_fProgressDistance);
            r.places.push_back(t->transform()->localPosition());
        }
        return r;
    };
    const Run at30 = run(1.0 / 30);
    const Run at60 = run(1.0 / 60);
    EXPECT_EQ(at30.frames, 600);  // one step a frame: 12 s of race in 20 s
    EXPECT_GT(at60.frames, 600);
    // At 60 frames a second a frame is shorter than a step, so some frames run none. 600 steps of
    // 0.02 s need about 720 frames.
    EXPECT_LT(at60.frames, 730);
    // Exact float equality is intended: progress may depend on the number of steps and never on
    // the frame time.
    EXPECT_EQ(at30.progress, at60.progress);
    EXPECT_EQ(at30.rankCalls, at60.rankCalls);
    // The 600th step ends the race without a ranking call, so 599 steps count, and 599 / 25 gives
    // 23 whole intervals.
    EXPECT_EQ(at30.rankCalls, 23);  // every 25 steps of 599
    // 0.2 less ten single-precision steps of 0.02 stays above 0: every 11 steps.
    EXPECT_EQ(at30.moveCalls, 54);
    for (size_t k = 0; k < at30.places.size(); ++k) EXPECT_EQ(at30.places[k], at60.places[k]);
}

TEST_F(HorseRace, GoldenTraceOfOneSeededRace) {
    Race race(32, 2);
    engine::Random::initState(99);
    race.control->iDistance = {100, 600};
    race.control->fLeftTime = 12;
    race.control->Init();
    std::vector<std::vector<int>> passes(2);
    // The horse number is captured by value and the lists by reference, so each tracker goes on
    // writing to its own list after the loop.
    for (int h = 0; h < 2; ++h) race.trackers[h]->onPassPoint = [&passes, h](int32_t n) { passes[h].push_back(n); };
    std::vector<std::string> trace;
    race.control->bGameOpen = true;
    // Calls step() directly, so k counts controller steps and not frames. Step 600 closes the
    // race, but its lines are still recorded because the condition is tested only afterwards.
    for (int k = 1; race.control->bGameOpen; ++k) {
        race.control->step();
        if (k % 100 != 0) continue;
        for (auto* t : race.trackers) {
            const Vector3 p = t->transform()->localPosition();
            char line[96];
            // Rounding to text absorbs tiny float differences. A change in the order or number of
            // random draws still alters the trace.
            std::snprintf(line, sizeof line, "%d %d %.2f %.2f %.3f", k, t->iIndex, p.x, p.y, t->GetCurrSpeed());
            trace.emplace_back(line);
        }
    }
    // Step, horse, place, look-ahead: random paces first, then each horse's
    // settled pace; both end on their distance (the ring of about 1882, plus
    // 100 and 600) as the 12 s run out.
    const std::vector<std::string> golden = {
        "100 0 131.84 269.47 6.606",   "100 1 51.90 295.48 8.273",   "200 0 -230.96 191.44 10.125",
        "200 1 -268.87 133.05 7.510",  "300 0 -161.88 -252.57 10.125", "300 1 -209.89 -214.35 7.510",
        "400 0 166.66 -249.45 3.983",  "400 1 146.47 -261.80 7.909",  "500 0 285.13 -93.26 3.983",
        "500 1 297.07 41.76 6.084",    "600 0 282.47 101.04 3.983",   "600 1 -132.09 269.35 12.751",
    };
    EXPECT_EQ(trace, golden);
    for (auto* t : race.trackers) EXPECT_NEAR(t->m_fProgressDistance, t->m_fAllDistance, t->GetCurrSpeed());
    for (const auto& p : passes) {
        ASSERT_FALSE(p.empty());
        // The numbers form a running count from 1 with no gaps, repeats or restart, even for the
        // second horse, whose distance is more than one lap.
        for (size_t k = 0; k < p.size(); ++k) EXPECT_EQ(p[k], static_cast<int>(k) + 1);
    }
}

TEST_F(HorseRace, AddSpeedOutsideTheEndZoneOnly) {
    Race race(32, 1);
    auto* t = race.trackers[0];
    // The state is set by hand without Init, so each condition for a boost can be tried alone.
    t->m_fLeftTime = 5;
    t->m_fLeftDistance = 501;
    t->m_fLookAheadForTargetOffset = 4;
    t->AddSpeed(1);
    EXPECT_EQ(t->GetCurrSpeed(), 5.0f);
    // The threshold itself belongs to the end zone: 501 left still allows a boost, 500 does not.
    t->m_fLeftDistance = 500;
    t->AddSpeed(1);
    EXPECT_EQ(t->GetCurrSpeed(), 5.0f);
    t->m_fLeftDistance = 900;
    // The distance is now far outside the zone, but 5 s left against a protected time of 5 refuses
    // the boost, so either condition is enough.
    t->fProtectTime = 5;
    t->AddSpeed(1);
    EXPECT_EQ(t->GetCurrSpeed(), 5.0f);
}

TEST_F(HorseRace, DrawingOrderByHeightKeepsTiesInArrayOrder) {
    Race race(8, 4);
    const float ys[] = {10, 30, 10, 20};
    for (int h = 0; h < 4; ++h) race.trackers[h]->transform()->setLocalPosition({0, ys[h], 0});
    race.control->SetHorseSiblingIndex();
    std::vector<std::string> order;
    for (int k = 0; k < race.track->transform()->childCount(); ++k) {
        const std::string& name = race.track->transform()->getChild(k)->name();
        // The way points are children of the track too, so only names that begin with "horse" are
        // collected.
        if (name.rfind("horse", 0) == 0) order.push_back(name);
    }
    // Drawn first (behind) are the higher ones; the two at 10 keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"horse1", "horse3", "horse0", "horse2"}));
}

TEST_F(HorseRace, ControllerSkipsHiddenHorsesAndInvalidSetUps) {
    Race race(8, 3);
    race.control->iDistance = {0, 0, 0};
    // Must come before Init, which leaves an inactive horse without a distance; step() then passes
    // over it as well.
    race.trackers[1]->sceneObject()->setActive(false);
    race.control->Init();
    EXPECT_GT(race.trackers[0]->m_fAllDistance, 0.0f);
    EXPECT_EQ(race.trackers[1]->m_fAllDistance, 0.0f);
    race.control->bGameOpen = true;
    race.control->step();
    EXPECT_GT(race.trackers[0]->m_fProgressDistance, 0.0f);
    EXPECT_EQ(race.trackers[1]->m_fProgressDistance, 0.0f);

    // Neither no horses nor more horses than the three trackers may run. The race is still open
    // here, so only the count can be what stops the clock.
    for (int horses : {0, 4}) {
        race.control->iHorseNum = horses;
        const float left = race.control->fLeftTime;
        host.step(0.05);
        EXPECT_EQ(race.control->fLeftTime, left) << horses;
    }
}

TEST(HorseFrameAnimator, LoopWrapsAndOneShotStopsOnTheLastFrame) {
    engine::EngineHost host;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    for (int k = 0; k < 8; ++k)
        frames.push_back(std::make_shared<engine::Sprite>("f" + std::to_string(k), nullptr, engine::AssetRect{}));
    for (bool loop : {true, false}) {
        auto* obj = SceneObject::create("horse");
        auto* image = obj->add<engine::Image>();
        auto* anim = obj->add<Horse_FrameAnimator>();
        anim->m_pFrames = frames;
        anim->m_bLoop = loop;
        int finishes = 0;
        anim->onAllFrameFinish = [&] { ++finishes; };
        std::vector<int> shown;
        for (int k = 0; k < 20; ++k) {
            // A frame lasts 0.05 s at this rate. Twenty steps add up to 1.02 s, so the surplus
            // never grows into a second change within one step.
            host.step(0.051);  // one frame change per step at 20 frames a second
            shown.push_back(anim->m_iCurrentFrameIndex);
        }
        if (loop) {
            // The index wraps on steps 8 and 16, and each wrap reports one finish.
            EXPECT_EQ(finishes, 2);
            EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4}));
            EXPECT_TRUE(anim->enabled());
        } else {
            EXPECT_EQ(finishes, 1);
            EXPECT_EQ(shown.back(), 7);
            // Step 8, where the loop goes back to 0, leaves the one-shot on frame 7.
            EXPECT_EQ(shown[7], 7);
            EXPECT_FALSE(anim->enabled());
        }
        EXPECT_EQ(image->sprite(), frames[static_cast<size_t>(anim->m_iCurrentFrameIndex)]);
        // Removes this animator at once, so that the second pass steps only its own.
        engine::destroyNow(obj);
    }
}

TEST(HorseFrameAnimator, RateCurveChangeRequestAndReset) {
    engine::EngineHost host;
    auto* obj = SceneObject::create("horse");
    auto* renderer = obj->add<engine::SpriteRenderer>();
    auto* anim = obj->add<Horse_FrameAnimator>();
    for (int k = 0; k < 4; ++k)
        anim->m_pFrames.push_back(std::make_shared<engine::Sprite>("f" + std::to_string(k), nullptr, engine::AssetRect{}));
    // The curve multiplies the frame rate, so a constant 0 halts even a frame change already asked
    // for through bChange.
    anim->curve = engine::Curve::constant(0, 0, 1);  // rate 0: nothing moves, not even a request
    anim->bChange = true;
    host.step(1);
    EXPECT_EQ(anim->m_iCurrentFrameIndex, 0);
    // 0.01 x 20 is 0.2 frames a second. The step of 0.1 s is far too short for that, so the move
    // to frame 1 can only come from the request kept since the halt.
    anim->curve = engine::Curve::constant(0.01f, 0, 1);  // one frame in 5 s
    host.step(0.1);
    EXPECT_EQ(anim->m_iCurrentFrameIndex, 1);  // the pending request, shown on the renderer
    EXPECT_EQ(renderer->sprite, anim->m_pFrames[1]);
    host.step(0.1);
    EXPECT_EQ(anim->m_iCurrentFrameIndex, 1);
    // With a negative rate the animation runs backwards, so Stop rewinds to the last frame, 3, and
    // not to 0.
    anim->m_fFramerate = -20;
    anim->Stop();
    EXPECT_EQ(anim->m_iCurrentFrameIndex, 3);
    EXPECT_FALSE(anim->enabled());
    anim->Play();
    EXPECT_TRUE(anim->enabled());
    // With no frames to show, the next update switches the component off instead of indexing an
    // empty list.
    anim->m_pFrames.clear();
    host.step(0.1);
    EXPECT_FALSE(anim->enabled());
}

}  // namespace

namespace {

// A race set up from a script (or a scene): the controller's horses are a
// list of trackers, anything else in it refused whole; the run each tracker
// made is read back.
TEST_F(HorseRace, ScriptsFillTheHorsesAndReadTheirRuns) {
    // The script below uses the horse types' fields and methods, so the bindings have to be
    // registered before it runs.
    registerHorseBindings();
    Race race(16, 2);
    race.control->pWPProgressTracker.clear();
    testsupport::ScriptHost script;
    script.set("race", engine::Value(static_cast<engine::Object*>(race.control)));
    script.set("a", engine::Value(static_cast<engine::Object*>(race.trackers[0])));
    script.set("b", engine::Value(static_cast<engine::Object*>(race.trackers[1])));
    script.set("track", engine::Value(static_cast<engine::Object*>(race.track)));
    // The refused assignment must leave the two earlier trackers in the list. The distances are
    // compared with 199 and not 200 to leave room for float rounding.
    ASSERT_TRUE(script.run(R"(
        race.pWPProgressTracker = { a, b }
        assert(#race.pWPProgressTracker == 2)
        local ok = pcall(function() race.pWPProgressTracker = { a, track } end)
        assert(not ok and #race.pWPProgressTracker == 2)
        race.iDistance = { 0, 200 }
        race.fLeftTime = 1
        race:Init()
        assert(b.m_fAllDistance - a.m_fAllDistance > 199 and a.m_fProgressDistance == 0 and not a.m_bEnd)
    )"));
    ASSERT_EQ(race.control->pWPProgressTracker.size(), 2u);
    // Lua tables count from 1, so b, the second entry, ends up at index 1 here.
    EXPECT_EQ(race.control->pWPProgressTracker[1].get(), race.trackers[1]);
}

}  // namespace
