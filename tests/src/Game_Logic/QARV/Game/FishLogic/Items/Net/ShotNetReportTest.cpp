/*
 * Checks what nets and freeze shots send over the wire and how long a net stays on the table. A
 * test queues a net record, runs frames with contain->Next(), then reads the sent messages by
 * type: 6 for a net, 85 for a freeze shot. Seat 2 is the own seat; the nets of seat 1 are shown
 * without a report. The last test calls the id packing directly, without a table.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_FishAttckNet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Net/QARV_VirtualNet.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_SpareShotKinds.h"
#include "TableWire.h"

namespace {

using namespace tablewire;

class ShotNetReportTest : public WireTable {};

TEST_F(ShotNetReportTest, ANetWithoutFishStillReportsWithSeatPlusFour) {
    queueNet(9, 2);
    contain->Next();
    auto got = ofType(6, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], netHead(9, 2 + 4));
}

TEST_F(ShotNetReportTest, OneCaughtFishAtSeatTwo) {
    queueNet(17, 2, {{1, 2, 3}});
    contain->Next();
    auto got = ofType(6, 1);
    ASSERT_EQ(got.size(), 1u);
    // 22 is seat 2 plus 4 plus 16 for the one fish. The record that follows holds the packed ids
    // low byte first, then eight zero bytes, 16 in all.
    Bytes want = netHead(17, 22);
    // 2^46 + 2^37 + 3 x 2^18 = 0x0000_4020_000C_0000
    const Bytes fish = {0x00, 0x00, 0x0C, 0x00, 0x20, 0x40, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
    want.insert(want.end(), fish.begin(), fish.end());
    EXPECT_EQ(got[0], want);
}

TEST_F(ShotNetReportTest, AFailedShotsNetSendsNothingAndLeavesTheList) {
    // Entry 9 matches the queued net: it holds the report back and is used up, while 4 stays
    // because no net 4 has come.
    self->m_lisFailShot = {4, 9};
    queueNet(9, 2, {{5, 0, 7}});
    contain->Next();
    EXPECT_EQ(self->m_lisFailShot, std::vector<int32_t>{4});
    queueNet(10, 2);
    contain->Next();
    auto got = ofType(6, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][1], 10);  // only the next shot's net
    EXPECT_EQ(contain->m_netContain->Nets().size(), 2u);  // both still shown
}

// Guards against a net that keeps reading its pooled record. The record is refilled with fish 200
// before the collision pass runs, so net 1 reports fish 100 only if it holds its own lists.
TEST_F(ShotNetReportTest, BurstsInConsecutiveFramesReportTheirOwnFish) {
    queueNet(1, 2, {{100, 1, 5}});
    contain->m_netContain->Update();  // the first net is made, its record pooled
    // A shot bursting in this frame's collision pass takes that record again.
    auto again = contain->GetIdleNetGeneral();
    EXPECT_TRUE(again->lisFishMainId.empty());
    again->iNetID = 2;
    again->iPos = 2;
    again->lisFishMainId = {200};
    again->lisFishSubId = {2};
    again->lisFishType = {6};
    contain->AddNetGeneral(again);
    contain->m_collisionOperator->UtCollisionOperate();
    contain->Next();
    auto got = ofType(6, 2);
    ASSERT_EQ(got.size(), 2u);
    Bytes first = netHead(1, 2 + 4 + 16), second = netHead(2, 2 + 4 + 16);
    appendFish(first, (uint64_t(100) << 46) | (uint64_t(1) << 36) | (uint64_t(5) << 18));
    appendFish(second, (uint64_t(200) << 46) | (uint64_t(2) << 36) | (uint64_t(6) << 18));
    EXPECT_EQ(got[0], first);
    EXPECT_EQ(got[1], second);
}

TEST_F(ShotNetReportTest, AnotherSeatsNetIsOnlyShownAndGoneAfterSixtyFrames) {
    queueNet(3, 1, {{1, 1, 1}});
    contain->Next();
    ASSERT_EQ(contain->m_netContain->Nets().size(), 1u);
    QARV_NetBase* net = contain->m_netContain->Nets()[0];
    EXPECT_EQ(net->GetNetStatus(), QARV_NetStatus::HAVE_COLLISION);
    // The first Next above and these 59 make 60 frames with the net still listed; the 61st removes
    // it.
    for (int i = 0; i < 59; ++i) contain->Next();
    EXPECT_EQ(contain->m_netContain->Nets().size(), 1u);
    contain->Next();
    EXPECT_TRUE(contain->m_netContain->Nets().empty());
    // The pointer is read after the net left the list, so a removed net has to stay allocated.
    EXPECT_EQ(net->GetNetStatus(), QARV_NetStatus::DESTROY);
    EXPECT_EQ(countOfType(6), 0u);
}

TEST_F(ShotNetReportTest, AnOwnNetReportsOnceAndStaysSixtyFrames) {
    queueNet(5, 2);
    for (int i = 0; i < 60; ++i) contain->Next();
    EXPECT_EQ(contain->m_netContain->Nets().size(), 1u);
    contain->Next();
    EXPECT_TRUE(contain->m_netContain->Nets().empty());
    EXPECT_EQ(ofType(6, 1).size(), 1u);
    // Counted after 61 frames, so a net that reported on each frame it is shown would fail here.
    EXPECT_EQ(countOfType(6), 1u);
}

TEST_F(ShotNetReportTest, VirtualAndFishAttackNetsAreShownSixtyFramesAndPooledByKind) {
    queueNet(-1, 1, {}, QARV_NetClassType::NET_VIRTUAL);
    // Seat 2 is the own seat, so it is the net's kind and not its seat that keeps this one from
    // reporting.
    queueNet(-1, 2, {}, QARV_NetClassType::NET_ICE);
    contain->Next();
    ASSERT_EQ(contain->m_netContain->Nets().size(), 2u);
    EXPECT_NE(dynamic_cast<QARV_VirtualNet*>(contain->m_netContain->Nets()[0]), nullptr);
    EXPECT_NE(dynamic_cast<QARV_FishAttckNet*>(contain->m_netContain->Nets()[1]), nullptr);
    for (int i = 0; i < 60; ++i) contain->Next();
    EXPECT_TRUE(contain->m_netContain->Nets().empty());
    EXPECT_EQ(contain->m_netContain->IdleCount(QARV_NetClassType::NET_ICE), 1u);
    EXPECT_EQ(countOfType(6), 0u);
}

TEST_F(ShotNetReportTest, TheNetBodyIsPlacedAndTurnedForTheFarSide) {
    engine::SceneObject* b = engine::SceneObject::create("net_body");
    // The key ends in the body type, which is how iNetBodyType 4 below leads to this body; it must
    // be pooled before the net is made.
    contain->ReturnGameObject("torvekby1/game/net/prefab/net_4", b, true);
    auto r = contain->GetIdleNetGeneral();
    r->iNetID = 1;
    r->iPos = 2;
    r->iNetBodyType = 4;
    r->position = {3, 4, 5};
    r->isNeedRotate = true;
    contain->AddNetGeneral(r);
    contain->Next();
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->localPosition(), (engine::Vector3{3, 4, 5}));
    EXPECT_NEAR(b->transform()->localEulerAngles().y, 180, 1e-3);
    for (int i = 0; i < 60; ++i) contain->Next();
    EXPECT_FALSE(b->activeSelf());  // back in the pool, hidden
    EXPECT_TRUE(contain->HasPooledObject("torvekby1/game/net/prefab/net_4"));
}

TEST_F(ShotNetReportTest, AFreezeShotReportsEveryFishOnceHalfWayThroughItsSlots) {
    QARV_FreezeShotBase freeze(contain->m_shotContain.get());
    QARV_ShotGeneralInfo info;
    info.iShotID = 33;
    info.iPos = 2;
    info.uiExtraData = 0x00000101;  // two non-zero groups: two slots
    freeze.SetShotInfo(info, nullptr);
    ASSERT_EQ(freeze.m_explosion.size(), 2u);
    tablefakes::Journal j;
    // The fake takes type, main id and sub id in that order: a is main 1, sub 2, type 3, as in the
    // first packed record below.
    tablefakes::FakeFish a(&j, 3, 1, 2), b(&j, 4, 5, 0);
    const std::vector<QARV_IBumped*> fish{&a, &b};
    self->m_iCurExistsShot = 3;
    freeze.Move(0.02f);  // the first slot
    EXPECT_FALSE(freeze.CollisionObject(fish));
    for (int i = 0; i < 6; ++i) freeze.Move(0.02f);  // 150 ms later: the second
    EXPECT_EQ(freeze.m_iExplosionIndex, 2);
    EXPECT_FALSE(freeze.CollisionObject(fish));
    // The repeated call must not send again or count the shot down twice: one message, and 3 falls
    // to 2.
    EXPECT_FALSE(freeze.CollisionObject(fish));
    auto got = ofType(85, 1);
    ASSERT_EQ(got.size(), 1u);
    Bytes want{85, 33, 2, 2};
    appendFish(want, (uint64_t(1) << 46) | (uint64_t(2) << 36) | (uint64_t(3) << 18));
    appendFish(want, (uint64_t(5) << 46) | (uint64_t(4) << 18));
    // The 4-byte head is followed by 8-aligned records as the layout writes them end to end.
    EXPECT_EQ(got[0], want);
    EXPECT_EQ(countOfType(85), 1u);
    EXPECT_EQ(self->m_iCurExistsShot, 2);
    freeze.Move(0.02f);  // past the last slot
    EXPECT_EQ(freeze.GetShotStatus(), QARV_ShotStatus::SOON_DESTROY);
}

TEST(NetPacking, IdsAreCutToTheirBitsAndLogged) {
    testsupport::LogCapture log;
    struct Case {
        int32_t main, sub, type;
        uint64_t want;
        bool logged;
    };
    // The main id takes 18 bits from bit 46, the sub id 10 bits from 36, the type 18 bits from 18,
    // and the low 18 bits stay zero. Each id is cut to its width, so an overflow cannot spill into
    // its neighbour: sub 1024 is 2^10 and becomes 0 with main still 5, and type -1 becomes
    // 0x3FFFF.
    const Case cases[] = {
        {1, 2, 3, (uint64_t(1) << 46) + (uint64_t(1) << 37) + 3 * (uint64_t(1) << 18), false},
        {0x3FFFF, 0x3FF, 0x3FFFF, ~uint64_t(0) << 18, false},
        {5, 1024, 7, (uint64_t(5) << 46) | (uint64_t(7) << 18), true},  // a sub id past 10 bits
        {5, 1, -1, (uint64_t(5) << 46) | (uint64_t(1) << 36) | (uint64_t(0x3FFFF) << 18), true},
        {1 << 18, 0, 3, uint64_t(3) << 18, true},
    };
    for (const Case& c : cases) {
        const int before = log.count(engine::log::Level::Error, "fish id out of range");
        EXPECT_EQ(QARV_NetBase::PackFishInfo(c.main, c.sub, c.type), c.want) << c.main << "," << c.sub << "," << c.type;
        EXPECT_EQ(log.count(engine::log::Level::Error, "fish id out of range") - before, c.logged ? 1 : 0);
    }
}

}  // namespace
