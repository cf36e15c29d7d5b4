/*
 * Checks a swarm of coins that flies from one scene object to another: how launches are spread,
 * how arrivals are counted and when the swarm ends. Emit fills the list of coins, and the engine
 * host's frames then move them until the last one arrives. Along the way the swarm calls back once
 * per arrival and once at the end, after which the list is empty. Settings are read by Emit, so
 * the tests set them before calling it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Game_Logic/Utils/CoinFly.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using Utilities::CoinFly;
using engine::Vector3;

namespace {

// The source stays at the origin and the target lies 100 along x, so an unturned launch has angle
// 0 and the distance is exactly 100.
class CoinSwarm : public ::testing::Test {
protected:
    CoinSwarm() {
        // A fixed seed makes the random spreads repeat from run to run.
        engine::Random::initState(2024);
        from = engine::SceneObject::create("from");
        to = engine::SceneObject::create("to");
        to->transform()->setPosition({100, 0, 0});
        coin = engine::SceneObject::create("coin");
        // An unusual scale, so that copies can be seen to take it over from the template.
        coin->transform()->setLocalScale({0.5f, 0.5f, 1});
        fly = engine::SceneObject::create("swarm")->add<CoinFly>();
        fly->fromObj = from;
        fly->toObj = to;
        fly->flyObj = coin;
    }
    engine::EngineHost host;
    engine::SceneObject *from = nullptr, *to = nullptr, *coin = nullptr;
    CoinFly* fly = nullptr;
};

TEST_F(CoinSwarm, EmitWithoutAnObjectOnlyHidesTheTemplate) {
    fly->toObj = nullptr;
    fly->Emit();
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(fly->running());
    EXPECT_TRUE(fly->coins().empty());
    fly->toObj = to;
    fly->amount = 0;  // no coins: nothing runs
    fly->Emit();
    EXPECT_FALSE(fly->running());
    EXPECT_EQ(fly->duration, 0);
}

TEST_F(CoinSwarm, LaunchSpeedDirectionAndGapSpreads) {
    // Enough coins for both ends of each random range to turn up, which the limits after the loop
    // rely on.
    fly->amount = 1000;
    const float now = engine::Time::time();
    fly->Emit();
    ASSERT_TRUE(fly->running());
    const auto& coins = fly->coins();
    ASSERT_EQ(coins.size(), 1000u);
    int lowAngle = 100, highAngle = -100;
    float lowSpeed = 10, highSpeed = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        const CoinFly::FlyObj& c = coins[i];
        // speed x (1 + (d - 10) / 100), d whole in [0, 20)
        const float ratio = c.vectorSpeed.magnitude() / 15;
        // The spread is drawn in whole percent: a ratio of 1.07 gives 7, while 1.075 would fail.
        EXPECT_NEAR(ratio * 100 - 100, std::round(ratio * 100 - 100), 1e-3f) << i;
        lowSpeed = std::min(lowSpeed, ratio);
        highSpeed = std::max(highSpeed, ratio);
        // turned from the target direction by e - 25 whole degrees, e in [0, 50)
        const float deg = std::atan2(c.vectorSpeed.y, c.vectorSpeed.x) * 180 / 3.14159265f;
        EXPECT_NEAR(deg, std::round(deg), 1e-2f) << i;
        lowAngle = std::min(lowAngle, static_cast<int>(std::lround(deg)));
        highAngle = std::max(highAngle, static_cast<int>(std::lround(deg)));
        // launch i waits i gaps of 0.04 s stretched by a whole r percent, r in [0, 10)
        if (i > 0) {
            const float r = ((c.startTime - now) / static_cast<float>(i) / 0.04f - 1) * 100;
            EXPECT_GT(r, -1e-2f) << i;
            EXPECT_LT(r, 9 + 1e-2f) << i;
        }
        EXPECT_EQ(c.phase, 1);
        EXPECT_FLOAT_EQ(c.maxDistance, 100);
    }
    EXPECT_NEAR(lowSpeed, 0.9f, 1e-4f);
    EXPECT_NEAR(highSpeed, 1.09f, 1e-4f);
    EXPECT_EQ(lowAngle, -25);
    EXPECT_EQ(highAngle, 24);
    // Measured between the first and last coin of the list, not between the earliest and latest
    // start, which may differ because each wait is stretched on its own.
    EXPECT_FLOAT_EQ(fly->duration, coins.back().startTime - coins.front().startTime);

    // An aim point other than (1, 1, 1) is launched towards.
    fly->amount = 3;
    // Without the random turn the launch points exactly at midPos, straight up from the origin, so
    // x must be zero. The new Emit also replaces the 1000 coins still listed.
    fly->spreadAngle = 0;
    fly->midPos = {0, 50, 0};
    fly->Emit();
    for (const auto& c : fly->coins()) {
        EXPECT_NEAR(c.vectorSpeed.x, 0, 1e-4f);
        EXPECT_GT(c.vectorSpeed.y, 0);
    }
}

TEST_F(CoinSwarm, EveryCoinArrivesOnceEvenOutOfOrder) {
    fly->amount = 12;
    fly->speedOffset = 150;  // 0.25 to 1.74 times the speed: later coins overtake
    std::vector<int> counts;
    int all = 0;
    bool allArrivedAtEnd = false;
    // The number passed is the count of arrivals so far, starting at 0, and not the coin's place
    // in the list. It therefore runs 0 to 11 even when coins overtake each other.
    fly->onOneFinish = [&](CoinFly*, int32_t n) { counts.push_back(n); };
    fly->onAllFinish = [&](CoinFly* f) {
        ++all;
        // At this point the coins are still listed and their copies exist, but hidden; the list is
        // emptied after the callback.
        allArrivedAtEnd = std::all_of(f->coins().begin(), f->coins().end(), [](const CoinFly::FlyObj& c) {
            return c.arrived && c.go && !c.go->activeSelf();
        });
    };
    fly->Emit();
    std::vector<int> order;  // coin positions in arrival order
    for (int frame = 0; frame < 2000 && fly->running(); ++frame) {
        std::vector<bool> before;
        // Arrivals are found by comparing the flags before and after a frame. The list may be
        // emptied during the frame, so its size is checked again below.
        for (const auto& c : fly->coins()) before.push_back(c.arrived);
        host.step(1.0f / 30);
        for (size_t i = 0; i < before.size() && i < fly->coins().size(); ++i)
            if (!before[i] && fly->coins()[i].arrived) order.push_back(static_cast<int>(i));
        // A coin in flight is a shown copy under the swarm, at its position.
        for (const auto& c : fly->coins())
            if (c.go && !c.arrived) {
                EXPECT_TRUE(c.go->activeSelf());
                EXPECT_EQ(c.go->transform()->parent(), fly->transform());
                EXPECT_FLOAT_EQ(c.go->transform()->localScale().x, 0.5f);
            }
    }
    EXPECT_FALSE(fly->running());
    std::vector<int> want(12);
    for (int i = 0; i < 12; ++i) want[static_cast<size_t>(i)] = i;
    EXPECT_EQ(counts, want);
    EXPECT_EQ(all, 1);
    EXPECT_TRUE(allArrivedAtEnd);
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));  // the case this guards
    EXPECT_TRUE(fly->coins().empty());
    host.step(0.01f);  // the copies go at the end of the frame they were destroyed in
    EXPECT_EQ(fly->transform()->childCount(), 0);
}

// The slack equals the whole distance, so the coins count as arrived from the start. They do not
// even wait for their launch: coin 1 would be due after 0.04 s at the earliest, yet one frame of
// 0.02 s delivers all three.
TEST_F(CoinSwarm, CoinsWithinTheSlackArriveAtOnceWithoutCopies) {
    fly->amount = 3;
    fly->ignoreDist = 100;
    int ones = 0, all = 0;
    fly->onOneFinish = [&](CoinFly*, int32_t) { ++ones; };
    fly->onAllFinish = [&](CoinFly*) { ++all; };
    fly->Emit();
    host.step(0.02f);
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(fly->transform()->childCount(), 0);

    // setPos moves whichever objects are there.
    fly->fromObj = nullptr;
    // The first position belongs to the source, which is unset and skipped, so the old source
    // object stays at the origin.
    fly->setPos({5, 5, 5}, {7, 7, 7});
    EXPECT_EQ(to->transform()->position(), (Vector3{7, 7, 7}));
    EXPECT_EQ(from->transform()->position(), (Vector3{0, 0, 0}));
}

// The end callback may call Emit again. Finishing the old flight must then neither clear the new
// coins nor stop the run.
TEST_F(CoinSwarm, CallbackStartingANewFlightKeepsIt) {
    fly->amount = 2;
    fly->ignoreDist = 100;
    int flights = 0;
    fly->onAllFinish = [&](CoinFly* f) {
        if (++flights == 1) {
            // Without the slack the second flight takes real time, so it is still running when the
            // frame ends.
            f->ignoreDist = 0;
            f->Emit();
        }
    };
    fly->Emit();
    host.step(0.02f);
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(fly->running());
    EXPECT_EQ(fly->coins().size(), 2u);
}

}  // namespace
