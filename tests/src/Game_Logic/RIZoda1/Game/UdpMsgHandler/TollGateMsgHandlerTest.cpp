// The second game's stage handler: the stage notice cycle, announced fish
// with their delays, boss arrivals of both layouts, fish-state notices and
// the forbidden swatch types.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_TollGateMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "HandlerFakes.h"

namespace {

using namespace rzhandlers;
using T = RiZoda1_TollGateMsgHandler;
using Status = RiZoda1_TollGateStatus;

// Feeds the stage handlers the way the network does: notice() and announce() fill a record, turn
// it into bytes and pass those bytes to the static handler, so a test covers decoding as well as
// the state change. Results are read back from the table, the stage and the fish containers, and
// from a journal of UI and effect calls in which order counts.
class RiZoda1TollGateMsgHandler : public ::testing::Test, public HandlerTable {
protected:
    // The gold set here comes back in the expected effect lines: type 125 with gold 300 gives
    // "ShowBossCome 300 125". Types 12, 126, 200 and 500 get no entry, which the refusal cases
    // below depend on.
    RiZoda1TollGateMsgHandler() {
        for (auto [type, gold] : std::vector<std::pair<int32_t, int32_t>>{{9, 40}, {1, 2}, {119, 60}, {125, 300}, {30, 8}}) {
            auto a = std::make_shared<RiZoda1_FishAttribute>();
            a->m_iGoldNum = gold;
            RiZoda1_FishProfiles::m_dicFishAttri[type] = a;
        }
    }
    // The profiles and the room type are static and outlive the fixture object; without this reset
    // one test's gold and room would reach the next.
    ~RiZoda1TollGateMsgHandler() override {
        RiZoda1_FishProfiles::m_dicFishAttri.clear();
        RiZoda1_FishConfig::iRoomType = 0;
    }
    // showEffect packs two values: the low two bits are the effect, the bits above them the stage
    // number. 0x0D is (3 << 2) | 1, stage 3 with effect 1; 0x04, 0x06 and 0x07 are stage 1 with
    // effects 0, 2 and 3. swatchAndLineup carries the lineup in its high byte and the swatch in
    // its low byte.
    void notice(uint8_t showEffect, uint16_t swatchAndLineup = 0) {
        RiZoda1_UdpTollGateNoticeDef n;
        n.cMsgType = 8;
        n.cShowEffect = showEffect;
        n.cTGSwatchAndLineup = swatchAndLineup;
        const NetBytes b = bytesOf(n);
        T::handleTollGateNotice(udp.get(), b, int32_t(b.size()));
    }
    // trackAndFrame holds the frame in its upper 16 bits and the track in its lower 16, so the
    // default 0x00030007 must come back as frame 3 and track 7. In extra, 0x40 is the god-lamp bit
    // and 0x0A the boss mark; 0x4A sets both.
    void announce(uint32_t type, uint32_t extra, uint32_t mainId = 50001, uint32_t trackAndFrame = 0x00030007) {
        RiZoda1_SpeFishCreateNoticeDef n;
        n.cMsgType = 21;
        n.iCreateFrame = 77;
        n.iFishType = type;
        n.iTrackAndFrame = trackAndFrame;
        n.iMainID = mainId;
        n.iMultiFishFlag = 6;
        n.iExtraInfo = extra;
        const NetBytes b = bytesOf(n);
        T::handleSpeFishCreateNotice(udp.get(), b, int32_t(b.size()));
    }
    const std::vector<RiZoda1_SpeCreateInfo>& pending() const { return tollGate->m_vcSpeCreateInfo; }
};

TEST_F(RiZoda1TollGateMsgHandler, ANewStageNoticeStartsItsStageAtFrameZero) {
    // The values set up here differ from what the notice must leave behind, so a field that is not
    // reset shows up as a failure.
    tollGate->SetNowTollGateInfo(1, 1, 1, 400, {}, {}, {});
    tollGate->setTollgateBossState(RiZoda1_FishTollGate::BOSS_DEAD);
    table().m_screenStatus = Status::BOSS;
    table().m_iServerFrameIndex = 999;
    table().m_iEnterMainIDs = {4, 5};
    table().m_iDelayInfluenceTime = 3;
    table().m_iNextInfluenceCoefficient = 7;
    contain->AddFishGeneral(contain->GetIdleFishGeneral(), RiZoda1_FishGeneralType::SPECIAL);
    notice(0x0D, 0x0207);
    EXPECT_EQ(tollGate->GetNowTollGateID(), 3);
    EXPECT_EQ(tollGate->GetNowTollGateFixedLineupID(), 2);
    EXPECT_EQ(tollGate->GetNowTollGateRandSwatchID(), 7);
    EXPECT_EQ(tollGate->m_iNowTollGateFrameIndex, 0);
    EXPECT_EQ(tollGate->getTollgateBossState(), RiZoda1_FishTollGate::BOSS_DEFAULT);
    EXPECT_EQ(table().m_screenStatus, Status::NORMAL);
    EXPECT_EQ(table().m_iServerFrameIndex, 0);
    // The start time is the tick count divided by 10,000, compared exactly, so both clock readings
    // must fall into the same unit.
    EXPECT_EQ(table().m_iTollGateStartTime, engine::WallClock::utcTicks() / 10'000);
    EXPECT_TRUE(table().m_iEnterMainIDs.empty());
    EXPECT_EQ(table().m_iDelayInfluenceTime, 0);
    // The coefficient that was waiting as the next one becomes the current one when the stage
    // changes.
    EXPECT_EQ(table().m_iCurInfluenceCoefficient, 7);
    EXPECT_EQ(contain->PendingFishCount(), 0u);
    EXPECT_EQ(only("ui."), (std::vector<std::string>{"ui.ChangeBg 0 3"}));
}

TEST_F(RiZoda1TollGateMsgHandler, AllFishLeaveAnnouncesTheBossOfTheRoom) {
    // room type, boss announced
    for (auto [room, boss] : std::vector<std::pair<int32_t, int32_t>>{{5, 127}, {2, 125}, {1, 124}}) {
        journal.clear();
        // The previous round left ALL_FISH_LEAVE behind; without this line the status check below
        // would pass even if the notice changed nothing.
        table().m_screenStatus = Status::NORMAL;
        RiZoda1_FishConfig::iRoomType = room;
        notice(0x04);
        EXPECT_EQ(table().m_screenStatus, Status::ALL_FISH_LEAVE);
        EXPECT_EQ(only("ui."), (std::vector<std::string>{"ui.ShowBossComeBgm", "ui.ShowBossCome " + std::to_string(boss)}));
    }
}

TEST_F(RiZoda1TollGateMsgHandler, ABossStageFreesOnlyBossesAndPlaysItsMusicFromANormalScreen) {
    tollGate->m_bCanShootBuff = true;
    contain->m_fishContain->m_iGodLampCount = 2;
    // This is the status that effect 0 leaves, so the boss notice arrives as the second half of
    // the pair.
    table().m_screenStatus = Status::ALL_FISH_LEAVE;
    notice(0x06);
    EXPECT_EQ(table().m_screenStatus, Status::BOSS);
    EXPECT_EQ(tollGate->getTollgateBossState(), RiZoda1_FishTollGate::BOSS_ALIVE);
    EXPECT_FALSE(tollGate->m_bCanShootBuff);
    EXPECT_EQ(contain->m_fishContain->m_iGodLampCount, 0);
    EXPECT_TRUE(only("ui.").empty());  // the leave notice played it already
    // From a normal screen no leave notice came first, so the boss stage must start the music
    // itself. The journal had no UI line until now, so the one expected below comes from this
    // call.
    table().m_screenStatus = Status::NORMAL;
    notice(0x06);
    EXPECT_EQ(only("ui."), (std::vector<std::string>{"ui.ShowBossComeBgm"}));
    journal.clear();
    const auto id = tollGate->GetNowTollGateID();
    notice(0x07);  // effect 3 changes nothing but the lists
    EXPECT_EQ(table().m_screenStatus, Status::BOSS);
    EXPECT_EQ(tollGate->GetNowTollGateID(), id);
}

TEST_F(RiZoda1TollGateMsgHandler, AnnouncedFishAreQueuedWithTheirDelays) {
    // type, extra info, queued, delay, effect
    const std::vector<std::tuple<uint32_t, uint32_t, bool, int32_t, std::string>> cases = {
        {9, 0x4A, true, 50, "effect.ShowBossCome 40 9"},        // related spirit, god-lamp bit: not a god lamp
        {9, 0x00, true, 200, ""},                                // a spirit without the bit waits 200
        {125, 0x0A, true, 50, "effect.ShowBossCome 300 125"},
        {119, 0x00, true, 0, "effect.ShowFuncFishCome 60 119"},
        {1, 0x00, true, 0, ""},
        {500, 0x00, false, 0, ""},  // in neither table
        {12, 0x00, false, 0, ""},   // no gold and kind 0
        {200, 0x0A, false, 0, ""},  // a boss mark without gold or relation
    };
    for (const auto& [type, extra, queued, delay, effect] : cases) {
        journal.clear();
        // The waiting list grows with each announcement; emptied here, its size tells whether this
        // row alone was queued.
        tollGate->m_vcSpeCreateInfo.clear();
        announce(type, extra);
        // This must be an ASSERT: the code below reads pending()[0], which does not exist when a
        // queued fish is missing.
        ASSERT_EQ(pending().size(), queued ? 1u : 0u) << type;
        EXPECT_EQ(only("effect."), effect.empty() ? std::vector<std::string>{} : std::vector<std::string>{effect})
            << type;
        if (!queued) continue;
        const RiZoda1_SpeCreateInfo& p = pending()[0];
        EXPECT_EQ(p.iCurDelayTime, delay) << type;
        EXPECT_EQ(p.iTrackOrScript, 7);
        EXPECT_EQ(p.iNowFrameIndex, 3);
        EXPECT_EQ(p.iCreateFrame, 77);
        EXPECT_EQ(p.iMultiFlag, 6u);
    }
    EXPECT_GE(log.count("handleSpeFishCreateNotice type:500"), 1);
    // Type 9 was announced twice, yet just one of the two takes the path that logs this.
    EXPECT_EQ(log.count("summon soul fish!!!9"), 1);
}

TEST_F(RiZoda1TollGateMsgHandler, AfterAReconnectBossesAndSpiritsComeAtOnce) {
    // The flag removes the waits seen in the table above: 50 for the boss and 200 for the plain
    // spirit both become 0. The spirit whose extra info is 0x4A keeps its 50. All three share one
    // main id, and the list still holds three entries.
    tollGate->m_bReconnect = true;
    announce(125, 0x0A);
    announce(9, 0x00);
    announce(9, 0x40 | 0x0A);
    ASSERT_EQ(pending().size(), 3u);
    EXPECT_EQ(pending()[0].iCurDelayTime, 0);
    EXPECT_EQ(pending()[1].iCurDelayTime, 0);
    EXPECT_EQ(pending()[2].iCurDelayTime, 50);
}

TEST_F(RiZoda1TollGateMsgHandler, AGodLampFishGoesStraightToTheFishContainer) {
    // The 0x40 bit on an ordinary type skips the waiting list. The lamp effect, which carries the
    // main id, must come before the arrival effect with gold 8 and type 30.
    announce(30, 0x40, 50009);
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(only("effect."), (std::vector<std::string>{"effect.ShowGodLamp(50009)", "effect.ShowFuncFishCome 8 30"}));
    EXPECT_EQ(log.count("add god lamp fish!!!30"), 1);
    journal.clear();
    announce(125, 0x40, 50010);  // related to a boss: not a god lamp
    EXPECT_EQ(pending().size(), 1u);
}

TEST_F(RiZoda1TollGateMsgHandler, BossArrivalsOfBothLayouts) {
    RiZoda1_UdpBossAppearNoticeDef b;
    b.cFishType = 125;
    T::handleBossAppearNotice(udp.get(), bytesOf(b), 4);
    EXPECT_EQ(only("effect."), (std::vector<std::string>{"effect.ShowBossCome 300 125"}));
    journal.clear();
    b.cFishType = 126;  // no gold
    T::handleBossAppearNotice(udp.get(), bytesOf(b), 4);
    EXPECT_TRUE(journal.empty());

    // From here the same handler expects the 32-byte layout, which adds a disappear time and four
    // room buffs. Slots 1 and 2 are left unset and must print as 0.
    RiZoda1_GlobalData::GAME_ID = 56;
    RiZoda1_UdpStoneBossAppearNoticeDef s;
    s.cFishType = 125;
    s.iBossDisapStamp = 1'700'000'000'123;
    s.iRoomBuffType[0] = 1;
    s.iRoomBuffType[3] = 4;
    T::handleBossAppearNotice(udp.get(), bytesOf(s), 32);
    EXPECT_EQ(journal, (Journal{"ui.SetBossDisapTime 1700000000123 1 0 0 4"}));
    journal.clear();
    T::handleBossAppearNotice(udp.get(), bytesOf(b), 4);  // the short layout read as game 56's: the rest is 0
    EXPECT_EQ(journal, (Journal{"ui.SetBossDisapTime 0 0 0 0 0"}));  // and game 56 announces no boss here
}

TEST_F(RiZoda1TollGateMsgHandler, ForbiddenSwatchTypesSkipEmptySlots) {
    RiZoda1_ForbidRandSwatchCreateFish f;
    f.usFishType[0] = 5;
    f.usFishType[2] = 9;
    // Old entries that the notice does not name: the new list has to replace them, not add to
    // them.
    table().m_lisForbidRandSwitchFishType = {1, 2, 3};
    T::handleForbidRandswatchCreateFishNotice(udp.get(), bytesOf(f), 22);
    EXPECT_EQ(table().m_lisForbidRandSwitchFishType, (std::vector<int32_t>{5, 9}));
    T::handleClearForbidRandswatchCreateFishNotice(udp.get(), {}, 0);
    EXPECT_TRUE(table().m_lisForbidRandSwitchFishType.empty());
    EXPECT_EQ(log.count("UDP_CLEAR_FORBID_RANDSWATCH_CREATE_FISH_NOTICE"), 1);
}

TEST_F(RiZoda1TollGateMsgHandler, FishStateNoticesKeepTheTablesStateData) {
    RiZoda1_FishStatusAppearNoticeDef a;
    a.cContinuedTime = 5;
    a.cSubID = 2;
    a.iMainID = 600;
    a.iExtraData = 1;
    T::handleFishStatusAppearNotice(udp.get(), bytesOf(a), 12);
    ASSERT_EQ(table().m_fishSpeStatusData.m_lisLogicFishs.size(), 1u);
    EXPECT_EQ(table().m_fishSpeStatusData.m_lisLogicFishs[0].iMainID, 600);
    RiZoda1_FishStatusDisappearNoticeDef d;
    d.cSubID = 2;
    d.iMainID = 600;
    T::handleFishStatusDisappearNotice(udp.get(), bytesOf(d), 8);
    EXPECT_EQ(log.count("handleFishStatusAppearNotice "), 1);
    EXPECT_EQ(log.count("handleFishStatusDisappearNotice"), 1);
    EXPECT_TRUE(T::judgeBossFish(127));
    EXPECT_FALSE(T::judgeBossFish(11));
}

}  // namespace
