/*
 * Drives a QARV_FishTollGate frame by frame and checks which fish it asks for, on which frame and
 * with what start index. Tests fill the static script, line-up, swatch and toll gate tables, give
 * the gate its state through calls such as SetNowTollGateInfo or CreatFishGroup, then advance it
 * with Update. The gate answers through its onFishRequested callback, which the fixture turns into
 * Made records to compare with expected lists. As the tables are static, the fixture clears them
 * before and after a test.
 */
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishGroup.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "SpawnDataFixtures.h"
#include "GameStartUp.h"
#include "TableFakes.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace spawnfixtures;
using engine::log::Level;
using Kind = QARV_FishGeneralType;

// One fish request, cut down to what the tests compare. frame is the gate's index at the moment of
// the call, while start is the fish's own iNowFrameIndex, above zero when the fish joins late. The
// defaulted equality works member by member, so whole vectors can be compared, order included.
struct Made {
    int frame;
    Kind kind;
    int type, mainId, subId, track, start;
    bool operator==(const Made&) const = default;
};

// googletest picks this operator up when a comparison fails; without it a mismatch would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& o, const Made& m) {
    return o << "{f" << m.frame << " k" << static_cast<int>(m.kind) << " t" << m.type << " m" << m.mainId << " s"
             << m.subId << " tr" << m.track << " st" << m.start << "}";
}

class TollGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllTables();
        // The gate's index is read inside the call, so a fish requested during SetNowTollGateInfo
        // is recorded with the frame passed in there, 150 in the resync test.
        gate.onFishRequested = [this](const QARV_FishGeneralInfo& r, Kind k) {
            made.push_back({gate.GetNowTollGateFrameIndex(), k, r.iFishType, r.iMainID, r.iSubID, r.iTrackID,
                            r.iNowFrameIndex});
        };
    }
    void TearDown() override { clearAllTables(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) gate.Update();
    }
    // A formation is a start frame, an end frame and pairs of script id and act frame. Main ids
    // run on from 100001 across formations instead of restarting, so with one group per formation
    // the second gets 100002.
    void lineup(int id, const std::vector<std::tuple<int, int, std::vector<std::pair<int, int>>>>& formations) {
        auto list = std::make_shared<QARV_LineupList>();
        int mainId = 100001;
        for (const auto& [s, e, groups] : formations) {
            QARV_LineupInfoDef f;
            f.iStartFrame = s;
            f.iEndFrame = e;
            for (auto [script, act] : groups) f.vcFishLineup.emplace_back(script, act, mainId++);
            list->push_back(f);
        }
        QARV_FishLineupUtil::m_mapVCFishInLineup[id] = list;
    }

    testsupport::LogCapture log;
    tablefakes::FakeMainLogic main;
    // Takes the address of main, which therefore has to stay declared above it: members are built
    // in order and destroyed in reverse.
    QARV_FishTollGate gate{&main, nullptr, nullptr};
    std::vector<Made> made;
};

TEST_F(TollGateTest, FrozenFramesHoldTheFrameIndex) {
    auto list = std::make_shared<QARV_SwatchList>(1);
    (*list)[0] = {1, 5, 1, 3, 0};
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[1] = list;
    gate.SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
    // Three updates use up the three frozen frames with the index still at 0. The fourth moves it
    // to 1, the frame on which the swatch row asks for fish type 5.
    gate.SetFrozenFrame(3);
    run(3);
    EXPECT_EQ(gate.FrameIndex(), 0);
    EXPECT_TRUE(made.empty());
    run(1);
    EXPECT_EQ(gate.FrameIndex(), 1);
    EXPECT_EQ(made, (std::vector<Made>{{1, Kind::RANDSWITCH, 5, 1, 0, 3, 0}}));
}

TEST_F(TollGateTest, WhileFishLeaveOnlyTheFrameIndexCounts) {
    main.table.m_screenStatus = QARV_TollGateStatus::ALL_FISH_LEAVE;
    QARV_SpeCreateInfo info;
    info.iFishType = 9;
    info.iMainID = 200001;
    // The delay must stand still at 2 through the ten updates of the leaving phase. It counts down
    // once the status is NORMAL again, so the fish comes on frame 10 + 2 = 12.
    info.iCurDelayTime = 2;
    gate.AddSpeFishCreateInfo(info);
    run(10);
    EXPECT_EQ(gate.FrameIndex(), 10);
    EXPECT_TRUE(made.empty());
    ASSERT_EQ(gate.m_vcSpeCreateInfo.size(), 1u);
    EXPECT_EQ(gate.m_vcSpeCreateInfo[0].iCurDelayTime, 2);
    main.table.m_screenStatus = QARV_TollGateStatus::NORMAL;
    run(2);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].frame, 12);
    EXPECT_EQ(made[0].kind, Kind::SPECIAL);
}

TEST_F(TollGateTest, LineupGroupsOfOneScriptAreSpacedByItsLastActFrame) {
    // A script entry holds the act frame, the track and the fish type after its leading flag. The
    // last act frame here is 40, and the groups end up 60 frames apart: made at 100, then at 160
    // although the second formation starts at 120, with 220 as the next free frame.
    QARV_FishScriptUtil::m_mapVcScriptFrame[7] = script({{false, 1, 3, 5}, {false, 40, 3, 6}});
    lineup(1, {{100, 110, {{7, 0}}}, {120, 130, {{7, 0}}}});
    gate.SetNowTollGateInfo(1, 0, 1, 0, {}, {}, {});
    run(200);
    std::vector<Made> firsts;
    for (const Made& m : made)
        if (m.type == 5) firsts.push_back(m);
    EXPECT_EQ(firsts, (std::vector<Made>{{100, Kind::LINEUP, 5, 100001, 1, 3, 0}, {160, Kind::LINEUP, 5, 100002, 1, 3, 0}}));
    EXPECT_EQ(gate.GetNextLineupGroupCreateFrame(7), 220);
}

TEST_F(TollGateTest, MultiFlagsPickTheLivingSubFish) {
    QARV_FishScriptUtil::m_mapVcScriptFrame[3] = script({{false, 1, 1, 5}, {false, 2, 1, 6}, {false, 3, 1, 7}});
    struct Case {
        int flag;
        std::vector<int> subs;
        bool running;
    };
    // Bit n - 1 of the flag says whether sub fish n lives, and a flag of 0 means that all do. With
    // 0b011 the last fish is dead, so the group never completes and stays in m_vcFishGroup after
    // its final act frame; with 0b101 the living last fish lets it finish.
    for (const Case& c : {Case{0b101, {1, 3}, false}, Case{0b011, {1, 2}, true}, Case{0, {1, 2, 3}, false}}) {
        made.clear();
        // Needed between cases, since the unfinished group of 0b011 would otherwise be counted in
        // the next one.
        gate.ClearGroup();
        gate.CreatFishGroup(3, 0, 7, 0, c.flag, Kind::RANDSWITCH);
        run(5);
        std::vector<int> subs;
        for (const Made& m : made) subs.push_back(m.subId);
        EXPECT_EQ(subs, c.subs) << c.flag;
        EXPECT_EQ(gate.m_vcFishGroup.size(), c.running ? 1u : 0u) << c.flag;
    }
    gate.ClearGroup();
    EXPECT_TRUE(gate.m_vcFishGroup.empty());
}

TEST_F(TollGateTest, AGroupMakesAtMost31Fish) {
    std::vector<Entry> entries;
    for (int i = 1; i <= 40; ++i) entries.push_back({false, 1, 1, i});
    QARV_FishScriptUtil::m_mapVcScriptFrame[4] = script(entries);
    gate.CreatFishGroup(4, 9, 8, 0, 0, Kind::LINEUP);
    // Forty entries fall due on frame 1, but the group stops at sub id 31. It still counts as
    // complete and moves from the running list to the free list.
    run(3);
    ASSERT_EQ(made.size(), 31u);
    EXPECT_EQ(made.back().subId, 31);
    EXPECT_EQ(made.back().track, 9);  // the group's track replaces the entries'
    EXPECT_TRUE(gate.m_vcFishGroup.empty());
    EXPECT_EQ(gate.m_vcFreeFishGroup.size(), 1u);
}

TEST_F(TollGateTest, FastRunOfALateGroup) {
    QARV_FishScriptUtil::m_mapVcScriptFrame[5] = script({{false, 10, 2, 5}, {false, 50, 2, 6}});
    // The fourth argument runs the new group 30 frames ahead at once. The entry at frame 10 is
    // queued with 30 - 10 = 20 frames behind it and is requested on the next update; the entry at
    // 50 follows after 20 updates, with a start of 0.
    QARV_FishGroup* g = gate.CreatFishGroup(5, 0, 9, 30, 0, Kind::SPECIAL);
    EXPECT_EQ(g->GetNowFrameIndex(), 30);
    ASSERT_EQ(g->m_queFishGenerals.size(), 1u);
    EXPECT_EQ(g->m_queFishGenerals.front()->iNowFrameIndex, 20);
    run(20);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0], (Made{1, Kind::SPECIAL, 5, 9, 1, 2, 20}));
    EXPECT_EQ(made[1], (Made{20, Kind::SPECIAL, 6, 9, 2, 2, 0}));
    // A huge frame index from the server, on a group that never completes (its
    // second fish is dead): the cursor ends where a step-by-step run would, at once.
    gate.ClearGroup();
    QARV_FishGroup* late = gate.CreatFishGroup(5, 0, 9, 2'000'000'000, 0b01, Kind::SPECIAL);
    EXPECT_EQ(late->GetNowFrameIndex(), 2'000'000'000);
    EXPECT_EQ(late->m_queFishGenerals.size(), 1u);
    EXPECT_FALSE(late->IsAllFishCreate());
}

TEST_F(TollGateTest, ResyncRecreatesLivingFishAndSkipsUnknownMainIds) {
    QARV_FishScriptUtil::m_mapVcScriptFrame[7] = script({{false, 1, 3, 5}});
    lineup(2, {{100, 200, {{7, 10}}}});
    auto list = std::make_shared<QARV_SwatchList>(2);
    (*list)[0] = {1, 8, 20, 4, 0};
    (*list)[1] = {2, 100, 60, 7, 11};
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[3] = list;
    QARV_TollGateInfoDef t;
    t.iTollGateConTime = 300;
    QARV_FishTollGateUtil::m_mapTollGate[1] = t;
    // Joins swatch 3 and line-up 2 at frame 150 with the listed main ids alive. Ids 100000 and 77
    // match no table row and are logged, and neither they nor 250000 yield a fish.
    gate.SetNowTollGateInfo(1, 3, 2, 150, {1, 2, 100000, 100001, 250000, 77}, {0, 0, 0, 0, 0, 0}, {});
    EXPECT_EQ(log.count(Level::Error, "mainid[100000]"), 1);
    EXPECT_EQ(log.count("RandSwatchID:swatchid[3],mainid[77]"), 1);
    // 300 seconds at 20 frames a second.
    EXPECT_EQ(gate.m_iNowTollGateMaxFrame, 6000);
    // The single fish at once, 130 frames along; groups made by their fast run.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (Made{150, Kind::SPECIAL, 8, 1, 0, 4, 130}));
    run(1);
    ASSERT_EQ(made.size(), 3u);
    // The start is one less than the frames run, because the script's entry acts on frame 1: 90 -
    // 1 = 89, and 40 - 1 = 39 for the line-up group.
    EXPECT_EQ(made[1], (Made{151, Kind::SPECIAL, 5, 2, 1, 11, 89}));        // swatch group: 150 - 60 = 90 frames run
    EXPECT_EQ(made[2], (Made{151, Kind::LINEUP, 5, 100001, 1, 3, 39}));     // line-up group: 150 - 100 - 10 = 40
}

TEST_F(TollGateTest, SpecialFishStartFromTheirCreationFrame) {
    gate.SetNowTollGateFrameIndex(519);
    QARV_SpeCreateInfo info;
    info.iFishType = 9;
    info.iMainID = 200001;
    info.iCreateFrame = 500;
    info.iTrackOrScript = 4;
    // This value does not survive: the start is worked out from the creation frame as 520 - 500 =
    // 20.
    info.iNowFrameIndex = 5;
    info.iExtraInfo = 0b1010;
    gate.AddSpeFishCreateInfo(info);
    run(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], (Made{520, Kind::SPECIAL, 9, 200001, 0, 4, 20}));
}

TEST_F(TollGateTest, LeftTimeIsCutTowardZero) {
    QARV_TollGateInfoDef t;
    t.iTollGateConTime = 300;
    QARV_FishTollGateUtil::m_mapTollGate[1] = t;
    gate.SetNowTollGateInfo(1, 0, 0, 0, {}, {}, {});
    // At 6019 the remainder is -19 frames, and -19 / 20 cuts to 0 where rounding down would give
    // -1. A full second past the end, at 6020, gives -1.
    for (auto [frame, left] : std::vector<std::pair<int, int>>{{6000, 0}, {6019, 0}, {6020, -1}, {0, 300}}) {
        gate.SetNowTollGateFrameIndex(frame);
        EXPECT_EQ(gate.GetTollGateLeftTime(), left) << frame;
    }
    gate.SetNowTollGateFrameIndex(6019);
    EXPECT_EQ(gate.GetTollGateNowTime(), 300);
    // A toll gate the table does not hold keeps the maximum frame.
    gate.SetNowTollGateInfo(9, 0, 0, 0, {}, {}, {});
    EXPECT_EQ(gate.m_iNowTollGateMaxFrame, 6000);
}

TEST_F(TollGateTest, TheContainerMakesTheRealTollGateAndTakesItsRecords) {
    engine::EngineHost host;
    QARV_GlobalData::iFishGameState = 1;
    qarvtest::useGameStartUp();
    QARV_GameContain* c = QARV_GameContain::create(&main, nullptr);
    auto* real = dynamic_cast<QARV_FishTollGate*>(c->m_fishTollGate.get());
    ASSERT_NE(real, nullptr);
    auto list = std::make_shared<QARV_SwatchList>(1);
    (*list)[0] = {1, 5, 1, 3, 0};
    QARV_FishRandSwatchUtil::m_mapVCFishInSwatch[1] = list;
    real->SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
    real->Update();
    EXPECT_EQ(c->PendingFishCount(), 1u);
    c->FrozenTollGate(4);
    EXPECT_EQ(real->frozenRemainFrames, 4);
    // Close and Reset undo the static state set above, so c and real must not be used after this
    // point.
    QARV_GameContain::Close();
    QARV_GlobalData::Reset();
}

}  // namespace
