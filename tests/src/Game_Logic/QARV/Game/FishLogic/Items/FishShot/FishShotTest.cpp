/*
 * Fires fish shots through the container and checks their flight, their burst and the hit reports
 * that reach the wire. A test first puts bodies in the pool, then queues a shot record; the next
 * container update turns that record into a shot, and further updates move it. Time is therefore
 * counted in updates, and a test that changes the number of steps changes what it observes. A hit
 * is expected as a frame of type 32 holding the shot id and a bullet index, and it is expected for
 * the local seat, seat 2.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_GaintAttackFish.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Octopus.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_OctIceShot.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_PufferPosionShot.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/FishShot/QARV_SeahorseConShot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/Game_Logic/QARV/Game/FishLogic/Items/Net/TableWire.h"

namespace {

using namespace tablewire;
using Type = QARV_FishShotClassType;

// The pool must be stocked before fire(), with the same fish type, because shot and net bodies are
// looked up by keys built from that type.
class FishShotTest : public WireTable {
protected:
    // Type 40 gives a key ending in fs_40_1; the net key has the same shape with fsn.
    static std::string shotKey(int32_t fishType) { return "torvekby1/game/fishShot/prefab/fs_" + std::to_string(fishType) + "_1"; }
    static std::string netKey(int32_t fishType) {
        return "torvekby1/game/fishShotNet/prefab/fsn_" + std::to_string(fishType) + "_1";
    }
    // n shot and n net objects in the pool for a fish type.
    void stock(int32_t fishType, int n) {
        for (int i = 0; i < n; ++i) {
            contain->ReturnGameObject(shotKey(fishType), engine::SceneObject::create("fs"), true);
            contain->ReturnGameObject(netKey(fishType), engine::SceneObject::create("fsn"), true);
        }
    }
    // Fills an idle record, queues it and runs one update so that the container builds the shot.
    // That update is already spent when a test starts counting its own steps. The type needs a
    // shot class, or the list may be empty when its back is read.
    QARV_FishShotBase* fire(Type type, int32_t id, int32_t target, engine::Vector3 from, engine::Vector3 to,
                            int32_t fishType = 40) {
        auto r = contain->GetIdleFishShotGeneral();
        r->iShotType = type;
        r->iShotID = id;
        r->iTarget = target;
        r->iFishType = fishType;
        r->position = from;
        r->targetPosition = to;
        contain->AddFishShotGeneralInfo(r);
        contain->m_fishShotContain->Update();
        return contain->m_fishShotContain->FishShots().back();
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) contain->m_fishShotContain->Update();
    }
};

TEST_F(FishShotTest, APlainShotFliesItsDistanceBurstsAndShowsItsNetSixtyFrames) {
    stock(40, 1);
    // 12 units: the end point is the target moved 0.5 up the screen.
    auto* s = fire(Type::FISH_SHOT_NORMAL, 7, 2, {0, 0, -6}, {0, 0, 5.5f});
    EXPECT_FLOAT_EQ(s->m_fDistance, 12);
    EXPECT_FLOAT_EQ(s->m_fSpeed, 0.6f);
    // 12 units at 0.6 an update take 20 moves, and the burst comes in an update that starts with
    // the distance already covered. That makes 21 updates, or 22 when rounding leaves the
    // twentieth move just short.
    int updates = 0;
    while (s->m_status == QARV_FishShotStatus::NORMAL && updates < 40) {
        // Measured before the step, since the step that bursts the shot no longer shows how far it
        // had flown.
        const float before = (s->m_body->transform()->localPosition() - s->m_lisStartPos).magnitude();
        step();
        ++updates;
        if (s->m_status != QARV_FishShotStatus::NORMAL) EXPECT_GE(before, 12 - 1e-4f);
        else EXPECT_LT(before, 12);
    }
    EXPECT_GE(updates, 21);
    EXPECT_LE(updates, 22);
    ASSERT_EQ(s->m_status, QARV_FishShotStatus::EXPLOSION);
    EXPECT_FALSE(s->m_body->activeSelf());
    EXPECT_TRUE(s->m_explosionBody->activeSelf());
    EXPECT_EQ(s->m_explosionBody->transform()->localPosition(), (engine::Vector3{0, 0, 6}));
    auto got = ofType(32, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Bytes{32, 7, 0}));
    // The net lasts through 59 updates and ends on the sixtieth.
    step(59);
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::EXPLOSION);
    step();
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::DESTROY);
    step();  // taken out and kept for reuse
    EXPECT_TRUE(contain->m_fishShotContain->FishShots().empty());
    EXPECT_EQ(contain->m_fishShotContain->IdleCount(Type::FISH_SHOT_NORMAL), 1u);
}

TEST_F(FishShotTest, APlainShotAtAnEmptySeatEndsOffTheScreen) {
    stock(40, 1);
    auto* s = fire(Type::FISH_SHOT_NORMAL, 3, 3, {0, 0, 0}, {0, 0, 2});  // nobody at seat 3
    // The end point is 2.5 units away, so 60 updates go far beyond it: with the seat empty the
    // shot neither bursts there nor reports.
    step(60);
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::DESTROY);
    EXPECT_EQ(countOfType(32), 0u);
}

TEST_F(FishShotTest, AnotherSeatsHitIsNotReported) {
    stock(40, 1);
    auto* s = fire(Type::FISH_SHOT_NORMAL, 3, 1, {0, 0, 0}, {0, 0, 1.5f});
    // 2 units at 0.6 need four moves, so ten updates reach the burst and stay well inside the
    // net's sixty frames.
    step(10);
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::EXPLOSION);
    EXPECT_EQ(countOfType(32), 0u);
}

// In these cases the first seat is the target divided by 4, and a remainder of 3 adds the next
// seat: 7 gives seats 1 and 2, while 6 gives seat 1 alone. -1 means no second seat.
TEST_F(FishShotTest, IceTargetsNameTheSeatsHit) {
    struct Case {
        int32_t target, gun1, gun2;
    };
    const Case cases[] = {{0, 0, -1}, {2, 0, -1}, {3, 0, 1}, {4, 1, -1}, {6, 1, -1}, {7, 1, 2},
                          {8, 2, -1}, {10, 2, -1}, {11, 2, 3}, {12, 3, -1}, {14, 3, -1}};
    for (const Case& c : cases) {
        stock(50, 1);
        auto* s = dynamic_cast<QARV_OctIceShot*>(fire(Type::FISH_OCT_FROZE_SHOT, 1, c.target, {0, 0, 0}, {0, 0, 1}, 50));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_bAttackGun1, c.gun1) << c.target;
        EXPECT_EQ(s->m_bAttackGun2, c.gun2) << c.target;
        // Ends this shot and lets one update take it out before the next case fires.
        s->Destroy();
        step();
    }
}

TEST_F(FishShotTest, IceTargetSevenHitsTheLocalSeatTwoOnce) {
    stock(50, 1);
    auto* s = fire(Type::FISH_OCT_FROZE_SHOT, 9, 7, {0, 0, 0}, {0, 0, 3.5f}, 50);
    // The target moved up by 0.5 is 4 units away, and the ice shot stops 0.4 short of it.
    EXPECT_NEAR(s->m_fDistance, 4 - 0.4f, 1e-5);
    step(10);
    ASSERT_EQ(s->m_status, QARV_FishShotStatus::EXPLOSION);
    // The burst is placed at the fixed attack point for target 7, not where the flight ended.
    EXPECT_EQ(s->m_explosionBody->transform()->localPosition(), QARV_Octopus::m_staAttckPoint[7]);
    auto got = ofType(32, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Bytes{32, 9, 0}));
    EXPECT_EQ(countOfType(32), 1u);
}

TEST_F(FishShotTest, PufferSpikesPointFortyDegreesApartAndFinishOffScreen) {
    // Looks for a seed whose first draw from 0 to 40 is 13, then seeds again so that the shot
    // makes that same draw. A random draw added before the shot's own would break the expected
    // angles.
    int seed = 0;
    for (; seed < 100000; ++seed) {
        engine::Random::initState(seed);
        if (engine::Random::range(0, 40) == 13) break;
    }
    engine::Random::initState(seed);
    stock(60, 9);
    auto* s = dynamic_cast<QARV_PufferPosionShot*>(fire(Type::FISH_PUFF_GROUP_ATTACK, 4, 0, {0, 0, 0}, {0, 0, 1}, 60));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_allShots.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        // With 13 as the base, spike 0 points at 13 degrees and spike 8 at 13 + 320 = 333.
        EXPECT_NEAR(s->m_allShots[i]->transform()->localEulerAngles().y, 13 + 40 * float(i), 1e-2) << i;
        EXPECT_FALSE(s->m_allShots[i]->activeSelf());
    }
    step();
    EXPECT_FALSE(s->m_allShots[8]->activeSelf());
    step();  // the ninth spike shows in the second update, the rest in the third
    EXPECT_TRUE(s->m_allShots[8]->activeSelf());
    EXPECT_FALSE(s->m_allShots[0]->activeSelf());
    step();
    EXPECT_TRUE(s->m_allShots[0]->activeSelf());
    step(40);  // nobody sits: every spike leaves the bounds
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::DESTROY);
    // The shot ends once all nine spikes have finished, whichever leaves first.
    EXPECT_EQ(s->m_iFinishNum, 9);
    EXPECT_EQ(countOfType(32), 0u);
}

TEST_F(FishShotTest, APufferSpikeNearTwoSeatsBurstsAtTheFirstOnly) {
    logic->getTableItem()->m_arrPlayerSIndex = {0, 1, -1, -1};
    stock(60, 9);
    const auto& seats = QARV_GaintAttackFish::m_AttackGunPos;
    // One unit below the midpoint, so both seats are in reach from the start and the order of the
    // seat check decides.
    const engine::Vector3 between = (seats[0] + seats[1]) * 0.5f + engine::Vector3{0, 0, -1};
    auto* s = dynamic_cast<QARV_PufferPosionShot*>(fire(Type::FISH_PUFF_GROUP_ATTACK, 4, 0, between, between, 60));
    step();
    EXPECT_EQ(s->m_dicAllNets.size(), 9u);  // every spike starts near both seats
    for (const auto& [index, net] : s->m_dicAllNets)
        EXPECT_EQ(net->transform()->localPosition(), seats[0]) << index;
    EXPECT_EQ(countOfType(32), 0u);  // seat 0 is not the local seat
    step(30);
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::DESTROY);
}

TEST_F(FishShotTest, SeahorseBulletsLeaveEveryThirdFrameAndOnlyEvenOnesReport) {
    // Seat 2 alone is taken; -1 marks an empty seat.
    logic->getTableItem()->m_arrPlayerSIndex = {-1, -1, 2, -1};
    stock(70, 9);
    auto* s = dynamic_cast<QARV_SeahorseConShot*>(fire(Type::FISH_SEAHORSE_CON_ATTCK, 12, 2, {0, 0, 5}, {0, 0, -5}, 70));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR((s->m_allShots[1]->transform()->localPosition() - s->m_allShots[0]->transform()->localPosition()).magnitude(),
                0.6f, 1e-5);
    EXPECT_TRUE(s->m_lisCurShowBullet[0]);
    std::vector<int> released;
    for (int update = 1; update <= 24; ++update) {
        const int before = s->m_iCurBulletIndex;
        step();
        if (s->m_iCurBulletIndex != before) released.push_back(update);
    }
    // Eight releases for nine bullets, because bullet 0 is already showing when fire() returns.
    EXPECT_EQ(released, (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 22}));
    step(120);
    EXPECT_EQ(s->m_status, QARV_FishShotStatus::DESTROY);
    auto got = ofType(32, 5);
    ASSERT_EQ(got.size(), 5u);
    // Bullets 0, 2, 4, 6 and 8 report, each with its own index as the last byte.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(got[i], (Bytes{32, 12, uint8_t(2 * i)}));
    EXPECT_EQ(countOfType(32), 5u);
}

TEST_F(FishShotTest, TypesWithoutAClassAreDroppedWithALogLine) {
    // The record is queued by hand because fire() would read the back of a list that stays empty.
    auto r = contain->GetIdleFishShotGeneral();
    r->iShotType = Type::FISH_OCT_BIG_GUN;
    contain->AddFishShotGeneralInfo(r);
    step();
    EXPECT_TRUE(contain->m_fishShotContain->FishShots().empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "no fish-shot class for type 8"), 1);
}

}  // namespace
