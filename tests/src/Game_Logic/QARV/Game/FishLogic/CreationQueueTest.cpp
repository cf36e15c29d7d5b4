/*
 * Checks a queue that hands out record objects, holds the filled ones in order until they are
 * fetched, and takes used ones back for reuse. A record goes from GetIdle to Add, then Get, then
 * Return. Adding depends on a global game state, so the fixture sets it to running before each
 * test and back to 0 afterwards.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationQueue.h"

#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_CreationRecords.h"
#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"

namespace {

class CreationQueueTest : public ::testing::Test {
protected:
    CreationQueueTest() { FishBehaviour::SetFishGameState(FishBehaviour::kRunning); }
    ~CreationQueueTest() override { FishBehaviour::SetFishGameState(0); }
};

TEST_F(CreationQueueTest, PendingRecordsComeOutOldestFirst) {
    QARV_CreationQueue<QARV_ShotGeneralInfo> q;
    auto a = q.GetIdle();
    auto b = q.GetIdle();
    EXPECT_TRUE(q.Add(a));
    EXPECT_TRUE(q.Add(b));
    EXPECT_EQ(q.Get(), a);
    EXPECT_EQ(q.Get(), b);
    EXPECT_EQ(q.Get(), nullptr);
}

// The reset happens when a record is handed out again: the shot id returns to 0, while the body
// type 5 is kept.
TEST_F(CreationQueueTest, IdleRecordsAreReusedAndReset) {
    QARV_CreationQueue<QARV_ShotGeneralInfo> q;
    auto a = q.GetIdle();
    EXPECT_EQ(a->iVirtualPos, -1);  // even a new record is reset
    a->iShotID = 9;
    a->iShotBodyType = 5;
    q.Return(a);
    auto again = q.GetIdle();
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->iShotID, 0);
    EXPECT_EQ(again->iShotBodyType, 5);
    // The returned record is already out again, so this call has to supply a different one.
    EXPECT_NE(q.GetIdle(), a);
}

TEST_F(CreationQueueTest, StoppedGameAddsNothingAndKeepsWhatIsQueued) {
    QARV_CreationQueue<QARV_NetGeneralInfo> q;
    auto a = q.GetIdle();
    ASSERT_TRUE(q.Add(a));
    FishBehaviour::SetFishGameState(2);
    auto b = q.GetIdle();  // idle records are still handed out
    EXPECT_NE(b, nullptr);
    EXPECT_FALSE(q.Add(b));
    EXPECT_EQ(q.PendingCount(), 1u);
    FishBehaviour::SetFishGameState(FishBehaviour::kRunning);
    EXPECT_EQ(q.Get(), a);
}

// Cleared records are let go, not moved to the idle list. The last line shows that null is refused
// even while the game is running.
TEST_F(CreationQueueTest, ClearDropsPendingRecords) {
    QARV_CreationQueue<QARV_SupportGeneralInfo> q;  // a kind without reset
    q.Add(q.GetIdle());
    q.Add(q.GetIdle());
    q.Clear();
    EXPECT_EQ(q.Get(), nullptr);
    EXPECT_EQ(q.IdleCount(), 0u);
    EXPECT_FALSE(q.Add(nullptr));
}

}  // namespace
