// The stage scheduler against a small fixture stage: the spawn trace frame by
// frame (worked out by hand from the tables below), joining a running stage,
// freezes, special fish and the time left.
#include <array>
#include <tuple>

#include "ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishLineupUtil.h"
#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"
#include "Game_Logic/By/Data/By_FishTollGateUtil.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishGroup.h"

namespace bytest {
namespace {

// (stage frame, main id, sub id, fish type, track)
using Spawn = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

// Each value is narrowed to uint16_t, so a fixture id or track has to stay within 0 to 65535; the
// swatch ids, 49999 at most, fit. groupTrack stays 0 unless a caller passes it.
By_FishInSwatchDef swatchFish(int mainId, int type, int act, int trackOrScript, int groupTrack = 0) {
    By_FishInSwatchDef e;
    e.iMainID = static_cast<uint16_t>(mainId);
    e.iFishType = static_cast<uint16_t>(type);
    e.iActFrame = static_cast<uint16_t>(act);
    e.iTrackOrScriptID = static_cast<uint16_t>(trackOrScript);
    e.iExistFramesOrTrack = static_cast<uint16_t>(groupTrack);
    return e;
}

class ByFishTollGate : public ByTableTest {
protected:
    void SetUp() override {
        By_TollGateInfoDef gate;
        // The stage clock runs at 20 frames a second, so 10 s make the 200 frames the tests check.
        gate.iTollGateConTime = 10;  // 200 frames
        By_FishTollGateUtil::m_mapTollGate[3] = gate;
        // Fish 2 names script 60 instead of a track and so becomes a group. Fish 49999 repeats the
        // act frame of fish 1 but stands last, behind act frame 9; it serves the joining tests,
        // which look it up by id.
        By_FishRandSwatchUtil::m_mapVCFishInSwatch[2] = std::make_shared<std::vector<By_FishInSwatchDef>>(
            std::vector<By_FishInSwatchDef>{swatchFish(1, 7, 2, 11), swatchFish(2, 100, 4, 60),
                                            swatchFish(3, 8, 6, 12), swatchFish(4, 9, 9, 13),
                                            swatchFish(49999, 7, 2, 11)});
        By_LineupInfoDef phase;
        phase.iStartFrame = 5;
        phase.iEndFrame = 7;
        // Script 61, act frame 1, main id 50001. The act frame counts from the start of the phase,
        // so the group starts at stage frame 5 + 1 = 6.
        phase.vcFishLineup = {By_FishInLineupDef(61, 1, 50001)};
        auto phases = std::make_shared<std::vector<By_LineupInfoDef>>(std::vector<By_LineupInfoDef>{phase});
        By_FishLineupUtil::m_mapVCFishInLineup[5] = phases;
        setScript(60, 2);
        setScript(61, 1);
        c = startTable();
        // A borrowed pointer: the table root owns the scheduler, so gate_ is valid only as long as
        // c is.
        gate_ = c->m_fishTollGate.get();
    }
    // Takes records until the queue gives null. The frame in each tuple is the scheduler's present
    // frame, not one kept in the record, so this has to run after every Update; a single drain at
    // the end would stamp all the fish with the last frame.
    std::vector<Spawn> drain() {
        std::vector<Spawn> out;
        while (auto r = c->GetFishGeneral())
            out.emplace_back(gate_->GetNowTollGateFrameIndex(), r->iMainID, r->iSubID, r->iFishType, r->iTrackID);
        return out;
    }
    // Empties the same queue as drain() but keeps the records themselves, for tests that look at a
    // fish's age or extra value.
    std::vector<std::shared_ptr<By_FishGeneralInfo>> records() {
        std::vector<std::shared_ptr<By_FishGeneralInfo>> out;
        while (auto r = c->GetFishGeneral()) out.push_back(r);
        return out;
    }
    By_GameContain* c = nullptr;
    By_FishTollGate* gate_ = nullptr;
};

TEST_F(ByFishTollGate, SpawnTraceOfTheFixtureStage) {
    // Stage 3, swatch 2 and line-up 5 are the keys filled in SetUp; the stage starts at frame 0
    // with no fish to rebuild.
    gate_->SetNowTollGateInfo(3, 2, 5, 0, {}, {}, {});
    EXPECT_EQ(gate_->m_iNowTollGateMaxFrame, 200);
    std::vector<Spawn> trace;
    for (int i = 0; i < 10; ++i) {
        gate_->Update();
        for (const Spawn& s : drain()) trace.push_back(s);
    }
    // Group 2 starts at frame 4 and gives one fish a frame, with sub ids 1 and 2 and the type and
    // track of its script. Its second fish still comes at frame 5, when the line-up phase has
    // begun. Fish 3 has act frame 6, inside the phase of 5 to 7, and is absent; fish 4 at frame 9
    // comes after it. Fish 49999 is absent as well.
    const std::vector<Spawn> expected{{2, 1, 0, 7, 11},   {4, 2, 1, 3, 101}, {5, 2, 2, 3, 102},
                                      {6, 50001, 1, 3, 101}, {9, 4, 0, 9, 13}};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(gate_->m_vcFishGroup.size(), 0u);
    EXPECT_EQ(gate_->m_vcFreeFishGroup.size(), 1u);  // the swatch group was reused for the line-up
}

TEST_F(ByFishTollGate, JoiningRebuildsTheLivingFishByTheirMainIds) {
    By_LineupInfoDef phase = (*By_FishLineupUtil::m_mapVCFishInLineup[5])[0];
    phase.vcFishLineup.push_back(By_FishInLineupDef(61, 1, 50000));
    // The longer phase goes in as a new vector under the same key; the one made in SetUp is not
    // edited.
    By_FishLineupUtil::m_mapVCFishInLineup[5] =
        std::make_shared<std::vector<By_LineupInfoDef>>(std::vector<By_LineupInfoDef>{phase});
    // The ids sit on the edges of the ranges: 49999 is looked up in the swatch, 50000 and 149999
    // in the line-up, and 150000 in neither, so it leaves no log line.
    gate_->SetNowTollGateInfo(3, 2, 5, 7, {49999, 50000, 149999, 150000}, {0, 0, 0, 0}, {});
    auto now = records();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->iMainID, 49999);
    EXPECT_EQ(now[0]->iNowFrameIndex, 5);  // stage frame 7 - act frame 2
    EXPECT_TRUE(now[0]->bBigFish);
    EXPECT_EQ(now[0]->iTrackID, 11);
    EXPECT_EQ(logs.count("SetTGInfoForEnterInGame no find this FishFixedLineupID:linup[5],mainid[149999]"), 1);
    EXPECT_EQ(logs.count("mainid[150000]"), 0);
    // The group of 50000 is rebuilt at once, but its fish reaches the queue only with the next
    // Update.
    ASSERT_EQ(gate_->m_vcFishGroup.size(), 1u);
    gate_->Update();
    auto later = records();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->iMainID, 50000);
    EXPECT_EQ(later[0]->iNowFrameIndex, 0);  // 7 - phase start 5 - act 1, less its script frame 1
}

TEST_F(ByFishTollGate, AJoinedSwatchFishMissingFromTheSwatchIsLogged) {
    gate_->SetNowTollGateInfo(3, 2, 5, 7, {12345}, {0}, {});
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(logs.count("SetTGInfoForEnterInGame no find this RandSwatchID:swatchid[2],mainid[12345]"), 1);
}

TEST_F(ByFishTollGate, AFreezeHoldsTheStageClock) {
    gate_->SetNowTollGateInfo(3, 2, 5, 0, {}, {}, {});
    // Three updates use up the freeze without moving the clock; the fourth is the first to count.
    gate_->frozenRemainFrames = 3;
    for (int i = 0; i < 3; ++i) gate_->Update();
    EXPECT_EQ(gate_->GetNowTollGateFrameIndex(), 0);
    gate_->Update();
    EXPECT_EQ(gate_->GetNowTollGateFrameIndex(), 1);
}

TEST_F(ByFishTollGate, SpecialFishCountDownAlsoWhileAllFishLeave) {
    // Swatch 0 and line-up 0 have no fixture tables, so the special fish are the only records to
    // expect.
    gate_->SetNowTollGateInfo(3, 0, 0, 10, {}, {}, {});
    table()->m_screenStatus = By_TollGateStatus::ALL_FISH_LEAVE;
    By_SpeCreateInfo spe;
    spe.iFishType = 12;
    spe.iMainID = 150001;
    spe.iCreateFrame = 3;
    spe.iTrackOrScript = 44;
    spe.iExtraInfo = 0x40;
    gate_->AddSpeFishCreateInfo(spe);
    gate_->Update();
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->iNowFrameIndex, 0);  // no catch-up while the screen is not normal
    EXPECT_EQ(r[0]->iExtraInfo, 0x40);
    table()->m_screenStatus = By_TollGateStatus::NORMAL;
    struct Case { int32_t createFrame, expected; };
    // On a normal screen the age is the stage frame less the create frame: 12 - 5 = 7. A create
    // frame still ahead, 13 - 40 = -27, is held at 0.
    for (const Case& k : {Case{5, 7}, Case{40, 0}}) {
        spe.iCreateFrame = k.createFrame;
        gate_->AddSpeFishCreateInfo(spe);
        gate_->Update();  // stage frames 12 and 13
        r = records();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]->iNowFrameIndex, k.expected) << k.createFrame;
    }
}

TEST_F(ByFishTollGate, TimeLeftTruncatesTowardZero) {
    gate_->SetNowTollGateInfo(3, 0, 0, 0, {}, {}, {});
    struct Case { int32_t frame, seconds; };
    // The result is (200 - frame) / 20 in whole seconds. Frame 239 tells truncation from flooring:
    // -39 / 20 gives -1, where flooring would give -2. Frame 181 leaves 19 frames, which count as
    // 0 s.
    for (const Case& k : {Case{220, -1}, Case{181, 0}, Case{180, 1}, Case{0, 10}, Case{239, -1}, Case{240, -2}}) {
        gate_->SetNowTollGateFrameIndex(k.frame);
        EXPECT_EQ(gate_->GetTollGateLeftTime(), k.seconds) << k.frame;
    }
    gate_->SetNowTollGateInfo(99, 0, 0, 0, {}, {}, {});  // unknown stage: the length stays
    EXPECT_EQ(gate_->m_iNowTollGateMaxFrame, 200);
}

TEST_F(ByFishTollGate, AGroupStartedAtFrameZeroOrBelowWaitsForTheNextUpdate) {
    for (int32_t frame : {0, -3}) {
        By_FishGroup* g = gate_->CreatFishGroup(60, 0, 9, frame, 0, By_GeneralType::RANDSWITCH);
        EXPECT_EQ(g->GetNowFrameIndex(), 0);
        EXPECT_TRUE(g->m_queFishGenerals.empty());
    }
    // Started at frame 2, the group catches up within the call: the script's fish of frames 1 and
    // 2 are queued with ages 2 - 1 = 1 and 2 - 2 = 0.
    By_FishGroup* g = gate_->CreatFishGroup(60, 0, 9, 2, 0, By_GeneralType::RANDSWITCH);
    EXPECT_EQ(g->GetNowFrameIndex(), 2);
    ASSERT_EQ(g->m_queFishGenerals.size(), 2u);
    EXPECT_EQ(g->m_queFishGenerals[0]->iNowFrameIndex, 1);
    EXPECT_EQ(g->m_queFishGenerals[1]->iNowFrameIndex, 0);
}

// The run's watcher hears each fish and group the stage makes, at its stage
// frame (an announced fish at the frame the table made it), once each; the
// fish rebuilt on joining are not the stage's own.
TEST_F(ByFishTollGate, TheSpawnWatcherHearsEachFishTheStageMakes) {
    std::vector<std::array<int32_t, 3>> heard;
    // The hook is static and holds a reference to the local vector, so it has to be emptied before
    // the test returns.
    By_GameContain::s_services.onSpawn = [&](int32_t frame, int32_t mainId, int32_t type) {
        heard.push_back({frame, mainId, type});
    };
    gate_->SetNowTollGateInfo(3, 2, 5, 0, {49999}, {0}, {});
    By_SpeCreateInfo spe;
    spe.iFishType = 12;
    spe.iMainID = 150001;
    spe.iCreateFrame = 1;
    spe.iTrackOrScript = 44;
    gate_->AddSpeFishCreateInfo(spe);
    for (int i = 0; i < 10; ++i) gate_->Update();
    // A group is heard once, under its own main id and type 100, not once for each fish it gives:
    // group 2 yields two records but one call. The rebuilt 49999 is missing from the list.
    const std::vector<std::array<int32_t, 3>> expected{
        {1, 150001, 12}, {2, 1, 7}, {4, 2, 100}, {6, 50001, 100}, {9, 4, 9}};
    EXPECT_EQ(heard, expected);
    By_GameContain::s_services.onSpawn = {};
}

}  // namespace
}  // namespace bytest
