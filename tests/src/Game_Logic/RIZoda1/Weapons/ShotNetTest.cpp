/*
 * Runs shots and nets through the table's containers without a real game loop. A test queues a
 * record in the game container, and the next Update of the shot or net container turns it into a
 * live object. A shot that bursts queues a net record in turn, which a test either drains to
 * inspect or lets the net container pick up. Because objects appear and disappear during Update,
 * the number and order of Update calls is part of what these tests check.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_NetBase.h"
#include "Game_Logic/RIZoda1/Weapons/RiZoda1_ShotKinds.h"
#include "engine/core/Time.h"

namespace {

using namespace rzweap;
using C = RiZoda1_ShotClassType;
using N = RiZoda1_NetClassType;

class RiZoda1Shots : public WeaponTable {
public:
    // A shot record of that class, seat and id, queued for the next frame.
    void queueShot(int32_t id, int32_t seat, C type = C::SHOT_NORMAL, engine::Vector3 at = {600, 360, 0},
                   float angle = 0, uint32_t extra = 0) {
        // The record comes from an idle pool, so the fields the tests rely on are written here
        // instead of being left to whatever the record held before.
        auto r = contain->GetIdleShotGeneral();
        r->iShotID = id;
        r->iPos = seat;
        r->shotType = type;
        r->position = at;
        r->fAngle = angle;
        r->iVirtualPos = 1;
        r->iShotLevel = id;  // the level tells shots apart in the ring
        r->iBetValue = 100;
        r->uiExtraData = extra;
        r->cBetMultiply = 2;
        contain->AddShotGeneral(r);
    }
    // Queues the shot and runs one whole frame, so every shot already live takes a step too; tests
    // that count steps must allow for that. The match needs both id and seat, and the result is
    // null when the shot was dropped. The pointer is borrowed from m_listShots, and the object
    // behind it can go to the idle pool and come back as another shot.
    RiZoda1_ShotBase* made(int32_t id, int32_t seat, C type = C::SHOT_NORMAL, engine::Vector3 at = {600, 360, 0},
                           float angle = 0, uint32_t extra = 0) {
        queueShot(id, seat, type, at, angle, extra);
        sc->Update();
        for (auto& s : sc->m_listShots)
            if (s->GetShotID() == id && s->GetPlayPos() == seat) return s.get();
        return nullptr;
    }
    // Drains the queue, so each call counts the nets made since the previous one. The record is
    // copied into lastNet before it goes back to the pool; with nothing queued, lastNet keeps its
    // earlier contents.
    int nets() {
        int n = 0;
        while (auto r = contain->GetNetGeneral()) {
            ++n;
            lastNet = *r;
            contain->ReturnNetGeneral(r);
        }
        return n;
    }
    RiZoda1_NetGeneralInfo lastNet;
};

TEST_F(RiZoda1Shots, EachClassGetsItsKindOfShotNetAndNoneForElectricNets) {
    // The last entry is a value outside the named classes: it must fall back to a trail shot
    // instead of giving null.
    const std::vector<std::pair<C, const char*>> shots = {
        {C::SHOT_NORMAL, "trail"}, {C::SHOT_ICE, "spe"},   {C::SHOT_FREEZE, "freeze"},  {C::SHOT_ELECTRIC, "spe"},
        {C::SHOT_VAMPIRE, "spe"},  {C::SHOT_SUPER, "super"}, {C::SHOT_POISON, "trail"}, {C::SHOT_DIZZY, "trail"},
        {C::SHOT_PENETRATE, "trail"}, {C::SHOT_THROUGH, "through"}, {C(42), "trail"}};
    for (auto [type, kind] : shots) {
        auto s = RiZoda1_ShotContain::MakeShot(type, sc);
        // The first cast that succeeds names the kind, so a class that derives from another in
        // this chain has to be tested before its base.
        const std::string k = dynamic_cast<RiZoda1_FreezeShotBase*>(s.get())    ? "freeze"
                              : dynamic_cast<RiZoda1_SuperShotBase*>(s.get())   ? "super"
                              : dynamic_cast<RiZoda1_ThroughShotBase*>(s.get()) ? "through"
                              : dynamic_cast<RiZoda1_SpeShotBase*>(s.get())     ? "spe"
                              : dynamic_cast<RiZoda1_ShotWithTrail*>(s.get())   ? "trail"
                                                                                : "?";
        EXPECT_EQ(k, kind) << int(type);
    }
    const std::vector<std::pair<N, const char*>> netKinds = {
        {N::NET_NORMAL, "plain"}, {N::NET_SUPER, "plain"},    {N::NET_ICE, "attack"},   {N::NET_POISON, "attack"},
        {N::NET_DIZZY, "attack"}, {N::NET_VIRTUAL, "virtual"}, {N::NET_THROUGH, "through"},
        {N::NET_ELECTRIC, "none"}, {N::NET_VAMPIRE, "none"}};
    for (auto [type, kind] : netKinds) {
        auto n = RiZoda1_NetContain::MakeNet(type, nc);
        // Null is tested first because MakeNet gives no object for the electric and vampire
        // classes. "plain" means a net that matched none of the three special kinds.
        const std::string k = !n                                            ? "none"
                              : dynamic_cast<RiZoda1_FishAttckNet*>(n.get())   ? "attack"
                              : dynamic_cast<RiZoda1_VirtualNet*>(n.get())     ? "virtual"
                              : dynamic_cast<RiZoda1_ThroughNetBase*>(n.get()) ? "through"
                                                                               : "plain";
        EXPECT_EQ(k, kind) << int(type);
    }
    // Init fills the idle pools ahead of use, with a different number for each class.
    nc->Init();
    EXPECT_EQ(nc->m_dicIdles[N::NET_NORMAL].size(), 30u);
    EXPECT_EQ(nc->m_dicIdles[N::NET_VIRTUAL].size(), 40u);
    // A record whose class makes no net must still be consumed; left in the queue, it would come
    // round again on later frames.
    auto r = contain->GetIdleNetGeneral();
    r->netType = N::NET_ELECTRIC;
    contain->AddNetGeneral(r);
    nc->Update();
    EXPECT_TRUE(nc->m_lisNets.empty());
    EXPECT_EQ(contain->GetNetGeneral(), nullptr);  // the record went back to the idle pool
}

TEST_F(RiZoda1Shots, ABurstBeforeTheShotIsMadeStopsThatShotOnce) {
    queueShot(12, 3);
    // The burst arrives while the shot is still a queued record, so it is kept as a mark that
    // Update checks when it comes to make the shot.
    sc->Explosion(12, 3);
    sc->Update();
    EXPECT_TRUE(sc->m_listShots.empty());
    // The key is the id followed by the seat: 12 and 3 give "123".
    EXPECT_FALSE(sc->m_dicShoutNotGeneralShot["123"]);
    // The same id and seat can be made again, which shows that the dropped shot used up the mark.
    EXPECT_TRUE(made(12, 3));
}

TEST_F(RiZoda1Shots, AStaleBurstMarkExpiresInsteadOfDroppingALaterShot) {
    sc->Explosion(7, 2);  // the shot was never made here
    // Nothing matches the mark, so it has to age out. If it stayed, a later shot given id 7 at
    // seat 2 would be dropped by mistake.
    for (int i = 0; i < RiZoda1_ShotContain::kMarkLifeFrames; ++i) sc->Update();
    EXPECT_EQ(log.count("burst mark 72 expired"), 1);
    EXPECT_TRUE(made(7, 2));
}

TEST_F(RiZoda1Shots, ShotsStepInTheirFrameAndRemovedSeatsCountNothingNextFrame) {
    RiZoda1_ShotBase* own = made(1, kOwnSeat);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_insuranceTime, 399);  // made and stepped in the same frame
    made(2, kOtherSeat);
    made(3, kOtherSeat);
    // The array is indexed by seat: one shot for seat 1 and two for seat 2.
    EXPECT_EQ(table().m_playerShotNumArr, (std::array<int32_t, 4>{0, 1, 2, 0}));
    // RemoveShot marks the shots but leaves them in the list. The next Update moves them to the
    // idle pool and counts the seats again, which is why the size is still 3 here and 1 a frame
    // later.
    sc->RemoveShot(kOtherSeat);
    EXPECT_EQ(sc->m_listShots.size(), 3u);
    sc->Update();
    EXPECT_EQ(sc->m_listShots.size(), 1u);
    EXPECT_EQ(table().m_playerShotNumArr, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(sc->m_dicIdleShots[C::SHOT_NORMAL].size(), 2u);
    // An idle shot is reused by the next of its class.
    RiZoda1_ShotBase* reused = made(4, kOtherSeat);
    EXPECT_EQ(sc->m_dicIdleShots[C::SHOT_NORMAL].size(), 1u);
    ASSERT_TRUE(reused);
    // Seat and id must both match: id 5 is not on the table, so shot 4 stays as it is.
    sc->RemoveShot2(kOtherSeat, 5);
    EXPECT_EQ(reused->GetShotStatus(), RiZoda1_ShotStatus::NORMAL);
    sc->RemoveShot2(kOtherSeat, 4);
    EXPECT_EQ(reused->GetShotStatus(), RiZoda1_ShotStatus::DESTROY);
}

TEST_F(RiZoda1Shots, TheLevelBookKeepsTheLast21Shots) {
    // 22 entries go into a book of 21, so id 1 is pushed out and id 2 becomes the oldest. Looking
    // up an id that is gone gives level 0.
    for (int i = 1; i <= 22; ++i) sc->AddShotInfoBak({i, i * 10});
    ASSERT_EQ(sc->m_lisShotsBak.size(), 21u);
    EXPECT_EQ(sc->m_lisShotsBak.front().m_iShotID, 2);
    EXPECT_EQ(sc->GetShotLevlByID(1), 0);
    // Adding to the full book pushes out id 2, while the first entry for id 5 stays. The lookup
    // finds that one, with level 5 * 10 = 50, before the newer 999.
    sc->AddShotInfoBak({5, 999});
    EXPECT_EQ(sc->GetShotLevlByID(5), 50);  // the older entry
}

TEST_F(RiZoda1Shots, AnOwnShotBurstsEmptyAfter400FramesAndAnotherSeatsEndsAfter200) {
    RiZoda1_ShotBase* own = made(1, kOwnSeat);
    RiZoda1_ShotBase* theirs = made(2, kOtherSeat);
    // The frame inside made() was step one, so 199 more make 200. The shot is still normal after
    // that step and ends on the next.
    for (int f = 0; f < 199; ++f) sc->Update();  // theirs has taken 200 steps
    EXPECT_EQ(theirs->GetShotStatus(), RiZoda1_ShotStatus::NORMAL);
    sc->Update();
    EXPECT_EQ(theirs->GetShotStatus(), RiZoda1_ShotStatus::DESTROY);
    // A shot from another seat ends without a net. Draining here also means that the net counted
    // below can come from the own shot alone.
    EXPECT_EQ(nets(), 0);
    // The own shot is one step ahead because it also stepped in the frame that made the other: 2 +
    // 199 + 1 + 198 = 400.
    for (int f = 0; f < 198; ++f) sc->Update();  // the own one has taken 400
    EXPECT_EQ(own->GetShotStatus(), RiZoda1_ShotStatus::NORMAL);
    sc->Update();
    EXPECT_EQ(own->GetShotStatus(), RiZoda1_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(nets(), 1);
    // The net has no fish, yet it still carries the shot's id and bet multiple.
    EXPECT_TRUE(lastNet.lisFishMainId.empty());
    EXPECT_EQ(lastNet.iNetID, 1);
    EXPECT_EQ(lastNet.cBetMultiply, 2);
}

TEST_F(RiZoda1Shots, AShotBouncesOffTheBoardEdgeAndDropsItsLock) {
    const float w = float(RiZoda1_FishParam::w_Screen());
    // An angle of 90 points along +x, so the shot sits 0.01 short of the right edge and faces it.
    RiZoda1_ShotBase* s = made(1, kOwnSeat, C::SHOT_NORMAL, {w - 0.01f, 100, 0}, 90);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->direction.x, 1, 1e-5);
    s->lockedFish = addFish(7, 1000);
    // The bounce belongs to the collision step and needs no fish in the list. The lock must go as
    // well, or homing would steer the shot back towards the edge.
    s->CollisionObject({});
    EXPECT_NEAR(s->direction.x, -1, 1e-5);
    EXPECT_FALSE(s->lockedFish);
}

TEST_F(RiZoda1Shots, AHomingShotDropsItsLockWithinFivePixels) {
    RiZoda1_ShotBase* s = made(1, kOwnSeat, C::SHOT_NORMAL, {600, 360, 0});
    RiZoda1_FishBase* fish = addFish(7, 1000);
    // The fish is straight to the right, so homing has to replace the direction given by the
    // firing angle of 0 with +x.
    fish->m_pFishBodyInfo->transform()->setPosition({700, 360, 0});
    s->lockedFish = fish;
    s->UtPosition();
    EXPECT_TRUE(s->lockedFish);
    EXPECT_NEAR(s->direction.x, 1, 1e-5);
    // The offset is taken from where the shot is now, after the move above, so that the gap is
    // just under five.
    fish->m_pFishBodyInfo->transform()->setPosition(s->GetCurPosition() + engine::Vector3{4.9f, 0, 0});
    s->UtPosition();
    EXPECT_FALSE(s->lockedFish);
    // A fish that is no longer normal is let go at once.
    s->lockedFish = fish;
    fish->m_fishStatus = RiZoda1_FishBase::FishStatus::DEAD_FISH_STATUS;
    s->UtPosition();
    EXPECT_FALSE(s->lockedFish);
}

TEST_F(RiZoda1Shots, ALockedShotBurstsOnItsFishOnlyWithinTheLockRadius) {
    // The lock radius scales with the screen, so the distances below are built from it and not
    // from fixed pixels.
    const float radius = 60 * RiZoda1_FishParam::screenRatio().x;
    RiZoda1_ShotBase* s = made(1, kOwnSeat, C::SHOT_NORMAL, {600, 360, 0});
    RiZoda1_FishBase* fish = addFish(7, 1000);
    RiZoda1_FishBase* near = addFish(8, 1001);
    near->m_lisCollisionPoint = {{590, 350}, {610, 350}, {610, 370}, {590, 370}};  // overlaps the shot
    // Exactly at the radius is still a miss; one pixel closer, further down, is a hit.
    fish->m_pFishBodyInfo->transform()->setPosition({600 + radius, 360, 0});
    // The lock is held in two places, in the player's entry for seat 1 and on the shot itself, and
    // the test sets both.
    self->lockedFish[1] = fish;
    s->lockedFish = fish;
    std::vector<RiZoda1_IBumped*> all{near, fish};
    EXPECT_FALSE(s->CollisionObject(all));  // the lock keeps the outline test from running
    EXPECT_EQ(s->GetShotStatus(), RiZoda1_ShotStatus::NORMAL);
    fish->m_pFishBodyInfo->transform()->setPosition({600 + radius - 1, 360, 0});
    EXPECT_TRUE(s->CollisionObject(all));
    EXPECT_EQ(s->GetShotStatus(), RiZoda1_ShotStatus::SOON_DESTROY);
    ASSERT_EQ(nets(), 1);
    EXPECT_EQ(lastNet.lisFishMainId, (std::vector<int32_t>{1000}));
    // Unlocked, the first fish whose outline overlaps is hit.
    RiZoda1_ShotBase* t = made(2, kOwnSeat, C::SHOT_NORMAL, {600, 360, 0});
    // With the seat's lock cleared the outline test runs, and the box from 590 to 610 by 350 to
    // 370 encloses the shot at 600, 360.
    self->lockedFish[1] = {};
    EXPECT_TRUE(t->CollisionObject(all));
    ASSERT_EQ(nets(), 1);
    EXPECT_EQ(lastNet.lisFishMainId, (std::vector<int32_t>{1001}));
    // Another seat's shot never collides.
    RiZoda1_ShotBase* u = made(3, kOtherSeat, C::SHOT_NORMAL, {600, 360, 0});
    EXPECT_FALSE(u->CollisionObject(all));
}

TEST_F(RiZoda1Shots, ASuperShotBurstsInItsFirstCollisionStep) {
    RiZoda1_ShotBase* s = made(1, kOwnSeat, C::SHOT_SUPER);
    ASSERT_TRUE(s);
    // An empty fish list is enough: this class bursts without touching anything.
    EXPECT_TRUE(s->CollisionObject({}));
    EXPECT_EQ(s->GetShotStatus(), RiZoda1_ShotStatus::SOON_DESTROY);
    EXPECT_EQ(s->m_curDestroyTime, 40);
    EXPECT_EQ(nets(), 1);
    EXPECT_EQ(lastNet.netType, N::NET_SUPER);
}

TEST_F(RiZoda1Shots, AThroughShotMakesOneNetPerGapUnlessTheFishIsWorthIt) {
    // Static storage lets the lambda below read the clock without a capture.
    static int64_t now = 0;
    RiZoda1_ShotBase::s_localTicks = [] { return now; };
    RiZoda1_GlobalData::m_iThroughNetGapTicks = 1000;
    RiZoda1_GlobalData::m_iThroughNetGapFishGold = 50;
    RiZoda1_ShotBase* s = made(1, kOwnSeat, C::SHOT_THROUGH);
    RiZoda1_FishBase* cheap = addFish(7, 1000, 10);
    RiZoda1_FishBase* rich = addFish(8, 1001, 50);
    struct Step {
        int64_t at;
        RiZoda1_FishBase* fish;
        int nets;
    };
    // The net at 5000 starts the gap, so 5500 is too early, and a null fish makes none. The fish
    // worth 50 meets the limit of 50 and gets a net at 5700 in spite of the gap, which also
    // restarts it: 6699 is 999 ticks later and makes none, 6700 is 1000 later and does.
    for (const Step& step : {Step{5000, cheap, 1}, Step{5500, cheap, 0}, Step{5600, nullptr, 0}, Step{5700, rich, 1},
                             Step{6699, cheap, 0}, Step{6700, cheap, 1}}) {
        now = step.at;
        s->Explosion(step.fish);
        EXPECT_EQ(nets(), step.nets) << step.at;
    }
    // Explosion makes nets but does not end this class of shot, which flies on.
    EXPECT_EQ(s->GetShotStatus(), RiZoda1_ShotStatus::NORMAL);
    EXPECT_EQ(lastNet.netType, N::NET_THROUGH);
    // The clock is a static shared by all shots, so it is put back before another test runs.
    RiZoda1_ShotBase::s_localTicks = nullptr;
}

TEST_F(RiZoda1Shots, FreezeSlotsComeFromTheNonZeroNibblesAtMostThree) {
    RiZoda1_ShotBase* none = made(1, kOwnSeat, C::SHOT_FREEZE, {}, 0, 0);
    auto* f0 = dynamic_cast<RiZoda1_FreezeShotBase*>(none);
    ASSERT_TRUE(f0);
    EXPECT_TRUE(f0->m_explosion.empty());
    // Without slots there is nothing to play, so the first move already bursts the shot.
    f0->UtPosition();
    EXPECT_EQ(f0->GetShotStatus(), RiZoda1_ShotStatus::SOON_DESTROY);
    // Five non-zero nibbles, cut to three slots. In 0x0F00F0 below just two nibbles are non-zero,
    // and their place does not matter.
    auto* f5 = dynamic_cast<RiZoda1_FreezeShotBase*>(made(2, kOwnSeat, C::SHOT_FREEZE, {}, 0, 0x11111));
    ASSERT_TRUE(f5);
    EXPECT_EQ(f5->m_explosion.size(), 3u);
    auto* f2 = dynamic_cast<RiZoda1_FreezeShotBase*>(made(3, kOwnSeat, C::SHOT_FREEZE, {}, 0, 0x0F00F0));
    EXPECT_EQ(f2->m_explosion.size(), 2u);
    // The slots advance on the first, seventh and thirteenth move.
    std::vector<int> advances;
    for (int step = 1; step <= 14; ++step) {
        const int before = f5->m_iExplosionIndex;
        f5->UtPosition();
        if (f5->m_iExplosionIndex != before) advances.push_back(step);
    }
    EXPECT_EQ(advances, (std::vector<int>{1, 7, 13}));
}

// Message 85 once the slots pass half way: every fish on the board.
TEST_F(RiZoda1Shots, AnOwnFreezeShotReportsEveryFishOnce) {
    connect();
    RiZoda1_FishBase* a = addFish(7, 1000);
    RiZoda1_FishBase* b = addFish(9, 2000);
    b->m_iSubID = 2;
    // Set to 1 so that the drop to 0 shows the shot being taken off the player's count.
    self->m_iCurExistsShot = 1;
    auto* f = dynamic_cast<RiZoda1_FreezeShotBase*>(made(21, kOwnSeat, C::SHOT_FREEZE, {}, 0, 0x111));
    ASSERT_TRUE(f);
    std::vector<RiZoda1_IBumped*> all{a, b};
    f->UtPosition();
    EXPECT_FALSE(f->CollisionObject(all));  // slot 1 of 3: not yet
    // Six more moves make seven, which brings the slots to 2 of 3 and past the half.
    for (int i = 0; i < 6; ++i) f->UtPosition();
    EXPECT_FALSE(f->CollisionObject(all));
    // The repeated call must not send a second message; exactly one frame is expected below.
    EXPECT_FALSE(f->CollisionObject(all));
    EXPECT_EQ(self->m_iCurExistsShot, 0);
    auto sent = received(85, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = {85, 21, 1, 2};
    // Each fish takes eight bytes: main id << 14 with sub id << 9 in one word, then the type. The
    // sub id has bits 9 to 13, so a value of 32 or more would run into the main id.
    put<uint32_t>(want, 1000u << 14);
    put<int32_t>(want, 7);
    put<uint32_t>(want, (2000u << 14) | (2u << 9));
    put<int32_t>(want, 9);
    EXPECT_EQ(sent[0], want);
}

// Message 6: seat | 4 | count << 4, the bet multiple in cUnused0, then one
// entry per fish; a net whose shot failed sends nothing but still shows.
TEST_F(RiZoda1Shots, AnOwnNetReportsItsCatchOnceAndAFailedShotsNetStaysQuiet) {
    connect();
    auto r = contain->GetIdleNetGeneral();
    r->iNetID = 17;
    r->iPos = kOwnSeat;
    r->netType = N::NET_NORMAL;
    r->cBetMultiply = 2;
    r->lisFishMainId = {1000};
    r->lisFishSubId = {3};
    r->lisFishType = {7};
    contain->AddNetGeneral(r);
    nc->Update();
    ASSERT_EQ(nc->m_lisNets.size(), 1u);
    RiZoda1_NetBase* net = nc->m_lisNets[0].get();
    EXPECT_EQ(net->m_iCollisionUt, 0);
    // The first collision step reports and returns true; the second returns false, so the catch is
    // not sent twice.
    EXPECT_TRUE(net->CollisionObject({}));
    EXPECT_FALSE(net->CollisionObject({}));
    auto sent = received(6, 1);
    ASSERT_EQ(sent.size(), 1u);
    // 0x15 is seat 1, the flag 4 and one fish: 1 | 4 | 1 << 4.
    Bytes want = {6, 17, 0x15, 0};
    // Zeros pad the message to 29 bytes, which puts the multiple at offset 29. Two more zeros
    // follow, so the fish entries begin at offset 32.
    want.resize(29, 0);
    want.push_back(2);
    want.insert(want.end(), {0, 0});
    put<uint32_t>(want, (1000u << 14) | (3u << 9));
    put<int32_t>(want, 7);
    EXPECT_EQ(sent[0], want);

    auto q = contain->GetIdleNetGeneral();
    q->iNetID = 18;
    q->iPos = kOwnSeat;
    q->netType = N::NET_NORMAL;
    contain->AddNetGeneral(q);
    // The net carries its shot's id, so listing 18 here silences this net. The entry is used up
    // when the net reaches its collision step.
    self->m_lisFailShot = {18};
    nc->Update();
    RiZoda1_NetBase* quiet = nc->m_lisNets.back().get();
    EXPECT_TRUE(quiet->CollisionObject({}));
    EXPECT_TRUE(self->m_lisFailShot.empty());
    // 59 steps leave the net showing, and the 60th ends it.
    for (int i = 1; i < 60; ++i) quiet->UtNet();
    EXPECT_EQ(quiet->GetNetStatus(), RiZoda1_NetBase::NET_STATUS::HAVE_COLLISION);
    quiet->UtNet();
    EXPECT_EQ(quiet->GetNetStatus(), RiZoda1_NetBase::NET_STATUS::DESTROY);
    // The condition never holds, so this waits the full 100 ms to give an unwanted frame time to
    // arrive. The one frame counted is the first net's.
    localop::waitFor([&] { return false; }, localop::Ms(100));
    EXPECT_EQ(server.framesOfType(6).size(), 1u);
}

TEST_F(RiZoda1Shots, ANetTakesItsFirstStepTheFrameAfterItIsMade) {
    auto r = contain->GetIdleNetGeneral();
    r->netType = N::NET_VIRTUAL;
    r->iPos = kOtherSeat;
    contain->AddNetGeneral(r);
    nc->Update();
    ASSERT_EQ(nc->m_lisNets.size(), 1u);
    RiZoda1_NetBase* net = nc->m_lisNets[0].get();
    // A virtual net starts in the showing state, with no collision step to wait for.
    EXPECT_EQ(net->GetNetStatus(), RiZoda1_NetBase::NET_STATUS::HAVE_COLLISION);
    EXPECT_EQ(net->m_iCollisionUt, 0);
    nc->Update();
    EXPECT_EQ(net->m_iCollisionUt, 1);
    // The 60th step ends the net, and the same Update moves it to the idle pool. Init was not
    // called in this test, so that pool holds this one net.
    for (int i = 2; i <= 60; ++i) nc->Update();
    EXPECT_TRUE(nc->m_lisNets.empty());
    EXPECT_EQ(nc->m_dicIdles[N::NET_VIRTUAL].size(), 1u);
    // Another seat's plain net turns to showing at its collision step without a report.
    auto p = contain->GetIdleNetGeneral();
    p->netType = N::NET_NORMAL;
    p->iPos = kOtherSeat;
    contain->AddNetGeneral(p);
    nc->Update();
    EXPECT_FALSE(nc->m_lisNets[0]->CollisionObject({}));
    EXPECT_EQ(nc->m_lisNets[0]->GetNetStatus(), RiZoda1_NetBase::NET_STATUS::HAVE_COLLISION);
}

}  // namespace
