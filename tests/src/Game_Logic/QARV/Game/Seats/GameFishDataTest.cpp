// The logic fish data: status notices decoded, speed factors, pauses, the
// count-down and the freeze flag.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/QARV_GameFishData.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace {

// A status notice: seconds (or minutes with bit 7) and the packed extras.
QARV_FishStatusAppearNoticeDef notice(uint32_t mainId, uint8_t subId, int32_t status, uint8_t time, int32_t fast = 0,
                                      int32_t slow = 0, bool stop = false) {
    QARV_FishStatusAppearNoticeDef n;
    n.iMainID = mainId;
    n.cSubID = subId;
    n.cContinuedTime = time;
    // The status sits from bit 25, the stop flag in bit 24, the slow factor in bits 21 to 23 and
    // the fast factor in bits 18 to 20. A factor above 7 would spill into its neighbour. Bit 17 is
    // set in every notice, which is why the decoded bImmuneBullet is expected to be true.
    n.iExtraData = uint32_t(status) << 25 | uint32_t(stop) << 24 | uint32_t(slow) << 21 | uint32_t(fast) << 18 | 1u << 17;
    return n;
}

class QarvGameFishData : public ::testing::Test {
protected:
    // The flag is static and outlives the data object, so a freeze in one test would otherwise
    // show in the next.
    void TearDown() override { QARV_GameFishData::isShowBingDongBg = false; }
    QARV_GameFishData data;
};

TEST_F(QarvGameFishData, NoticesDecodeTheirTimeAndFlags) {
    const auto minutes = QARV_GameFishData::ResolveLogicStatus(notice(7, 1, 5, 0x85, 2, 3, true));
    // Bit 7 of 0x85 selects minutes and the rest is 5: 5 * 60 seconds at 20 updates each make
    // 6000. Without the bit, 0x05 is 5 seconds, or 100 updates.
    EXPECT_EQ(minutes.iContinueTime, 6000);
    EXPECT_EQ(minutes.speStatus, QARV_FishSpeStatus::FREEZE_FISH_STATUS);
    EXPECT_EQ(minutes.iFastTimes, 2);
    EXPECT_EQ(minutes.iSlowTimes, 3);
    EXPECT_TRUE(minutes.bStop);
    EXPECT_TRUE(minutes.bImmuneBullet);
    EXPECT_EQ(minutes.iMainID, 7);
    EXPECT_EQ(minutes.iSubID, 1);
    EXPECT_EQ(QARV_GameFishData::ResolveLogicStatus(notice(7, 1, 5, 0x05)).iContinueTime, 100);
}

TEST_F(QarvGameFishData, SpeedFactorsAndPause) {
    // A fast factor n multiplies the speed by 1 + n and a slow factor n divides it by 1 + n. So 2
    // gives 3, slow 3 gives 0.25, and fast 2 with slow 2 cancel to 1.
    struct Case {
        int32_t fastA, slowA, fastB, slowB;
        float speed;
    } cases[] = {{2, 0, 0, 0, 3.0f}, {0, 3, 0, 0, 0.25f}, {2, 0, 0, 2, 1.0f}};
    uint32_t id = 1;
    for (const auto& c : cases) {
        data.AddFishSpeStatus(notice(id, 0, 1, 5, c.fastA, c.slowA), nullptr);
        // The second notice uses another status, because a repeated one renews the existing status
        // instead of standing beside it, and the factors could not combine.
        if (c.fastB || c.slowB) data.AddFishSpeStatus(notice(id, 0, 7, 5, c.fastB, c.slowB), nullptr);
        EXPECT_FLOAT_EQ(data.GetSpeed(int32_t(id), 0), c.speed) << id;
        ++id;
    }
    // A fish without an entry moves at normal speed and is not paused.
    EXPECT_FLOAT_EQ(data.GetSpeed(99, 0), 1.0f);
    EXPECT_FALSE(data.GetPause(99, 0));
    EXPECT_FALSE(data.GetPause(1, 0));
    data.AddFishSpeStatus(notice(1, 0, 6, 5, 0, 0, true), nullptr);
    EXPECT_TRUE(data.GetPause(1, 0));
    EXPECT_EQ(data.GetPause(1).at(0), true);
}

TEST_F(QarvGameFishData, IgnoredStatusesRenewalsAndTheFreezeFlag) {
    // These three statuses are dropped before an entry is made, even though the notice carries a
    // fast factor.
    for (int32_t s : {2, 3, 4}) data.AddFishSpeStatus(notice(5, 0, s, 5, 3), nullptr);
    EXPECT_TRUE(data.m_lisLogicFishs.empty());

    data.AddFishSpeStatus(notice(5, 0, 5, 5), nullptr);
    EXPECT_TRUE(QARV_GameFishData::isShowBingDongBg);
    // Lowered by hand to tell whether the renewal raises it again.
    QARV_GameFishData::isShowBingDongBg = false;
    data.AddFishSpeStatus(notice(5, 0, 5, 9), nullptr);  // renews the time only
    EXPECT_FALSE(QARV_GameFishData::isShowBingDongBg);
    ASSERT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus.size(), 1u);
    // 9 * 20 = 180: the new time replaces the old 100 and is not added to it.
    EXPECT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus[0].iContinueTime, 180);

    // Raised by hand, since the renewal left it down and the removal must be seen to lower it.
    QARV_GameFishData::isShowBingDongBg = true;
    QARV_FishStatusDisappearNoticeDef gone;
    gone.iMainID = 5;
    gone.cRemoveFishSpeStatus = 5;
    data.RemoveFishSpeStatus(gone);
    EXPECT_FALSE(QARV_GameFishData::isShowBingDongBg);
    EXPECT_EQ(data.m_lisLogicFishs.size(), 1u);  // the entry stays
    // Unlike the removal of a single status, this drops the fish's entry as well.
    data.RemoveFishAllSpeStatus(5, 0);
    EXPECT_TRUE(data.m_lisLogicFishs.empty());
}

TEST_F(QarvGameFishData, CountDownSparesTheShowStatus) {
    QARV_FishStatusAppearNoticeDef one = notice(3, 0, 1, 1);
    data.AddFishSpeStatus(one, nullptr);
    // One second would decode to 20 updates; with 1 left, a single Update ends the status.
    data.m_lisLogicFishs[0].m_lisLogicFishStatus[0].iContinueTime = 1;
    data.AddFishSpeStatus(notice(3, 0, 6, 1), nullptr);
    data.Update();
    ASSERT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus.size(), 1u);
    EXPECT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus[0].speStatus, QARV_FishSpeStatus::SHOW_FISH_STATUS);
    // Fifty updates exceed the 20 that its one second stands for, so the show status is really
    // exempt and not merely unfinished.
    for (int i = 0; i < 50; ++i) data.Update();
    EXPECT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus.size(), 1u);
}

TEST(QarvGameFishDataTable, TheTableItemsDataIsWhatFishAskAndTheNoticesReachIt) {
    QARV_TableItem table;
    // Constructing the table is enough to point the shared speed record at its data, so the static
    // GetSpeed below answers from the notice added here.
    EXPECT_EQ(QARV_FishWorld::speedRecord, &table.m_fishSpeStatusData);
    table.m_fishSpeStatusData.AddFishSpeStatus(notice(8, 2, 1, 5, 2), nullptr);
    EXPECT_FLOAT_EQ(QARV_FishWorld::GetSpeed(8, 2), 3.0f);
    EXPECT_NE(table.m_fishSpeStatusData.path_BingDongBg.find("/game/bg/prefab/eff_bg_bingdong"), std::string::npos);
}

}  // namespace
