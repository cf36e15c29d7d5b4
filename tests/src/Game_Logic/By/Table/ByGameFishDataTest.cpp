// The table's fish statuses: decoding a notice, speed and pause, and the
// frozen-sea overlay over several frozen fish.
#include "ByTableFixture.h"
#include "Game_Logic/By/Game/FishLogic/TableBindings.h"
#include "support/ScriptHost.h"
#include "engine/anim/StateAnimator.h"

namespace bytest {
namespace {

// Builds an appear notice by hand. iExtraData is a packed word: the status sits in the top seven
// bits, from bit 25, and the caller's flags must stay below it. Status 5 with kStop gives (5 <<
// 25) | (1 << 24).
By_FishStatusAppearNoticeDef notice(uint32_t mainId, uint8_t sub, uint8_t time, uint32_t status, uint32_t bits = 0) {
    By_FishStatusAppearNoticeDef n;
    n.iMainID = mainId;
    n.cSubID = sub;
    n.cContinuedTime = time;
    n.iExtraData = (status << 25) | bits;
    return n;
}

// A disappear notice carries the status as a plain byte, not shifted into a packed word, so the
// same number is written differently in the two helpers.
By_FishStatusDisappearNoticeDef gone(uint32_t mainId, uint8_t sub, uint8_t status) {
    By_FishStatusDisappearNoticeDef n;
    n.iMainID = mainId;
    n.cSubID = sub;
    n.cRemoveFishSpeStatus = status;
    return n;
}

constexpr uint32_t kStop = 1u << 24;
// The two step counts are three-bit fields at bits 21 to 23 and 18 to 20. Keep n at 7 or below:
// slow(8) would set the stop bit 24, and fast(8) would set the lowest slow bit.
constexpr uint32_t slow(uint32_t n) { return n << 21; }
constexpr uint32_t fast(uint32_t n) { return n << 18; }

class ByGameFishData : public ByTableTest {
protected:
    // A table whose pool holds the frozen-sea overlay, with an animator.
    By_GameContain* tableWithOverlay(engine::SceneObject** overlay, engine::StateAnimator** animator = nullptr) {
        // The table has to be started first, since the overlay is handed to its pool. The overlay
        // must be in that pool under path_BingDongBg before the first freeze asks for it.
        By_GameContain* c = startTable();
        *overlay = engine::SceneObject::create("overlay");
        auto* a = (*overlay)->add<engine::StateAnimator>();
        if (animator) *animator = a;
        c->ReturnGameObject(By_GameFishData::path_BingDongBg, *overlay, true);
        return c;
    }
};

TEST_F(ByGameFishData, NoticeFieldsDecode) {
    // The top bit of the time byte selects the larger unit and the low seven bits are the count.
    // 0x85 is 5 units of 1200 logic frames, so 6000, while 0x05 below is 5 units of 20, so 100.
    const auto minutes = By_GameFishData::ResolveLogicStatus(notice(70000, 3, 0x85, 1, kStop | slow(2) | fast(5) | (1u << 17)));
    EXPECT_EQ(minutes.iContinueTime, 6000);
    EXPECT_EQ(minutes.iMainID, 70000);
    EXPECT_EQ(minutes.iSubID, 3);
    EXPECT_EQ(minutes.speStatus, By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_TRUE(minutes.bStop);
    EXPECT_EQ(minutes.iSlowTimes, 2);
    EXPECT_EQ(minutes.iFastTimes, 5);
    EXPECT_TRUE(minutes.bImmuneBullet);
    EXPECT_EQ(By_GameFishData::ResolveLogicStatus(notice(1, 0, 0x05, 1)).iContinueTime, 100);
    // The largest time byte: the top bit is taken off before multiplying, leaving 127 and not 255.
    EXPECT_EQ(By_GameFishData::ResolveLogicStatus(notice(1, 0, 0xFF, 6)).iContinueTime, 127 * 1200);
}

TEST_F(ByGameFishData, SpeedFromSpeedUpAndSlowDownSteps) {
    By_GameFishData data;
    // Fish 1 gets its steps from two different statuses, so GetSpeed has to add them up over the
    // whole status list. No container is needed for this, hence the nullptr.
    data.AddFishSpeStatus(notice(1, 0, 5, 1, fast(2)), nullptr);
    data.AddFishSpeStatus(notice(1, 0, 5, 6, slow(1)), nullptr);
    data.AddFishSpeStatus(notice(2, 0, 5, 1, fast(1) | slow(1)), nullptr);
    data.AddFishSpeStatus(notice(3, 0, 5, 1, slow(3)), nullptr);
    // The results follow the fast steps minus the slow ones. Fish 1 has 2 - 1 = 1 and doubles,
    // fish 2 has 0 and keeps 1, and fish 3 has -3 and gets a quarter, not the 0.125 of three
    // halvings. Fish 4 has no notice and moves at normal speed.
    EXPECT_FLOAT_EQ(data.GetSpeed(1, 0), 2.0f);
    EXPECT_FLOAT_EQ(data.GetSpeed(2, 0), 1.0f);
    EXPECT_FLOAT_EQ(data.GetSpeed(3, 0), 0.25f);
    EXPECT_FLOAT_EQ(data.GetSpeed(4, 0), 1.0f);
    EXPECT_FALSE(data.GetPause(1, 0));
    // Sub 1 shares main ID 1 with sub 0 but is paused on its own. The one-argument GetPause
    // returns a map keyed by sub ID, which holds the unpaused fish too.
    data.AddFishSpeStatus(notice(1, 1, 5, 5, kStop), nullptr);
    EXPECT_TRUE(data.GetPause(1, 1));
    EXPECT_EQ(data.GetPause(1), (std::map<int32_t, bool>{{0, false}, {1, true}}));
}

TEST_F(ByGameFishData, ElectricDefenceAndViolentAreNotRecordedAndRepeatsRefresh) {
    By_GameFishData data;
    for (uint32_t s : {2u, 3u, 4u}) data.AddFishSpeStatus(notice(1, 0, 5, s), nullptr);
    EXPECT_TRUE(data.m_lisLogicFishs.empty());
    data.AddFishSpeStatus(notice(1, 0, 5, 1), nullptr);
    // The repeated status overwrites the remaining time: 9 * 20 = 180 frames, not 100 + 180, and
    // no second status is added to the list.
    data.AddFishSpeStatus(notice(1, 0, 9, 1), nullptr);
    ASSERT_EQ(data.m_lisLogicFishs.at(0).m_lisLogicFishStatus.size(), 1u);
    EXPECT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus[0].iContinueTime, 180);
    data.RemoveFishSpeStatus(gone(1, 0, 1));
    EXPECT_EQ(data.m_lisLogicFishs.size(), 1u);  // the entry stays
    data.RemoveFishSpeStatus(gone(8, 0, 1));     // unknown: nothing
}

TEST_F(ByGameFishData, OverlayShowsOncePerFreezeAndMeltsWithTheLastFrozenFish) {
    engine::SceneObject* overlay = nullptr;
    engine::StateAnimator* animator = nullptr;
    By_GameContain* c = tableWithOverlay(&overlay, &animator);
    By_GameFishData& data = table()->m_fishSpeStatusData;
    data.AddFishSpeStatus(notice(1, 0, 5, 5), c);
    // The overlay pointer and the shown flag are static, shared by the whole class, while the
    // statuses belong to this table's data object.
    EXPECT_EQ(By_GameFishData::go_BingDongBg.get(), overlay);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(overlay->layer(), 17);
    EXPECT_TRUE(By_GameFishData::isShowBingDongBg);
    data.AddFishSpeStatus(notice(2, 0, 5, 5), c);
    data.RemoveFishSpeStatus(gone(1, 0, 5));
    EXPECT_EQ(animator->speed, 1.0f);  // the second fish is still frozen
    EXPECT_TRUE(By_GameFishData::isShowBingDongBg);
    data.RemoveFishSpeStatus(gone(2, 0, 5));
    // Melting is the freeze animation run backwards, so speed turns to -1. The shown flag drops at
    // the same moment, which lets the next freeze start the overlay again.
    EXPECT_EQ(animator->speed, -1.0f);
    EXPECT_FALSE(By_GameFishData::isShowBingDongBg);
    data.AddFishSpeStatus(notice(3, 0, 5, 5), c);
    EXPECT_EQ(animator->speed, 1.0f);  // replayed forwards
}

TEST_F(ByGameFishData, ALostDisappearNoticeEndsTheFreezeASecondAfterItsTime) {
    engine::SceneObject* overlay = nullptr;
    engine::StateAnimator* animator = nullptr;
    By_GameContain* c = tableWithOverlay(&overlay, &animator);
    By_GameFishData& data = table()->m_fishSpeStatusData;
    data.AddFishSpeStatus(notice(1, 0, 5, 5, kStop), c);  // 100 logic frames
    // 0x81 is 1 unit of 1200 frames. Fish 2 carries kStop too, so its pause shows below whether
    // its status was dropped by time.
    data.AddFishSpeStatus(notice(2, 0, 0x81, 6, kStop), c);  // a show ends with its act, never by time
    // The grace length is read from the class, so the test keeps to the exact border when the
    // constant changes: one frame short of 100 + grace the fish is still held, and the next frame
    // frees it.
    const int32_t grace = By_GameFishData::kLostNoticeGraceFrames;
    // Its time and the grace after it: the server's notice is still awaited.
    c->SkipFrame(100 + grace - 1);
    EXPECT_TRUE(data.GetPause(1, 0));
    EXPECT_EQ(animator->speed, 1.0f);
    // No notice came: the table lets the fish go and the sea melts.
    c->SkipFrame(1);
    EXPECT_FALSE(data.GetPause(1, 0));
    EXPECT_EQ(animator->speed, -1.0f);
    EXPECT_FALSE(By_GameFishData::isShowBingDongBg);
    // 5000 more frames are far beyond the 1200 in fish 2's notice, yet both its pause and its
    // status must remain.
    c->SkipFrame(5000);
    EXPECT_TRUE(data.GetPause(2, 0));
    EXPECT_TRUE(data.FishIsHaveSpeState(2, 0, By_FishSpeStatus::Show_Fish_STATUS));
}

TEST_F(ByGameFishData, TheNextTableShowsItsOwnFirstFreeze) {
    // Two rounds are needed because the overlay pointer and the shown flag outlive a table. What
    // the first round leaves in them must not stop the second from taking its own overlay, which
    // is a new object each time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        engine::SceneObject* overlay = nullptr;
        By_GameContain* c = tableWithOverlay(&overlay);
        // The first table is left while its fish is still frozen.
        table()->m_fishSpeStatusData.AddFishSpeStatus(notice(uint32_t(1 + round), 0, 5, 5), c);
        EXPECT_EQ(By_GameFishData::go_BingDongBg.get(), overlay);
        EXPECT_TRUE(overlay->activeSelf());
        By_GameContain::Close();
        host.step(0.02);
    }
}

TEST_F(ByGameFishData, WithoutAnOverlayAssetTheFreezeStillCounts) {
    By_GameContain* c = startTable();
    By_GameFishData& data = table()->m_fishSpeStatusData;
    // Nothing was put in the pool here. The fish must still be paused, because the pause comes
    // from the recorded status and not from the overlay, and the lack is logged once.
    data.AddFishSpeStatus(notice(1, 0, 5, 5, kStop), c);
    EXPECT_EQ(By_GameFishData::go_BingDongBg.get(), nullptr);
    EXPECT_TRUE(data.GetPause(1, 0));
    EXPECT_EQ(logs.count("no frozen-sea overlay"), 1);
}

TEST_F(ByGameFishData, CountdownSparesTheShowStatus) {
    By_GameFishData data;
    // Both statuses start with no time left, so a single Update tells them apart: status 1 is
    // dropped and status 6 stays.
    data.AddFishSpeStatus(notice(1, 0, 0, 1), nullptr);  // 0 frames
    data.AddFishSpeStatus(notice(1, 0, 0, 6), nullptr);
    data.Update();
    ASSERT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus.size(), 1u);
    EXPECT_EQ(data.m_lisLogicFishs[0].m_lisLogicFishStatus[0].speStatus, By_FishSpeStatus::Show_Fish_STATUS);
}

// The status notices reach only the table script, which hands those the
// table's fish data keeps to the notices' handlers; bytes that are no notice
// are refused, and nothing is kept.
TEST_F(ByGameFishData, TheScriptHandsTheKeptStatusesToTheTablesFishData) {
    startTable();
    registerByTableBindings();
    testsupport::ScriptHost lua;
    // The packed appear notice is little-endian: a leading byte, the time, the sub ID, a pad byte,
    // then the main ID and the status word. In the disappear notice further down the status takes
    // the place of the time. The three-byte string stops before the main ID.
    ASSERT_TRUE(lua.run(R"(
        local H = By_TollGateMsgHandler
        short = H.handleFishStatusAppearNotice(string.pack("<BBB", 55, 2, 2))
        -- ice on fish 9, sub 2, for 2 units of 20 frames, one slow step; a freeze that holds fish 10
        iced = H.handleFishStatusAppearNotice(string.pack("<BBBxI4I4", 55, 2, 2, 9, (1 << 25) | (1 << 21)))
        frozen = H.handleFishStatusAppearNotice(string.pack("<BBBxI4I4", 55, 2, 0, 10, (5 << 25) | (1 << 24)))
    )"));
    EXPECT_FALSE(lua.global("short").asBool());
    EXPECT_EQ(logs.count("fish status notice of 3 bytes dropped"), 1);
    EXPECT_TRUE(lua.global("iced").asBool());
    EXPECT_TRUE(lua.global("frozen").asBool());
    By_GameFishData& data = table()->m_fishSpeStatusData;
    // Two entries for two accepted notices: the short one left nothing behind.
    EXPECT_EQ(data.m_lisLogicFishs.size(), 2u);
    EXPECT_FLOAT_EQ(data.GetSpeed(9, 2), 0.5f);
    EXPECT_FALSE(data.GetPause(9, 2));
    EXPECT_TRUE(data.GetPause(10, 0));
    ASSERT_TRUE(lua.run(R"(
        thawed = By_TollGateMsgHandler.handleFishStatusDisappearNotice(string.pack("<BBBxI4", 54, 5, 0, 10))
    )"));
    EXPECT_TRUE(lua.global("thawed").asBool());
    EXPECT_FALSE(data.GetPause(10, 0));
    // Thawing fish 10 must not touch fish 9, whose one slow step still halves its speed.
    EXPECT_FLOAT_EQ(data.GetSpeed(9, 2), 0.5f);
}

}  // namespace
}  // namespace bytest
