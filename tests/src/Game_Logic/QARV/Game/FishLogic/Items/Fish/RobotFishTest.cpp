/*
 * Drives robot fish update by update through entering, normal life, leaving and death, and checks
 * their counters, batteries and the shared table state. The frame at which a robot joins decides
 * its start: refused beyond its life, hidden until its arrival has played, or entering on its own.
 * Two cases run the toll gate, which plays the arrivals of special fish and drops those that do
 * not come. Death slows the global time scale, so the tear-down sets it back to 1.
 */
#include "FishKindFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FlySnakeFish.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/NewAdd/Fish/Base/QARV_RobotFish.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using namespace fishkinds;

class RobotFishTest : public KindTest {
protected:
    void TearDown() override {
        engine::Time::setTimeScale(1);
        KindTest::TearDown();
    }
    // Adds a robot that joins with count frames of its exist frames already gone. A refused record
    // gives null, which is noted as a failure but still returned, so a test that may get null has
    // to assert before it goes on. Adding a robot also removes a living one already on the board.
    QARV_RobotFish* addRobot(int32_t mainId, int32_t count, int32_t exist = 1000) {
        auto r = record(1290, mainId, 0, exist);
        r.iNowFrameIndex = count;
        auto* robot = dynamic_cast<QARV_RobotFish*>(contain->AddFishBase(r));
        EXPECT_NE(robot, nullptr);
        return robot;
    }
    static bool on(const engine::Ref<engine::Transform>& t) { return t && t->sceneObject()->activeSelf(); }
};

TEST_F(RobotFishTest, LateJoinAfterTheShowStartsMidLife) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    EXPECT_TRUE(robot->GetRootNode()->sceneObject()->activeSelf());
    // A life of 1000 updates shared by four batteries gives 250 each.
    EXPECT_EQ(robot->m_iBatteryDuration, 250);
    EXPECT_EQ(robot->GetRootNode()->localPosition(), (engine::Vector3{0, -90.3f, 7.6f}));
    robot->Update();
    EXPECT_EQ(robot->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // The change to normal takes 260 off the join frame: 560 - 260 = 300.
    EXPECT_EQ(robot->m_fNormalUtCountNum, 300);
    robot->Update();
    EXPECT_EQ(robot->m_fNormalUtCountNum, 301);
    EXPECT_EQ(robot->m_iCurBatteryIndex, 1);
    EXPECT_FALSE(on(robot->batteryA));
    EXPECT_TRUE(on(robot->batteryB));
    // Life count 301 is past the first 250 by 51, and the battery counter stands one ahead at 52.
    // It needs 198 more updates to reach 250, so 197 leave the battery lit and the next puts it
    // out.
    EXPECT_EQ(robot->m_iBatteryCounter, 52);
    // The next battery goes out when its quarter is full.
    for (int i = 0; i < 197; ++i) robot->Update();
    EXPECT_TRUE(on(robot->batteryB));
    robot->Update();
    EXPECT_FALSE(on(robot->batteryB));
    EXPECT_EQ(robot->m_iCurBatteryIndex, 2);
}

TEST_F(RobotFishTest, EarlyJoinEntersForAHundredUpdatesAndARobotMadeAtTheStartWaits) {
    QARV_RobotFish* robot = addRobot(200001, 100);
    for (int i = 0; i < 99; ++i) robot->Update();
    EXPECT_EQ(robot->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    robot->Update();
    EXPECT_EQ(robot->m_fishStatus, FS::NORMAL_FISH_STATUS);
    // The same 260 comes off here, 100 - 260 = -160, so an early joiner begins normal life below
    // zero.
    EXPECT_EQ(robot->m_fNormalUtCountNum, -160);

    QARV_RobotFish* fresh = addRobot(200002, 5);
    EXPECT_EQ(fresh->m_fNormalUtCountNum, 0);
    EXPECT_FALSE(fresh->GetRootNode()->sceneObject()->activeSelf());
    // Three times the updates that end an early joiner's entering, to show that a fresh robot does
    // not time its own wait.
    for (int i = 0; i < 300; ++i) fresh->Update();
    EXPECT_EQ(fresh->m_fishStatus, FS::ENTER_SCREEN_STATUS);  // the boss entry performance ends it
}

TEST_F(RobotFishTest, TheArrivalEndsOnlyAFreshRobotsWait) {
    QARV_RobotFish* late = addRobot(200001, 100);
    EXPECT_FALSE(late->WaitsForShowUp());
    late->ShowUpPlayed();
    EXPECT_EQ(late->m_fishStatus, FS::ENTER_SCREEN_STATUS);  // it ends its entering on its own
    // While the robot is entering, the counter still holds the raw join frame; the 260 comes off
    // only at the change to normal.
    EXPECT_EQ(late->m_fNormalUtCountNum, 100);

    QARV_RobotFish* fresh = addRobot(200002, 5);
    ASSERT_TRUE(fresh->WaitsForShowUp());
    fresh->ShowUpPlayed();
    EXPECT_FALSE(fresh->WaitsForShowUp());
    EXPECT_EQ(fresh->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_TRUE(fresh->GetRootNode()->sceneObject()->activeSelf());
    fresh->Update();
    EXPECT_EQ(fresh->m_fNormalUtCountNum, 1);  // its life runs on from where its appearance ended
    // A second call must change nothing. If it started the life again, the counter would fall back
    // to 0.
    fresh->ShowUpPlayed();
    EXPECT_EQ(fresh->m_fNormalUtCountNum, 1);
}

// The table's special fish: the toll gate plays the fly snake's appearance
// once the snake waits on the board, and shows a robot made at the start of
// its life when its appearance's updates have passed.
TEST_F(RobotFishTest, TheTollGatePlaysTheArrivalsOfTheSpecialFishItMakes) {
    QARV_FishTollGate gate{&main, nullptr, nullptr};
    // Makes the fish the gate asks for. The record arrives const, so a copy takes the life of 1000
    // frames.
    gate.onFishRequested = [this](const QARV_FishGeneralInfo& r, QARV_FishGeneralType) {
        QARV_FishGeneralInfo copy = r;
        copy.iFreeFishExistFrames = 1000;
        if (r.iFishType != 691) {
            contain->AddFishBase(copy);
            return;
        }
        // The fixtures hold a fly snake's body under type 692 only.
        copy.iFishType = 692;
        // Built as 692, then relabelled 691 and put straight into the container's list, so that a
        // lookup by main id and type 691 finds it.
        auto snake = makeKind<QARV_FlySnakeFish>(copy);
        snake->m_iFishType = 691;
        contain->m_lisFishs.push_back(snake);
    };
    auto special = [](int32_t type, int32_t mainId) {
        QARV_SpeCreateInfo info;
        info.iFishType = type;
        info.iMainID = mainId;
        return info;
    };
    gate.AddSpeFishCreateInfo(special(691, 200001));
    gate.AddSpeFishCreateInfo(special(1290, 200002));
    // An ordinary type among the special ones; the empty pending list at the end shows that it is
    // not left awaited.
    gate.AddSpeFishCreateInfo(special(9, 200003));
    gate.Update();
    auto* snake = dynamic_cast<QARV_FlySnakeFish*>(contain->GetFishByMainIDAndType(200001, 691));
    auto* robot = dynamic_cast<QARV_RobotFish*>(contain->GetFishByMainIDAndType(200002, 1290));
    ASSERT_NE(snake, nullptr);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(snake->m_iAniStatus, 1);  // it waited on the board: its appearance plays
    // Starts at 1 because the update that made the fish counts too. After the loop the gate has
    // run kBossEnterTimes updates, and the robot is shown on the one after.
    for (int i = 1; i < QARV_RobotFish::kBossEnterTimes; ++i) gate.Update();
    EXPECT_TRUE(robot->WaitsForShowUp());
    gate.Update();
    EXPECT_FALSE(robot->WaitsForShowUp());
    EXPECT_EQ(robot->m_fishStatus, FS::NORMAL_FISH_STATUS);
    EXPECT_TRUE(gate.m_vcPendingArrival.empty());
}

TEST_F(RobotFishTest, ASpecialFishNeverMadeStopsBeingAwaited) {
    QARV_FishTollGate gate{&main, nullptr, nullptr};
    QARV_SpeCreateInfo info;
    info.iFishType = 691;
    info.iMainID = 200001;
    gate.AddSpeFishCreateInfo(info);
    // The <= gives kArrivalWaitFrames + 1 updates. The entry outlasts them all and is dropped on
    // the next.
    for (int i = 0; i <= QARV_FishTollGate::kArrivalWaitFrames; ++i) gate.Update();
    EXPECT_EQ(gate.m_vcPendingArrival.size(), 1u);
    gate.Update();
    EXPECT_TRUE(gate.m_vcPendingArrival.empty());
}

TEST_F(RobotFishTest, JoinBeyondItsLifeIsRefused) {
    // A non-zero status beforehand makes the reset to 0 visible. The join frame 1001 is one past
    // the life of 1000.
    main.table.m_iSpecialBossStatus = 3;
    auto r = record(1290, 200001, 0, 1000);
    r.iNowFrameIndex = 1001;
    contain->AddFishBase(r);
    EXPECT_TRUE(contain->m_lisFishs.empty());
    EXPECT_EQ(main.table.m_iSpecialBossStatus, 0);
}

TEST_F(RobotFishTest, ANewRobotRemovesALivingOneButNotADeadOne) {
    QARV_RobotFish* first = addRobot(200001, 560);
    QARV_RobotFish* second = addRobot(200002, 560);
    EXPECT_EQ(first->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_EQ(second->m_fishStatus, FS::ENTER_SCREEN_STATUS);
    second->Dead(true, int64_t{0}, 0);
    QARV_RobotFish* third = addRobot(200003, 560);
    // A dead robot is left to finish its death, so it and the new one are on the board together.
    EXPECT_EQ(second->m_fishStatus, FS::DEAD_FISH_STATUS);
    EXPECT_EQ(third->m_fishStatus, FS::ENTER_SCREEN_STATUS);
}

TEST_F(RobotFishTest, LeavingHidesAtOnceAndRecyclesOnThe99thUpdate) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    robot->Update();
    // Non-zero, so that the reset to 0 at recycling can be seen.
    main.table.m_iSpecialBossStatus = 2;
    robot->HandleOutBoard();
    EXPECT_EQ(robot->m_fishStatus, FS::FISH_OUT_BOARD_STATUS);
    EXPECT_FALSE(robot->GetRootNode()->sceneObject()->activeSelf());
    EXPECT_FALSE(on(robot->batteryD));
    for (int i = 0; i < 98; ++i) robot->Update();
    EXPECT_EQ(robot->m_fishStatus, FS::FISH_OUT_BOARD_STATUS);
    robot->Update();
    EXPECT_EQ(robot->m_fishStatus, FS::FISH_DESTROY_STATUS);
    EXPECT_TRUE(robot->m_bIsRecycle);
    EXPECT_EQ(main.table.m_iSpecialBossStatus, 0);
}

TEST_F(RobotFishTest, NoStandbyInTheLastTwoHundredUpdates) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    robot->Update();
    // The next update makes this 801, which leaves 1000 - 801 = 199, just inside the last 200. The
    // change time of 1 makes that same update the one that would pick a new clip.
    robot->m_fNormalUtCountNum = 800;
    robot->m_iChangeTime = 1;
    robot->Update();  // 199 updates of life left
    EXPECT_TRUE(robot->m_bWaitForLeave);
    EXPECT_EQ(curClip(*robot), "swim0");
    // Adding this robot removes the first one, so the checks on the first have to come before it.
    // At count 301 this one has 699 updates left, so standby is allowed.
    QARV_RobotFish* early = addRobot(200002, 560);
    early->Update();
    early->m_iChangeTime = 1;
    early->Update();
    EXPECT_FALSE(early->m_bWaitForLeave);
    EXPECT_EQ(curClip(*early), "standby0");
    EXPECT_GE(early->m_iChangeTime, 100);
    EXPECT_LE(early->m_iChangeTime, 140);
    // With the two bounds above, the next change time can only be 100, 120 or 140.
    EXPECT_EQ(early->m_iChangeTime % 20, 0);
}

TEST_F(RobotFishTest, EveryThreeHundredthHitRerollsTheHitSound) {
    engine::Random::initState(11);
    QARV_RobotFish* robot = addRobot(200001, 560);
    // Zero lies outside the rolled range of 1 to 99, so a value still at 0 after 299 hits proves
    // that no roll took place.
    robot->m_iRateHitMusicRand = 0;
    for (int i = 0; i < 299; ++i) robot->HandleHit();
    EXPECT_EQ(robot->m_iRateHitMusicRand, 0);
    robot->HandleHit();
    EXPECT_EQ(robot->m_iHitCounter, 0);
    EXPECT_GE(robot->m_iRateHitMusicRand, 1);
    EXPECT_LE(robot->m_iRateHitMusicRand, 99);
}

TEST_F(RobotFishTest, DeathSlowsTheGameThenHidesAndGoes) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    robot->Update();
    robot->Dead(true, int64_t{0}, 0);
    EXPECT_EQ(robot->m_fishStatus, FS::DEAD_FISH_STATUS);
    EXPECT_EQ(QARV_FishBase::m_iTotalDeadTimes[1290], 20 + 190);
    std::vector<float> scales;
    int hiddenAt = -1, n = 0;
    // The limit of 400 ends the loop if the status does not change; the expected death takes 210
    // updates.
    while (robot->m_fishStatus == FS::DEAD_FISH_STATUS && n < 400) {
        host.step(0.05);
        robot->Update();
        ++n;
        scales.push_back(engine::Time::timeScale());
        // Keeps only the first update at which the root is hidden, and checks the root for null
        // before reading it.
        if (hiddenAt < 0 && robot->GetRootNode() && !robot->GetRootNode()->sceneObject()->activeSelf()) hiddenAt = n;
    }
    EXPECT_FLOAT_EQ(scales[9], 1);    // dead update 10 sees counter 9
    // 9 frames in 0.45 s are 20 a second, and 6 / 20 = 0.3. An index is one less than its dead
    // update, so the slow stretch runs from update 11 (index 10) to update 50 (index 49).
    EXPECT_NEAR(scales[10], 0.3f, 1e-4);  // 6 / (9 / 0.45 s)
    EXPECT_NEAR(scales[49], 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(scales[50], 1);
    EXPECT_EQ(hiddenAt, 124);
    EXPECT_EQ(n, 210);
    EXPECT_EQ(robot->m_fishStatus, FS::FISH_DESTROY_STATUS);
}

TEST_F(RobotFishTest, ClearingTheTableMidDeathRestoresTheTimeScale) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    robot->Update();
    robot->Dead(true, int64_t{0}, 0);
    // Twenty updates end inside the slow stretch of updates 11 to 50, so there is a slowed scale
    // to restore.
    for (int i = 0; i < 20; ++i) {
        host.step(0.05);
        robot->Update();
    }
    ASSERT_LT(engine::Time::timeScale(), 1);
    // The robot pointer must not be used after this.
    contain.reset();  // the table's tear-down destroys the live fish
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RobotFishTest, AutoFirePointsMapByIndex) {
    QARV_RobotFish* robot = addRobot(200001, 560);
    // The index is not the point's number: 0 gives point 2, 1 gives point 0 and 2 gives point 1.
    // Other indexes give null here, while GetFish3DPosition falls back to point 2, as 7 shows
    // below.
    EXPECT_EQ(robot->GetAutoFirePos(0), robot->m_pAutoFirePos2.get());
    EXPECT_EQ(robot->GetAutoFirePos(1), robot->m_pAutoFirePos0.get());
    EXPECT_EQ(robot->GetRealyAutoFirePos(2), robot->m_pAutoFirePos1.get());
    EXPECT_EQ(robot->GetAutoFirePos(3), nullptr);
    EXPECT_EQ(robot->GetFish3DPosition(7), robot->m_pAutoFirePos2->transform()->position());
}

}  // namespace
