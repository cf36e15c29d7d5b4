// The first fishing game's seat: shot ids, bet bounds, skill checks, the
// requests' bytes and the own seat's skill count-down.
#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Global/By_UserInfo.h"

namespace bytest {
namespace {

using Bytes = XConvert::Bytes;

// Gives each test an own player on seat 1, the seat that appears in the expected request bytes and
// log lines. The room type is global, so it is put back to 1 after every test.
class ByPlayerNode : public ByTableTest {
protected:
    void SetUp() override {
        By_FishConfig::setIRoomType(1);
        self = seatSelf(1);
    }
    void TearDown() override { By_FishConfig::setIRoomType(1); }
    std::shared_ptr<By_PlayerNode> self;
};

TEST_F(ByPlayerNode, ShotIdsRunOneTo249AndWrap) {
    By_PlayerNode node;
    // Reset sets the counter back, so the next id is 1 and not 18.
    node.m_iNowShotMainID = 17;
    node.Reset();
    EXPECT_EQ(node.GetShotMainID(), 1);
    node.m_iNowShotMainID = 248;
    EXPECT_EQ(node.GetShotMainID(), 249);
    // After 249 the count starts again at 1; neither 0 nor 250 is handed out.
    EXPECT_EQ(node.GetShotMainID(), 1);
}

TEST_F(ByPlayerNode, HighestBetIndexFollowsTheRoomType) {
    struct Case { int32_t maxBet, roomMax, roomType, expected; };
    // In room type 1 the seat's own limit of 3 counts, while type 4 gives the room's 5 even to a
    // seat limited to 3. In types 2 and 3 a seat limit of 8 does not go past the room's 5.
    for (const Case& c : {Case{8, 5, 2, 5}, Case{8, 5, 3, 5}, Case{3, 5, 1, 3}, Case{3, 5, 4, 5}}) {
        SCOPED_TRACE(c.roomType);
        By_FishConfig::setIRoomType(c.roomType);
        By_FishParam::g_iMaxBetIndex = c.roomMax;
        self->maxBetIndex = c.maxBet;
        EXPECT_EQ(self->GetMaxBetIndex(), c.expected);
    }
}

TEST_F(ByPlayerNode, NextAndPreviousBetWrapAtTheRoomBounds) {
    setBets({10, 20, 50, 100});
    // Only indices 1 to 3 are open, that is 20, 50 and 100. The 10 at index 0 must not turn up
    // when the choice wraps.
    By_FishParam::g_iMinBetIndex = 1;
    By_FishParam::g_iMaxBetIndex = 3;
    self->maxBetIndex = 3;
    self->curBetIndex = 3;
    EXPECT_EQ(self->NextBetValue(), 20);
    self->curBetIndex = 1;
    EXPECT_EQ(self->PrevBetValue(), 100);
    // Gives 50, the bet after index 1, which also shows that the PrevBetValue call above returned
    // a value without moving curBetIndex.
    EXPECT_EQ(self->NextBetValue(), 50);
}

TEST_F(ByPlayerNode, NearestAffordableBetCountsDownFromTheCurrent) {
    setBets({10, 20, 50, 100});
    self->curBetIndex = 3;
    self->iMy = 60;
    // With 60 coins the current 100 is too much and the next lower bet, 50 at index 2, fits. With
    // 5 coins no bet fits, and the current index 3 comes back unchanged.
    EXPECT_EQ(self->GetNearestCDBetIndex(), 2);
    self->iMy = 5;
    EXPECT_EQ(self->GetNearestCDBetIndex(), 3);
}

// JudgeUseSkill returns 0 when the skill may be used and otherwise a number for the reason. Each
// case breaks one condition and sets all three inputs anew, so nothing carries over from the case
// before.
TEST_F(ByPlayerNode, SkillCheckReasons) {
    constexpr int32_t kFreeze = 101, kProp = 501;
    setSkill(kFreeze, 10, kProp);
    By_UserInfo::AddProp(kProp, 1);
    self->iMy = 100;
    const int64_t now = engine::WallClock::unixMs();
    struct Case { const char* what; int32_t skill; int64_t lastUse; int32_t special; int64_t coins; int32_t expected; };
    // The cooling time is 10 s and its end is inclusive: 9000 ms after the last use is refused
    // with 6, exactly 10000 ms is allowed. A last use of 0 counts as never used.
    for (const Case& c : {Case{"cooling, 9 s of 10", kFreeze, now - 9000, 0, 100, 6},
                          Case{"cooled after 10 s", kFreeze, now - 10000, 0, 100, 0},
                          Case{"never used", kFreeze, 0, 0, 100, 0},
                          Case{"through-shot gun", kFreeze, 0, 1, 100, 9},
                          Case{"no profile row", 104, 0, 0, 100, 3},
                          Case{"no coins", kFreeze, 0, 0, 0, 4}}) {
        SCOPED_TRACE(c.what);
        self->skillLastTime[c.skill] = c.lastUse;
        self->iSpecialType = c.special;
        self->iMy = c.coins;
        int32_t cost = 0;
        EXPECT_EQ(self->JudgeUseSkill(c.skill, cost), c.expected);
    }
    // Takes away the only prop. The last case left no cooling time and no special gun, and the
    // coins are restored below, so the missing prop alone causes reason 2.
    By_UserInfo::AddProp(kProp, -1);
    int32_t cost = 0;
    self->iMy = 100;
    EXPECT_EQ(self->JudgeUseSkill(kFreeze, cost), 2);
    EXPECT_EQ(cost, 2);
}

TEST_F(ByPlayerNode, RequestsCarryTheSeatInTheirPackedFields) {
    By_FishParam::g_iMaxBetIndex = 5;
    setBets({10, 20, 50, 100, 200});
    self->curWeaponId = 3;
    self->maxBetIndex = 3;
    self->ChangeBetReq(50);
    self->UseSkillReq(101, 2);
    self->UnlockBet();
    self->FroceAccountReq();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].type, 9);
    // The second byte holds the seat in its top two bits and the bet index below: (1 << 6) | 2 is
    // 0x42, since 50 is at index 2.
    EXPECT_EQ(sent[0].bytes, (Bytes{0x09, 0x42, 0x03, 0x00, 0x03, 0x00, 0x00, 0x00}));
    // 0x65 is skill 101 and 0x02 the second argument; 0x40 is seat 1 in the top two bits again.
    EXPECT_EQ(sent[1].bytes, (Bytes{0x0C, 0x40, 0x65, 0x02, 0x00, 0x00, 0x00, 0x00}));
    // The last byte, 4, is one above the seat's maxBetIndex of 3.
    EXPECT_EQ(sent[2].bytes, (Bytes{0x78, 0x40, 0x01, 0x04}));
    EXPECT_EQ(sent[3].bytes, (Bytes{0x41, 0x01}));
    // Unlike the highest bet, the current bet moves as soon as the request goes out.
    EXPECT_EQ(self->curBetIndex, 2);
    EXPECT_EQ(self->maxBetIndex, 3);  // changes only with the server's answer
}

TEST_F(ByPlayerNode, GunAndBetChangesWaitForRunningSkillsAndThroughShots) {
    setBets({10, 20});
    // The two blocks are tried one at a time: running rage frames stop the gun change, then a
    // through shot in flight stops the bet change. Nothing may have been sent until both are gone.
    self->rageRemainFrame = 3;
    self->ChangeGunReq(4);
    self->rageRemainFrame = 0;
    self->bThrough = true;
    self->ChangeBetReq(20);
    EXPECT_TRUE(sent.empty());
    self->bThrough = false;
    self->ChangeGunReq(4);
    self->ChangeGunReq(5);  // the first is still pending
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(self->m_bAlreadyChangeBetReq);
}

TEST_F(ByPlayerNode, LockEndingDuringMultipleShotSendsStatusThenReleaseInOneFrame) {
    startTable();
    By_FishBase fish(nullptr);
    // One frame is left on the lock and five on the multiple shot, so a single Update ends the
    // first while the second goes on.
    self->lockRemainFrame = 1;
    self->multiRemainFrame = 5;
    self->multiType = 2;
    self->lockedFish = {&fish, &fish, nullptr};
    self->skillLastTime[102] = 123;
    table()->Update();
    ASSERT_EQ(sent.size(), 2u);
    // The status message comes first and names skill 102 (0x66) for seat 1; the release follows in
    // the same Update.
    EXPECT_EQ(sent[0].bytes, (Bytes{0x4D, 0x01, 0x66, 0x00}));
    EXPECT_EQ(sent[1].bytes, (Bytes{0x46, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Back to 0, the value that the skill check treats as never used.
    EXPECT_EQ(self->skillLastTime[102], 0);
    // The targets are moved to lastLockedFish before they are cleared, so the multiple shot still
    // has something to aim at when UseLastTarget is called.
    EXPECT_EQ(self->lastLockedFish[0], &fish);
    EXPECT_EQ(self->lockedFish[0], nullptr);
    EXPECT_EQ(log.count("guns.RemoveGunStatus 1 6"), 1);
    EXPECT_EQ(log.count("guns.UseLastTarget 1 true"), 1);
    EXPECT_EQ(log.count("effects.ShowLock 1 2 none"), 1);
    EXPECT_EQ(self->multiRemainFrame, 4);
    table()->Update();
    EXPECT_EQ(sent.size(), 2u);  // nothing more until the multiple shot ends
}

TEST_F(ByPlayerNode, OtherSeatsDoNotCountDown) {
    By_PlayerNode other;
    other.cTableNumExtra = 2;
    other.rageRemainFrame = 1;
    // Update is called directly on a seat that is not the own one, and even a last remaining frame
    // stays as it is.
    other.Update();
    EXPECT_EQ(other.rageRemainFrame, 1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(ByPlayerNode, RageEndsWithItsOwnStatusUnlessTheWindWeapon) {
    startTable();
    self->rageRemainFrame = 1;
    // The gun status removed at the end is the one kept in rageType, here 10. The message names
    // skill 106 (0x6A).
    self->rageType = 10;
    table()->Update();
    EXPECT_EQ(sent.at(0).bytes, (Bytes{0x4D, 0x01, 0x6A, 0x00}));
    EXPECT_EQ(log.count("guns.RemoveGunStatus 1 10"), 1);
    self->curWeaponId = 5;
    self->rageRemainFrame = 1;
    table()->Update();
    // The count is still 1, so the second rage ended with weapon 5 without removing the status.
    EXPECT_EQ(log.count("guns.RemoveGunStatus 1 10"), 1);
}

// Splits the fields in two groups: coins, seat, special gun and auto fire survive a reset, while
// bet index, skill times, level and the waiting gun index return to their starting values.
TEST_F(ByPlayerNode, ResetKeepsCoinsSeatAndSpecialGun) {
    self->iMy = 500;
    self->iSpecialType = 1;
    self->m_bAutoFire = true;
    self->curBetIndex = 4;
    self->skillLastTime[101] = 9;
    self->m_iNowLevel = 7;
    self->Reset();
    EXPECT_EQ(self->iMy, 500);
    EXPECT_EQ(self->cTableNumExtra, 1);
    EXPECT_EQ(self->iSpecialType, 1);
    EXPECT_TRUE(self->m_bAutoFire);
    EXPECT_EQ(self->curBetIndex, 0);
    EXPECT_TRUE(self->skillLastTime.empty());
    EXPECT_EQ(self->m_iNowLevel, 1);
    EXPECT_EQ(self->waitForLockGunIndex, -1);
}

TEST_F(ByPlayerNode, OwnNetCoinsAreOverdueAfterFiveSeconds) {
    By_TableItem t;
    t.AddNetExplosionGold(7, 0);  // below 1: ignored
    EXPECT_TRUE(t.m_lisMyselfNetGold.empty());
    t.AddNetExplosionGold(7, 30);
    t.AddNetExplosionGold(8, 10);
    // Taking off the full 10 removes the entry for net 8, so it can no longer become overdue.
    t.ReduceNetExplosionGold(8, 10);
    EXPECT_EQ(t.m_lisMyselfNetGold.count(8), 0u);
    // The limit is exact: at 4.999 s nothing is overdue, and at 5.000 s net 7 moves from the
    // waiting list to the repair list.
    engine::WallClock::advance(4.999);
    t.CheckNetExplosionGold();
    EXPECT_TRUE(t.m_lisReadyRepairNet.empty());
    engine::WallClock::advance(0.001);
    t.CheckNetExplosionGold();
    EXPECT_EQ(t.m_lisReadyRepairNet, std::vector<int32_t>{7});
    EXPECT_TRUE(t.m_lisMyselfNetGold.empty());
}

TEST_F(ByPlayerNode, SitDownMakesTheSeatTheOwnOne) {
    EXPECT_TRUE(self->IsSelf());
    By_PlayerNode other;
    other.cTableNumExtra = 3;
    EXPECT_FALSE(other.IsSelf());
    // A player without a VIP level has a rage factor of 1, and level 5 raises it to 3.
    EXPECT_EQ(other.rageTimes(), 1);
    other.m_iVipLev = 5;
    EXPECT_EQ(other.rageTimes(), 3);
}

}  // namespace
}  // namespace bytest
