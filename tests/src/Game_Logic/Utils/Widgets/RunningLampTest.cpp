/*
 * Runs two ring lamps frame by frame and records the index given to the item callback. A run is
 * started with a target counted from 1, walks the ring for some laps and stops on the target's
 * index, which is one lower. The curve sets how long a step takes, so the helper that builds the
 * ring makes it zero to get one step per frame. The list of indexes belongs to each test and must
 * outlive the lamp's use of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game_Logic/Utils/RunningLamp.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

template <class Lamp>
Lamp* makeRing(int count, std::vector<int>& lit) {
    auto* ring = engine::SceneObject::create("ring");
    auto* lamp = ring->add<Lamp>();
    lamp->m_lampCurve = engine::Curve::constant(0);  // a step every frame
    for (int i = 0; i < count; ++i) {
        lamp->m_objLamp.emplace_back(engine::SceneObject::create("lamp", ring->transform()));
        lamp->m_objItem.emplace_back(engine::SceneObject::create("item", ring->transform()));
        lamp->m_objMask.emplace_back(engine::SceneObject::create("mask", ring->transform()));
    }
    lamp->OnTurn_Item = [&lit](int32_t i, int32_t) { lit.push_back(i); };
    return lamp;
}

// Frames until the run stops (bounded).
int runToStop(engine::EngineHost& host, const LampRun& lamp) {
    int frames = 0;
    // The limit turns a lamp that does not stop into a failed check instead of an endless test.
    while (lamp.m_bIsUpdating && frames < 1000) {
        host.step(1.0 / 30);
        ++frames;
    }
    return frames;
}

TEST(RunningLamps, ThreeLapsToTheFourthItem) {
    engine::EngineHost host;
    std::vector<int> lit;
    auto* lamp = makeRing<RunningLamp>(10, lit);
    lamp->m_iScale = 1.2f;
    int entered = 0, exitTarget = 0, exitParm = 0;
    lamp->OnTurn_Enter = [&](int32_t t) { entered = t; };
    lamp->OnTurn_Exit = [&](int32_t t, int32_t p) {
        exitTarget = t;
        exitParm = p;
    };
    lamp->Enter_Turn(4, 7, 3);
    EXPECT_EQ(entered, 4);
    // Three laps of ten plus the three steps from index 0 to index 3: 3 * 10 + 4 - 1 = 33.
    EXPECT_EQ(lamp->m_iTotalTimes, 33);
    host.step(1.0 / 30);
    EXPECT_TRUE(lamp->m_objLamp[1]->activeSelf());
    EXPECT_FALSE(lamp->m_objLamp[0]->activeSelf());
    EXPECT_FLOAT_EQ(lamp->m_objItem[1]->transform()->localScale().x, 1.2f);
    runToStop(host, *lamp);
    ASSERT_EQ(lit.size(), 33u);
    EXPECT_EQ(lit.back(), 3);
    EXPECT_EQ(exitTarget, 4);
    EXPECT_EQ(exitParm, 7);
    // The index returns to 0 although the light stopped on 3, so the next run starts from the top
    // of the ring.
    EXPECT_EQ(lamp->m_iIndex, 0);
    for (auto& l : lamp->m_objLamp) EXPECT_FALSE(l->activeSelf());
    EXPECT_FLOAT_EQ(lamp->m_objItem[3]->transform()->localScale().x, 1);
}

TEST(RunningLamps, NoStepsStopInTheFirstFrame) {
    engine::EngineHost host;
    std::vector<int> lit;
    auto* lamp = makeRing<RunningLamp>(5, lit);
    int exits = 0;
    lamp->OnTurn_Exit = [&](int32_t, int32_t) { ++exits; };
    // Target 1 with no laps gives 0 * 5 + 1 - 1 = 0 steps, yet the exit is still reported, once.
    lamp->Enter_Turn(1, 0, 0);
    EXPECT_EQ(runToStop(host, *lamp), 1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(lit.empty());
}

TEST(RunningLamps, SlowCurveRepeatsTheItemCallbackWhileWaiting) {
    engine::EngineHost host;
    std::vector<int> lit;
    auto* lamp = makeRing<RunningLamp>(4, lit);
    lamp->m_lampCurve = engine::Curve::constant(0.1f);  // 0.2 s of frame time per step
    lamp->Enter_Turn(2, 0, 0);
    for (int i = 0; i < 3; ++i) host.step(0.05);
    // The callback runs on each frame and not just on each step. Three frames make 0.15 s, still
    // short of the 0.2 s a step takes, so index 0 repeats; the fourth frame reaches it.
    EXPECT_EQ(lit, (std::vector<int>{0, 0, 0}));
    host.step(0.05);
    EXPECT_EQ(lit.back(), 1);
}

TEST(TurnLamps, MasksFollowAndTheNoResetModeLandsOnTheTarget) {
    engine::EngineHost host;
    std::vector<int> lit;
    auto* lamp = makeRing<TurnLamp>(6, lit);
    lamp->m_defaultSheaves = 1;
    lamp->m_reset = false;
    lamp->EnterTurn(3, 0);
    host.step(1.0 / 30);
    // Masks work the other way round from lamps: the lit item has its mask off and the others keep
    // theirs on.
    EXPECT_FALSE(lamp->m_objMask[1]->activeSelf());
    EXPECT_TRUE(lamp->m_objMask[0]->activeSelf());
    runToStop(host, *lamp);
    EXPECT_EQ(lit.back(), 2);
    EXPECT_EQ(lamp->m_iIndex, 2);  // kept without the reset
    EXPECT_EQ(lamp->m_iLastLampIndex, 3);
    EXPECT_FALSE(lamp->m_objMask[2]->activeSelf());  // the stopped item stays unmasked
    lit.clear();
    lamp->EnterTurn(2, 0);
    runToStop(host, *lamp);
    // The run begins where the last one stopped: 6 + 5 = 11 steps from index 2 give 13, and 13 % 6
    // = 1.
    EXPECT_EQ(lit.size(), 11u);  // one lap and five more, from 2 round to 1
    EXPECT_EQ(lit.back(), 1);

    lamp->m_reset = true;
    // The last run left the index on its target, so it is put back by hand before the mode with
    // the reset is tried.
    lamp->m_iIndex = 0;
    lit.clear();
    lamp->EnterTurn(5, 0);
    runToStop(host, *lamp);
    EXPECT_EQ(lit.back(), 4);
    EXPECT_EQ(lamp->m_iIndex, 0);
}

TEST(TurnLamps, ExitMidRunThenANewRunCountsAfresh) {
    engine::EngineHost host;
    std::vector<int> lit;
    auto* lamp = makeRing<TurnLamp>(4, lit);
    lamp->EnterTurn(2, 0);
    for (int i = 0; i < 5; ++i) host.step(1.0 / 30);
    lamp->ExitTurn(2, 0);
    EXPECT_FALSE(lamp->m_bIsUpdating);
    lit.clear();
    lamp->EnterTurn(2, 0);
    runToStop(host, *lamp);
    // 13 is three laps of four plus one step to index 1. The steps made before the early exit are
    // neither taken off nor added.
    EXPECT_EQ(lit.size(), 13u);
    EXPECT_EQ(lit.back(), 1);
}

}  // namespace
