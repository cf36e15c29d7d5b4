/*
 * Fires fish shots at the seats of a weapon table and counts updates until they burst, report or
 * leave the board. A test queues a shot record on the container, and one update of the fish
 * control turns it into a shot; further updates move it. The tests then compare the shot's status,
 * its visible bodies and the messages the table received. Update counts are exact in several
 * tests, so an additional fc->Update() anywhere shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_FishShotBase.h"

namespace {

using namespace rzweap;
using K = RiZoda1_FishShotClassType;

class RiZoda1FishShots : public WeaponTable {
public:
    // The update in here creates the shot but does not move it; the first move comes with the
    // caller's next update. The result is borrowed from the fish control. It is the newest shot on
    // the list, so it answers null for a refused type only while no other shot is flying.
    RiZoda1_FishShotBase* fire(K type, int32_t target, engine::Vector3 from, engine::Vector3 to, int32_t id = 9) {
        auto r = contain->GetIdleFishShotGeneral();
        r->iShotType = type;
        r->iShotID = id;
        r->iFishType = 31;
        r->iTarget = target;
        r->position = from;
        r->targetPosition = to;
        contain->AddFishShotGeneralInfo(r);
        fc->Update();
        return fc->m_fishShots.empty() ? nullptr : fc->m_fishShots.back().get();
    }
};

TEST_F(RiZoda1FishShots, EachKindGetsItsBulletAndOthersNone) {
    // The first element names std::pair, which fixes the list's element type and lets the others
    // be written as bare braces.
    for (auto [type, made] : {std::pair{K::FISH_SHOT_NORMAL, true}, {K::FISH_OCT_FROZE_SHOT, true},
                              {K::FISH_PUFF_GROUP_ATTACK, true}, {K::FISH_SEAHORSE_CON_ATTCK, true},
                              {K::FISH_OCT_THREE_SHOT, false}, {K::FISH_SHOT_ELECTRIC, false},
                              {K::FISH_OCT_BIG_GUN, false}})
        EXPECT_EQ(RiZoda1_FishShotContain::MakeShot(type, fc) != nullptr, made) << int(type);
    EXPECT_TRUE(dynamic_cast<RiZoda1_OctIceShot*>(RiZoda1_FishShotContain::MakeShot(K::FISH_OCT_FROZE_SHOT, fc).get()));
    EXPECT_EQ(fire(K::FISH_BREAK_OUT_SHOT, 1, {}, {}), nullptr);
    // The refused record has left the queue too, so it cannot hold up the shots after it.
    EXPECT_EQ(contain->GetFishShotGeneralInfo(), nullptr);
}

// Message 32 when the bullet reaches the user's gun; the burst shows 60 frames.
TEST_F(RiZoda1FishShots, APlainShotBurstsOnceItHasFlownItsDistanceAndEndsSixtyFramesLater) {
    connect();
    RiZoda1_FishShotBase* s = fire(K::FISH_SHOT_NORMAL, kOwnSeat, {0, -103, 5}, {0, -103, 0});
    ASSERT_TRUE(s);
    // Start and target are 5 apart, and the flight ends 0.5 before the target.
    EXPECT_NEAR(s->m_fDistance, 4.5f, 1e-5);
    int updates = 0;
    // The limit of 20 ends the loop if the shot does not burst.
    while (s->GetStatus() == FishShotStatus::NORMAL && updates < 20) {
        fc->Update();
        ++updates;
    }
    EXPECT_EQ(updates, 9);  // 0.6 a frame: the eighth move reaches 4.8, the ninth update bursts
    EXPECT_EQ(s->GetStatus(), FishShotStatus::EXPLOSION);
    EXPECT_FALSE(s->m_body->activeSelf());
    EXPECT_TRUE(s->m_explosionBody->activeSelf());
    auto sent = received(32, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The message type, the shot id given to fire, and bullet index 0.
    EXPECT_EQ(sent[0], (Bytes{32, 9, 0}));
    // Fifty-nine updates leave the burst on the list, and the sixtieth takes it off.
    for (int i = 1; i < 60; ++i) fc->Update();
    EXPECT_EQ(fc->m_fishShots.size(), 1u);
    fc->Update();
    EXPECT_TRUE(fc->m_fishShots.empty());
    // The finished shot is kept for reuse under its type and not destroyed.
    EXPECT_EQ(fc->m_dicIdleFishShots[K::FISH_SHOT_NORMAL].size(), 1u);
}

TEST_F(RiZoda1FishShots, AShotAtALeftSeatFliesOnAndEndsOffTheBoard) {
    RiZoda1_FishShotBase* s = fire(K::FISH_SHOT_NORMAL, 3, {0, -103, 5}, {0, -103, 0});
    int updates = 0;
    while (!fc->m_fishShots.empty() && updates < 100) {
        fc->Update();
        ++updates;
    }
    EXPECT_TRUE(fc->m_fishShots.empty());
    // The pointer can still be read after the shot has left the list, because ended shots stay in
    // the idle store.
    EXPECT_EQ(s->GetStatus(), FishShotStatus::DESTROY);
    // At 0.6 a frame the 15 units from z = 5 to -10 take about 25 moves, whereas a burst at the
    // seat would have come on the ninth update.
    EXPECT_GT(updates, 20);  // it crossed the board to z = -10
}

TEST_F(RiZoda1FishShots, OctopusAttackPointsCoverOneOrTwoSeats) {
    // Points run in groups of four, where the fourth lies between two seats: points 4 to 6 cover
    // seat 1, and point 7 covers seats 1 and 2. A second value of -1 means no second seat, and
    // seat 3 has just three points.
    const std::vector<std::pair<int32_t, int32_t>> covered = {
        {0, -1}, {0, -1}, {0, -1}, {0, 1},  {1, -1}, {1, -1}, {1, -1}, {1, 2},
        {2, -1}, {2, -1}, {2, -1}, {2, 3}, {3, -1}, {3, -1}, {3, -1}};
    for (int32_t p = 0; p < 15; ++p) EXPECT_EQ(RiZoda1_OctIceShot::CoveredSeats(p), covered[size_t(p)]) << p;
    // An index past the 15 points still gives a position.
    EXPECT_EQ(RiZoda1_OctIceShot::AttackPoint(99), (engine::Vector3{5.41f, -102, -3}));
}

TEST_F(RiZoda1FishShots, AnOctopusShotAtPoint3HitsSeats0And1Only) {
    connect();
    for (int32_t seat : {0, 1, 2, 3}) {
        self->cTableNumExtra = int8_t(seat);
        // For this kind the target 3 is an attack point and not a seat. The ids 20 to 23 tell
        // which own seat a message came from.
        RiZoda1_FishShotBase* s = fire(K::FISH_OCT_FROZE_SHOT, 3, {0, -102, 2}, {-3.11f, -102, -3}, 20 + seat);
        ASSERT_TRUE(s);
        for (int i = 0; i < 30 && s->GetStatus() == FishShotStatus::NORMAL; ++i) fc->Update();
        EXPECT_EQ(s->GetStatus(), FishShotStatus::EXPLOSION) << seat;
        EXPECT_EQ(s->m_explosionBody->transform()->position(), (engine::Vector3{-3.11f, -102, -3}));
        // Lets the burst end, so the next round starts with an empty list.
        for (int i = 0; i < 60; ++i) fc->Update();
    }
    // The condition is never true, so this waits the whole 150 ms and gives an unwanted third
    // message time to arrive before the count.
    localop::waitFor([&] { return false; }, localop::Ms(150));
    const auto sent = received(32, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes{32, 20, 0}));
    EXPECT_EQ(sent[1], (Bytes{32, 21, 0}));
    EXPECT_EQ(log.count("fish shot explor not implement"), 4);
}

TEST_F(RiZoda1FishShots, APufferRingBurstsOnlyAtTheOccupiedSeat) {
    // An entry of -1 is an empty seat, so seat 2 is the one place where bullets can burst.
    table().m_arrPlayerSIndex = {-1, -1, 2, -1};
    // A fixed seed makes the ring's random part the same in every run.
    RiZoda1_PufferPosionShot::s_random = engine::SeededRandom(7);
    auto* ring = dynamic_cast<RiZoda1_PufferPosionShot*>(fire(K::FISH_PUFF_GROUP_ATTACK, 2, {0, -103, 6}, {}));
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->m_allShots.size(), 9u);
    for (auto& b : ring->m_allShots) EXPECT_FALSE(b->activeSelf());
    fc->Update();  // the ring's first update
    EXPECT_FALSE(ring->m_allShots[0]->activeSelf());
    fc->Update();
    // Bullets appear from the last index down: 8 is visible while 7 still waits.
    EXPECT_TRUE(ring->m_allShots[8]->activeSelf());
    EXPECT_FALSE(ring->m_allShots[7]->activeSelf());
    // Starts at 2 for the two updates made above.
    int updates = 2;
    size_t bursts = 0;
    while (!fc->m_fishShots.empty() && updates < 200) {
        fc->Update();
        ++updates;
        // Keeps the largest number of bursts seen at one time, whatever the map holds once the
        // ring has ended.
        bursts = std::max(bursts, ring->m_dicAllNets.size());
        for (auto& [i, net] : ring->m_dicAllNets)
            EXPECT_EQ(net->transform()->position(), RiZoda1_FishShotBase::m_AttackGunPos[2]) << i;
    }
    EXPECT_TRUE(fc->m_fishShots.empty());
    EXPECT_EQ(ring->GetStatus(), FishShotStatus::DESTROY);
    // Some bullets crossed seat 2 and burst there; the rest left the board.
    EXPECT_GE(bursts, 1u);
    EXPECT_LT(bursts, 9u);
    EXPECT_EQ(log.count("gun hit"), 0);  // seat 2 is not the user's
}

TEST_F(RiZoda1FishShots, TheRingsBurstsStandAtTheSeatTheyHit) {
    table().m_arrPlayerSIndex = {-1, -1, 2, -1};
    auto* ring = dynamic_cast<RiZoda1_PufferPosionShot*>(fire(K::FISH_PUFF_GROUP_ATTACK, 2, {1.6f, -103, -1}, {}));
    ASSERT_TRUE(ring);
    fc->Update();  // within 4.65 of seat 2 at once: all nine burst there
    ASSERT_EQ(ring->m_dicAllNets.size(), 9u);
    for (auto& [i, net] : ring->m_dicAllNets)
        EXPECT_EQ(net->transform()->position(), RiZoda1_FishShotBase::m_AttackGunPos[2]) << i;
    // The burst update is followed by 29 that keep the ring, and the thirtieth removes it, half as
    // long as a plain shot's burst.
    for (int i = 0; i < 29; ++i) fc->Update();
    EXPECT_EQ(fc->m_fishShots.size(), 1u);
    fc->Update();
    EXPECT_TRUE(fc->m_fishShots.empty());
}

TEST_F(RiZoda1FishShots, TheSeahorseShowsABulletEveryThirdFrameAndOnlyEvenOnesReport) {
    connect();
    auto* burst = dynamic_cast<RiZoda1_SeahorseConShot*>(
        fire(K::FISH_SEAHORSE_CON_ATTCK, kOwnSeat, {0, -103, 6}, RiZoda1_FishShotBase::m_AttackGunPos[1], 5));
    ASSERT_TRUE(burst);
    std::vector<int> shownAt(9, 0);
    // Bullet 0 is left out of the watch below; -1 marks its place in the expected list.
    shownAt[0] = -1;
    for (int u = 1; u <= 22; ++u) {
        fc->Update();
        for (size_t i = 1; i < 9; ++i)
            if (burst->m_lisCurShowBullet[i] && shownAt[i] == 0) shownAt[i] = u;
    }
    // Bullet i appears on update 1 + 3 * (i - 1), so bullet 8 comes on update 22, the last one
    // watched.
    EXPECT_EQ(shownAt, (std::vector<int>{-1, 1, 4, 7, 10, 13, 16, 19, 22}));
    for (int u = 0; u < 200 && !fc->m_fishShots.empty(); ++u) fc->Update();
    EXPECT_TRUE(fc->m_fishShots.empty());
    localop::waitFor([&] { return false; }, localop::Ms(150));
    const auto sent = received(32, 5);
    ASSERT_EQ(sent.size(), 5u);
    // Nine bullets have the even indexes 0, 2, 4, 6 and 8, so five messages arrive; for k = 3 the
    // last byte is 6.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(sent[k], (Bytes{32, 5, uint8_t(2 * k)}));
    EXPECT_EQ(log.count("fish shot explor not implement"), 1);
}

}  // namespace
