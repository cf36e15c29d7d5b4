// Fish bullets: flight and burst, the frozen shot's guns, the puffer's darts,
// the sea horse's salvo and their hit reports (message 32).
#include "ByKindsFixture.h"

namespace bytest {
namespace {

using FS = By_FishShotBase::FishShotStatus;
using Bytes = XConvert::Bytes;

// Shots take their bodies and bursts from the container's pool, so a test stocks the pool first
// and then counts what has come back. Hit reports are read from the sent messages.
class ByFishShotTest : public ByKindsTest {
protected:
    ByFishShotTest() { parent = engine::SceneObject::create("fishShotContain"); }
    // n pooled objects under the key.
    void stock(const std::string& key, int n) {
        for (int i = 0; i < n; ++i) c->ReturnGameObject(key, engine::SceneObject::create(key), true);
    }
    // The counts have to fit the kind of shot: one body for a single bullet, nine for the darts or
    // the salvo, and two bursts per dart where it can hit two seats.
    void stockFor(int32_t fishType, int bodies, int nets) {
        stock(By_FishShotBase::ShotKey(fishType), bodies);
        stock(By_FishShotBase::NetKey(fishType), nets);
    }
    static By_FishShotGeneralInfo rec(int32_t fishType, engine::Vector3 from, engine::Vector3 to, int32_t target,
                                      int32_t shotId = 300, int32_t shotType = 0) {
        By_FishShotGeneralInfo r;
        r.iFishType = fishType;
        r.position = from;
        r.targetPosition = to;
        r.iTarget = target;
        r.iShotID = shotId;
        r.iShotType = shotType;
        return r;
    }
    // Marks seats as taken. Seat and player index are the same number here, so a target of 1 means
    // seat 1; a seat left out counts as empty.
    void take(std::initializer_list<int32_t> seats) {
        for (int32_t s : seats) table()->m_arrPlayerSIndex[static_cast<size_t>(s)] = s;
    }
    size_t pooled(const std::string& key) { return c->m_dicGOPool[key].size(); }
    // Counts the updates up to DESTROY. A shot that never ends gives the limit back instead of
    // hanging the test.
    static int updatesUntilDestroyed(By_FishShotBase& b, int limit = 400) {
        int n = 0;
        while (b.GetStatus() != FS::DESTROY && n < limit) {
            b.Update();
            ++n;
        }
        return n;
    }
    engine::SceneObject* parent = nullptr;
};

TEST_F(ByFishShotTest, ABulletWhoseEndIsItsStartBurstsAtOnceAndReportsTheLocalGun) {
    seatSelf(1);
    take({1});
    stockFor(201, 1, 1);
    By_FishShotBase b(nullptr);
    const engine::Vector3 p{0, -103, 0};
    // A bullet's end lies 0.5 in z before its target. With the target at p - 0.5 the end is p
    // itself, so there is no way to fly and the first update bursts it.
    b.SetShotInfo(rec(201, p, p - engine::Vector3{0, 0, 0.5f}, 1), parent);
    EXPECT_TRUE(b.m_bSelf);
    EXPECT_EQ(b.m_body->transform()->parent(), parent->transform());
    EXPECT_TRUE(b.m_body->activeSelf());
    EXPECT_FALSE(b.m_explosionBody->activeSelf());
    b.Update();
    EXPECT_EQ(b.GetStatus(), FS::EXPLOSION);
    EXPECT_FALSE(b.m_body->activeSelf());
    EXPECT_TRUE(b.m_explosionBody->activeSelf());
    EXPECT_EQ(b.m_explosionBody->transform()->position(), p);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, 32);
    EXPECT_EQ(sent[0].bytes, (Bytes{32, 0x2C, 0}));  // shot id 300: its low 8 bits
    EXPECT_EQ(updatesUntilDestroyed(b), 60);
    EXPECT_EQ(pooled(By_FishShotBase::ShotKey(201)), 1u);
    EXPECT_EQ(pooled(By_FishShotBase::NetKey(201)), 1u);
}

// The two bullets differ in their target seat alone: 1 is empty, 2 is taken. The local player sits
// at 0, so even the real hit sends nothing.
TEST_F(ByFishShotTest, ABulletAtAnEmptySeatFliesOnAndAnotherSeatsHitIsNotReported) {
    seatSelf(0);
    take({2});
    stockFor(201, 2, 2);
    By_FishShotBase empty(nullptr), other(nullptr);
    empty.SetShotInfo(rec(201, {0, -103, 0}, {0, -103, -3}, 1), parent);
    other.SetShotInfo(rec(201, {0, -103, 0}, {0, -103, -3}, 2), parent);
    // Twelve updates of 0.6 cover 7.2, well past the target 3 away, yet are few enough that the 60
    // updates of the other bullet's burst are not over.
    for (int i = 0; i < 12; ++i) {
        empty.Update();
        other.Update();
    }
    EXPECT_EQ(empty.GetStatus(), FS::NORMAL);
    EXPECT_NEAR(empty.m_body->transform()->position().z, -0.6f * 12, 1e-4);  // past the seat
    EXPECT_EQ(other.GetStatus(), FS::EXPLOSION);
    EXPECT_TRUE(sent.empty());
}

// Each gun has four points, and the fourth also covers the next gun: point 7 is 7 / 4 = 1 with
// remainder 3, so guns 1 and 2. Point -1 covers none.
TEST_F(ByFishShotTest, TheFrozenShotCoversOneOrTwoGunsAndBurstsAtItsPoint) {
    struct Case {
        int32_t point, gun1, gun2;
    };
    for (const Case& k : {Case{-1, -1, -1}, Case{0, 0, -1}, Case{2, 0, -1}, Case{3, 0, 1}, Case{4, 1, -1}, Case{6, 1, -1},
                          Case{7, 1, 2}, Case{8, 2, -1}, Case{10, 2, -1}, Case{11, 2, 3}, Case{12, 3, -1},
                          Case{14, 3, -1}})
        EXPECT_EQ(By_OctIceShot::CoveredGuns(k.point), std::make_pair(k.gun1, k.gun2)) << k.point;
    // Point 7 covers guns 1 and 2, so the same shot is played once for a player it misses and once
    // for each of the two it hits.
    for (int32_t self : {0, 1, 2}) {
        seatSelf(self);
        sent.clear();
        stockFor(16, 1, 1);
        By_OctIceShot shot(nullptr);
        const engine::Vector3 point = By_Octopus::m_staAttckPoint(7);
        shot.SetShotInfo(rec(16, point + engine::Vector3{0, 0, 5}, point, 7), parent);
        EXPECT_EQ(shot.GetFishShotType(), By_FishShotKind::FISH_OCT_FROZE_SHOT);
        // The start is 5 away from the point; 0.5 less for the end and 0.4 for the shortening
        // leave 4.1.
        EXPECT_NEAR(shot.m_fDistance, 4.5f - 0.4f, 1e-5);  // to the point + 0.5, shortened
        LogCapture capture;
        int n = 0;
        while (shot.GetStatus() == FS::NORMAL && n < 50) {
            shot.Update();
            ++n;
        }
        EXPECT_EQ(n, 8);  // seven steps of 0.6 cover 4.1; no seat needs to be taken
        EXPECT_EQ(shot.m_explosionBody->transform()->position(), point);
        EXPECT_EQ(sent.size(), self == 0 ? 0u : 1u) << self;
        // One message per shot, although two guns are covered.
        EXPECT_EQ(capture.count("fish shot explor not implement"), 1);
    }
}

// Nine darts fan out at 360 / 9 = 40 degrees. An update runs through nine counts, so count 18
// still falls in the second and shows dart 8, while 19 to 26 fall in the third and show the other
// eight.
TEST_F(ByFishShotTest, PufferDartsShowInTheirOrderAndLeaveTheField) {
    stockFor(5, 9, 1);
    draws({0});
    By_PufferPosionShot shot(nullptr);
    shot.SetShotInfo(rec(5, {0, -103, 0}, {0, -103, -3}, 1), parent);
    ASSERT_EQ(shot.m_allShots.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(shot.m_allShots[i].body->activeSelf());
        EXPECT_EQ(shot.m_allShots[i].body->transform()->rotation(), engine::Quaternion::euler(0, 40.0f * i, 0)) << i;
    }
    auto shown = [&] {
        std::vector<int> v;
        for (size_t i = 0; i < 9; ++i)
            if (shot.m_allShots[i].body->activeSelf()) v.push_back(int(i));
        return v;
    };
    shot.Update();
    EXPECT_TRUE(shown().empty());
    shot.Update();
    EXPECT_EQ(shown(), std::vector<int>{8});  // count 18
    shot.Update();
    EXPECT_EQ(shown().size(), 9u);  // counts 19 to 26
    // The three updates made above are added, so that n is the life of the whole shot.
    const int n = 3 + updatesUntilDestroyed(shot);
    EXPECT_LT(n, 40);  // every dart left the field
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(pooled(By_FishShotBase::ShotKey(5)), 9u);
}

// The darts start so close to the seats that the first update bursts them all. Each dart uses two
// bursts, one for each taken seat, which makes 18, but it reports just the one at the local seat.
TEST_F(ByFishShotTest, ADartBetweenTwoTakenSeatsBurstsAtBoth) {
    seatSelf(1);
    take({1, 2});
    stockFor(5, 9, 18);
    By_PufferPosionShot shot(nullptr);
    shot.SetShotInfo(rec(5, {0, -103, -4}, {0, -103, -3}, 1), parent);
    LogCapture capture;
    shot.Update();
    size_t bursts = 0;
    for (const By_FishShotPart& dart : shot.m_allShots) {
        EXPECT_EQ(dart.frame, 0);
        ASSERT_EQ(dart.nets.size(), 2u);
        for (const auto& net : dart.nets) bursts += net->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(bursts, 18u);
    EXPECT_EQ(sent.size(), 9u);  // one report per dart, for the local seat 1
    EXPECT_EQ(capture.count("fish shot explor not implement"), 18);
    // Counted from the burst on: the darts' bursts last 30 updates, half as long as that of the
    // type 201 bullet.
    EXPECT_EQ(updatesUntilDestroyed(shot), 30);
    EXPECT_EQ(pooled(By_FishShotBase::NetKey(5)), 18u);  // both bursts of every dart put away
    EXPECT_EQ(pooled(By_FishShotBase::ShotKey(5)), 9u);
}

// Nine bullets hit in pairs, and the first of each pair reports: 0, 2, 4, 6 and 8, the last one
// without a partner. The third byte of a report is the bullet's index, the second the shot id.
TEST_F(ByFishShotTest, TheSeaHorseSalvoReportsEveryPairOnceAndLogsOnce) {
    seatSelf(1);
    take({1});
    stockFor(63, 9, 9);
    By_SeahorseConShot shot(nullptr);
    shot.SetShotInfo(rec(63, {0, -103, 3}, By_GaintAttackFish::m_AttackGunPos[1], 1, 12, 9), parent);
    EXPECT_TRUE(shot.m_allShots[0].body->activeSelf());
    EXPECT_FALSE(shot.m_allShots[1].body->activeSelf());
    shot.Update();
    EXPECT_TRUE(shot.m_allShots[1].body->activeSelf());  // released in the first update
    EXPECT_FALSE(shot.m_allShots[2].body->activeSelf());
    for (int i = 0; i < 3; ++i) shot.Update();
    EXPECT_TRUE(shot.m_allShots[2].body->activeSelf());  // then one every 3 frames
    LogCapture capture;
    updatesUntilDestroyed(shot);
    EXPECT_EQ(shot.GetStatus(), FS::DESTROY);
    std::vector<int> indexes;
    for (const Sent& s : sent) {
        ASSERT_EQ(s.type, 32);
        ASSERT_EQ(s.bytes.size(), 3u);
        EXPECT_EQ(s.bytes[1], 12);
        indexes.push_back(s.bytes[2]);
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_LE(capture.count("fish shot explor not implement"), 1);
    EXPECT_EQ(pooled(By_FishShotBase::ShotKey(63)), 9u);
    EXPECT_EQ(pooled(By_FishShotBase::NetKey(63)), 9u);
}

// No seat is taken, so no bullet can burst, and the salvo has to end by its bullets leaving the
// field.
TEST_F(ByFishShotTest, ASalvoAtAnEmptySeatEndsWhenItsLastBulletLeavesWithoutABurst) {
    seatSelf(0);
    stockFor(63, 9, 9);
    By_SeahorseConShot shot(nullptr);
    shot.SetShotInfo(rec(63, {0, -103, 3}, By_GaintAttackFish::m_AttackGunPos[2], 2, 12, 9), parent);
    // The burst objects are noted before the flight and looked at after each update, because one
    // that showed and was put away again could not be seen at the end.
    std::vector<engine::SceneObject*> nets;
    for (const By_FishShotPart& p : shot.m_allShots) nets.push_back(p.nets[0].get());
    int n = 0;
    bool burst = false;
    while (shot.GetStatus() != FS::DESTROY && n < 400) {
        shot.Update();
        ++n;
        for (engine::SceneObject* net : nets) burst = burst || net->activeSelf();
    }
    EXPECT_EQ(shot.GetStatus(), FS::DESTROY);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(sent.empty());
    // Bullet 8 leaves 21 frames after bullet 0 and ends the salvo.
    EXPECT_GT(n, 21);
}

// Types 16 and 5 get the keys 3 and 7, which differ from their shot types; in the other rows the
// key equals the shot type. A key without a class, such as 2, gives null, so a caller has to check
// before using the shot.
TEST(ByFishShotKinds, TheContainerKeyChoosesTheClass) {
    struct Case {
        int32_t fishType, shotType, key;
        const char* kind;
    };
    for (const Case& k : {Case{16, 0, 3, "oct"}, Case{5, 9, 7, "puffer"}, Case{63, 9, 9, "seahorse"},
                          Case{45, 0, 0, "base"}, Case{45, 2, 2, nullptr}}) {
        By_FishShotGeneralInfo r;
        r.iFishType = k.fishType;
        r.iShotType = k.shotType;
        EXPECT_EQ(FishShotKindKey(r), k.key) << k.fishType;
        std::unique_ptr<By_FishShotBase> b = MakeFishShot(k.key, nullptr);
        if (!k.kind) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr);
        const std::string kind = k.kind;
        // All three casts are compared in each row, so a shot must be its own kind and neither of
        // the others; for "base" all three have to fail.
        EXPECT_EQ(dynamic_cast<By_OctIceShot*>(b.get()) != nullptr, kind == "oct");
        EXPECT_EQ(dynamic_cast<By_PufferPosionShot*>(b.get()) != nullptr, kind == "puffer");
        EXPECT_EQ(dynamic_cast<By_SeahorseConShot*>(b.get()) != nullptr, kind == "seahorse");
    }
}

}  // namespace
}  // namespace bytest
