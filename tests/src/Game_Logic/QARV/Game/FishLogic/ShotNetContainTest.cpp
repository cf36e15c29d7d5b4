/*
 * Drives one table's contain object with fake shots, nets and fish shots that write their calls
 * into a shared journal, then checks that journal and the sizes of the live lists and idle pools.
 * Tests queue filled records, and Next() turns them into live objects, steps the live ones and
 * moves finished ones to the pools. A live object can therefore be looked up after a Next(), not
 * straight after queueing. Journal counts add up until a test clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_CollisionOperator.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "GameStartUp.h"
#include "TableFakes.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace tablefakes;

// The containers of one table against recording shots, nets and fish shots.
class ShotNetContainTest : public ::testing::Test {
protected:
    void SetUp() override {
        QARV_GlobalData::iFishGameState = 1;
        qarvtest::useGameStartUp();
        // The factory gives the container away and keeps a plain pointer for the tests. It also
        // captures this, so TearDown has to empty s_services before the fixture goes.
        QARV_GameContain::s_services.makeFishContain = [this](QARV_GameContain& c) {
            auto f = std::make_unique<FakeFishContain>(&journal, &c);
            fish = f.get();
            return f;
        };
        // Kinds and factory are set before create(), so the table is built from fakes. The three
        // container pointers below are borrowed from contain.
        registerFakeKinds(&journal, &made);
        contain = QARV_GameContain::create(&main, nullptr);
        shots = contain->m_shotContain.get();
        nets = contain->m_netContain.get();
        fishShots = contain->m_fishShotContain.get();
    }
    void TearDown() override {
        QARV_GameContain::s_services = {};
        QARV_GlobalData::Reset();
        resetKinds();
    }
    // Fills an idle record and queues it; the shot itself appears at the next Next(). The body
    // type is set even when it is the default, because a reused record can still carry an old one.
    // The record is returned so a test can recognise it later.
    std::shared_ptr<QARV_ShotGeneralInfo> queueShot(int32_t id, int32_t seat,
                                                    QARV_ShotSkillType skill = QARV_ShotSkillType::SHOT_SKILL_NONE,
                                                    int32_t body = 0) {
        auto r = contain->GetIdleShotGeneral();
        r->iShotID = id;
        r->iPos = seat;
        r->shotSkillType = skill;
        r->iShotBodyType = body;
        contain->AddShotGeneral(r);
        return r;
    }
    void queueNet(int32_t id, QARV_NetClassType type) {
        auto r = contain->GetIdleNetGeneral();
        r->iNetID = id;
        r->netType = type;
        contain->AddNetGeneral(r);
    }
    // Indexes the live list without a range check. Positions move up when earlier shots leave, and
    // the cast holds while the fake kinds are registered.
    FakeShot* shot(size_t i) { return static_cast<FakeShot*>(shots->Shots()[i]); }
    // Matches whole entries, never a part of one.
    int count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

    engine::EngineHost host;
    Journal journal;
    // Goes up when a fake is built, not when one is taken from a pool, which is how reuse is told
    // from creation.
    int made = 0;
    FakeMainLogic main;
    FakeFishContain* fish = nullptr;
    QARV_GameContain* contain = nullptr;
    QARV_ShotContain* shots = nullptr;
    QARV_NetContain* nets = nullptr;
    QARV_FishShotContain* fishShots = nullptr;
};

TEST_F(ShotNetContainTest, AShotRunsInTheFrameItIsQueuedForANetInTheNext) {
    queueShot(1, 0);
    queueNet(2, QARV_NetClassType::NET_NORMAL);
    contain->Next();
    EXPECT_EQ(count("shot1.UtShot"), 1);
    EXPECT_EQ(count("net2.UtNet"), 0);
    // New nets join after the nets have been stepped, hence a first UtNet one frame later than the
    // first UtShot.
    contain->Next();
    EXPECT_EQ(count("net2.UtNet"), 1);
}

TEST_F(ShotNetContainTest, FinishedShotsAreRecycledAndNotCounted) {
    for (int32_t id = 1; id <= 4; ++id) queueShot(id, id == 4 ? 7 : 1, QARV_ShotSkillType::SHOT_SKILL_CG_SHOT, 3);
    contain->Next();
    EXPECT_EQ(main.table.m_playerShotNumArr[1], 3);  // seat 7 lies outside 0..3
    shot(0)->finishOnNextFrame = true;
    shot(1)->finishOnNextFrame = true;  // two in a row: neither is skipped
    // Kept now, because shot 3 takes index 0 once the first two have left.
    FakeShot* first = shot(0);
    journal.clear();
    contain->Next();
    for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(count("shot" + std::to_string(id) + ".UtShot"), 1) << id;
    EXPECT_EQ(shots->Shots().size(), 2u);
    // The pool key is the body type times 1000 plus the skill number: 2 + 3 * 1000 = 2003. Body
    // type 4 gives 4002 and so an empty pool.
    EXPECT_EQ(shots->IdleCount(2 + 3 * 1000), 2u);
    // Seat 1 had shots 1 to 3 and keeps shot 3.
    EXPECT_EQ(main.table.m_playerShotNumArr[1], 1);
    // The next record of the same skill and body takes the oldest idle shot.
    const int before = made;
    queueShot(9, 2, QARV_ShotSkillType::SHOT_SKILL_CG_SHOT, 3);
    contain->Next();
    EXPECT_EQ(made, before);
    EXPECT_EQ(shots->Shots().back(), first);
    EXPECT_EQ(first->m_iShotID, 9);
    // Another body type is another pool.
    queueShot(10, 2, QARV_ShotSkillType::SHOT_SKILL_CG_SHOT, 4);
    contain->Next();
    EXPECT_EQ(made, before + 1);
}

TEST_F(ShotNetContainTest, WithoutATableItemShotsAreNeitherSteppedNorRecycled) {
    queueShot(1, 0);
    main.hasTable = false;
    contain->Next();
    // The record still became a shot; the step that would run it was left out.
    EXPECT_EQ(shots->Shots().size(), 1u);
    EXPECT_EQ(count("shot1.UtShot"), 0);
}

TEST_F(ShotNetContainTest, ExplosionAndRemoval) {
    queueShot(1, 0);
    queueShot(2, 0);
    queueShot(3, 1);
    queueShot(4, 0);
    contain->Next();
    shot(1)->locked = true;
    journal.clear();
    shots->Explosion(2, 0);  // locked: only marked
    shots->Explosion(1, 0);
    shots->Explosion(1, 1);  // no such shot at that seat
    EXPECT_EQ(journal, Journal{"shot1.Explosion"});
    EXPECT_TRUE(shot(1)->m_bDestoryInServer);
    shot(3)->m_iShotStatus = QARV_ShotStatus::DESTROY;
    journal.clear();
    // Takes a seat, not a shot id: shot 3 at seat 1 stays, and the exploded shot 1 still gets its
    // Destroy.
    shots->RemoveShot(0);
    const Journal want = {"shot1.Destroy", "shot2.Destroy"};  // shot 4 had finished already
    EXPECT_EQ(journal, want);
    EXPECT_EQ(shots->Shots().size(), 4u);  // they leave the list in the next frame
    contain->Next();
    EXPECT_EQ(shots->Shots().size(), 1u);
}

TEST_F(ShotNetContainTest, DrawnFrameMovesEveryShotInOrder) {
    queueShot(1, 0);
    queueShot(2, 0);
    contain->Next();
    journal.clear();
    shots->MonoUpdate(0.25f);
    const Journal want = {"shot1.UtDeltaShot(0.250000)", "shot2.UtDeltaShot(0.250000)"};
    EXPECT_EQ(journal, want);
}

TEST_F(ShotNetContainTest, RecycledRecordsKeepTheirUnresetFields) {
    auto r = queueShot(1, 0, QARV_ShotSkillType::SHOT_SKILL_NONE, 6);
    r->iLockedMainId = 300;
    contain->Next();
    auto again = contain->GetIdleShotGeneral();
    ASSERT_EQ(again, r);
    // Reuse clears the id but leaves these two, so a caller must set whatever it relies on.
    EXPECT_EQ(again->iShotBodyType, 6);
    EXPECT_EQ(again->iLockedMainId, 300);
    EXPECT_EQ(again->iShotID, 0);
}

TEST_F(ShotNetContainTest, NetPoolIsPrefilledAndTheFortyFirstVirtualNetIsNew) {
    nets->Init();
    EXPECT_EQ(nets->IdleCount(QARV_NetClassType::NET_NORMAL), 30u);
    EXPECT_EQ(nets->IdleCount(QARV_NetClassType::NET_VIRTUAL), 40u);
    // Read after Init(), so the prefilled nets are not counted: 41 records use up the 40 idle nets
    // and build one more.
    const int before = made;
    for (int32_t i = 0; i < 41; ++i) queueNet(-1, QARV_NetClassType::NET_VIRTUAL);
    contain->Next();
    EXPECT_EQ(nets->Nets().size(), 41u);
    EXPECT_EQ(made, before + 1);
    EXPECT_EQ(nets->IdleCount(QARV_NetClassType::NET_VIRTUAL), 0u);
    // Finished nets go back under their class type.
    for (QARV_NetBase* n : nets->Nets()) static_cast<FakeNet*>(n)->finishOnNextFrame = true;
    contain->Next();
    EXPECT_EQ(nets->Nets().size(), 0u);
    // The extra net is kept too, so the pool has grown from 40 to 41.
    EXPECT_EQ(nets->IdleCount(QARV_NetClassType::NET_VIRTUAL), 41u);
}

TEST_F(ShotNetContainTest, RecordsWithoutAClassAreLoggedAndTheirRecordsReturned) {
    testsupport::LogCapture logs;
    resetKinds();  // only the plain net and the plain fish shot are built in
    auto s = queueShot(1, 0, QARV_ShotSkillType::SHOT_SKILL_LASER);
    queueNet(2, QARV_NetClassType::NET_ELECTRIC);
    queueNet(3, QARV_NetClassType::NET_NORMAL);
    auto fs = contain->GetIdleFishShotGeneral();
    fs->iShotType = QARV_FishShotClassType::FISH_OCT_THREE_SHOT;
    contain->AddFishShotGeneralInfo(fs);
    contain->Next();
    EXPECT_EQ(logs.count(engine::log::Level::Error, "QARV_ShotLaser"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "no net class for type 3"), 1);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "no fish-shot class for type 1"), 1);
    EXPECT_TRUE(shots->Shots().empty());
    // The electric net queued before it failed, yet the plain one was still made.
    EXPECT_EQ(nets->Nets().size(), 1u);
    EXPECT_TRUE(fishShots->FishShots().empty());
    // A record that made no object still returns to the idle ones; otherwise each failure would
    // use one up.
    EXPECT_EQ(contain->GetIdleShotGeneral(), s);
    EXPECT_EQ(contain->GetIdleFishShotGeneral(), fs);
}

TEST_F(ShotNetContainTest, FishShotsStepBeforeNewOnesAndPoolByType) {
    auto queue = [&](int32_t id, QARV_FishShotClassType type) {
        auto r = contain->GetIdleFishShotGeneral();
        r->iShotID = id;
        r->iShotType = type;
        contain->AddFishShotGeneralInfo(r);
    };
    queue(1, QARV_FishShotClassType::FISH_OCT_FROZE_SHOT);
    contain->Next();
    EXPECT_EQ(count("fishshot1.Update"), 0);
    static_cast<FakeFishShot*>(fishShots->FishShots()[0])->finishOnNextFrame = true;
    contain->Next();
    EXPECT_EQ(count("fishshot1.Update"), 1);
    EXPECT_EQ(fishShots->IdleCount(QARV_FishShotClassType::FISH_OCT_FROZE_SHOT), 1u);
    queue(2, QARV_FishShotClassType::FISH_OCT_FROZE_SHOT);
    contain->Next();
    EXPECT_EQ(fishShots->IdleCount(QARV_FishShotClassType::FISH_OCT_FROZE_SHOT), 0u);
}

TEST_F(ShotNetContainTest, CollisionPassHandsEveryShotThenEveryNetTheFishList) {
    FakeFish a(&journal, 1, 1), b(&journal, 2, 2);
    fish->fishs = {&a, &b};
    queueShot(1, 0);
    queueShot(2, 0);
    queueNet(3, QARV_NetClassType::NET_NORMAL);
    contain->Next();
    journal.clear();
    contain->m_collisionOperator->UtCollisionOperate();
    // The number in an entry is the length of the fish list handed over, here the two fakes.
    const Journal want = {"shot1.CollisionObject(2)", "shot2.CollisionObject(2)", "net3.CollisionObject(2)"};
    EXPECT_EQ(journal, want);
    fish->hasList = false;  // no fish list: an empty one is handed out
    journal.clear();
    contain->m_collisionOperator->UtCollisionOperate();
    EXPECT_EQ(journal.front(), "shot1.CollisionObject(0)");
}

}  // namespace
