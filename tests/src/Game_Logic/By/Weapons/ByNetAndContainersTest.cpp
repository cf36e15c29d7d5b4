// Nets and the shot, net and fish-shot containers: early bursts, the shot
// ring, seat counts, the frame in which new objects first run, the hit
// report (message 6) and the fish-shot kinds.
#include <map>

#include "ByWeaponFixture.h"
#include "Game_Logic/By/Weapons/By_NetBase.h"

namespace {

using bytest::ByWeaponTest;

// Drives the net, shot and fish-shot containers frame by frame: a test queues a record, a
// container's Update turns it into a live object, and a collision pass or a direct CollisionObject
// call plays the hit. Results are read back from the containers' lists and from the messages
// captured in wire. The local player sits in seat 2, so a net queued for seat 2 reports its fish
// while one queued for seat 1 stands for another player and must send nothing. Nothing queued
// becomes live until the matching Update runs, so the order of the calls is part of what is
// tested.
class ByContainers : public ByWeaponTest {
protected:
    void SetUp() override {
        self = seatSelf(2);
        startGame();
    }
    // Fills a pooled net record and queues it; the net itself appears only at the next
    // nets()->Update(). The three lists are parallel: index i of each describes one fish by main
    // id, sub id and type, so they must have equal lengths. Left empty, they describe a net that
    // caught nothing.
    void queueNet(int32_t id, int32_t seat, int32_t type, std::vector<int32_t> mainIds = {}, std::vector<int32_t> subIds = {},
                  std::vector<int32_t> types = {}) {
        auto rec = game->GetIdleNetGeneral();
        rec->iNetID = id;
        rec->iPos = seat;
        rec->netType = type;
        rec->iNetBodyType = 1;
        rec->lisFishMainId = std::move(mainIds);
        rec->lisFishSubId = std::move(subIds);
        rec->lisFishType = std::move(types);
        game->AddNetGeneral(rec);
    }
    std::shared_ptr<By_PlayerNode> self;
};

// An early burst leaves a mark for its id and seat. The first matching shot record uses the mark
// up, and an unused mark dies after kEarlyBurstFrames updates, since ids are reused and a stale
// mark would swallow a later shot.
TEST_F(ByContainers, EarlyBurstDropsTheShotOnceAndExpires) {
    shots()->Explosion(5, 1);  // the server's net answer came before the shot record
    queueShot(5, 1, 600, 300, 0);
    shots()->Update();
    EXPECT_EQ(shots()->GetShot(5), nullptr);
    queueShot(5, 1, 600, 300, 0);
    shots()->Update();
    EXPECT_NE(shots()->GetShot(5), nullptr) << "a second record of the same id and seat is made";
    // A mark whose shot never comes does not drop a later reuse of the id.
    shots()->Explosion(6, 1);
    // Each Update ages the mark for shot 6 by one frame, so after this loop the record queued
    // below must give a live shot.
    for (int i = 0; i < By_ShotContain::kEarlyBurstFrames; ++i) shots()->Update();
    queueShot(6, 1, 600, 300, 0);
    shots()->Update();
    EXPECT_NE(shots()->GetShot(6), nullptr);
}

TEST_F(ByContainers, RemembersTheLast21ShotLevels) {
    // Adding 22 entries to a list that holds 21 pushes out the oldest, id 1, whose level then
    // reads as 0; id 2 is now the oldest kept, with level 20.
    for (int32_t id = 1; id <= 22; ++id) shots()->AddShotInfoBak({id, id * 10});
    EXPECT_EQ(shots()->m_lisShotsBak.size(), 21u);
    EXPECT_EQ(shots()->GetShotLevlByID(1), 0);
    EXPECT_EQ(shots()->GetShotLevlByID(2), 20);
    EXPECT_EQ(shots()->GetShotLevlByID(22), 220);
}

TEST_F(ByContainers, CountsLiveShotsPerSeatAndRunsNewShotsAtOnce) {
    queueShot(1, 0, 600, 300, 0);
    queueShot(2, 0, 600, 300, 0);
    queueShot(3, 3, 600, 300, 0);
    queueShot(4, 4, 600, 300, 0);
    shots()->Update();
    // Seats 0 to 3 index the four counters: two shots for seat 0 and one for seat 3. Seat 4 lies
    // past the end, so its shot must live without touching the array.
    EXPECT_EQ(table()->m_playerShotNumArr, (std::array<int32_t, 4>{2, 0, 0, 1})) << "seat 4 counted nowhere";
    EXPECT_EQ(shots()->GetShot(4)->m_insuranceTime, By_ShotBase::INSURANCE_TIME - 1) << "updated in its first frame";
    EXPECT_EQ(shots()->GetPlayerShotNum(0), 2);
}

// Unlike a shot, a net is not updated in the frame that makes it, so its frame counter still reads
// 0 after the first Update. The sixty frames start with the hit: 59 updates leave the net in the
// list and the 60th returns it to the idle list, which goes from 29 back to 30.
TEST_F(ByContainers, NewNetsFirstRunNextFrameAndLastSixtyFrames) {
    queueNet(7, 1, By_NetBase::NET_NORMAL);
    nets()->Update();
    ASSERT_EQ(nets()->m_lisNets.size(), 1u);
    By_NetBase* net = nets()->m_lisNets[0];
    EXPECT_EQ(net->m_iCollisionUt, 0);
    EXPECT_EQ(nets()->m_dicIdles[By_NetBase::NET_NORMAL].size(), 29u) << "taken from the warmed nets";
    net->CollisionObject({});  // another seat's: starts its sixty frames, sends nothing
    for (int i = 0; i < 59; ++i) nets()->Update();
    EXPECT_EQ(nets()->m_lisNets.size(), 1u);
    nets()->Update();
    EXPECT_TRUE(nets()->m_lisNets.empty());
    EXPECT_EQ(nets()->m_dicIdles[By_NetBase::NET_NORMAL].size(), 30u);
    EXPECT_TRUE(wire.empty());
    // Types without a net kind make nothing.
    queueNet(8, 1, 2);
    nets()->Update();
    EXPECT_TRUE(nets()->m_lisNets.empty());
}

// A virtual net counts as already collided when it is made, so its sixty frames run without a hit
// and CollisionObject refuses it. The 60 updates come on top of the one that created it.
TEST_F(ByContainers, VirtualNetGoesSixtyFramesAfterAppearing) {
    queueNet(-1, 1, By_NetBase::NET_VIRTUAL);
    nets()->Update();
    ASSERT_EQ(nets()->m_lisNets.size(), 1u);
    EXPECT_EQ(nets()->m_lisNets[0]->GetNetStatus(), By_NetBase::NET_STATUS::HAVE_COLLISION);
    EXPECT_FALSE(nets()->m_lisNets[0]->CollisionObject({}));
    for (int i = 0; i < 60; ++i) nets()->Update();
    EXPECT_TRUE(nets()->m_lisNets.empty());
    EXPECT_TRUE(wire.empty());
}

TEST_F(ByContainers, OwnNetReportsItsFishOnce) {
    queueNet(300, 2, By_NetBase::NET_NORMAL, {3}, {2}, {5});
    queueNet(301, 2, By_NetBase::NET_NORMAL);
    nets()->Update();
    // The second pass must add nothing, because a net reports only once; two nets therefore give
    // two messages, not four.
    game->m_collisionOperator->UtCollisionOperate();
    game->m_collisionOperator->UtCollisionOperate();
    ASSERT_EQ(wire.size(), 2u);
    // type 6, shot id low byte, iPosAndFishNum = count << 4 | 4 | seat, zeros to 32 bytes, one fish word
    std::vector<uint8_t> one(36, 0);
    one[0] = 6;
    one[1] = 300 & 0xFF;
    one[2] = 0x16;  // 1 << 4 | 4 | 2
    one[32] = 0x14;
    one[33] = 0xC4;  // 50196
    EXPECT_EQ(wire[0].type, 6);
    EXPECT_EQ(wire[0].bytes, one);
    // A net without fish is still reported, as the bare 32 byte head with a count of 0.
    std::vector<uint8_t> empty(32, 0);
    empty[0] = 6;
    empty[1] = 301 & 0xFF;
    empty[2] = 6;  // seat 2 | 4, no fish
    EXPECT_EQ(wire[1].bytes, empty);
}

// The net carries a fish, so only the entry in m_lisFailShot keeps it silent. CollisionObject
// still returns true, and the entry is used up so that it cannot mute a later net with the same
// id.
TEST_F(ByContainers, FailedShotNetSendsNothing) {
    self->m_lisFailShot = {44};
    queueNet(44, 2, By_NetBase::NET_NORMAL, {3}, {2}, {5});
    nets()->Update();
    EXPECT_TRUE(nets()->m_lisNets[0]->CollisionObject({}));
    EXPECT_TRUE(wire.empty());
    EXPECT_TRUE(self->m_lisFailShot.empty());
}

TEST_F(ByContainers, AWireRecordBecomesTheBulletOfItsFiringFish) {
    auto* fs = dynamic_cast<By_FishShotContain*>(game->m_fishShotContain.get());
    ASSERT_NE(fs, nullptr);
    struct Case {
        int32_t fishType, shotType;
        const char* kind;
    };
    // Remembers the first bullet made for each kind. The second "oct" case has a different shot
    // type but must get the same object back from the idle list.
    std::map<std::string, By_FishShotBase*> firstOfKind;
    for (const Case c : {Case{16, 0, "oct"}, Case{16, 9, "oct"}, Case{5, 0, "puffer"}, Case{63, 9, "seahorse"},
                         Case{1, 0, "base"}}) {
        for (int i = 0; i < 9; ++i) {
            poolBody(By_FishShotBase::ShotKey(c.fishType));
            poolBody(By_FishShotBase::NetKey(c.fishType));
        }
        auto rec = game->GetIdleFishShotGeneral();
        rec->iFishType = c.fishType;
        rec->iShotType = c.shotType;
        rec->iShotID = 77;
        game->AddFishShotGeneralInfo(rec);
        fs->Update();
        ASSERT_EQ(fs->m_fishShots.size(), 1u) << "fish " << c.fishType;
        By_FishShotBase* b = fs->m_fishShots[0];
        const std::string kind = c.kind;
        EXPECT_EQ(dynamic_cast<By_OctIceShot*>(b) != nullptr, kind == "oct") << c.fishType;
        EXPECT_EQ(dynamic_cast<By_PufferPosionShot*>(b) != nullptr, kind == "puffer") << c.fishType;
        EXPECT_EQ(dynamic_cast<By_SeahorseConShot*>(b) != nullptr, kind == "seahorse") << c.fishType;
        EXPECT_EQ(b->m_iFishType, c.fishType);
        EXPECT_EQ(b->m_iShotId, 77);
        EXPECT_EQ(b->m_parent.get(), fs->m_fishShotContain.get());
        // emplace leaves an existing entry alone and reports fresh as false, so the comparison
        // runs only when the kind has been seen before.
        if (auto [it, fresh] = firstOfKind.emplace(kind, b); !fresh) {
            EXPECT_EQ(it->second, b) << "an idle bullet is reused";
        }
        // A spent bullet goes back to the idle list of its kind.
        b->Destroy();
        b->m_status = By_FishShotBase::FishShotStatus::DESTROY;
        fs->Update();
        EXPECT_TRUE(fs->m_fishShots.empty());
        // A size of 1 after the second "oct" case also shows that no extra bullet was built beside
        // the idle one.
        EXPECT_EQ(fs->m_dicIdleFishShots[static_cast<int32_t>(b->GetFishShotType())].size(), 1u) << kind;
    }
    // A kind key without a bullet class makes nothing.
    auto rec = game->GetIdleFishShotGeneral();
    rec->iFishType = 1;
    rec->iShotType = 4;
    game->AddFishShotGeneralInfo(rec);
    fs->Update();
    EXPECT_TRUE(fs->m_fishShots.empty());
}

}  // namespace

namespace {

// Follows one hit through the whole chain: the pass marks the shot and the living fish, the next
// net update makes the net, and the following pass sends the report. The dead fish stands at the
// same spot as the live one, so a pass that did not check status would count it too.
TEST_F(ByContainers, CollisionPassOffersFishToShotsThenNets) {
    setFish(3, 4);
    auto* fish = addFish(3, 50, 1, 600, 310);
    auto* dying = addFish(3, 51, 0, 600, 310);
    dying->m_fishStatus = By_FishBase::FishStatus::DEAD_FISH_STATUS;
    poolBody("by/game/shot/prefab/shot_1", 4);
    queueShot(9, 2, 600, 300, 0);
    shots()->Update();
    game->m_collisionOperator->UtCollisionOperate();
    EXPECT_EQ(shots()->GetShot(9)->GetShotStatus(), By_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(fish->m_fishStatus, By_FishBase::FishStatus::HIT_FISH_STATUS) << "the live fish, not the dead one";
    // The burst's net is made in the next net update and reports in that frame's pass.
    nets()->Update();
    game->m_collisionOperator->UtCollisionOperate();
    ASSERT_EQ(wire.size(), 1u);
    // 0x16 is 1 << 4 | 4 | 2: one fish, seat 2.
    EXPECT_EQ(wire[0].bytes[2], 0x16);
    EXPECT_EQ(By_ShotBase::s_passObjects, nullptr) << "the pass's boxes are not left behind";
}


TEST_F(ByContainers, NetKindsByTypeTheirBodiesAndTheThroughNetsTurn) {
    engine::SceneObject* ztp = poolBody("by/game/net/prefab/net_ztp");
    // The net takes only y and w from its record and keeps the body's own x and z. Both 0.36, 0.8,
    // 0.48, 0 and the result 0.36, 0.48, 0.48, 0.64 have squares summing to 1, so normalizing
    // would not change the expected values.
    ztp->transform()->setLocalRotation(engine::Quaternion{0.36f, 0.8f, 0.48f, 0});  // unit length, as is the turned one
    struct Case {
        int32_t type;
        const char* key;
        By_NetBase::NET_STATUS afterHit;
    };
    using S = By_NetBase::NET_STATUS;
    const Case cases[] = {{0, "by/game/net/prefab/net_1", S::HAVE_COLLISION},
                          {5, "by/game/net/prefab/net_1", S::HAVE_COLLISION},
                          {1, "by/game/fishShotNet/prefab/fsn_1", S::NORMAL},
                          {6, "by/game/fishShotNet/prefab/fsn_1", S::NORMAL},
                          {7, "by/game/fishShotNet/prefab/fsn_1", S::NORMAL},
                          {9, "by/game/net/prefab/net_ztp", S::HAVE_COLLISION}};
    int32_t id = 20;
    for (const Case& c : cases) {
        auto rec = game->GetIdleNetGeneral();
        rec->iNetID = ++id;
        rec->iPos = 1;
        rec->netType = c.type;
        rec->iNetBodyType = 1;
        rec->m_fRotationY = 0.48f;
        rec->m_fRotationW = 0.64f;
        game->AddNetGeneral(rec);
        nets()->Update();
        ASSERT_FALSE(nets()->m_lisNets.empty()) << c.type;
        // New nets are appended, so the last entry is the one just made; nets from earlier cases
        // are still in the list.
        By_NetBase* net = nets()->m_lisNets.back();
        EXPECT_EQ(net->key, c.key) << c.type;
        EXPECT_EQ(net->m_iCollisionRadius, 50) << "1200 px wide";
        EXPECT_EQ(net->GetNetClassType(), c.type == 9 ? 9 : 0) << c.type;
        EXPECT_FALSE(net->CollisionObject({}));
        EXPECT_EQ(net->GetNetStatus(), c.afterHit) << c.type;
        if (c.type == 9) {
            ASSERT_EQ(net->m_netBody.get(), ztp);
            const engine::Quaternion q = ztp->transform()->localRotation();
            EXPECT_NEAR(q.x, 0.36f, 1e-5f);
            EXPECT_NEAR(q.y, 0.48f, 1e-5f);
            EXPECT_NEAR(q.z, 0.48f, 1e-5f);
            EXPECT_NEAR(q.w, 0.64f, 1e-5f);
        }
    }
    // The last net was hit after its creating update, so 60 updates are enough to end it. Types 1,
    // 6 and 7 stay NORMAL after a hit, never start the countdown, and are the three left.
    for (int i = 0; i < 61; ++i) nets()->Update();
    ASSERT_EQ(nets()->m_lisNets.size(), 3u) << "the fish attack nets stay";
    for (By_NetBase* n : nets()->m_lisNets) EXPECT_EQ(n->GetNetStatus(), S::NORMAL);
    EXPECT_TRUE(wire.empty()) << "another seat's nets";
}

// The second net is filled from the recycled record of the first while the first is still alive,
// so each net must own its fish lists; sharing them with the record would turn the first net's
// fish into 7 and 8.
TEST_F(ByContainers, HitsInConsecutiveFramesReportTheirOwnFish) {
    queueNet(40, 2, By_NetBase::NET_NORMAL, {3}, {2}, {5});
    nets()->Update();
    game->m_collisionOperator->UtCollisionOperate();
    queueNet(41, 2, By_NetBase::NET_NORMAL, {7, 8}, {0, 1}, {1, 2});  // reuses the first net's record
    nets()->Update();
    game->m_collisionOperator->UtCollisionOperate();
    ASSERT_EQ(wire.size(), 2u);
    // Reads a fish word low byte first, whatever the byte order of the machine running the test.
    auto word = [](const std::vector<uint8_t>& b, size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    };
    ASSERT_EQ(wire[0].bytes.size(), 36u);
    EXPECT_EQ(word(wire[0].bytes, 32), 50196u);
    ASSERT_EQ(wire[1].bytes.size(), 40u);
    EXPECT_EQ(wire[1].bytes[1], 41);
    EXPECT_EQ(wire[1].bytes[2], 2 << 4 | 4 | 2);
    EXPECT_EQ(word(wire[1].bytes, 32), 7u << 14 | 1u << 2);
    // Main 8, sub 1, type 2 gives 131072 + 512 + 8 = 131592. Two words after the head make the 40
    // bytes checked above.
    EXPECT_EQ(word(wire[1].bytes, 36), 8u << 14 | 1u << 9 | 2u << 2);
    EXPECT_EQ(nets()->m_lisNets[0]->m_lisFishMainId, std::vector<int32_t>{3}) << "the first net kept its own list";
}


TEST_F(ByContainers, FishThatDoNotFitTheirWordAreLeftOutOfTheReport) {
    // main ids of 18 bits, sub ids of 5, types of 7: anything wider would name another fish
    queueNet(50, 2, By_NetBase::NET_NORMAL, {3, 1 << 18, 4, 5}, {2, 0, 32, 0}, {5, 1, 1, 128});
    nets()->Update();
    game->m_collisionOperator->UtCollisionOperate();
    ASSERT_EQ(wire.size(), 1u);
    ASSERT_EQ(wire[0].bytes.size(), 36u) << "one fish word";
    EXPECT_EQ(wire[0].bytes[2], 1 << 4 | 4 | 2) << "counted after the checks";
    EXPECT_EQ(uint32_t(wire[0].bytes[32]) | uint32_t(wire[0].bytes[33]) << 8, 50196u);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "fish main id 262144 does not fit 18 bits, not sent"), 1);
}

}  // namespace
