// The demo spawning data, loaded through the asset cache as the table does,
// and the fish creation records it makes over 2,000 frames, checked against
// the trace kept in content/fishspawn/ (HALL_UPDATE_TRACE=1 rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_SpawnAsset.h"
#include "SpawnDataFixtures.h"
#include "TableFakes.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/EngineHost.h"
#include "support/LogCapture.h"

namespace {

using namespace spawnfixtures;

constexpr int kFrames = 2000;
const std::string kTracePath = std::string(HALL_SOURCE_DIR) + "/content/fishspawn/trace_tg1_swatch1_lineup1.txt";

struct Rec {
    int frame, kind, type, mainId, subId, track, start;
    std::string line() const {
        std::ostringstream o;
        o << frame << ' ' << kind << ' ' << type << ' ' << mainId << ' ' << subId << ' ' << track << ' ' << start;
        return o.str();
    }
};

class SpawnTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllTables();
        previousRoot = engine::BuiltinResources::main().root();
        engine::BuiltinResources::main().setRoot(std::string(HALL_SOURCE_DIR) + "/content/fixtures/fishspawn");
        engine::BuiltinResources::main().unloadAll();
        host = std::make_unique<engine::EngineHost>();
        // The built-in resources stand in for the asset cache, answering in a later frame.
        qarv_spawnasset::s_loader = [this](const std::string& path, std::function<void(engine::AssetPtr)> done) {
            pending.emplace_back(path, std::move(done));
        };
    }
    void TearDown() override {
        qarv_spawnasset::s_loader = nullptr;
        host.reset();
        engine::BuiltinResources::main().setRoot(previousRoot);
        engine::BuiltinResources::main().unloadAll();
        clearAllTables();
    }
    template <class Done>
    void waitFor(Done done) {
        for (int i = 0; i < 20 && !done(); ++i) {
            auto now = std::move(pending);
            pending.clear();
            for (auto& [path, cb] : now) cb(engine::BuiltinResources::main().load(path));
        }
        ASSERT_TRUE(done());
    }
    void loadAll(int roomType = 1) {
        QARV_FishTrackUtil::LoadAllTrackData();
        waitFor([] { return QARV_FishTrackUtil::g_bLoadTrackOk; });
        QARV_FishScriptUtil::LoadAllScriptData();
        waitFor([] { return QARV_FishScriptUtil::g_bLoadScriptOk; });
        QARV_FishRandSwatchUtil::LoadAllRandSwatchData(roomType);
        waitFor([] { return QARV_FishRandSwatchUtil::g_bLoadRandSwatchOk; });
        QARV_FishTollGateUtil::LoadAllTollGateData();
        waitFor([] { return QARV_FishTollGateUtil::g_bLoadTollGateOk; });
        QARV_FishLineupUtil::LoadAllFishLieupData(roomType);
        waitFor([] { return QARV_FishLineupUtil::g_bLoadLieupOk; });
    }
    std::vector<Rec> run(QARV_FishTollGate& gate, int until) {
        std::vector<Rec> out;
        gate.onFishRequested = [&](const QARV_FishGeneralInfo& r, QARV_FishGeneralType k) {
            out.push_back({gate.GetNowTollGateFrameIndex(), static_cast<int>(k), r.iFishType, r.iMainID, r.iSubID,
                           r.iTrackID, r.iNowFrameIndex});
        };
        while (gate.GetNowTollGateFrameIndex() < until) gate.Update();
        return out;
    }

    testsupport::LogCapture log;
    std::string previousRoot;
    std::unique_ptr<engine::EngineHost> host;
    std::vector<std::pair<std::string, std::function<void(engine::AssetPtr)>>> pending;
    tablefakes::FakeMainLogic main;
};

TEST_F(SpawnTraceTest, DemoAssetsLoadThroughTheAssetCache) {
    loadAll();
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcBigTrackPoint.size(), 4u);
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcSmallTrackPoint.size(), 4u);
    EXPECT_EQ(QARV_FishTrackUtil::m_mapVcGrampusTrackPoint.size(), 1u);
    EXPECT_EQ(QARV_FishScriptUtil::m_mapVcScriptFrame.size(), 3u);
    EXPECT_EQ(QARV_FishTollGateUtil::GetNextTollGateID(3), 1);
    ASSERT_NE(QARV_FishLineupUtil::GetLineUp(1), nullptr);
    // Another room type reloads: the table is emptied first (the same asset comes back).
    QARV_FishLineupUtil::m_mapVCFishInLineup[99] = std::make_shared<QARV_LineupList>();
    QARV_FishLineupUtil::LoadAllFishLieupData(2);
    EXPECT_TRUE(QARV_FishLineupUtil::m_mapVCFishInLineup.empty());
    waitFor([] { return QARV_FishLineupUtil::g_bLoadLieupOk; });
    EXPECT_EQ(QARV_FishLineupUtil::m_mapVCFishInLineup.count(99), 0u);
    EXPECT_EQ(QARV_FishLineupUtil::m_mapVCFishInLineup.count(1), 1u);
    // Loaded tables are not loaded again.
    QARV_FishTrackUtil::g_bLoadTrackOk = false;
    QARV_FishTrackUtil::LoadAllTrackData();
    EXPECT_FALSE(QARV_FishTrackUtil::g_bLoadTrackOk);
}

TEST_F(SpawnTraceTest, GoldenSpawnTraceAndResyncTail) {
    loadAll();
    QARV_FishTollGate gate(&main, nullptr, nullptr);
    gate.SetNowTollGateInfo(1, 1, 1, 0, {}, {}, {});
    const std::vector<Rec> full = run(gate, kFrames);
    std::string text = "# frame kind type main sub track start; toll gate 1, swatch 1, line-up 1, from frame 0\n";
    for (const Rec& r : full) text += r.line() + "\n";
    if (std::getenv("HALL_UPDATE_TRACE")) std::ofstream(kTracePath, std::ios::trunc) << text;
    std::ifstream in(kTracePath);
    ASSERT_TRUE(in) << kTracePath;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str());

    // Resync at frame k with the fish alive then: those whose track or group is still under way.
    const int k = 1000;
    std::vector<int32_t> mains;
    std::set<int> seen;
    for (const Rec& r : full)
        if (r.frame <= k && r.frame > k - 240 && seen.insert(r.mainId).second) mains.push_back(r.mainId);
    QARV_FishTollGate again(&main, nullptr, nullptr);
    const std::vector<Rec> tail = [&] {
        std::vector<Rec> out;
        again.onFishRequested = [&](const QARV_FishGeneralInfo& r, QARV_FishGeneralType kd) {
            out.push_back({again.GetNowTollGateFrameIndex(), static_cast<int>(kd), r.iFishType, r.iMainID, r.iSubID,
                           r.iTrackID, r.iNowFrameIndex});
        };
        again.SetNowTollGateInfo(1, 1, 1, k, mains, std::vector<int32_t>(mains.size(), 0), {});
        while (again.GetNowTollGateFrameIndex() < kFrames) again.Update();
        return out;
    }();
    // Fish of entries due after k: the same records.
    std::vector<std::string> fresh, freshAgain;
    for (const Rec& r : full)
        if (r.frame > k && !seen.count(r.mainId)) fresh.push_back(r.line());
    for (const Rec& r : tail)
        if (!seen.count(r.mainId)) freshAgain.push_back(r.line());
    EXPECT_EQ(freshAgain, fresh);
    EXPECT_FALSE(fresh.empty());
    // Living single fish come back part-way along, where the full run has them at k.
    int singles = 0;
    for (const Rec& r : full) {
        if (r.frame > k || r.frame <= k - 240 || r.subId != 0 || r.mainId >= 100000) continue;
        bool found = false;
        for (const Rec& t : tail)
            found = found || (t.mainId == r.mainId && t.subId == 0 && t.frame == k && t.start == r.start + (k - r.frame));
        EXPECT_TRUE(found) << r.line();
        ++singles;
    }
    EXPECT_GT(singles, 0);
}

}  // namespace
