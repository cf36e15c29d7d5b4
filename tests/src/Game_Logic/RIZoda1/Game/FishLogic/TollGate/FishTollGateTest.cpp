// The second game's stage scheduler: freeze, announced fish and the boss,
// swatch and groups with their catch-up, restore after login, the stage
// table, the diagnostics line, and the golden stage trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../ItemManager/TableCoreFakes.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishGroup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGateUtil.h"
#include "support/LogCapture.h"

namespace {

using namespace rzfakes;
using G = RiZoda1_FishTollGate;

// A file that cannot be opened yields an empty string and no error here. A missing stage.json then
// shows up as a JSON parse exception, a missing trace.txt as a mismatch. Binary mode keeps line
// ends as they are for the exact comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The gate under test works on static tables for swatches, scripts and stages and on static hooks.
// The constructor loads the stage table before it builds the gate; the destructor drops the gate
// first and then empties the tables and hooks, so the next test starts without leftovers.
class RiZoda1FishTollGate : public ::testing::Test, public TableHarness {
protected:
    RiZoda1FishTollGate() {
        RiZoda1_GlobalData::GAME_ID = 550;
        RiZoda1_FishTollGateUtil::LoadAllTollGateData();
        gate = std::make_unique<G>(&main, nullptr, contain);
    }
    ~RiZoda1FishTollGate() override {
        gate.reset();
        RiZoda1_FishRandSwatchUtil::ClearAllRandSwatchData();
        RiZoda1_FishScriptUtil::ClearAllScriptData();
        RiZoda1_FishTollGateUtil::m_mapTollGate.clear();
        G::s_showTollgateFrame = nullptr;
        G::s_sendEventLog = nullptr;
    }
    // Parses plain, unscrambled text straight into the live table. An entry is type, act frame,
    // track or script, and a last value; main ids follow from the position, starting at 1. Type
    // 100 marks a group, whose third value is a script id.
    static void swatch(const std::string& text) {
        RiZoda1_FishRandSwatchUtil::ParseFishRandSwatchText(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
            RiZoda1_FishRandSwatchUtil::m_mapVCFishInSwatch);
    }
    // A script of one fish of type 3 on track 101 at each act frame.
    static void script(int32_t id, std::initializer_list<uint16_t> acts) {
        std::vector<RiZoda1_ScriptFrameDef> frames;
        for (uint16_t a : acts) frames.push_back({false, a, 101, 3, 0, 0, 0});
        RiZoda1_FishScriptUtil::m_mapVcScriptFrame.set(id, std::move(frames));
    }
    // An announced fish on track 9. The delay is the number of updates until it is due, while
    // createFrame is the stage frame from which its lateness is measured.
    static RiZoda1_SpeCreateInfo pending(int32_t type, int32_t mainId, int32_t delay, int32_t createFrame = 0) {
        RiZoda1_SpeCreateInfo i;
        i.iFishType = type;
        i.iMainID = mainId;
        i.iCurDelayTime = delay;
        i.iCreateFrame = createFrame;
        i.iTrackOrScript = 9;
        return i;
    }
    // "main/sub type track late" of each fish handed to the container since the last call.
    std::vector<std::string> taken() {
        std::vector<std::string> out;
        while (auto r = contain->GetFishGeneral()) {
            out.push_back(std::to_string(r->iMainID) + "/" + std::to_string(r->iSubID) + " " +
                          std::to_string(r->iFishType) + " " + std::to_string(r->iTrackID) + " " +
                          std::to_string(r->iNowFrameIndex) + (r->iState ? " s" + std::to_string(r->iState) : ""));
            // The record is owned by whoever took it and goes back to the container here. Its line
            // must be built before this, because the move leaves r empty.
            contain->ReturnFishGeneral(std::move(r));
        }
        return out;
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) gate->Update();
    }
    std::unique_ptr<G> gate;
    testsupport::LogCapture log;
};

TEST_F(RiZoda1FishTollGate, AFreezeInNormalHoldsEverythingAndAnyOtherScreenCancelsIt) {
    swatch("[1](5,2,11,0)");
    // The arguments are stage, swatch, line-up and start frame, then the main ids of living fish
    // and their multi flags, which only a restore fills.
    gate->SetNowTollGateInfo(1, 1, 0, 0, {}, {}, {});
    gate->AddSpeFishCreateInfo(pending(30, 50001, 0));
    gate->frozenRemainFrames = 3;
    run(3);
    EXPECT_EQ(gate->m_iNowTollGateFrameIndex, 0);
    EXPECT_EQ(gate->frozenRemainFrames, 0);
    EXPECT_TRUE(taken().empty());  // not even the due announced fish
    // The first update after the freeze is frame 1 and releases the announced fish, one frame late
    // against its create frame 0. The second is frame 2, the act frame of the swatch entry.
    run(2);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50001/0 30 9 1", "1/0 5 11 0"}));

    gate->frozenRemainFrames = 50;
    // The freeze is dropped and the same update goes on as usual, so the stage moves from 2 to 3
    // without a lost frame.
    table().m_screenStatus = RiZoda1_TollGateStatus::BOSS;
    run(1);
    EXPECT_EQ(gate->frozenRemainFrames, 0);
    EXPECT_EQ(gate->m_iNowTollGateFrameIndex, 3);
}

TEST_F(RiZoda1FishTollGate, PendingBossesWaitForALiveBossAndPlainFishForItsEnd) {
    gate->SetNowTollGateInfo(1, 0, 0, 0, {}, {}, {});
    // Both fish are due on the 50th update, but type 125 is a boss and stays queued until the boss
    // state says one is alive. Type 12 leaves alone, 50 frames late against create frame 0.
    gate->AddSpeFishCreateInfo(pending(125, 50003, 50));
    gate->AddSpeFishCreateInfo(pending(12, 50004, 50));
    run(49);
    EXPECT_TRUE(taken().empty());
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50004/0 12 9 50"}));
    run(30);
    EXPECT_TRUE(taken().empty());  // due, held back
    EXPECT_EQ(gate->m_vcSpeCreateInfo.size(), 1u);
    // The boss comes out with the next update, 50 + 30 + 1 = 81 frames late, and carries state
    // 500. Type 7, queued with no delay, is due as well but now has to wait in its turn.
    gate->setTollgateBossState(G::BOSS_ALIVE);
    gate->AddSpeFishCreateInfo(pending(7, 50005, 0));
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50003/0 125 9 81 s500"}));
    gate->m_bReconnect = true;
    gate->AddSpeFishCreateInfo(pending(126, 50006, 0));
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50006/0 126 9 82"}));  // no waiting state after a reconnect
    // The plain fish is free once the boss is dead. Its lateness of 83 counts from its create
    // frame 0, not from the moment it was queued.
    gate->setTollgateBossState(G::BOSS_DEAD);
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50005/0 7 9 83"}));
}

TEST_F(RiZoda1FishTollGate, AnnouncedFishAreLateByTheirCreateFrameOnlyOnANormalScreen) {
    gate->SetNowTollGateInfo(1, 0, 0, 100, {}, {}, {});
    // delay, create frame, screen, late frames
    const std::vector<std::tuple<int32_t, int32_t, RiZoda1_TollGateStatus, std::string>> cases = {
        {0, 90, RiZoda1_TollGateStatus::NORMAL, "11"},  // delay 0: out in the next frame
        {0, 500, RiZoda1_TollGateStatus::NORMAL, "0"},
        {0, 90, RiZoda1_TollGateStatus::ALL_FISH_LEAVE, "0"},
    };
    // The stage runs on through the cases, at frames 101, 102 and 103. The first gives 101 - 90 =
    // 11. A create frame still ahead, 500 at frame 102, would be negative and is held at 0. The
    // third would be 13, but the screen is not NORMAL.
    for (const auto& [delay, create, screen, late] : cases) {
        table().m_screenStatus = screen;
        gate->AddSpeFishCreateInfo(pending(30, 50010, delay, create));
        run(1);
        const auto got = taken();
        ASSERT_EQ(got.size(), 1u);
        // The lateness is the last word of the line only because the state is 0 here; a state
        // would add another word behind it.
        EXPECT_EQ(got[0].substr(got[0].rfind(' ') + 1), late) << create;
    }
}

TEST_F(RiZoda1FishTollGate, AGroupCatchesUpOneUpdatePerFrameOfItsIndexAndIsReused) {
    script(1, {1, 10, 30, 31, 40});
    gate->SetNowTollGateInfo(1, 0, 0, 0, {}, {}, {});
    // Starting at index 30, the group is stepped forward inside the call. Fish whose act frame is
    // passed on the way are queued with the frames they missed, 30 - 1 = 29 and 30 - 10 = 20, and
    // stay in the group until its next update.
    RiZoda1_FishGroup* g = gate->CreatFishGroup(1, 0, 50020, 30, 0, G::generalType::SPECIAL);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_fishScript.m_iNowFrameIndex, 30);
    EXPECT_EQ(g->m_queFishGenerals.size(), 3u);  // act 1, 10 and 30, with their frames late
    EXPECT_EQ(g->m_queFishGenerals.back()->iNowFrameIndex, 0);
    EXPECT_EQ(g->m_queFishGenerals.front()->iNowFrameIndex, 29);
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50020/1 3 101 29", "50020/2 3 101 20", "50020/3 3 101 0",
                                                "50020/4 3 101 0"}));
    // Nine more updates bring the script from 31 to 40, its last act frame. With the queue empty
    // the group moves to the free list in that same update, and a later create hands out the same
    // object again.
    run(9);
    EXPECT_EQ(taken(), (std::vector<std::string>{"50020/5 3 101 0"}));
    EXPECT_TRUE(gate->m_vcFishGroup.empty());
    ASSERT_EQ(gate->m_vcFreeFishGroup.size(), 1u);
    EXPECT_EQ(gate->CreatFishGroup(1, 0, 50021, 0, 0, G::generalType::SPECIAL), g);  // from the free list
}

TEST_F(RiZoda1FishTollGate, AHugeFrameIndexOrAnUnknownScriptCostsNoEndlessSteps) {
    script(1, {1, 2});
    gate->SetNowTollGateInfo(1, 0, 0, 0, {}, {}, {});
    // The catch-up has to end with the script and not with the index asked for, or this call would
    // take two billion steps. Both fish are still queued.
    RiZoda1_FishGroup* g = gate->CreatFishGroup(1, 0, 50030, 2'000'000'000, 0, G::generalType::SPECIAL);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_queFishGenerals.size(), 2u);
    // An unknown script is logged and gives null, and no group is left behind in the running list,
    // which still holds just the first one.
    EXPECT_EQ(gate->CreatFishGroup(77, 0, 50031, 5, 0, G::generalType::SPECIAL), nullptr);
    EXPECT_EQ(log.count("FishGroup set not have this scriptID[77]"), 1);
    EXPECT_EQ(gate->m_vcFishGroup.size(), 1u);
}

TEST_F(RiZoda1FishTollGate, SwatchEntriesAreSingleFishOrGroupsAndStopDuringABoss) {
    script(4, {1, 2});
    // The last value of a group entry overrides the track: the script's fish are on 101, but they
    // come out on 77. For the single fish the third value is the track itself.
    swatch("[6](5,2,11,0)(100,2,4,77)(6,3,12,0)");
    gate->SetNowTollGateInfo(1, 6, 0, 1, {}, {}, {});
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"1/0 5 11 0", "2/1 3 77 0"}));
    gate->setTollgateBossState(G::BOSS_ALIVE);
    run(1);
    EXPECT_TRUE(taken().empty());  // nor do groups run
    // Nothing was skipped while the boss was alive. The entry of act frame 3 and the group's
    // second fish come out together, both 0 frames late.
    gate->setTollgateBossState(G::BOSS_DEFAULT);
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"3/0 6 12 0", "2/2 3 77 0"}));  // the swatch waited with the stage
}

// The table's watcher hears each fish and group the stage makes at its
// stage frame (a group once, not its fish), an announced fish at its
// creation frame; the fish rebuilt when a stage is restored are not told.
TEST_F(RiZoda1FishTollGate, TheWatcherHearsEachFishTheStageMakesButNotARestore) {
    std::vector<std::string> heard;
    // The hook is static and writes into a local list, so it is cleared at the end of the test.
    RiZoda1_GameContain::s_services.onSpawn = [&](int32_t frame, int32_t mainId, int32_t type) {
        heard.push_back(std::to_string(frame) + " " + std::to_string(mainId) + " " + std::to_string(type));
    };
    script(4, {1, 2});
    swatch("[6](5,2,11,0)(100,2,4,77)(6,3,12,0)(7,850,13,0)");
    gate->SetNowTollGateInfo(1, 6, 0, 900, {4}, {}, {});
    EXPECT_EQ(taken().size(), 1u);  // the living fish 4, rebuilt
    // Setting the stage again at frame 1 leaves the restored state behind, so the two updates
    // below run frames 2 and 3.
    gate->SetNowTollGateInfo(1, 6, 0, 1, {}, {}, {});
    gate->AddSpeFishCreateInfo(pending(30, 50010, 0, 1));
    run(2);
    // The announced fish is reported with its create frame 1 although it leaves in the update of
    // frame 2. The group is told once under type 100, and the living fish 4 of the restore does
    // not appear.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 50010 30", "2 1 5", "2 2 100", "3 3 6"}));
    RiZoda1_GameContain::s_services.onSpawn = nullptr;
}

TEST_F(RiZoda1FishTollGate, RestoringAStageRebuildsItsSwatchFishAndItsLength) {
    script(4, {1, 2, 3});
    // By position these are fish 1 on frame 850, group 2 on 880, fish 3 on 950 and boss 4 on 800.
    // At frame 900 the third is still to come, so it is not among the living ids.
    swatch("[1](5,850,11,0)(100,880,4,0)(6,950,12,0)(125,800,13,0)");
    gate->AddSpeFishCreateInfo(pending(30, 50001, 0));
    // The flags belong to the living ids by index, so 5 goes to main id 2; ids beyond the end of
    // the flag list have none. Setting the stage also empties the queue of announced fish.
    gate->SetNowTollGateInfo(1, 1, 0, 900, {1, 2, 9, 50001, 4}, {0, 5}, {});
    EXPECT_EQ(gate->m_iNowTollGateMaxFrame, 12000);
    // The stage lasts 600 seconds at 20 frames each, 12000 frames. Frame 900 is second 45, which
    // leaves 555.
    EXPECT_EQ(gate->GetTollGateLeftTime(), 555);
    EXPECT_EQ(gate->GetTollGateNowTime(), 45);
    EXPECT_TRUE(gate->m_vcSpeCreateInfo.empty());
    EXPECT_EQ(log.count("no find this RandSwatchID:swatchid[1],mainid[9]"), 1);
    // Single fish return at once with the age they have reached, 900 - 850 = 50 and 900 - 800 =
    // 100. Id 9 is logged as unknown, and neither it nor 50001 gives a fish.
    EXPECT_EQ(taken(), (std::vector<std::string>{"1/0 5 11 50", "4/0 125 13 100"}));
    // The group is 20 frames old, so its members come with the next update, 20 - 1 = 19 and 20 - 3
    // = 17 frames late. In flag 5, binary 101, bit 0 stands for sub 1 and bit 2 for sub 3; sub 2
    // is left out.
    run(1);
    EXPECT_EQ(taken(), (std::vector<std::string>{"2/1 3 101 19", "2/3 3 101 17"}));  // multi flag 5: subs 1 and 3

    gate->setTollgateBossState(G::BOSS_ALIVE);
    gate->SetNowTollGateInfo(2, 1, 0, 900, {1, 4}, {}, {});
    EXPECT_EQ(taken(), (std::vector<std::string>{"4/0 125 13 100"}));  // only bosses during a boss
    gate->SetNowTollGateInfo(9, 1, 0, 0, {}, {}, {});
    EXPECT_EQ(gate->m_iNowTollGateMaxFrame, 12000);  // no row: length unchanged
}

TEST_F(RiZoda1FishTollGate, TheBuiltInStagesRunOneTwoThreeOne) {
    EXPECT_EQ(RiZoda1_FishTollGateUtil::GetNextTollGateID(1), 2);
    EXPECT_EQ(RiZoda1_FishTollGateUtil::GetNextTollGateID(3), 1);
    // Stage 3 leads back to 1, and a stage without a row answers 0, which is not a stage id.
    EXPECT_EQ(RiZoda1_FishTollGateUtil::GetNextTollGateID(4), 0);
    ASSERT_NE(RiZoda1_FishTollGateUtil::GetTollGate(2), nullptr);
    EXPECT_EQ(RiZoda1_FishTollGateUtil::GetTollGate(2)->iTollGateConTime, 600);
    EXPECT_TRUE(RiZoda1_FishTollGateUtil::g_bLoadTollGateOk);
    RiZoda1_FishTollGateUtil::CheckData();
    EXPECT_EQ(log.count("Data check6 size:3 sum:1812"), 1);  // ids 6, lengths 1800, next ids 6

    // Under this game id, setting a stage also writes the running swatch into the stage's row, so
    // the shared table changes and row 3 now names swatch 8. Type 9 counts as a boss for the first
    // check only.
    RiZoda1_GlobalData::GAME_ID = 56;
    gate->SetNowTollGateInfo(3, 8, 0, 0, {}, {}, {});
    EXPECT_EQ(RiZoda1_FishTollGateUtil::GetTollGate(3)->iFishRandSwatchID, 8);
    EXPECT_TRUE(RiZoda1_FishTollGate::IsBossFish(9));
    EXPECT_FALSE(RiZoda1_FishTollGate::IsBossFish2(9));
}

TEST_F(RiZoda1FishTollGate, TheDisplayEveryFrameAndTheDiagnosticsEveryHundredth) {
    auto data = std::make_shared<Bs_GlobalData>();
    data->userInfo->iUserId = 42;
    data->lstTrickerWhiteList = engine::Array<std::string>{std::string("42")};
    Bs_GlobalData::setCurrent(data);
    std::vector<std::string> shown, sent;
    G::s_showTollgateFrame = [&](int32_t t, int32_t f, int32_t l, int32_t s) {
        shown.push_back(std::to_string(t) + " " + std::to_string(f) + " " + std::to_string(l) + " " + std::to_string(s));
    };
    G::s_sendEventLog = [&](int32_t pos, int32_t type, const std::string& text) {
        sent.push_back(std::to_string(pos) + " " + std::to_string(type) + " " + text);
    };
    gate->SetNowTollGateInfo(2, 7, 3, 10, {}, {}, {});
    run(150);
    EXPECT_EQ(shown.size(), 150u);
    // The display gets stage, frame, line-up and swatch, and it is called before the frame moves
    // on: the first call still shows the start frame 10.
    EXPECT_EQ(shown.front(), "2 10 3 7");
    EXPECT_TRUE(sent.empty());  // tracking off
    data->iIsTrackerMyOpen = 1;
    gate->frozenRemainFrames = 500;
    table().m_screenStatus = RiZoda1_TollGateStatus::ALL_FISH_LEAVE;
    gate->setTollgateBossState(G::BOSS_LEAVE);
    // The 150 updates before tracking was switched on do not count towards the hundred. The stage
    // stands at 160, and the line shows the frame before it moves on, so the 100th update reports
    // 160 + 99 = 259 and the 200th 359. The freeze already reads 0 because the screen is not
    // NORMAL.
    run(200);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "56 337 RiZoda1_FishTollGate_DebugLog:tid2,frame:259,swatchId:7,frozefm:0,bossState:BOSS_LEAVE,"
                        "screenStatus:ALL_FISH_LEAVE",
                        "56 337 RiZoda1_FishTollGate_DebugLog:tid2,frame:359,swatchId:7,frozefm:0,bossState:BOSS_LEAVE,"
                        "screenStatus:ALL_FISH_LEAVE"}));
    Bs_GlobalData::setCurrent(nullptr);
}

// ---- the golden stage trace ----

struct Stage {
    nlohmann::json j;
    std::string dir = std::string(HALL_SOURCE_DIR) + "/content/rizoda1/stage_trace/";
    // The parse sits in the constructor body because members are initialised in the order they are
    // declared: an initialiser on j would run before dir has its value.
    Stage() { j = nlohmann::json::parse(readFile(dir + "stage.json")); }
};

class RiZoda1StageTrace : public RiZoda1FishTollGate {
protected:
    // Fills the static tables the gate reads, so it must run before play. The game id from the
    // file replaces the one set by the fixture. A script frame is a flag, act frame, track, type
    // and three floats.
    void load(const Stage& s) {
        RiZoda1_GlobalData::GAME_ID = s.j["gameId"].get<int32_t>();
        swatch(s.j["swatchText"].get<std::string>());
        for (const auto& sc : s.j["scripts"]) {
            std::vector<RiZoda1_ScriptFrameDef> frames;
            for (const auto& f : sc["frames"])
                frames.push_back({f[0].get<int>() != 0, f[1].get<uint16_t>(), f[2].get<uint16_t>(), f[3].get<uint16_t>(),
                                  f[4].get<float>(), f[5].get<float>(), f[6].get<float>()});
            RiZoda1_FishScriptUtil::m_mapVcScriptFrame.set(sc["id"].get<int32_t>(), std::move(frames));
        }
    }
    // One line per fish the container would create: frame, main, sub, type, track, frames late, source.
    std::vector<std::string> play(const Stage& s, int32_t from, const std::vector<int32_t>& alive) {
        std::vector<std::string> lines;
        // Empties the container after each step, so the frame written in a line is the one in
        // which the fish was handed over.
        const auto drain = [&] {
            while (auto r = contain->GetFishGeneral()) {
                lines.push_back(std::to_string(gate->m_iNowTollGateFrameIndex) + "," + std::to_string(r->iMainID) +
                                "," + std::to_string(r->iSubID) + "," + std::to_string(r->iFishType) + "," +
                                std::to_string(r->iTrackID) + "," + std::to_string(r->iNowFrameIndex) + "," +
                                std::to_string(r->iState));
                contain->ReturnFishGeneral(std::move(r));
            }
        };
        // A restore hands over living single fish during this call, before any update. The drain
        // right after it gives their lines the start frame itself.
        gate->SetNowTollGateInfo(s.j["tollGate"], s.j["swatch"], s.j["lineup"], from, alive, {}, {});
        drain();
        while (gate->m_iNowTollGateFrameIndex < gate->m_iNowTollGateMaxFrame) {
            gate->Update();
            drain();
            const int32_t now = gate->m_iNowTollGateFrameIndex;
            for (const auto& e : s.j["events"]) {
                // Events apply after the update of their frame, so they take effect from the next
                // one. A run that starts later does not replay events at or before its start
                // frame; the first frame compared is from + 1.
                if (e["frame"].get<int32_t>() != now) continue;
                if (e.contains("bossState")) gate->setTollgateBossState(e["bossState"]);
                if (!e.contains("announce")) continue;
                const auto& a = e["announce"];
                RiZoda1_SpeCreateInfo p;
                p.iFishType = a["type"];
                p.iMainID = a["mainId"];
                p.iCreateFrame = a["createFrame"];
                p.iTrackOrScript = a["trackOrScript"];
                p.iMultiFlag = a["multiFlag"];
                p.iCurDelayTime = a["delay"];
                p.iExtraInfo = a["extra"];
                gate->AddSpeFishCreateInfo(p);
            }
        }
        return lines;
    }
};

TEST_F(RiZoda1StageTrace, AWholeStageMatchesTheCheckedInTraceAndARestoreContinuesIt) {
    Stage s;
    load(s);
    const auto whole = play(s, 0, {});
    std::string text;
    for (const auto& l : whole) text += l + "\n";
    // With the variable set, the trace file is rewritten from this run and the comparison below
    // then reads the new file. The temporary stream closes at the end of the statement, so the
    // text is on disk by then.
    if (std::getenv("RIZODA1_WRITE_STAGE_TRACE")) std::ofstream(s.dir + "trace.txt", std::ios::binary) << text;
    EXPECT_EQ(text, readFile(s.dir + "trace.txt"));
    // An empty run would equal an empty or missing trace file, so a minimum length is asked for as
    // well.
    ASSERT_GT(whole.size(), 300u);

    const int32_t at = s.j["restore"]["frame"];
    const auto alive = s.j["restore"]["mainIds"].get<std::vector<int32_t>>();
    // A new gate keeps the boss state, queue and groups of the whole run out of the restore; the
    // tables and the container are shared.
    gate = std::make_unique<G>(&main, nullptr, contain);
    const auto restored = play(s, at, alive);
    std::vector<std::string> after, restoredAfter, restoredAlive;
    const auto frameOf = [](const std::string& l) { return std::stoi(l.substr(0, l.find(','))); };
    // std::stoi stops at the next comma, so only the start of the field has to be found.
    const auto mainOf = [](const std::string& l) { return std::stoi(l.substr(l.find(',') + 1)); };
    const auto isAlive = [&](const std::string& l) {
        return std::find(alive.begin(), alive.end(), mainOf(l)) != alive.end();
    };
    for (const auto& l : whole)
        if (frameOf(l) > at) after.push_back(l);
    // Lines of living main ids are set apart whatever their frame. The rest must equal the whole
    // run after the restore frame, which holds only if no member of a living group is still due by
    // then.
    for (const auto& l : restored) (isAlive(l) ? restoredAlive : restoredAfter).push_back(l);
    EXPECT_EQ(restoredAfter, after);
    // The fish alive at the restore come back at once (a group's in the next
    // step), as late as they have lived.
    for (const auto& l : restoredAlive) EXPECT_LE(frameOf(l), at + 1) << l;
    // Frame 900, main id 19, single fish, type 1, track 207, 298 frames late: it first appeared at
    // frame 602.
    EXPECT_EQ(restoredAlive.front(), "900,19,0,1,207,298,0");
    // One living group id can bring back several fish, so there may be more lines than ids.
    EXPECT_GE(restoredAlive.size(), alive.size());
}

}  // namespace
